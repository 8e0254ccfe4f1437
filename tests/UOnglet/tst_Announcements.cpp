// What the tab window's results say to a screen reader: each user action
// that shows a result away from the focus gives one status message, in the
// program's own words, and nothing else is spoken. Qt tells a bridge only
// where there is one: the class runs in a desktop session.

#include "DateUtils.h"
#include "Mouse.h"
#include "Notifications.h"
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "UcdrDragDrop/cdrDragDrop.h"
#include "Windows.h"

#include <QAccessible>
#include <QTest>
#include <optional>

namespace {

// A reference to the listener's own list, not a copy, so clearing it here starts a new record.
QStringList& spoken = NotificationListener::Spoken();

// Looked up again at each call. The callers dereference the result unchecked, so the frame must
// already exist on the drag and drop page.
TcdrDragDrop* Frame()
{
    return frmOnglet->tbshtDragDrop->findChild<TcdrDragDrop*>();
}

// The rectangle is in viewport coordinates, so mouse events at this point go to list->viewport(),
// not to the list. The row must exist, since item() gives nullptr past the end.
QPoint ItemCentre(TListBox* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// Leaves "stem 1" to "stem 5", so row 2 of lsDepart reads "Départ 3", the text the move rows
// expect to hear.
void Refill(TListBox* list, const QString& stem)
{
    list->Items().Clear();
    for (int i = 1; i <= 5; ++i)
        list->Items().Add(QStringLiteral("%1 %2").arg(stem).arg(i));
}

}  // namespace

class AnnouncementsTest : public QObject {
    Q_OBJECT

    std::optional<NotificationListener> listener_;

    // The user's action, within the shown tab window, its page made active.
    static void Act(const QString& action)
    {
        // The cast is unchecked: this works for a control whose direct parent is its tab page, not
        // for one nested deeper.
        const auto click = [](QWidget* control) {
            frmOnglet->PageControl->SetActivePage(static_cast<TTabSheet*>(control->parentWidget()));
            QTest::mouseClick(control, Qt::LeftButton);
        };
        if (action == "Test transtipage" || action == "Test transtipage twice") {
            // Two passes for "twice", one otherwise. Settling after each click lets the first
            // message go out before the second identical one is asked for.
            for (int i = action.endsWith(QStringLiteral("twice")) ? 2 : 1; i > 0; --i) {
                QTest::mouseClick(frmOnglet->plbtnTrans, Qt::LeftButton);
                Settle();
            }
        } else if (action == "an arrow") {
            QTest::mouseClick(frmOnglet->SpBtnUp, Qt::LeftButton);
        } else if (action == "Quel Jour ?") {
            // Fixes the draw at 1, which the expected sentence names Mardi. The object has to
            // outlive the click that draws.
            const RandomDrawAnswer tuesday([](int) { return 1; });
            click(frmOnglet->btnJour);
        } else if (action == ">") {
            click(frmOnglet->sbtnNextMonth);
        } else if (action == "<< from 29 February") {
            // 2023 has no 29 February, so going back a year from 29/2/2024 lands on Mardi 28
            // Février 2023. Nothing settles between the date set in code and the click, and a
            // single sentence, the final one, is expected.
            frmOnglet->Calendar->SetCalendarDate(EncodeDate(2024, 2, 29));
            click(frmOnglet->sbtnPrevYear);
        } else if (action == "Right in the calendar") {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtDateHeure);
            frmOnglet->Calendar->setFocus();
            QTest::keyClick(frmOnglet->Calendar, Qt::Key_Right);
        } else if (action == "MAJUSCULE") {
            click(frmOnglet->btnMajuscule);
        } else if (action == "Ajouter Canada" || action == "Ajouter France") {
            // Takes what follows the first space: "Ajouter Canada" types "Canada".
            frmOnglet->cmbsPays->setEditText(action.section(u' ', 1));
            click(frmOnglet->btnAjouter);
        } else if (action == "Alt+Right in lsDepart" || action == "double-click in lsDepart" || action == "drop") {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtDragDrop);
            TListBox* list = Frame()->lsDepart;
            list->setFocus();
            list->SetItemIndex(2);
            if (action.startsWith(QStringLiteral("Alt"))) {
                QTest::keyClick(list, Qt::Key_Right, Qt::AltModifier);
            } else if (action.startsWith(QStringLiteral("double"))) {
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, ItemCentre(list, 2));
            } else {
                // The button stays held from Press to Release, with a short move inside the source
                // list before the one over the target. The release is at the point of the last
                // move.
                HeldMouse mouse;
                mouse.Press(list->viewport(), ItemCentre(list, 2));
                mouse.MoveTo(list->viewport(), ItemCentre(list, 2) + QPoint(0, 8));
                mouse.MoveTo(Frame()->lsArrivee->viewport(), {40, 40});
                mouse.Release(Frame()->lsArrivee->viewport(), {40, 40});
            }
        } else if (action == "the clock ticks") {
            // Longer than the second between two changes of the clock's label, so a tick falls
            // within the wait.
            Settle(1200);
        } else {
            // Without this, a misspelt action in a row that expects silence would pass. QFAIL
            // leaves Act alone; the calling test still runs its comparisons.
            QFAIL(qPrintable(QStringLiteral("No action \"%1\" in this test.").arg(action)));
        }
    }

private slots:
    void initTestCase()
    {
        Windows::CreateProgramWindows();
        listener_.emplace();
        // The bridge may become active some time after start-up, hence a wait of up to ten seconds
        // instead of a single check.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bridge: run in a desktop session", 10000);
    }
    void cleanupTestCase() { listener_.reset(); }
    // Runs after each data row. The move rows take an item out of lsDepart, and the next one again
    // needs "Départ 3" at row 2.
    void cleanup()
    {
        Refill(Frame()->lsDepart, QStringLiteral("Départ"));
        Refill(Frame()->lsArrivee, QStringLiteral("Arrivée"));
    }

    void eachResultIsSpokenOnce_data()
    {
        // The whole list is compared, so an extra, missing or repeated message fails the row.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("heard");
        const QString date = QStringLiteral("La date sélectionnée est le ");
        // clang-format off
        QTest::newRow("the run-time check")   << "Test transtipage"       << QStringList{"Transtipage incorrect"};
        QTest::newRow("the same check again") << "Test transtipage twice" << QStringList{"Transtipage incorrect", "Transtipage incorrect"};
        QTest::newRow("an arrow")             << "an arrow"               << QStringList{"Vous avez cliqué sur : SpBtnUp"};
        QTest::newRow("the day draw")         << "Quel Jour ?"            << QStringList{"Le jour tiré au sort est le Mardi, c'est la semaine"};
        QTest::newRow("two changes, the last")<< "<< from 29 February"    << QStringList{date + "Mardi 28 Février 2023"};
        QTest::newRow("the case buttons")     << "MAJUSCULE"              << QStringList{"FRANCE, ISLANDE, ESPAGNE, AUSTRALIE, NORVÉGE, CORÉE"};
        QTest::newRow("a country added")      << "Ajouter Canada"         << QStringList{"Canada"};
        QTest::newRow("a country refused")    << "Ajouter France"         << QStringList{};
        QTest::newRow("a move by key")        << "Alt+Right in lsDepart"  << QStringList{"Départ 3"};
        QTest::newRow("a move by double-click") << "double-click in lsDepart" << QStringList{"Départ 3"};
        QTest::newRow("a drop")               << "drop"                   << QStringList{"Départ 3"};
        QTest::newRow("the clock's tick")     << "the clock ticks"        << QStringList{};
        // clang-format on
    }
    void eachResultIsSpokenOnce()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, heard);
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [&] {
            // Lets the messages caused by opening the window arrive first, so that clearing the
            // list removes them and what remains comes from Act.
            Settle();
            spoken.clear();
            Act(action);
            // Read after the action, because a click may itself move the focus. The comparison
            // below then covers just the time in which the message is spoken.
            QWidget* focused = QApplication::focusWidget();
            Settle();
            QCOMPARE(spoken, heard);
            QCOMPARE(QApplication::focusWidget(), focused);  // speaking moves no focus
        }));
    }

    // A date sentence that the user did not ask for is not spoken: the one
    // the page shows when a command opens the tab window on it.
    void openingTheDatePageSaysNothing()
    {
        // Cleared before the window opens, unlike in the other tests, because the opening itself
        // is what must stay silent.
        spoken.clear();
        QVERIFY(Windows::WhileModal(frmPrincipale->actnDate, [] { Settle(); }));
        QCOMPARE(spoken, QStringList());
    }

    // The calendar's own keys change the date as a click does.
    void aKeyInTheCalendarSpeaksTheNewDate()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnDate, [] {
            // A known start: one day to the right of 14 March 2024 is Vendredi 15 Mars 2024. The
            // list is cleared after this change so that the key's sentence is the one compared.
            frmOnglet->Calendar->SetCalendarDate(EncodeDate(2024, 3, 14));
            spoken.clear();
            Act(QStringLiteral("Right in the calendar"));
            Settle();
            QCOMPARE(spoken, QStringList{QStringLiteral("La date sélectionnée est le Vendredi 15 Mars 2024")});
            QCOMPARE(QApplication::focusWidget(), frmOnglet->Calendar);
        }));
    }
};

// Registered as a desktop test, unlike InspecteurTest, because initTestCase fails where no
// accessibility bridge becomes active.
TABLORAMA_DESKTOP_TEST(AnnouncementsTest)
#include "tst_Announcements.moc"
