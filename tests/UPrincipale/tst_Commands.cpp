// The seven commands through the menu bar, the context menu, the toolbars
// and the shortcuts, on the real windows.

#include "Application.h"
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "Windows.h"

#include <QStyle>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

using Route = std::function<void()>;
// The data table of a test stores its cells by meta-type, so the callable type is declared as one
// for addColumn and QFETCH to carry it.
Q_DECLARE_METATYPE(Route)

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first data function, so the tables below can already read the windows'
    // members. The same windows serve the whole class, and the page one test leaves showing is
    // still there for the next.
    void initTestCase() { Windows::CreateProgramWindows(); }

    // Crosses five commands with four routes, which gives twenty rows such as "Police by menu".
    // The four rows of a command expect the same page, so a route wired to the wrong command fails
    // under its own name.
    void pageCommandsShowTheirPage_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("page");
        auto* f = frmPrincipale;
        // These three helpers return a closure and fire nothing themselves: the click or key
        // happens when the test calls the route. Key and pointer are captured by value, since the
        // helper's parameter is gone by then.
        auto shortcut = [](Qt::Key key) { return [key] { QTest::keyClick(frmPrincipale, key, Qt::ControlModifier); }; };
        auto click = [](QWidget* button) { return [button] { QTest::mouseClick(button, Qt::LeftButton); }; };
        auto choose = [](QAction* item) { return [item] { item->trigger(); }; };
        const struct {
            const char* command;
            TMenuItem* menuItem;
            TMenuItem* contextItem;
            TToolButton* button;
            Qt::Key key;
            const char* page;
        } commands[] = {
            {"Police", f->Police, f->mctPolice, f->tlbtnPolice, Qt::Key_P, "tbshtPolice"},
            {"Date", f->Date, f->mctDate, f->tlbtnDate, Qt::Key_D, "tbshtDateHeure"},
            {"Geo", f->Geo, f->mctGeo, f->tlbtnGeo, Qt::Key_G, "tbshtGeo"},
            {"Langage", f->Language, f->mctLangage, f->tlbtnLangage, Qt::Key_L, "tbshtLangage"},
            {"Drag", f->Drag, f->mctDrag, f->tlbtnDrag, Qt::Key_R, "tbshtDragDrop"},
        };
        for (const auto& c : commands) {
            // The explicit Route(...) matters: a cell must have exactly the type of its column,
            // and each lambda has a type of its own. The page may stay a char pointer, which QTest
            // turns into a QString.
            QTest::addRow("%s by menu", c.command) << Route(choose(c.menuItem)) << c.page;
            QTest::addRow("%s by context menu", c.command) << Route(choose(c.contextItem)) << c.page;
            QTest::addRow("%s by toolbar", c.command) << Route(click(c.button)) << c.page;
            QTest::addRow("%s by shortcut", c.command) << Route(shortcut(c.key)) << c.page;
        }
    }
    void pageCommandsShowTheirPage()
    {
        QFETCH(Route, route);
        QFETCH(QString, page);
        QString shownPage;
        bool mainWindowBlocked = false;
        // The tab window is hidden again once WhileModal returns, so its page and the blocking are
        // read in the callback. They are copied out and compared afterwards because a failing
        // QVERIFY or QCOMPARE inside a lambda would leave just the lambda, not the test.
        QVERIFY(Windows::WhileModal(route, [&] {
            shownPage = frmOnglet->PageControl->ActivePage()->objectName();
            mainWindowBlocked = BlockedByModalWindow(frmPrincipale);
        }));
        QCOMPARE(shownPage, page);
        QVERIFY(mainWindowBlocked);
        QVERIFY(!frmOnglet->isVisible());
        // The block has to end with the modal window, or the next row's click or key would not get
        // through.
        QVERIFY(!BlockedByModalWindow(frmPrincipale));
    }

    // Four routes to one command. The expected page is the same for each row, so it has no column.
    void openCommandShowsThePageLeft_data()
    {
        QTest::addColumn<Route>("route");
        QTest::newRow("menu") << Route([] { frmPrincipale->Ouvrir->trigger(); });
        QTest::newRow("context menu") << Route([] { frmPrincipale->mctOuvrir->trigger(); });
        QTest::newRow("toolbar") << Route([] { QTest::mouseClick(frmPrincipale->tlbtnOuvrir, Qt::LeftButton); });
        QTest::newRow("shortcut") << Route([] { QTest::keyClick(frmPrincipale, Qt::Key_O, Qt::ControlModifier); });
    }
    void openCommandShowsThePageLeft()
    {
        QFETCH(Route, route);
        // Opens on the date page and leaves on the language page. The two differ on purpose: a
        // command that went back to the page last asked for would show tbshtDateHeure and fail the
        // comparison below.
        Windows::WhileModal(frmPrincipale->actnDate, [] {
            // the user picks another tab before closing
            frmOnglet->PageControl->setCurrentWidget(frmOnglet->tbshtLangage);
        });
        QString shownPage;
        QVERIFY(Windows::WhileModal(route, [&] { shownPage = frmOnglet->PageControl->ActivePage()->objectName(); }));
        QCOMPARE(shownPage, QStringLiteral("tbshtLangage"));
    }

    // The window is opened on the Geo page and Ctrl+G is left out of the keys. Each page key that
    // got through would therefore move away from tbshtGeo, and Ctrl+Q would show in Terminated.
    void shortcutsDoNothingWhileTheTabWindowIsShown()
    {
        QString pageAfterKeys;
        bool stillShown = false;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo, [&] {
            for (Qt::Key key : {Qt::Key_O, Qt::Key_P, Qt::Key_D, Qt::Key_L, Qt::Key_R, Qt::Key_Q}) {
                // Each key is tried twice, first on a button of the tab window, which has the
                // user's attention, then on the main window behind it.
                QTest::keyClick(frmOnglet->plbtnTrans, key, Qt::ControlModifier);
                // What the windowing system would deliver to the main window.
                QTest::keyClick(frmPrincipale->windowHandle(), key, Qt::ControlModifier);
            }
            Settle();
            pageAfterKeys = frmOnglet->PageControl->ActivePage()->objectName();
            stillShown = frmOnglet->isVisible();
        }));
        QCOMPARE(pageAfterKeys, QStringLiteral("tbshtGeo"));
        QVERIFY(stillShown);
        QVERIFY(!Application->Terminated());
    }

    // Qt calls a shortcut held by two actions of one window ambiguous and
    // fires neither: the menu bar's items hold it too while it has the focus.
    void aShortcutRunsItsCommandWhileTheMenuBarHasTheFocus()
    {
        QString shownPage;
        QVERIFY(Windows::WhileModal(
            [] {
                // The key goes to the window handle, not to a chosen widget, so it reaches
                // whatever has the focus, here the menu bar. If the command did not run, shownPage
                // would stay empty and the comparison would fail as well.
                frmPrincipale->menuPrincipal->setFocus();
                QTest::keyClick(frmPrincipale->windowHandle(), Qt::Key_D, Qt::ControlModifier);
            },
            [&] { shownPage = frmOnglet->PageControl->ActivePage()->objectName(); }));
        QCOMPARE(shownPage, QStringLiteral("tbshtDateHeure"));
    }

    void closingTheMainWindowIsRefusedWhileTheTabWindowIsShown()
    {
        bool stillShown = false;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo, [&] {
            // Feeds the close in where a platform plugin reports one, so the modal block applies
            // as it does to the title bar's button. Synchronous delivery means the event has been
            // handled when the call returns.
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                frmPrincipale->windowHandle());
            Settle();
            stillShown = frmOnglet->isVisible();
        }));
        QVERIFY(stillShown);
        QVERIFY(!Application->Terminated());
        QVERIFY(frmPrincipale->isVisible());
    }

    void menusShowCaptionsShortcutsAndAutomaticAccelerators()
    {
        auto* f = frmPrincipale;
        // Onglets and Onglet share the Voir menu: the first takes the letter O and the second
        // falls back to its n. In the context menu it is Onglets that gets the n.
        QCOMPARE(f->Onglets->Caption(), QStringLiteral("&Onglets"));
        QCOMPARE(f->Onglet->Caption(), QStringLiteral("O&nglet"));
        QCOMPARE(f->mctOnglets->Caption(), QStringLiteral("O&nglets"));
        // The caption alone, the shortcut apart: the menu draws it after the
        // caption, and a screen reader reads it as the item's key binding.
        QCOMPARE(f->Date->text(), QStringLiteral("&Date && Heure"));
        QCOMPARE(f->Date->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+D"));
        QCOMPARE(f->mctQuitter->text(), QStringLiteral("&Quitter"));
        QCOMPARE(f->mctQuitter->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Q"));
        QCOMPARE(f->Fichier->text(), QStringLiteral("&Fichier"));
        QVERIFY(f->N1->isSeparator());
        QVERIFY(f->N1->text().isEmpty());  // a line, with no "-" drawn beside it
        QVERIFY(!f->Police->icon().isNull());
        QVERIFY(f->Onglets->icon().isNull());
    }

    void chosingOngletsDoesNothing()
    {
        // Triggered without WhileModal, as no modal window is expected to open.
        frmPrincipale->Onglets->trigger();
        Settle();
        QVERIFY(!frmOnglet->isVisible());
    }

    void tooltipsGiveShortHintAndShortcut_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        // clang-format off
        QTest::newRow("globe") << "tlbtnGeo" << "Ouvrir onglet Géographie (Ctrl+G)";
        // A tooltip shows the ampersand as written, so it is single here, while the same words
        // need "&&" in a menu text.
        QTest::newRow("ampersand shown") << "tlbtnDate" << "Ouvrir onglet Date & Heure (Ctrl+D)";
        QTest::newRow("folder") << "tlbtnOuvrir" << "Ouvrir fenetre Onglet (Ctrl+O)";
        // clang-format on
    }
    void tooltipsGiveShortHintAndShortcut()
    {
        QFETCH(QString, button);
        QFETCH(QString, tip);
        // Looked up by object name, so the button column must match that name exactly; findChild
        // gives null for one it does not know.
        auto* toolButton = frmPrincipale->findChild<TToolButton*>(button);
        QCOMPARE(toolButton->toolTip(), tip);
        // Both times are in milliseconds: the tip comes after half a second of rest and stays for
        // two and a half. The tooltip test in tst_HintsAndMenus.cpp waits according to these
        // values.
        QCOMPARE(toolButton->toolTipDuration(), 2500);
        QCOMPARE(toolButton->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    }

    void toolbarsMoveButCannotBeTornOff()
    {
        QCOMPARE(frmPrincipale->ControlBar->height(), 33);
        for (TToolBar* bar : {frmPrincipale->tlbfFichier, frmPrincipale->tlbrVoir}) {
            // Movable, not floatable and allowed at the top alone: a bar can be dragged along the
            // top but cannot leave it.
            QVERIFY(bar->isMovable());
            QVERIFY(!bar->isFloatable());
            QCOMPARE(bar->allowedAreas(), Qt::TopToolBarArea);
        }
        for (TToolButton* button : frmPrincipale->findChildren<TToolButton*>()) {
            QCOMPARE(button->size(), QSize(23, 22));
            QVERIFY(!button->autoRaise());
            // Without focus on click, pressing a button leaves the keyboard where it was.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
    }

    void onlyToolbarButtonsHaveTooltips()
    {
        // The search is recursive, so nested controls count too. The object name in the message
        // tells which widget broke the rule.
        for (QWidget* widget : frmPrincipale->findChildren<QWidget*>())
            if (!qobject_cast<TToolButton*>(widget))
                QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    }
};

TABLORAMA_TEST(CommandsTest)
#include "tst_Commands.moc"
