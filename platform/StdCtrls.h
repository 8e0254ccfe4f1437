#pragma once
// Push buttons, labels and panels.

#include "Events.h"
#include "Properties.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class QShortcut;

// A push button. OnClick runs at each push: a click, Space or Enter, Alt with
// its accelerator, or Escape for a cancel button.
class TButton : public QPushButton, public TControlProperties<TButton> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(QString, Caption)
    PROPERTY(bool, Cancel)
public:
    explicit TButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Escape anywhere in the button's window pushes a cancel button.
    bool Cancel() const { return cancel_ != nullptr; }
    void SetCancel(bool cancel);
    TEvent<TNotifyEvent> OnClick{this, "OnClick"};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QShortcut* cancel_ = nullptr;
};

// A label of plain text that sizes itself to it.
class TLabel : public QLabel, public TControlProperties<TLabel> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(QString, Caption)
    PROPERTY(bool, AutoSize)
    PROPERTY(QColor, Color)
public:
    explicit TLabel(QWidget* parent = nullptr);
    // The text shown, read as plain text.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // Sizes itself to its text, also when its font changes (on by default).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // A colour of its own instead of its parent's, the background it fills.
    QColor Color() const { return palette().color(QPalette::Window); }
    void SetColor(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitText();
    void KeepTextReadable();
    bool autoSize_ = true;
    QColor ownColour_;     // none: the parent's shows through
    QColor readableText_;  // the text colour set for the own colour, if any
};

// A container with no frame, for a layout's controls.
class TPanel : public QFrame, public TControlProperties<TPanel> {
    Q_OBJECT
    CONTROL_PROPERTIES
public:
    explicit TPanel(QWidget* parent = nullptr);
};
