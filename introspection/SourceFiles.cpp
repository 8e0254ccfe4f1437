/*
 * Cuts functions and statements out of the embedded sources, to be shown with their comments and a
 * marked part. Files reads the sources once, at the first need, and the lookups by name, path or
 * compiled place search that list. StatementAt then widens a line to its statement, and Extract
 * turns the file's line numbers into positions among the shown lines. Shown lines point into the
 * list, so an extract must not outlive its TSourceFiles. Lines count from 0 here, but a
 * TSourcePlace counts from 1, hence the "- 1" wherever one comes in.
 */
#include "SourceFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

// A line after which a new statement starts.
bool EndsStep(const QString& line)
{
    // Blank and comment lines count as ends too, so StatementAt's walk upwards stops below a gap
    // or a remark.
    const QString text = line.trimmed();
    return text.isEmpty() || text.startsWith(u"//") || text.endsWith(u';') || text.endsWith(u'{') ||
           text.endsWith(u'}');
}

bool OpensBlock(const QString& line)
{
    return line.trimmed().endsWith(u'{');
}

// The line of the brace that closes the block whose statement starts at start.
int BlockEnd(const QStringList& lines, int start, int from, TLineRange within)
{
    // Indentation finds the brace; no braces are counted. For "f->OnClick = [this] {" at 4 spaces,
    // the end is the next line at 4 spaces that starts with "}", such as "};". start and from
    // differ when the heading wraps over several lines.
    const int indentation = Indentation(lines[start]);
    for (int line = from + 1; line <= within.last; ++line)
        if (Indentation(lines[line]) == indentation && lines[line].trimmed().startsWith(u'}'))
            return line;
    return within.last;
}

// The heading line of the block whose body holds line, if the block is a loop.
std::optional<int> EnclosingLoop(const QStringList& lines, int line, TLineRange within)
{
    // The nearest line above with less indentation decides: a "for (" heading is returned,
    // anything else, such as an "if", ends the search. The function's first line is not looked at.
    const int indentation = Indentation(lines[line]);
    for (int above = line - 1; above > within.first; --above) {
        if (lines[above].trimmed().isEmpty() || Indentation(lines[above]) >= indentation)
            continue;
        if (lines[above].trimmed().startsWith(u"for ("))
            return above;
        return std::nullopt;
    }
    return std::nullopt;
}

TLineRange Span(TLineRange a, TLineRange b)
{
    return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

// The line that names a function: its first, after any "template <...>".
int SignatureLine(const QStringList& lines, TLineRange function)
{
    int line = function.first;
    while (line < function.last && lines[line].startsWith(u"template"))
        ++line;
    return line;
}

// "TcdrDragDrop::List" from "TListBox* TcdrDragDrop::List(const char* name, ...".
QString FunctionName(const QStringList& lines, TLineRange function)
{
    const int signature = SignatureLine(lines, function);
    // Takes the first name that stands directly before a "(", which passes over a return type such
    // as "TListBox*".
    static const QRegularExpression name(QStringLiteral("([A-Za-z_][A-Za-z_0-9:]*)\\("));
    const QRegularExpressionMatch match = name.match(lines[signature]);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool Calls(const QStringList& lines, TLineRange function, const QString& qualifiedName)
{
    // Only the last part is searched for, as a call seldom repeats the class: "TcdrDragDrop::List"
    // gives "List(".
    const QString call = qualifiedName.section(QStringLiteral("::"), -1) + u'(';
    for (int line = function.first + 1; line <= function.last; ++line)
        if (lines[line].contains(call))
            return true;
    return false;
}

// From the first statement that names the object a binding binds
// ("frame->OnClick = ...") to the binding: a component made from code.
TLineRange FromFirstMention(const QStringList& lines, TLineRange bound, TLineRange function)
{
    const QString binding = lines[bound.first].trimmed();
    const qsizetype arrow = binding.indexOf(u"->");
    // Without an object before an arrow there is nothing to trace back, and the binding stands
    // alone.
    if (arrow <= 0)
        return bound;
    // Whole words only, so "frame" does not stop at "frames"; escaped, because the text before the
    // arrow may hold characters special to a pattern.
    const QRegularExpression mention(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(binding.left(arrow))));
    for (int line = function.first + 1; line < bound.first; ++line)
        if (mention.match(lines[line]).hasMatch())
            return {StatementAt(lines, line, function).first, bound.last};
    return bound;
}

// The shown lines of a function or declaration from range.first to
// range.last, with the comment right above it, or else the comment lines
// given. The formatter's lines are left out.
TSourceExtract Extract(const TSourceFile& file, TLineRange range, int nameLine, std::optional<TLineRange> marked,
                       std::vector<TShownLine> comment = {})
{
    TSourceExtract extract;
    const int top = CommentAbove(file.lines, range.first);
    if (top == range.first)
        extract.lines = std::move(comment);
    for (int line = top; line <= range.last; ++line)
        if (!IsFormatterLine(file.lines[line]))
            extract.lines.push_back({&file, line});
    extract.nameLine = std::max(0, extract.Shown(&file, nameLine));
    if (marked) {
        int first = extract.Shown(&file, marked->first);
        int last = extract.Shown(&file, marked->last);
        // A formatter's line at either end of the marked lines is not shown.
        for (int line = marked->first; first < 0 && line <= marked->last; ++line)
            first = extract.Shown(&file, line);
        for (int line = marked->last; last < 0 && line >= marked->first; --line)
            last = extract.Shown(&file, line);
        // A range made only of formatter's lines leaves marked empty.
        if (first >= 0 && last >= first)
            extract.marked = TLineRange{first, last};
    }
    return extract;
}

// The comment above a declaration, shown above a definition at the
// definition's indentation.
std::vector<TShownLine> CommentLines(const TSourceFile* file, int declaration, int indentation)
{
    std::vector<TShownLine> comment;
    if (!file || declaration < 0 || declaration >= file->lines.size())
        return comment;
    // A declaration at 4 spaces shown above a definition at 0 loses 4 characters a line.
    // CommentAbove returns lines at the declaration's own indentation, so only spaces are cut.
    const int leftOut = std::max(0, Indentation(file->lines[declaration]) - indentation);
    for (int line = CommentAbove(file->lines, declaration); line < declaration; ++line)
        comment.push_back({file, line, leftOut});
    return comment;
}

}  // namespace

TLineRange StatementAt(const QStringList& lines, int line, TLineRange within)
{
    // A statement right under a for heading stands for the whole loop. The call starts again from
    // the heading, so directly nested loops give the outermost; each round moves up, so it ends.
    if (const std::optional<int> loop = EnclosingLoop(lines, line, within))
        return StatementAt(lines, *loop, within);
    int first = line;
    while (first > within.first + 1 && !EndsStep(lines[first - 1]))
        --first;
    // A for heading without a brace does not end a step, so its single statement below is taken in
    // as well.
    int last = line;
    while (last < within.last && !EndsStep(lines[last]))
        ++last;
    // Measured from first, not last: the closing brace lines up with the statement's start, not
    // with a wrapped line that opens the block.
    if (OpensBlock(lines[last]))
        last = BlockEnd(lines, first, last, within);
    return {first, last};
}

QString TShownLine::Text() const
{
    return file->lines[line].mid(leftOut);
}

QString TSourceExtract::Text() const
{
    QStringList text;
    for (const TShownLine& shown : lines)
        text << shown.Text();
    return text.join(u'\n');
}

QString TSourceExtract::Where() const
{
    if (lines.empty())
        return {};
    // The marked statement is preferred to the function's name. The place keeps its own file, and
    // gets 1 added because editors count lines from 1.
    const TShownLine& place = lines[size_t(marked ? marked->first : nameLine)];
    return QStringLiteral("%1:%2").arg(place.file->path).arg(place.line + 1);
}

// Both file and line must match, since an extract can mix a header's comment with a definition
// from another file. -1 when the line is not shown.
int TSourceExtract::Shown(const TSourceFile* file, int line) const
{
    for (size_t shown = 0; shown < lines.size(); ++shown)
        if (lines[shown].file == file && lines[shown].line == line)
            return int(shown);
    return -1;
}

// Reads no source yet. The folder must come without a slash at its end, as Files cuts its length
// plus one character from each path.
TSourceFiles::TSourceFiles(QString resourceFolder)
    : folder_(resourceFolder), crossReferences_(resourceFolder + QStringLiteral("/cross-references.txt"))
{}

const std::vector<TSourceFile>& TSourceFiles::Files() const
{
    if (loaded_)
        return files_;
    // Set before the search, so a folder without sources gives an empty list once and is not
    // searched again.
    loaded_ = true;
    QDirIterator found(folder_, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        QFile file(found.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The path is kept relative to the folder, the form in which File is asked for it, such as
        // "platform/Strings.cpp".
        files_.push_back({file.fileName().mid(folder_.size() + 1), SourceLines(file.readAll())});
    }
    // File's binary search relies on this order, and it also settles which file comes first when a
    // text occurs in several. Sorting later would break the pointers already handed out.
    std::sort(files_.begin(), files_.end(), [](const TSourceFile& a, const TSourceFile& b) { return a.path < b.path; });
    return files_;
}

// A followable symbol in the index settles the answer: if Definition then finds no lines for it,
// the files are not searched by name.
std::optional<TSourceExtract> TSourceFiles::Function(QStringView qualifiedName) const
{
    // Where the compiler saw it defined; the locator reads the files for a
    // build without the index.
    if (const TSymbol* symbol = crossReferences_.Named(qualifiedName); symbol && symbol->Followable())
        return Definition(*symbol);
    for (const TSourceFile& file : Files())
        if (const std::optional<TLineRange> function = FindFunction(file.lines, qualifiedName))
            return Extract(file, *function, SignatureLine(file.lines, *function), std::nullopt);
    return std::nullopt;
}

const TSourceFile* TSourceFiles::File(const QString& path) const
{
    const std::vector<TSourceFile>& files = Files();
    // Must compare as the sort in Files does. lower_bound gives the place where path would stand,
    // so equality is checked afterwards.
    const auto found = std::lower_bound(files.begin(), files.end(), path,
                                        [](const TSourceFile& file, const QString& p) { return file.path < p; });
    return found != files.end() && found->path == path ? &*found : nullptr;
}

std::optional<TSourceExtract> TSourceFiles::Definition(const TSymbol& symbol) const
{
    const TSourceFile* file = File(symbol.file);
    // The range comes from the index, not from the file's text, so it is checked against the
    // embedded lines before any is read.
    if (!symbol.Followable() || !file || symbol.lines.first < 0 || symbol.lines.last >= file->lines.size())
        return std::nullopt;
    return Extract(*file, symbol.lines, symbol.nameLine, std::nullopt,
                   CommentLines(File(symbol.declarationFile), symbol.declarationLine,
                                Indentation(file->lines[symbol.lines.first])));
}

void TSourceFiles::MarkStatement(TSourceExtract& extract, TSourcePlace binding) const
{
    const TSourceFile* file = FileCompiledAs(binding.file);
    // An unknown file is null, which matches no line that Extract makes, so the return below also
    // protects the uses of file after it.
    const int shown = extract.Shown(file, binding.line - 1);
    if (shown < 0)
        return;
    const std::optional<TLineRange> function = EnclosingFunction(file->lines, binding.line - 1);
    // Outside a function the range is the binding's line alone, and StatementAt cannot spread from
    // it.
    const TLineRange within = function ? *function : TLineRange{binding.line - 1, binding.line - 1};
    const TLineRange statement = StatementAt(file->lines, binding.line - 1, within);
    const int last = extract.Shown(file, statement.last);
    const int first = extract.Shown(file, statement.first);
    // An end that is not shown gives way to the binding's own line, which is known to be shown.
    extract.marked = TLineRange{first >= 0 ? first : shown, last >= 0 ? last : shown};
}

const TSymbol* TSourceFiles::FunctionAt(TSourcePlace place) const
{
    const TSourceFile* file = FileCompiledAs(place.file);
    return file ? crossReferences_.FunctionAt(file->path, place.line - 1) : nullptr;
}

const TCrossReferences& TSourceFiles::CrossReferences() const
{
    return crossReferences_;
}

std::vector<TShownReference> TSourceFiles::References(const TSourceExtract& extract) const
{
    std::vector<TShownReference> shown;
    for (size_t line = 0; line < extract.lines.size(); ++line) {
        const TShownLine& source = extract.lines[line];
        // Asked line by line, as neighbouring shown lines may come from different files. Columns
        // follow the text that was cut: column 10 with 4 characters left out becomes 6.
        for (const TReference& reference : crossReferences_.In(source.file->path, {source.line, source.line}))
            shown.push_back({int(line), reference.column - source.leftOut, reference.length, reference.symbol});
    }
    return shown;
}

// Tries the place where the component's name is written first, then the place where its handler is
// bound; empty when neither lies in a known function.
std::optional<TSourceExtract> TSourceFiles::Layout(const QString& component, TSourcePlace binding) const
{
    const TSourceFile* bindingFile = FileCompiledAs(binding.file);
    const int bindingLine = binding.line - 1;
    std::optional<TLineRange> bindingFunction;
    // Being set implies that bindingFile is not null; the code below depends on it.
    if (bindingFile && bindingLine >= 0 && bindingLine < bindingFile->lines.size())
        bindingFunction = EnclosingFunction(bindingFile->lines, bindingLine);

    // Made by name in a layout: "btnMemo = Make<TButton>("btnMemo", ...)".
    if (const auto literal = Literal(component)) {
        const auto [file, line] = *literal;
        if (const std::optional<TLineRange> function = EnclosingFunction(file->lines, line)) {
            const TLineRange created = StatementAt(file->lines, line, *function);
            const bool boundHere = bindingFunction && bindingFile == file && bindingFunction->first == function->first;
            if (boundHere)
                return Extract(*file, *function, SignatureLine(file->lines, *function),
                               Span(created, StatementAt(file->lines, bindingLine, *function)));
            // Bound inside a helper that this function calls to make it.
            if (!bindingFunction || Calls(file->lines, *function, FunctionName(bindingFile->lines, *bindingFunction)))
                return Extract(*file, *function, SignatureLine(file->lines, *function), created);
        }
    }
    // Made from code where its handler is bound.
    if (bindingFunction) {
        // No literal led to the component, so the mark runs from the first mention of the bound
        // object to the end of the binding.
        const TLineRange bound = StatementAt(bindingFile->lines, bindingLine, *bindingFunction);
        return Extract(*bindingFile, *bindingFunction, SignatureLine(bindingFile->lines, *bindingFunction),
                       FromFirstMention(bindingFile->lines, bound, *bindingFunction));
    }
    return std::nullopt;
}

const TSourceFile* TSourceFiles::FileCompiledAs(const char* compiledPath) const
{
    const QString compiled = QString::fromUtf8(compiledPath);
    // The compiler may have been given a longer path: "/src/platform/Strings.cpp" matches
    // "platform/Strings.cpp". The slash keeps "MyStrings.cpp" from matching "Strings.cpp".
    for (const TSourceFile& file : Files())
        if (compiled == file.path || compiled.endsWith(u'/' + file.path))
            return &file;
    return nullptr;
}

std::optional<std::pair<const TSourceFile*, int>> TSourceFiles::Literal(const QString& text) const
{
    // The quotes keep "btnMemo" from matching "btnMemo2". Only the first place in path order is
    // returned, even if the text occurs again.
    const QString quoted = u'"' + text + u'"';
    for (const TSourceFile& file : Files())
        for (int line = 0; line < file.lines.size(); ++line)
            if (file.lines[line].contains(quoted))
                return std::make_pair(&file, static_cast<int>(line));
    return std::nullopt;
}
