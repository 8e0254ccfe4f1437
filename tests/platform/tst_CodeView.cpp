/*
 * Checks TCodeView, a read-only code viewer: its text, font and token colours, the marking and
 * scrolling of lines, links that are followed by F2 or Ctrl+click, and text search. The helpers
 * before the class read back what the view shows: KindAt turns a character's colour into a token
 * kind, and LineRect gives a line's place in the viewport. Tests that depend on geometry show the
 * widget and wait before they measure; the others work on a view that is never shown. Lines and
 * columns count from 0.
 */
#include "CodeView.h"
#include "TestRegistry.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// Roles left unset keep Qt's defaults: Link blue, LinkVisited magenta.
QPalette PaletteOf(const QColor& base, const QColor& text, const QColor& highlight)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, highlight);
    QColor placeholder = text;
    // PlaceholderText is made from the given text colour at about half opacity, so that this role
    // fits the palette under test and does not keep the default one's colour.
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    return palette;
}

// The lines are joined without a final newline, so the document has exactly count lines, numbered
// 0 to count - 1; a trailing newline would add an empty one and shift the cases at the end of the
// text.
QString CodeLines(int count)
{
    QStringList lines;
    for (int line = 0; line < count; ++line)
        lines << QStringLiteral("int line%1 = %1;").arg(line);
    return lines.join(u'\n');
}

// What the highlighter gave a character, named by the colour it has.
QString KindAt(const TCodeView& view, int position)
{
    // Highlighting is kept per block in its layout, not in the document's character formats, so
    // the document position is first turned into a block and a column within it.
    const QTextBlock block = view.document()->findBlock(position);
    const int column = position - block.position();
    // Taken from the view's present palette, so after a change of palette an outdated highlight
    // shows up as an unknown colour. Naming kinds by colour works only while the four colours
    // differ, which coloursReadOnTheirPalette checks.
    const TCodeColours colours = CodeColours(view.palette());
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // A range covers start up to but not including start + length: "return" at column 0 has
        // length 6 and covers columns 0 to 5.
        if (column < range.start || column >= range.start + range.length)
            continue;
        const QColor colour = range.format.foreground().color();
        if (colour == colours.keyword)
            return QStringLiteral("keyword");
        if (colour == colours.literal)
            return QStringLiteral("literal");
        if (colour == colours.comment)
            return QStringLiteral("comment");
        if (colour == colours.number)
            return QStringLiteral("number");
        // The colour's name goes into the result so that a failed comparison shows which colour
        // was found.
        return QStringLiteral("unknown colour ") + colour.name();
    }
    return QStringLiteral("plain");
}

// The rectangle of a caret at the start of the line, in viewport coordinates: its top is negative
// once the line has scrolled off above, and its height serves as the line height.
QRect LineRect(const TCodeView& view, int line)
{
    return view.cursorRect(QTextCursor(view.document()->findBlockByNumber(line)));
}

// A window whose layout gives the view its size only when it shows.
struct WindowWithView {
    QWidget window;
    // Created without a parent; addWidget on the window's layout gives it to the window, which
    // deletes it.
    TCodeView* view = new TCodeView;
    WindowWithView()
    {
        window.resize(300, 200);
        (new QVBoxLayout(&window))->addWidget(view);
        // Far more lines than 200 pixels can show, so the view has to scroll to reach a mark
        // further down.
        view->SetCode(CodeLines(200));
    }
};

void ShowAndWait(QWidget& widget)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

}  // namespace

class CodeViewTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheTextAsGiven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("accented letters") << QStringLiteral("// Déjà vu : « là-bas », œuvre, ÿ\nint é;");
        QTest::newRow("tabs") << QStringLiteral("\tif (a)\n\t\treturn;\t// fin");
        QTest::newRow("brace at column 0, empty lines") << QStringLiteral("void f()\n{\n\n    g();\n}\n");
        QTest::newRow("empty") << QString();
    }
    void showsTheTextAsGiven()
    {
        QFETCH(QString, text);
        TCodeView view;
        // The view is first given another text and a mark, so that the second SetCode has an old
        // mark and caret position to clear. On a fresh view the last two checks would pass without
        // any clearing.
        view.SetCode(CodeLines(40));
        view.MarkLines(30, 32);
        view.SetCode(text);
        QCOMPARE(view.toPlainText(), text);
        QCOMPARE(view.textCursor().position(), 0);
        QVERIFY(view.extraSelections().isEmpty());
    }

    void typingChangesNothingButTheTextCanBeCopied()
    {
        const QString code = QStringLiteral("void f()\n{\n\treturn;\n}");
        TCodeView view;
        view.SetCode(code);
        QVERIFY(view.isReadOnly());
        // Gives Ctrl+V something to insert; with an empty clipboard the paste would change nothing
        // even in an editable view.
        QApplication::clipboard()->setText(QStringLiteral("collé"));
        QTest::keyClicks(&view, QStringLiteral("abc"));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
            QTest::keyClick(&view, key);
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view.toPlainText(), code);

        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(view.textCursor().selectedText(), QStringLiteral("{"));
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        // The copy must come back with plain newlines and the tab intact, although the document
        // separates its lines by another character internally.
        QCOMPARE(QApplication::clipboard()->text(), code);
    }

    void readsAsReadOnlyTextToAScreenReader()
    {
        TCodeView view;
        view.setAccessibleName(QStringLiteral("Gestionnaire"));
        view.SetCode(QStringLiteral("int a;"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(accessible);
        // The role is the same for read-only and editable text; the two states checked next are
        // what tell a screen reader that nothing can be typed here.
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().readOnly);
        QVERIFY(!accessible->state().editable);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Gestionnaire"));
        QVERIFY(accessible->textInterface());
        QCOMPARE(accessible->textInterface()->text(0, 6), QStringLiteral("int a;"));
    }

    void usesTheFixedFontAtTheWidgetsSize()
    {
        QWidget parent;
        QFont font = parent.font();
        font.setPointSize(15);
        // The parent's font is set before the view is created: the view has to take the size, 15,
        // from it but the family from the system's fixed font.
        parent.setFont(font);
        auto* view = new TCodeView(&parent);
        QCOMPARE(view->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        QCOMPARE(view->font().pointSize(), 15);

        // Positions in this text: the tab is 0 and its x is 1; the second line starts at 3, with
        // four spaces, so its x is 7. The third line, 2000 characters long, is much wider than the
        // view and would be split if lines wrapped.
        view->SetCode(QStringLiteral("\tx\n    x\n") + QString(2000, u'y'));
        ShowAndWait(parent);
        const auto xAt = [&](int position) {
            QTextCursor cursor(view->document());
            cursor.setPosition(position);
            return view->cursorRect(cursor).left();
        };
        QCOMPARE(xAt(1), xAt(3 + 4));  // a tab reaches as far as four spaces
        QCOMPARE(view->document()->lastBlock().layout()->lineCount(), 1);
    }

    // Each row names a token and the one kind that all its characters must have. Several rows look
    // at what follows a literal or comment, because a scanner that ends one too early or too late
    // gives itself away in the next keyword.
    void coloursTokens_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("kind");
        // clang-format off
        QTest::newRow("keyword")                  << "return x;"                     << "return"         << "keyword";
        QTest::newRow("keyword within a word")    << "int returned;"                 << "returned"       << "plain";
        QTest::newRow("keyword in a literal")     << "f(\"for each\");"              << "for each"       << "literal";
        QTest::newRow("QStringLiteral contents")  << "QStringLiteral(\"class\")"     << "\"class\""      << "literal";
        QTest::newRow("QStringLiteral itself")    << "QStringLiteral(\"class\")"     << "QStringLiteral" << "plain";
        QTest::newRow("escaped quote")            << "f(\"a \\\"if\\\" b\", c)"      << "b\""            << "literal";
        QTest::newRow("after an escaped quote")   << "f(\"\\\"\"); while"            << "while"          << "keyword";
        // The double quote inside single quotes must not open a string, or the rest of the line,
        // with its keyword, would become a literal.
        QTest::newRow("quote as a character")     << "c = '\"'; if"                  << "if"             << "keyword";
        QTest::newRow("escaped character")        << "c = '\\''; else"               << "else"           << "keyword";
        QTest::newRow("character")                << "c = 'x';"                      << "'x'"            << "literal";
        // An unclosed string ends with its line, while an unclosed block comment, a few rows
        // below, runs on to the end of the text, empty lines included.
        QTest::newRow("literal ends with line")   << "s = \"open\nint"               << "int"            << "keyword";
        QTest::newRow("line comment")             << "x; // return it"               << "// return it"   << "comment";
        QTest::newRow("next line after comment")  << "// a\nint"                     << "int"            << "keyword";
        QTest::newRow("slashes in a literal")     << "f(\"http://x\"); new"          << "new"            << "keyword";
        QTest::newRow("division")                 << "a / b; if"                     << "if"             << "keyword";
        QTest::newRow("block comment")            << "/* for */ while"               << "/* for */"      << "comment";
        QTest::newRow("after a block comment")    << "/* for */ while"               << "while"          << "keyword";
        QTest::newRow("quote in a block comment") << "/* it's */ int"                << "int"            << "keyword";
        QTest::newRow("\"/*/\" does not close")   << "/*/ for */ int"                << "for"            << "comment";
        QTest::newRow("comment over lines")       << "/* a\nwhile b\n*/ for"         << "while b"        << "comment";
        QTest::newRow("after a long comment")     << "/* a\nwhile b\n*/ for"         << "for"            << "keyword";
        QTest::newRow("unclosed comment")         << "/*\nint a;\n\nint b;"          << "int b;"         << "comment";
        QTest::newRow("number")                   << "x = 42;"                       << "42"             << "number";
        QTest::newRow("hexadecimal")              << "x = 0x1F;"                     << "0x1F"           << "number";
        QTest::newRow("float with suffix")        << "x = 2.5f;"                     << "2.5f"           << "number";
        // A quote between digits belongs to the number. Read as the start of a character literal,
        // it would swallow the keyword after it.
        QTest::newRow("digit separators")         << "x = 1'000; if"                 << "1'000"          << "number";
        QTest::newRow("after digit separators")   << "x = 1'000; if"                 << "if"             << "keyword";
        QTest::newRow("digit within a word")      << "int x2;"                       << "x2"             << "plain";
        QTest::newRow("number in a comment")      << "// 42"                         << "42"             << "comment";
        // clang-format on
    }
    void coloursTokens()
    {
        QFETCH(QString, code);
        QFETCH(QString, token);
        QFETCH(QString, kind);
        TCodeView view;
        view.SetCode(code);
        // Takes the first place where the token occurs, so a new row must not have the same
        // characters earlier in its code.
        const int start = int(code.indexOf(token));
        QVERIFY(start >= 0);
        for (int position = start; position < start + token.size(); ++position) {
            if (code.at(position) != u'\n')
                QCOMPARE(KindAt(view, position), kind);
        }
    }

    void coloursReadOnTheirPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << PaletteOf(Qt::white, Qt::black, QColor(0x30, 0x8c, 0xc6));
        QTest::newRow("dark") << PaletteOf(QColor(0x1e, 0x1e, 0x1e), QColor(0xdc, 0xdc, 0xdc),
                                           QColor(0x2a, 0x82, 0xda));
    }
    void coloursReadOnTheirPalette()
    {
        QFETCH(QPalette, palette);
        const TCodeColours colours = CodeColours(palette);
        const QColor base = palette.color(QPalette::Base);
        const QList<QColor> texts = {palette.color(QPalette::Text), colours.keyword, colours.literal, colours.comment,
                                     colours.number};
        QSet<QRgb> distinct;
        for (const QColor& text : texts)
            distinct.insert(text.rgb());
        // The set drops equal colours, so the sizes match only if the text colour and the four
        // token colours are all different.
        QCOMPARE(distinct.size(), texts.size());
        QVERIFY(colours.markedLine != base);
        for (const QColor& text : texts) {
            // 4.5 is the minimum contrast WCAG asks for normal text. It has to hold on the marked
            // line's background as well as on the plain one, since any token can stand on a marked
            // line.
            QVERIFY2(ContrastRatio(text, base) >= 4.5, qPrintable(text.name()));
            QVERIFY2(ContrastRatio(text, colours.markedLine) >= 4.5, qPrintable(text.name()));
        }

        TCodeView view;
        view.SetCode(QStringLiteral("return 1;"));
        view.MarkLines(0, 0);
        // The palette changes after the text and mark are in place, so the view has to colour both
        // again; colours computed only in SetCode and MarkLines would be out of date here.
        view.setPalette(palette);
        QCOMPARE(KindAt(view, 0), QStringLiteral("keyword"));
        QCOMPARE(view.extraSelections().at(0).format.background().color(), colours.markedLine);
    }

    // The expected values follow WCAG's formula, (lighter + 0.05) / (darker + 0.05) on relative
    // luminance: black on white is 1.05 / 0.05 = 21, and blue, of luminance 0.0722, on white is
    // 1.05 / 0.1222 = 8.59.
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        QTest::newRow("grey just short of 4.5") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }
    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // Rounded to two decimals, as the expected values are. The swapped call must agree, since
        // the ratio does not depend on which colour is the text.
        QCOMPARE(std::round(ContrastRatio(a, b) * 100) / 100, ratio);
        QCOMPARE(std::round(ContrastRatio(b, a) * 100) / 100, ratio);
    }

    void marksExactlyTheGivenLines()
    {
        TCodeView view;
        view.resize(300, 200);
        view.SetCode(QStringLiteral("a\n\nb\n\nc\nd"));
        view.MarkLines(1, 3);
        ShowAndWait(view);
        const QImage image = view.viewport()->grab().toImage();
        const QColor marked = CodeColours(view.palette()).markedLine;
        for (int line = 0; line < view.blockCount(); ++line) {
            const QColor shown =
                image.pixelColor(image.width() / 2, LineRect(view, line).center().y());  // well past the text
            QCOMPARE(shown.rgb() == marked.rgb(), line >= 1 && line <= 3);
        }
    }

    // With ten lines the last valid number is 9, so 8 to 10 is out of range. A range that is only
    // partly valid is not cut to fit: it clears the mark like the others.
    void clearsTheMarkOnAnInvalidRange_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("none") << -1 << -1;
        QTest::newRow("reversed") << 5 << 3;
        QTest::newRow("before the text") << -2 << 3;
        QTest::newRow("past the text") << 8 << 10;
    }
    void clearsTheMarkOnAnInvalidRange()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        TCodeView view;
        view.SetCode(CodeLines(10));
        // Sets a valid mark first, so that there is something for the second call to remove.
        view.MarkLines(2, 4);
        view.MarkLines(first, last);
        QVERIFY(view.extraSelections().isEmpty());
    }

    void bringsTheMarkIntoView_data()
    {
        QTest::addColumn<bool>("markBeforeShowing");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");  // 0: as many lines as the view shows
        QTest::newRow("far down") << false << 150 << 3;
        QTest::newRow("far down, marked before showing") << true << 150 << 3;
        QTest::newRow("filling the view") << false << 150 << 0;
        QTest::newRow("filling the view, marked before showing") << true << 150 << 0;
        QTest::newRow("longer than the view") << false << 100 << 80;
        QTest::newRow("at the start") << false << 0 << 3;
        QTest::newRow("at the end") << false << 197 << 3;
    }
    void bringsTheMarkIntoView()
    {
        QFETCH(bool, markBeforeShowing);
        QFETCH(int, first);
        QFETCH(int, count);
        // The number of whole lines that fit is measured in a window of its own, because the rows
        // marked before showing need it while their view has no final size yet. The probe is gone
        // before the tested window appears.
        int linesShown = 0;
        {
            WindowWithView probe;
            ShowAndWait(probe.window);
            linesShown = probe.view->viewport()->height() / LineRect(*probe.view, 0).height();
        }
        // The last line is included: first 150 with count 3 marks 150 to 152, and count 0 marks
        // exactly as many lines as fit.
        const int last = first + (count > 0 ? count : linesShown) - 1;
        WindowWithView shown;
        TCodeView& view = *shown.view;
        // At this point the layout has not sized the view, so a scroll position worked out now
        // would be for the wrong height; the mark must still be in view after showing.
        if (markBeforeShowing)
            view.MarkLines(first, last);
        ShowAndWait(shown.window);
        if (!markBeforeShowing)
            view.MarkLines(first, last);

        const int lineHeight = LineRect(view, first).height();
        // The first marked line must be visible in every case, even when the mark is longer than
        // the view and its end cannot be.
        QVERIFY(LineRect(view, first).top() >= 0);
        if (first + linesShown < view.blockCount())  // else the text's end holds the view
            QVERIFY(LineRect(view, first).top() <= 3 * lineHeight);
        // The end of the mark must be visible too if it fits: a mark that fills the view leaves no
        // spare line above it, whereas 80 lines do not fit and are exempt.
        if (last - first < linesShown)
            QVERIFY(LineRect(view, last).bottom() < view.viewport()->height());
        QCOMPARE(view.textCursor().blockNumber(), first);
    }
    // F2 in a name, or right after it, follows it once; a name of Qt's and
    // a place outside every name follow nothing.
    void f2FollowsTheNameAtTheCaret_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("followed");
        // "    Get(Count());": Get at 4..6, Count at 8..12, not followable.
        QTest::newRow("in the name") << 5 << 0;
        QTest::newRow("at its start") << 4 << 0;
        QTest::newRow("right after it") << 7 << 0;
        QTest::newRow("in a name of Qt's") << 9 << -1;
        QTest::newRow("in no name") << 1 << -1;
    }
    void f2FollowsTheNameAtTheCaret()
    {
        QFETCH(int, position);
        QFETCH(int, followed);
        TCodeView view;
        view.SetCode(QStringLiteral("void f()\n{\n    Get(Count());\n}"));
        // Each link gives line, column, length, target and whether it can be followed. The second
        // covers Count but has false, so F2 there must do nothing although a link exists.
        view.SetLinks(
            {{2, 4, 3, QStringLiteral("TStrings::Get"), true}, {2, 8, 5, QStringLiteral("Qt — QList::count"), false}});
        int runs = 0;
        view.OnFollowLink = [&](TObject* Sender) {
            QCOMPARE(Sender, &view);
            ++runs;
        };
        QTextCursor caret(view.document()->findBlockByNumber(2));
        caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, position);
        view.setTextCursor(caret);
        QTest::keyClick(&view, Qt::Key_F2);
        // The handler receives only the sender, so it is FollowedLink that tells which link was
        // meant; both must agree that nothing was followed in the last two rows.
        QCOMPARE(runs, followed >= 0 ? 1 : 0);
        QCOMPARE(view.FollowedLink(), followed);
        QCOMPARE(view.toPlainText(), QStringLiteral("void f()\n{\n    Get(Count());\n}"));
    }

    // Ctrl over a followable name underlines it; a plain click selects text
    // as ever, a Ctrl+click follows.
    void ctrlShowsAndClickFollowsALink()
    {
        WindowWithView shown;
        shown.view->SetCode(QStringLiteral("int x = Get(1);"));
        shown.view->SetLinks({{0, 8, 3, QStringLiteral("TStrings::Get"), true}});
        ShowAndWait(shown.window);
        int runs = 0;
        shown.view->OnFollowLink = [&](TObject*) { ++runs; };
        QTextCursor inName(shown.view->document());
        // Get occupies positions 8 to 10, so 9 is inside the name. Its pixel position is read only
        // after the window is shown, when the layout is final.
        inName.setPosition(9);
        const QPoint point = shown.view->cursorRect(inName).center();
        // Returns the text of the first underlined extra selection, or an empty string if there is
        // none, so one comparison covers both the presence of the underline and its extent.
        const auto underlined = [&] {
            for (const QTextEdit::ExtraSelection& selection : shown.view->extraSelections())
                if (selection.format.fontUnderline())
                    return selection.cursor.selectedText();
            return QString();
        };
        QTest::mouseMove(shown.view->viewport(), point);
        QCOMPARE(underlined(), QString());
        // Built by hand because QTest::mouseMove cannot pass keyboard modifiers. No button is
        // held, so this is hovering and not a drag.
        QMouseEvent held(QEvent::MouseMove, point, shown.view->viewport()->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::ControlModifier);
        QApplication::sendEvent(shown.view->viewport(), &held);
        QCOMPARE(underlined(), QStringLiteral("Get"));
        // Without Ctrl the click must not follow, even though the name has just been underlined;
        // the modifiers of the click itself decide.
        QTest::mouseClick(shown.view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(runs, 0);
        QTest::mouseClick(shown.view->viewport(), Qt::LeftButton, Qt::ControlModifier, point);
        QCOMPARE(runs, 1);
    }

    // F3's search: the next place after the caret, then from the top again.
    void findNextGoesOnAndWrapsAround()
    {
        TCodeView view;
        view.SetCode(QStringLiteral("Get(a);\nget(b);\nPut(c);"));
        // The search ignores case and starts at the caret, so "get" finds "Get" at 0. That match
        // is then selected, and the next search goes on behind it to position 8, the start of the
        // second line; the third finds nothing further and wraps to 0.
        QVERIFY(view.FindNext(QStringLiteral("get")));
        QCOMPARE(view.textCursor().selectionStart(), 0);
        QVERIFY(view.FindNext(QStringLiteral("get")));
        QCOMPARE(view.textCursor().selectionStart(), 8);
        QVERIFY(view.FindNext(QStringLiteral("get")));
        QCOMPARE(view.textCursor().selectionStart(), 0);
        QVERIFY(!view.FindNext(QStringLiteral("absent")));
        // An empty text counts as not found, so a caller need not check for it before searching.
        QVERIFY(!view.FindNext(QString()));
    }
};

TABLORAMA_TEST(CodeViewTest)
#include "tst_CodeView.moc"
