// What the code window shows of a name it follows, on a small tree of
// sources and an index written as the build writes it: the definition whole,
// with the comment that says what it does, the formatter's lines left out,
// and the names in it at the lines where they are shown.

#include "SourceFiles.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* const ThingH = R"(#pragma once

// A thing that counts.
class TThing {
public:
    // How many there are.
    int Count() const;
    int Twice() const;
};
)";

const char* const ThingCpp = R"(#include "Thing.h"

int TThing::Count() const
{
    return 1;
}

// Twice the count.
int TThing::Twice() const
{
    // clang-format off
    return  Count() * 2;
    // clang-format on
}
)";

// Lines counted from 1, as the compiler writes them.
const char* const Index = "D\tc:@S@TThing\tclass\tTThing\tlib/Thing.h\t4\t4\t9\t-\t-\n"
                          "D\tc:@S@TThing@F@Count#1\tmethod\tTThing::Count\tlib/Thing.cpp\t3\t3\t6\tlib/Thing.h\t7\n"
                          "D\tc:@S@TThing@F@Twice#1\tmethod\tTThing::Twice\tlib/Thing.cpp\t9\t9\t14\tlib/Thing.h\t8\n"
                          "R\tlib/Thing.cpp\t12\t12\t5\tc:@S@TThing@F@Count#1\n"
                          "R\tlib/Thing.cpp\t9\t4\t6\tc:@S@TThing\n"
                          "X\tc:@S@QString\tQt\tQString\n";

// The parent folder comes first, since opening a file for writing does not create it: section cuts
// the last part, so a path ending in lib/Thing.h leaves the one ending in lib.
void Write(const QString& path, const char* text)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class SourceFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the tests. The sources go under lib because Index names them
    // relative to the root, where the index itself stands.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        Write(folder_.filePath(QStringLiteral("lib/Thing.h")), ThingH);
        Write(folder_.filePath(QStringLiteral("lib/Thing.cpp")), ThingCpp);
        Write(folder_.filePath(QStringLiteral("cross-references.txt")), Index);
    }

    void showsADefinitionWithWhatItSaysOfItself_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");
        // clang-format off
        QTest::newRow("a class, with its comment")
            << "TThing"
            << "// A thing that counts.\nclass TThing {\npublic:\n    // How many there are.\n    int Count() const;\n    int Twice() const;\n};"
            << "lib/Thing.h:4";
        QTest::newRow("no comment of its own: the declaration's")
            << "TThing::Count"
            << "// How many there are.\nint TThing::Count() const\n{\n    return 1;\n}"
            << "lib/Thing.cpp:3";
        QTest::newRow("its own comment, no formatter's line")
            << "TThing::Twice"
            << "// Twice the count.\nint TThing::Twice() const\n{\n    return  Count() * 2;\n}"
            << "lib/Thing.cpp:9";
        // clang-format on
    }
    void showsADefinitionWithWhatItSaysOfItself()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, where);
        const TSourceFiles sources(folder_.path());
        const TSymbol* symbol = sources.CrossReferences().Named(name);
        QVERIFY(symbol);
        const std::optional<TSourceExtract> definition = sources.Definition(*symbol);
        QVERIFY(definition);
        QCOMPARE(definition->Text(), text);
        QCOMPARE(definition->Where(), where);
    }

    // A name is linked on the line where it is shown, lines left out or
    // added above it notwithstanding.
    void namesAreWhereTheyAreShown()
    {
        const TSourceFiles sources(folder_.path());
        const std::optional<TSourceExtract> twice =
            sources.Definition(*sources.CrossReferences().Named(u"TThing::Twice"));
        QVERIFY(twice);
        const QStringList lines = twice->Text().split(u'\n');
        QStringList linked;
        for (const TShownReference& reference : sources.References(*twice))
            linked << lines[reference.line].mid(reference.column, reference.length) + u'>' + reference.symbol->name;
        QCOMPARE(linked, (QStringList{QStringLiteral("TThing>TThing"), QStringLiteral("Count>TThing::Count")}));
    }

    // The place a binding or an error names is marked, and the place label
    // gives it rather than the function's first line.
    void marksAStatementAtAPlace()
    {
        const TSourceFiles sources(folder_.path());
        std::optional<TSourceExtract> twice = sources.Definition(*sources.CrossReferences().Named(u"TThing::Twice"));
        QVERIFY(twice);
        sources.MarkStatement(*twice, {"./lib/Thing.cpp", 12});
        QVERIFY(twice->marked);
        QCOMPARE(twice->Text().split(u'\n').mid(twice->marked->first, twice->marked->last - twice->marked->first + 1),
                 QStringList{QStringLiteral("    return  Count() * 2;")});
        QCOMPARE(twice->Where(), QStringLiteral("lib/Thing.cpp:12"));
        QCOMPARE(sources.FunctionAt({"./lib/Thing.cpp", 12})->name, QStringLiteral("TThing::Twice"));
        // A place outside the extract marks nothing.
        std::optional<TSourceExtract> count = sources.Definition(*sources.CrossReferences().Named(u"TThing::Count"));
        sources.MarkStatement(*count, {"./lib/Thing.cpp", 12});
        QVERIFY(!count->marked);
    }

    // The X record gives QString an origin but no file or line. Named still finds it, so its
    // origin can be told, while Definition and Find give nothing.
    void aNameFromOutsideLeadsNowhere()
    {
        const TSourceFiles sources(folder_.path());
        const TSymbol* qstring = sources.CrossReferences().Named(u"QString");
        QVERIFY(qstring && !qstring->Followable());
        QCOMPARE(qstring->origin, QStringLiteral("Qt"));
        QVERIFY(!sources.Definition(*qstring));
        QVERIFY(sources.CrossReferences().Find(u"QString").empty());
    }

    // CommentAbove returns the index of the comment's first line, or first itself when there is no
    // comment to show.
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("commentAbove");
        // clang-format off
        QTest::newRow("a comment right above")      << "x\n// says\n// more\nint f()" << 3 << 1;
        QTest::newRow("an empty line between")      << "// says\n\nint f()"           << 2 << 2;
        QTest::newRow("at its own indentation")     << "// not this\n    // this\n    int f;" << 2 << 1;
        QTest::newRow("a formatter's line is none") << "// clang-format on\nint f()"  << 1 << 1;
        QTest::newRow("the first line")             << "int f()"                      << 0 << 0;
        // clang-format on
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, commentAbove);
        QCOMPARE(CommentAbove(text.split(u'\n'), first), commentAbove);
    }

private:
    // Deletes the tree when the test object goes. The tests only read it, so they can share it.
    QTemporaryDir folder_;
};

TABLORAMA_TEST(SourceFilesTest)
#include "tst_SourceFiles.moc"
