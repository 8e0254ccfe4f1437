#include "ValueListEditor.h"

#include "Dispatch.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyledItemDelegate>

namespace {

constexpr int ValueColumn = 1;
constexpr int ValueRole = Qt::UserRole;

}  // namespace

// Makes each row's editor from its TItemProp, and hands what the user
// entered to the table instead of writing it into the cell.
class TValueEditorDelegate : public QStyledItemDelegate {
public:
    explicit TValueEditorDelegate(TValueListEditor* table) : QStyledItemDelegate(table), table_(table) {}

    // The editor the row asks for, kept by the table until it closes.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        QWidget* editor = NewEditor(parent, index);
        table_->editor_ = editor;
        return editor;
    }

    QWidget* NewEditor(QWidget* parent, const QModelIndex& index) const
    {
        const TItemProp& prop = table_->props_[size_t(index.row())];
        const QVariant value = index.data(ValueRole);
        if (prop.EditStyle == esPickList) {
            auto* choices = new QComboBox(parent);
            choices->addItems(prop.PickList);
            // A choice is entered as it is made, as in a menu; once. Keys
            // typed before the closed editor is gone choose nothing more,
            // and a table filled again as the choice was entered has closed
            // it already.
            connect(choices, &QComboBox::activated, this, [this, choices] {
                auto* delegate = const_cast<TValueEditorDelegate*>(this);
                if (!table_->EditorOpen(choices))
                    return;
                emit delegate->commitData(choices);
                if (table_->EditorOpen(choices))
                    emit delegate->closeEditor(choices);
            });
            return choices;
        }
        if (value.typeId() == QMetaType::Int) {
            auto* number = new QSpinBox(parent);
            number->setRange(int(prop.Min), int(prop.Max));
            return number;
        }
        if (value.typeId() == QMetaType::Double) {
            auto* number = new QDoubleSpinBox(parent);
            number->setDecimals(6);
            number->setRange(prop.Min, prop.Max);
            return number;
        }
        return new QLineEdit(parent);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QVariant value = index.data(ValueRole);
        if (auto* choices = qobject_cast<QComboBox*>(editor))
            choices->setCurrentText(index.data(Qt::DisplayRole).toString());
        else if (auto* number = qobject_cast<QSpinBox*>(editor))
            number->setValue(value.toInt());
        else if (auto* number = qobject_cast<QDoubleSpinBox*>(editor))
            number->setValue(value.toDouble());
        else if (auto* text = qobject_cast<QLineEdit*>(editor))
            text->setText(value.toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        QVariant entered;
        if (auto* choices = qobject_cast<QComboBox*>(editor))
            entered = choices->currentText();
        else if (auto* number = qobject_cast<QSpinBox*>(editor))
            entered = number->value();
        else if (auto* number = qobject_cast<QDoubleSpinBox*>(editor))
            entered = number->value();
        else if (auto* text = qobject_cast<QLineEdit*>(editor))
            entered = text->text();
        table_->Validate(index.row(), entered);
    }

private:
    TValueListEditor* table_;
};

// Whole rows are selected, the focus moves along the values, and Tab leaves
// the table as it leaves any other control.
TValueListEditor::TValueListEditor(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setItemDelegateForColumn(ValueColumn, new TValueEditorDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

void TValueListEditor::SetTitles(const QString& keyTitle, const QString& valueTitle)
{
    setHorizontalHeaderLabels({keyTitle, valueTitle});
}

bool TValueListEditor::EditorOpen(const QWidget* editor) const
{
    return editor_ == editor && state() == QAbstractItemView::EditingState;
}

void TValueListEditor::Clear()
{
    // An editor open when its row goes would be entered on no row, or on
    // another: it is closed first, what it held dropped.
    if (editor_ && state() == QAbstractItemView::EditingState)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    setRowCount(0);
    props_.clear();
}

int TValueListEditor::InsertRow(const QString& key, const TItemProp& prop)
{
    const int row = rowCount();
    insertRow(row);
    auto* name = new QTableWidgetItem(key);
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, 0, name);
    auto* value = new QTableWidgetItem;
    value->setFlags(prop.ReadOnly ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    setItem(row, ValueColumn, value);
    props_.push_back(prop);
    return row;
}

QString TValueListEditor::Keys(int row) const
{
    return item(row, 0)->text();
}

QVariant TValueListEditor::Values(int row) const
{
    return item(row, ValueColumn)->data(ValueRole);
}

QString TValueListEditor::ValueText(int row) const
{
    return item(row, ValueColumn)->text();
}

void TValueListEditor::SetValue(int row, const QVariant& value, const QString& text)
{
    QTableWidgetItem* cell = item(row, ValueColumn);
    if (Editing(row) || (cell->data(ValueRole) == value && cell->text() == text))
        return;
    cell->setData(ValueRole, value);
    cell->setText(props_[size_t(row)].EditStyle == esEllipsis ? text + QStringLiteral(" …") : text);
}

bool TValueListEditor::Editing(int row) const
{
    return state() == QAbstractItemView::EditingState && currentIndex().row() == row;
}

// A click on a row, F2, Enter or a double-click edits the row's value; an
// esEllipsis row is not edited in its cell: the window is asked instead.
bool TValueListEditor::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool starts = trigger == QAbstractItemView::AllEditTriggers || (editTriggers() & trigger);
    if (!index.isValid() || !starts)
        return QTableWidget::edit(index, trigger, event);
    const QModelIndex value = model()->index(index.row(), ValueColumn);
    if (!(value.flags() & Qt::ItemIsEditable))
        return false;
    if (props_[size_t(index.row())].EditStyle == esEllipsis) {
        const int row = index.row();
        Dispatch([&] { OnEditButtonClick.Invoke(this, row); });
        return false;
    }
    setCurrentIndex(value);
    return QTableWidget::edit(value, trigger, event);
}

// Enter edits the current row's value, as F2 does; in an editor, the
// editor takes it and enters the value.
void TValueListEditor::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        edit(currentIndex(), QAbstractItemView::EditKeyPressed, event);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Leaving an editor without a change enters nothing. A spin box shows a
// real number less precisely than it is held.
void TValueListEditor::Validate(int row, const QVariant& value)
{
    const QVariant held = props_[size_t(row)].EditStyle == esPickList ? QVariant(ValueText(row)) : Values(row);
    if (value == held || (held.typeId() == QMetaType::Double && qFuzzyCompare(value.toDouble(), held.toDouble())))
        return;
    edited_ = value;
    Dispatch([&] { OnValidate.Invoke(this, row); });
    edited_ = {};
}
