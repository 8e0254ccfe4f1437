#include "Citations.h"

#include "SourceLocator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The folders whose sources code citations may name: the program's, and the
// tests' shared helpers and random-input test. Other tests hold fixtures
// that would answer for names the program has lost.
bool HoldsCitedCode(const QString& path)
{
    static const QRegularExpression folders(
        QStringLiteral("^(app|program|platform|U[^/]*|tests/common|tests/random)/"));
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

// A span between backticks, or a link's target.
struct Cited {
    QString text;
    int line = 0;  // from 1, where it starts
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
    for (int i = 0; i < lines.size(); ++i) {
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
        for (const QChar c : line) {
            if (c != u'`') {
                if (open.line != 0)
                    open.text += c;
            } else if (open.line == 0) {
                open.line = i + 1;
            } else {
                spans << open;
                open = {};
            }
        }
        if (open.line != 0)
            open.text += u' ';
    }
    return spans;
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
    for (const QString& path : std::as_const(paths_))
        if (HoldsCitedCode(path))
            codeFiles_ << ReadText(top.filePath(path)).split(u'\n');
}

bool SourceTree::HasPath(const QString& path) const
{
    QString pattern = QRegularExpression::escape(path);
    pattern.replace(QStringLiteral("\\*"), QStringLiteral("[^/]*"));
    const QRegularExpression tail(QStringLiteral("(^|/)%1$").arg(pattern));
    return std::ranges::any_of(paths_, [&](const QString& p) { return tail.match(p).hasMatch(); });
}

bool SourceTree::HasCode(const QString& citation) const
{
    QString name = citation;
    for (const QString& call : {QStringLiteral("(...)"), QStringLiteral("()")})
        if (name.endsWith(call))
            name.chop(call.size());
    for (const QStringList& lines : codeFiles_)
        if (FindFunction(lines, name))
            return true;
    const qsizetype scopeEnd = name.lastIndexOf(QStringLiteral("::"));
    const QString scope = scopeEnd < 0 ? QString() : name.left(scopeEnd).section(QStringLiteral("::"), -1);
    const QRegularExpression declaration = DeclarationOf(scopeEnd < 0 ? name : name.mid(scopeEnd + 2));
    const auto declares = [&](QStringView line) { return declaration.match(line).hasMatch(); };
    for (const QStringList& lines : codeFiles_) {
        if (scope.isEmpty() ? std::ranges::any_of(lines, declares)
                            : std::ranges::any_of(ScopeBody(lines, scope), declares))
            return true;
    }
    return false;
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
