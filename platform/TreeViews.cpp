#include "TreeViews.h"

#include "Dispatch.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace {

constexpr int DataRole = Qt::UserRole;

}  // namespace

TTreeView::TTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    // A long row scrolls sideways rather than losing its end.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!selectingFromCode_ && SelectedData() >= 0)
            Fire(OnChange, this);
    });
}

QTreeWidgetItem* TTreeView::Add(QTreeWidgetItem* parent, const QString& text, int data)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, DataRole, data);
    if (data < 0)
        item->setFlags(Qt::ItemIsEnabled);
    item->setExpanded(true);
    return item;
}

void TTreeView::Clear()
{
    const QScopedValueRollback fromCode(selectingFromCode_, true);
    clear();
}

int TTreeView::SelectedData() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : selected.constFirst()->data(0, DataRole).toInt();
}

void TTreeView::SelectData(int data)
{
    const QScopedValueRollback fromCode(selectingFromCode_, true);
    clearSelection();
    if (data < 0)
        return;
    for (QTreeWidgetItemIterator item(this); *item; ++item)
        if ((*item)->data(0, DataRole).toInt() == data) {
            setCurrentItem(*item);
            scrollToItem(*item);
            return;
        }
}
