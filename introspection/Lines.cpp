/*
 * Reads source lines by their leading spaces and fixed text, without parsing C++; CommentAbove
 * combines the indentation count with the formatter-line test.
 */
#include "Lines.h"

int Indentation(QStringView line)
{
    int column = 0;
    while (column < line.size() && line[column] == u' ')
        ++column;
    return column;
}

bool IsContinuation(QStringView line)
{
    return !line.isEmpty() && line.front().isSpace();
}

bool IsAlone(QStringView line, QStringView text)
{
    return line.startsWith(text) && line.trimmed() == text;
}

bool IsFormatterLine(QStringView line)
{
    const QStringView text = line.trimmed();
    return text == u"// clang-format off" || text == u"// clang-format on";
}

QStringList SourceLines(const QByteArray& text)
{
    return QString::fromUtf8(text).split(u'\n');
}

int CommentAbove(const QStringList& lines, int first)
{
    // Comes back unchanged when outside the lines, so a caller must still check it before
    // indexing.
    if (first <= 0 || first >= lines.size())
        return first;
    const int indentation = Indentation(lines[first]);
    int top = first;
    // Equal indentation is tested first, so sliced cannot start past the line's end.
    while (top > 0 && Indentation(lines[top - 1]) == indentation &&
           QStringView(lines[top - 1]).sliced(indentation).startsWith(u"//") && !IsFormatterLine(lines[top - 1]))
        --top;
    return top;
}
