/*
 * Finds functions and layout steps by reading the sources as text: indentation, line endings and
 * quoted names stand in for a parser, so the results depend on regular formatting. Each search
 * goes through Files(), which loads the list once and then leaves it unchanged; the extracts
 * handed out point into that list and must not outlive the TSourceFiles. Layout() starts from two
 * clues, the component's quoted name and the place its event was bound, and widens each to a whole
 * statement or loop with StatementAt(). Line numbers count from 0 and ranges include their last
 * line.
 */
#include "SourceFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

int Indentation(const QString& line)
{
    int column = 0;
    while (column < line.size() && line[column] == u' ')
        ++column;
    return column;
}

// A line after which a new statement starts.
bool EndsStep(const QString& line)
{
    const QString text = line.trimmed();
    // A line with another ending, such as a comma or an open parenthesis, is taken to carry on
    // into the next one.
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
    // The indentation comes from the statement's first line, not from the line with the brace,
    // since a heading may spread over several lines. With no matching brace, the block is taken to
    // run to the end of the function.
    const int indentation = Indentation(lines[start]);
    for (int line = from + 1; line <= within.last; ++line)
        if (Indentation(lines[line]) == indentation && lines[line].trimmed().startsWith(u'}'))
            return line;
    return within.last;
}

// The heading line of the block whose body holds line, if the block is a loop.
std::optional<int> EnclosingLoop(const QStringList& lines, int line, TLineRange within)
{
    const int indentation = Indentation(lines[line]);
    for (int above = line - 1; above > within.first; --above) {
        // A blank line has an indentation of 0 and would otherwise pass for the enclosing heading.
        // Lines as deep as this one or deeper are its neighbours or their bodies.
        if (lines[above].trimmed().isEmpty() || Indentation(lines[above]) >= indentation)
            continue;
        if (lines[above].trimmed().startsWith(u"for ("))
            return above;
        // The nearest shallower line decides: when it is not a for heading, the search goes no
        // further out.
        return std::nullopt;
    }
    return std::nullopt;
}

TLineRange Span(TLineRange a, TLineRange b)
{
    return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

// "TcdrDragDrop::List" from "TListBox* TcdrDragDrop::List(const char* name, ...".
QString FunctionName(const QStringList& lines, TLineRange function)
{
    int signature = function.first;
    if (lines[signature].startsWith(u"template"))
        ++signature;
    static const QRegularExpression name(QStringLiteral("([A-Za-z_][A-Za-z_0-9:]*)\\("));
    const QRegularExpressionMatch match = name.match(lines[signature]);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool Calls(const QStringList& lines, TLineRange function, const QString& qualifiedName)
{
    // Only the last part of the name is searched for, as a call may leave out the class:
    // "TcdrDragDrop::List" gives "List(". The search starts below the signature, so the function's
    // own heading is not taken for a call.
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
    if (arrow <= 0)
        return bound;
    // "frame->OnClick = ..." gives the name "frame"; the word boundaries keep "frames" from
    // counting as a mention.
    const QRegularExpression mention(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(binding.left(arrow))));
    for (int line = function.first + 1; line < bound.first; ++line)
        if (mention.match(lines[line]).hasMatch())
            return {StatementAt(lines, line, function).first, bound.last};
    return bound;
}

TSourceExtract Extract(const TSourceFile& file, TLineRange function, std::optional<TLineRange> marked)
{
    // From lines of the file to lines of the extract: in a function that starts at 40, a mark of
    // 45 to 47 becomes 5 to 7.
    if (marked)
        marked = TLineRange{marked->first - function.first, marked->last - function.first};
    return {&file, function, marked};
}

}  // namespace

TLineRange StatementAt(const QStringList& lines, int line, TLineRange within)
{
    // Going on from the heading climbs through directly nested loops, so a line in an inner loop
    // yields the outer one.
    if (const std::optional<int> loop = EnclosingLoop(lines, line, within))
        return StatementAt(lines, *loop, within);
    int first = line;
    while (first > within.first + 1 && !EndsStep(lines[first - 1]))
        --first;
    int last = line;
    while (last < within.last && !EndsStep(lines[last]))
        ++last;
    if (OpensBlock(lines[last]))
        last = BlockEnd(lines, first, last, within);
    return {first, last};
}

QString TSourceExtract::Text() const
{
    return file->lines.mid(function.first, function.last - function.first + 1).join(u'\n');
}

QString TSourceExtract::Where() const
{
    return QStringLiteral("%1:%2").arg(file->path).arg(function.first + 1);
}

TSourceFiles::TSourceFiles(QString resourceFolder) : folder_(std::move(resourceFolder)) {}

const std::vector<TSourceFile>& TSourceFiles::Files() const
{
    if (loaded_)
        return files_;
    // Set before reading, so a folder that yields no files is not searched again at each question.
    loaded_ = true;
    QDirIterator found(folder_, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        QFile file(found.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Cuts the folder and the slash after it, which leaves the path relative to the source
        // tree; the folder must therefore be given without a slash at its end.
        files_.push_back({file.fileName().mid(folder_.size() + 1), QString::fromUtf8(file.readAll()).split(u'\n')});
    }
    // The searches take the first match, so a fixed order by path makes their answers independent
    // of the order in which the folder lists its files.
    std::sort(files_.begin(), files_.end(), [](const TSourceFile& a, const TSourceFile& b) { return a.path < b.path; });
    return files_;
}

std::optional<TSourceExtract> TSourceFiles::Function(QStringView qualifiedName) const
{
    for (const TSourceFile& file : Files())
        if (const std::optional<TLineRange> function = FindFunction(file.lines, qualifiedName))
            return Extract(file, *function, std::nullopt);
    return std::nullopt;
}

std::optional<TSourceExtract> TSourceFiles::Layout(const QString& component, TSourcePlace binding) const
{
    const TSourceFile* bindingFile = FileCompiledAs(binding.file);
    // A place counts lines from 1, the list from 0; a line of 0 becomes -1 and fails the range
    // check below.
    const int bindingLine = binding.line - 1;
    std::optional<TLineRange> bindingFunction;
    if (bindingFile && bindingLine >= 0 && bindingLine < bindingFile->lines.size())
        bindingFunction = EnclosingFunction(bindingFile->lines, bindingLine);

    // Made by name in a layout: "btnMemo = Make<TButton>("btnMemo", ...)".
    if (const auto literal = Literal(component)) {
        const auto [file, line] = *literal;
        // When the binding lies in a known function that is neither this one nor called from it,
        // the quoted name is not accepted as the creation, and the binding alone decides further
        // down.
        if (const std::optional<TLineRange> function = EnclosingFunction(file->lines, line)) {
            const TLineRange created = StatementAt(file->lines, line, *function);
            // Comparing pointers is enough for the file, as both come from the same loaded list;
            // the first line identifies the function within it.
            const bool boundHere = bindingFunction && bindingFile == file && bindingFunction->first == function->first;
            if (boundHere)
                return Extract(*file, *function, Span(created, StatementAt(file->lines, bindingLine, *function)));
            // Bound inside a helper that this function calls to make it.
            if (!bindingFunction || Calls(file->lines, *function, FunctionName(bindingFile->lines, *bindingFunction)))
                return Extract(*file, *function, created);
        }
    }
    // Made from code where its handler is bound.
    if (bindingFunction) {
        const TLineRange bound = StatementAt(bindingFile->lines, bindingLine, *bindingFunction);
        return Extract(*bindingFile, *bindingFunction, FromFirstMention(bindingFile->lines, bound, *bindingFunction));
    }
    return std::nullopt;
}

// The compiler may have been given a longer path, so a match at its end will do. The slash put
// before the relative path keeps "Police.cpp" from matching "MyPolice.cpp".
const TSourceFile* TSourceFiles::FileCompiledAs(const char* compiledPath) const
{
    const QString compiled = QString::fromUtf8(compiledPath);
    for (const TSourceFile& file : Files())
        if (compiled == file.path || compiled.endsWith(u'/' + file.path))
            return &file;
    return nullptr;
}

std::optional<std::pair<const TSourceFile*, int>> TSourceFiles::Literal(const QString& text) const
{
    // With its quotes, "btnMemo" does not match "btnMemo2".
    const QString quoted = u'"' + text + u'"';
    for (const TSourceFile& file : Files())
        for (int line = 0; line < file.lines.size(); ++line)
            if (file.lines[line].contains(quoted))
                return std::make_pair(&file, static_cast<int>(line));
    return std::nullopt;
}
