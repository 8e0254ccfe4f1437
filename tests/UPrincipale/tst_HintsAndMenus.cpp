// The status bar's hint flow, the context menu and the status bar's panels.

#include "Application.h"
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "Windows.h"

#include <QCursor>
#include <QTest>
#include <QToolTip>

namespace {
// Panel 0 carries the hint. Panel 1 is expected to stay empty, which lastPanelReachesTheRightEdge
// checks.
QString FirstPanel()
{
    return frmPrincipale->stbrAide->PanelText(0);
}

// Moves the real cursor and not just a synthetic event, so widgets get their enter and leave
// events as from a user. The hint follows from those events, hence the Settle before a caller
// reads the panel.
void PointAt(QWidget* widget, QPoint position)
{
    QCursor::setPos(widget->mapToGlobal(position));
    Settle();
}

void PointAtCentre(QWidget* widget)
{
    PointAt(widget, widget->rect().center());
}

// Gives the innermost menu when a submenu is open, since that is the active popup. It is null when
// no popup is open and also when the popup is not a menu.
QMenu* OpenMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Through the window, as the windowing system delivers a click, so that a
// right click also becomes a context-menu request.
void RightClick(QWidget* widget, QPoint position)
{
    // The click is sent to the top-level window, so the position is first converted from the
    // widget's coordinates to the window's.
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, position));
    Settle();
}

// Menus close from the innermost outwards: each pass closes the active popup and the next one
// becomes active, until none is left.
void CloseMenus()
{
    while (QMenu* menu = OpenMenu())
        menu->close();
    Settle();
}
}  // namespace

class HintsAndMenusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Windows::CreateProgramWindows(); }
    // Runs after each row, also after a failed one. A popup left open would grab the mouse and
    // keys meant for the next test.
    void cleanup() { CloseMenus(); }

    void pointerOnAButtonShowsItsLongHint_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        // clang-format off
        QTest::newRow("globe") << "tlbtnGeo" << "Ouvrir onglet Géographie";
        QTest::newRow("calendar keeps its ampersand") << "tlbtnDate" << "Ouvrir onglet Date & Heure";
        QTest::newRow("door") << "tlbtnQuitter" << "Quitter l'application";
        // clang-format on
    }
    void pointerOnAButtonShowsItsLongHint()
    {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        PointAtCentre(frmPrincipale->findChild<QWidget*>(button));
        QCOMPARE(FirstPanel(), hint);
        // Leaving the button has to clear its hint, so the second half depends on the first having
        // filled the panel.
        PointAt(frmPrincipale->Client(), {300, 150});  // the empty surface
        QCOMPARE(FirstPanel(), QString());
    }

    void hintlessPlacesEmptyThePanel_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("control bar") << "ControlBar";
        QTest::newRow("status bar") << "stbrAide";
        QTest::newRow("toolbar background") << "tlbrVoir";
    }
    void hintlessPlacesEmptyThePanel()
    {
        QFETCH(QString, place);
        PointAtCentre(frmPrincipale->tlbtnGeo);
        // The panel must hold a hint first; otherwise the empty text below would prove nothing
        // about clearing.
        QVERIFY(!FirstPanel().isEmpty());
        auto* widget = frmPrincipale->findChild<QWidget*>(place);
        // Three pixels from the right edge at mid-height, which misses the buttons and controls
        // placed further left.
        PointAt(widget, {widget->width() - 3, widget->height() / 2});
        QCOMPARE(FirstPanel(), QString());
    }

    void pointerOverTheTabWindowEmptiesThePanel()
    {
        PointAtCentre(frmPrincipale->tlbtnGeo);
        // Neither a hint nor empty, so the comparison fails if the callback never gets to read the
        // panel.
        QString hintOverTabWindow = QStringLiteral("unset");
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [&] {
            PointAtCentre(frmOnglet->plbtnTrans);
            hintOverTabWindow = FirstPanel();
        }));
        QCOMPARE(hintOverTabWindow, QString());
    }

    void highlightedMenuItemsShowTheirHint_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("hint");
        // clang-format off
        QTest::newRow("Onglets") << "Onglets" << "Ouvrir onglet Police";
        QTest::newRow("Onglet") << "Onglet" << "Ouvrir onglet Date & Heure";
        // clang-format on
    }
    void highlightedMenuItemsShowTheirHint()
    {
        QFETCH(QString, item);
        QFETCH(QString, hint);
        QMenu* voir = frmPrincipale->Voir->Submenu();
        // popup returns at once, where exec would hold the test until the menu closed. The active
        // item is then set by code, with no pointer on it.
        voir->popup(frmPrincipale->mapToGlobal(QPoint(40, 20)));
        Settle();
        voir->setActiveAction(frmPrincipale->findChild<QAction*>(item));
        Settle();
        QCOMPARE(FirstPanel(), hint);
        CloseMenus();
        QCOMPARE(FirstPanel(), QString());
    }

    void contextMenuOngletsHasNoHint()
    {
        // The pointer rests on a button with a hint, then mctOuvrir shows its own. When mctOnglets
        // is highlighted, the panel must become empty and neither keep that text nor go back to
        // the button's.
        PointAtCentre(frmPrincipale->tlbtnGeo);
        frmPrincipale->menuContextuel->popup(frmPrincipale->mapToGlobal(QPoint(50, 50)));
        Settle();
        frmPrincipale->menuContextuel->setActiveAction(frmPrincipale->mctOuvrir);
        Settle();
        QCOMPARE(FirstPanel(), QStringLiteral("Ouvrir fenetre Onglet"));
        frmPrincipale->menuContextuel->setActiveAction(frmPrincipale->mctOnglets);
        Settle();
        QCOMPARE(FirstPanel(), QString());
    }

    void rightClickOpensTheContextMenuAtThePointer_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QPoint>("at");
        // Each position is in the coordinates of its own widget; (18, 17), for one, lies inside a
        // 23 x 22 button.
        QTest::newRow("toolbar button") << "tlbtnGeo" << QPoint(18, 17);
        QTest::newRow("status bar") << "stbrAide" << QPoint(100, 10);
        QTest::newRow("control bar") << "ControlBar" << QPoint(300, 20);
        QTest::newRow("empty surface") << "Client" << QPoint(100, 100);
    }
    void rightClickOpensTheContextMenuAtThePointer()
    {
        QFETCH(QString, place);
        QFETCH(QPoint, at);
        auto* widget = frmPrincipale->findChild<QWidget*>(place);
        RightClick(widget, at);
        QCOMPARE(OpenMenu(), frmPrincipale->menuContextuel);
        // This holds while the screen has room for the menu at that point, because QMenu shifts a
        // menu that would not fit.
        QCOMPARE(frmPrincipale->menuContextuel->pos(), widget->mapToGlobal(at));
        QVERIFY(!frmOnglet->isVisible());  // the button was not pressed
    }

    void rightClickOnTheMenuBarOpensNothing()
    {
        RightClick(frmPrincipale->menuPrincipal, {200, 5});
        QVERIFY(!OpenMenu());
    }

    // Key and modifiers travel as int, a type every table can store, and are cast back in the
    // test.
    void contextMenuKeyOpensAtTheClientTopLeft_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("shift F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void contextMenuKeyOpensAtTheClientTopLeft()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QTest::keyClick(frmPrincipale, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        Settle();
        QCOMPARE(OpenMenu(), frmPrincipale->menuContextuel);
        // A key press has no pointer position, so the menu opens at the origin of the client area
        // instead of under the cursor.
        QCOMPARE(frmPrincipale->menuContextuel->pos(), frmPrincipale->Client()->mapToGlobal(QPoint(0, 0)));
    }

    void menuLettersFollowTheAutomaticAccelerators()
    {
        QMenu* voir = frmPrincipale->Voir->Submenu();
        voir->popup(frmPrincipale->mapToGlobal(QPoint(40, 20)));
        Settle();
        // N belongs to "O&nglet", whose submenu must become the active popup.
        QTest::keyClick(voir, Qt::Key_N);
        Settle();
        QCOMPARE(OpenMenu(), frmPrincipale->Onglet->Submenu());
        CloseMenus();

        // Popped up afresh, since CloseMenus has closed the submenu and Voir with it.
        voir->popup(frmPrincipale->mapToGlobal(QPoint(40, 20)));
        Settle();
        QTest::keyClick(voir, Qt::Key_O);  // chooses "Onglets", which does nothing
        Settle();
        QVERIFY(!OpenMenu());
        QVERIFY(!frmOnglet->isVisible());

        frmPrincipale->menuContextuel->popup(frmPrincipale->mapToGlobal(QPoint(50, 50)));
        Settle();
        // The same letter leads to a different item here, as the context menu marks "O&nglets"
        // with the n.
        QTest::keyClick(frmPrincipale->menuContextuel, Qt::Key_N);
        Settle();
        QCOMPARE(OpenMenu(), frmPrincipale->mctOnglets->Submenu());
    }

    void tooltipAppearsAfterTheRestingTime()
    {
        QWidget* button = frmPrincipale->tlbtnGeo;
        QWindow* window = frmPrincipale->windowHandle();
        QTest::mouseMove(window, button->mapTo(frmPrincipale, QPoint(5, 5)));
        // A second move one pixel on, so that a real change of position arrives even if the
        // pointer was already at (5, 5).
        QTest::mouseMove(window, button->mapTo(frmPrincipale, QPoint(6, 6)));
        // The tip is due after 500 ms: at 200 it must still be missing, and it then has up to a
        // second to appear. Its 2500 ms on screen fit well within the last wait of 4000.
        Settle(200);
        QVERIFY(!QToolTip::isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 1000);
        QCOMPARE(QToolTip::text(), QStringLiteral("Ouvrir onglet Géographie (Ctrl+G)"));
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 4000);
    }

    void lastPanelReachesTheRightEdge()
    {
        TStatusBar* bar = frmPrincipale->stbrAide;
        // Direct children alone, in the order they were added, so panels[0] is the hint panel.
        auto panels = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(panels.size(), 2);
        const QSize original = frmPrincipale->size();
        for (int width : {536, 800}) {
            frmPrincipale->resize(width, original.height());
            Settle();
            QCOMPARE(bar->width(), width);
            QCOMPARE(frmPrincipale->ControlBar->width(), width);
            QCOMPARE(panels[0]->geometry(), QRect(0, 1, 300, bar->height() - 1));
            QCOMPARE(panels[1]->geometry().left(), 300);
            // QRect::right() is the last pixel inside, so the panel ends at 535 for a width of 536
            // and at 799 for 800.
            QCOMPARE(panels[1]->geometry().right(), width - 1);
        }
        // The later tests use the same window and expect its first size.
        frmPrincipale->resize(original);
        QCOMPARE(bar->PanelText(1), QString());
    }

    void statusBarKeepsTheSystemFont()
    {
        // A child widget would normally inherit the form's font; the status bar must instead use
        // the one the application sets for the QStatusBar class.
        QVERIFY(frmPrincipale->stbrAide->font() != frmPrincipale->font());
        QCOMPARE(frmPrincipale->stbrAide->font().family(), QApplication::font("QStatusBar").family());
    }
};

TABLORAMA_TEST(HintsAndMenusTest)
#include "tst_HintsAndMenus.moc"
