#pragma once
// Dates and times as one number: the days since 30 December 1899, with the
// time of day as the fraction (0.5 is noon). Valid from 1 January 0001 to
// 31 December 9999, in the Gregorian calendar also before its introduction.
// Qt's QDate and QTime do the calendar work; this file adds the number, its
// range error and the classic format patterns.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <array>

// The days since 30 December 1899, the time of day as the fraction.
using TDateTime = double;

// The number of a day, at 00:00. Raises EConvertError "Argument incorrect
// pour l'encodage de date" for a day that does not exist or lies outside the
// range.
TDateTime EncodeDate(int year, int month, int day);
// 0 for a month that does not exist.
int DaysInAMonth(int year, int month);

// The day of a number. Before 1899 the number is negative and its fraction
// still counts from midnight onwards: -1.25 is 29 December 1899 at 6:00.
QDate DateOf(TDateTime value);
// The time of day of a number, to the millisecond; never rounded up into the
// next day.
QTime TimeOf(TDateTime value);
// The number of a date and time, as DateOf and TimeOf read it back.
TDateTime DateTimeOf(const QDateTime& moment);
// 0 Sunday to 6 Saturday.
int WeekDayOf(const QDate& date);

// The current local date and time.
TDateTime Now();
// Today, at 00:00.
TDateTime Date();

// The names and separator that patterns write. Days run from Sunday.
struct TFormatSettings {
    QString TimeSeparator;
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
};

// The layer's own names and ":", for a locale that carries none.
TFormatSettings DefaultFormatSettings();
// The names of a locale; the C locale (also POSIX, C.UTF-8) has none of
// its own, so it gets the defaults, as does any name a locale leaves empty.
TFormatSettings FormatSettingsOf(const QLocale& locale);
// The user's, from the LC_TIME locale, read at first use. Tests may
// replace them.
TFormatSettings& FormatSettings();

// Writes a date-time by a pattern:
//   d dd ddd dddd   day 5, 05, short name, long name
//   m mm mmm mmmm   month 7, 07, short name, long name
//   yy yyyy         year 08, 2008 (at least four digits)
//   h hh  n nn  s ss  hour (0 to 23), minutes, seconds, with or without a leading zero
//   :               the time separator
//   "..." '...'     text copied as it is
// An m that follows an hour (other characters between them allowed) means
// minutes, as in hh:mm. Letters count in either case; any other character
// is copied.
QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& settings = FormatSettings());
