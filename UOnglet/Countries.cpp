/*
 * Converts and compares strings one QChar at a time, dropping any case change that would leave
 * Windows-1252. Converted holds the one loop, and UpperOf or LowerOf is passed to it.
 */
#include "Countries.h"

#include "Windows1252.h"

namespace {

// µ has a Greek capital and ß no single one: such letters keep their form.
QChar InCodePage(QChar converted, QChar original)
{
    return InWindows1252(converted) ? converted : original;
}

QChar UpperOf(QChar c)
{
    return InCodePage(c.toUpper(), c);
}

QChar LowerOf(QChar c)
{
    return InCodePage(c.toLower(), c);
}

QString Converted(const QString& s, QChar (*convert)(QChar))
{
    QString result = s;
    for (QChar& c : result)
        c = convert(c);
    return result;
}

}  // namespace

QString AllCapitals(const QString& s)
{
    return Converted(s, UpperOf);
}

QString AllLower(const QString& s)
{
    return Converted(s, LowerOf);
}

QString NormalCase(const QString& s)
{
    // "FRANCE" gives "F" + "rance"; an empty string gives two empty parts and so stays empty.
    return AllCapitals(s.left(1)) + AllLower(s.mid(1));
}

bool SameCountry(const QString& a, const QString& b)
{
    // Also keeps b[i] in range below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && LowerOf(a[i]) != LowerOf(b[i]))
            return false;
    return true;
}
