#pragma once
// How the sources' lines are read: by their indentation and by the lines that
// stand alone. The house .clang-format makes these reliable, so the locator
// and the extracts read lines, never C++.

#include <QStringList>
#include <QStringView>

// Lines of a source, counted from 0, both ends included.
struct TLineRange {
    int first = 0;
    int last = 0;
};

// The number of spaces a line starts with.
int Indentation(QStringView line);

// A line that goes on what the line above started: it starts with a space.
bool IsContinuation(QStringView line);

// A line that holds only text, at column 0: "{", "}", "{}".
bool IsAlone(QStringView line, QStringView text);

// A comment line that only tells the formatter to stop or start again: it
// says nothing to a reader, so it is not shown.
bool IsFormatterLine(QStringView line);

// A source's text split into lines, as the build embedded it (UTF-8).
QStringList SourceLines(const QByteArray& text);

// The first line of the comment right above line first, at its indentation:
// what a declaration or a definition says of itself. first when there is none.
int CommentAbove(const QStringList& lines, int first);
