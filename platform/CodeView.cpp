#include "CodeView.h"

#include "Dispatch.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>
#include <initializer_list>

namespace {

// t of the way from a to b, opaque whatever their alpha.
QColor Mix(const QColor& a, const QColor& b, float t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// A palette colour as it shows on Base: some, PlaceholderText among them,
// are half transparent.
QColor OnBase(const QPalette& palette, QPalette::ColorRole role)
{
    const QColor colour = palette.color(role);
    return Mix(palette.color(QPalette::Base), colour, colour.alphaF());
}

// The hue, moved towards the palette's text colour until it reads on every
// background; the text colour itself when nothing short of it does.
QColor Readable(const QColor& hue, const QColor& text, std::initializer_list<QColor> backgrounds)
{
    for (int tenths = 0; tenths < 10; ++tenths) {
        const QColor colour = Mix(hue, text, tenths / 10.0f);
        if (std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& background) {
                return ContrastRatio(colour, background) >= MinimumTextContrast;
            }))
            return colour;
    }
    return text;
}

// clang-format off
const QStringList Keywords = {
    "alignas", "alignof", "auto", "bool", "break", "case", "catch", "char", "char16_t", "char32_t", "char8_t",
    "class", "co_await", "co_return", "co_yield", "concept", "const", "const_cast", "consteval", "constexpr",
    "constinit", "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "final", "float", "for", "friend", "goto", "if", "inline", "int",
    "long", "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "override", "private", "protected",
    "public", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static", "static_assert",
    "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef",
    "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while",
};
// clang-format on

// The tokens that get a colour. A line is scanned from left to right and
// each token is taken whole, so a keyword, a quote or a "//" inside a literal
// or a comment stays part of it. A literal ends at its first unescaped quote,
// or at the end of the line.
const QRegularExpression& Tokens()
{
    static const QRegularExpression tokens = [] {
        const QStringList kinds = {
            QStringLiteral(R"re((?<comment>//.*))re"),
            QStringLiteral(R"re((?<blockComment>/\*))re"),
            QStringLiteral(R"re((?<literal>"(?:[^"\\]|\\.)*"?|'(?:[^'\\]|\\.)*'?))re"),
            QStringLiteral(R"re((?<number>\b\d(?:'?[\w.])*))re"),  // 0x1F, 1'000, 2.5f
            QStringLiteral(R"re((?<keyword>\b(?:%1)\b))re").arg(Keywords.join(u'|')),
        };
        return QRegularExpression(kinds.join(u'|'));
    }();
    return tokens;
}

}  // namespace

TCodeColours CodeColours(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = OnBase(palette, QPalette::Text);
    const QColor markedLine = Mix(base, OnBase(palette, QPalette::Highlight), 0.25f);
    const auto readable = [&](QPalette::ColorRole role) {
        return Readable(OnBase(palette, role), text, {base, markedLine});
    };
    return {
        .keyword = readable(QPalette::Link),
        .literal = readable(QPalette::LinkVisited),
        .comment = readable(QPalette::PlaceholderText),
        .number = readable(QPalette::Highlight),
        .markedLine = markedLine,
    };
}

class TCppHighlighter : public QSyntaxHighlighter {
public:
    explicit TCppHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

    void SetColours(const TCodeColours& colours)
    {
        keyword_.setForeground(colours.keyword);
        keyword_.setFontWeight(QFont::Bold);
        literal_.setForeground(colours.literal);
        comment_.setForeground(colours.comment);
        comment_.setFontItalic(true);
        number_.setForeground(colours.number);
        rehighlight();
    }

protected:
    void highlightBlock(const QString& line) override
    {
        setCurrentBlockState(Code);
        qsizetype at = previousBlockState() == InBlockComment ? BlockComment(line, 0, 0) : 0;
        while (at < line.size()) {
            const QRegularExpressionMatch token = Tokens().match(line, at);
            if (!token.hasMatch())
                return;
            if (token.hasCaptured(u"blockComment")) {
                // From after the "/*", so that "/*/" opens a comment and does not close it.
                at = BlockComment(line, token.capturedStart(), token.capturedEnd());
                continue;
            }
            setFormat(token.capturedStart(), token.capturedLength(), FormatOf(token));
            at = token.capturedEnd();
        }
    }

private:
    enum BlockState { Code, InBlockComment };

    // Colours a block comment from start to its "*/", or to the end of the
    // line when it goes on into the next; returns where it ends.
    qsizetype BlockComment(const QString& line, qsizetype start, qsizetype searchFrom)
    {
        const qsizetype close = line.indexOf(u"*/", searchFrom);
        const qsizetype end = close < 0 ? line.size() : close + 2;
        if (close < 0)
            setCurrentBlockState(InBlockComment);
        setFormat(start, end - start, comment_);
        return end;
    }

    const QTextCharFormat& FormatOf(const QRegularExpressionMatch& token) const
    {
        if (token.hasCaptured(u"comment"))
            return comment_;
        if (token.hasCaptured(u"literal"))
            return literal_;
        if (token.hasCaptured(u"number"))
            return number_;
        return keyword_;
    }

    QTextCharFormat keyword_;
    QTextCharFormat literal_;
    QTextCharFormat comment_;
    QTextCharFormat number_;
};

TCodeView::TCodeView(QWidget* parent) : QPlainTextEdit(parent), highlighter_(new TCppHighlighter(document()))
{
    setReadOnly(true);
    // Read-only alone lets only the mouse select; the keyboard gets a caret too.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setLineWrapMode(NoWrap);
    // Ctrl over a name shows it can be followed, with no button held.
    viewport()->setMouseTracking(true);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (font().pixelSize() > 0)
        fixed.setPixelSize(font().pixelSize());
    else
        fixed.setPointSizeF(font().pointSizeF());
    setFont(fixed);  // its FontChange sets the tab stops
    ApplyColours();
}

void TCodeView::SetCode(const QString& text)
{
    setPlainText(text);
    links_.clear();
    hovered_ = -1;
    MarkLines(-1, -1);  // the old mark's lines are not these
}

void TCodeView::SetLinks(std::vector<TCodeLink> links)
{
    links_ = std::move(links);
    hovered_ = -1;
    PaintMark();
}

const std::vector<TCodeLink>& TCodeView::Links() const
{
    return links_;
}

int TCodeView::FollowedLink() const
{
    return followed_;
}

bool TCodeView::FindNext(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (find(text))
        return true;
    moveCursor(QTextCursor::Start);
    return find(text);
}

void TCodeView::MarkLines(int first, int last)
{
    const bool valid = 0 <= first && first <= last && last < blockCount();
    markFirst_ = valid ? first : -1;
    markLast_ = valid ? last : -1;
    PaintMark();
    scrollOnShow_ = false;
    if (!valid)
        return;
    setTextCursor(QTextCursor(document()->findBlockByNumber(first)));
    // A hidden view does not have its size yet; its window's layout gives it
    // one when it shows.
    if (isVisible())
        ScrollToMark();
    else
        scrollOnShow_ = true;
}

void TCodeView::ShowLine(int line)
{
    // A plain text edit scrolls by lines: the scroll bar's value is the first
    // line shown, and with no wrapping a line is a block.
    verticalScrollBar()->setValue(line);
}

void TCodeView::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ApplyColours();
    else if (event->type() == QEvent::FontChange)
        setTabStopDistance(4 * QFontMetricsF(font()).horizontalAdvance(u' '));
}

void TCodeView::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    if (scrollOnShow_) {
        scrollOnShow_ = false;
        ScrollToMark();
    }
}

// F2 follows the name at the caret, as in an IDE; Ctrl pressed or released
// over a name shows or hides that it can be followed.
void TCodeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        QTextCursor before = textCursor();
        int link = LinkAt(before);
        if (link < 0 && before.positionInBlock() > 0) {
            before.movePosition(QTextCursor::PreviousCharacter);
            link = LinkAt(before);
        }
        if (link >= 0)
            Follow(link);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Control)
        Hover(LinkAt(cursorForPosition(viewport()->mapFromGlobal(QCursor::pos()))));
}

void TCodeView::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Control)
        Hover(-1);
}

void TCodeView::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    const bool control = event->modifiers() & Qt::ControlModifier;
    Hover(control ? LinkAt(cursorForPosition(event->position().toPoint())) : -1);
}

void TCodeView::mousePressEvent(QMouseEvent* event)
{
    const int link = LinkAt(cursorForPosition(event->position().toPoint()));
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier) && link >= 0) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
        Follow(link);
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

// A name's hint, where the pointer rests: where it is defined, or that it
// is Qt's or the standard library's.
bool TCodeView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int link = LinkAt(cursorForPosition(help->pos()));
        if (link >= 0)
            QToolTip::showText(help->globalPos(), links_[size_t(link)].hint, viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

int TCodeView::LinkAt(const QTextCursor& place) const
{
    const int line = place.blockNumber();
    const int column = place.positionInBlock();
    for (size_t link = 0; link < links_.size(); ++link) {
        const TCodeLink& name = links_[link];
        if (name.line == line && name.column <= column && column < name.column + name.length)
            return int(link);
    }
    return -1;
}

void TCodeView::Hover(int link)
{
    if (link >= 0 && !links_[size_t(link)].followable)
        link = -1;
    if (link == hovered_)
        return;
    hovered_ = link;
    viewport()->setCursor(link >= 0 ? Qt::PointingHandCursor : Qt::IBeamCursor);
    PaintMark();
}

void TCodeView::Follow(int link)
{
    if (!links_[size_t(link)].followable)
        return;
    followed_ = link;
    Fire(OnFollowLink, this);
}

void TCodeView::ApplyColours()
{
    colours_ = CodeColours(palette());
    highlighter_->SetColours(colours_);
    PaintMark();
}

// One selection a line, each an empty cursor on its line: a full-width
// selection then covers the line even when it is empty. The name under the
// pointer, while Ctrl is held, is underlined in the link colour.
void TCodeView::PaintMark()
{
    QList<QTextEdit::ExtraSelection> marks;
    for (int line = markFirst_; line >= 0 && line <= markLast_; ++line) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document()->findBlockByNumber(line));
        mark.format.setBackground(colours_.markedLine);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    if (hovered_ >= 0) {
        const TCodeLink& name = links_[size_t(hovered_)];
        QTextEdit::ExtraSelection underline;
        underline.cursor = QTextCursor(document()->findBlockByNumber(name.line));
        underline.cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, name.column);
        underline.cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, name.length);
        underline.format.setFontUnderline(true);
        underline.format.setForeground(colours_.keyword);
        marks.append(underline);
    }
    setExtraSelections(marks);
}

// A line or two above the mark show where it sits, as long as the whole mark
// still fits below them.
void TCodeView::ScrollToMark()
{
    const double lineHeight = blockBoundingRect(document()->firstBlock()).height();
    const int linesShown = lineHeight > 0 ? int(viewport()->height() / lineHeight) : 0;
    const int spare = linesShown - (markLast_ - markFirst_ + 1);
    ShowLine(markFirst_ - std::clamp(spare, 0, 2));
}
