/*
 * Drives list boxes with simulated mouse input and checks when a drag starts, what the controls
 * under the pointer are told, which cursor shows and what ends the drag. The drag tests build a
 * DragBench, whose handlers write into its events list, move the mouse across it, and then compare
 * Dragging(), the override cursor and that list. The drag and the override cursor belong to the
 * whole process, not to a bench, so both the bench's destructor and cleanup() cancel what a failed
 * check left going. The last test uses no mouse: it checks what deleting a row does to a list's
 * selection.
 */
#include "Answers.h"
#include "DragDrop.h"
#include "Forms.h"
#include "ListBoxes.h"
#include "Mouse.h"
#include "TestRegistry.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A source list, a list that takes drops when told to, and a button that
// knows nothing of drags; every drag event is written down.
struct DragBench {
    // Declared first because the members below take its address as their parent while they are
    // initialised. It is also destroyed last, and deletes the lists and the button with it.
    QWidget window;
    TListBox* source = new TListBox(&window);
    TListBox* target = new TListBox(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Rien"), &window);
    // Read by the drag-over handler at each call, so a test can change the answer in the middle of
    // a drag.
    bool targetAccepts = true;
    QStringList events;
    QPoint dropPosition;
    // -2 is neither a row nor the -1 that stands for no selection, so a drop that never ran cannot
    // be mistaken for one that found nothing selected.
    int sourceIndexAtDrop = -2;

    DragBench()
    {
        window.setGeometry(100, 100, 400, 300);
        // The three controls do not overlap: the source covers x 10 to 159, the target x 200 to
        // 349, and the button lies below both at y 250. A point inside one is therefore over that
        // one alone.
        source->setGeometry(10, 10, 150, 200);
        target->setGeometry(200, 10, 150, 200);
        button->setGeometry(10, 250, 100, 30);
        for (const char* item : {"un", "deux", "trois", "quatre"})
            source->Items().Add(QString::fromLatin1(item));
        // In this mode a press and a move are enough to begin a drag; the tests make no call of
        // their own to start one.
        source->SetDragMode(dmAutomatic);
        // One handler serves both lists and tells them apart by sender. The source refuses its own
        // items whatever targetAccepts says. The lambdas capture this, so a bench must stay where
        // it was built.
        for (TListBox* list : {source, target})
            list->OnDragOver = [this](TObject* sender, TObject* from, int, int, TDragState state, bool& accept) {
                // Indexed by the drag state, so the order must follow the values of TDragState: 0
                // enter, 1 leave, 2 move.
                const char* names[] = {"enter", "leave", "move"};
                events << QStringLiteral("%1 %2 from %3")
                              .arg(QLatin1String(names[state]), sender->objectName(), from->objectName());
                accept = sender == target && targetAccepts;
            };
        target->OnDragDrop = [this](TObject*, TObject*, int x, int y) {
            events << QStringLiteral("drop");
            dropPosition = {x, y};
            sourceIndexAtDrop = source->ItemIndex();
        };
        // These names end up in the log lines, as in "enter target from source", which the tests
        // compare word for word.
        source->setObjectName(QStringLiteral("source"));
        target->setObjectName(QStringLiteral("target"));
        window.show();
        window.activateWindow();
        // An active window is needed before a test goes on: without it the source would not get
        // the keyboard focus that a press is expected to give.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // A drag left going by a failed check would tell lists already gone.
    ~DragBench() { CancelDrag(); }

    // visualItemRect() answers in viewport coordinates, so the point has to be used with
    // source->viewport() and not with the list itself.
    QPoint ItemCentre(int row) const { return source->visualItemRect(source->item(row)).center(); }
    // Presses on an item and drags it well past the threshold over the target.
    void DragOverTarget(HeldMouse& mouse)
    {
        mouse.Press(source->viewport(), ItemCentre(1));
        // The first move starts the drag and enters the target, the second stays inside it. The
        // log then reads "enter target from source", "move target from source".
        mouse.MoveTo(target->viewport(), {20, 20});
        mouse.MoveTo(target->viewport(), {30, 40});
    }
};

// A form without controls, enough to run a modal loop while a drag is under way.
class TfrmModal : public TForm {
protected:
    void BuildLayout() override { SetBounds(150, 150, 200, 100); }
};

}  // namespace

class DragDropTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, failed ones included, so a
    // drag left over cannot spoil the next row. The check comes after the cancel: a cursor still
    // set by then was pushed once too often or not taken back.
    void cleanup()
    {
        CancelDrag();
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The threshold is 5 pixels on a single axis. (-4, 4) adds up to 8 but reaches 5 on neither
    // axis and starts nothing, which tells this rule from one that sums the two; (-5, 2) starts
    // because x alone is enough.
    void dragStartsAtTheThreshold_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<bool>("started");
        QTest::newRow("4 right") << QPoint(4, 0) << false;
        QTest::newRow("4 up") << QPoint(0, -4) << false;
        QTest::newRow("4 on each axis") << QPoint(-4, 4) << false;
        QTest::newRow("5 right") << QPoint(5, 0) << true;
        QTest::newRow("5 up") << QPoint(0, -5) << true;
        QTest::newRow("5 left, 2 down") << QPoint(-5, 2) << true;
        // Ends over lower rows, where an ordinary press and move would change the selection.
        QTest::newRow("far over the next items") << QPoint(0, 40) << true;
    }
    void dragStartsAtTheThreshold()
    {
        QFETCH(QPoint, move);
        QFETCH(bool, started);
        DragBench bench;
        HeldMouse mouse;
        const QPoint press = bench.ItemCentre(1);
        mouse.Press(bench.source->viewport(), press);
        // The press alone selects the row and takes the focus, before it is known whether a drag
        // will follow.
        QCOMPARE(bench.source->ItemIndex(), 1);
        QVERIFY(bench.source->hasFocus());

        mouse.MoveTo(bench.source->viewport(), press + move);
        QCOMPARE(Dragging(), started);
        // The pointer is still over the source, which refuses its own items, so a started drag
        // shows the forbidden cursor. Without a drag there is no override cursor, and the shape
        // expected then is Qt::CustomCursor.
        QCOMPARE(OverrideShape(), started ? Qt::ForbiddenCursor : Qt::CustomCursor);
        QCOMPARE(bench.source->ItemIndex(), 1);  // the drag, not the selection, follows the pointer

        mouse.Release(bench.source->viewport(), press + move);
        QVERIFY(!Dragging());
        QCOMPARE(bench.source->ItemIndex(), 1);
    }

    void targetsAreToldAndCursorShowsTheAnswer_data()
    {
        QTest::addColumn<bool>("targetAccepts");
        QTest::addColumn<Qt::CursorShape>("overTarget");
        QTest::newRow("accepts") << true << Qt::DragMoveCursor;
        QTest::newRow("refuses") << false << Qt::ForbiddenCursor;
    }
    void targetsAreToldAndCursorShowsTheAnswer()
    {
        QFETCH(bool, targetAccepts);
        QFETCH(Qt::CursorShape, overTarget);
        DragBench bench;
        bench.targetAccepts = targetAccepts;
        HeldMouse mouse;
        bench.DragOverTarget(mouse);
        QCOMPARE(OverrideShape(), overTarget);
        // The button has no drag handlers: it adds no line to the log, but moving onto it makes
        // the target hear "leave".
        mouse.MoveTo(bench.button, {5, 5});
        QCOMPARE(OverrideShape(), Qt::ForbiddenCursor);
        mouse.MoveTo(bench.source->viewport(), {5, 5});
        QCOMPARE(OverrideShape(), Qt::ForbiddenCursor);  // its handler refuses
        // A point far off the screen with no widget under it. The source must still be told that
        // the drag left it.
        mouse.MoveTo(nullptr, {-5000, -5000});
        QCOMPARE(OverrideShape(), Qt::ForbiddenCursor);
        // The whole list is compared, so an extra, missing or misplaced event fails too. Entering
        // a list gives "enter" alone, without a "move" for the same position.
        QCOMPARE(bench.events,
                 (QStringList{"enter target from source", "move target from source", "leave target from source",
                              "enter source from source", "leave source from source"}));
    }

    // The ending column picks a branch in dragEnds(). A new name needs a branch there, or its row
    // fails as an unknown ending.
    void dragEnds_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("left release over an accepting target") << "left release" << true;
        QTest::newRow("right release over an accepting target") << "right release" << true;
        QTest::newRow("release over a refusing target") << "refused release" << false;
        QTest::newRow("release over a control without drag events") << "release on button" << false;
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("window deactivated") << "deactivate" << false;
        QTest::newRow("another program active") << "application inactive" << false;
        QTest::newRow("release lost elsewhere") << "move without button" << false;
    }
    void dragEnds()
    {
        QFETCH(QString, ending);
        QFETCH(bool, dropped);
        DragBench bench;
        HeldMouse mouse;
        bench.DragOverTarget(mouse);
        QVERIFY(Dragging());

        if (ending == "left release") {
            mouse.Release(bench.target->viewport(), {30, 45});
        } else if (ending == "right release") {
            // The left button stays down: the drag ends on the release of the right one, although
            // the left one began it. The press is at the source's (0, 0), so the position checked
            // further down can only come from the release.
            mouse.Press(bench.source->viewport(), {}, Qt::RightButton);
            mouse.Release(bench.target->viewport(), {30, 45}, Qt::RightButton);
        } else if (ending == "refused release") {
            // Changed after the last move, when the target had already said yes. The row passes
            // only if the release asks the target again instead of trusting that earlier answer.
            bench.targetAccepts = false;
            mouse.Release(bench.target->viewport(), {30, 45});
        } else if (ending == "release on button") {
            mouse.Release(bench.button, {5, 5});
        } else if (ending == "escape") {
            // Sent to the source because the press gave it the focus.
            QTest::keyClick(bench.source, Qt::Key_Escape);
        } else if (ending == "deactivate") {
            // sendEvent() delivers before it returns, so the checks below need no event loop.
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(&bench.window, &deactivate);
        } else if (ending == "application inactive") {
            QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
            QApplication::sendEvent(qApp, &inactive);
        } else if (ending == "move without button") {
            // A move that reports no button down means the release went somewhere that did not
            // pass it on. The drag has to notice this from the move itself.
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), bench.source->viewport()->mapToGlobal(QPointF(5, 5)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bench.source->viewport(), &move);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown ending: ") + ending));
        }

        QVERIFY(!Dragging());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(bench.events.contains("drop"), dropped);
        // A button still held after the drag does not drive the selection either.
        mouse.MoveTo(bench.source->viewport(), bench.ItemCentre(3));
        QCOMPARE(bench.source->ItemIndex(), 1);
        // The release was at (30, 45) in the viewport, while the handler is given coordinates of
        // the list, frame included. With a frame one pixel wide it would receive (31, 46).
        if (dropped)
            QCOMPARE(bench.dropPosition,
                     bench.target->mapFromGlobal(bench.target->viewport()->mapToGlobal(QPoint(30, 45))));
        // The target that was entered hears that the drag left it, however the drag ended.
        QCOMPARE(bench.events.filter("leave target").size(), 1);
    }

    // A window shown modally takes the mouse from the drag, which ends there:
    // the release that comes in the modal loop drops nothing, and once the
    // window is closed the pointer is the usual one.
    void aModalWindowEndsTheDrag()
    {
        DragBench bench;
        HeldMouse mouse;
        bench.DragOverTarget(mouse);
        TfrmModal modal;
        modal.Initialize();
        // Starts as true so that the check fails if the timer below never ran.
        bool draggingInTheLoop = true;
        // ShowModal() does not return before the window closes, so the checks inside the loop must
        // be queued beforehand. Closing the form at the end is what lets the test go on.
        QTimer::singleShot(0, &modal, [&] {
            draggingInTheLoop = Dragging();
            mouse.Release(bench.target->viewport(), {30, 45});
            modal.close();
        });
        modal.ShowModal();
        QVERIFY(!draggingInTheLoop);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!bench.events.contains("drop"));
        QCOMPARE(bench.events.filter("leave target").size(), 1);
    }

    // A menu or a list that pops up takes the mouse, as a modal window does:
    // the drag ends there. It could not end later: once the popup has closed,
    // Qt gives the release to no control.
    void aPopupEndsTheDrag_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("menu") << true;
        QTest::newRow("combo box list") << false;
    }
    void aPopupEndsTheDrag()
    {
        QFETCH(bool, menu);
        DragBench bench;
        // Through the window, as the windowing system delivers the mouse.
        QWindow* window = bench.window.windowHandle();
        // Events sent to a QWindow carry window coordinates, so each widget position is translated
        // first.
        const auto inWindow = [&](QWidget* widget, QPoint position) { return widget->mapTo(&bench.window, position); };
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(bench.source->viewport(), bench.ItemCentre(1)));
        QTest::mouseMove(window, inWindow(bench.target->viewport(), {20, 20}));
        QVERIFY(Dragging());

        QMenu popupMenu;
        popupMenu.addAction(QStringLiteral("Ouvrir"));
        // Declared after the bench, so it is destroyed first and leaves the window's children
        // before the window deletes those that remain.
        QComboBox combo(&bench.window);
        combo.addItems({QStringLiteral("Lundi"), QStringLiteral("Mardi")});
        combo.setGeometry(200, 250, 100, 25);
        if (menu)
            popupMenu.popup(bench.window.mapToGlobal(QPoint(300, 250)));
        else
            combo.showPopup();
        // Finds the menu and the combo box's list alike, so the rest of the test need not know
        // which one is open.
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QVERIFY(!Dragging());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        QTest::mouseMove(window, inWindow(bench.target->viewport(), {30, 40}));
        // Hidden before the release, so that the release arrives with no popup open and the drag
        // no longer there to take it.
        popup->hide();
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(bench.target->viewport(), {30, 45}));
        QVERIFY(!Dragging());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!bench.events.contains("drop"));
        QCOMPARE(bench.events.filter("leave target").size(), 1);
    }

    void errorBoxComesAfterTheDrag_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("drop handler") << "drop";
        QTest::newRow("drag-over handler") << "over";
    }
    void errorBoxComesAfterTheDrag()
    {
        QFETCH(QString, failing);
        DragBench bench;
        if (failing == "drop")
            bench.target->OnDragDrop = [](TObject*, TObject*, int, int) { RaiseListIndexError(-1); };
        else if (failing == "over")
            bench.target->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool&) { RaiseListIndexError(7); };
        else
            QFAIL(qPrintable(QStringLiteral("unknown failing handler: ") + failing));
        // Both variables start at the values expected of them, so they prove nothing unless a box
        // came up. That is why the number of boxes is checked first.
        bool dragOverWhenShown = true;
        const QCursor* cursorWhenShown = nullptr;
        const MessageBoxRecorder recorder([&](const MessageBoxRequest&) {
            dragOverWhenShown = !Dragging();
            cursorWhenShown = QApplication::overrideCursor();
        });
        HeldMouse mouse;
        bench.DragOverTarget(mouse);
        mouse.Release(bench.target->viewport(), {30, 45});

        // Exactly one box: with a failing drag-over handler, the later move and the release must
        // not call it again and raise a second one.
        QCOMPARE(recorder.boxes.size(), size_t(1));
        QCOMPARE(recorder.boxes[0].icon, QMessageBox::Critical);
        QVERIFY(dragOverWhenShown);
        QCOMPARE(cursorWhenShown, nullptr);
        QVERIFY(!Dragging());
    }

    // Ctrl+press on the selected item used to take it out of the selection,
    // and the drag then carried nothing.
    void aDragWithCtrlHeldCarriesItsItem()
    {
        DragBench bench;
        // A plain click selects the item first, so the press with Ctrl below lands on a row
        // already selected.
        QTest::mouseClick(bench.source->viewport(), Qt::LeftButton, {}, bench.ItemCentre(1));
        HeldMouse mouse;
        mouse.modifiers = Qt::ControlModifier;
        bench.DragOverTarget(mouse);
        mouse.Release(bench.target->viewport(), {30, 40});
        QVERIFY(bench.events.contains(QStringLiteral("drop")));
        QCOMPARE(bench.sourceIndexAtDrop, 1);
    }

    void deletingKeepsTheSelection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("the selected item") << 2 << 2 << -1;
        QTest::newRow("the last, selected") << 3 << 3 << -1;
        // Rows after the deleted one move up, so the selected row 2 becomes row 1 and is still the
        // same item.
        QTest::newRow("above the selected") << 2 << 0 << 1;
        QTest::newRow("below the selected") << 1 << 3 << 1;
        QTest::newRow("the current one, nothing selected") << -1 << 1 << -1;
    }
    void deletingKeepsTheSelection()
    {
        QFETCH(int, selected);
        QFETCH(int, deleted);
        QFETCH(int, selectedAfter);
        TListBox list;
        for (const char* item : {"a", "b", "c", "d"})
            list.Items().Add(QString::fromLatin1(item));
        // In a QListWidget the current row and the selection are separate, and setCurrentRow()
        // normally selects as well. SetItemIndex() therefore comes second, to have the last word.
        // Deleting the current row makes Qt choose a new one, which must not turn up as the
        // selection.
        list.setCurrentRow(deleted);
        list.SetItemIndex(selected);
        list.Items().Delete(deleted);
        QCOMPARE(list.ItemIndex(), selectedAfter);
    }
};

TABLORAMA_TEST(DragDropTest)
#include "tst_DragDrop.moc"
