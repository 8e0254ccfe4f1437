// The pages cite only what the tree holds; Citations.h says what counts as
// a citation and where each kind is looked for.

#include "Citations.h"
#include "Fixtures.h"
#include "TestRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// Checks what the documentation pages cite between backticks, first on a small tree of fixture
// files written to a temporary folder, then on the project's own pages against its real source
// tree. The tests climb from KindOf on one span, through HasPath and HasCode on one citation, to
// StaleCitations on a whole page, so the lowest failing stage shows where a fault starts. Both
// trees are built once in initTestCase and only read after that. The metatype declaration lets
// CitationKind be a column of a data table.
Q_DECLARE_METATYPE(CitationKind)

namespace {

// A tree of a few files: each shape a citation may take, and places that
// must not answer for the program (a comment, another test's fixture, a
// build folder).
const std::pair<const char*, const char*> fixtureFiles[] = {
    {"platform/Forms.h", R"(#pragma once
// TGone was here.
class TLater;

enum TDragMode { dmManual, dmAutomatic };
using TNotifyEvent = std::function<void(QObject*)>;
inline constexpr int DragThreshold = 5;
bool BlockedByModalWindow(const QWidget* window);

class TForm : public QWidget {
    Q_OBJECT
public:
    void Execute() { Fire(OnExecute, this); }
    TPopupMenu* PopupMenu = nullptr;

signals:
    void HintChanged(const QString& hint);
};
)"},
    {"platform/Forms.cpp", R"(#include "Forms.h"

void TForm::closeEvent(QCloseEvent* event)
{
    Hide(event);
}
)"},
    {"platform/ListBoxes.cpp", R"(void TListBox::MoveSelectedItem()
{
}
)"},
    {"platform/DragDrop.cpp", R"(bool DropOn(QWidget* target)
{
    return target;
}
)"},
    {"UOnglet/Onglet.cpp", R"(void TfrmOnglet::btnMemoClick(TObject*)
{
    return Refresh();
}
)"},
    {"introspection/Lines.cpp", R"(int Indentation(QStringView line)
{
    return 0;
}
)"},
    {"tests/introspection/tst_Lines.cpp", R"(int CommentAbove(const QStringList& lines, int first)
{
    return first;
}
)"},
    {"tests/platform/tst_Forms.cpp", R"(void TForm::keyPressEvent(QKeyEvent* event)
{
}
)"},
    {"build/Generated.cpp", R"(void Generated()
{
}
)"},
    {"docs/page.md", "# Page\n"},
};

}  // namespace

// Each test on the fixture depends on the exact text of fixtureFiles: a name added there, even in
// a function body, can change what a row of lookups or namesAreInTheirFiles should expect.
class CitationsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the others, and runs none of them if it fails, so the
    // later tests may dereference both optionals without checking.
    void initTestCase()
    {
        // A QTemporaryDir that could not be created has an empty path, and QDir takes that for the
        // current folder: without this check the fixture would be written wherever the test runs.
        QVERIFY(fixtureFolder_.isValid());
        for (const auto& [name, content] : fixtureFiles) {
            // The parent folder must exist before the file is written: `platform/Forms.h` needs
            // `platform`. mkpath also succeeds on a folder already there, so the second file of
            // `platform` passes too.
            QVERIFY(QDir(fixtureFolder_.path()).mkpath(QFileInfo(QString::fromUtf8(name)).path()));
            WriteFixture(fixtureFolder_, content, QString::fromUtf8(name));
        }
        // Only now, with all the files written: a SourceTree reads its folder once, so a file
        // added later would not be seen.
        fixture_.emplace(fixtureFolder_.path());
        tree_.emplace(QStringLiteral(TABLORAMA_SOURCE_DIR));
    }

    // KindOf sees the span alone, with no tree, so these rows are about spelling: a path or a name
    // need not exist to get its kind.
    void kinds_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<CitationKind>("kind");
        const CitationKind path = CitationKind::Path, code = CitationKind::Code, out = CitationKind::LeftOut;
        // clang-format off
        QTest::newRow("file")                << "platform/Forms.cpp"                 << path;
        // The slash at the end is enough to make a path; no extension is needed.
        QTest::newRow("folder")              << "UOnglet/"                           << path;
        QTest::newRow("bare file name")      << "Forms.h"                            << path;
        QTest::newRow("pattern")             << "*Layout.cpp"                        << path;
        QTest::newRow("dot file")            << ".clang-format"                      << path;
        QTest::newRow("build output")        << "build/tablorama"                    << out;
        // A folder whose name goes on after `build` is left out just as `build/` is.
        QTest::newRow("other build")         << "build-sanitize/"                    << out;
        QTest::newRow("absolute path")       << "/usr/bin/python3"                   << out;
        QTest::newRow("function")            << "Dispatch"                           << code;
        QTest::newRow("empty call")          << "Fire()"                             << code;
        QTest::newRow("elided arguments")    << "Command(...)"                       << code;
        QTest::newRow("member")              << "TForm::closeEvent"                  << code;
        // The tilde is accepted in front of the last name, though no other row of code has a sign
        // there.
        QTest::newRow("destructor")          << "TForm::~TForm"                      << code;
        // Spelled just like a class of the program; only its being Qt's name leaves it out.
        QTest::newRow("Qt class")            << "QObject"                            << out;
        QTest::newRow("Qt member")           << "QPushButton::clicked"               << out;
        QTest::newRow("Qt module")           << "Qt6::Svg"                           << out;
        QTest::newRow("build target")        << "tablorama_platform"                 << out;
        QTest::newRow("environment")         << "LC_TIME"                            << out;
        // Letters and a dot, as in a file name, but what follows the dot has capitals, so it is no
        // extension and the span no path.
        QTest::newRow("CTest name")          << "docs.CitationsTest"                 << out;
        QTest::newRow("key")                 << "Ctrl+Q"                             << out;
        QTest::newRow("call with arguments") << "Fire(OnClick, this)"                << out;
        QTest::newRow("fragment")            << "btnMemo->OnClick = Bind<&F::h>(this)" << out;
        QTest::newRow("template argument")   << "dynamic_cast<TSpeedButton*>"        << out;
        QTest::newRow("command")             << "bash scripts/test.sh"               << out;
        QTest::newRow("quoted text")         << "\"short|long\""                     << out;
        // Ends like a source file, but angle brackets are not among the characters of a path.
        QTest::newRow("placeholder")         << "tst_<Something>.cpp"                << out;
        // clang-format on
    }
    void kinds()
    {
        QFETCH(QString, span);
        QFETCH(CitationKind, kind);
        QCOMPARE(KindOf(span), kind);
    }

    // Each row is true or false because of one line or one file of fixtureFiles; the rows that
    // expect false name things whose text does occur in the fixture, or paths close to real ones.
    void lookups_data()
    {
        QTest::addColumn<QString>("citation");
        QTest::addColumn<bool>("found");
        // clang-format off
        QTest::newRow("member function")              << "TForm::closeEvent"        << true;
        QTest::newRow("handler")                      << "TfrmOnglet::btnMemoClick" << true;
        QTest::newRow("function defined in a class")  << "TForm::Execute"           << true;
        QTest::newRow("field")                        << "TForm::PopupMenu"         << true;
        // The fixture only declares this signal and defines it nowhere, so the declaration in the
        // class body must be enough.
        QTest::newRow("signal")                       << "TForm::HintChanged"       << true;
        QTest::newRow("bare field")                   << "PopupMenu"                << true;
        // The class body in the fixture does not mention closeEvent; the bare name is found
        // through the definition `TForm::closeEvent` in Forms.cpp.
        QTest::newRow("bare member defined outside")  << "closeEvent"               << true;
        QTest::newRow("class")                        << "TForm"                    << true;
        QTest::newRow("enum")                         << "TDragMode"                << true;
        QTest::newRow("type alias")                   << "TNotifyEvent"             << true;
        QTest::newRow("constant")                     << "DragThreshold"            << true;
        QTest::newRow("declared function")            << "BlockedByModalWindow()"   << true;
        // `class TLater;` says that a class exists elsewhere, so it does not count as the place
        // that holds it.
        QTest::newRow("declared ahead only")          << "TLater"                   << false;
        QTest::newRow("in a comment only")            << "TGone"                    << false;
        // `Hide(event);` stands alone on its line inside a body, where a loose search could take
        // it for a declaration.
        QTest::newRow("called only")                  << "Hide"                     << false;
        // `return Refresh();` has the shape of a type followed by a function's name; `return` must
        // not be read as the type.
        QTest::newRow("returned only")                << "Refresh"                  << false;
        // DragThreshold is in the same header as TForm but outside its braces, so the scope before
        // `::` has to be checked, not only the last name.
        QTest::newRow("declared outside the class")   << "TForm::DragThreshold"     << false;
        // The definition exists, but in a test's source: such files belong to the tree, yet code
        // citations may not name what they hold.
        QTest::newRow("in another test's fixture")    << "TForm::keyPressEvent"     << false;
        QTest::newRow("the sources' readers")         << "Indentation"              << true;
        QTest::newRow("their tests' fixture")         << "CommentAbove"             << false;
        QTest::newRow("in a build folder")            << "Generated"                << false;
        QTest::newRow("file")                         << "platform/Forms.cpp"       << true;
        QTest::newRow("end of a path")                << "Forms.h"                  << true;
        QTest::newRow("pattern")                      << "platform/*.cpp"           << true;
        QTest::newRow("pattern of a name")            << "Onglet.*"                 << true;
        // The same folder whose code is refused above is still a valid path: the limit is on
        // names, not on files.
        QTest::newRow("folder")                       << "tests/platform/"          << true;
        QTest::newRow("missing file")                 << "platform/Gone.cpp"        << false;
        QTest::newRow("missing folder")               << "Gone/"                    << false;
        // With a slash at the end only a folder may match, even though Forms.h is there as a file.
        QTest::newRow("a file is no folder")          << "Forms.h/"                 << false;
        // The tail of a path counts only from the start of a name: `orms.h` ends the string
        // `platform/Forms.h` but cuts `Forms.h` in two.
        QTest::newRow("part of a name")               << "orms.h"                   << false;
        // clang-format on
    }
    void lookups()
    {
        QFETCH(QString, citation);
        QFETCH(bool, found);
        // KindOf picks the lookup, as the span's own spelling would on a page. A span it leaves
        // out would go to HasCode here, so rows should hold only paths and code.
        const bool isPath = KindOf(citation) == CitationKind::Path;
        QCOMPARE(isPath ? fixture_->HasPath(citation) : fixture_->HasCode(citation), found);
    }

    // Each stale citation is named with its page and line; fenced code and
    // texts are not citations.
    void reportsEachStaleCitation()
    {
        const QString page = QStringLiteral("# Page\n"
                                            "\n"
                                            "## A section\n"
                                            "\n"
                                            "`TForm::closeEvent` is there, `TGone` is not.\n"
                                            "```\n"
                                            "`TGone` in a fence\n"
                                            "```\n"
                                            "`platform/Gone.cpp`, `Ctrl+Q`, `\"TGone\"`.\n"
                                            "[here](#a-section), [there](#no-section), [up](../platform/Forms.cpp),\n"
                                            "[gone](gone.md), [web](https://example.org/).\n");
        const QStringList expected{
            QStringLiteral("docs/page.md:5: `TGone` is no function or declaration of the sources"),
            QStringLiteral("docs/page.md:9: `platform/Gone.cpp` is no file or folder of the tree"),
            QStringLiteral("docs/page.md:10: the link to #no-section leads to no heading"),
            QStringLiteral("docs/page.md:11: the link to gone.md leads to no file"),
        };
        QCOMPARE(StaleCitations(QStringLiteral("docs/page.md"), page, *fixture_, true), expected);
    }

    // A name tied to a file must be in it: each way a page ties one, and
    // what ends a list of names or ties nothing.
    void namesAreInTheirFiles_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("expected");
        const auto notIn = [](const char* name, const char* files, const char* holder) {
            return QStringList{QStringLiteral("docs/page.md:1: `%1` is not in %2 but in %3")
                                   .arg(QString::fromUtf8(name), QString::fromUtf8(files), QString::fromUtf8(holder))};
        };
        const char* memo = "TfrmOnglet::btnMemoClick";
        const char* move = "TListBox::MoveSelectedItem";
        // clang-format off
        QTest::newRow("in parentheses")            << "`TForm::closeEvent` (`platform/Forms.cpp`)."                      << QStringList{};
        // Forms.h in the fixture does not hold closeEvent; its companion Forms.cpp does, and the
        // two count as one place.
        QTest::newRow("header and source as one")  << "`TForm::closeEvent` (`platform/Forms.h`)."                        << QStringList{};
        QTest::newRow("wrong file, parentheses")   << "`TListBox::MoveSelectedItem` (`platform/DragDrop.cpp`)."          << notIn(move, "`platform/DragDrop.cpp`", "platform/ListBoxes.cpp");
        QTest::newRow("wrong file, after a comma") << "(`TfrmOnglet::btnMemoClick`, `platform/Forms.cpp`)"               << notIn(memo, "`platform/Forms.cpp`", "UOnglet/Onglet.cpp");
        // All three names are tied to Forms.h, but only DropOn is wrong: PopupMenu is in the
        // header and closeEvent in its companion.
        QTest::newRow("each name of a list")       << "`TForm::closeEvent`, `DropOn` and `PopupMenu` in `Forms.h`"       << notIn("DropOn", "`Forms.h`", "platform/DragDrop.cpp");
        QTest::newRow("from")                      << "`DropOn` from `platform/ListBoxes.cpp`"                           << notIn("DropOn", "`platform/ListBoxes.cpp`", "platform/DragDrop.cpp");
        // The message repeats the citation as the page writes it, parentheses included.
        QTest::newRow("is in")                     << "`DropOn()` is in `platform/Forms.cpp`"                            << notIn("DropOn()", "`platform/Forms.cpp`", "platform/DragDrop.cpp");
        // One file of the list holding the name is enough; Forms.cpp need not.
        QTest::newRow("one of the files")          << "`DropOn` (`platform/Forms.cpp`, `platform/DragDrop.cpp`)"         << QStringList{};
        // A single line break does not end the tie, and the message gives the line of the name,
        // not that of the file.
        QTest::newRow("over a line break")         << "`DropOn`\n(`platform/Forms.cpp`)"                                 << notIn("DropOn", "`platform/Forms.cpp`", "platform/DragDrop.cpp");
        QTest::newRow("not over a blank line")     << "`DropOn`,\n\n`platform/Forms.cpp` holds forms."                   << QStringList{};
        // TForm is tied and found. Had the list gone on over the blank line, DropOn would have
        // been reported.
        QTest::newRow("blank line ends the list")  << "`DropOn`,\n\n`TForm` in `platform/Forms.h`"                      << QStringList{};
        QTest::newRow("an arrow ends the list")    << "`DropOn` → `TForm::closeEvent`, `platform/Forms.cpp`"             << QStringList{};
        QTest::newRow("a word ends the list")      << "`DropOn` calls `TForm::closeEvent` in `platform/Forms.cpp`"       << QStringList{};
        // Two ties in one sentence, each with its own file: the second is right, so only DropOn is
        // reported.
        QTest::newRow("a folder")                  << "`DropOn` in `UOnglet/`, `TfrmOnglet::btnMemoClick` in `UOnglet/`" << notIn("DropOn", "`UOnglet/`", "platform/DragDrop.cpp");
        QTest::newRow("a pattern")                 << "`DropOn` in `UOnglet/*.cpp`, `TForm` in `platform/*.h`"           << notIn("DropOn", "`UOnglet/*.cpp`", "platform/DragDrop.cpp");
        // The page is in the fixture, so the path itself is not stale, and as it is no C++ source
        // DropOn need not be in it.
        QTest::newRow("no source ties nothing")    << "`DropOn` in `docs/page.md`"                                       << QStringList{};
        // A name found nowhere gets this one message; a second one about the wrong file would have
        // no holder to point to.
        QTest::newRow("missing, said once")        << "`TGone` (`platform/Forms.cpp`)"                                   << QStringList{QStringLiteral("docs/page.md:1: `TGone` is no function or declaration of the sources")};
        QTest::newRow("a member where defined")    << "`closeEvent` in `platform/Forms.cpp`"                             << QStringList{};
        QTest::newRow("a member, wrong file")      << "`MoveSelectedItem` in `platform/Forms.cpp`"                       << notIn("MoveSelectedItem", "`platform/Forms.cpp`", "platform/ListBoxes.cpp");
        QTest::newRow("a cell of files")           << "| `Forms.h` | `TForm`, `BlockedByModalWindow` |"                 << QStringList{};
        QTest::newRow("beside a cell of files")    << "| `Forms.h` | `TForm`, `DropOn` |"                                << notIn("DropOn", "`Forms.h`", "platform/DragDrop.cpp");
        // Words are allowed in the cell of names but not in the cell of files. TForm passes
        // because one of the two files holds it.
        QTest::newRow("files in the last cell")    << "| `DropOn` asks, `TForm` shows | `Forms.cpp`, `Forms.h` |"        << notIn("DropOn", "`Forms.cpp`, `Forms.h`", "platform/DragDrop.cpp");
        // The words `is in` already tie DropOn to DragDrop.cpp, so the row's Forms.h ties only
        // TForm.
        QTest::newRow("the text ties first")       << "| `Forms.h` | `TForm` (`DropOn` is in `DragDrop.cpp`) |"         << QStringList{};
        // The word `see` keeps the second cell from being one of files alone, so nothing is tied,
        // although DropOn is not in Forms.cpp.
        QTest::newRow("a cell with words")         << "| `DropOn` | see `platform/Forms.cpp` |"                         << QStringList{};
        // clang-format on
    }
    void namesAreInTheirFiles()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, expected);
        QCOMPARE(StaleCitations(QStringLiteral("docs/page.md"), page, *fixture_, true), expected);
    }

    void pagesCiteWhatIsThere_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("checkCode");
        QTest::newRow("architecture") << "docs/architecture.md" << true;
        QTest::newRow("tour") << "docs/tour.md" << true;
        QTest::newRow("README") << "README.md" << false;
    }
    void pagesCiteWhatIsThere()
    {
        QFETCH(QString, page);
        QFETCH(bool, checkCode);
        QFile file(QDir(tree_->Root()).filePath(page));
        // Without this check a page that was moved or removed would read as empty text, hold no
        // stale citation and pass.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // The page's name stays relative to the root, since it heads each message and its folder
        // is where relative links start.
        const QStringList stale = StaleCitations(page, QString::fromUtf8(file.readAll()), *tree_, checkCode);
        // One line each: Qt Test cuts a long failure message short.
        for (const QString& citation : stale)
            qWarning().noquote() << citation;
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("%1 stale citations, listed above: mend the page, "
                                                            "or the code it follows")
                                                 .arg(stale.size())));
    }

private:
    // Removes the folder from the disk when destroyed, so it is a member and not a local of
    // initTestCase.
    QTemporaryDir fixtureFolder_;
    // Optional because a SourceTree needs its root when constructed, and the fixture's files are
    // not written yet when the test object is made.
    std::optional<SourceTree> fixture_;
    std::optional<SourceTree> tree_;
};

TABLORAMA_TEST(CitationsTest)
#include "tst_citations.moc"
