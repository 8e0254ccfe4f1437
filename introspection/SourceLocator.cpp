#include "SourceLocator.h"

#include <vector>

namespace {

struct Definition {
    int signature = 0;  // the line that names the function
    TLineRange range;
};

bool StartsAtColumnZero(const QString& line)
{
    return !line.isEmpty() && !IsContinuation(line);
}

bool IsTemplateLine(const QString& line)
{
    return line.startsWith(u"template");
}

// Comments, preprocessor lines, braces and template lines never name a function.
bool MayNameFunction(const QString& line)
{
    if (!StartsAtColumnZero(line) || IsTemplateLine(line))
        return false;
    const QChar first = line.front();
    return first != u'#' && first != u'/' && first != u'{' && first != u'}' && line.contains(u'(');
}

bool EndsWithEmptyBody(const QString& line)
{
    const QStringView trimmed = QStringView(line).trimmed();
    return trimmed.endsWith(u"{}") || trimmed.endsWith(u"{ }");
}

// Where the definition whose signature starts at line signature ends; none
// for a declaration, a macro or anything else that is not a definition.
std::optional<int> DefinitionEnd(const QStringList& lines, int signature)
{
    int last = signature;
    while (last + 1 < lines.size() && IsContinuation(lines[last + 1]))
        ++last;
    for (int i = signature; i <= last; ++i) {
        const QStringView trimmed = QStringView(lines[i]).trimmed();
        // A declaration ends with ";". A "{" at the end is a body the house
        // layout would have put on a line of its own: not ours to read.
        if (trimmed.endsWith(u';') || trimmed.endsWith(u'{'))
            return std::nullopt;
    }
    const int next = last + 1;
    if (next < lines.size() && (IsAlone(lines[next], u"{}") || IsAlone(lines[next], u"{ }")))
        return next;
    if (next < lines.size() && IsAlone(lines[next], u"{")) {
        for (int i = next + 1; i < lines.size(); ++i)
            if (IsAlone(lines[i], u"}"))
                return i;
        return std::nullopt;
    }
    // Checked last: a signature ending in "v_{}" is an initializer when a "{" follows.
    if (EndsWithEmptyBody(lines[last]))
        return last;
    return std::nullopt;
}

int TemplateStart(const QStringList& lines, int signature)
{
    int first = signature;
    while (first > 0 && IsTemplateLine(lines[first - 1]))
        --first;
    return first;
}

// Every definition of the source, in order. Bodies are skipped, so nothing
// inside one is taken for a signature.
std::vector<Definition> Definitions(const QStringList& lines)
{
    std::vector<Definition> found;
    for (int i = 0; i < lines.size(); ++i) {
        if (!MayNameFunction(lines[i]))
            continue;
        if (const std::optional<int> end = DefinitionEnd(lines, i)) {
            found.push_back({i, {TemplateStart(lines, i), *end}});
            i = *end;
        }
    }
    return found;
}

// Before a match, these make it the tail of a longer name: "TFoo::Fire",
// "~Fire" and "MisFire" hold "Fire" but do not name it.
bool ExtendsName(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u':' || c == u'~';
}

// Whether the line names the function: the whole name, right before "(",
// outside any parentheses (a default argument's call is not the function).
bool Names(const QString& line, QStringView name)
{
    const QStringView text(line);
    int depth = 0;
    for (qsizetype at = 0; at + name.size() < text.size(); ++at) {
        if (depth == 0 && text.sliced(at).startsWith(name) && text[at + name.size()] == u'(' &&
            (at == 0 || !ExtendsName(text[at - 1])))
            return true;
        if (text[at] == u'(')
            ++depth;
        else if (text[at] == u')')
            --depth;
    }
    return false;
}

}  // namespace

std::optional<TLineRange> FindFunction(const QStringList& lines, QStringView name)
{
    if (name.isEmpty())
        return std::nullopt;
    for (const Definition& definition : Definitions(lines))
        if (Names(lines[definition.signature], name))
            return definition.range;
    return std::nullopt;
}

std::optional<TLineRange> EnclosingFunction(const QStringList& lines, int line)
{
    for (const Definition& definition : Definitions(lines))
        if (definition.range.first <= line && line <= definition.range.last)
            return definition.range;
    return std::nullopt;
}
