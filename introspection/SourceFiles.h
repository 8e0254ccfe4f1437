#pragma once
// The program's own sources, as the build embedded them in a resource
// folder: read and split into lines at the first question, never before.
// Finds a function's definition, the definition of a symbol the compiler
// named, and the lines of a layout that create and bind a component.

#include "CrossReferences.h"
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

// A line shown from a source.
struct TShownLine {
    const TSourceFile* file = nullptr;
    int line = 0;     // of the file, from 0
    int leftOut = 0;  // columns not shown: a header's comment moved out of its class
    QString Text() const;
};

// A stretch of sources as the code window shows it: a function or a
// declaration, with the comment above it, the formatter's lines left out.
struct TSourceExtract {
    std::vector<TShownLine> lines;
    int nameLine = 0;                  // the shown line that names it
    std::optional<TLineRange> marked;  // shown lines, counted from 0

    QString Text() const;
    // "UOnglet/Police.cpp:41": the first marked line, or else the line that
    // names it, counted from 1 as editors count.
    QString Where() const;
    // The shown line of a line of a file, or -1.
    int Shown(const TSourceFile* file, int line) const;
};

// A name written in an extract, and what the compiler says it names.
struct TShownReference {
    int line = 0;  // shown line
    int column = 0;
    int length = 0;
    const TSymbol* symbol = nullptr;
};

class TSourceFiles {
public:
    explicit TSourceFiles(QString resourceFolder);

    const std::vector<TSourceFile>& Files() const;
    // The embedded file at that path: "platform/Strings.cpp".
    const TSourceFile* File(const QString& path) const;
    // The definition of a function: "TfrmOnglet::btnMemoClick", where the
    // compiler saw it, or else where the locator finds it.
    std::optional<TSourceExtract> Function(QStringView qualifiedName) const;
    // The layout function that creates the component named component, with
    // the lines that create it and bind the event marked; where a loop or a
    // helper makes several components, that loop or that call.
    std::optional<TSourceExtract> Layout(const QString& component, TSourcePlace binding) const;
    // What a followed name leads to: a function whole, or a declaration,
    // with the comment above it or, where it has none, the comment above
    // its declaration in the header.
    std::optional<TSourceExtract> Definition(const TSymbol& symbol) const;
    // Marks the statement written at a place the compiler gave, when the
    // extract shows it: where a helper binds a component's events, where
    // an error was raised.
    void MarkStatement(TSourceExtract& extract, TSourcePlace binding) const;

    // The function whose definition holds a place the compiler gave: the
    // function that raised an error.
    const TSymbol* FunctionAt(TSourcePlace place) const;
    // The compiler's index of these sources, read at its first question.
    const TCrossReferences& CrossReferences() const;
    // The names of the extract that the index knows, in order.
    std::vector<TShownReference> References(const TSourceExtract& extract) const;

private:
    // The file that the compiler knew by this path: the one whose path ends it.
    const TSourceFile* FileCompiledAs(const char* compiledPath) const;
    // The first line holding "text" in double quotes.
    std::optional<std::pair<const TSourceFile*, int>> Literal(const QString& text) const;

    QString folder_;
    mutable std::vector<TSourceFile> files_;
    mutable bool loaded_ = false;
    TCrossReferences crossReferences_;
};

// The statement that holds line, or the whole loop when the line is in a
// loop's heading or body: the lines a reader takes as one step.
TLineRange StatementAt(const QStringList& lines, int line, TLineRange within);
