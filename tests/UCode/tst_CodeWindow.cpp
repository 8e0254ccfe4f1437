// The code window on the real program: F1 from each window and page, what
// it preselects, the journal of the program's own events, the sources
// behind every binding, and "Copier".

#include "Application.h"
#include "FontChooser.h"
#include "Mouse.h"
#include "TestRegistry.h"
#include "UCode/Code.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "UcdrDragDrop/cdrDragDrop.h"
#include "Windows.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString Text(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QTreeWidgetItem* Heading(const QString& start)
{
    // Looks at top-level items only and gives null when none matches, which the tests also use to
    // check that a heading is absent.
    QTreeWidget* tree = frmCode->tvEvenements;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0).startsWith(start))
            return tree->topLevelItem(i);
    return nullptr;
}

// The latest action of the user's, as the tree shows it: its line, then
// each run two spaces further in than the run that caused it. Times read
// "hh:mm:ss"; with points, the points of drag events read "x, y".
QString ActionTree(const QTreeWidgetItem* action, bool points = true)
{
    QStringList lines;
    // A std::function, because the lambda has to call itself by name through its own capture. The
    // action stands at depth 0, a run it caused gets two spaces, and a run caused by that run
    // four.
    std::function<void(const QTreeWidgetItem*, int)> add = [&](const QTreeWidgetItem* item, int depth) {
        lines << QString(2 * depth, u' ') + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i), depth + 1);
    };
    add(action, 0);
    QString text = lines.join(u'\n');
    text.replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("hh:mm:ss"));
    // The minus sign is accepted too: "X = -3, Y = 40" becomes "X = x, Y = y".
    if (!points)
        text.replace(QRegularExpression(QStringLiteral("X = -?\\d+, Y = -?\\d+")), QStringLiteral("X = x, Y = y"));
    return text;
}

QTreeWidgetItem* LatestAction()
{
    // The tree lists the newest action first, so child 0 is the latest. Null when the heading is
    // missing or has nothing under it; callers check before they use it.
    QTreeWidgetItem* actions = Heading(QStringLiteral("Vos actions"));
    return actions && actions->childCount() > 0 ? actions->child(0) : nullptr;
}

// The first line of code shown, after the comment that says what it does.
QString FirstCodeLine(const QString& code)
{
    // Indented comments are passed over as well, but a blank line counts as code and would be
    // returned.
    for (const QString& line : code.split(u'\n'))
        if (!line.trimmed().startsWith(QStringLiteral("//")))
            return line;
    return {};
}

// The code of the selected handler is shown: its function's first line names it.
bool ShowsHandler(const QString& handler)
{
    // Both halves are needed: the selection says which handler the window believes it shows, the
    // text says which one it really shows. The "(" keeps a longer name that begins the same way
    // from matching.
    const TfrmCode::TListedHandler* selected = frmCode->SelectedHandler();
    return selected && selected->handler == handler &&
           FirstCodeLine(frmCode->codeGestionnaire->toPlainText()).contains(handler + u'(');
}

// The lines the view marks, one a line.
QString MarkedLines(const TCodeView* view)
{
    // Takes every extra selection whatever its format, unlike MarkedCode, which keeps full-width
    // marks only and trims their lines.
    QStringList lines;
    for (const QTextEdit::ExtraSelection& mark : view->extraSelections())
        lines << mark.cursor.block().text();
    return lines.join(u'\n');
}

// Where the sources compiled in define a function, found without the
// locator: "UPrincipale/Principale.cpp:30".
QString DefinitionPlace(const QString& file, const QString& function)
{
    // Reads the compiled-in source directly, so that the expected place does not come from the
    // code being tested.
    QFile source(QStringLiteral(":/sources/") + file);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("No source %s compiled in.", qPrintable(file));
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
    // Only a definition that starts its line with "void " is found. Indexes start at 0 and the
    // places shown at 1, so a match at index 29 gives ":30".
    for (int line = 0; line < lines.size(); ++line)
        if (lines[line].startsWith(QStringLiteral("void ") + function + u'('))
            return QStringLiteral("%1:%2").arg(file).arg(line + 1);
    // qFatal ends the program, so no value has to be returned on this path.
    qFatal("No %s in %s.", qPrintable(function), qPrintable(file));
}

TcdrDragDrop* Frame()
{
    // Searched by type at any depth under the drag-and-drop page; null if the page holds no such
    // frame.
    return frmOnglet->tbshtDragDrop->findChild<TcdrDragDrop*>();
}

QWidget* ControlNamed(const QString& name)
{
    if (name == "nothing")
        return nullptr;
    if (auto* control = frmOnglet->findChild<QWidget*>(name))
        return control;
    // A misspelt name in a data row stops the run here, with the name in the message, instead of
    // handing the caller a null control.
    qFatal("No control named \"%s\" in the tab window.", qPrintable(name));
}

TTabSheet* PageNamed(const QString& name)
{
    // Pages are matched by object name within this list only, so a page added to the tab window
    // has to be added here before a data row can name it.
    for (TTabSheet* page : {frmOnglet->tbshtPolice, frmOnglet->tbshtDateHeure, frmOnglet->tbshtGeo,
                            frmOnglet->tbshtLangage, frmOnglet->tbshtDragDrop})
        if (page->objectName() == name)
            return page;
    qFatal("No page named \"%s\".", qPrintable(name));
}

// Presses F1 in window, then runs inside while the code window is shown, and
// closes it with Escape, as a user would.
void WithCodeWindow(QWidget* window, const std::function<void()>& inside)
{
    const bool shown = Windows::WhileShown(
        frmCode, [window] { QTest::keyClick(window, Qt::Key_F1); },
        [&] {
            // A failed QVERIFY inside returns from that function only, so Escape is still sent and
            // the window does not stay open over the tests that follow.
            inside();
            QTest::keyClick(frmCode->tvEvenements, Qt::Key_Escape);
        });
    // Tells a window that never appeared from checks that failed inside it: without this, a dead
    // F1 would skip every check in silence.
    QVERIFY2(shown, "F1 showed no code window");
    QVERIFY(!frmCode->isVisible());
}

// Puts the caret in the first name written after text in the view's code,
// then follows it with F2, or with Ctrl+click.
void Follow(TCodeView* view, const QString& text, const QString& name, bool byMouse = false)
{
    const QString code = view->toPlainText();
    // The search for name starts where text starts, not after it, so the name may be part of the
    // text. With "lsPolice->Items().Get(" as text, "Items" and "Get" are both found within that
    // call.
    const qsizetype at = code.indexOf(name, code.indexOf(text));
    // Both positions are checked, because a missing text gives -1 as the starting point and the
    // name could then still be looked for near the end of the code.
    QVERIFY2(code.indexOf(text) >= 0 && at >= 0, qPrintable(text + QStringLiteral(" in ") + code));
    QTextCursor caret(view->document());
    // One past the first letter, so that the caret is inside the name and not on the border with
    // what precedes it.
    caret.setPosition(int(at) + 1);
    view->setFocus();
    // Setting the cursor also scrolls it into view, which the click below needs: its point must
    // lie in the visible part.
    view->setTextCursor(caret);
    if (!byMouse) {
        QTest::keyClick(view, Qt::Key_F2);
        return;
    }
    // cursorRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the view itself.
    const QPoint point = view->cursorRect(caret).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, point);
}

// The lines of code the view marks, joined.
QString MarkedCode(const TCodeView* view)
{
    QStringList lines;
    // Marks that cover part of a line lack the full-width property and are left out; only whole
    // marked lines remain.
    for (const QTextEdit::ExtraSelection& mark : view->extraSelections())
        if (mark.format.boolProperty(QTextFormat::FullWidthSelection))
            lines << mark.cursor.block().text().trimmed();
    return lines.join(u'\n');
}

}  // namespace

// The tests share one set of windows and one journal and run in the order declared. A test that
// depends on what was recorded clears the journal first, and one that changes a window's size puts
// it back.
class CodeWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test; the frm pointers used by the helpers above
    // count on it.
    void initTestCase() { Windows::CreateProgramWindows(); }

    // Every handler the program binds, read from the sources compiled in.
    void everyBindingIsFoundInTheSources()
    {
        const TSourceFiles sources(QStringLiteral(":/sources"));
        // Faults are collected instead of stopping at the first one, so a single run names every
        // binding that needs attention.
        QStringList checked;
        QStringList missing;
        for (const TEventBase* event : TEventBase::All()) {
            if (!event->Bound())
                continue;
            const QString handler = Text(event->HandlerName());
            const QString owner = event->Owner() ? event->Owner()->objectName() : QString();
            const std::optional<TSourceExtract> function = sources.Function(handler);
            if (!function) {
                missing << handler;
                continue;
            }
            // A good extract has the handler's name on the line it gives as nameLine and ends with
            // the function's closing brace. A cut one line short or long fails the second
            // condition.
            const QStringList lines = function->Text().split(u'\n');
            if (!lines[function->nameLine].contains(handler + u'(') || lines.last() != QStringLiteral("}"))
                missing << handler + QStringLiteral(" (cut wrong)");
            // The application's F1 is bound by the code window, not by a layout of a named component.
            if (owner.isEmpty())
                continue;
            // The layout is asked for by the owner's name together with the place of the binding,
            // since the name alone does not say where the event was bound.
            const std::optional<TSourceExtract> layout = sources.Layout(owner, event->BindingPlace());
            // Lines that only steer the formatter are not the program's to show.
            for (const std::optional<TSourceExtract>& shown : {function, layout})
                if (shown && shown->Text().contains(QStringLiteral("clang-format")))
                    missing << handler + QStringLiteral(" (shows a formatter's line)");
            // The name is looked for from the first marked line to the end of the extract. If
            // marked->first is 3, the lines with indexes 0 to 2 do not count, so a name standing
            // only above the mark is an error.
            if (!layout || !layout->marked)
                missing << owner + QStringLiteral(" (no layout)");
            else if (!layout->Text().split(u'\n').mid(layout->marked->first).join(u'\n').contains(owner))
                missing << owner + QStringLiteral(" (marks lines that do not name it)");
            // Reached only for events whose owner has a name, so the application's own handler is
            // never in this list.
            checked << handler;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        // Guards against a loop that passes because it saw nothing: with no event listed or bound,
        // missing would be empty too. These handlers belong to different windows and kinds of
        // owner.
        for (const char* handler : {"TfrmOnglet::btnMemoClick", "TfrmPrincipale::actnGeoExecute",
                                    "TcdrDragDrop::lsDragDrop", "TfrmOnglet::Timer1Timer", "TfrmOnglet::FormCreate"})
            QVERIFY2(checked.contains(QString::fromLatin1(handler)), handler);
    }

    // Before the user has done anything, F1 selects no run of the program's:
    // in the main window nothing, with a line that says what to do; in the
    // tab window the command that opened it.
    void f1AtStartUpSelectsNoRunOfTheProgram()
    {
        // Drops whatever was recorded while the windows were made, so that nothing can pass for an
        // action of the user's.
        EventJournal().Clear();
        // Waits until a run of the program's is in the journal. There must be one for F1 to leave
        // unselected, and for its heading to be shown.
        QTRY_VERIFY(!EventJournal().Actions(false).empty());  // the clock ticks
        WithCodeWindow(frmPrincipale, [] {
            QVERIFY(Heading(QStringLiteral("Exécutions du programme")));
            QVERIFY(!Heading(QStringLiteral("Vos actions")));
            QCOMPARE(frmCode->SelectedHandler(), nullptr);
            QVERIFY(frmCode->lblGestionnaire->Caption().contains(QStringLiteral("appuyez sur F1")));
            QVERIFY(frmCode->codeGestionnaire->toPlainText().isEmpty());
        });
        // Cleared again, so that the command that opens the tab window is the user's action F1 has
        // to find.
        EventJournal().Clear();
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [] {
            WithCodeWindow(frmOnglet, [] {
                QVERIFY(ShowsHandler(QStringLiteral("TfrmPrincipale::actnOuvrirExecute")));
                // The levels of the tree are heading, action, run. The selected item is a run, so
                // its parent is the action and the parent of that is the heading.
                QCOMPARE(frmCode->tvEvenements->currentItem()->parent()->parent(),
                         Heading(QStringLiteral("Vos actions")));
            });
        }));
    }

    // One input, the runs it caused as the tree shows them, and the first
    // run selected with its code. Points of the mouse are left out here.
    void f1OpensOnTheLatestAction_data()
    {
        // The action is a text that Act carries out, except "Ctrl+G", which the test sends itself.
        // The handler is the one whose code must be shown, and the tree is the text ActionTree
        // gives with the points left out.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("tree");
        // clang-format off
        QTest::newRow("an arrow button")
            << "click SpBtnDown" << "TfrmOnglet::SpBtnClick"
            << "Clic, à hh:mm:ss\n"
               "  SpBtnDown.OnClick → TfrmOnglet::SpBtnClick(Sender = SpBtnDown)";
        // The calendar's change is caused by the button's handler, so it stands one level further
        // in, at four spaces, and not beside it.
        QTest::newRow("> and the calendar's change")
            << "click sbtnNextMonth" << "TfrmOnglet::sbtnDateHeureClick"
            << "Clic, à hh:mm:ss\n"
               "  sbtnNextMonth.OnClick → TfrmOnglet::sbtnDateHeureClick(Sender = sbtnNextMonth)\n"
               "    Calendar.OnChange → TfrmOnglet::CalendarChange(Sender = Calendar)";
        // Two boxes run and no more: Act unticks all the style boxes first and the dialog answers
        // bold and italic, so underline and strikeout do not change.
        QTest::newRow("Police and the font dialog")
            << "Police, bold italic" << "TfrmOnglet::btnPoliceClick"
            << "Clic, à hh:mm:ss\n"
               "  btnPolice.OnClick → TfrmOnglet::btnPoliceClick(Sender = btnPolice)\n"
               "    ckGras.OnClick → TfrmOnglet::ckClick(Sender = ckGras)\n"
               "    ckItalique.OnClick → TfrmOnglet::ckClick(Sender = ckItalique)";
        QTest::newRow("a command by its shortcut")
            << "Ctrl+G" << "TfrmPrincipale::actnGeoExecute"
            << "Ctrl+G, à hh:mm:ss\n"
               "  actnGeo.OnExecute → TfrmPrincipale::actnGeoExecute(Sender = actnGeo)";
        // The key runs the same two events as a drop, on the target list, with the list left
        // behind as Source.
        QTest::newRow("Alt+Right")
            << "Alt+Right" << "TcdrDragDrop::lsDragOver"
            << "Alt+Droite, à hh:mm:ss\n"
               "  lsArrivee.OnDragOver → TcdrDragDrop::lsDragOver(Sender = lsArrivee, Source = lsDepart, X = x, Y = y, State = dsDragMove, Accept = true)\n"
               "  lsArrivee.OnDragDrop → TcdrDragDrop::lsDragDrop(Sender = lsArrivee, Source = lsDepart, X = x, Y = y)";
        // Runs that repeat share one row with a count. The row of lsDepart reads dsDragLeave
        // because the pointer goes on from it to lsArrivee.
        QTest::newRow("a mouse drop")
            << "drag" << "TcdrDragDrop::lsDragOver"
            << "Glisser-déposer, à hh:mm:ss\n"
               "  lsDepart.OnDragOver → TcdrDragDrop::lsDragOver(Sender = lsDepart, Source = lsDepart, X = x, Y = y, State = dsDragLeave, Accept = true), 2 fois\n"
               "  lsArrivee.OnDragOver → TcdrDragDrop::lsDragOver(Sender = lsArrivee, Source = lsDepart, X = x, Y = y, State = dsDragMove, Accept = true), 4 fois\n"
               "  lsArrivee.OnDragDrop → TcdrDragDrop::lsDragDrop(Sender = lsArrivee, Source = lsDepart, X = x, Y = y)";
        // The error appears on the action, on the run that failed and in a row of its own below
        // that run, which names the function that raised it. The drag-over run before it succeeded
        // and carries none. The -1 is the index Act sets for an empty selection.
        QTest::newRow("an empty move")
            << "Alt+Right, nothing selected" << "TcdrDragDrop::lsDragOver"
            << "Alt+Droite, à hh:mm:ss — Erreur : Indice de liste hors limites (-1)\n"
               "  lsArrivee.OnDragOver → TcdrDragDrop::lsDragOver(Sender = lsArrivee, Source = lsDepart, X = x, Y = y, State = dsDragMove, Accept = true)\n"
               "  lsArrivee.OnDragDrop → TcdrDragDrop::lsDragDrop(Sender = lsArrivee, Source = lsDepart, X = x, Y = y) — Erreur : Indice de liste hors limites (-1)\n"
               "    Erreur levée par TStrings::Get";
        // The failing run is a direct child of the action here, so the row that names
        // TStrings::Get is at the third level; followsANameBackAndForward selects that same row.
        QTest::newRow("Ajouter au memo, nothing selected")
            << "click btnMemo" << "TfrmOnglet::btnMemoClick"
            << "Clic, à hh:mm:ss — Erreur : Indice de liste hors limites (-1)\n"
               "  btnMemo.OnClick → TfrmOnglet::btnMemoClick(Sender = btnMemo) — Erreur : Indice de liste hors limites (-1)\n"
               "    Erreur levée par TStrings::Get";
        // clang-format on
    }
    void f1OpensOnTheLatestAction()
    {
        QFETCH(QString, action);
        QFETCH(QString, handler);
        QFETCH(QString, tree);
        MessageBoxRecorder boxes;
        // Shared by both ways of opening the code window below. It runs while that window is
        // shown, because the tree is read from it.
        const auto checkCodeWindow = [&] {
            QTreeWidgetItem* latest = LatestAction();
            QVERIFY(latest);
            QCOMPARE(ActionTree(latest, false), tree);
            // The first run is the one expected to be selected, even when later ones failed or
            // were caused by it.
            QCOMPARE(frmCode->tvEvenements->currentItem(), latest->child(0));
            QVERIFY2(ShowsHandler(handler), qPrintable(FirstCodeLine(frmCode->codeGestionnaire->toPlainText())));
        };
        // This shortcut belongs to the main window, so F1 is pressed there once the window it
        // opens has gone. The other actions need the tab window open around them.
        if (action == "Ctrl+G") {
            EventJournal().Clear();
            QVERIFY(Windows::WhileModal([] { QTest::keyClick(frmPrincipale, Qt::Key_G, Qt::ControlModifier); }, [] {}));
            WithCodeWindow(frmPrincipale, checkCodeWindow);
            return;
        }
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [&] {
            // An equal action left by an earlier row would join this one in a single entry with a
            // count, and the expected first lines have none.
            EventJournal().Clear();
            Act(action);
            WithCodeWindow(frmOnglet, checkCodeWindow);
        }));
    }

    // A move by key and a drop run the same handlers on the target, with the
    // same arguments but the point.
    void aMoveAndADropRunTheSameHandlers()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnDrag, [] {
            EventJournal().Clear();
            Act(QStringLiteral("Alt+Right"));
            // Copied out of the journal before the drag is recorded, since the latest action is at
            // index 0 and the drag takes that place.
            const TJournalAction move = EventJournal().Actions(true).at(0);
            Act(QStringLiteral("drag"));
            const TJournalAction drop = EventJournal().Actions(true).at(0);
            QCOMPARE(move.runs.size(), std::size_t(2));
            // A drag passes over both lists and may record more runs than the key does, so only a
            // minimum is asked of it.
            QVERIFY(drop.runs.size() >= 2);
            for (size_t i = 0; i < 2; ++i) {
                const TJournalRun& byKey = move.runs[i];
                // Lines the two runs of the key up with the last two of the drop: out of 7 runs, i
                // = 0 takes index 5 and i = 1 takes index 6.
                const TJournalRun& byMouse = drop.runs[drop.runs.size() - 2 + i];
                QCOMPARE(byKey.event, byMouse.event);
                QCOMPARE(byKey.depth, byMouse.depth);
                // Indexes 2 and 3 are X and Y, which differ between key and mouse. OnDragDrop
                // takes four parameters, so the test against parameterCount leaves out 4 and 5 for
                // it.
                for (int argument : {0, 1, 4, 5})  // Sender, Source, State, Accept
                    if (argument < byKey.parameterCount)
                        QCOMPARE(byKey.arguments[size_t(argument)].component +
                                     QString::number(byKey.arguments[size_t(argument)].number),
                                 byMouse.arguments[size_t(argument)].component +
                                     QString::number(byMouse.arguments[size_t(argument)].number));
            }
            // A move drops at the end of the other list.
            const QPoint end = Frame()->lsArrivee->viewport()->rect().bottomLeft();
            // Run 1 is the drop and its arguments 2 and 3 are the point, expected at the bottom
            // left corner of the list's visible area.
            QCOMPARE(QPoint(move.runs[1].arguments[2].number, move.runs[1].arguments[3].number), end);
        }));
    }

    // The focused control's handlers are listed under their own heading, run
    // or not, so F1 still reaches a control's code before it is used.
    void theFocusedControlsHandlersAreListed_data()
    {
        // The page is made active before the window opens, and focus names the control that gets
        // the keyboard. The handler belongs to the first binding listed for that control, and
        // layoutLine is a piece of code its layout must show.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("layoutLine");
        // clang-format off
        QTest::newRow("a button")           << "tbshtPolice"    << "btnMemo"       << "TfrmOnglet::btnMemoClick"      << "btnMemo->OnClick";
        QTest::newRow("a style box")        << "tbshtPolice"    << "ckBarre"       << "TfrmOnglet::ckClick"           << "\"ckBarre\"";
        QTest::newRow("the calendar")       << "tbshtDateHeure" << "Calendar"      << "TfrmOnglet::CalendarChange"    << "Calendar->OnChange";
        QTest::newRow("a date step")        << "tbshtDateHeure" << "sbtnNextMonth" << "TfrmOnglet::sbtnDateHeureClick" << "\"sbtnNextMonth\"";
        QTest::newRow("a country button")   << "tbshtGeo"       << "btnMajuscule"  << "TfrmOnglet::btnMajusculeClick" << "btnMajuscule->OnClick";
        QTest::newRow("the day draw")       << "tbshtLangage"   << "btnJour"       << "TfrmOnglet::btnJourClick"      << "btnJour->OnClick";
        // The layout makes this list by calling List, so the call is looked for here and not a
        // line that sets OnDragOver.
        QTest::newRow("a list of the frame")<< "tbshtDragDrop"  << "lsArrivee"     << "TcdrDragDrop::lsDragOver"      << "List(\"lsArrivee\"";
        // The same handler as SpBtnDown's in the table of actions: one function serves several
        // buttons, and the layout tells which of them is meant.
        QTest::newRow("the frame's button") << "tbshtGeo"       << "plbtnTrans"    << "TfrmOnglet::SpBtnClick"        << "plbtnTrans->OnClick";
        // clang-format on
    }
    void theFocusedControlsHandlersAreListed()
    {
        QFETCH(QString, page);
        QFETCH(QString, focus);
        QFETCH(QString, handler);
        QFETCH(QString, layoutLine);
        frmOnglet->PageControl->SetActivePage(PageNamed(page));
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [&] {
            QWidget* control = ControlNamed(focus);
            control->setFocus();
            // Noted before F1 to show afterwards that looking at the code changed nothing in the
            // tab window.
            const QString date = frmOnglet->lblDate->Caption();
            WithCodeWindow(frmOnglet, [&] {
                QVERIFY(QApplication::activeModalWidget() == frmCode);
                // The code window must belong to the window F1 was pressed in, not to the main
                // one, or it could open behind the modal tab window.
                QCOMPARE(frmCode->windowHandle()->transientParent(), frmOnglet->windowHandle());
                QTreeWidgetItem* bound = Heading(QStringLiteral("Gestionnaires de ") + focus);
                QVERIFY(bound && bound->childCount() > 0);
                // Chosen as a user would: the layout's first binding of the control.
                frmCode->tvEvenements->setCurrentItem(bound->child(0));
                QVERIFY2(ShowsHandler(handler), qPrintable(bound->child(0)->text(0)));
                const QString layout = frmCode->codeMiseEnPage->toPlainText();
                QVERIFY2(layout.contains(layoutLine), qPrintable(layout));
                // Finding the right layout is not enough: the marked lines themselves must name
                // the control.
                QVERIFY2(MarkedLines(frmCode->codeMiseEnPage).contains(focus),
                         qPrintable(MarkedLines(frmCode->codeMiseEnPage)));
            });
            // Lets pending events run first, since focus and activation may return only after the
            // code window has closed.
            Settle();
            QCOMPARE(QApplication::focusWidget(), control);
            QCOMPARE(frmOnglet->PageControl->ActivePage(), PageNamed(page));
            QCOMPARE(frmOnglet->lblDate->Caption(), date);
            QVERIFY(frmOnglet->isVisible());
            // The tab window is modal again: closing the code window ended its own modal state and
            // not the one beneath it.
            QVERIFY(QApplication::activeModalWidget() == frmOnglet);
        }));
    }

    // In the main window after a command: its code, from the sources; the
    // list is taken at F1, so the clock's ticks do not move it.
    void f1InTheMainWindowShowsTheLatestCommand()
    {
        QVERIFY(Windows::WhileModal([] { QTest::keyClick(frmPrincipale, Qt::Key_D, Qt::ControlModifier); }, [] {}));
        Settle(1100);  // a tick or more after the command
        // Noted just before F1, to be compared once the code window has closed.
        QWidget* focused = QApplication::focusWidget();
        WithCodeWindow(frmPrincipale, [] {
            QCOMPARE(frmCode->windowHandle()->transientParent(), frmPrincipale->windowHandle());
            QVERIFY(ShowsHandler(QStringLiteral("TfrmPrincipale::actnDateExecute")));
            // The caption is the file and the line, worked out here from the source text, so it
            // stays right when lines are added above the function.
            QCOMPARE(frmCode->lblGestionnaire->Caption(),
                     DefinitionPlace(QStringLiteral("UPrincipale/Principale.cpp"),
                                     QStringLiteral("TfrmPrincipale::actnDateExecute")));
            // ActionTree replaces the times, so the comparison after the wait is about the rows
            // and their counts.
            const QString before = ActionTree(Heading(QStringLiteral("Exécutions du programme")));
            const QString clock = frmOnglet->lblHeure->Caption();
            // Longer than a second, so that the clock ticks at least once while the window is
            // open.
            Settle(1200);
            QCOMPARE(ActionTree(Heading(QStringLiteral("Exécutions du programme"))), before);
            // Gives the comparison above its meaning: the clock did tick, so an unchanged list was
            // held still and not merely idle.
            QVERIFY(frmOnglet->lblHeure->Caption() != clock);  // the clock goes on
        });
        Settle();
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(QApplication::activeWindow() == frmPrincipale);
    }

    void aRepeatedActionIsOneEntryWithItsCount()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo, [] {
            // Clicks left by an earlier test could otherwise add to the count of three or make a
            // second entry.
            EventJournal().Clear();
            for (int i = 0; i < 3; ++i)
                QTest::mouseClick(frmOnglet->btnMajuscule, Qt::LeftButton);
            WithCodeWindow(frmOnglet, [] {
                QCOMPARE(Heading(QStringLiteral("Vos actions"))->childCount(), 1);
                // Only the start is compared, because the time of the last click follows it.
                QVERIFY2(LatestAction()->text(0).startsWith(QStringLiteral("Clic, 3 fois, dernière à ")),
                         qPrintable(LatestAction()->text(0)));
            });
        }));
    }

    // Neither F1 nor what the user does in the code window is journaled.
    void theCodeWindowLeavesNoRow()
    {
        // The number of entries would not show an action folded into an existing one as a repeat,
        // so the latest sequence number is compared as well.
        const int before = int(EventJournal().Actions(true).size());
        // Needs an action of the user's in the journal; the clicks of the test before this one are
        // still there.
        const long latest = EventJournal().LatestUsersAction()->sequence;
        WithCodeWindow(frmPrincipale, [] {
            QTest::keyClick(frmCode->tvEvenements, Qt::Key_Down);
            frmCode->btnCopier->click();
            QTest::keyClick(frmCode, Qt::Key_F1);  // already open: nothing
            QVERIFY(frmCode->isVisible());
        });
        QCOMPARE(int(EventJournal().Actions(true).size()), before);
        QCOMPARE(EventJournal().LatestUsersAction()->sequence, latest);
    }

    void f1InAnOpenMenuOpensNothing()
    {
        QMenu* menu = frmPrincipale->menuContextuel;
        // popup returns at once, where exec would wait for the menu to close, so the test can go
        // on and send the key.
        menu->popup(frmPrincipale->mapToGlobal(QPoint(40, 60)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_F1);
        // Gives a window that F1 might have opened the time to appear; checking at once could miss
        // it.
        Settle();
        QVERIFY(!frmCode->isVisible());
        // An open menu would keep the keyboard and the mouse from the tests that follow.
        menu->close();
    }

    void f1DuringADragCancelsIt()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnDrag, [] {
            TcdrDragDrop* frame = Frame();
            // The number of items before the drag; a drop that still went through would lower it.
            const int departs = frame->lsDepart->count();
            HeldMouse mouse;
            const QPoint from = frame->lsDepart->visualItemRect(frame->lsDepart->item(0)).center();
            mouse.Press(frame->lsDepart->viewport(), from);
            mouse.MoveTo(frame->lsDepart->viewport(), from + QPoint(0, 8));
            // Makes sure a drag has begun: without one, the later checks would pass with nothing
            // cancelled.
            QVERIFY(Dragging());
            WithCodeWindow(frmOnglet, [] { QVERIFY(!Dragging()); });
            // The button comes up over the other list, where a drag still alive would drop its
            // item.
            mouse.Release(frame->lsArrivee->viewport(), {40, 40});
            QCOMPARE(frame->lsDepart->count(), departs);
        }));
    }

    void copierPutsTheShownCodeOnTheClipboard()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnLangage, [] {
            frmOnglet->btnJour->setFocus();
            WithCodeWindow(frmOnglet, [] {
                for (TTabSheet* page : {frmCode->tbshtGestionnaire, frmCode->tbshtMiseEnPage}) {
                    frmCode->pcCode->SetActivePage(page);
                    // Sent to whichever control of the code window has the focus, because the
                    // accelerator of "Copier" must work from any of them.
                    QTest::keyClick(frmCode->focusWidget(), Qt::Key_C, Qt::AltModifier);
                    const TCodeView* shown =
                        page == frmCode->tbshtGestionnaire ? frmCode->codeGestionnaire : frmCode->codeMiseEnPage;
                    // An empty view would equal an empty clipboard, so the code has to be there
                    // before the two are compared.
                    QVERIFY(!shown->toPlainText().isEmpty());
                    // A button's accelerator clicks it a moment later, as the button shows it pushed.
                    QTRY_COMPARE(QGuiApplication::clipboard()->text(), shown->toPlainText());
                }
            });
        }));
    }

    // "Ajouter au memo" with nothing selected: Get is one F2 away, back and
    // forward go along the path, and a new row starts another.
    void followsANameBackAndForward()
    {
        MessageBoxRecorder boxes;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [] {
            EventJournal().Clear();
            Act(QStringLiteral("click btnMemo"));
            WithCodeWindow(frmOnglet, [] {
                frmCode->pcCode->SetActivePage(frmCode->tbshtGestionnaire);
                TCodeView* code = frmCode->codeGestionnaire;
                // Used twice below, for "Get" and later for "Items", both of which stand in this
                // one call.
                const QString call = QStringLiteral("lsPolice->Items().Get(");
                // A path starts with the bare name of the selected handler; names reached by
                // following carry their class, as in "TStrings::Get".
                QCOMPARE(frmCode->Path(), QStringList{QStringLiteral("btnMemoClick")});
                // Nothing has been followed yet, so there is nowhere to go back to.
                QVERIFY(!frmCode->btnGestionnairePrecedent->isEnabled());
                Follow(code, call, QStringLiteral("Get"));
                QCOMPARE(frmCode->Path(),
                         (QStringList{QStringLiteral("btnMemoClick"), QStringLiteral("TStrings::Get")}));
                QVERIFY(FirstCodeLine(code->toPlainText()).contains(QStringLiteral("TStrings::Get(")));
                QVERIFY2(frmCode->lblGestionnaire->Caption().startsWith(QStringLiteral("platform/Strings.cpp:")),
                         qPrintable(frmCode->lblGestionnaire->Caption()));
                // The keyboard stays in the code after a jump, so that Alt+Left works at once
                // without a click.
                QCOMPARE(QApplication::focusWidget(), code);

                QTest::keyClick(code, Qt::Key_Left, Qt::AltModifier);
                QVERIFY(ShowsHandler(QStringLiteral("TfrmOnglet::btnMemoClick")));
                QCOMPARE(frmCode->Path(), QStringList{QStringLiteral("btnMemoClick")});
                // Going back shortens the path shown but keeps what lay ahead, until another name
                // is followed.
                QVERIFY(frmCode->btnGestionnaireSuivant->isEnabled());
                QTest::keyClick(code, Qt::Key_Right, Qt::AltModifier);
                QCOMPARE(frmCode->Path().last(), QStringLiteral("TStrings::Get"));

                // Following from further back forgets what lay ahead, as a browser does.
                frmCode->btnGestionnairePrecedent->click();
                // Followed with Ctrl+click this time, so that both ways of following are covered.
                Follow(code, call, QStringLiteral("Items"), true);
                // "TStrings::Get" is gone from the path: the new name takes its place and does not
                // come after it.
                QCOMPARE(frmCode->Path(),
                         (QStringList{QStringLiteral("btnMemoClick"), QStringLiteral("TListBox::Items")}));
                QVERIFY(!frmCode->btnGestionnaireSuivant->isEnabled());

                // The error's row: the function that refused -1, its refusal marked.
                QTreeWidgetItem* raised = LatestAction()->child(0)->child(0);
                // The latest action's first child is the click's run, and the first child of that
                // run is the row of the error.
                QVERIFY(raised);
                QCOMPARE(raised->text(0), QStringLiteral("Erreur levée par TStrings::Get"));
                frmCode->tvEvenements->setCurrentItem(raised);
                // Selecting a row starts a new path with a single name, so nothing remains of
                // "btnMemoClick" or "TListBox::Items".
                QCOMPARE(frmCode->Path(), QStringList{QStringLiteral("Get")});
                QVERIFY2(MarkedCode(code).contains(QStringLiteral("CheckIndex(index")), qPrintable(MarkedCode(code)));
                QVERIFY(frmCode->lblGestionnaire->Caption().startsWith(QStringLiteral("platform/Strings.cpp:")));
            });
        }));
    }

    // Names from Qt lead nowhere: F2 on one changes nothing.
    void aNameOfQtIsNotALink()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [] {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
            // With the journal cleared next, F1 has no action to open on and falls back on the
            // focused button, whose handler holds the line followed below.
            frmOnglet->btnMemo->setFocus();
            EventJournal().Clear();
            WithCodeWindow(frmOnglet, [] {
                frmCode->pcCode->SetActivePage(frmCode->tbshtGestionnaire);
                TCodeView* code = frmCode->codeGestionnaire;
                const QStringList path = frmCode->Path();
                Follow(code, QStringLiteral("const QString item"), QStringLiteral("QString"));
                QCOMPARE(frmCode->Path(), path);
                // At least one link must be marked as not followable and say in its hint that the
                // name is Qt's, so the user learns why F2 does nothing.
                bool toldQt = false;
                for (const TCodeLink& link : code->Links())
                    toldQt |= !link.followable && link.hint.startsWith(QStringLiteral("Qt — "));
                QVERIFY(toldQt);
            });
        }));
    }

    // Ctrl+F, part of a name, Enter: its definition joins the path; F3
    // finds the typed text again in the code shown.
    void searchesByPartOfANameThenFindsAgain()
    {
        WithCodeWindow(frmPrincipale, [] {
            frmCode->pcCode->SetActivePage(frmCode->tbshtGestionnaire);
            frmCode->tvEvenements->setFocus();
            QTest::keyClick(frmCode->tvEvenements, Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(QApplication::focusWidget(), frmCode->edRecherche);
            // Typed in lower case and cut short on purpose: the search must still propose
            // "RewriteNames".
            QTest::keyClicks(frmCode->edRecherche, QStringLiteral("rewritenam"));
            // The list of proposals opens a little after the typing, so the test waits for it.
            QTRY_VERIFY(frmCode->edRecherche->completer()->popup()->isVisible());
            QVERIFY(frmCode->edRecherche->completer()->popup()->model()->rowCount() >= 1);
            // The keys go to the list itself, which has the keyboard while it is open: Down takes
            // the first proposal and Return accepts it.
            QTest::keyClick(frmCode->edRecherche->completer()->popup(), Qt::Key_Down);
            QTest::keyClick(frmCode->edRecherche->completer()->popup(), Qt::Key_Return);
            QCOMPARE(frmCode->Path().last(), QStringLiteral("RewriteNames"));
            // Accepting a proposal must add its name once and not twice.
            QCOMPARE(frmCode->Path().count(QStringLiteral("RewriteNames")), 1);
            QVERIFY(frmCode->lblGestionnaire->Caption().startsWith(QStringLiteral("UOnglet/Geo.cpp:")));

            frmCode->edRecherche->SetText(QStringLiteral("names"));
            TCodeView* code = frmCode->codeGestionnaire;
            QTest::keyClick(frmCode->edRecherche, Qt::Key_F3);
            // "names" was typed and "Names" is selected, so this search ignores case too.
            QCOMPARE(code->textCursor().selectedText(), QStringLiteral("Names"));
            const int first = code->textCursor().position();
            QTest::keyClick(frmCode->edRecherche, Qt::Key_F3);
            // The second F3 must go on from the first match; finding the same one again would
            // leave the position where it was.
            QVERIFY(code->textCursor().position() > first);
        });
    }

    // The list, the pages and the buttons follow the window's size, with
    // even margins.
    void layoutFollowsTheWindowsSize()
    {
        WithCodeWindow(frmPrincipale, [] {
            // Gives a control's rectangle in the client area's coordinates, as controls nested in
            // different parents cannot be compared by their own positions.
            const auto inClient = [](QWidget* control) {
                return QRect(control->mapTo(frmCode->Client(), QPoint(0, 0)), control->size());
            };
            const QRect client = frmCode->Client()->rect();
            const QRect tree = inClient(frmCode->tvEvenements);
            const QRect pages = inClient(frmCode->pcCode);
            const QRect fermer = inClient(frmCode->btnFermer);
            // right() is the last pixel inside, so equal margins give equal numbers: in a client
            // 800 wide, right() is 799, a button ending at 791 leaves 8, and the list must start
            // at 8.
            QCOMPARE(tree.left(), client.right() - fermer.right());
            QCOMPARE(inClient(frmCode->lblEvenements).left(), tree.left());
            QCOMPARE(pages.left(), tree.left());
            QCOMPARE(client.bottom() - fermer.bottom(), tree.left());

            frmCode->resize(frmCode->size() + QSize(160, 120));
            // The layout follows a resize only when its events are handled, so the first
            // comparison waits; those after it can be made directly.
            QTRY_COMPARE(frmCode->tvEvenements->width(), tree.width() + 160);
            QCOMPARE(frmCode->pcCode->width(), pages.width() + 160);
            // The list may share the added height with the pages, so only growth is required here
            // and no exact figure.
            QVERIFY(frmCode->pcCode->height() > pages.height());
            QCOMPARE(inClient(frmCode->btnFermer).right(), fermer.right() + 160);
            QCOMPARE(inClient(frmCode->btnFermer).bottom(), fermer.bottom() + 120);
            // Puts the size back, as the same window serves the tests that follow.
            frmCode->resize(frmCode->size() - QSize(160, 120));
        });
    }

    // A list of the frame is made by a helper that binds its events: the
    // layout marks the call, and following it marks the binding inside.
    void theListHelpersBindingIsMarked()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnDrag, [] {
            Frame()->lsArrivee->setFocus();
            EventJournal().Clear();
            WithCodeWindow(frmOnglet, [] {
                QVERIFY(frmCode->SelectedHandler());
                // Taken from the selection and not written out, so that the binding checked below
                // is that of the very event F1 chose.
                const QString event = QString::fromLatin1(frmCode->SelectedHandler()->eventName);
                frmCode->pcCode->SetActivePage(frmCode->tbshtMiseEnPage);
                TCodeView* layout = frmCode->codeMiseEnPage;
                QVERIFY2(MarkedCode(layout).contains(QStringLiteral("List(\"lsArrivee\"")),
                         qPrintable(MarkedCode(layout)));
                // Text and name begin at the same place, so the caret lands in the call itself.
                Follow(layout, QStringLiteral("List(\"lsArrivee\""), QStringLiteral("List"));
                QCOMPARE(frmCode->Path().last(), QStringLiteral("TcdrDragDrop::List"));
                // The helper binds more than one event; the marked line must be the one for the
                // selected event.
                QVERIFY2(MarkedCode(layout).contains(QStringLiteral("->") + event + QStringLiteral(" = Bind")),
                         qPrintable(MarkedCode(layout)));
                QVERIFY(frmCode->lblMiseEnPage->Caption().startsWith(
                    QStringLiteral("UcdrDragDrop/cdrDragDropLayout.cpp:")));
            });
        }));
    }

    void closeBoxAndFermerCloseItToo_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Fermer") << "Fermer";
        QTest::newRow("close box") << "close box";
    }
    void closeBoxAndFermerCloseItToo()
    {
        QFETCH(QString, how);
        // WithCodeWindow is not used because it closes with Escape, and here another way of
        // closing is the subject.
        const bool shown = Windows::WhileShown(
            frmCode, [] { QTest::keyClick(frmPrincipale, Qt::Key_F1); },
            [&] {
                if (how == "Fermer")
                    QTest::mouseClick(frmCode->btnFermer, Qt::LeftButton);
                else if (how == "close box")
                    frmCode->close();
                else
                    QFAIL("unknown way to close");
            });
        QVERIFY(shown);
        QVERIFY(!frmCode->isVisible());
        // The main window takes input again, so the code window's modal state ended with it.
        QVERIFY(frmPrincipale->isEnabled());
    }

private:
    // Does one input in the tab window, which has to be open already. A check that fails here
    // leaves this function only, and the caller goes on.
    static void Act(const QString& action)
    {
        TcdrDragDrop* frame = Frame();
        if (action.startsWith(QStringLiteral("click "))) {
            // Drops the six characters of "click ", so "click btnMemo" looks for "btnMemo".
            auto* button = frmOnglet->findChild<QAbstractButton*>(action.mid(6));
            QVERIFY(button);
            // The mouse can reach a button only on the active page. One whose parent is not a page
            // leaves the pages as they are.
            if (auto* page = qobject_cast<TTabSheet*>(button->parentWidget()))
                frmOnglet->PageControl->SetActivePage(page);
            // Removes any selection, as the expected error names index -1.
            if (button == frmOnglet->btnMemo)
                frmOnglet->lsPolice->SetItemIndex(-1);
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (action == "Police, bold italic") {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
            for (TCheckBox* box : {frmOnglet->ckGras, frmOnglet->ckItalique, frmOnglet->ckSouligne, frmOnglet->ckBarre})
                box->SetChecked(false);
            // Unticking a box from code can run its handler as a click does, so the journal is
            // cleared after the boxes are reset and before the click that counts.
            EventJournal().Clear();
            // Answers the font dialog in the user's place, and must stay alive until the click
            // below has returned. It sets bold and italic, then returns true to accept.
            const FontDialogAnswer boldItalic([](TFontChooser& chooser) {
                chooser.SelectStyle(QFont::Bold, true);
                return true;
            });
            QTest::mouseClick(frmOnglet->btnPolice, Qt::LeftButton);
        } else if (action.startsWith(QStringLiteral("Alt+Right"))) {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtDragDrop);
            frame->lsDepart->setFocus();
            // Index 0 gives the move an item to take; -1 makes the same key end in the error one
            // row expects.
            frame->lsDepart->SetItemIndex(action.endsWith(QStringLiteral("nothing selected")) ? -1 : 0);
            QTest::keyClick(frame->lsDepart, Qt::Key_Right, Qt::AltModifier);
        } else if (action == "drag") {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtDragDrop);
            HeldMouse mouse;
            const QPoint from = frame->lsDepart->visualItemRect(frame->lsDepart->item(0)).center();
            mouse.Press(frame->lsDepart->viewport(), from);
            // A short move inside the source list starts the drag before the pointer leaves it, so
            // lsDepart gets drag-over runs as well.
            mouse.MoveTo(frame->lsDepart->viewport(), from + QPoint(0, 8));
            mouse.MoveTo(frame->lsArrivee->viewport(), {40, 30});
            mouse.MoveTo(frame->lsArrivee->viewport(), {40, 40});
            mouse.Release(frame->lsArrivee->viewport(), {40, 40});
        } else {
            // A row with a misspelt action fails with its text, where silence would leave the
            // journal empty and the reason unclear.
            QFAIL(qPrintable(QStringLiteral("No action \"%1\" in this test.").arg(action)));
        }
    }
};

// The .moc file has to be included after this, because the Q_OBJECT class is defined in a source
// file and not in a header.
TABLORAMA_TEST(CodeWindowTest)
#include "tst_CodeWindow.moc"
