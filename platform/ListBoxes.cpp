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

// One item selected at most, long items cut at the edge, and the current item
// marked with a dotted frame.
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

// Selects the item at index and makes it current; an index outside the items
// clears the selection. Raises no OnClick.
void TListBox::SetItemIndex(int index)
{
    if (index < 0 || index >= count())
        clearSelection();
    else
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

// What a click or a key does to the selection: it never empties it.
QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // Qt lets Ctrl+click and Ctrl+Space take the selected item out of the
    // selection; no click or key empties a list box's selection.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle | QItemSelectionModel::Clear))
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    return command;
}

// Runs Qt's handling of an input, then raises OnClick if it selected an item.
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

// Notes an item selected while the user's input is handled.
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

// Alt with the move key moves the selected item to the other list, if one is
// set; other keys may select an item, raising OnClick.
void TListBox::keyPressEvent(QKeyEvent* event)
{
    if (otherList_ && event->key() == moveKey_ && event->modifiers() == Qt::AltModifier) {
        MoveSelectedItem();
        return;
    }
    TakeUserInput([&] { QListWidget::keyPressEvent(event); });
}

// A press may select an item, raising OnClick, and in automatic drag mode
// arms a drag.
void TListBox::mousePressEvent(QMouseEvent* event)
{
    TakeUserInput([&] { QListWidget::mousePressEvent(event); });
    ArmDrag(*event);
}

// A double-click on an item moves the selected item to the other list, if
// one is set. The second press of a double-click arms no drag.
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

// While a button is held the selection follows the pointer, unless the list
// drags itself.
void TListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Once pressed, a list that drags itself no longer follows the pointer
    // with its selection: the drag does.
    if (DragMode() == dmAutomatic && event->buttons() != Qt::NoButton)
        return;
    // A press held and moved over other items selects them on the way.
    TakeUserInput([&] { QListWidget::mouseMoveEvent(event); });
}

// Qt may select an item at the release too, raising OnClick.
void TListBox::mouseReleaseEvent(QMouseEvent* event)
{
    TakeUserInput([&] { QListWidget::mouseReleaseEvent(event); });
}

// In automatic drag mode a left press arms a drag of the list.
void TListBox::ArmDrag(const QMouseEvent& event)
{
    if (DragMode() == dmAutomatic && event.button() == Qt::LeftButton)
        BeginDrag(this, event.globalPosition().toPoint());
}

// A rewritten item is spoken as the whole list, names joined by commas; an
// added one as itself (ReportResult).
void TListBox::ListItems::DoPut(int index, const QString& text)
{
    list_.item(index)->setText(text);
    ReportResult(&list_, [this] { return Joined(QStringLiteral(", ")); });
}

// The item inserted is the result to speak.
void TListBox::ListItems::DoInsert(int index, const QString& text)
{
    list_.insertItem(index, text);
    ReportResult(&list_, text);
}

// Removes an item; the selection stays on the item it was on, if still there.
void TListBox::ListItems::DoDelete(int index)
{
    // Qt would select a neighbour of a removed current item; a list box
    // keeps its selection, and loses it with the selected item.
    const int selected = list_.ItemIndex();
    QListWidgetItem* kept = selected == index ? nullptr : list_.item(selected);  // item(-1) is null
    delete list_.takeItem(index);
    list_.SetItemIndex(kept ? list_.row(kept) : -1);
}
