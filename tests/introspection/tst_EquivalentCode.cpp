// The line of C++ the inspector shows after an edit, on a small window of
// the layer's components: how each component is named, and how awkward
// values of each type are written.

#include "Actions.h"
#include "Calendars.h"
#include "ComCtrls.h"
#include "EquivalentCode.h"
#include "Forms.h"
#include "Frames.h"
#include "ListBoxes.h"
#include "StdCtrls.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// A window with nothing laid out: the fixture puts its components on it.
class TfrmEssai : public TForm {
protected:
    void BuildLayout() override {}
};

// Two windows as the program's are made: the first holds a component with
// each type of property, a page control and its page, an action, and a
// frame with a list of its own; its tool button uses the second's action.
struct TFixture {
    // Its components are reached by their bare names in the expected lines, as in
    // `btnMemo->SetCaption`, not through the window.
    TfrmEssai window;
    // Its component is written through the window's own name, `frmAutre->actnAutre`, because the
    // edited one is in the other window.
    TfrmEssai other;

    // The object names given here are the very words the expected lines spell, so renaming a
    // component means changing those rows too.
    TFixture()
    {
        window.setObjectName(QStringLiteral("frmEssai"));
        other.setObjectName(QStringLiteral("frmAutre"));
        QWidget* client = window.Client();
        Make<TButton>("btnMemo", client, {0, 0, 80, 24});
        Make<TCalendar>("Calendar", client, {0, 30, 200, 150});
        Make<TLabel>("lblDate", client, {0, 190, 80, 16});
        auto* pages = Make<TPageControl>("PageControl", client, {220, 0, 200, 150});
        // The page has to be added before the frame is placed, since the frame goes on the active
        // page.
        pages->AddPage("tbshtPolice", QStringLiteral("Police"));
        auto* frame = new TFrame(&window);
        frame->setObjectName(QStringLiteral("cdrEssai"));
        // The frame belongs to the window but is shown on the page. The expected lines ignore the
        // page: they start at `cdrEssai`, not at `tbshtPolice`.
        frame->SetParent(pages->ActivePage());
        // The frame is the list's parent, which is why its lines read `cdrEssai->lsDepart->`.
        Make<TListBox>("lsDepart", frame, {0, 0, 100, 100});
        new TAction(&window);
        // Found by type alone, which works while this is the window's only action; a second one
        // would leave it open which of them gets the name.
        window.findChild<TAction*>()->setObjectName(QStringLiteral("actnPolice"));
        auto* foreign = new TAction(&other);
        foreign->setObjectName(QStringLiteral("actnAutre"));
        // componentsAsValues asks for the line that would give this button the other window's
        // action; the fixture itself assigns none.
        Make<TToolButton>("tlbtnAutre", client, {0, 210, 24, 24});
    }

    // A component of either window by its name, the windows included.
    QObject* Find(const QString& name)
    {
        // The first window is searched whole before the second, so a name present in both would
        // give the first one's component.
        for (TForm* form : {static_cast<TForm*>(&window), static_cast<TForm*>(&other)}) {
            // findChild looks only below the object it is called on, so the window's own name
            // needs this test.
            if (form->objectName() == name)
                return form;
            // The search goes down through all levels, which is how `lsDepart` is found inside a
            // frame that is itself on a page.
            if (auto* found = form->findChild<QObject*>(name))
                return found;
        }
        // Ends the program, so callers may dereference the result without checking, and a misspelt
        // row shows the name it asked for.
        qFatal("no component %s", qPrintable(name));
    }
};

// The property of component by its name.
QMetaProperty PropertyOf(const QObject* component, const char* name)
{
    // Inherited properties are found as well. The name must match exactly, capitals included: for
    // an unknown one indexOfProperty gives -1, and the property returned is not valid.
    const QMetaObject* meta = component->metaObject();
    return meta->property(meta->indexOfProperty(name));
}

// The double written for a date, read back as a number.
double ReadBack(const QString& literal)
{
    bool ok = false;
    const double value = literal.toDouble(&ok);
    // A failed conversion gives 0.0, which could pass for a date, so it stops the program instead.
    if (!ok)
        qFatal("not a number: %s", qPrintable(literal));
    return value;
}

}  // namespace

// The tests only compare text: each builds a fresh TFixture, passes a component, one of its
// properties and a value, and reads the line returned. The value is handed over beside the
// component and not set on it first.
class EquivalentCodeTest : public QObject {
    Q_OBJECT
private slots:
    // Some values are deliberately not of the property's type: the int 45000 for a date must come
    // out as 45000.0, and the int 1 for a drag mode as dmAutomatic, while 7, which names no mode,
    // becomes a cast. The smallest int is written as -2147483647 - 1 because 2147483648 does not
    // fit an int, so negating it would give a wider type.
    void lineForEdit_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("line");

        // Keeps a row on one line of the table. The expected line is read as UTF-8 further down
        // because some rows hold letters such as Ω, while component names are plain ASCII.
        struct Case {
            const char* what;
            const char* component;
            const char* property;
            QVariant value;
            const char* line;
        };
        const QString lone = QString(QChar(0xD800));
        // A raw string that holds \" loses moc's parser: those rows escape.
        // clang-format off
        const Case cases[] = {
            // How each component is reached.
            {"window",                  "frmEssai",   "Caption",      QStringLiteral("Essai"),            R"(frmEssai->SetCaption(QStringLiteral("Essai"));)"},
            {"window's member",         "btnMemo",    "Caption",      QStringLiteral("Ajouter"),          R"(btnMemo->SetCaption(QStringLiteral("Ajouter"));)"},
            {"frame",                   "cdrEssai",   "Visible",      true,                               R"(cdrEssai->SetVisible(true);)"},
            {"frame's member",          "lsDepart",   "ItemIndex",    0,                                  R"(cdrEssai->lsDepart->SetItemIndex(0);)"},
            {"action",                  "actnPolice", "ShortCut",     QKeySequence(QStringLiteral("Ctrl+M")), R"(actnPolice->SetShortCut(QKeySequence(QStringLiteral("Ctrl+M")));)"},
            // Strings.
            {"quotes",                  "btnMemo",    "Caption",      QStringLiteral("Dit \"oui\""),      "btnMemo->SetCaption(QStringLiteral(\"Dit \\\"oui\\\"\"));"},
            {"backslashes",             "btnMemo",    "Caption",      QStringLiteral("C:\\Temp\\new"),    R"(btnMemo->SetCaption(QStringLiteral("C:\\Temp\\new"));)"},
            {"newline, tab, return",    "btnMemo",    "Hint",         QStringLiteral("a\nb\tc\r"),        R"(btnMemo->SetHint(QStringLiteral("a\nb\tc\r"));)"},
            {"controls and NUL",        "btnMemo",    "Hint",         QString(QStringLiteral("\u0001x\u007F0") + QChar(0)), R"(btnMemo->SetHint(QStringLiteral("\u0001x\u007F0\u0000"));)"},
            {"letters beyond Latin-1",  "btnMemo",    "Caption",      QStringLiteral("Ω et é"),           R"(btnMemo->SetCaption(QStringLiteral("Ω et é"));)"},
            {"outside the BMP",         "btnMemo",    "Caption",      QStringLiteral("😀"),               R"(btnMemo->SetCaption(QStringLiteral("😀"));)"},
            {"trigraph",                "btnMemo",    "Caption",      QStringLiteral("Quoi ?\?!"),        R"(btnMemo->SetCaption(QStringLiteral("Quoi ?\?!"));)"},
            {"bidirectional override",  "btnMemo",    "Caption",      QStringLiteral("a\u202Eb"),         R"(btnMemo->SetCaption(QStringLiteral("a\u202Eb"));)"},
            {"no-break space",          "btnMemo",    "Caption",      QStringLiteral("a\u00A0b"),         R"(btnMemo->SetCaption(QStringLiteral("a\u00A0b"));)"},
            {"lone surrogate, hex next", "btnMemo",   "Caption",      QString(lone + QChar(u'A')), R"(btnMemo->SetCaption(QStringLiteral("\xD800" "A"));)"},
            {"lone surrogate, letter",  "btnMemo",    "Caption",      QString(lone + QChar(u'z')), R"(btnMemo->SetCaption(QStringLiteral("\xD800z"));)"},
            {"empty",                   "btnMemo",    "Caption",      QString(),                          R"(btnMemo->SetCaption(QStringLiteral(""));)"},
            // Numbers and truth values.
            {"day",                     "Calendar",   "Day",          2,                                  R"(Calendar->SetDay(2);)"},
            {"negative",                "Calendar",   "Day",          -7,                                 R"(Calendar->SetDay(-7);)"},
            {"smallest int",            "Calendar",   "Day",          std::numeric_limits<int>::min(),    R"(Calendar->SetDay(-2147483647 - 1);)"},
            {"largest int",             "Calendar",   "Day",          std::numeric_limits<int>::max(),    R"(Calendar->SetDay(2147483647);)"},
            {"whole date",              "Calendar",   "CalendarDate", 45000.0,                            R"(Calendar->SetCalendarDate(45000.0);)"},
            {"date given as an int",    "Calendar",   "CalendarDate", 45000,                              R"(Calendar->SetCalendarDate(45000.0);)"},
            {"date and time",           "Calendar",   "CalendarDate", -1.25,                              R"(Calendar->SetCalendarDate(-1.25);)"},
            {"false",                   "btnMemo",    "Enabled",      false,                              R"(btnMemo->SetEnabled(false);)"},
            // Enumerations, colours, shortcuts, components.
            {"manual drag",             "lsDepart",   "DragMode",     QVariant::fromValue(dmManual),      R"(cdrEssai->lsDepart->SetDragMode(dmManual);)"},
            {"automatic drag",          "lsDepart",   "DragMode",     QVariant::fromValue(dmAutomatic),   R"(cdrEssai->lsDepart->SetDragMode(dmAutomatic);)"},
            {"drag mode given as int",  "lsDepart",   "DragMode",     1,                                  R"(cdrEssai->lsDepart->SetDragMode(dmAutomatic);)"},
            {"unnamed drag mode",       "lsDepart",   "DragMode",     7,                                  R"(cdrEssai->lsDepart->SetDragMode(static_cast<TDragMode>(7));)"},
            {"colour",                  "lblDate",    "Color",        QColor(0x80, 0x00, 0x40),           R"(lblDate->SetColor(QColor(0x80, 0x00, 0x40));)"},
            {"colour with alpha",       "lblDate",    "Color",        QColor(0x80, 0x00, 0x40, 0x7F),     R"(lblDate->SetColor(QColor(0x80, 0x00, 0x40, 0x7F));)"},
            {"invalid colour",          "lblDate",    "Color",        QColor(),                           R"(lblDate->SetColor(QColor());)"},
            {"no shortcut",             "actnPolice", "ShortCut",     QKeySequence(),                     R"(actnPolice->SetShortCut(QKeySequence());)"},
            {"shortcut of a quote",     "actnPolice", "ShortCut",     QKeySequence(Qt::CTRL | Qt::Key_QuoteDbl), "actnPolice->SetShortCut(QKeySequence(QStringLiteral(\"Ctrl+\\\"\")));"},
        };
        // clang-format on
        for (const Case& c : cases)
            QTest::newRow(c.what) << QString::fromLatin1(c.component) << QByteArray(c.property) << c.value
                                  << QString::fromUtf8(c.line);
    }

    void lineForEdit()
    {
        QFETCH(QString, component);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, line);
        // Must outlive the pointer taken from it below, since the component belongs to one of its
        // windows.
        TFixture fixture;
        const QObject* edited = fixture.Find(component);
        QCOMPARE(EquivalentLine(*edited, PropertyOf(edited, property), value), line);
    }

    // Components as values: the page by its name, the other window's action
    // through that window's global, and nothing as nullptr.
    void componentsAsValues()
    {
        TFixture fixture;
        auto* pages = fixture.window.findChild<TPageControl*>();
        // The page is in the same window as its control, so its name alone is enough.
        QCOMPARE(EquivalentLine(*pages, PropertyOf(pages, "ActivePage"),
                                QVariant::fromValue(fixture.window.findChild<TTabSheet*>())),
                 QStringLiteral("PageControl->SetActivePage(tbshtPolice);"));
        auto* button = fixture.window.findChild<TToolButton*>();
        // The value is in another window than the button, so the line has to go through that
        // window's name first.
        QCOMPARE(EquivalentLine(*button, PropertyOf(button, "Action"),
                                QVariant::fromValue(fixture.other.findChild<TAction*>())),
                 QStringLiteral("tlbtnAutre->SetAction(frmAutre->actnAutre);"));
        // The template argument gives the variant the type TAction*, holding null; a bare nullptr
        // would make a variant of another type.
        QCOMPARE(EquivalentLine(*button, PropertyOf(button, "Action"), QVariant::fromValue<TAction*>(nullptr)),
                 QStringLiteral("tlbtnAutre->SetAction(nullptr);"));
    }

    // A font as one TFont expression, its trailing defaults left out.
    void fonts_data()
    {
        QTest::addColumn<TFont>("font");
        QTest::addColumn<QString>("line");
        // Starts from a default TFont and sets only what the row gives, so what is left alone can
        // be recognised as a default and dropped from the line.
        auto font = [](double size, TFontStyles style, const QColor& color, QFontDatabase::WritingSystem charset) {
            TFont made;
            // A fixed family keeps the expected text the same on every system, whatever its
            // default font.
            made.setFamily(QStringLiteral("DejaVu Sans"));
            made.setPointSizeF(size);
            made.SetStyle(style);
            // A row that passes {} makes an invalid QColor, and the font then keeps the colour it
            // was made with.
            if (color.isValid())
                made.Color = color;
            made.Charset = charset;
            return made;
        };
        // The character set that counts as the default: rows with it show none in their line.
        const auto any = QFontDatabase::Any;
        const TFontStyles all = fsBold | fsItalic | fsUnderline | fsStrikeOut;
        QTest::newRow("plain") << font(10, {}, {}, any)
                               << R"(btnMemo->SetFont(TFont(QStringLiteral("DejaVu Sans"), 10));)";
        // The colour is the last argument that differs from its default, so the line stops there,
        // without the character set.
        QTest::newRow("bold italic, coloured")
            << font(10, fsBold | fsItalic, QColor(0x80, 0x00, 0x00), any)
            << R"(btnMemo->SetFont(TFont(QStringLiteral("DejaVu Sans"), 10, fsBold | fsItalic, QColor(0x80, 0x00, 0x00)));)";
        QTest::newRow("every style")
            << font(12, all, {}, any)
            << R"(btnMemo->SetFont(TFont(QStringLiteral("DejaVu Sans"), 12, fsBold | fsItalic | fsUnderline | fsStrikeOut));)";
        // Arguments go by position, so naming the last one forces the style and the colour to be
        // written although both are defaults. The size keeps its half: 10.5, where a whole size is
        // written 10.
        QTest::newRow("half a point, character set")
            << font(10.5, {}, {}, QFontDatabase::Greek)
            << R"(btnMemo->SetFont(TFont(QStringLiteral("DejaVu Sans"), 10.5, {}, QColor(), QFontDatabase::Greek));)";
    }

    void fonts()
    {
        QFETCH(TFont, font);
        QFETCH(QString, line);
        TFixture fixture;
        const QObject* button = fixture.Find(QStringLiteral("btnMemo"));
        QCOMPARE(EquivalentLine(*button, PropertyOf(button, "Font"), QVariant::fromValue(font)), line);
    }

    // A date's literal reads back as the very same double, sign of zero
    // included, and is a double literal even for a whole day.
    void datesReadBackExactly()
    {
        TFixture fixture;
        const QObject* calendar = fixture.Find(QStringLiteral("Calendar"));
        const QMetaProperty date = PropertyOf(calendar, "CalendarDate");
        // Chosen to be hard to write: fractions with no exact binary form, a moment just before a
        // whole day, a number large enough to call for an exponent, the smallest and the largest
        // positive doubles, and a zero with a sign.
        const double values[] = {0.1,
                                 1.0 / 3,
                                 45000.123456789,
                                 -693593.999999,
                                 2958465.9999999884,
                                 1e20,
                                 5e-324,
                                 std::numeric_limits<double>::max(),
                                 -0.0};
        for (double value : values) {
            const QString literal = CppLiteral(value, date);
            // Without a point or an exponent C++ would read the text as an integer: 45000 is an
            // int, 45000.0 a double.
            QVERIFY2(literal.contains(u'.') || literal.contains(u'e'), qPrintable(literal));
            const double back = ReadBack(literal);
            QCOMPARE(back, value);
            // Needs its own check because -0.0 and 0.0 compare equal.
            QCOMPARE(std::signbit(back), std::signbit(value));
        }
        // Infinity and NaN have no literal in C++, so they are written as calls to Qt's functions.
        // They stay out of the loop because ReadBack accepts only numbers, and NaN would not equal
        // even itself.
        QCOMPARE(CppLiteral(std::numeric_limits<double>::infinity(), date), QStringLiteral("qInf()"));
        QCOMPARE(CppLiteral(std::nan(""), date), QStringLiteral("qQNaN()"));
    }
};

TABLORAMA_TEST(EquivalentCodeTest)
#include "tst_EquivalentCode.moc"
