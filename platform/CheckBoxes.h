#pragma once
// Check boxes: checked or not, never greyed.

#include "Events.h"
#include "Properties.h"

#include <QCheckBox>

// A check box; OnClick tells of every change of its state.
class TCheckBox : public QCheckBox, public TControlProperties<TCheckBox> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(QString, Caption)
    PROPERTY(bool, Checked)
public:
    explicit TCheckBox(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    // Setting the state it already has raises nothing.
    void SetChecked(bool checked) { setChecked(checked); }

    // Raised whenever the state changes: a click, the space bar, or code.
    TEvent<TNotifyEvent> OnClick{this, "OnClick"};
};
