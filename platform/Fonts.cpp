/*
 * Moves a font, its text colour and its character set between TFont and widgets. The colour
 * travels in the widget's palette and the character set in a dynamic property, since QFont holds
 * neither. FontOf reads back what SetFontOf and SetOwnFont write.
 */
#include "Fonts.h"

#include "Controls.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {
constexpr const char* CharsetProperty = "Charset";

// The colour of the text, in labels and in edit boxes alike.
void SetTextColour(QWidget* control, const QColor& colour)
{
    QPalette own = control->palette();
    own.setColor(QPalette::WindowText, colour);
    own.setColor(QPalette::Text, colour);
    control->setPalette(own);
}
}  // namespace

TFont::TFont(const QFont& font) : QFont(font), Color(QApplication::palette().color(QPalette::WindowText)) {}

TFont::TFont(const QString& family, qreal pointSize, TFontStyles style, const QColor& color,
             QFontDatabase::WritingSystem charset)
    : TFont()
{
    setFamily(family);
    setPointSizeF(pointSize);
    SetStyle(style);
    if (color.isValid())
        Color = color;
    Charset = charset;
}

TFontStyles TFont::Style() const
{
    TFontStyles style;
    style.setFlag(fsBold, weight() > QFont::Normal);
    style.setFlag(fsItalic, italic());
    style.setFlag(fsUnderline, underline());
    style.setFlag(fsStrikeOut, strikeOut());
    return style;
}

void TFont::SetStyle(TFontStyles style)
{
    // Other weights are lost: 600 reads as fsBold in Style, and setting that back makes it 700.
    setWeight(style.testFlag(fsBold) ? QFont::Bold : QFont::Normal);
    setItalic(style.testFlag(fsItalic));
    setUnderline(style.testFlag(fsUnderline));
    setStrikeOut(style.testFlag(fsStrikeOut));
}

bool TFont::operator==(const TFont& other) const
{
    return QFont::operator==(other) && Color == other.Color && Charset == other.Charset;
}

TFont FontOf(const QWidget* control)
{
    TFont font(control->font());
    font.Color = control->palette().color(QPalette::WindowText);
    // Without the property, toInt gives 0, which is QFontDatabase::Any.
    font.Charset = QFontDatabase::WritingSystem(control->property(CharsetProperty).toInt());
    return font;
}

void SetFontOf(QWidget* control, const TFont& font)
{
    control->setFont(font);
    // A colour set on the control stops following its parent's palette, so an equal one is not
    // set.
    if (font.Color != control->palette().color(QPalette::WindowText))
        SetTextColour(control, font.Color);
    control->setProperty(CharsetProperty, int(font.Charset));
}

void SetOwnFont(QWidget* control, const TFont& font)
{
    control->setFont(OwnFont(font));
    // Set even when equal to the present colour, so that the parent's later changes don't reach
    // it.
    SetTextColour(control, font.Color);
    control->setProperty(CharsetProperty, int(font.Charset));
}
