#pragma once
// The compiler's cross-references of the program's own sources. The build
// runs libclang over every file that the program embeds and writes, for each
// name written there, the symbol the compiler resolved it to; the index is
// embedded beside the sources. Names are never matched by their spelling:
// where the compiler could not resolve one (a call that depends on a
// template's arguments), the index says so and no link is made.

#include "Lines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>
#include <array>
#include <deque>
#include <vector>

// What a name leads to.
struct TSymbol {
    QString kind;    // "function", "method", "class", "field"...
    QString name;    // qualified: "TStrings::Get"
    QString origin;  // "Qt", "std" or "system" for a name from outside; empty for ours
    QString file;    // where it is defined, or else declared: "platform/Strings.cpp"
    int nameLine = 0;
    TLineRange lines;          // its definition or declaration, whole
    QString declarationFile;   // its declaration, when apart: "platform/Strings.h"
    int declarationLine = -1;  // all lines counted from 0

    // Ours, so its source is embedded and a name can lead to it.
    bool Followable() const { return origin.isEmpty(); }
};

// A name written in a file, and the symbol it names.
struct TReference {
    int line = 0;    // from 0
    int column = 0;  // from 0, in characters
    int length = 0;
    const TSymbol* symbol = nullptr;
};

// A name the compiler could not resolve to one symbol.
struct TUnlinkedReference {
    QString file;
    int line = 0;
    int column = 0;
    QString kind;  // "dependent", "operator", "overload-set", "other"
    QString spelling;
};

class TCrossReferences {
public:
    // One record of the index, its fields as they stand in its text.
    struct TFields {
        std::array<QByteArrayView, 10> field;
        int count = 0;
        QByteArrayView operator[](int index) const { return field[size_t(index)]; }
    };

    // From the index at path, read at the first question.
    explicit TCrossReferences(QString path);

    // The references written in file on lines first to last, in order.
    std::vector<TReference> In(const QString& file, TLineRange lines) const;
    // The program's and the layer's functions and classes whose qualified
    // name holds part, case ignored, shortest name first.
    std::vector<const TSymbol*> Find(QStringView part) const;
    // The symbol with that qualified name, ours first; null if none.
    const TSymbol* Named(QStringView qualifiedName) const;
    // The innermost function of ours whose definition holds a line of a file.
    const TSymbol* FunctionAt(const QString& file, int line) const;
    // All the functions and classes that Find searches, by name.
    std::vector<const TSymbol*> Searchable() const;
    const std::vector<TUnlinkedReference>& Unlinked() const;
    // Whether the index was found: a build can leave it out.
    bool Present() const;

private:
    void Load() const;
    void Read(const TFields& fields) const;

    QString path_;
    mutable bool loaded_ = false;
    mutable std::deque<TSymbol> symbols_;
    mutable QHash<QByteArray, const TSymbol*> byUsr_;
    mutable QHash<QString, std::vector<TReference>> references_;
    mutable QByteArray lastFile_;
    mutable std::vector<TReference>* inLastFile_ = nullptr;
    mutable std::vector<TUnlinkedReference> unlinked_;
};
