#pragma once
// One-line edit boxes. Their height follows their font; a character typed
// outside the code page becomes "?". Entered by Tab, the text is selected.

#include "Properties.h"

#include <QLineEdit>

// A one-line edit box for text of the code page.
class TEdit : public QLineEdit, public TControlProperties<TEdit> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(QString, Text)
public:
    explicit TEdit(QWidget* parent = nullptr);

    // Text set from code is kept as given; typed and pasted text keeps to the
    // code page.
    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SelectAllIfPending();
    bool selectionPending_ = false;
};
