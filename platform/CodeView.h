#pragma once
// A read-only view of C++ source: the system's fixed-width font, colours for
// keywords, literals, comments and numbers, a block of lines that can be
// marked and brought into view, and names that lead elsewhere, as in an IDE:
// Ctrl+click or F2 follows one. A keyboard user moves a caret through it and
// selects, so a screen reader reads it as read-only text; its accessible name
// is the user's to set.

#include "ColourScheme.h"
#include "Events.h"
#include "Properties.h"

#include <QColor>
#include <QPlainTextEdit>
#include <vector>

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

// A name in the code. One that can be followed is underlined while Ctrl is
// held over it; every one tells its hint when the pointer rests on it.
struct TCodeLink {
    int line = 0;  // from 0
    int column = 0;
    int length = 0;
    QString hint;
    bool followable = true;
};

class TCodeView : public QPlainTextEdit, public TControlProperties<TCodeView> {
    Q_OBJECT
    CONTROL_PROPERTIES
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

    // The names of the code shown; SetCode clears them.
    void SetLinks(std::vector<TCodeLink> links);
    const std::vector<TCodeLink>& Links() const;
    // The link last followed, as an index into Links(); -1 before any.
    int FollowedLink() const;
    // Selects where text next stands after the caret, from the top again
    // past the end, case ignored; false when it stands nowhere.
    bool FindNext(const QString& text);

    // Runs when the user follows a link: Ctrl+click on it, or F2 with the
    // caret in it or right after it.
    TEvent<TNotifyEvent> OnFollowLink{this, "OnFollowLink"};

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void ApplyColours();
    void PaintMark();
    void ScrollToMark();
    // The link at a place in the text, or -1.
    int LinkAt(const QTextCursor& place) const;
    void Hover(int link);
    void Follow(int link);

    std::vector<TCodeLink> links_;
    int hovered_ = -1;
    int followed_ = -1;

    TCppHighlighter* highlighter_;
    TCodeColours colours_;
    int markFirst_ = -1;
    int markLast_ = -1;
    bool scrollOnShow_ = false;
};
