#include "StdCtrls.h"

#include "Announcer.h"
#include "Dispatch.h"

#include <QKeyEvent>
#include <QShortcut>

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

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Enter pushes the focused button, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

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

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitText();
}

void TLabel::FitText()
{
    if (!autoSize_)
        return;
    resize(sizeHint());
    updateGeometry();  // an aligned label takes its new height at once
}

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}
