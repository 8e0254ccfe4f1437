#include "Citations.h"

#include "SourceLocator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The folders whose sources code citations may name: the program's, its
// readers of its own sources, and the tests' shared helpers and random-input
// test. Other tests hold fixtures that would answer for names the program
// has lost.
bool HoldsCitedCode(const QString& path)
{
    static const QRegularExpression folders(
        QStringLiteral("^(app|program|platform|introspection|U[^/]*|tests/common|tests/random)/"));
    return (path.endsWith(u".h") || path.endsWith(u".cpp")) && folders.match(path).hasMatch();
}

bool IsBuildFolder(const QString& name)
{
    return name == u"build" || name.startsWith(u"build-");
}

QString ReadText(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The tree's paths that end with path, "*" standing for any part of a name.
QRegularExpression PathsEndingWith(const QString& path)
{
    QString pattern = QRegularExpression::escape(path);
    pattern.replace(QStringLiteral("\\*"), QStringLiteral("[^/]*"));
    return QRegularExpression(QStringLiteral("(^|/)%1$").arg(pattern));
}

// What declares name on a line, after its indentation, a template head or
// an attribute.
QRegularExpression DeclarationOf(const QString& name)
{
    const QString escaped = QRegularExpression::escape(name);
    const QStringList forms{
        // A type or a namespace, but not a type only declared ahead ("class TForm;").
        QStringLiteral(R"((?:class|struct|union|namespace|enum(?:\s+class)?)\s+%1\b(?!\s*;))").arg(escaped),
        QStringLiteral(R"(using\s+%1\s*=)").arg(escaped),
        QStringLiteral(R"(#\s*define\s+%1\b)").arg(escaped),
        // The first argument of a declaring macro: TABLORAMA_EXCEPTION(EListError, Exception).
        QStringLiteral(R"([A-Z][A-Z0-9_]*\(\s*%1\s*[,)])").arg(escaped),
        // A variable, field or function after its type words ("inline const QString& Name(").
        // A statement that starts with return, throw, emit and the like only uses the name.
        QStringLiteral(R"((?!(?:return|throw|else|case|new|delete|emit|Q_EMIT|goto|co_return|co_await|co_yield)\b))"
                       R"((?!(?:class|struct|union|enum)\s)(?:[\w:]+(?:<[^;()]*>)?[*&]*\s+)+[*&]*%1\s*(?:[;({=\[]|$))")
            .arg(escaped),
    };
    return QRegularExpression(
        QStringLiteral(R"(^\s*(?:template\s*<.*>\s*)?(?:\[\[[^\]]*\]\]\s*)?(?:%1))").arg(forms.join(u'|')));
}

// The lines inside the braces of class, struct or namespace scope.
QList<QStringView> ScopeBody(const QStringList& lines, const QString& scope)
{
    const QRegularExpression opening(
        QStringLiteral(R"(^(\s*)(?:template\s*<.*>\s*)?(?:class|struct|union|namespace)\s+%1\b(?!\s*;))")
            .arg(QRegularExpression::escape(scope)));
    QList<QStringView> body;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = opening.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const QString closing = match.captured(1) + u'}';
        for (++i; i < lines.size() && !lines[i].startsWith(closing); ++i)
            body << QStringView(lines[i]);
    }
    return body;
}

// A name of code as a page cites it, and what finds it in a source: a
// function's definition (FindFunction), or else a declaration, inside its
// scope for a qualified name. A bare name also names a member defined
// outside its class ("void TfrmOnglet::BuildLayout()" for `BuildLayout`),
// so that a file of definitions holds the names of its members.
class CodeName {
public:
    explicit CodeName(const QString& citation) : name_(citation)
    {
        for (const QString& call : {QStringLiteral("(...)"), QStringLiteral("()")})
            if (name_.endsWith(call))
                name_.chop(call.size());
        const qsizetype scopeEnd = name_.lastIndexOf(QStringLiteral("::"));
        if (scopeEnd >= 0)
            scope_ = name_.left(scopeEnd).section(QStringLiteral("::"), -1);
        declaration_ = DeclarationOf(scopeEnd < 0 ? name_ : name_.mid(scopeEnd + 2));
        memberDefinition_.setPattern(
            QStringLiteral(R"(^[A-Za-z_].*\w::%1\s*\()").arg(QRegularExpression::escape(name_)));
    }

    bool In(const QStringList& lines) const
    {
        if (FindFunction(lines, name_))
            return true;
        const auto declares = [&](QStringView line) { return declaration_.match(line).hasMatch(); };
        if (!scope_.isEmpty())
            return std::ranges::any_of(ScopeBody(lines, scope_), declares);
        return std::ranges::any_of(
            lines, [&](QStringView line) { return declares(line) || memberDefinition_.match(line).hasMatch(); });
    }

private:
    QString name_;
    QString scope_;
    QRegularExpression declaration_;
    QRegularExpression memberDefinition_;
};

// A span between backticks, or a link's target.
struct Cited {
    QString text;
    int line = 0;  // from 1, where it starts
    // A span's place in the page: from its opening backtick to just past
    // its closing one.
    qsizetype start = 0;
    qsizetype end = 0;
};

bool IsFence(const QString& line)
{
    return line.trimmed().startsWith(u"```");
}

// The spans between backticks, outside fenced code blocks. A span may run
// over a line break, which it reads as a space, but not over a blank line.
QList<Cited> BacktickSpans(const QString& page)
{
    QList<Cited> spans;
    const QStringList lines = page.split(u'\n');
    bool inFence = false;
    Cited open;  // open.line is 0 while no span is open
    qsizetype lineStart = 0;
    for (int i = 0; i < lines.size(); lineStart += lines[i].size() + 1, ++i) {
        const QString& line = lines[i];
        if (IsFence(line)) {
            inFence = !inFence;
            open = {};
            continue;
        }
        if (inFence)
            continue;
        if (line.trimmed().isEmpty())
            open = {};
        for (qsizetype column = 0; column < line.size(); ++column) {
            const QChar c = line[column];
            if (c != u'`') {
                if (open.line != 0)
                    open.text += c;
            } else if (open.line == 0) {
                open.line = i + 1;
                open.start = lineStart + column;
            } else {
                open.end = lineStart + column + 1;
                spans << open;
                open = {};
            }
        }
        if (open.line != 0)
            open.text += u' ';
    }
    return spans;
}

bool CrossesBlankLine(QStringView between)
{
    static const QRegularExpression blank(QStringLiteral(R"(\n[ \t]*\n)"));
    return blank.match(between).hasMatch();
}

// What may stand between two names of a list, or two files: "," "and"
// "or", on one line or over a line break, not over a blank line.
bool JoinsList(QStringView between)
{
    static const QRegularExpression joint(QStringLiteral(R"(^\s*(,|(,\s*)?(and|or))?\s*$)"));
    return joint.match(between).hasMatch() && !CrossesBlankLine(between);
}

// What may stand between the last name of a list and the first file that
// holds them: "(", ",", "in", "from", "is in".
bool TiesToFile(QStringView between)
{
    static const QRegularExpression joint(QStringLiteral(R"(^\s*(\(|,|(,\s*)?((is|are)\s+)?(in|from))\s*$)"));
    return joint.match(between).hasMatch() && !CrossesBlankLine(between);
}

// A name tied to the files said to hold it.
struct Tie {
    int name = 0;  // the index of its span
    QStringList files;
};

bool IsCode(const Cited& span)
{
    return KindOf(span.text) == CitationKind::Code;
}

bool IsPath(const Cited& span)
{
    return KindOf(span.text) == CitationKind::Path;
}

// The names that the text ties to files: a list of names, then files.
QList<Tie> TiesInText(const QString& page, const QList<Cited>& spans)
{
    const auto between = [&](int a, int b) {
        return QStringView(page).mid(spans[a].end, spans[b].start - spans[a].end);
    };
    QList<Tie> ties;
    for (int i = 0; i + 1 < spans.size(); ++i) {
        if (!IsCode(spans[i]) || !IsPath(spans[i + 1]) || !TiesToFile(between(i, i + 1)))
            continue;
        QStringList files{spans[i + 1].text};
        for (int k = i + 2; k < spans.size() && IsPath(spans[k]) && JoinsList(between(k - 1, k)); ++k)
            files << spans[k].text;
        for (int j = i; j >= 0 && IsCode(spans[j]); --j) {
            ties << Tie{j, files};
            if (j == 0 || !JoinsList(between(j - 1, j)))
                break;
        }
    }
    return ties;
}

// A cell of a table's row, from just past its "|" to the next.
struct Cell {
    qsizetype start = 0;
    qsizetype end = 0;
    QList<int> spans;
};

// The cells of the row on the page from start to end: split at each "|"
// outside backticks.
QList<Cell> CellsOf(const QString& page, qsizetype start, qsizetype end, const QList<Cited>& spans)
{
    QList<Cell> cells;
    bool inSpan = false;
    qsizetype cellStart = start;
    for (qsizetype at = start; at < end; ++at) {
        if (page[at] == u'`')
            inSpan = !inSpan;
        else if (page[at] == u'|' && !inSpan) {
            cells << Cell{cellStart, at, {}};
            cellStart = at + 1;
        }
    }
    cells << Cell{cellStart, end, {}};
    for (int i = 0; i < spans.size(); ++i)
        for (Cell& cell : cells)
            if (spans[i].start >= cell.start && spans[i].end <= cell.end)
                cell.spans << i;
    return cells;
}

// Whether a cell holds files and nothing else: paths joined by "," "and" "or".
bool HoldsFilesAlone(const QString& page, const Cell& cell, const QList<Cited>& spans)
{
    if (cell.spans.isEmpty())
        return false;
    qsizetype from = cell.start;
    for (const int i : cell.spans) {
        const QStringView before = QStringView(page).mid(from, spans[i].start - from);
        if (!IsPath(spans[i]) || !(from == cell.start ? before.trimmed().isEmpty() : JoinsList(before)))
            return false;
        from = spans[i].end;
    }
    return QStringView(page).mid(from, cell.end - from).trimmed().isEmpty();
}

// The names that a table's row ties to the files of its cells of files
// alone, but for those that the text ties already.
QList<Tie> TiesInTables(const QString& page, const QList<Cited>& spans, const QList<Tie>& inText)
{
    QList<Tie> ties;
    qsizetype lineStart = 0;
    for (const QString& line : page.split(u'\n')) {
        const qsizetype start = lineStart;
        lineStart += line.size() + 1;
        if (!line.trimmed().startsWith(u'|'))
            continue;
        const QList<Cell> cells = CellsOf(page, start, start + line.size(), spans);
        QStringList files;
        QList<int> named;
        for (const Cell& cell : cells) {
            if (HoldsFilesAlone(page, cell, spans))
                for (const int i : cell.spans)
                    files << spans[i].text;
            else
                named << cell.spans;
        }
        if (files.isEmpty())
            continue;
        for (const int i : std::as_const(named))
            if (IsCode(spans[i]) && std::ranges::none_of(inText, [i](const Tie& tie) { return tie.name == i; }))
                ties << Tie{i, files};
    }
    return ties;
}

// The targets of links and images, outside fenced code blocks, but for
// addresses of the web.
QList<Cited> LinkTargets(const QString& page)
{
    static const QRegularExpression link(QStringLiteral(R"(!?\[[^\]]*\]\(([^)\s]+)[^)]*\))"));
    QList<Cited> targets;
    const QStringList lines = page.split(u'\n');
    bool inFence = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (IsFence(lines[i]))
            inFence = !inFence;
        if (inFence)
            continue;
        for (QRegularExpressionMatchIterator it = link.globalMatch(lines[i]); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (!target.contains(u"://") && !target.startsWith(u"mailto:"))
                targets << Cited{target, i + 1};
        }
    }
    return targets;
}

// A heading's anchor as GitHub makes it: lower case, punctuation dropped,
// spaces made hyphens.
QString AnchorOf(const QString& heading)
{
    QString anchor;
    for (const QChar c : heading.toLower())
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            anchor += c;
        else if (c == u' ')
            anchor += u'-';
    return anchor;
}

bool HasAnchor(const QString& page, const QString& anchor)
{
    static const QRegularExpression heading(QStringLiteral(R"(^#+\s+(.*?)\s*$)"), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator it = heading.globalMatch(page); it.hasNext();)
        if (AnchorOf(it.next().captured(1)) == anchor)
            return true;
    return false;
}

}  // namespace

CitationKind KindOf(const QString& span)
{
    // A "/", or a file name's extension: lower case, so `docs.CitationsTest` is none.
    static const QRegularExpression path(QStringLiteral(R"(^(?=[\w.*/-]+$)(.*/.*|.*\.[a-z0-9*-]+)$)"));
    static const QRegularExpression outsideTree(QStringLiteral(R"(^(/|build(-[^/]*)?(/|$)))"));
    static const QRegularExpression code(
        QStringLiteral(R"(^[A-Za-z][A-Za-z0-9]*(::~?[A-Za-z][A-Za-z0-9]*)*(\(\)|\(\.\.\.\))?$)"));
    static const QRegularExpression qt(QStringLiteral(R"(^Q([A-Z]|t([0-9]|::|$)))"));
    if (path.match(span).hasMatch())
        return outsideTree.match(span).hasMatch() ? CitationKind::LeftOut : CitationKind::Path;
    if (code.match(span).hasMatch())
        return qt.match(span).hasMatch() ? CitationKind::LeftOut : CitationKind::Code;
    return CitationKind::LeftOut;
}

SourceTree::SourceTree(const QString& root) : root_(QDir(root).absolutePath())
{
    const QDir top(root_);
    const auto add = [&](const QFileInfo& entry) {
        paths_ << top.relativeFilePath(entry.filePath()) + (entry.isDir() ? QStringLiteral("/") : QString());
    };
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : top.entryInfoList(everything)) {
        // Builds and Git's own folder are not the tree's.
        if (entry.isDir() && (IsBuildFolder(entry.fileName()) || entry.fileName().startsWith(u'.')))
            continue;
        add(entry);
        if (entry.isDir())
            for (QDirIterator it(entry.filePath(), everything, QDirIterator::Subdirectories); it.hasNext();)
                add(QFileInfo(it.next()));
    }
    for (const QString& path : std::as_const(paths_)) {
        if (!path.endsWith(u".h") && !path.endsWith(u".cpp"))
            continue;
        sources_.insert(path, ReadText(top.filePath(path)).split(u'\n'));
        if (HoldsCitedCode(path))
            codeFiles_ << path;
    }
}

bool SourceTree::HasPath(const QString& path) const
{
    const QRegularExpression tail = PathsEndingWith(path);
    return std::ranges::any_of(paths_, [&](const QString& p) { return tail.match(p).hasMatch(); });
}

bool SourceTree::HasCode(const QString& citation) const
{
    return HoldsCode(codeFiles_, citation);
}

bool SourceTree::HoldsCode(const QStringList& sources, const QString& citation) const
{
    const CodeName name(citation);
    return std::ranges::any_of(sources, [&](const QString& path) { return name.In(sources_.value(path)); });
}

QStringList SourceTree::SourcesHolding(const QString& citation) const
{
    const CodeName name(citation);
    QStringList holding;
    for (const QString& path : codeFiles_)
        if (name.In(sources_.value(path)))
            holding << path;
    return holding;
}

QStringList SourceTree::SourcesAt(const QString& path) const
{
    const QRegularExpression tail = PathsEndingWith(path);
    QStringList sources;
    const auto add = [&](const QString& source) {
        if (sources_.contains(source) && !sources.contains(source))
            sources << source;
    };
    for (const QString& p : paths_) {
        if (!tail.match(p).hasMatch())
            continue;
        if (p.endsWith(u'/')) {
            for (const QString& source : paths_)
                if (source.startsWith(p))
                    add(source);
        } else if (sources_.contains(p)) {
            add(p);
            const QString base = p.left(p.lastIndexOf(u'.'));
            add(base + QStringLiteral(".h"));
            add(base + QStringLiteral(".cpp"));
        }
    }
    return sources;
}

QStringList StaleCitations(const QString& pageName, const QString& page, const SourceTree& tree, bool checkCode)
{
    QStringList stale;
    const auto complain = [&](const Cited& span, const QString& what) {
        stale << QStringLiteral("%1:%2: %3").arg(pageName).arg(span.line).arg(what);
    };
    for (const Cited& span : BacktickSpans(page)) {
        switch (KindOf(span.text)) {
        case CitationKind::Path:
            if (!tree.HasPath(span.text))
                complain(span, QStringLiteral("`%1` is no file or folder of the tree").arg(span.text));
            break;
        case CitationKind::Code:
            if (checkCode && !tree.HasCode(span.text))
                complain(span, QStringLiteral("`%1` is no function or declaration of the sources").arg(span.text));
            break;
        case CitationKind::LeftOut:
            break;
        }
    }
    if (checkCode) {
        const QList<Cited> spans = BacktickSpans(page);
        QList<Tie> ties = TiesInText(page, spans);
        ties << TiesInTables(page, spans, ties);
        for (const Tie& tie : std::as_const(ties)) {
            const Cited& name = spans[tie.name];
            QStringList sources;
            for (const QString& file : tie.files)
                sources << tree.SourcesAt(file);
            // A name the sources lack is said above; a file that is no C++ source ties nothing.
            if (sources.isEmpty() || !tree.HasCode(name.text) || tree.HoldsCode(sources, name.text))
                continue;
            QStringList cited;
            for (const QString& file : tie.files)
                cited << u'`' + file + u'`';
            complain(name, QStringLiteral("`%1` is not in %2 but in %3")
                               .arg(name.text, cited.join(QStringLiteral(", ")),
                                    tree.SourcesHolding(name.text).join(QStringLiteral(", "))));
        }
    }
    const QDir pageFolder = QFileInfo(QDir(tree.Root()).filePath(pageName)).dir();
    for (const Cited& link : LinkTargets(page)) {
        const QString file = link.text.section(u'#', 0, 0);
        const QString anchor = link.text.section(u'#', 1);
        const QString target = file.isEmpty() ? QDir(tree.Root()).filePath(pageName) : pageFolder.filePath(file);
        if (!QFileInfo::exists(target))
            complain(link, QStringLiteral("the link to %1 leads to no file").arg(link.text));
        else if (!anchor.isEmpty() && !HasAnchor(file.isEmpty() ? page : ReadText(target), anchor))
            complain(link, QStringLiteral("the link to %1 leads to no heading").arg(link.text));
    }
    return stale;
}
