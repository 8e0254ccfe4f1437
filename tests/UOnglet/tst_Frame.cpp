// The tab window's frame: the arrow group, "Test transtipage", the pages and
// their keys, modal showing and what survives a close.

#include "Application.h"
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "Windows.h"

#include <QTabBar>
#include <QTest>

namespace {
// Clicks write their text to panel 1; clicksOnArrowsAndTheButton checks that panel 0 stays empty.
QString StatusText()
{
    return frmOnglet->StatusBar->PanelText(1);
}

// Gives the object name, which the tables use for pages, so the tests do not depend on the
// captions.
QString ActivePage()
{
    return frmOnglet->PageControl->ActivePage()->objectName();
}
}  // namespace

// Each test runs with the window shown by init and not modal, and cleanup hides it again even
// after a failure. Arrows, status text and active page carry over from test to test, so a test has
// to set up whatever it relies on.
class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Windows::CreateProgramWindows(); }
    void init() { frmOnglet->show(); }
    void cleanup() { frmOnglet->hide(); }

    void clicksOnArrowsAndTheButton_data()
    {
        // Holds object names, which the test looks up with findChild. They are clicked in the
        // order given.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("down");
        // clang-format off
        QTest::newRow("down then up") << QStringList{"SpBtnDown", "SpBtnUp"}
                                      << "Vous avez cliqué sur : SpBtnUp" << "SpBtnUp";
        // A second click does not release the arrow, so the group cannot be emptied by clicking.
        QTest::newRow("the arrow that is down stays down") << QStringList{"SpBtnLeft", "SpBtnLeft"}
                                                           << "Vous avez cliqué sur : SpBtnLeft" << "SpBtnLeft";
        // The button changes the status text but is not part of the arrow group, so the arrow
        // stays down.
        QTest::newRow("transtipage leaves the arrows") << QStringList{"SpBtnRight", "plbtnTrans"}
                                                       << "Transtipage incorrect" << "SpBtnRight";
        QTest::newRow("an arrow replaces the transtipage text") << QStringList{"plbtnTrans", "SpBtnDown"}
                                                                << "Vous avez cliqué sur : SpBtnDown" << "SpBtnDown";
        // clang-format on
    }
    void clicksOnArrowsAndTheButton()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, status);
        QFETCH(QString, down);
        for (const QString& name : clicks)
            QTest::mouseClick(frmOnglet->findChild<QWidget*>(name), Qt::LeftButton);
        QCOMPARE(StatusText(), status);
        // Comparing with a list of one name also proves that the arrow pressed earlier has come
        // up.
        QCOMPARE(Windows::ArrowsDown(), QStringList{down});
        QCOMPARE(frmOnglet->StatusBar->PanelText(0), QString());
    }

    void releasingOutsideAnArrowChangesNothing()
    {
        // Puts a known arrow down and a known text in the panel, so that an effect of the
        // abandoned press would show.
        QTest::mouseClick(frmOnglet->SpBtnUp, Qt::LeftButton);
        const QString before = StatusText();
        QTest::mousePress(frmOnglet->SpBtnLeft, Qt::LeftButton);
        QVERIFY(frmOnglet->SpBtnLeft->isDown());  // drawn pushed in while held
        // The point is relative to the arrow and lies outside it, so the release does not complete
        // a click.
        QTest::mouseRelease(frmOnglet->SpBtnLeft, Qt::LeftButton, {}, QPoint(60, 40));
        QCOMPARE(StatusText(), before);
        QCOMPARE(Windows::ArrowsDown(), QStringList{"SpBtnUp"});
    }

    void arrowsIgnoreTheRightButtonAndTakeNoFocus()
    {
        // With the text cleared first, anything a right click wrote would be seen.
        frmOnglet->StatusBar->SetPanelText(1, {});
        QTest::mouseClick(frmOnglet->SpBtnRight, Qt::RightButton);
        QCOMPARE(StatusText(), QString());
        QCOMPARE(frmOnglet->SpBtnRight->focusPolicy(), Qt::NoFocus);
    }

    void aDoubleClickCountsAsTwoClicks()
    {
        int clicks = 0;
        const TNotifyEvent handler = frmOnglet->SpBtnDown->OnClick;
        // Counts the clicks and still calls the page's handler, so the arrow behaves as usual.
        frmOnglet->SpBtnDown->OnClick = [&](TObject* sender) {
            ++clicks;
            handler(sender);
        };
        // The double click is sent to the window and not to the arrow, so the point is converted
        // to window coordinates and Qt finds the arrow under it.
        const QPoint centre = frmOnglet->SpBtnDown->mapTo(frmOnglet, QPoint(11, 11));
        QTest::mouseDClick(frmOnglet->windowHandle(), Qt::LeftButton, {}, centre);
        // Put back before the comparison, because a failed QCOMPARE returns at once and would
        // leave a handler that refers to the local counter.
        frmOnglet->SpBtnDown->OnClick = handler;
        QCOMPARE(clicks, 2);
    }

    void transtipageFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }
    void transtipageFromTheKeyboard()
    {
        QFETCH(int, key);
        // Clearing the panel keeps the text of an earlier row or test from passing as the result
        // of this key.
        frmOnglet->StatusBar->SetPanelText(1, {});
        frmOnglet->plbtnTrans->setFocus();
        QTest::keyClick(frmOnglet->plbtnTrans, Qt::Key(key));
        QCOMPARE(StatusText(), QStringLiteral("Transtipage incorrect"));
    }

    void senderKindDecidesTheText()
    {
        // Any speed button counts, not only the four arrows.
        TSpeedButton other;
        other.setObjectName(QStringLiteral("Autre"));
        // The handler is called directly with buttons that are not on the window: a speed button
        // has its object name reported, while a plain button gives the fixed text.
        frmOnglet->SpBtnClick(&other);
        QCOMPARE(StatusText(), QStringLiteral("Vous avez cliqué sur : Autre"));
        TButton button;
        frmOnglet->SpBtnClick(&button);
        QCOMPARE(StatusText(), QStringLiteral("Transtipage incorrect"));
    }

    void ctrlTabWrapsAroundThePages_data()
    {
        QTest::addColumn<QString>("from");
        // Modifiers travel through the table as int and are turned back into Qt::KeyboardModifiers
        // for keyClick.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        // clang-format off
        QTest::newRow("next from last") << "tbshtDragDrop" << int(Qt::ControlModifier) << "tbshtPolice";
        QTest::newRow("previous from first") << "tbshtPolice" << int(Qt::ControlModifier | Qt::ShiftModifier)
                                             << "tbshtDragDrop";
        QTest::newRow("next") << "tbshtGeo" << int(Qt::ControlModifier) << "tbshtLangage";
        // clang-format on
    }
    void ctrlTabWrapsAroundThePages()
    {
        QFETCH(QString, from);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        frmOnglet->PageControl->SetActivePage(frmOnglet->findChild<TTabSheet*>(from));
        // The key works on the pages only while the focus is inside the page control;
        // ctrlTabOutsideThePagesChangesNothing covers the opposite case.
        frmOnglet->PageControl->tabBar()->setFocus();
        QTest::keyClick(frmOnglet->PageControl->tabBar(), Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ActivePage(), to);
    }

    void ctrlTabOutsideThePagesChangesNothing()
    {
        frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtGeo);
        // The button lies outside the page control, so Ctrl+Tab pressed there must leave the page
        // alone.
        frmOnglet->plbtnTrans->setFocus();
        QTest::keyClick(frmOnglet->plbtnTrans, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(ActivePage(), QStringLiteral("tbshtGeo"));
    }

    void tabAccelerators_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("page");
        QTest::newRow("Alt+P") << int(Qt::Key_P) << int(Qt::AltModifier) << "tbshtPolice";
        QTest::newRow("Alt+R") << int(Qt::Key_R) << int(Qt::AltModifier) << "tbshtDragDrop";
        // With a button focused, a tab's letter works without Alt.
        QTest::newRow("D alone on a button") << int(Qt::Key_D) << int(Qt::NoModifier) << "tbshtDateHeure";
        QTest::newRow("L alone on a button") << int(Qt::Key_L) << int(Qt::NoModifier) << "tbshtLangage";
        QTest::newRow("a letter of no tab") << int(Qt::Key_X) << int(Qt::NoModifier) << "tbshtGeo";
    }
    void tabAccelerators()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, page);
        frmOnglet->activateWindow();
        // Qt delivers shortcuts only in the active window, so the test waits for activation before
        // it presses a key.
        QVERIFY(QTest::qWaitForWindowActive(frmOnglet));
        // No row that changes the page expects this one, so staying here cannot pass for a
        // successful jump.
        frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtGeo);
        frmOnglet->plbtnTrans->setFocus();
        QTest::keyClick(frmOnglet->plbtnTrans, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ActivePage(), page);
    }

    void tabsShowCaptionsWithoutIcons()
    {
        QTabBar* tabs = frmOnglet->PageControl->tabBar();
        QCOMPARE(tabs->count(), 5);
        // The single & marks D as the accelerator, and the doubled one stands for a real
        // ampersand, so the tab reads "Date & Heure".
        QCOMPARE(tabs->tabText(1), QStringLiteral("&Date && Heure"));
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY(tabs->tabIcon(i).isNull());
    }

    void everyPageFillsThePageArea()
    {
        const QSize area = frmOnglet->PageControl->PageArea().size();
        // Pages and area could be equal and still be tiny, so the area must first have a plausible
        // size.
        QVERIFY(area.width() > 500 && area.height() > 230);
        for (int i = 0; i < frmOnglet->PageControl->count(); ++i)
            QCOMPARE(frmOnglet->PageControl->widget(i)->size(), area);
    }
};

// Shows the tab window through actions of the main window, as a modal window, and runs a function
// while it is up. The functions only act and store values through references. The checks stand
// after WhileModal, because a failed QVERIFY inside a lambda would return from the lambda and not
// from the test.
class ModalShowingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Windows::CreateProgramWindows(); }

    void closingHidesAndKeepsEverything()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnLangage,
                                    [] { QTest::mouseClick(frmOnglet->SpBtnRight, Qt::LeftButton); }));
        QVERIFY(!frmOnglet->isVisible());
        // Closing must also release the main window, which modalResultIsZeroWhileShown finds
        // blocked during the showing.
        QVERIFY(!BlockedByModalWindow(frmPrincipale));
        QCOMPARE(frmOnglet->ModalResult(), int(mrCancel));

        QStringList arrows;
        QString status, page;
        // Opens the window a second time through another action. Arrow, text and page must be
        // those the first showing left, which proves that closing hides the window without
        // rebuilding it.
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [&] {
            arrows = Windows::ArrowsDown();
            status = StatusText();
            page = ActivePage();
        }));
        QCOMPARE(arrows, QStringList{"SpBtnRight"});
        QCOMPARE(status, QStringLiteral("Vous avez cliqué sur : SpBtnRight"));
        QCOMPARE(page, QStringLiteral("tbshtLangage"));
    }

    // Qt's page stack would give the focus back to "Ajouter", the control
    // last focused on that page.
    void aPageCommandPutsTheFocusOnThePagesFirstControl()
    {
        // Focuses "Ajouter" on the first page, moves to another page with Alt+P and focuses its
        // memo, so the next showing has an old focus on both pages to overcome.
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo, [] {
            QTest::mouseClick(frmOnglet->btnAjouter, Qt::LeftButton);
            QTest::keyClick(frmOnglet->focusWidget(), Qt::Key_P, Qt::AltModifier);
            QTest::mouseClick(frmOnglet->memPolice->viewport(), Qt::LeftButton);
        }));
        QWidget* focused = nullptr;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo, [&] { focused = frmOnglet->focusWidget(); }));
        QVERIFY(focused);
        // The focus sits on a control inside the group, and isAncestorOf is false for the group
        // itself, so this asks for one of its children.
        QVERIFY2(frmOnglet->rgPays->isAncestorOf(focused), qPrintable(focused->objectName()));
    }

    void modalResultIsZeroWhileShown()
    {
        // Both starting values differ from the expected ones, so the test cannot pass if the
        // function never runs.
        int resultWhileShown = -1;
        bool mainBlockedWhileShown = false;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo, [&] {
            resultWhileShown = frmOnglet->ModalResult();
            mainBlockedWhileShown = BlockedByModalWindow(frmPrincipale);
        }));
        QCOMPARE(resultWhileShown, int(mrNone));
        QVERIFY(mainBlockedWhileShown);
    }

    void showingAVisibleWindowModallyIsRefused()
    {
        MessageBoxRecorder boxes;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo, [] {
            // Runs a second showing inside the first. The refusal must arrive as one message box
            // and leave the outer showing able to close normally, as the last check confirms.
            frmPrincipale->actnDate->Execute();  // the tab window is already shown
        }));
        QCOMPARE(boxes.Texts(), QStringList{"Impossible de rendre modale une fenêtre visible."});
        QCOMPARE(boxes.boxes.front().caption, Application->Title());
        QCOMPARE(boxes.boxes.front().icon, QMessageBox::Critical);
        QVERIFY(!frmOnglet->isVisible());
    }

    void aFailingHandlerIsReportedAndTheLoopGoesOn()
    {
        MessageBoxRecorder boxes;
        const TNotifyEvent handler = frmOnglet->plbtnTrans->OnClick;
        // Stands in for the page's handler and raises an error with index -1, the number that has
        // to appear in the message.
        frmOnglet->plbtnTrans->OnClick = [](TObject*) { RaiseListIndexError(-1); };
        bool stillShown = false;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo, [&] {
            QTest::mouseClick(frmOnglet->plbtnTrans, Qt::LeftButton);
            // Read after the failed click and inside the modal loop, so true means that the error
            // did not end the showing.
            stillShown = frmOnglet->isVisible();
        }));
        // The window is shared, so its own handler returns before any comparison can leave the
        // test.
        frmOnglet->plbtnTrans->OnClick = handler;
        QCOMPARE(boxes.Texts(), QStringList{"Indice de liste hors limites (-1)"});
        QVERIFY(stillShown);
    }
};

TABLORAMA_TEST(FrameTest)
TABLORAMA_TEST(ModalShowingTest)
#include "tst_Frame.moc"
