#include "StdCtrls.h"

#include "Announcer.h"
#include "Dispatch.h"

#include <QKeyEvent>
#include <QShortcut>

// Never the window's default button: Enter pushes only the button that has
// the focus.
TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}

void TButton::SetCancel(bool cancel)
{
    delete cancel_;
    cancel_ = nullptr;
    if (!cancel)
        return;
    cancel_ = new QShortcut(QKeySequence(Qt::Key_Escape), window());
    connect(cancel_, &QShortcut::activated, this, &QPushButton::click);
}

// Enter pushes the focused button, as Space does.
void TButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// Plain text: a caption never turns into rich text.
TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

// Shows the text, the label sized to it with AutoSize on. The text is also a
// result to speak when the layout marked the label (AnnounceResultsOf).
void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    FitText();
    ReportResult(this, caption);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitText();
}

void TLabel::SetColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    setAutoFillBackground(true);
}

// A new font sizes the label again.
void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitText();
}

// With AutoSize on, the label takes its text's size at once.
void TLabel::FitText()
{
    if (!autoSize_)
        return;
    resize(sizeHint());
    updateGeometry();  // an aligned label takes its new height at once
}

// No frame of its own.
TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}
