/*
 * Drives the two lists of the drag-and-drop frame with a held mouse and keys, and checks what each
 * gesture leaves in the lists, the cursor and the message boxes. Apart from the placement test,
 * which builds its own window, the tests share one frame, found on the tab window at the start. A
 * drag goes through PressAndDrag, which passes the threshold, then usually through Place, which
 * turns a name from a data table into a widget and a position for the move and the release. After
 * each row, cleanup ends a drag still under way and puts the five starting items back in each
 * list.
 */
#include "Application.h"
#include "Mouse.h"
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "UcdrDragDrop/cdrDragDrop.h"
#include "Windows.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The starting contents, used in two ways: the embedding test compares them with what the layout
// made, and cleanup refills the lists from them. They have to match the frame's own items.
const QStringList Departs{"Départ 1", "Départ 2", "Départ 3", "Départ 4", "Départ 5"};
const QStringList Arrivees{"Arrivée 1", "Arrivée 2", "Arrivée 3", "Arrivée 4", "Arrivée 5"};

// Copies the texts in list order, so a comparison with an expected list checks the order as well
// as the contents.
QStringList ItemsOf(const TListBox* list)
{
    QStringList items;
    for (int i = 0; i < list->Items().Count(); ++i)
        items << list->Items().Get(i);
    return items;
}

void Refill(TListBox* list, const QStringList& items)
{
    list->Items().Clear();
    for (const QString& item : items)
        list->Items().Add(item);
}

// A tab window whose drag-and-drop page has a given size when the frame is
// embedded.
class SizedOnglet : public TfrmOnglet {
public:
    // Just keeps the wanted size. It is applied in BuildLayout, which runs from Initialize, when
    // this object is complete and the override can be reached.
    explicit SizedOnglet(QSize page) : page_(page) {}

protected:
    void BuildLayout() override
    {
        TfrmOnglet::BuildLayout();
        // The page cannot be sized directly, as the layout decides it. The difference is added to
        // the client area instead, and whatever surrounds the page keeps its size. If the base
        // layout gave 528 x 268 and 497 x 237 were wanted, the client area would change by -31
        // both ways.
        const QSize grow = page_ - tbshtDragDrop->size();
        // Still hidden, the window lays itself out again only when told to.
        layout()->invalidate();
        Client()->layout()->invalidate();
        SetBounds(x(), y(), Client()->width() + grow.width(), Client()->height() + grow.height());
    }

private:
    QSize page_;
};

}  // namespace

class DragDropFrameTest : public QObject {
    Q_OBJECT

    TcdrDragDrop* frame = nullptr;

    // A name other than "lsDepart" gives lsArrivee, so the data tables must spell the names
    // exactly.
    TListBox* List(const QString& name) const { return name == "lsDepart" ? frame->lsDepart : frame->lsArrivee; }
    // The result is in viewport coordinates, as visualItemRect gives them, so the mouse has to be
    // used on list->viewport(). The row must exist.
    static QPoint ItemCentre(const TListBox* list, int row) { return list->visualItemRect(list->item(row)).center(); }

    // Presses on a row of a list (a row past the last item is its blank area)
    // and drags past the threshold.
    void PressAndDrag(HeldMouse& mouse, TListBox* source, int row) const
    {
        // With five items, row 2 is pressed at its centre, while row 5 falls in the blank area at
        // (40, 190). For an empty list row 0 is already past the end, which is how the index error
        // is provoked.
        const QPoint press = row < source->count() ? ItemCentre(source, row) : QPoint(40, 190);
        mouse.Press(source->viewport(), press);
        // Six pixels down are enough to start the drag. releaseWithinThresholdOnlySelects stays at
        // four pixels each way and must not start one.
        mouse.MoveTo(source->viewport(), press + QPoint(0, 6));
    }

    // Where a drag may end, in the coordinates of the widget returned.
    QWidget* Place(const QString& where, QPoint& position) const
    {
        if (where == "lsArrivee blank" || where == "lsDepart blank") {
            position = {70, 195};
            // The first word of the place is the name of the list: "lsArrivee blank" gives
            // "lsArrivee".
            return List(where.section(' ', 0, 0))->viewport();
        }
        if (where == "lsArrivee first item" || where == "lsDepart first item") {
            const TListBox* list = List(where.section(' ', 0, 0));
            position = ItemCentre(list, 0);
            return list->viewport();
        }
        if (where == "frame background") {
            position = {240, 100};
            return frame;
        }
        if (where == "other control") {
            position = {10, 10};
            return frmOnglet->plbtnTrans;
        }
        if (where == "outside") {
            position = {-4000, -4000};  // outside every window
            return nullptr;
        }
        // An unknown name aborts the run, and as qFatal does not return, the function needs no
        // final return. The random test's "escape" and "short" are no places and are handled
        // before Place is called.
        qFatal("No place named \"%s\" in this test.", qPrintable(where));
    }

private slots:
    void initTestCase()
    {
        Windows::CreateProgramWindows();
        frame = frmOnglet->tbshtDragDrop->findChild<TcdrDragDrop*>();
        // If this fails, QTest skips the test functions, so none of them runs with a null frame.
        QVERIFY(frame);
        frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtDragDrop);
        // Shown with show() and not through a modal command, so the tests can act on the window
        // straight from their own code.
        frmOnglet->show();
        frmOnglet->activateWindow();
        // The key and focus checks need an active window, and activation depends on the windowing
        // system, so it is waited for.
        QVERIFY(QTest::qWaitForWindowActive(frmOnglet));
    }
    void cleanupTestCase() { Windows::CloseTabWindow(); }
    void cleanup()
    {
        // Comes before the refill: a test that failed halfway may have left a drag running, and
        // the lists should not be emptied under it.
        CancelDrag();
        Refill(frame->lsDepart, Departs);
        Refill(frame->lsArrivee, Arrivees);
    }

    void embeddedOnTheDragDropPage()
    {
        QCOMPARE(frmOnglet->findChildren<TcdrDragDrop*>().size(), 1);
        QCOMPARE(frame->parentWidget(), frmOnglet->tbshtDragDrop);
        QCOMPARE(frame->size(), QSize(500, 240));
        QVERIFY(frame->isVisible());
        // Nothing has been dragged yet: the lists are as the layout made them.
        QCOMPARE(ItemsOf(frame->lsDepart), Departs);
        QCOMPARE(ItemsOf(frame->lsArrivee), Arrivees);
        // -1 stands for no selected item.
        QCOMPARE(frame->lsDepart->ItemIndex(), -1);
        QCOMPARE(frame->lsArrivee->ItemIndex(), -1);
    }

    // The frame is centred: half the difference between the page and its 500 x 240, with the
    // division cutting towards zero. A page of 503 x 245 gives 3 / 2 = 1 and 5 / 2 = 2. For 497 x
    // 237 the difference is -3 each way and the result -1, where rounding down would give -2.
    void placedOnceForThePageSize_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("528 x 268") << QSize(528, 268) << QPoint(14, 14);
        QTest::newRow("odd difference rounds down") << QSize(503, 245) << QPoint(1, 2);
        QTest::newRow("499 wide: -1 div 2 is 0") << QSize(499, 239) << QPoint(0, 0);
        QTest::newRow("497 wide: -3 div 2 is -1") << QSize(497, 237) << QPoint(-1, -1);
    }
    void placedOnceForThePageSize()
    {
        QFETCH(QSize, page);
        QFETCH(QPoint, place);
        SizedOnglet window(page);
        window.Initialize();
        // Checked first, so that a wrong position below cannot come from a page of the wrong size.
        QCOMPARE(window.tbshtDragDrop->size(), page);
        auto* embedded = window.tbshtDragDrop->findChild<TcdrDragDrop*>();
        QVERIFY(embedded);
        QCOMPARE(embedded->pos(), place);
    }

    void keepsItsPlaceWhenTheWindowGrows()
    {
        const QPoint place = frame->pos();
        const QSize window = frmOnglet->size();
        const QSize page = frmOnglet->tbshtDragDrop->size();
        frmOnglet->resize(window + QSize(150, 90));
        // The layout resizes the page when its events are handled, hence the retry. Had the frame
        // been centred again, it would have moved by (75, 45).
        QTRY_COMPARE(frmOnglet->tbshtDragDrop->size(), page + QSize(150, 90));
        QCOMPARE(frame->pos(), place);
        frmOnglet->resize(window);
    }

    void listsFollowTheWindowFont()
    {
        const QFont before = frmOnglet->font();
        QFont bold = before;
        bold.setBold(true);
        bold.setPointSize(12);
        frmOnglet->setFont(bold);
        QCOMPARE(frame->lsDepart->font(), bold);
        QCOMPARE(frame->lsArrivee->font(), bold);
        // The window is shared, so its own font is put back for the tests that follow.
        frmOnglet->setFont(before);
    }

    // The last two columns hold the full contents expected after the drop. For the rows that end
    // on no list they are the starting contents.
    void drop_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("departs");
        QTest::addColumn<QStringList>("arrivees");
        // clang-format off
        QTest::newRow("Départ 3 onto lsArrivee")
            << "lsDepart" << 2 << "lsArrivee blank"
            << QStringList{"Départ 1", "Départ 2", "Départ 4", "Départ 5"} << Arrivees + QStringList{"Départ 3"};
        // The item under the pointer has no effect on the place: a dropped item goes to the end of
        // the target.
        QTest::newRow("onto the first item of the other list still appends")
            << "lsDepart" << 0 << "lsArrivee first item"
            << QStringList{"Départ 2", "Départ 3", "Départ 4", "Départ 5"} << Arrivees + QStringList{"Départ 1"};
        QTest::newRow("back from lsArrivee")
            << "lsArrivee" << 4 << "lsDepart blank"
            << Departs + QStringList{"Arrivée 5"} << QStringList{"Arrivée 1", "Arrivée 2", "Arrivée 3", "Arrivée 4"};
        // The item is taken out and added again, so the first one becomes the last and the count
        // stays at five.
        QTest::newRow("onto its own list: to the end")
            << "lsDepart" << 0 << "lsDepart first item"
            << QStringList{"Départ 2", "Départ 3", "Départ 4", "Départ 5", "Départ 1"} << Arrivees;
        QTest::newRow("over the frame's background") << "lsDepart" << 1 << "frame background" << Departs << Arrivees;
        QTest::newRow("over another control") << "lsDepart" << 1 << "other control" << Departs << Arrivees;
        QTest::newRow("outside the program") << "lsArrivee" << 1 << "outside" << Departs << Arrivees;
        // clang-format on
    }
    void drop()
    {
        QFETCH(QString, source);
        QFETCH(int, row);
        QFETCH(QString, where);
        QFETCH(QStringList, departs);
        QFETCH(QStringList, arrivees);
        TListBox* from = List(source);
        TListBox* other = from == frame->lsDepart ? frame->lsArrivee : frame->lsDepart;
        // Gives the other list a selection, to check at the end that the drop leaves it alone even
        // when an item is appended there.
        other->SetItemIndex(1);
        // Looking at lsDepart is enough, as each successful drop changes it: it loses an item,
        // gains one or has its order changed.
        const bool moves = ItemsOf(frame->lsDepart) != departs;
        MessageBoxRecorder boxes;
        HeldMouse mouse;

        PressAndDrag(mouse, from, row);
        // The press itself selects the row, before any drop.
        QCOMPARE(from->ItemIndex(), row);
        QPoint position;
        QWidget* over = Place(where, position);
        mouse.MoveTo(over, position);
        // The cursor tells in advance whether a release would be accepted. The source list counts
        // as a valid target too, so it shows the move cursor.
        QCOMPARE(OverrideShape(), moves ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
        mouse.Release(over, position);

        QCOMPARE(ItemsOf(frame->lsDepart), departs);
        QCOMPARE(ItemsOf(frame->lsArrivee), arrivees);
        QCOMPARE(boxes.boxes.size(), size_t(0));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // After a move nothing is selected in the source. Refused drops are left out of this
        // check.
        if (moves)
            QCOMPARE(from->ItemIndex(), -1);
        QCOMPARE(other->ItemIndex(), 1);
    }

    // Without a drag: Alt and the arrow towards the other list, or a
    // double-click, through the same handler as a drop.
    void moveWithoutADrag_data()
    {
        // An arrow acts when it points towards the other list: Right in lsDepart, Left in
        // lsArrivee. The opposite arrow and a double-click below the items change nothing and show
        // no message.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("departs");
        QTest::addColumn<QStringList>("arrivees");
        QTest::addColumn<QString>("error");
        const QStringList departsBut3{"Départ 1", "Départ 2", "Départ 4", "Départ 5"};
        // clang-format off
        QTest::newRow("Alt+Right in lsDepart")    << "lsDepart"  << "Alt+Right"    << 2  << departsBut3 << Arrivees + QStringList{"Départ 3"} << "";
        QTest::newRow("Alt+Left in lsArrivee")    << "lsArrivee" << "Alt+Left"     << 0  << Departs + QStringList{"Arrivée 1"} << Arrivees.mid(1) << "";
        QTest::newRow("Alt+Left in lsDepart")     << "lsDepart"  << "Alt+Left"     << 2  << Departs << Arrivees << "";
        QTest::newRow("Alt+Right in lsArrivee")   << "lsArrivee" << "Alt+Right"    << 2  << Departs << Arrivees << "";
        QTest::newRow("a double-click on an item")<< "lsDepart"  << "double-click" << 2  << departsBut3 << Arrivees + QStringList{"Départ 3"} << "";
        QTest::newRow("a double-click below")     << "lsDepart"  << "double-click below" << 2 << Departs << Arrivees << "";
        // With no selection the key still reaches the handler, which reports index -1 instead of
        // ignoring the key.
        QTest::newRow("nothing selected")         << "lsDepart"  << "Alt+Right"    << -1 << Departs << Arrivees << "Indice de liste hors limites (-1)";
        // clang-format on
    }
    void moveWithoutADrag()
    {
        QFETCH(QString, list);
        QFETCH(QString, gesture);
        QFETCH(int, selected);
        QFETCH(QStringList, departs);
        QFETCH(QStringList, arrivees);
        QFETCH(QString, error);
        TListBox* from = List(list);
        // The keys need the focus in the list, and the check further down requires that the move
        // leaves it there.
        from->setFocus();
        from->SetItemIndex(selected);
        MessageBoxRecorder boxes;
        if (gesture == "Alt+Right" || gesture == "Alt+Left")
            QTest::keyClick(from, gesture == "Alt+Right" ? Qt::Key_Right : Qt::Key_Left, Qt::AltModifier);
        else if (gesture == "double-click")
            QTest::mouseDClick(from->viewport(), Qt::LeftButton, {}, ItemCentre(from, selected));
        else if (gesture == "double-click below")
            QTest::mouseDClick(from->viewport(), Qt::LeftButton, {}, QPoint(40, 195));
        else
            QFAIL("unknown gesture");
        QVERIFY(!Dragging());
        QCOMPARE(ItemsOf(frame->lsDepart), departs);
        QCOMPARE(ItemsOf(frame->lsArrivee), arrivees);
        // An empty error column means that no box at all may have appeared.
        QCOMPARE(boxes.Texts(), error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(QApplication::focusWidget(), from);
        // Rows in which nothing moved end here, since what follows describes the list after an
        // item has left it.
        if (ItemsOf(frame->lsDepart) == Departs && ItemsOf(frame->lsArrivee) == Arrivees)
            return;
        // The cursor stays at the moved item's place, nothing selected.
        QCOMPARE(from->ItemIndex(), -1);
        // Current row and selection are separate things: after row 2 of five has left, row 2 is
        // current and holds "Départ 4", but is not selected.
        QCOMPARE(from->currentRow(), selected);
    }

    void escapeCancels()
    {
        HeldMouse mouse;
        PressAndDrag(mouse, frame->lsDepart, 1);
        mouse.MoveTo(frame->lsArrivee->viewport(), {50, 50});
        // Pressed while the mouse button is still down over a valid target. The cursor must be
        // back at once, and the release that follows must no longer drop anything.
        QTest::keyClick(frame->lsDepart, Qt::Key_Escape);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        mouse.Release(frame->lsArrivee->viewport(), {50, 50});
        QCOMPARE(ItemsOf(frame->lsDepart), Departs);
        QCOMPARE(ItemsOf(frame->lsArrivee), Arrivees);
    }

    void releaseWithinThresholdOnlySelects()
    {
        HeldMouse mouse;
        const QPoint press = ItemCentre(frame->lsArrivee, 3);
        mouse.Press(frame->lsArrivee->viewport(), press);
        // The sum of both distances is 8, more than the 6 that start a drag in PressAndDrag.
        // Staying below the threshold here shows that it is not the sum that counts.
        mouse.MoveTo(frame->lsArrivee->viewport(), press + QPoint(4, -4));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        mouse.Release(frame->lsArrivee->viewport(), press + QPoint(4, -4));
        QCOMPARE(ItemsOf(frame->lsDepart), Departs);
        QCOMPARE(ItemsOf(frame->lsArrivee), Arrivees);
        QCOMPARE(frame->lsArrivee->ItemIndex(), 3);
    }

    void dropFromAnEmptyListShowsTheIndexError_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("onto the other list") << "lsArrivee blank";
        QTest::newRow("onto the empty list itself") << "lsDepart blank";
    }
    void dropFromAnEmptyListShowsTheIndexError()
    {
        QFETCH(QString, target);
        // Takes row 0 five times. Each drop moves the next item up, so "Départ 1" to "Départ 5"
        // arrive in their own order behind the five items already there.
        for (int i = 0; i < Departs.size(); ++i) {
            HeldMouse mouse;
            PressAndDrag(mouse, frame->lsDepart, 0);
            mouse.Release(frame->lsArrivee->viewport(), {70, 195});
        }
        const QStringList all = Arrivees + Departs;
        QCOMPARE(ItemsOf(frame->lsArrivee), all);
        MessageBoxRecorder boxes;
        HeldMouse mouse;

        // The list is empty, so the press lands on its blank area. The drag starts all the same,
        // with no item selected, and the drop then asks for index -1.
        PressAndDrag(mouse, frame->lsDepart, 0);
        QPoint position;
        QWidget* over = Place(target, position);
        mouse.MoveTo(over, position);
        mouse.Release(over, position);

        QCOMPARE(boxes.Texts(), QStringList{"Indice de liste hors limites (-1)"});
        // The error comes in a critical box, unlike the frame's own click message, which has no
        // icon.
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes[0].caption, Application->Title());
        QCOMPARE(ItemsOf(frame->lsDepart), QStringList());
        QCOMPARE(ItemsOf(frame->lsArrivee), all);
        QVERIFY(!Dragging());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // The program goes on: the next drag works.
        HeldMouse next;
        // Row 9 is the last of the ten items, "Départ 5", and its arrival in lsDepart shows that
        // the error has left no half-finished drag behind.
        PressAndDrag(next, frame->lsArrivee, 9);
        next.Release(frame->lsDepart->viewport(), {70, 195});
        QCOMPARE(ItemsOf(frame->lsDepart), QStringList{"Départ 5"});
    }

    void clickOnTheFrame_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("message");
        // Points on the frame; those outside its 500 x 240 lie on the page.
        QTest::newRow("between the lists") << QPoint(240, 100) << QPoint(240, 100) << true;
        QTest::newRow("above the lists") << QPoint(250, 5) << QPoint(250, 5) << true;
        QTest::newRow("below the lists") << QPoint(250, 232) << QPoint(250, 232) << true;
        QTest::newRow("left of lsDepart") << QPoint(20, 100) << QPoint(20, 100) << true;
        QTest::newRow("released over a list") << QPoint(240, 100) << QPoint(100, 100) << true;
        QTest::newRow("released off the frame") << QPoint(240, 100) << QPoint(505, 100) << false;
        QTest::newRow("inside a list") << QPoint(100, 100) << QPoint(100, 100) << false;
        QTest::newRow("on the page, off the frame") << QPoint(504, 100) << QPoint(504, 100) << false;
    }
    void clickOnTheFrame()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(bool, message);
        QWidget* page = frmOnglet->tbshtDragDrop;
        const QPoint onPage = frame->mapTo(page, press);
        // childAt gives the deepest widget at the point: a list's viewport for (100, 100), the
        // frame for (240, 100). At (504, 100) it finds no child, so the page itself takes the
        // press.
        QWidget* pressed = page->childAt(onPage) ? page->childAt(onPage) : page;
        MessageBoxRecorder boxes;
        HeldMouse mouse;
        mouse.Press(pressed, pressed->mapFrom(page, onPage));
        // The release is given in frame coordinates whichever widget took the press.
        mouse.Release(frame, release);

        if (!message) {
            QCOMPARE(boxes.boxes.size(), size_t(0));
            return;
        }
        QCOMPARE(boxes.Texts(), QStringList{"J'ai été créé à l'exécution"});
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes.boxes[0].caption, Application->Title());
    }

    // Checks one invariant after each of 400 random gestures: the ten items are all still there,
    // each once, whatever list they are in.
    void randomDragsKeepEveryItemOnce()
    {
        const QStringList ends{"lsArrivee blank",
                               "lsDepart blank",
                               "lsArrivee first item",
                               "lsDepart first item",
                               "frame background",
                               "other control",
                               "outside",
                               "escape",
                               "short"};
        // Sorted, like the contents gathered in each step, so that neither the order nor the side
        // of an item matters. The lambda is called on the spot, which lets the list be const.
        const QStringList all = [] {
            QStringList sorted = Departs + Arrivees;
            sorted.sort();
            return sorted;
        }();
        // The seed is fixed, so each run takes the same steps and a failure can be repeated from
        // its step number.
        QRandomGenerator random(20240607);
        MessageBoxRecorder boxes;
        for (int step = 0; step < 400; ++step) {
            TListBox* from = random.bounded(2) ? frame->lsDepart : frame->lsArrivee;
            // For five items this gives 0 to 6, where 5 and 6 mean the blank area. The added 2
            // also keeps the range from being empty when the list is.
            const int row = int(random.bounded(from->count() + 2));  // past the end: the blank area
            const QString end = ends[int(random.bounded(ends.size()))];
            HeldMouse mouse;
            if (end == "short") {
                // Moves by (3, 2) between press and release, less than a drag needs, so this ends
                // as a plain click.
                mouse.Press(from->viewport(), {40, 8});
                mouse.Release(from->viewport(), {43, 10});
            } else {
                PressAndDrag(mouse, from, row);
                QPoint position;
                // For "escape" the position keeps its default of (0, 0) on the frame, and the drag
                // is cancelled there before the release.
                QWidget* over = end == "escape" ? frame : Place(end, position);
                mouse.MoveTo(over, position);
                if (end == "escape")
                    QTest::keyClick(from, Qt::Key_Escape);
                mouse.Release(over, position);
            }
            QStringList items = ItemsOf(frame->lsDepart) + ItemsOf(frame->lsArrivee);
            items.sort();
            QVERIFY2(items == all, qPrintable(QStringLiteral("after step %1 (%2)").arg(step).arg(end)));
        }
        // Dropping on a list with nothing selected may show the index error, and how often depends
        // on the random steps. The count is therefore left open, and any other text is a failure.
        for (const QString& text : boxes.Texts())
            QCOMPARE(text, QStringLiteral("Indice de liste hors limites (-1)"));
        QVERIFY(!Dragging());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

TABLORAMA_TEST(DragDropFrameTest)
#include "tst_DragDropFrame.moc"
