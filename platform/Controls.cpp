#include "Controls.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

// No margins and no spacing: the controls touch the edges and each other.
TAlignLayout::TAlignLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// The layout owns its items, not their controls.
TAlignLayout::~TAlignLayout()
{
    for (const Entry& entry : entries_)
        delete entry.item;
}

void TAlignLayout::AddControl(QWidget* control, TAlign align)
{
    addChildWidget(control);
    entries_.push_back({new QWidgetItem(control), align});
    invalidate();
}

// An item Qt adds fills the space left, as a client control does.
void TAlignLayout::addItem(QLayoutItem* item)
{
    entries_.push_back({item, alClient});
}

// Null past the items, as Qt expects.
QLayoutItem* TAlignLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? entries_[size_t(index)].item : nullptr;
}

// Hands the item to the caller, who then owns it; null past the items.
QLayoutItem* TAlignLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = entries_[size_t(index)].item;
    entries_.erase(entries_.begin() + index);
    return item;
}

// How many items the layout holds.
int TAlignLayout::count() const
{
    return int(entries_.size());
}

// The parent's size: the layout fills its parent and never sizes it.
QSize TAlignLayout::sizeHint() const
{
    return parentWidget() ? parentWidget()->size() : QSize();
}

// The height a control aligned to an edge keeps.
static int AlignedHeight(const QWidget* control)
{
    // A label that sizes itself takes the height of its text.
    if (qobject_cast<const QLabel*>(control))
        return control->sizeHint().height();
    return control->height();
}

// Top controls from the top down and bottom ones from the bottom up, each
// across the whole width at its own height; client controls take the rest.
void TAlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect free = rect;
    for (const Entry& entry : entries_) {
        QWidget* control = entry.item->widget();
        const int height = AlignedHeight(control);
        if (entry.align == alTop) {
            control->setGeometry(free.left(), free.top(), free.width(), height);
            free.setTop(free.top() + height);
        } else if (entry.align == alBottom) {
            control->setGeometry(free.left(), free.bottom() + 1 - height, free.width(), height);
            free.setBottom(free.bottom() - height);
        }
    }
    for (const Entry& entry : entries_)
        if (entry.align == alClient)
            entry.item->widget()->setGeometry(free);
}

void SetAlign(QWidget* control, TAlign align)
{
    QWidget* parent = control->parentWidget();
    auto* layout = dynamic_cast<TAlignLayout*>(parent->layout());
    if (!layout)
        layout = new TAlignLayout(parent);
    layout->AddControl(control, align);
}

QFont OwnFont(const QFont& font)
{
    QFont own;
    own.setFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families());
    if (font.pixelSize() > 0)
        own.setPixelSize(font.pixelSize());
    else
        own.setPointSizeF(font.pointSizeF());
    own.setWeight(font.weight());
    own.setStyle(font.style());
    own.setUnderline(font.underline());
    own.setStrikeOut(font.strikeOut());
    own.setStyleStrategy(font.styleStrategy());
    own.setStyleHint(font.styleHint());
    own.setCapitalization(font.capitalization());
    own.setLetterSpacing(font.letterSpacingType(), font.letterSpacing());
    own.setWordSpacing(font.wordSpacing());
    own.setStretch(font.stretch());
    own.setKerning(font.kerning());
    own.setFixedPitch(font.fixedPitch());
    own.setOverline(font.overline());
    own.setHintingPreference(font.hintingPreference());
    return own;
}

QFont DefaultFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    return font;
}

bool BlockedByModalWindow(const QWidget* window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !window)
        return false;
    // A window inside the modal one, or transient for it, such as a tool
    // window of it, takes input: Qt's own rule.
    for (const QWidget* above = window->window(); above; above = above->parentWidget())
        if (above == modal)
            return false;
    const QWindow* modalWindow = modal->windowHandle();
    const QWindow* own = window->window()->windowHandle();
    return !(modalWindow && own && modalWindow->isAncestorOf(own, QWindow::IncludeTransients));
}

QWidget* NamedControlOf(QWidget* widget)
{
    while (widget && !widget->isWindow() && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget && !widget->isWindow() ? widget : nullptr;
}
