#pragma once
// A table of names and values, one row each: the names are read only, the
// values are edited in place, each by the editor its row asks for. An
// entered value changes nothing by itself: OnValidate tells the window,
// which decides what the row then shows.

#include "Events.h"
#include "Properties.h"

#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>

// How a row's value is edited: typed in (a number in a spin box within its
// bounds, anything else as text), chosen from a list, or by the window when
// the user asks (a dialog, say), with "…" shown after the value.
enum TEditStyle { esSimple, esPickList, esEllipsis };

// What a row allows.
struct TItemProp {
    TEditStyle EditStyle = esSimple;
    QStringList PickList;  // the choices of an esPickList row
    bool ReadOnly = false;
    double Min = -2147483648.0;  // a number's bounds
    double Max = 2147483647.0;
};

// A row of a table: Sender is the table, ARow the row.
using TRowEvent = THandler<void(TObject* Sender, int ARow)>;

template <>
struct TParameterNames<TRowEvent> {
    static constexpr std::array<const char*, 2> names{"Sender", "ARow"};
};

class TValueListEditor : public QTableWidget, public TControlProperties<TValueListEditor> {
    Q_OBJECT
    CONTROL_PROPERTIES
public:
    // Two columns, with the headings given later by SetTitles.
    explicit TValueListEditor(QWidget* parent = nullptr);

    // The columns' headings: "Propriété", "Valeur".
    void SetTitles(const QString& keyTitle, const QString& valueTitle);
    // Removes every row.
    void Clear();
    // Adds a row named key, its value empty; returns its number.
    int InsertRow(const QString& key, const TItemProp& prop);
    int RowCount() const { return rowCount(); }
    QString Keys(int row) const;
    // The value as the row holds it, and as it shows it.
    QVariant Values(int row) const;
    QString ValueText(int row) const;
    // Shows a value in its row, as text. A row being edited keeps what the
    // user is typing; a value that has not changed is left alone, so that a
    // screen reader hears of real changes only.
    void SetValue(int row, const QVariant& value, const QString& text);
    // Whether the user is editing the row's value now.
    bool Editing(int row) const;
    // What the user entered, while OnValidate runs.
    QVariant EditedValue() const { return edited_; }

    // The user entered a new value in a row (EditedValue): Enter, or leaving
    // the editor after a change.
    TEvent<TRowEvent> OnValidate{this, "OnValidate"};
    // Enter, F2 or a double-click on an esEllipsis row.
    TEvent<TRowEvent> OnEditButtonClick{this, "OnEditButtonClick"};

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TValueEditorDelegate;
    // Called by the editor as the user commits a value.
    void Validate(int row, const QVariant& value);
    // Whether the editor is the one open now, not one closed already.
    bool EditorOpen(const QWidget* editor) const;

    std::vector<TItemProp> props_;
    QVariant edited_;
    QPointer<QWidget> editor_;  // the last editor opened
};
