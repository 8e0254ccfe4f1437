#pragma once
// A list box: unsorted items, at most one selected. In automatic drag mode a
// press arms a drag of the list (see DragDrop.h).

#include "DragDrop.h"
#include "Properties.h"
#include "Strings.h"

#include <QListWidget>

// A list box that can take part in drags as a source or a target.
class TListBox : public QListWidget, public TDragControl, public TControlProperties<TListBox> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(int, ItemIndex)
    // Qualified, so that moc finds the enumeration's names in its namespace.
    PROPERTY(DragModes::TDragMode, DragMode)
public:
    explicit TListBox(QWidget* parent = nullptr);

    // The list's items.
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    // The selected item's index, -1 when none is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // The user selected an item, by mouse or by keyboard; setting ItemIndex
    // from code raises nothing.
    TEvent<TNotifyEvent> OnClick{this, "OnClick"};

    // Alt with moveKey, or a double-click on an item, moves the selected item
    // to the other list without a drag: the other list's OnDragOver, then its
    // OnDragDrop if that accepts, run as for a drop of this list.
    void SetOtherList(TListBox* other, Qt::Key moveKey);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void ArmDrag(const QMouseEvent& event);
    void MoveSelectedItem();
    template <class Input>
    void TakeUserInput(Input input);

    bool takingUserInput_ = false;
    bool selectedByUser_ = false;
    TListBox* otherList_ = nullptr;
    Qt::Key moveKey_ = Qt::Key_unknown;

    // The list's items as strings; what they add or rewrite is a result to speak.
    class ListItems final : public TStrings {
    public:
        explicit ListItems(TListBox& list) : list_(list) {}
        int Count() const override { return list_.count(); }

    protected:
        QString DoGet(int index) const override { return list_.item(index)->text(); }
        void DoPut(int index, const QString& text) override;
        void DoInsert(int index, const QString& text) override;
        void DoDelete(int index) override;

    private:
        TListBox& list_;
    };
    ListItems items_{*this};
};
