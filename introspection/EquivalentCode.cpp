#include "EquivalentCode.h"

#include "Fonts.h"
#include "Forms.h"
#include "Frames.h"

#include <QColor>
#include <QFontInfo>
#include <QKeySequence>
#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// The nearest named window or frame above object: the one whose code holds
// it as a member. Null for a window that no other holds.
const QObject* Holder(const QObject& object)
{
    for (const QObject* up = object.parent(); up; up = up->parent())
        if ((qobject_cast<const TForm*>(up) || qobject_cast<const TFrame*>(up)) && !up->objectName().isEmpty())
            return up;
    return nullptr;
}

// The window whose code the component belongs to: the window itself, or
// the one its holders lead up to.
const QObject* WindowOf(const QObject& component)
{
    const QObject* object = &component;
    while (object && !qobject_cast<const TForm*>(object))
        object = Holder(*object);
    return object;
}

// How window's code reaches component: by its member's name, through the
// frames that hold it, and through another window's global when it belongs
// to that one. Empty when a name on the way is missing.
QString ExpressionFrom(const QObject& component, const QObject* window)
{
    const QString name = component.objectName();
    if (name.isEmpty() || qobject_cast<const TForm*>(&component))
        return name;
    const QObject* holder = Holder(component);
    if (!holder || holder == window)
        return name;
    const QString path = ExpressionFrom(*holder, window);
    return path.isEmpty() ? QString() : path + QStringLiteral("->") + name;
}

// A character written as an escape: one the compiler refuses or warns about
// in a literal (controls, bidirectional marks), or one a reader cannot see.
bool NeedsEscape(char32_t point)
{
    switch (QChar::category(point)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return point != U' ';
    default:
        return false;
    }
}

// A number in hexadecimal, in capitals, padded with zeros to width digits.
QString Hex(uint value, int width)
{
    return QString::number(value, 16).toUpper().rightJustified(width, u'0');
}

// Whether a character would go on a "\x" escape written before it.
bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The escape of a character, "" when it is written as itself. "\?" after a
// "?" keeps "??x" from reading as a trigraph, which GCC warns about.
QString Escape(char32_t point, char32_t previous)
{
    switch (point) {
    case U'"':
        return QStringLiteral("\\\"");
    case U'\\':
        return QStringLiteral("\\\\");
    case U'\n':
        return QStringLiteral("\\n");
    case U'\t':
        return QStringLiteral("\\t");
    case U'\r':
        return QStringLiteral("\\r");
    case U'?':
        return previous == U'?' ? QStringLiteral("\\?") : QString();
    }
    if (!NeedsEscape(point))
        return {};
    return point > 0xFFFF ? QStringLiteral("\\U") + Hex(point, 8) : QStringLiteral("\\u") + Hex(point, 4);
}

// The shortest decimal text that reads back as the same double.
QString ShortestNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A double as a literal of type double that reads back exactly.
QString DoubleLiteral(double value)
{
    if (std::isnan(value))
        return QStringLiteral("qQNaN()");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("qInf()") : QStringLiteral("-qInf()");
    // Qt writes negative zero as "0", which reads back positive.
    if (value == 0 && std::signbit(value))
        return QStringLiteral("-0.0");
    QString text = ShortestNumber(value);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

// An int in decimal. The smallest one has no literal: "-2147483648" is the
// negation of a number too large for an int, so it is written as a sum.
QString IntLiteral(int value)
{
    constexpr int smallest = std::numeric_limits<int>::min();
    if (value == smallest)
        return QString::number(smallest + 1) + QStringLiteral(" - 1");
    return QString::number(value);
}

// A colour by its components in hexadecimal, alpha only when not opaque;
// "QColor()" for the invalid colour.
QString ColorLiteral(const QColor& color)
{
    if (!color.isValid())
        return QStringLiteral("QColor()");
    const QColor rgb = color.toRgb();
    QStringList parts;
    for (int part : {rgb.red(), rgb.green(), rgb.blue()})
        parts << QStringLiteral("0x") + Hex(part, 2);
    if (rgb.alpha() != 255)
        parts << QStringLiteral("0x") + Hex(rgb.alpha(), 2);
    return QStringLiteral("QColor(%1)").arg(parts.join(QStringLiteral(", ")));
}

// A shortcut by its portable text, the one QKeySequence reads back alike on
// every system.
QString KeySequenceLiteral(const QKeySequence& keys)
{
    if (keys.isEmpty())
        return QStringLiteral("QKeySequence()");
    return QStringLiteral("QKeySequence(%1)").arg(StringLiteral(keys.toString(QKeySequence::PortableText)));
}

// A font through TFont's constructor: face, size, then the styles, colour
// and character set as far as one differs from the constructor's default.
// A font sized in pixels is given in the points it is shown at.
QString FontLiteral(const TFont& font)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    QStringList arguments{StringLiteral(font.family()), ShortestNumber(points)};
    const bool ownColour = font.Color != TFont().Color;
    const bool ownCharset = font.Charset != QFontDatabase::Any;
    if (font.Style() || ownColour || ownCharset)
        arguments << EnumLiteral(QMetaEnum::fromType<TFontStyles>(), font.Style().toInt());
    if (ownColour || ownCharset)
        arguments << (ownColour ? ColorLiteral(font.Color) : QStringLiteral("QColor()"));
    if (ownCharset)
        arguments << EnumLiteral(QMetaEnum::fromType<QFontDatabase::WritingSystem>(), font.Charset);
    return QStringLiteral("TFont(%1)").arg(arguments.join(QStringLiteral(", ")));
}

// What the enumeration's names are written after: Qt's enumerations by
// their scope ("Qt::", "QFontDatabase::"), as Qt's classes begin with Q; the
// layer's bare, as "using enum" brings them to global scope.
QString ScopePrefix(const QMetaEnum& enumeration)
{
    const QString scope = QString::fromLatin1(enumeration.scope());
    return scope.startsWith(u'Q') ? scope + QStringLiteral("::") : QString();
}

// The value as window's code writes it, components seen from window.
QString Literal(const QVariant& value, const QMetaProperty& property, const QObject* window)
{
    if (property.isEnumType())
        return EnumLiteral(property.enumerator(), value.toInt());
    const QMetaType type = property.metaType();
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        const QObject* pointed = value.value<QObject*>();
        return pointed ? ExpressionFrom(*pointed, window) : QStringLiteral("nullptr");
    }
    QVariant typed = value;
    if (typed.metaType() != type && !typed.convert(type))
        return {};
    if (type == QMetaType::fromType<TFont>())
        return FontLiteral(typed.value<TFont>());
    switch (type.id()) {
    case QMetaType::QString:
        return StringLiteral(typed.toString());
    case QMetaType::Bool:
        return typed.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
        return IntLiteral(typed.toInt());
    case QMetaType::Double:
        return DoubleLiteral(typed.toDouble());
    case QMetaType::QColor:
        return ColorLiteral(typed.value<QColor>());
    case QMetaType::QKeySequence:
        return KeySequenceLiteral(typed.value<QKeySequence>());
    default:
        return {};
    }
}

}  // namespace

QString EquivalentLine(const QObject& component, const QMetaProperty& property, const QVariant& value)
{
    const QString target = ComponentExpression(component);
    const QString literal = Literal(value, property, WindowOf(component));
    if (target.isEmpty() || literal.isEmpty())
        return {};
    return QStringLiteral("%1->Set%2(%3);").arg(target, QString::fromLatin1(property.name()), literal);
}

QString ComponentExpression(const QObject& component)
{
    return ExpressionFrom(component, WindowOf(component));
}

QString CppLiteral(const QVariant& value, const QMetaProperty& property)
{
    const QObject* pointed = value.value<QObject*>();
    return Literal(value, property, pointed ? WindowOf(*pointed) : nullptr);
}

QString EnumLiteral(const QMetaEnum& enumeration, int value)
{
    const QString type = ScopePrefix(enumeration) + QString::fromLatin1(enumeration.name());
    // A scoped enumeration's names are written after its own name too.
    const QString prefix =
        enumeration.isScoped()
            ? ScopePrefix(enumeration) + QString::fromLatin1(enumeration.enumName()) + QStringLiteral("::")
            : ScopePrefix(enumeration);
    if (!enumeration.isFlag()) {
        if (const char* key = enumeration.valueToKey(value))
            return prefix + QString::fromLatin1(key);
        return QStringLiteral("static_cast<%1>(%2)").arg(type).arg(value);
    }
    if (value == 0)
        return QStringLiteral("{}");
    const QByteArray keys = enumeration.valueToKeys(value);
    bool known = false;
    if (enumeration.keysToValue(keys.constData(), &known) != value || !known)
        return QStringLiteral("%1::fromInt(%2)").arg(type).arg(value);
    QStringList written;
    for (const QByteArray& key : keys.split('|'))
        written << prefix + QString::fromLatin1(key);
    return written.join(QStringLiteral(" | "));
}

QString StringLiteral(const QString& text)
{
    QString body;
    char32_t previous = 0;
    bool afterHexEscape = false;  // a hex digit next would extend the escape
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        const bool pair = unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t point = pair ? QChar::surrogateToUcs4(unit, text.at(i + 1)) : unit.unicode();
        QString written;
        if (unit.isSurrogate() && !pair) {
            // A lone half of a pair has no character to name: its code unit.
            written = QStringLiteral("\\x") + Hex(point, 4);
        } else {
            written = Escape(point, previous);
            if (written.isEmpty())
                written = pair ? text.mid(i, 2) : QString(unit);
        }
        if (afterHexEscape && IsHexDigit(written.at(0)))
            body += QStringLiteral("\" \"");
        afterHexEscape = written.startsWith(QStringLiteral("\\x"));
        body += written;
        previous = point;
        i += pair;
    }
    return QStringLiteral("QStringLiteral(\"%1\")").arg(body);
}
