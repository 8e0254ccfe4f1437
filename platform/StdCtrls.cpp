#include "StdCtrls.h"

#include "Announcer.h"
#include "ColourScheme.h"
#include "Dispatch.h"

#include <QApplication>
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
    ownColour_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    setAutoFillBackground(true);
    KeepTextReadable();
}

// A new font sizes the label again; new colours keep its text readable.
void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitText();
    if (event->type() == QEvent::PaletteChange)
        KeepTextReadable();
}

// On a colour of its own, the light text of a dark desktop may read poorly:
// on a white band. The label then writes in black or white, whichever reads
// best there. The dark text of a light desktop stays as code set it, on any
// colour; a colour chosen for the text, the label's own or its window's, is
// kept as chosen.
void TLabel::KeepTextReadable()
{
    if (!ownColour_.isValid())
        return;
    const QPalette own = palette();
    if (own.isBrushSet(QPalette::Active, QPalette::WindowText) && own.color(QPalette::WindowText) != readableText_)
        return;  // chosen for the label
    const QColor system = QApplication::palette().color(QPalette::WindowText);
    const QColor inherited = parentWidget() ? parentWidget()->palette().color(QPalette::WindowText) : system;
    const bool lightText = TextColourOn(system) == QColor(Qt::black);
    const bool poor = inherited == system && lightText && ContrastRatio(system, ownColour_) < MinimumTextContrast;
    const QColor wanted = poor ? TextColourOn(ownColour_) : QColor();
    if (wanted == readableText_)
        return;
    readableText_ = wanted;
    // The roles set for the label, but for the text's: an empty palette
    // takes the others from the parent again.
    QPalette colours;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::WindowText && own.isBrushSet(QPalette::ColorGroup(group), QPalette::ColorRole(role)))
                colours.setBrush(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                                 own.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    if (wanted.isValid())
        colours.setColor(QPalette::WindowText, wanted);
    setPalette(colours);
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
