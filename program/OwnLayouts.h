#pragma once
// The program's own windows, the code window and the inspector, are placed
// by Qt's layouts, so that their controls follow the window's size. These
// give both windows the same margin and the same spacing.

class QBoxLayout;
class QWidget;

constexpr int OwnMargin = 8;
constexpr int OwnSpacing = 6;

// Controls one under another, margin pixels inside the parent's edges; with
// no parent, a column to place in another layout.
QBoxLayout* LayoutColumn(QWidget* parent, int margin);
// Controls side by side, to place in a column.
QBoxLayout* LayoutRow();
