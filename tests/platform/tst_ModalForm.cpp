// Forms of the layer: modal showing, closing, the hint flow and the
// toolkit's own texts, on small windows of the test's own.

#include "Answers.h"
#include "Application.h"
#include "Forms.h"
#include "Hints.h"
#include "Settle.h"
#include "StdCtrls.h"
#include "TestRegistry.h"

#include <QCursor>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <limits>
#include <qpa/qwindowsysteminterface.h>

namespace {
// The smallest form the tests can use. The button is null until Initialize() has run, so a form
// made with new alone is not ready.
class TfrmSmall : public TForm {
public:
    TButton* button = nullptr;

protected:
    void BuildLayout() override
    {
        button = Make<TButton>("button", Client(), {10, 10, 80, 25});
        // The part before the bar is the short hint, the part after it the long one, which the
        // idle test expects in Application->Hint().
        button->setProperty(HintProperty, QStringLiteral("court|long"));
        SetBounds(50, 50, 200, 120);
    }
};

// A left click at the control's centre, delivered as the windowing system
// delivers it: to the window, which Qt keeps from a window that is blocked.
void ClickThroughWindow(QWidget* control)
{
    // The click goes to the window and not to the control, so the point must be in the window's
    // coordinates.
    const QPoint centre = control->mapTo(control->window(), control->rect().center());
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, centre);
}

// The caller owns the form. Tests that need an owner make theirs directly instead, since SetOwner
// comes before Initialize there.
TfrmSmall* NewSmallForm()
{
    auto* form = new TfrmSmall;
    form->Initialize();
    return form;
}
}  // namespace

class ModalFormTest : public QObject {
    Q_OBJECT
private slots:
    void showModalBlocksTheOthersAndReturnsCancelOnClose()
    {
        std::unique_ptr<TfrmSmall> owner(NewSmallForm()), modal(NewSmallForm());
        owner->show();
        int clicks = 0;
        owner->button->OnClick = [&](TObject*) { ++clicks; };
        bool blockedDuring = false, enabledDuring = false;
        int resultDuring = -1;
        // ShowModal returns only when the form closes, so what happens meanwhile is set up
        // beforehand and runs in its loop. The results go into locals and are checked afterwards.
        QTimer::singleShot(0, modal.get(), [&] {
            blockedDuring = BlockedByModalWindow(owner.get());
            enabledDuring = owner->isEnabled();
            ClickThroughWindow(owner->button);
            resultDuring = modal->ModalResult();
            modal->close();
        });
        QCOMPARE(modal->ShowModal(), int(mrCancel));
        QVERIFY(blockedDuring);
        QVERIFY(enabledDuring);  // blocked, yet drawn as usual
        QCOMPARE(clicks, 0);
        QCOMPARE(resultDuring, int(mrNone));
        QVERIFY(!modal->isVisible());
        QVERIFY(!BlockedByModalWindow(owner.get()));
        // The same click now counts, which shows that the 0 above came from the blocking and not
        // from a click that missed.
        ClickThroughWindow(owner->button);
        QCOMPARE(clicks, 1);
    }

    // A window or a control made larger than the desktop from code is as
    // large as the desktop, as the window system bounds a window, and is
    // drawn without a warning.
    void aWindowIsNoLargerThanTheDesktop()
    {
        std::unique_ptr<TfrmSmall> form(NewSmallForm());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The size of all screens of the desktop together, not only of the one the form is on.
        const QSize desktop = form->screen()->virtualSize();
        // From here on a Qt warning fails the test, except one that begins with the words in the
        // pattern.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
        form->SetHeight(32224510);
        form->SetWidth(std::numeric_limits<int>::max());
        QCOMPARE(form->Height(), desktop.height());
        QCOMPARE(form->Width(), desktop.width());
        // Draws at once, so a warning about the size would come inside this test.
        form->repaint();

        // A control too: a button as tall is drawn at once.
        form->button->SetHeight(16777215);
        QCOMPARE(form->button->Height(), desktop.height());
        form->repaint();

        // In a window the user stretched past the desktop, as wide as that.
        form->resize(desktop.width() + 40, form->height());
        // The bound on a control follows its window when that is wider than the desktop: on one of
        // 1920 pixels the button may have 1960. The window got there by Qt's resize(), not by
        // SetWidth.
        form->button->SetWidth(desktop.width() + 40);
        QCOMPARE(form->button->Width(), desktop.width() + 40);
    }

    // A close request that does not use the pointer may come while a menu
    // of the modal window is open: the menu goes, the owner is active again.
    void closingWithItsMenuOpenGivesTheActivationBack()
    {
        std::unique_ptr<TfrmSmall> owner(NewSmallForm()), modal(new TfrmSmall);
        modal->SetOwner(owner.get());
        modal->Initialize();
        owner->show();
        owner->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(owner.get()));
        // Declared after the modal form, so it is destroyed first and the form, its parent, does
        // not delete it again.
        QMenu menu(modal.get());
        menu.addAction(QStringLiteral("Copier"));
        QTimer::singleShot(0, modal.get(), [&] {
            // The form must be active before its menu opens; otherwise there would be no
            // activation to give back.
            QVERIFY(QTest::qWaitForWindowActive(modal.get()));
            menu.popup(modal->mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            modal->close();
        });
        modal->ShowModal();
        QVERIFY(!menu.isVisible());
        // The window system hands over the activation in its own time, so this waits for it.
        QTRY_COMPARE(QApplication::activeWindow(), owner.get());
    }

    void anOwnedWindowIsADialogAboveItsOwner()
    {
        std::unique_ptr<TfrmSmall> owner(NewSmallForm()), modal(new TfrmSmall);
        modal->SetOwner(owner.get());
        modal->Initialize();
        owner->show();
        QWindow* transientParent = nullptr;
        Qt::WindowModality modalityDuring = Qt::NonModal;
        QTimer::singleShot(0, modal.get(), [&] {
            // Read while the form is shown, because the modality lasts only as long as ShowModal:
            // afterwards the form is non-modal again.
            transientParent = modal->windowHandle()->transientParent();
            modalityDuring = modal->windowHandle()->modality();
            modal->close();
        });
        modal->ShowModal();
        QCOMPARE(modal->windowType(), Qt::Dialog);
        QVERIFY(modal->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
        QCOMPARE(transientParent, owner->windowHandle());
        QCOMPARE(modalityDuring, Qt::ApplicationModal);
        QCOMPARE(modal->windowModality(), Qt::NonModal);
    }

    // Qt takes a window sized to nothing off the screen, where it blocks none.
    void aModalWindowShrunkToNothingStillBlocks()
    {
        std::unique_ptr<TfrmSmall> owner(NewSmallForm()), modal(NewSmallForm());
        owner->show();
        bool blockedWhenShrunk = false;
        QTimer::singleShot(0, modal.get(), [&] {
            modal->resize(0, 0);
            // Asked right after the resize and before the close, the only time when the form is
            // both shrunk and modal.
            blockedWhenShrunk = BlockedByModalWindow(owner.get());
            modal->close();
        });
        modal->ShowModal();
        QVERIFY(blockedWhenShrunk);
    }

    void aBlockedWindowRefusesToClose()
    {
        std::unique_ptr<TfrmSmall> owner(NewSmallForm()), modal(NewSmallForm());
        owner->show();
        bool shownAfterRequest = false;
        QTimer::singleShot(0, modal.get(), [&] {
            // Comes in as a request of the window system and is handled before the call returns.
            // Queued, it would arrive after the next line had looked.
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                owner->windowHandle());
            shownAfterRequest = owner->isVisible();
            modal->close();
        });
        modal->ShowModal();
        QVERIFY(shownAfterRequest);
        QVERIFY(owner->isVisible());
    }

    void aWindowDisabledBeforeStaysDisabled()
    {
        std::unique_ptr<TfrmSmall> disabled(NewSmallForm()), modal(NewSmallForm());
        disabled->show();
        // The end of the modal loop must not enable windows that were disabled for another reason.
        disabled->setEnabled(false);
        QTimer::singleShot(0, modal.get(), [&] { modal->close(); });
        modal->ShowModal();
        QVERIFY(!disabled->isEnabled());
    }

    void settingAModalResultEndsTheLoop()
    {
        std::unique_ptr<TfrmSmall> modal(NewSmallForm());
        // No close() is needed: setting a result ends the loop, and ShowModal returns that number
        // unchanged.
        QTimer::singleShot(0, modal.get(), [&] { modal->SetModalResult(7); });
        QCOMPARE(modal->ShowModal(), 7);
        QVERIFY(!modal->isVisible());
    }

    void aVisibleWindowCannotBeShownModally()
    {
        std::unique_ptr<TfrmSmall> form(NewSmallForm());
        form->show();
        // The refusal must leave the form on the screen as it was.
        QVERIFY_THROWS_EXCEPTION(EInvalidOperation, form->ShowModal());
        QVERIFY(form->isVisible());
    }

    void overrideCursorsComeBackAfterTheModalLoop()
    {
        std::unique_ptr<TfrmSmall> modal(NewSmallForm());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Starts true, so the check below also fails if the timer never ran.
        bool cursorDuring = true;
        QTimer::singleShot(0, modal.get(), [&] {
            cursorDuring = QApplication::overrideCursor() != nullptr;
            modal->close();
        });
        modal->ShowModal();
        QVERIFY(!cursorDuring);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Undoes the cursor set above, which belongs to the whole application and would stay for
        // the tests that follow.
        QApplication::restoreOverrideCursor();
    }

    void errorsEscapingAHandlerGoToTheErrorBox()
    {
        // Must exist before the click, as it collects the error box that the test then reads.
        MessageBoxRecorder boxes;
        TButton button;
        button.OnClick = [](TObject*) { throw EConvertError(QStringLiteral("Argument incorrect")); };
        bool afterThrow = false;
        // Returns normally although the handler throws: the error is turned into a box before it
        // can pass through Qt's own code.
        button.click();
        afterThrow = true;
        QVERIFY(afterThrow);
        // The box adds the full stop that the exception's text lacks.
        QCOMPARE(boxes.Texts(), QStringList{"Argument incorrect."});
        QCOMPARE(boxes.boxes.front().caption, Application->Title());
    }

    void hintComesFromTheNearestParentWithOne()
    {
        QWidget parent;
        parent.setProperty(HintProperty, QStringLiteral("parent"));
        QWidget child(&parent);
        QWidget grandChild(&child);
        // The search goes up from the widget: the child has no hint yet, so the parent's is found,
        // and once the child has one, it wins.
        QCOMPARE(HintOf(&grandChild), QStringLiteral("parent"));
        child.setProperty(HintProperty, QStringLiteral("child"));
        QCOMPARE(HintOf(&grandChild), QStringLiteral("child"));
        QCOMPARE(HintOf(nullptr), QString());
    }

    void idleTakesTheLongHintUnderThePointer()
    {
        std::unique_ptr<TfrmSmall> form(NewSmallForm());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCursor::setPos(form->button->mapToGlobal(QPoint(5, 5)));
        // The hint is taken when the application goes idle, so the events must run out before it
        // is read.
        Settle();
        QCOMPARE(Application->Hint(), QStringLiteral("long"));
        // The button covers x from 10 to 90 and y from 10 to 35, so this point is on the bare
        // form, which has no hint, and the old one must go.
        QCursor::setPos(form->Client()->mapToGlobal(QPoint(150, 100)));
        Settle();
        QCOMPARE(Application->Hint(), QString());
    }

    void frenchToolkitTexts()
    {
        // Qt looks up the texts of its standard buttons in this context, so this fails if the
        // French translation is not loaded.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    }
};

TABLORAMA_TEST(ModalFormTest)
#include "tst_ModalForm.moc"
