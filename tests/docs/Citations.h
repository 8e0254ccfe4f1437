#pragma once
// The docs are checked like code: what a page cites between backticks must
// still be in the source tree, so a rename or a removal cannot leave a page
// stale unseen.
//
// What a span between backticks is (outside fenced code blocks):
// - A path, when it holds only letters, digits and "_ . - / *", with a "/" or
//   an extension in lower case: `platform/Forms.cpp`, `UOnglet/`,
//   `*Layout.cpp`, `Countries.*`, `.clang-format`.
//   Some file or folder of the tree must end with it; "*" stands for any part
//   of a name. Absolute paths and paths into a build folder (`build/...`)
//   are not the tree's: left out.
// - Code, when it is a name, maybe qualified, maybe followed by "()" or
//   "(...)": `Dispatch`, `Fire()`, `TForm::closeEvent`, `Command(...)`.
//   `Scope::Name` is a function the locator finds (FindFunction), or else a
//   member declared inside class, struct or namespace Scope: a field, a
//   signal, a function defined in the class body. A bare `Name` is a function
//   the locator finds, a member defined outside its class, or else any
//   declaration of it: class, struct, enum, namespace, type alias, macro,
//   variable, constant, field, function.
//   Names that are not the code's are left out: Qt's (`QObject`, `Qt6::Svg`),
//   and names holding "_", which the code's own never do: build targets, test
//   programs, environment variables (`tst_UOnglet`, `LC_TIME`).
// - Left out otherwise: CTest names (`docs.CitationsTest`), fragments with
//   spaces or operators, calls with arguments, keys (`Ctrl+Q`; the pages write keys as <kbd>Ctrl+Q</kbd>),
//   shell commands, quoted texts, `<placeholders>`.
// A name tied to a file must be in that file. A header and its source are
// one place (X.h with X.cpp), a folder stands for its sources, a pattern for
// the sources it matches; a file that is no C++ source ties nothing. A page
// ties names to files in two ways:
// - In the text: names joined by "," "and" "or", then "(", ",", "in",
//   "from" or "is in" before files joined the same way:
//   "`TListBox::MoveSelectedItem` (`platform/ListBoxes.cpp`)",
//   "`Randomize` and `Random` from `platform/Random.cpp`". Any other word,
//   an arrow or a table's "|" between two names ends the list.
// - In a table: a cell of files alone ties the names of the row's other
//   cells that the text does not tie already.
// Links and images, [text](target), must lead to a file of the tree, and a
// "#anchor" to a heading of that page.

#include <QHash>
#include <QString>
#include <QStringList>

enum class CitationKind { LeftOut, Path, Code };

CitationKind KindOf(const QString& span);

// The program's sources and the tree's paths, read once.
class SourceTree {
public:
    explicit SourceTree(const QString& root);

    const QString& Root() const { return root_; }
    bool HasPath(const QString& path) const;
    bool HasCode(const QString& citation) const;
    // The C++ sources that a path cited as a name's place stands for: the
    // file and its companion, or every source of a folder or a pattern.
    QStringList SourcesAt(const QString& path) const;
    // Whether one of those sources holds the name.
    bool HoldsCode(const QStringList& sources, const QString& citation) const;
    // The sources that code citations may name which hold it.
    QStringList SourcesHolding(const QString& citation) const;

private:
    QString root_;
    QStringList paths_;                    // from the root; a folder's ends with "/"
    QHash<QString, QStringList> sources_;  // the lines of every C++ source, by path
    QStringList codeFiles_;                // the sources the code citations may name
};

// Every citation of the page that the tree no longer holds, each as
// "page:line: what is wrong". Code is looked for only when checkCode is set:
// the README cites files, and words such as `main` that are not code.
QStringList StaleCitations(const QString& pageName, const QString& page, const SourceTree& tree, bool checkCode);
