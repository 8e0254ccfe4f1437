/*
 * Answers questions about a program's symbols and the places that refer to them, from a text index
 * read whole on the first query. Load passes over the text twice and gives each record to Read,
 * which stores the symbols, then ties each reference to its symbol through the usr key. The
 * queries are const yet may trigger that load, so a first call from two threads at once needs a
 * lock outside. The symbol pointers they return point into this object's own storage and last no
 * longer than it does.
 */
#include "CrossReferences.h"

#include <QFile>
#include <algorithm>

namespace {

// A record's fields, split at its tabs, read in place.
TCrossReferences::TFields Fields(QByteArrayView line)
{
    // The fields are views into the line, valid only while the index's text lives. Empty fields
    // count, and whatever follows the last field the array can hold is dropped.
    TCrossReferences::TFields fields;
    qsizetype start = 0;
    while (fields.count < int(fields.field.size())) {
        const qsizetype tab = line.indexOf('\t', start);
        fields.field[size_t(fields.count++)] = line.sliced(start, (tab < 0 ? line.size() : tab) - start);
        if (tab < 0)
            break;
        start = tab + 1;
    }
    return fields;
}

// Tells which symbols the search by name offers. Destructors are left out here, though FunctionAt
// accepts them.
bool IsSearched(const TSymbol& symbol)
{
    static const QStringList kinds = {QStringLiteral("function"),    QStringLiteral("method"),
                                      QStringLiteral("constructor"), QStringLiteral("class"),
                                      QStringLiteral("struct"),      QStringLiteral("enum")};
    // Operators are found through their class, not by a name nobody types.
    return symbol.Followable() && kinds.contains(symbol.kind) &&
           !symbol.name.section(QStringLiteral("::"), -1).startsWith(QStringLiteral("operator"));
}

}  // namespace

// Nothing is read yet: a wrong path shows only later, as empty answers and Present() being false.
TCrossReferences::TCrossReferences(QString path) : path_(std::move(path)) {}

std::vector<TReference> TCrossReferences::In(const QString& file, TLineRange lines) const
{
    Load();
    const auto found = references_.constFind(file);
    if (found == references_.constEnd())
        return {};
    const std::vector<TReference>& all = *found;
    const auto first = std::lower_bound(all.begin(), all.end(), lines.first,
                                        [](const TReference& reference, int line) { return reference.line < line; });
    const auto last = std::upper_bound(first, all.end(), lines.last,
                                       [](int line, const TReference& reference) { return line < reference.line; });
    return {first, last};
}

const TSymbol* TCrossReferences::FunctionAt(const QString& file, int line) const
{
    Load();
    static const QStringList functions = {QStringLiteral("function"), QStringLiteral("method"),
                                          QStringLiteral("constructor"), QStringLiteral("destructor")};
    const TSymbol* innermost = nullptr;
    for (const TSymbol& symbol : symbols_)
        if (symbol.file == file && symbol.lines.first <= line && line <= symbol.lines.last &&
            functions.contains(symbol.kind) && (!innermost || symbol.lines.first > innermost->lines.first))
            innermost = &symbol;
    return innermost;
}

std::vector<const TSymbol*> TCrossReferences::Searchable() const
{
    Load();
    std::vector<const TSymbol*> searchable;
    for (const TSymbol& symbol : symbols_)
        if (IsSearched(symbol))
            searchable.push_back(&symbol);
    std::sort(searchable.begin(), searchable.end(),
              [](const TSymbol* a, const TSymbol* b) { return a->name < b->name; });
    return searchable;
}

std::vector<const TSymbol*> TCrossReferences::Find(QStringView part) const
{
    // A blank search gives nothing; without this test an empty string would match every name.
    std::vector<const TSymbol*> found;
    if (part.trimmed().isEmpty())
        return found;
    for (const TSymbol* symbol : Searchable())
        if (symbol->name.contains(part.trimmed(), Qt::CaseInsensitive))
            found.push_back(symbol);
    // Shorter names come first, as they are the closest to what was typed: "Load" comes before
    // "Reload". Names of equal length follow in alphabetical order.
    std::stable_sort(found.begin(), found.end(), [](const TSymbol* a, const TSymbol* b) {
        return std::pair(a->name.size(), a->name) < std::pair(b->name.size(), b->name);
    });
    return found;
}

// A followable symbol is returned as soon as it is met. Failing that, the last other symbol of
// that name is returned, or null if there is none.
const TSymbol* TCrossReferences::Named(QStringView qualifiedName) const
{
    Load();
    const TSymbol* outside = nullptr;
    for (const TSymbol& symbol : symbols_) {
        if (symbol.name != qualifiedName)
            continue;
        if (symbol.Followable())
            return &symbol;
        outside = &symbol;
    }
    return outside;
}

const std::vector<TUnlinkedReference>& TCrossReferences::Unlinked() const
{
    Load();
    return unlinked_;
}

// An index that is missing, unreadable or without any symbol record counts as absent.
bool TCrossReferences::Present() const
{
    Load();
    return !symbols_.empty();
}

// The index is sorted text, one record a line, fields split by tabs:
// symbols (D ours, X from outside) are read first, then what refers to
// them. It is read in place, without a string a field: F1 waits for it.
void TCrossReferences::Load() const
{
    if (loaded_)
        return;
    // Set before the file is opened, so a missing index is tried once and not at every query. An
    // index written later is not picked up by this object.
    loaded_ = true;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    // One pass would not do: in sorted text the X records come after the R ones, so references to
    // outside symbols would find no symbol yet.
    for (const bool symbols : {true, false}) {
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf('\n', start);
            // The last record may lack its line break.
            if (end < 0)
                end = text.size();
            const QByteArrayView line(text.constData() + start, end - start);
            start = end + 1;
            const bool symbol = line.startsWith('D') || line.startsWith('X');
            if (!line.isEmpty() && symbol == symbols)
                Read(Fields(line));
        }
    }
    for (std::vector<TReference>& inFile : references_)
        std::sort(inFile.begin(), inFile.end(), [](const TReference& a, const TReference& b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
}

// A record with an unknown letter or too few fields is skipped. The line must not be empty, since
// its first character is read unchecked; Load sees to that.
void TCrossReferences::Read(const TFields& fields) const
{
    const auto string = [&](int field) { return QString::fromUtf8(fields[field]); };
    // The usr is a key that stays: the index's text goes once read.
    const auto key = [&](int field) { return fields[field].toByteArray(); };
    const auto line = [&](int field) { return fields[field].toInt() - 1; };  // counted from 1 in the index
    const char kind = fields[0].front();
    if (kind == 'D' && fields.count >= 10) {
        // D usr kind name file nameLine firstLine lastLine declFile declLine
        const bool apart = fields[8] != "-";
        // A "-" as declaration file means there is no separate declaration: the symbol then gets
        // an empty path and line -1.
        symbols_.push_back({string(2),
                            string(3),
                            {},
                            string(4),
                            line(5),
                            {line(6), line(7)},
                            apart ? string(8) : QString(),
                            apart ? line(9) : -1});
        // This address is kept in byUsr_ and in every reference, so symbols_ must be a container
        // whose elements stay in place as it grows.
        byUsr_.insert(key(1), &symbols_.back());
    } else if (kind == 'X' && fields.count >= 4) {
        // X usr origin name
        symbols_.push_back({QString(), string(3), string(2), QString(), -1, {-1, -1}, QString(), -1});
        byUsr_.insert(key(1), &symbols_.back());
    } else if (kind == 'R' && fields.count >= 6) {
        // R file line column length usr: a file's are together, as the index is sorted.
        if (fields[1] != lastFile_) {
            lastFile_ = key(1);
            // The list is looked up once for a run of records of the same file. The pointer stays
            // good because references_ gains an entry only here, where the pointer is renewed.
            inLastFile_ = &references_[string(1)];
        }
        // The key wraps the index's bytes without copying them, which is enough for a lookup. A
        // reference whose usr has no symbol record is dropped. Its line is shifted to count from
        // 0, while its column is kept as written.
        if (const TSymbol* symbol = byUsr_.value(QByteArray::fromRawData(fields[5].data(), fields[5].size())))
            inLastFile_->push_back({line(2), fields[3].toInt(), fields[4].toInt(), symbol});
    } else if (kind == 'U' && fields.count >= 7) {
        // U file line column length kind spelling
        unlinked_.push_back({string(1), line(2), fields[3].toInt(), string(5), string(6)});
    }
}
