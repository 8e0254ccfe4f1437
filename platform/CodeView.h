#pragma once
// A read-only view of C++ source: the system's fixed-width font, colours for
// keywords, literals, comments and numbers, and a block of lines that can be
// marked and brought into view. A keyboard user moves a caret through it and
// selects, so a screen reader reads it as read-only text; its accessible name
// is the user's to set.

#include <QColor>
#include <QPlainTextEdit>

class QPalette;
class TCppHighlighter;

// The colours of code on a palette's Base. Each text colour keeps a contrast
// of at least 4.5:1 (WCAG) with Base and with the marked lines' background,
// when the palette's own Text does.
struct TCodeColours {
    QColor keyword;
    QColor literal;
    QColor comment;
    QColor number;
    QColor markedLine;
};
TCodeColours CodeColours(const QPalette& palette);

// WCAG's contrast ratio of two opaque colours, from 1 (same luminance) to 21
// (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

class TCodeView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TCodeView(QWidget* parent = nullptr);

    // Shows the text as given, caret at the start, no line marked.
    void SetCode(const QString& text);
    // Marks lines first to last (from 0, both included) and moves the caret
    // to the first, where a screen reader reads on from. A range that is
    // empty or reaches past the text clears the mark.
    void MarkLines(int first, int last);
    // Scrolls so the line is the first shown, or as near the top as the text
    // lets it come.
    void ShowLine(int line);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyColours();
    void PaintMark();
    void ScrollToMark();

    TCppHighlighter* highlighter_;
    TCodeColours colours_;
    int markFirst_ = -1;
    int markLast_ = -1;
    bool scrollOnShow_ = false;
};
