/*
 * Checks how country names are turned into capitals, small letters and normal case, and how two
 * names are compared. QTest runs each _data method first, then the method of the same name once
 * for each row it added, with QFETCH reading the row's columns. The rows fix that accented letters
 * change case like plain ones, that a letter without a single capital stays as it is, and that the
 * comparison ignores case but no other difference.
 */
#include "TestRegistry.h"
#include "UOnglet/Countries.h"

#include <QTest>

class CountriesTest : public QObject {
    Q_OBJECT
private slots:
    void caseConversions_data()
    {
        // The names and types declared here must agree with the QFETCH calls in caseConversions,
        // because a mismatch shows up only at run time.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("capitals");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("normal");
        //                              name                   MAJUSCULE              minuscule              Normal
        // clang-format off
        QTest::newRow("France")      << "France"            << "FRANCE"            << "france"            << "France";
        QTest::newRow("Norvége")     << "Norvége"           << "NORVÉGE"           << "norvége"           << "Norvége";
        QTest::newRow("Corée")       << "Corée"             << "CORÉE"             << "corée"             << "Corée";
        // Normal case raises the first character of the whole string, not of each word, so the
        // second word stays small.
        QTest::newRow("two words")   << "COSTA RICA"        << "COSTA RICA"        << "costa rica"        << "Costa rica";
        QTest::newRow("hyphen")      << "nouvelle-zélande"  << "NOUVELLE-ZÉLANDE"  << "nouvelle-zélande"  << "Nouvelle-zélande";
        QTest::newRow("accented first") << "éthiopie"       << "ÉTHIOPIE"          << "éthiopie"          << "Éthiopie";
        QTest::newRow("one letter")  << "x"                 << "X"                 << "x"                 << "X";
        QTest::newRow("one space")   << " "                 << " "                 << " "                 << " ";
        // The first character is the space, which has no capital. The p after it stays small, so
        // normal case does not search for the first letter.
        QTest::newRow("leading space") << " pérou"          << " PÉROU"            << " pérou"            << " pérou";
        QTest::newRow("empty")       << ""                  << ""                  << ""                  << "";
        QTest::newRow("ÿ and Ÿ")     << "ÿŸ"                << "ŸŸ"                << "ÿÿ"                << "Ÿÿ";
        QTest::newRow("œ and Œ")     << "œŒ"                << "ŒŒ"                << "œœ"                << "Œœ";
        QTest::newRow("š and Š, ž and Ž") << "šŠžŽ"         << "ŠŠŽŽ"              << "ššžž"              << "Ššžž";
        QTest::newRow("æ ø ð þ")     << "æøðþ"              << "ÆØÐÞ"              << "æøðþ"              << "Æøðþ";
        // Full Unicode rules turn ß into SS. Here it has to stay one character, so the length of
        // the name is kept.
        QTest::newRow("ß has no single capital") << "ßa"    << "ßA"                << "ßa"                << "ßa";
        QTest::newRow("µ's capital is not in the code page") << "µm" << "µM"      << "µm"                << "µm";
        // In Latin-1, × and ÷ are 32 apart, as É and é are, so a conversion that shifted the whole
        // range would swap the two signs.
        QTest::newRow("digits and signs stay") << "1er-€×÷!" << "1ER-€×÷!"         << "1er-€×÷!"          << "1er-€×÷!";
        // clang-format on
    }
    void caseConversions()
    {
        QFETCH(QString, name);
        QFETCH(QString, capitals);
        QFETCH(QString, lower);
        QFETCH(QString, normal);
        // Each conversion starts from the original name, so a wrong result in one does not affect
        // the others.
        QCOMPARE(AllCapitals(name), capitals);
        QCOMPARE(AllLower(name), lower);
        QCOMPARE(NormalCase(name), normal);
    }

    void normalCaseUndoesTheOthers_data()
    {
        QTest::addColumn<QString>("name");
        // These names have one capital, at the start, as the round trip requires: "Costa Rica"
        // would come back as "Costa rica".
        for (const char* name : {"France", "Islande", "Espagne", "Australie", "Norvége", "Corée"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void normalCaseUndoesTheOthers()
    {
        QFETCH(QString, name);
        // "Corée" goes through "CORÉE" and has to return with its accent.
        QCOMPARE(NormalCase(AllCapitals(name)), name);
        QCOMPARE(NormalCase(AllLower(name)), name);
        QCOMPARE(NormalCase(name), name);
    }

    void sameCountry_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // clang-format off
        QTest::newRow("identical")         << "France" << "France"  << true;
        QTest::newRow("lower case")        << "France" << "france"  << true;
        QTest::newRow("capitals")          << "France" << "FRANCE"  << true;
        QTest::newRow("mixed case")        << "France" << "fRaNcE"  << true;
        QTest::newRow("accented capitals") << "CORÉE"  << "corée"   << true;
        QTest::newRow("ÿ and Ÿ")           << "ÿ"      << "Ÿ"       << true;
        QTest::newRow("œ and Œ")           << "Œuvre"  << "œuvre"   << true;
        QTest::newRow("both empty")        << ""       << ""        << true;
        QTest::newRow("accent missing")    << "Corée"  << "Coree"   << false;
        QTest::newRow("accent differs")    << "Corée"  << "Coreè"   << false;
        QTest::newRow("trailing space")    << "France" << "France " << false;
        QTest::newRow("leading space")     << "France" << " France" << false;
        QTest::newRow("sign")              << "Timor-Est" << "Timor Est" << false;
        QTest::newRow("ligature is not its letters") << "œ" << "oe" << false;
        // Full case folding would make ß equal to ss; this row demands a comparison character by
        // character.
        QTest::newRow("ß is not ss")       << "ß"      << "ss"      << false;
        QTest::newRow("prefix")            << "Congo"  << "Con"     << false;
        QTest::newRow("empty and space")   << ""       << " "       << false;
        // clang-format on
    }
    void sameCountry()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(SameCountry(a, b), same);
        // The swapped call checks that the order of the arguments does not matter, so no row needs
        // a mirrored twin.
        QCOMPARE(SameCountry(b, a), same);
    }
};

TABLORAMA_TEST(CountriesTest)
#include "tst_Countries.moc"
