/*
 * Checks, on one C++ text held in memory, that a function's lines are found by its name and that a
 * line is traced back to the function holding it. Both searches take the text as a list of lines
 * and give an optional range of indices, counted from 0 with both ends included. The rows name
 * lines by their text rather than by number, so the text can grow without renumbering them; an
 * empty expected line means that nothing may be found.
 */
#include "SourceLocator.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

// Every shape the house layout allows, and names that must not be taken for
// one another: each longer name comes first, so that a match on a prefix
// would show. A range is checked by its first line's text and its length.
const QStringList fixture = QString(R"(#include "Fixture.h"

namespace {

int Helper(int x)
{
    return x;
}

}  // namespace

void Fire(int times);

void TFoo::Fire(int times)
{
    Helper(times);
}

void Firework()
{
}

TfrmFixture::TfrmFixture(QWidget* owner) : TForm(owner) {}

TPair::TPair(int first, int second)
    : first_(first),
      second_(second)
{}

TBox::TBox() { }

TGrid::TGrid() : cells_{}
{
    Clear();
}

template <class T>
T Largest(const T& a,
    const T& b)
{
    return a < b ? b : a;
}

QString TfrmFixture::PageX(int index)
{
    return {};
}

inline QString TfrmFixture::Page(int index) const
{
    if (index > 0) {
        return Name(index);
    }
    return {};
}

static void Pick(int start = Origin(), int step = 1)
{
}

void TFoo::operator()(int x)
{
}

REGISTER(TFoo)

class TInline {
public:
    int Size() const { return 0; }
};

void Braced() {
    Fire(1);
}

void Unfinished()
{
    Fire(2);)")
                                .split(u'\n');

// Matches a whole line, indentation included, and takes the first match, so an anchor has to be
// unique: "    return {};" stands in two functions. An unknown anchor stops the run, as -1 would
// otherwise pass for a line before the text.
int LineOf(const QString& text)
{
    const int line = int(fixture.indexOf(text));
    if (line < 0)
        qFatal("The fixture has no line \"%s\"", qPrintable(text));
    return line;
}

}  // namespace

class SourceLocatorTest : public QObject {
    Q_OBJECT
private slots:
    void findFunction_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstLine");  // empty when nothing is found
        QTest::addColumn<int>("length");
        // clang-format off
        QTest::newRow("inside an anonymous namespace") << "Helper" << "int Helper(int x)" << 4;
        QTest::newRow("member") << "TFoo::Fire" << "void TFoo::Fire(int times)" << 4;
        QTest::newRow("empty body on the next lines") << "Firework" << "void Firework()" << 3;
        QTest::newRow("empty body on the signature line")
            << "TfrmFixture::TfrmFixture" << "TfrmFixture::TfrmFixture(QWidget* owner) : TForm(owner) {}" << 1;
        QTest::newRow("initializer list, then an empty body")
            << "TPair::TPair" << "TPair::TPair(int first, int second)" << 4;
        QTest::newRow("spaced empty body") << "TBox::TBox" << "TBox::TBox() { }" << 1;
        // The braces of cells_{} end the signature line but are not the body; taking them for an
        // empty one would give a length of 1.
        QTest::newRow("braces in the initializer list") << "TGrid::TGrid" << "TGrid::TGrid() : cells_{}" << 4;
        QTest::newRow("template over several lines") << "Largest" << "template <class T>" << 6;
        // The brace that closes the if is indented and must not end the function, which would then
        // have 5 lines instead of 7.
        QTest::newRow("inline, return type, const") << "TfrmFixture::Page" << "inline QString TfrmFixture::Page(int index) const" << 7;
        QTest::newRow("static") << "Pick" << "static void Pick(int start = Origin(), int step = 1)" << 3;
        QTest::newRow("operator") << "TFoo::operator()" << "void TFoo::operator()(int x)" << 3;
        // Neither "void Fire(int times);", "TFoo::Fire(" nor "Firework(".
        QTest::newRow("a declaration is not a definition") << "Fire" << "" << 0;
        // Origin and its parenthesis stand within the signature of Pick, so finding a name before
        // a parenthesis is not enough.
        QTest::newRow("a name in a default argument") << "Origin" << "" << 0;
        QTest::newRow("called in a body") << "Name" << "" << 0;
        QTest::newRow("the longer name") << "TfrmFixture::PageX" << "QString TfrmFixture::PageX(int index)" << 4;
        QTest::newRow("a prefix of a longer name") << "TfrmFixture::Pag" << "" << 0;
        QTest::newRow("a macro") << "REGISTER" << "" << 0;
        QTest::newRow("defined in a class body") << "TInline::Size" << "" << 0;
        // Valid C++, but not the layout the search accepts, which wants an opening brace on a line
        // of its own unless the body is empty.
        QTest::newRow("brace on the signature line") << "Braced" << "" << 0;
        // Unfinished has to stay last in the fixture: a function after it would supply the closing
        // brace it lacks.
        QTest::newRow("no closing brace") << "Unfinished" << "" << 0;
        QTest::newRow("no name") << "" << "" << 0;
        // clang-format on
    }
    void findFunction()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstLine);
        QFETCH(int, length);
        const std::optional<TLineRange> range = FindFunction(fixture, name);
        // Leaves before the checks below, which read the range. The message has its own test for
        // an absent one.
        if (firstLine.isEmpty()) {
            QVERIFY2(!range, qPrintable(QStringLiteral("found at line %1").arg(range ? range->first : 0)));
            return;
        }
        QVERIFY(range);
        QCOMPARE(fixture[range->first], firstLine);
        // Both ends belong to the range, hence the + 1: a function on a single line has first
        // equal to last and a length of 1.
        QCOMPARE(range->last - range->first + 1, length);
    }

    // The offset reaches lines whose text is not unique. The closing brace of Largest, for one, is
    // the line after its return statement, and the empty line after TBox is that function's line
    // plus 1.
    void enclosingFunction_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<int>("offset");      // the line asked for, from the anchor's
        QTest::addColumn<QString>("holder");  // the holder's first line, empty for none
        // clang-format off
        QTest::newRow("body") << "    return a < b ? b : a;" << 0 << "template <class T>";
        QTest::newRow("template line") << "template <class T>" << 0 << "template <class T>";
        QTest::newRow("continued signature") << "    const T& b)" << 0 << "template <class T>";
        QTest::newRow("closing brace") << "    return a < b ? b : a;" << 1 << "template <class T>";
        QTest::newRow("nested block") << "        return Name(index);" << 0 << "inline QString TfrmFixture::Page(int index) const";
        QTest::newRow("initializer list") << "      second_(second)" << 0 << "TPair::TPair(int first, int second)";
        QTest::newRow("empty body on its line") << "TBox::TBox() { }" << 0 << "TBox::TBox() { }";
        QTest::newRow("between functions") << "TBox::TBox() { }" << 1 << "";
        QTest::newRow("namespace line") << "namespace {" << 0 << "";
        QTest::newRow("declaration") << "void Fire(int times);" << 0 << "";
        QTest::newRow("class body") << "    int Size() const { return 0; }" << 0 << "";
        QTest::newRow("before the first line") << "#include \"Fixture.h\"" << -1 << "";
        // The anchor is the fixture's last line, so 5 more falls past the end.
        QTest::newRow("past the last line") << "    Fire(2);" << 5 << "";
        // clang-format on
    }
    void enclosingFunction()
    {
        QFETCH(QString, anchor);
        QFETCH(int, offset);
        QFETCH(QString, holder);
        const std::optional<TLineRange> range = EnclosingFunction(fixture, LineOf(anchor) + offset);
        // With no range the left side is a null string, which compares equal to the empty holder
        // of the rows that expect none.
        QCOMPARE(range ? fixture[range->first] : QString(), holder);
    }
};

TABLORAMA_TEST(SourceLocatorTest)
#include "tst_SourceLocator.moc"
