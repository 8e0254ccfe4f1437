#include "TreeViews.h"

#include "Dispatch.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyle>

namespace {

constexpr int DataRole = Qt::UserRole;

}  // namespace

// One column without a header, one item selected at most. OnChange runs when
// the user selects an item that carries a number.
TTreeView::TTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    // A long row scrolls sideways rather than losing its end: the column is
    // as wide as the widest row, measured as rows are added. Qt's own
    // fitting to contents lays out every row again each time.
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!selectingFromCode_ && SelectedData() >= 0)
            Fire(OnChange, this);
    });
}

// Entering the tree, a screen reader hears of the current item too.
void TTreeView::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    // Qt tells a screen reader of the current item only when it changes while
    // the tree has the focus, and of the tree itself after this event: the
    // item chosen before the window showed would go unsaid. Told of later, it
    // is what the reader says last.
    QMetaObject::invokeMethod(this, &TTreeView::TellCurrentItem, Qt::QueuedConnection);
}

void TTreeView::TellCurrentItem()
{
    if (!QAccessible::isActive() || !hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleTableInterface* rows = QAccessible::queryAccessibleInterface(this)->tableInterface();
    // Qt counts a tree's rows as they show, from the top.
    int row = 0;
    for (QModelIndex above = indexAbove(currentIndex()); above.isValid(); above = indexAbove(above))
        ++row;
    if (QAccessibleInterface* item = rows ? rows->cellAt(row, 0) : nullptr) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

QTreeWidgetItem* TTreeView::Add(QTreeWidgetItem* parent, const QString& text, int data)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, DataRole, data);
    if (data < 0)
        item->setFlags(Qt::ItemIsEnabled);
    // A row with rows under it shows them; a row without says nothing of it.
    if (parent)
        parent->setExpanded(true);
    FitColumnTo(item);
    return item;
}

void TTreeView::FitColumnTo(const QTreeWidgetItem* item)
{
    int depth = 0;
    for (const QTreeWidgetItem* above = item->parent(); above; above = above->parent())
        ++depth;
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
    const int width = (depth + 1) * indentation() + fontMetrics().horizontalAdvance(item->text(0)) + margins;
    if (width > columnWidth(0))
        setColumnWidth(0, width);
}

void TTreeView::Clear()
{
    const QScopedValueRollback fromCode(selectingFromCode_, true);
    clear();
    setColumnWidth(0, 0);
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
