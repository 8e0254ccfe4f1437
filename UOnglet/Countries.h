#pragma once
// Case conversion and comparison of country names. Text stays within the
// Windows-1252 repertoire: a character changes case only when its other
// form exists in the code page, so the length never changes.

#include <QString>

QString AllCapitals(const QString& s);
QString AllLower(const QString& s);
// The first character in capitals, all the others in lower case.
QString NormalCase(const QString& s);
// True when a and b differ in letter case only.
bool SameCountry(const QString& a, const QString& b);
