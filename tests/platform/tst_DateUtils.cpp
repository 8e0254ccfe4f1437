/*
 * Checks the conversions between calendar dates and TDateTime, a double whose whole part counts
 * days from 30 December 1899 and whose fraction is the time of day, and the formatting of such
 * values as text. Table rows supply inputs and expected results, often at the edges of the range
 * from year 1 to year 9999. The formatting tests first turn a QDateTime into a number with
 * DateTimeOf, so they depend on that conversion too. Names and the time separator come from a
 * TFormatSettings, either the French defaults or one made from a QLocale.
 */
#include "DateUtils.h"
#include "Exceptions.h"
#include "TestRegistry.h"

#include <QTest>

class DateUtilsTest : public QObject {
    Q_OBJECT
private slots:
    void encodeDate_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("serial");
        QTest::newRow("the day 0") << 1899 << 12 << 30 << 0.0;
        QTest::newRow("the day before") << 1899 << 12 << 29 << -1.0;
        QTest::newRow("1900, not a leap year") << 1900 << 1 << 1 << 2.0;
        // From 1 January 1900, day 2, a hundred years with 24 leap days add 36524, which makes 1
        // January 2000 day 36526; 59 more days give 36585.
        QTest::newRow("29 February 2000") << 2000 << 2 << 29 << 36585.0;
        QTest::newRow("14 July 2008") << 2008 << 7 << 14 << 39643.0;
        QTest::newRow("first day of the range") << 1 << 1 << 1 << -693593.0;
        QTest::newRow("last day of the range") << 9999 << 12 << 31 << 2958465.0;
    }
    void encodeDate()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(double, serial);
        QCOMPARE(EncodeDate(year, month, day), serial);
        // The same row is read backwards, so the two directions cannot drift apart. A whole number
        // is midnight.
        QCOMPARE(DateOf(serial), QDate(year, month, day));
        QCOMPARE(TimeOf(serial), QTime(0, 0));
    }

    void encodeDateRefusesWhatDoesNotExist_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        // This and the next row are the days just outside the range: the eve of 1 January of year
        // 1 and the morrow of 31 December 9999.
        QTest::newRow("year 0") << 0 << 12 << 31;
        QTest::newRow("year 10000") << 10000 << 1 << 1;
        QTest::newRow("29 February 2009") << 2009 << 2 << 29;
        QTest::newRow("29 February 1900") << 1900 << 2 << 29;
        QTest::newRow("31 April") << 2008 << 4 << 31;
        QTest::newRow("month 13") << 2008 << 13 << 1;
        QTest::newRow("month 0") << 2008 << 0 << 1;
        QTest::newRow("day 0") << 2008 << 1 << 0;
    }
    void encodeDateRefusesWhatDoesNotExist()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        // QFAIL is reached only if EncodeDate returns. The message is compared word for word, so
        // rewording it breaks this test.
        try {
            EncodeDate(year, month, day);
            QFAIL("no error raised");
        } catch (const EConvertError& error) {
            QCOMPARE(error.Message(), QStringLiteral("Argument incorrect pour l'encodage de date"));
        }
    }

    void daysInAMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("divisible by 4") << 2008 << 2 << 29;
        QTest::newRow("not divisible by 4") << 2009 << 2 << 28;
        QTest::newRow("divisible by 100") << 1900 << 2 << 28;
        QTest::newRow("divisible by 400") << 2000 << 2 << 29;
        // 1500 is divisible by 100 but not by 400, so it has no 29 February here, though it had
        // one in the Julian calendar.
        QTest::newRow("Gregorian before its introduction") << 1500 << 2 << 28;
        QTest::newRow("year 4") << 4 << 2 << 29;
        QTest::newRow("year 9996") << 9996 << 2 << 29;
        QTest::newRow("April") << 2009 << 4 << 30;
        QTest::newRow("December") << 9999 << 12 << 31;
        // A month that does not exist gives 0 days and raises nothing, unlike EncodeDate.
        QTest::newRow("no month 13") << 2009 << 13 << 0;
    }
    void daysInAMonth()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(DaysInAMonth(year, month), days);
    }

    void dateAndTimeOfANumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        // clang-format off
        QTest::newRow("noon") << 39643.5 << QDate(2008, 7, 14) << QTime(12, 0);
        // The value is about 0.009 ms short of midnight. Rounding to the nearest millisecond would
        // reach 24:00, so the time is cut down to 23:59:59.999 and the date stays.
        QTest::newRow("never rounded into the next day") << 39643.9999999999 << QDate(2008, 7, 14)
                                                         << QTime(23, 59, 59, 999);
        // The whole part, -1, picks 29 December and the 0.25 counts forward to 06:00. Taking the
        // floor, -2, plus 0.75 would wrongly give 18:00 on the 28th.
        QTest::newRow("before 1899 the fraction counts from midnight") << -1.25 << QDate(1899, 12, 29) << QTime(6, 0);
        // clang-format on
    }
    void dateAndTimeOfANumber()
    {
        QFETCH(double, value);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QCOMPARE(DateOf(value), date);
        QCOMPARE(TimeOf(value), time);
        // A time cut to the millisecond no longer stands for the exact value, so the way back is
        // checked for whole seconds only. For -1.25 the time must be subtracted from the day:
        // adding it would give -0.75.
        if (time.msec() == 0)
            QCOMPARE(DateTimeOf(QDateTime(date, time)), value);
    }

    void formatDateTime_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        // The quotes keep the letters of the sentence from being read as fields; the closing one
        // comes after the space, just before dddd.
        const QString sentence = QStringLiteral("\"La date sélectionnée est le \"dddd d mmmm yyyy");
        // The 900 ms are there to show that seconds are cut, not rounded: 03 is expected, not 04.
        const QDateTime bastilleDay(QDate(2008, 7, 14), QTime(9, 5, 3, 900));
        // clang-format off
        QTest::newRow("sentence") << sentence << bastilleDay << "La date sélectionnée est le Lundi 14 Juillet 2008";
        // QDateTime takes a null time with a valid date as midnight.
        QTest::newRow("sentence, one-digit day") << sentence << QDateTime(QDate(2009, 3, 5), QTime())
                                                 << "La date sélectionnée est le Jeudi 5 Mars 2009";
        QTest::newRow("year 999 on four digits") << sentence << QDateTime(QDate(999, 6, 1), QTime())
                                                 << "La date sélectionnée est le Samedi 1 Juin 0999";
        QTest::newRow("year 1") << "yyyy" << QDateTime(QDate(1, 1, 1), QTime()) << "0001";
        QTest::newRow("clock: the fraction of a second is dropped") << "hh:mm:ss" << bastilleDay << "09:05:03";
        QTest::newRow("clock at midnight") << "hh:mm:ss" << QDateTime(QDate(2008, 7, 14), QTime(0, 0)) << "00:00:00";
        QTest::newRow("24-hour clock") << "hh:mm" << QDateTime(QDate(2008, 7, 14), QTime(23, 7)) << "23:07";
        QTest::newRow("without leading zeros") << "h:m:s" << bastilleDay << "9:5:3";
        // No hour comes before either m, so both are the month: 7, then 07.
        QTest::newRow("m alone is the month") << "d/m/yy mm" << bastilleDay << "14/7/08 07";
        // Quoted text does not break the link with the hour, so mm is still the minutes, 05. In
        // the next row the field d comes between, and mm is the month, 07.
        QTest::newRow("m after an hour, text between") << "hh 'h' mm" << bastilleDay << "09 h 05";
        QTest::newRow("m after a day is the month again") << "hh d mm" << bastilleDay << "09 14 07";
        QTest::newRow("n is always minutes") << "nn" << bastilleDay << "05";
        QTest::newRow("short names") << "ddd dd mmm" << bastilleDay << "Lun 14 Juil.";
        QTest::newRow("letters in either case") << "DD/MM/YYYY HH:MM" << bastilleDay << "14/07/2008 09:05";
        // The d falls inside the open quote and is copied as a letter instead of becoming 14.
        QTest::newRow("unclosed quote runs to the end") << "yyyy 'le d" << bastilleDay << "2008 le d";
        QTest::newRow("other characters are copied") << "[d]-x" << bastilleDay << "[14]-x";
        // clang-format on
    }
    void formatDateTime()
    {
        QFETCH(QString, pattern);
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(FormatDateTime(pattern, DateTimeOf(moment), DefaultFormatSettings()), text);
    }

    void timeSeparatorComesFromTheSettings()
    {
        TFormatSettings settings = DefaultFormatSettings();
        // The colon in a pattern stands for this separator and is not copied as it is.
        settings.TimeSeparator = QStringLiteral(".");
        // The time passes through a fraction of a day that a double cannot hold exactly. It must
        // still come back as second 03, not as 02 from a value stored slightly low.
        const TDateTime moment = DateTimeOf(QDateTime(QDate(2008, 7, 14), QTime(9, 5, 3)));
        QCOMPARE(FormatDateTime(QStringLiteral("hh:mm:ss"), moment, settings), QStringLiteral("09.05.03"));
    }

    void settingsOfALocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("sunday");
        QTest::addColumn<QString>("shortSunday");
        QTest::addColumn<QString>("july");
        // clang-format off
        QTest::newRow("C: the defaults") << "C" << ":" << "Dimanche" << "Dim" << "Juillet";
        QTest::newRow("C.UTF-8: the defaults") << "C.UTF-8" << ":" << "Dimanche" << "Dim" << "Juillet";
        QTest::newRow("POSIX: the defaults") << "POSIX" << ":" << "Dimanche" << "Dim" << "Juillet";
        QTest::newRow("German") << "de_DE" << ":" << "Sonntag" << "So." << "Juli";
        // Finnish has separate forms for names used within a date, and those are expected:
        // "sunnuntaina", not the plain "sunnuntai".
        QTest::newRow("Finnish separator") << "fi_FI" << "." << "sunnuntaina" << "su" << "heinäkuuta";
        // clang-format on
    }
    void settingsOfALocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        QFETCH(QString, sunday);
        QFETCH(QString, shortSunday);
        QFETCH(QString, july);
        const TFormatSettings settings = FormatSettingsOf(QLocale(locale));
        QCOMPARE(settings.TimeSeparator, separator);
        // Day names start at Sunday, whereas QLocale numbers Monday 1 and Sunday 7, so the order
        // has to be shifted.
        QCOMPARE(settings.LongDayNames[0], sunday);
        QCOMPARE(settings.ShortDayNames[0], shortSunday);
        // Months count from 0, so 6 is July.
        QCOMPARE(settings.LongMonthNames[6], july);
    }
};

TABLORAMA_TEST(DateUtilsTest)
#include "tst_DateUtils.moc"
