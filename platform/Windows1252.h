#pragma once
// Text is 8-bit Windows-1252: one byte is one character. Conversions to and
// from the toolkit's strings live here and nowhere else.

#include <QByteArray>
#include <QString>

// Each byte becomes one character; the text ends at the first zero byte.
QString FromWindows1252(const QByteArray& bytes);
// Characters outside the code page become "?".
QByteArray ToWindows1252(const QString& text);
// Text as a control of the code page holds it: "?" for what it lacks, and
// ending at the first zero character.
QString WithinWindows1252(const QString& text);
// Whether a character exists in the code page.
bool InWindows1252(QChar character);
