// String lists: their index errors, edits and case-blind search.

#include "Strings.h"
#include "TestRegistry.h"

#include <QTest>

class StringsTest : public QObject {
    Q_OBJECT
private slots:
    void readingOutsideRaisesTheIndex_data()
    {
        QTest::addColumn<int>("index");
        // -1 and 3 are the nearest indexes outside a list of three.
        QTest::newRow("none selected") << -1;
        QTest::newRow("past the end") << 3;
    }
    void readingOutsideRaisesTheIndex()
    {
        QFETCH(int, index);
        TStringList list;
        for (const char* text : {"a", "b", "c"})
            list.Add(QString::fromLatin1(text));
        try {
            list.Get(index);
            QFAIL("no error raised");
        } catch (const EListError& error) {
            QCOMPARE(error.Message(), QStringLiteral("Indice de liste hors limites (%1)").arg(index));
        }
        // A refused Delete() must leave the list whole, hence the count after it.
        QVERIFY_THROWS_EXCEPTION(EListError, list.Delete(index));
        QCOMPARE(list.Count(), 3);
    }

    void editsAndFindsIgnoringCase()
    {
        TStringList list;
        int changes = 0;
        list.OnChange = [&] { ++changes; };
        list.Add(QStringLiteral("France"));
        list.Add(QStringLiteral("Corée"));
        list.Insert(0, QStringLiteral("Islande"));
        list.Put(2, QStringLiteral("CORÉE"));
        // Leaves France and CORÉE: the insertion had moved Corée to index 2, where Put() replaced
        // it.
        list.Delete(0);
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list.Get(1), QStringLiteral("CORÉE"));
        QCOMPARE(list.IndexOf(QStringLiteral("corée")), 1);
        // Case is ignored but accents count, so Coree isn't found.
        QCOMPARE(list.IndexOf(QStringLiteral("Coree")), -1);
        // Two Add() calls and one each of Insert(), Put() and Delete() make five changes; the
        // lookups add none.
        QCOMPARE(changes, 5);
    }
};

TABLORAMA_TEST(StringsTest)
#include "tst_Strings.moc"
