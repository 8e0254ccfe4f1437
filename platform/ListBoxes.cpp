#include "ListBoxes.h"

#include "Announcer.h"
#include "Dispatch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The style marks the item under the cursor with a tinted frame that reads
// as a selection. A list box marks it with a dotted frame only, so an item
// that is current but not selected never looks selected.
class FocusFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool frameOnly =
            option.state.testFlag(QStyle::State_HasFocus) && !option.state.testFlag(QStyle::State_Selected);
        if (!frameOnly) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent), TDragControl(this)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);  // a long item is cut at the edge
    setItemDelegate(new FocusFrameDelegate(this));
}

int TListBox::ItemIndex() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.constFirst());
}

void TListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= count())
        clearSelection();
    else
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // Qt lets Ctrl+click and Ctrl+Space take the selected item out of the
    // selection; no click or key empties a list box's selection.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle | QItemSelectionModel::Clear))
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    return command;
}

template <class Input>
void TListBox::TakeUserInput(Input input)
{
    takingUserInput_ = true;
    selectedByUser_ = false;
    input();
    takingUserInput_ = false;
    if (selectedByUser_)
        Fire(OnClick, this);
}

void TListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    if (takingUserInput_ && !selected.isEmpty())
        selectedByUser_ = true;
}

void TListBox::SetOtherList(TListBox* other, Qt::Key moveKey)
{
    otherList_ = other;
    moveKey_ = moveKey;
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    if (otherList_ && event->key() == moveKey_ && event->modifiers() == Qt::AltModifier) {
        MoveSelectedItem();
        return;
    }
    TakeUserInput([&] { QListWidget::keyPressEvent(event); });
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    TakeUserInput([&] { QListWidget::mousePressEvent(event); });
    ArmDrag(*event);
}

// The second press of a double-click arms no drag.
void TListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (otherList_ && event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        MoveSelectedItem();
}

// A drop of this list on the other, as if the pointer had carried the item
// to the end of it: its OnDragOver, then its OnDragDrop if that accepts.
void TListBox::MoveSelectedItem()
{
    const int place = currentRow();
    TListBox* target = otherList_;
    const QPoint end = target->viewport()->rect().bottomLeft();
    Dispatch([&] { DropOn(target, this, end); });
    // The cursor stays at the moved item's place, selecting nothing, so the
    // user can go on from there.
    if (place >= 0 && count() > 0 && ItemIndex() < 0)
        selectionModel()->setCurrentIndex(model()->index(qMin(place, count() - 1), 0), QItemSelectionModel::NoUpdate);
}

void TListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Once pressed, a list that drags itself no longer follows the pointer
    // with its selection: the drag does.
    if (DragMode == dmAutomatic && event->buttons() != Qt::NoButton)
        return;
    // A press held and moved over other items selects them on the way.
    TakeUserInput([&] { QListWidget::mouseMoveEvent(event); });
}

void TListBox::mouseReleaseEvent(QMouseEvent* event)
{
    TakeUserInput([&] { QListWidget::mouseReleaseEvent(event); });
}

void TListBox::ArmDrag(const QMouseEvent& event)
{
    if (DragMode == dmAutomatic && event.button() == Qt::LeftButton)
        BeginDrag(this, event.globalPosition().toPoint());
}

// A rewritten item shows the whole list anew; an added one, itself.
void TListBox::ListItems::DoPut(int index, const QString& text)
{
    list_.item(index)->setText(text);
    ReportResult(&list_, [this] { return Joined(QStringLiteral(", ")); });
}

void TListBox::ListItems::DoInsert(int index, const QString& text)
{
    list_.insertItem(index, text);
    ReportResult(&list_, text);
}

void TListBox::ListItems::DoDelete(int index)
{
    // Qt would select a neighbour of a removed current item; a list box
    // keeps its selection, and loses it with the selected item.
    const int selected = list_.ItemIndex();
    QListWidgetItem* kept = selected == index ? nullptr : list_.item(selected);  // item(-1) is null
    delete list_.takeItem(index);
    list_.SetItemIndex(kept ? list_.row(kept) : -1);
}
