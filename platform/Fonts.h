#pragma once
// A control's font as the windows see it: face, size and the four style
// flags, with the colour of its text and its character set. A control takes
// its parent's font unless it is given one of its own.

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QFontDatabase>
#include <QObject>

class QWidget;

// A font's four style flags. In a namespace of their own so that Qt's
// meta-object system knows their names (QMetaEnum); the using declarations
// keep them at global scope, where the code names them.
namespace FontStyles {
Q_NAMESPACE
enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)
// Here rather than at global scope, so that argument-dependent lookup finds
// "fsBold | fsItalic" from any namespace.
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)
}  // namespace FontStyles
using FontStyles::TFontStyle;
using FontStyles::TFontStyles;
using enum FontStyles::TFontStyle;

// A font as a window sees it: QFont, with a colour and a character set.
class TFont : public QFont {
public:
    // Starts in the window-text colour with the default character set.
    explicit TFont(const QFont& font = QFont());
    // A font in one expression, as a line of code gives one: face, size in
    // points, styles, text colour (an invalid one is the window-text colour)
    // and character set.
    TFont(const QString& family, qreal pointSize, TFontStyles style = {}, const QColor& color = QColor(),
          QFontDatabase::WritingSystem charset = QFontDatabase::Any);

    // Bold for any weight above the normal one.
    TFontStyles Style() const;
    // Bold sets the bold weight, no bold the normal one.
    void SetStyle(TFontStyles style);

    // The colour of the text.
    QColor Color;
    // The toolkit draws every script with any face: the character set is
    // kept with the font but changes nothing on screen.
    QFontDatabase::WritingSystem Charset = QFontDatabase::Any;

    // The same font, colour and character set.
    bool operator==(const TFont& other) const;
};

// A control's font as it is now, with its text colour and character set.
TFont FontOf(const QWidget* control);
// Gives a control the font, its colour and character set. The control and
// every child that takes its parent's font follow at once.
void SetFontOf(QWidget* control, const TFont& font);
// Pins the font: it no longer follows the parent's, colour included.
void SetOwnFont(QWidget* control, const TFont& font);
