#pragma once
// Reading a text file whole, and the line-break rule of multi-line text.

#include <QByteArray>
#include <QString>

// The bytes of a regular file from its first one, but never more than
// atMost: a file that grows while it is read cannot exhaust memory. Raises
// EFOpenError, naming the full path and the reason, when the file cannot be
// opened or read, or is no regular file (a folder, a pipe, a device).
QByteArray ReadFileBytes(const QString& fileName, qsizetype atMost);

// Every CR LF, lone CR and lone LF becomes one CR LF; LF CR is two breaks.
QByteArray AdjustLineBreaks(const QByteArray& text);

// A file's bytes as the text of a multi-line control: one character a byte,
// every line break CR LF, ending at the first zero byte.
QString MultiLineText(const QByteArray& bytes);
