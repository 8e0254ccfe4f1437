/*
 * Creates the column and row layouts with one shared spacing; only a column has its margin set.
 */
#include "OwnLayouts.h"

#include <QBoxLayout>

QBoxLayout* LayoutColumn(QWidget* parent, int margin)
{
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(OwnSpacing);
    return column;
}

QBoxLayout* LayoutRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(OwnSpacing);
    return row;
}
