#pragma once
// A group box of radio buttons, one per item, which arranges them itself in
// columns. The selection belongs to a position: it stays there when items
// are rewritten or appended.

#include "Strings.h"

#include "GroupBoxes.h"
#include <QRect>
#include <vector>

class QButtonGroup;
class QRadioButton;

// Where button `index` (0 <= index < count) goes in a group of the given size
// whose font is textHeight pixels high: the columns are filled from top to bottom
// and the buttons get shorter as they grow in number, so they never leave
// the group.
QRect RadioButtonBounds(int index, int count, int columns, QSize groupSize, int textHeight);

// A group box whose items are radio buttons, at most one selected.
class TRadioGroup : public TGroupBox {
    Q_OBJECT
    PROPERTY(int, Columns)
    PROPERTY(int, ItemIndex)
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    void SetCaption(const QString& caption) { setTitle(caption); }
    // One button an item, captioned with it.
    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    // How many columns the buttons stand in, 1 at least.
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    // The selected position, -1 when no button is selected.
    int ItemIndex() const;
    // A position outside the items clears the selection.
    void SetItemIndex(int index);
    // The button at a position; outside the buttons, EListError.
    QRadioButton* Buttons(int index) const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The items, which keep one button per item, captioned with it.
    class GroupItems final : public TStringList {
    public:
        explicit GroupItems(TRadioGroup& group) : group_(group) {}

    protected:
        void DoPut(int index, const QString& text) override;
        void DoInsert(int index, const QString& text) override;
        void DoDelete(int index) override;

    private:
        TRadioGroup& group_;
    };

    void AddButton();
    void RemoveLastButton();
    void Recaption(int first, int last);
    void ArrangeButtons();

    GroupItems items_{*this};
    std::vector<QRadioButton*> buttons_;
    QButtonGroup* selection_ = nullptr;
    int columns_ = 1;
};
