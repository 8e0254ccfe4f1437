#include "CrossReferences.h"

#include <QFile>
#include <algorithm>

namespace {

// Lines in the index are counted from 1, as the compiler counts them.
int LineOf(const QString& field)
{
    return field.toInt() - 1;
}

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
    std::vector<const TSymbol*> found;
    if (part.trimmed().isEmpty())
        return found;
    for (const TSymbol* symbol : Searchable())
        if (symbol->name.contains(part.trimmed(), Qt::CaseInsensitive))
            found.push_back(symbol);
    std::stable_sort(found.begin(), found.end(), [](const TSymbol* a, const TSymbol* b) {
        return std::pair(a->name.size(), a->name) < std::pair(b->name.size(), b->name);
    });
    return found;
}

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

bool TCrossReferences::Present() const
{
    Load();
    return !symbols_.empty();
}

// The index is sorted text, one record a line, fields split by tabs:
// symbols (D ours, X from outside) first, then what refers to them.
void TCrossReferences::Load() const
{
    if (loaded_)
        return;
    loaded_ = true;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    std::vector<QStringList> records;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            records.push_back(QString::fromUtf8(line).split(u'\t'));
    std::stable_partition(records.begin(), records.end(),
                          [](const QStringList& fields) { return fields[0] == u"D" || fields[0] == u"X"; });
    for (const QStringList& fields : records)
        Read(fields);
    for (std::vector<TReference>& inFile : references_)
        std::sort(inFile.begin(), inFile.end(), [](const TReference& a, const TReference& b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
}

void TCrossReferences::Read(const QStringList& fields) const
{
    const QString& kind = fields[0];
    if (kind == u"D" && fields.size() >= 10) {
        // D usr kind name file nameLine firstLine lastLine declFile declLine
        const bool apart = fields[8] != u"-";
        symbols_.push_back({fields[2],
                            fields[3],
                            {},
                            fields[4],
                            LineOf(fields[5]),
                            {LineOf(fields[6]), LineOf(fields[7])},
                            apart ? fields[8] : QString(),
                            apart ? LineOf(fields[9]) : -1});
        byUsr_.insert(fields[1], &symbols_.back());
    } else if (kind == u"X" && fields.size() >= 4) {
        // X usr origin name
        symbols_.push_back({QString(), fields[3], fields[2], QString(), -1, {-1, -1}, QString(), -1});
        byUsr_.insert(fields[1], &symbols_.back());
    } else if (kind == u"R" && fields.size() >= 6) {
        // R file line column length usr
        if (const TSymbol* symbol = byUsr_.value(fields[5]))
            references_[fields[1]].push_back({LineOf(fields[2]), fields[3].toInt(), fields[4].toInt(), symbol});
    } else if (kind == u"U" && fields.size() >= 7) {
        // U file line column length kind spelling
        unlinked_.push_back({fields[1], LineOf(fields[2]), fields[3].toInt(), fields[5], fields[6]});
    }
}
