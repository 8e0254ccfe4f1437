// The compiler's cross-references as the program embeds them: a call site
// leads to the one definition the compiler chose, and every name of the
// windows' code that names a function of ours leads somewhere.

#include "SourceFiles.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

const TSourceFiles& Sources()
{
    static const TSourceFiles sources(QStringLiteral(":/sources"));
    return sources;
}

// What the name written at the first place where code holds text, from the
// start of text, leads to; empty when it leads nowhere.
QString Target(const QString& file, const QString& code, const QString& name)
{
    const TSourceFile* source = Sources().File(file);
    if (!source)
        return QStringLiteral("(no file %1)").arg(file);
    for (int line = 0; line < source->lines.size(); ++line) {
        const qsizetype at = source->lines[line].indexOf(code);
        if (at < 0)
            continue;
        const int column = int(source->lines[line].indexOf(name, at));
        for (const TReference& reference : Sources().CrossReferences().In(file, {line, line}))
            if (reference.column == column && reference.length == name.size())
                return reference.symbol->name;
        return {};
    }
    return QStringLiteral("(no line with %1)").arg(code);
}

}  // namespace

class CrossReferencesTest : public QObject {
    Q_OBJECT
private slots:
    void aCallLeadsToTheDefinitionTheCompilerChose_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        // clang-format off
        // Items has five other definitions in the layer; Get and ItemIndex others too.
        QTest::newRow("Items()")         << "UOnglet/Police.cpp" << "lsPolice->Items().Get(lsPolice->ItemIndex())" << "Items" << "TListBox::Items";
        QTest::newRow("Get")             << "UOnglet/Police.cpp" << "lsPolice->Items().Get(lsPolice->ItemIndex())" << "Get" << "TStrings::Get";
        QTest::newRow("ItemIndex")       << "UOnglet/Police.cpp" << "lsPolice->ItemIndex())" << "ItemIndex" << "TListBox::ItemIndex";
        QTest::newRow("NextMonth")       << "UOnglet/DateHeure.cpp" << "Calendar->NextMonth()" << "NextMonth" << "TCalendar::NextMonth";
        QTest::newRow("anonymous namespace") << "UOnglet/Geo.cpp" << "RewriteNames(rgPays->Items(), AllCapitals)" << "RewriteNames" << "RewriteNames";
        QTest::newRow("a function as an argument") << "UOnglet/Geo.cpp" << "RewriteNames(rgPays->Items(), AllCapitals)" << "AllCapitals" << "AllCapitals";
        QTest::newRow("Make<TButton>")   << "UOnglet/PoliceLayout.cpp" << "btnMemo = Make<TButton>" << "Make" << "Make";
        QTest::newRow("a member template") << "program/ProgramForms.cpp" << "Application->CreateForm(frmCode)" << "CreateForm" << "TApplication::CreateForm";
        QTest::newRow("Bind")            << "UOnglet/PoliceLayout.cpp" << "Bind<&TfrmOnglet::btnMemoClick>" << "Bind" << "Bind";
        QTest::newRow("the bound handler") << "UOnglet/PoliceLayout.cpp" << "Bind<&TfrmOnglet::btnMemoClick>" << "btnMemoClick" << "TfrmOnglet::btnMemoClick";
        QTest::newRow("a layout helper") << "UcdrDragDrop/cdrDragDropLayout.cpp" << "List(\"lsArrivee\"" << "List" << "TcdrDragDrop::List";
        // clang-format on
    }
    void aCallLeadsToTheDefinitionTheCompilerChose()
    {
        QFETCH(QString, file);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, target);
        QCOMPARE(Target(file, code, name), target);
    }

    // What the compiler could not resolve, operators aside, is only in the
    // layer's templates: the windows' code is linked whole.
    void theWindowsCodeIsLinkedWhole()
    {
        QVERIFY(Sources().CrossReferences().Present());
        QStringList unlinked;
        for (const TUnlinkedReference& reference : Sources().CrossReferences().Unlinked()) {
            const bool layer = reference.file.startsWith(QStringLiteral("platform/")) ||
                               reference.file.startsWith(QStringLiteral("introspection/"));
            if (reference.kind != u"operator" && !layer)
                unlinked << QStringLiteral("%1:%2 %3 (%4)")
                                .arg(reference.file)
                                .arg(reference.line + 1)
                                .arg(reference.spelling, reference.kind);
        }
        QVERIFY2(unlinked.isEmpty(), qPrintable(unlinked.join(u'\n')));
    }

    // Every link leads to lines that exist and name what it leads to.
    void everyDefinitionIsWhereTheIndexSays()
    {
        QStringList wrong;
        for (const TSymbol* symbol : Sources().CrossReferences().Searchable()) {
            const std::optional<TSourceExtract> definition = Sources().Definition(*symbol);
            const QString name = symbol->name.section(QStringLiteral("::"), -1);
            if (!definition)
                wrong << symbol->name + QStringLiteral(" (not in the sources)");
            else if (!definition->Text().split(u'\n')[definition->nameLine].contains(name))
                wrong << symbol->name + QStringLiteral(" at ") + definition->Where();
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Search by part of a name, case ignored, the shortest name first.
    void findsByPartOfAName()
    {
        const std::vector<const TSymbol*> found = Sources().CrossReferences().Find(QStringLiteral("rewritenam"));
        QVERIFY(!found.empty());
        QCOMPARE(found.front()->name, QStringLiteral("RewriteNames"));
        QCOMPARE(found.front()->file, QStringLiteral("UOnglet/Geo.cpp"));
        QVERIFY(Sources().CrossReferences().Find(QStringLiteral("  ")).empty());
        QVERIFY(Sources().CrossReferences().Find(QStringLiteral("NoSuchNameAnywhere")).empty());
    }
};

TABLORAMA_TEST(CrossReferencesTest)
#include "tst_CrossReferences.moc"
