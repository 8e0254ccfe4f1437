#pragma once
// A tree of text items, as the code window lists actions and the runs they
// caused. Each item carries a number that the window gives it, to find what
// the item stands for; a heading carries none and cannot be selected.

#include "Events.h"
#include "Properties.h"

#include <QTreeWidget>

// A tree of one column, as wide as its widest row.
class TTreeView : public QTreeWidget, public TControlProperties<TTreeView> {
    Q_OBJECT
    CONTROL_PROPERTIES
public:
    explicit TTreeView(QWidget* parent = nullptr);

    // Adds an item under parent (at the top when null); a parent shows its items.
    // data -1 makes a heading.
    QTreeWidgetItem* Add(QTreeWidgetItem* parent, const QString& text, int data = -1);
    // Removes every item, raising no OnChange; the column narrows again.
    void Clear();
    // The selected item's number, -1 when none is selected.
    int SelectedData() const;
    // Selects the first item that carries data and shows it; -1 selects nothing.
    void SelectData(int data);

    // The user selected an item, by mouse or by keyboard; selecting it from
    // code raises nothing.
    TEvent<TNotifyEvent> OnChange{this, "OnChange"};

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    // Widens the column to an item's row; it never narrows.
    void FitColumnTo(const QTreeWidgetItem* item);
    // Tells a screen reader that the current item has the focus.
    void TellCurrentItem();

    bool selectingFromCode_ = false;
};
