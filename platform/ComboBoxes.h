#pragma once
// A combo box whose text can be typed or picked from its list. Typing
// completes the text with the first item that begins with it, letter case
// ignored; the completed part is selected, so further typing replaces it.

#include "Properties.h"
#include "Strings.h"

#include <QComboBox>

// An editable combo box whose typed text completes itself with its items.
class TComboBox : public QComboBox, public TControlProperties<TComboBox> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(int, ItemIndex)
    PROPERTY(QString, Text)
public:
    explicit TComboBox(QWidget* parent = nullptr);

    // The list's items.
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    // The current item, -1 when none is.
    int ItemIndex() const { return currentIndex(); }
    // -1, or any index outside the items, leaves none current.
    void SetItemIndex(int index) { setCurrentIndex(index < count() ? index : -1); }
    // The text of the edit field, typed or picked.
    QString Text() const { return currentText(); }
    void SetText(const QString& text) { setEditText(text); }
    // Typing completes the text with the first item that begins with it.
    bool AutoComplete = true;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Complete(const QString& typed);
    int FirstItemBeginningWith(const QString& text) const;

    // The list's items as strings.
    class ComboItems final : public TStrings {
    public:
        explicit ComboItems(QComboBox& combo) : combo_(combo) {}
        int Count() const override { return combo_.count(); }

    protected:
        QString DoGet(int index) const override { return combo_.itemText(index); }
        void DoPut(int index, const QString& text) override { combo_.setItemText(index, text); }
        void DoInsert(int index, const QString& text) override;
        void DoDelete(int index) override { combo_.removeItem(index); }

    private:
        QComboBox& combo_;
    };
    ComboItems items_{*this};
};
