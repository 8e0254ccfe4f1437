#include "DateUtils.h"

#include "Exceptions.h"

#include <QRegularExpression>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>

namespace {

const QDate Epoch(1899, 12, 30);
constexpr qint64 MSecsPerDay = 24 * 60 * 60 * 1000;
constexpr int MinYear = 1;
constexpr int MaxYear = 9999;

// The number with leading zeros, digits long at least.
QString Padded(int number, int digits)
{
    return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

// One letter writes the number as it is, two with two digits at least.
QString Digits(int count, int number)
{
    return count == 1 ? QString::number(number) : Padded(number, 2);
}

// One or two letters write the number, three the short name, four the long one.
QString NumberOrName(int count, int number, const QString& shortName, const QString& longName)
{
    switch (count) {
    case 1:
    case 2:
        return Digits(count, number);
    case 3:
        return shortName;
    default:
        return longName;
    }
}

// The letters that write a field, in lower case.
bool IsFieldLetter(QChar letter)
{
    return QStringLiteral("dmyhns").contains(letter);
}

// How many letters one field takes at most: "ddddd" is "dddd" then "d".
qsizetype LongestField(QChar letter)
{
    if (letter == u'd' || letter == u'm')
        return 4;
    if (letter == u'y')
        return std::numeric_limits<qsizetype>::max();
    return 2;
}

// How many times the letter at start repeats there, in either case.
qsizetype RunLength(const QString& pattern, qsizetype start)
{
    qsizetype end = start + 1;
    while (end < pattern.size() && pattern[end].toLower() == pattern[start].toLower())
        ++end;
    return end - start;
}

// A field written out: count letters of letter. Minutes are 'n' here,
// whichever letter the pattern used.
QString Field(QChar letter, int count, const QDate& date, const QTime& time, const TFormatSettings& settings)
{
    switch (letter.unicode()) {
    case u'd': {
        const int weekDay = WeekDayOf(date);
        return NumberOrName(count, date.day(), settings.ShortDayNames[weekDay], settings.LongDayNames[weekDay]);
    }
    case u'm': {
        const int month = date.month() - 1;
        return NumberOrName(count, date.month(), settings.ShortMonthNames[month], settings.LongMonthNames[month]);
    }
    case u'y':
        return count <= 2 ? Padded(date.year() % 100, 2) : Padded(date.year(), 4);
    case u'h':
        return Digits(count, time.hour());
    case u'n':
        return Digits(count, time.minute());
    default:
        return Digits(count, time.second());
    }
}

// Keeps the default when the locale gives an empty name.
void UseIfGiven(QString& name, const QString& given)
{
    if (!given.isEmpty())
        name = given;
}

// Qt names no time separator: it is what follows the hour in the short
// time format, as in "HH:mm" or "H.mm".
QString TimeSeparatorOf(const QLocale& locale)
{
    static const QRegularExpression afterHour(QStringLiteral("[hH]+([^\\w\\s'])"));
    return afterHour.match(locale.timeFormat(QLocale::ShortFormat)).captured(1);
}

}  // namespace

TDateTime EncodeDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (year < MinYear || year > MaxYear || !date.isValid())
        throw EConvertError(ResourceStrings::SDateEncodeError);
    return TDateTime(Epoch.daysTo(date));
}

int DaysInAMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

QDate DateOf(TDateTime value)
{
    return Epoch.addDays(qint64(std::trunc(value)));
}

QTime TimeOf(TDateTime value)
{
    const double fraction = std::abs(value - std::trunc(value));
    const qint64 msecs = std::min(std::llround(fraction * MSecsPerDay), MSecsPerDay - 1);
    return QTime::fromMSecsSinceStartOfDay(int(msecs));
}

TDateTime DateTimeOf(const QDateTime& moment)
{
    const qint64 days = Epoch.daysTo(moment.date());
    const double fraction = moment.time().msecsSinceStartOfDay() / double(MSecsPerDay);
    return days >= 0 ? days + fraction : days - fraction;
}

int WeekDayOf(const QDate& date)
{
    return date.dayOfWeek() % 7;
}

TDateTime Now()
{
    return DateTimeOf(QDateTime::currentDateTime());
}

TDateTime Date()
{
    return TDateTime(Epoch.daysTo(QDate::currentDate()));
}

TFormatSettings DefaultFormatSettings()
{
    return {
        QStringLiteral(":"),
        {QStringLiteral("Dim"), QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mer"),
         QStringLiteral("Jeu"), QStringLiteral("Ven"), QStringLiteral("Sam")},
        {QStringLiteral("Dimanche"), QStringLiteral("Lundi"), QStringLiteral("Mardi"), QStringLiteral("Mercredi"),
         QStringLiteral("Jeudi"), QStringLiteral("Vendredi"), QStringLiteral("Samedi")},
        {QStringLiteral("Janv."), QStringLiteral("Févr."), QStringLiteral("Mars"), QStringLiteral("Avr."),
         QStringLiteral("Mai"), QStringLiteral("Juin"), QStringLiteral("Juil."), QStringLiteral("Août"),
         QStringLiteral("Sept."), QStringLiteral("Oct."), QStringLiteral("Nov."), QStringLiteral("Déc.")},
        {QStringLiteral("Janvier"), QStringLiteral("Février"), QStringLiteral("Mars"), QStringLiteral("Avril"),
         QStringLiteral("Mai"), QStringLiteral("Juin"), QStringLiteral("Juillet"), QStringLiteral("Août"),
         QStringLiteral("Septembre"), QStringLiteral("Octobre"), QStringLiteral("Novembre"),
         QStringLiteral("Décembre")},
    };
}

TFormatSettings FormatSettingsOf(const QLocale& locale)
{
    TFormatSettings settings = DefaultFormatSettings();
    if (locale.language() == QLocale::C)
        return settings;
    for (int day = 0; day < 7; ++day) {
        const int qtDay = day == 0 ? Qt::Sunday : day;
        UseIfGiven(settings.ShortDayNames[day], locale.dayName(qtDay, QLocale::ShortFormat));
        UseIfGiven(settings.LongDayNames[day], locale.dayName(qtDay, QLocale::LongFormat));
    }
    for (int month = 1; month <= 12; ++month) {
        UseIfGiven(settings.ShortMonthNames[month - 1], locale.monthName(month, QLocale::ShortFormat));
        UseIfGiven(settings.LongMonthNames[month - 1], locale.monthName(month, QLocale::LongFormat));
    }
    UseIfGiven(settings.TimeSeparator, TimeSeparatorOf(locale));
    return settings;
}

TFormatSettings& FormatSettings()
{
    // QLocale::system() takes its names from LC_TIME but does not tell
    // whether that is the C locale; the C library, which Qt's application
    // object set up from the same variables, names it.
    static TFormatSettings settings = FormatSettingsOf(QLocale(QString::fromLatin1(std::setlocale(LC_TIME, nullptr))));
    return settings;
}

QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& settings)
{
    const QDate date = DateOf(value);
    const QTime time = TimeOf(value);
    QString text;
    QChar previousField;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const QChar letter = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            text += QStringView(pattern).mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == u':') {
            text += settings.TimeSeparator;
            ++i;
        } else if (IsFieldLetter(letter)) {
            const QChar field = letter == u'm' && previousField == u'h' ? u'n' : letter;
            const qsizetype count = std::min(RunLength(pattern, i), LongestField(field));
            text += Field(field, int(count), date, time, settings);
            previousField = field;
            i += count;
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}
