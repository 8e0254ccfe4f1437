// Writes a C++ source that holds the line the inspector would show for each
// edit of each writable property of each component of the running program,
// with awkward values, each line inside a function that sees the names the
// component's window code sees. The build compiles the source: a line that
// does not compile fails the build, and so the test that runs it.
//
// Usage: write_equivalent_lines OUTPUT HEADER...
// The headers, from the repository's root, declare the windows and frames.

#include "Application.h"
#include "EquivalentCode.h"
#include "Forms.h"
#include "Frames.h"
#include "Properties.h"
#include "Windows.h"
#include "program/ProgramForms.h"

#include <QFile>
#include <QKeySequence>
#include <QMetaProperty>
#include <QSaveFile>
#include <cstdio>
#include <limits>

namespace {

// Text that tempts a literal to go wrong: quotes, backslashes, controls,
// letters beyond Latin-1, trigraphs, a bidirectional override, a lone half
// of a surrogate pair before a hexadecimal digit.
QVariantList AwkwardStrings()
{
    return {QStringLiteral("Dit \"oui\" à C:\\Temp\\new\\"),
            QStringLiteral("Ω é 😀 a\u00A0b"),
            QString(QStringLiteral("a\nb\tc\r\u0001\u007F") + QChar(0) + QStringLiteral("1")),
            QStringLiteral("Quoi ?\?! ?\?= ?\?/"),
            QStringLiteral("\u202Eabc"),
            QString(QString(QChar(0xD800)) + QStringLiteral("A")),
            QString()};
}

// Fonts: a plain one, one with every style and a colour, one sized in half
// points with a character set and a quote in its face's name.
QVariantList AwkwardFonts()
{
    const TFont plain(QStringLiteral("DejaVu Sans"), 10);
    const TFont styled(QStringLiteral("DejaVu Sans"), 10, fsBold | fsItalic | fsUnderline | fsStrikeOut,
                       QColor(0x80, 0x00, 0x00));
    const TFont greek(QStringLiteral("Face \"Q\""), 10.5, {}, QColor(), QFontDatabase::Greek);
    return {QVariant::fromValue(plain), QVariant::fromValue(styled), QVariant::fromValue(greek)};
}

// Every name of an enumeration and a value with no name; for flags, none,
// each flag and all of them.
QVariantList EveryEnumerator(const QMetaEnum& enumeration)
{
    QVariantList values;
    int all = 0;
    for (int i = 0; i < enumeration.keyCount(); ++i) {
        values << enumeration.value(i);
        all |= enumeration.value(i);
    }
    values << (enumeration.isFlag() ? QVariantList{0, all} : QVariantList{all + 1});
    return values;
}

// Every named component of the program's windows of the class pointed to,
// and no component at all.
QVariantList EveryComponentOf(const QMetaObject* pointee)
{
    QVariantList values{QVariant::fromValue<QObject*>(nullptr)};
    for (TForm* window : Windows::ProgramWindows())
        for (QObject* component : Windows::NamedComponents(window))
            if (component->metaObject()->inherits(pointee))
                values << QVariant::fromValue(component);
    return values;
}

// The values a property is given, by its type; none for a type this does
// not know, which the caller reports.
QVariantList AwkwardValues(const QMetaProperty& property)
{
    if (property.isEnumType())
        return EveryEnumerator(property.enumerator());
    const QMetaType type = property.metaType();
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return EveryComponentOf(type.metaObject());
    if (type == QMetaType::fromType<TFont>())
        return AwkwardFonts();
    switch (type.id()) {
    case QMetaType::QString:
        return AwkwardStrings();
    case QMetaType::Int:
        return {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    case QMetaType::Bool:
        return {true, false};
    case QMetaType::Double:
        return {45000.5,
                45000.0,
                -1.25,
                0.1,
                1e300,
                -0.0,
                std::numeric_limits<double>::infinity(),
                std::numeric_limits<double>::quiet_NaN()};
    case QMetaType::QColor:
        return {QColor(0x80, 0x00, 0x40), QColor(0x80, 0x00, 0x40, 0x7F), QColor()};
    case QMetaType::QKeySequence:
        return {QKeySequence(QStringLiteral("Ctrl+M")), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_QuoteDbl),
                QKeySequence(Qt::ALT | Qt::Key_Backslash), QKeySequence()};
    default:
        return {};
    }
}

// The names the window's code sees, as locals: its members, and its frames,
// which no member holds and which are found by name as the inspector finds
// them.
QString Locals(const QList<QObject*>& components)
{
    QString text;
    for (QObject* component : components) {
        const QString name = ComponentExpression(*component);
        if (qobject_cast<TForm*>(component) || name.isEmpty() || name.contains(u'-'))
            continue;
        if (qobject_cast<TFrame*>(component))
            text += QStringLiteral("    [[maybe_unused]] auto* %1 = self->findChild<%2*>(QStringLiteral(\"%1\"));\n")
                        .arg(name, QString::fromLatin1(component->metaObject()->className()));
        else
            text += QStringLiteral("    [[maybe_unused]] auto* %1 = self->%1;\n").arg(name);
    }
    return text;
}

// One line a value for each writable property the layer declares on the
// component. Fails on a property that gives no line.
bool AppendLines(QObject* component, QString& text)
{
    const QMetaObject* meta = component->metaObject();
    for (int i = OwnPropertyOffset(meta); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        const QVariantList values = AwkwardValues(property);
        if (values.isEmpty()) {
            std::fprintf(stderr, "No values to try for %s.%s, of type %s\n", qPrintable(component->objectName()),
                         property.name(), property.typeName());
            return false;
        }
        for (const QVariant& value : values) {
            const QString line = EquivalentLine(*component, property, value);
            if (line.isEmpty()) {
                std::fprintf(stderr, "No line for %s.%s = %s\n", qPrintable(component->objectName()), property.name(),
                             qPrintable(value.toString()));
                return false;
            }
            text += QStringLiteral("    ") + line + u'\n';
        }
    }
    return true;
}

// One function a window, which takes the window as self.
bool AppendWindow(TForm* window, QString& text)
{
    const QList<QObject*> components = Windows::NamedComponents(window);
    const QString name = window->objectName();
    text += QStringLiteral("\nvoid EquivalentLinesOf_%1(%2* self)\n{\n")
                .arg(name, QString::fromLatin1(window->metaObject()->className()));
    text += Locals(components);
    for (QObject* component : components)
        if (!AppendLines(component, text))
            return false;
    text += QStringLiteral("}\n");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "Usage: %s OUTPUT HEADER...\n", argv[0]);
        return 2;
    }
    int ownPathOnly = 1;
    TApplication application(ownPathOnly, argv);
    CreateProgramForms();

    QString text = QStringLiteral("// Written by write_equivalent_lines: compiled, never run.\n\n");
    for (int i = 2; i < argc; ++i)
        text += QStringLiteral("#include \"%1\"\n").arg(QString::fromLocal8Bit(argv[i]));
    const QList<TForm*> windows = Windows::ProgramWindows();
    for (TForm* window : windows)
        if (!AppendWindow(window, text))
            return 1;

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "Cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%lld windows written to %s\n", static_cast<long long>(windows.size()), argv[1]);
    return 0;
}
