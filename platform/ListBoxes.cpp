#include "ListBoxes.h"

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);  // a long item is cut at the edge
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
