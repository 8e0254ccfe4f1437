#include "Buttons.h"

#include "Dispatch.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QSvgRenderer>

QImage TransparentGlyph(const QImage& bitmap, int numGlyphs)
{
    if (bitmap.isNull() || numGlyphs < 1)
        return {};
    const QRgb transparent = bitmap.pixel(0, bitmap.height() - 1);
    QImage glyph =
        bitmap.copy(0, 0, bitmap.width() / numGlyphs, bitmap.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return glyph;
}

// Takes no focus, so a click leaves the focus where it was.
TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { Fire(OnClick, this); });
}

// An index above 0 lets the button stay down.
void TSpeedButton::SetGroupIndex(int groupIndex)
{
    groupIndex_ = groupIndex;
    setCheckable(groupIndex > 0);
}

// Putting a button down puts the others of its group up. A button without a
// group never stays down.
void TSpeedButton::SetDown(bool down)
{
    if (groupIndex_ == 0)
        return;
    setChecked(down);
    if (!down || !parentWidget())
        return;
    for (auto* other : parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->groupIndex_ == groupIndex_)
            other->setChecked(false);
}

// Qt asks it what a click does to a button that can stay down.
void TSpeedButton::nextCheckState()
{
    // A click puts the button down; only AllowAllUp lets a click raise it.
    if (!Down())
        SetDown(true);
    else if (AllowAllUp)
        SetDown(false);
}

void TSpeedButton::SetGlyph(const QString& svgPath, int numGlyphs)
{
    glyphPath_ = svgPath;
    numGlyphs_ = numGlyphs;
    glyph_ = {};
    update();
}

// The glyph drawn for the screen's pixel ratio, drawn again only when the
// ratio changes.
QImage TSpeedButton::GlyphFor(qreal devicePixelRatio)
{
    if (glyphPath_.isEmpty())
        return {};
    if (glyph_.isNull() || glyph_.devicePixelRatio() != devicePixelRatio) {
        QSvgRenderer renderer(glyphPath_);
        QImage bitmap(renderer.defaultSize() * devicePixelRatio, QImage::Format_ARGB32);
        bitmap.fill(Qt::transparent);
        QPainter painter(&bitmap);
        renderer.render(&painter);
        painter.end();
        glyph_ = TransparentGlyph(bitmap, numGlyphs_);
        glyph_.setDevicePixelRatio(devicePixelRatio);
    }
    return glyph_;
}

// Drawn raised, or sunken while held or down; glyph and caption move by a
// pixel when it is sunken.
void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool heldByMouse = isDown();
    const bool sunken = heldByMouse || Down();

    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    if (Down() && !heldByMouse) {
        // A button that stays down shows a fine checkered face.
        const QRect face = rect().adjusted(2, 2, -2, -2);
        painter.fillRect(face, palette().color(QPalette::Button));
        painter.fillRect(face, QBrush(palette().color(QPalette::Light), Qt::Dense4Pattern));
    }

    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    const QImage glyph = GlyphFor(devicePixelRatioF());
    if (!glyph.isNull()) {
        const QSize size = glyph.deviceIndependentSize().toSize();
        const QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
        painter.drawImage(topLeft + shift, glyph);
    }
    if (!text().isEmpty())
        style()->drawItemText(&painter, rect().translated(shift), Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
}
