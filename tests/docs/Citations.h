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
//   the locator finds, or else any declaration of it: class, struct, enum,
//   namespace, type alias, macro, variable, constant, field, function.
//   Names that are not the code's are left out: Qt's (`QObject`, `Qt6::Svg`),
//   and names holding "_", which the code's own never do: build targets, test
//   programs, environment variables (`tst_UOnglet`, `LC_TIME`).
// - Left out otherwise: CTest names (`docs.CitationsTest`), fragments with
//   spaces or operators, calls with arguments, keys (`Ctrl+Q`; the pages write keys as <kbd>Ctrl+Q</kbd>),
//   shell commands, quoted texts, `<placeholders>`.
// Links and images, [text](target), must lead to a file of the tree, and a
// "#anchor" to a heading of that page.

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

private:
    QString root_;
    QStringList paths_;             // from the root; a folder's ends with "/"
    QList<QStringList> codeFiles_;  // the lines of each source the code citations may name
};

// Every citation of the page that the tree no longer holds, each as
// "page:line: what is wrong". Code is looked for only when checkCode is set:
// the README cites files, and words such as `main` that are not code.
QStringList StaleCitations(const QString& pageName, const QString& page, const SourceTree& tree, bool checkCode);
