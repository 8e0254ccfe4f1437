#pragma once
// Push buttons, labels and panels.

#include "Events.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class QShortcut;

// A push button. OnClick runs at each push: a click, Space or Enter, Alt with
// its accelerator, or Escape for a cancel button.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
    void SetCaption(const QString& caption) { setText(caption); }
    // Escape anywhere in the button's window pushes a cancel button.
    void SetCancel(bool cancel);
    TEvent<TNotifyEvent> OnClick{this, "OnClick"};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QShortcut* cancel_ = nullptr;
};

// A label of plain text that sizes itself to it.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    // The text shown, read as plain text.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // Sizes itself to its text, also when its font changes (on by default).
    void SetAutoSize(bool autoSize);
    // A colour of its own instead of its parent's, the background it fills.
    void SetColor(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitText();
    bool autoSize_ = true;
};

// A container with no frame, for a layout's controls.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
};
