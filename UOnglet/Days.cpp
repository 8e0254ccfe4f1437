/*
 * Maps each day to its French name by a switch without a default, so a value cast from outside the
 * week falls through to the empty string.
 */
#include "Days.h"

QString DayName(WeekDay day)
{
    // clang-format off
    switch (day) {
    case WeekDay::Monday:    return QStringLiteral("Lundi");
    case WeekDay::Tuesday:   return QStringLiteral("Mardi");
    case WeekDay::Wednesday: return QStringLiteral("Mercredi");
    case WeekDay::Thursday:  return QStringLiteral("Jeudi");
    case WeekDay::Friday:    return QStringLiteral("Vendredi");
    case WeekDay::Saturday:  return QStringLiteral("Samedi");
    case WeekDay::Sunday:    return QStringLiteral("Dimanche");
    }
    // clang-format on
    return {};
}
