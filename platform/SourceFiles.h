#pragma once
// The program's own sources, as the build embedded them in a resource
// folder: read and split into lines at the first question, never before.
// Finds a function's definition, and the lines of a layout that create and
// bind a component.

#include "Handlers.h"
#include "SourceLocator.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct TSourceFile {
    QString path;  // relative to the source tree: "UOnglet/Police.cpp"
    QStringList lines;
};

// A stretch of a file: a function, or the lines marked inside it.
struct TSourceExtract {
    const TSourceFile* file = nullptr;
    TLineRange function;               // lines of the file
    std::optional<TLineRange> marked;  // lines of Text(), counted from 0

    QString Text() const;
    // "UOnglet/Police.cpp:41", the function's first line counted from 1.
    QString Where() const;
};

class TSourceFiles {
public:
    explicit TSourceFiles(QString resourceFolder);

    const std::vector<TSourceFile>& Files() const;
    // The definition of a function: "TfrmOnglet::btnMemoClick".
    std::optional<TSourceExtract> Function(QStringView qualifiedName) const;
    // The layout function that creates the component named component, with
    // the lines that create it and bind the event marked; where a loop or a
    // helper makes several components, that loop or that call.
    std::optional<TSourceExtract> Layout(const QString& component, TSourcePlace binding) const;

private:
    // The file that the compiler knew by this path: the one whose path ends it.
    const TSourceFile* FileCompiledAs(const char* compiledPath) const;
    // The first line holding "text" in double quotes.
    std::optional<std::pair<const TSourceFile*, int>> Literal(const QString& text) const;

    QString folder_;
    mutable std::vector<TSourceFile> files_;
    mutable bool loaded_ = false;
};

// The statement that holds line, or the whole loop when the line is in a
// loop's heading or body: the lines a reader takes as one step.
TLineRange StatementAt(const QStringList& lines, int line, TLineRange within);
