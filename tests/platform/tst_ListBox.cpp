// No click or key empties a list box's selection.

#include "DragDrop.h"
#include "ListBoxes.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {
using Gesture = std::function<void(TListBox&)>;

// The point is in viewport coordinates, which is why the clicks go to list.viewport() and not to
// the list. The row must exist, since item() gives null for one out of range, and the list must be
// laid out first, so the gestures call this only as they run.
QPoint Centre(TListBox& list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}
}  // namespace

// QFETCH and addColumn keep a Gesture in a QVariant, which needs it declared as a metatype. The
// macro specialises a Qt template and so must stay outside the anonymous namespace.
Q_DECLARE_METATYPE(Gesture)

class ListBoxTest : public QObject {
    Q_OBJECT
private slots:
    // The test selects row 1, "deux", before each gesture, so 1 in the last column means that the
    // selection stayed and 2 that it moved to "trois".
    void theSelectionIsNeverEmptiedByTheUser_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("selectedAfter");
        // The point is asked for only when the gesture runs, because no list exists while the
        // table is built. The captures are copies, as these locals are gone by then.
        auto click = [](Qt::KeyboardModifiers modifiers, std::function<QPoint(TListBox&)> where) {
            return Gesture(
                [=](TListBox& list) { QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, where(list)); });
        };
        auto onItem = [](int row) { return [row](TListBox& list) { return Centre(list, row); }; };
        // Five pixels above the viewport's lower edge: the list is 150 high and has three short
        // rows, so this point falls on no item.
        auto belowItems = [](TListBox& list) { return QPoint(10, list.viewport()->height() - 5); };
        auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            return Gesture([=](TListBox& list) { QTest::keyClick(&list, key, modifiers); });
        };
        // clang-format off
        QTest::newRow("click the selected item") << click(Qt::NoModifier, onItem(1)) << 1;
        // In a plain single-selection view of Qt, Ctrl and a click on the selected item deselects
        // it; the list box must keep it.
        QTest::newRow("ctrl+click the selected item") << click(Qt::ControlModifier, onItem(1)) << 1;
        QTest::newRow("shift+ctrl+click the selected item")
            << click(Qt::ShiftModifier | Qt::ControlModifier, onItem(1)) << 1;
        // Ctrl does not hold the selection in place either: from row 1 it goes to row 2, as with a
        // plain click.
        QTest::newRow("ctrl+click another item") << click(Qt::ControlModifier, onItem(2)) << 2;
        QTest::newRow("click below the items") << click(Qt::NoModifier, belowItems) << 1;
        QTest::newRow("ctrl+click below the items") << click(Qt::ControlModifier, belowItems) << 1;
        // Space with Ctrl is the keyboard's way to toggle the current item, so it gets the same
        // rule as ctrl+click.
        QTest::newRow("ctrl+space") << key(Qt::Key_Space, Qt::ControlModifier) << 1;
        QTest::newRow("space") << key(Qt::Key_Space, Qt::NoModifier) << 1;
        // Down goes from row 1 to row 2 with or without Ctrl, so the current row never leaves the
        // selected one behind.
        QTest::newRow("ctrl+down moves the selection") << key(Qt::Key_Down, Qt::ControlModifier) << 2;
        QTest::newRow("down") << key(Qt::Key_Down, Qt::NoModifier) << 2;
        // clang-format on
    }
    void theSelectionIsNeverEmptiedByTheUser()
    {
        QFETCH(Gesture, gesture);
        QFETCH(int, selectedAfter);
        TListBox list;
        list.resize(120, 150);
        for (const char* item : {"un", "deux", "trois"})
            list.Items().Add(QString::fromLatin1(item));
        list.show();
        // The clicks below need a window on the screen and rows that have their final places.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The starting selection is made by a click too, and checked before the gesture, so that a
        // failure there is not taken for one of the gesture.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Centre(list, 1));
        QCOMPARE(list.ItemIndex(), 1);
        gesture(list);
        QCOMPARE(list.ItemIndex(), selectedAfter);
    }

    // A list box has no horizontal scrolling: long items are cut at its edge.
    void wheelsNeverScrollSideways_data()
    {
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The first three rows push sideways, in pixels, in angle or in both. The last two turn an
        // upright wheel, with y at -120, while a modifier is held that could make it a sideways
        // one.
        QTest::newRow("touchpad, pixels") << QPoint(-60, 0) << QPoint(-120, 0) << Qt::KeyboardModifiers();
        QTest::newRow("touchpad, pixels only") << QPoint(-60, 0) << QPoint() << Qt::KeyboardModifiers();
        QTest::newRow("horizontal wheel") << QPoint() << QPoint(-120, 0) << Qt::KeyboardModifiers();
        QTest::newRow("shift+wheel") << QPoint() << QPoint(0, -120) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("alt+wheel") << QPoint() << QPoint(0, -120) << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    void wheelsNeverScrollSideways()
    {
        QFETCH(QPoint, pixelDelta);
        QFETCH(QPoint, angleDelta);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TListBox list;
        list.resize(80, 100);
        // The text must be wider than the 80 pixels of the list. With a short one there would be
        // nothing to scroll to and the checks would pass whatever the list did.
        list.Items().Add(QStringLiteral("un élément bien plus long que la liste n'est large"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The wheel event is given to the window, so the point is taken from the viewport to the
        // list, which is its own window here.
        const QPoint local = list.viewport()->mapTo(&list, QPoint(20, 10));
        // Five events add up, for instance to 5 x -60 = -300 pixels, so that even a small step for
        // each would show.
        for (int i = 0; i < 5; ++i)
            QWindowSystemInterface::handleWheelEvent(list.windowHandle(), local, list.mapToGlobal(local), pixelDelta,
                                                     angleDelta, modifiers);
        // The wheel events may still be queued here; without the flush the checks could run before
        // the list has seen them.
        QWindowSystemInterface::flushWindowSystemEvents();
        QCOMPARE(list.horizontalScrollBar()->value(), 0);
        // The bar's value alone does not show where the items are drawn: had they slid, the left
        // edge would be negative.
        QCOMPARE(list.visualItemRect(list.item(0)).left(), 0);
    }

    // OnClick follows what the user selects, however; code selects silently.
    void onClickRisesForTheUsersSelectionOnly_data()
    {
        // The test starts with row 0 selected. The clicks column is the number of OnClick calls
        // the gesture must cause.
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("selectedAfter");
        // clang-format off
        QTest::newRow("a click on another item") << Gesture([](TListBox& list) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Centre(list, 2)); }) << 1 << 2;
        QTest::newRow("a click on the selected item") << Gesture([](TListBox& list) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Centre(list, 0)); }) << 0 << 0;
        QTest::newRow("down") << Gesture([](TListBox& list) { QTest::keyClick(&list, Qt::Key_Down); }) << 1 << 1;
        // The key searches the items by their first letter: T goes from "un" past "deux" to
        // "trois", row 2.
        QTest::newRow("a letter") << Gesture([](TListBox& list) { QTest::keyClick(&list, Qt::Key_T); }) << 1 << 2;
        // Press on row 0, move to row 1 and release there make one selection by the user, hence a
        // single OnClick for all three events.
        QTest::newRow("a press moved to another item") << Gesture([](TListBox& list) {
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, Centre(list, 0));
            // A move event has no button of its own, so the first button argument is NoButton; the
            // second says that the left one is still held, without which this would be no drag
            // over the rows.
            QMouseEvent move(QEvent::MouseMove, Centre(list, 1), list.viewport()->mapToGlobal(Centre(list, 1)), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(list.viewport(), &move);
            QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, Centre(list, 1));
        }) << 1 << 1;
        QTest::newRow("ItemIndex set by code") << Gesture([](TListBox& list) { list.SetItemIndex(2); }) << 0 << 2;
        QTest::newRow("an item added by code") << Gesture([](TListBox& list) { list.Items().Add(QStringLiteral("quatre")); }) << 0 << 0;
        // Two items remain, yet neither takes over the selection: the index becomes -1, and
        // OnClick stays silent.
        QTest::newRow("the selected item deleted by code") << Gesture([](TListBox& list) { list.Items().Delete(0); }) << 0 << -1;
        // clang-format on
    }
    void onClickRisesForTheUsersSelectionOnly()
    {
        QFETCH(Gesture, gesture);
        QFETCH(int, clicks);
        QFETCH(int, selectedAfter);
        TListBox list;
        list.resize(120, 150);
        for (const char* item : {"un", "deux", "trois"})
            list.Items().Add(QString::fromLatin1(item));
        // Selected before OnClick is set, so the count starts from the gesture alone.
        list.SetItemIndex(0);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        int clicked = 0;
        list.OnClick = [&](TObject* sender) {
            // A failing QCOMPARE leaves only this lambda. As it stands before the increment, a
            // wrong sender also leaves the count short.
            QCOMPARE(sender, &list);
            ++clicked;
        };
        gesture(list);
        QCOMPARE(clicked, clicks);
        QCOMPARE(list.ItemIndex(), selectedAfter);
    }

    // Alt and the arrow towards the other list, or a double-click on an
    // item, hand the selected item to the other list's OnDragDrop, as a drop
    // of this list would; the cursor stays at the item's place.
    void theOtherListTakesTheItemWithoutADrag_data()
    {
        // When moves is false, neither list may change and OnDragDrop must not be called.
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<bool>("moves");
        auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            return Gesture([=](TListBox& list) { QTest::keyClick(&list, key, modifiers); });
        };
        auto doubleClick = [](std::function<QPoint(TListBox&)> where) {
            return Gesture(
                [=](TListBox& list) { QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, where(list)); });
        };
        // clang-format off
        QTest::newRow("alt+right")               << key(Qt::Key_Right, Qt::AltModifier) << true;
        // The test ties the other list to the right arrow, so left points away from it and does
        // nothing.
        QTest::newRow("alt+left, away from it")  << key(Qt::Key_Left, Qt::AltModifier) << false;
        QTest::newRow("right alone")             << key(Qt::Key_Right, Qt::NoModifier) << false;
        // Alt must be the only modifier: with Ctrl added, the same arrow moves nothing.
        QTest::newRow("ctrl+alt+right")          << key(Qt::Key_Right, Qt::AltModifier | Qt::ControlModifier) << false;
        QTest::newRow("a double-click on an item") << doubleClick([](TListBox& list) { return Centre(list, 1); }) << true;
        QTest::newRow("a double-click below the items") << doubleClick([](TListBox& list) { return QPoint(10, list.viewport()->height() - 5); }) << false;
        // clang-format on
    }
    void theOtherListTakesTheItemWithoutADrag()
    {
        QFETCH(Gesture, gesture);
        QFETCH(bool, moves);
        // Both lists are children of this window on the stack and are deleted with it.
        QWidget window;
        auto* source = new TListBox(&window);
        auto* other = new TListBox(&window);
        source->setGeometry(0, 0, 120, 150);
        other->setGeometry(130, 0, 120, 150);
        source->SetDragMode(dmAutomatic);
        for (const char* item : {"un", "deux", "trois"})
            source->Items().Add(QString::fromLatin1(item));
        // Names both the list that takes the items and the arrow that leads to it.
        source->SetOtherList(other, Qt::Key_Right);
        QObject* dropSender = nullptr;
        QObject* dropSource = nullptr;
        // A move is a drop: the other list must accept it first.
        other->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& Accept) { Accept = true; };
        // The move itself is done here, by the receiver. The item is added before it is deleted,
        // because the deletion takes the text away and leaves ItemIndex at -1.
        other->OnDragDrop = [&](TObject* sender, TObject* from, int, int) {
            dropSender = sender;
            dropSource = from;
            auto* list = dynamic_cast<TListBox*>(from);
            other->Items().Add(list->Items().Get(list->ItemIndex()));
            list->Items().Delete(list->ItemIndex());
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        source->setFocus();
        source->SetItemIndex(1);
        gesture(*source);
        // Automatic dragging is on, so a press on an item could start a drag; none may be left
        // under way after the gesture.
        QVERIFY(!Dragging());
        // The sender is the list that receives, and the source is the one the item comes from;
        // both stay null when nothing moves.
        QCOMPARE(dropSender, moves ? other : nullptr);
        QCOMPARE(dropSource, moves ? source : nullptr);
        QCOMPARE(other->Items().Count(), moves ? 1 : 0);
        if (!moves)
            return;
        QCOMPARE(other->Items().Get(0), QStringLiteral("deux"));
        QCOMPARE(source->ItemIndex(), -1);
        QCOMPARE(source->currentRow(), 1);  // now "trois", not selected
        QCOMPARE(QApplication::focusWidget(), source);
        // Nor does it look selected: the row keeps the list's own background.
        const QRect row = source->visualItemRect(source->item(1));
        const QImage drawn = source->viewport()->grab().toImage();
        // Four pixels from the right edge is clear of the short text "trois", so the pixel read is
        // background.
        const QPoint inside(row.right() - 4, row.center().y());
        // The grabbed image is in device pixels: at a ratio of 2, the point (110, 30) is read at
        // (220, 60).
        QCOMPARE(QColor(drawn.pixel(inside * drawn.devicePixelRatio())).name(),
                 source->palette().color(QPalette::Base).name());
    }

    // What a drop would refuse, a move refuses: the other list is asked first.
    void aMoveTheOtherListRefusesMovesNothing()
    {
        // Neither list is shown: the key is sent to the widget directly, and the move needs no
        // window on the screen.
        TListBox source;
        TListBox other;
        source.Items().Add(QStringLiteral("un"));
        source.SetOtherList(&other, Qt::Key_Right);
        // Starts at a state other than the expected one, so the comparison also fails if the other
        // list was never asked.
        TDragState asked = dsDragEnter;
        other.OnDragOver = [&](TObject*, TObject*, int, int, TDragState State, bool& Accept) {
            asked = State;
            Accept = false;
        };
        bool dropped = false;
        other.OnDragDrop = [&](TObject*, TObject*, int, int) { dropped = true; };
        source.SetItemIndex(0);
        QTest::keyClick(&source, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(asked, dsDragMove);
        QVERIFY(!dropped);
        QCOMPARE(source.Items().Count(), 1);
    }
};

TABLORAMA_TEST(ListBoxTest)
#include "tst_ListBox.moc"
