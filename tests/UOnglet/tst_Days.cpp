/*
 * Checks the day names, the working week and the bits of a set of weekdays, with Monday as 0 and
 * Sunday as 6. Values past 6 must give an empty name, count as not working and add no bit.
 */
#include "TestRegistry.h"
#include "UOnglet/Days.h"

#include <QTest>

class DaysTest : public QObject {
    Q_OBJECT
private slots:
    void dayNameAndWorkingWeek_data()
    {
        QTest::addColumn<int>("ordinal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("working");
        QTest::newRow("0") << 0 << "Lundi" << true;
        QTest::newRow("1") << 1 << "Mardi" << true;
        QTest::newRow("2") << 2 << "Mercredi" << true;
        QTest::newRow("3") << 3 << "Jeudi" << true;
        QTest::newRow("4") << 4 << "Vendredi" << true;
        QTest::newRow("5") << 5 << "Samedi" << false;
        QTest::newRow("6") << 6 << "Dimanche" << false;
        QTest::newRow("just past the week") << 7 << "" << false;
        // Shifting a 32-bit or 64-bit number by 200 is undefined in C++, so the range has to be
        // settled before any shift by the ordinal.
        QTest::newRow("past a byte's bits") << 200 << "" << false;
    }
    void dayNameAndWorkingWeek()
    {
        QFETCH(int, ordinal);
        QFETCH(QString, name);
        QFETCH(bool, working);
        const auto day = WeekDay(ordinal);
        QCOMPARE(DayName(day), name);
        QCOMPARE(WorkingDays.Contains(day), working);
    }

    void setBits_data()
    {
        QTest::addColumn<QList<int>>("ordinals");
        QTest::addColumn<int>("bits");
        QTest::newRow("empty") << QList<int>{} << 0x00;
        QTest::newRow("Monday is bit 0") << QList<int>{0} << 0x01;
        // Day 5 gives 0x20 and day 6 gives 0x40, together 0x60.
        QTest::newRow("weekend") << QList<int>{5, 6} << 0x60;
        QTest::newRow("a day twice counts once") << QList<int>{2, 2} << 0x04;
        // Only day 6 counts. Day 7 would be 0x80, which still fits in a byte, yet it must be
        // dropped.
        QTest::newRow("outside the week is left out") << QList<int>{6, 7, 255} << 0x40;
    }
    void setBits()
    {
        QFETCH(QList<int>, ordinals);
        QFETCH(int, bits);
        WeekDaySet set;
        for (int ordinal : ordinals)
            set.Include(WeekDay(ordinal));
        QCOMPARE(int(set.Bits()), bits);
    }

    // Monday to Friday add up to 1 + 2 + 4 + 8 + 16 = 31, which is 0x1F.
    void workingDaysAreTheLowFiveBits() { QCOMPARE(int(WorkingDays.Bits()), 0x1F); }
};

TABLORAMA_TEST(DaysTest)
#include "tst_Days.moc"
