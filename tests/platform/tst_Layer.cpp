// The layer's own behaviours, on small windows of the test's own.

#include "Application.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "Strings.h"
#include "TestRegistry.h"
#include "Windows.h"

#include <QCursor>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

namespace {
// The button is null until the layout has been built, so a form has to be initialized before a
// test touches it.
class TfrmSmall : public TForm {
public:
    TButton* button = nullptr;

protected:
    void BuildLayout() override
    {
        button = Make<TButton>("button", Client(), {10, 10, 80, 25});
        // The text before the bar is the short hint and the text after it the long one, which
        // idleTakesTheLongHintUnderThePointer expects in Application->Hint().
        button->setProperty(HintProperty, QStringLiteral("court|long"));
        SetBounds(50, 50, 200, 120);
    }
};

// A left click at the control's centre, delivered as the windowing system
// delivers it: to the window, which Qt keeps from a window that is blocked.
void ClickThroughWindow(QWidget* control)
{
    // The event goes to the window, so the point must be in window coordinates. windowHandle() is
    // null until the native window exists, so the form must have been shown first.
    const QPoint centre = control->mapTo(control->window(), control->rect().center());
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, centre);
}

TfrmSmall* NewSmallForm()
{
    // Initialize is called once construction is over, since a virtual call from the base
    // constructor would not reach the BuildLayout above. The caller owns the form.
    auto* form = new TfrmSmall;
    form->Initialize();
    return form;
}

// Places the buttons in a row, 23 wide at steps of 25, so they do not overlap. The vector holds
// plain pointers and deletes nothing.
std::vector<TSpeedButton*> SpeedButtons(QWidget* parent, int count, int groupIndex)
{
    std::vector<TSpeedButton*> buttons;
    for (int i = 0; i < count; ++i) {
        auto* button = Make<TSpeedButton>("b", parent, {i * 25, 0, 23, 22});
        button->SetGroupIndex(groupIndex);
        buttons.push_back(button);
    }
    return buttons;
}

// One character for each button in the order of the vector: with only the second of three down,
// the result is "-X-".
QString DownPattern(const std::vector<TSpeedButton*>& buttons)
{
    QString pattern;
    for (TSpeedButton* button : buttons)
        pattern += button->Down() ? u'X' : u'-';
    return pattern;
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
        // These start at values the checks below reject, so the test also fails if the timer's
        // code never runs.
        bool blockedDuring = false, enabledDuring = false;
        int resultDuring = -1;
        // ShowModal does not return until the form is closed, so what happens meanwhile is queued
        // beforehand: the timer fires once the modal loop handles events, and its close() ends
        // that loop.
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
        // The same click now counts, which shows that the block is lifted and that the click
        // during the loop was truly held back, not aimed wrongly.
        ClickThroughWindow(owner->button);
        QCOMPARE(clicks, 1);
    }

    void anOwnedWindowIsADialogAboveItsOwner()
    {
        // The modal form is made without NewSmallForm, because its owner has to be set before
        // Initialize runs.
        std::unique_ptr<TfrmSmall> owner(NewSmallForm()), modal(new TfrmSmall);
        modal->SetOwner(owner.get());
        modal->Initialize();
        owner->show();
        QWindow* transientParent = nullptr;
        Qt::WindowModality modalityDuring = Qt::NonModal;
        QTimer::singleShot(0, modal.get(), [&] {
            // Read inside the loop, because the modality belongs to the native window only while
            // the form is shown modally; the widget's own windowModality is NonModal again at the
            // end.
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
            // Asked straight after the resize, with no return to the event loop in between, so the
            // block may not lapse even for a moment.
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
            // The request comes the way the windowing system sends it. Synchronous delivery has it
            // handled before isVisible() is read; a queued one would be judged too early.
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
        // Disabled before the loop starts. A ShowModal that disabled the other windows and enabled
        // them all on return would wrongly wake this one.
        disabled->setEnabled(false);
        QTimer::singleShot(0, modal.get(), [&] { modal->close(); });
        modal->ShowModal();
        QVERIFY(!disabled->isEnabled());
    }

    void settingAModalResultEndsTheLoop()
    {
        std::unique_ptr<TfrmSmall> modal(NewSmallForm());
        // There is no close() here: the result alone has to end the loop, hide the form and come
        // back as the value of ShowModal.
        QTimer::singleShot(0, modal.get(), [&] { modal->SetModalResult(7); });
        QCOMPARE(modal->ShowModal(), 7);
        QVERIFY(!modal->isVisible());
    }

    void aVisibleWindowCannotBeShownModally()
    {
        std::unique_ptr<TfrmSmall> form(NewSmallForm());
        form->show();
        // The error must come before the loop is entered. No timer is set to close the form, so a
        // loop that did start would never end.
        QVERIFY_THROWS_EXCEPTION(EInvalidOperation, form->ShowModal());
        QVERIFY(form->isVisible());
    }

    void overrideCursorsComeBackAfterTheModalLoop()
    {
        std::unique_ptr<TfrmSmall> modal(NewSmallForm());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool cursorDuring = true;
        QTimer::singleShot(0, modal.get(), [&] {
            // The wait cursor set above must be out of the way while the user works in the modal
            // window, and back once it closes.
            cursorDuring = QApplication::overrideCursor() != nullptr;
            modal->close();
        });
        modal->ShowModal();
        QVERIFY(!cursorDuring);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Override cursors are shared by the whole application, so this one is taken off again
        // before other tests run.
        QApplication::restoreOverrideCursor();
    }

    void errorsEscapingAHandlerGoToTheErrorBox()
    {
        MessageBoxRecorder boxes;
        TButton button;
        button.OnClick = [](TObject*) { throw EConvertError(QStringLiteral("Argument incorrect")); };
        bool afterThrow = false;
        // The handler's exception has to be caught before it leaves click(); otherwise the next
        // line would not be reached.
        button.click();
        afterThrow = true;
        QVERIFY(afterThrow);
        // The box shows the message with a full stop added: "Argument incorrect" becomes "Argument
        // incorrect."
        QCOMPARE(boxes.Texts(), QStringList{"Argument incorrect."});
        QCOMPARE(boxes.boxes.front().caption, Application->Title());
    }

    void hintComesFromTheNearestParentWithOne()
    {
        QWidget parent;
        parent.setProperty(HintProperty, QStringLiteral("parent"));
        // Each child is declared after its parent, so it is destroyed first and has left the
        // parent by the time that one goes.
        QWidget child(&parent);
        QWidget grandChild(&child);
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
        // Moves the real pointer, which is why the window had to be exposed first. Settle then
        // lets the application catch up before the hint is read.
        QCursor::setPos(form->button->mapToGlobal(QPoint(5, 5)));
        Windows::Settle();
        QCOMPARE(Application->Hint(), QStringLiteral("long"));
        // Clear of the button, which covers x 10 to 89 and y 10 to 34, so the hint has to become
        // empty again.
        QCursor::setPos(form->Client()->mapToGlobal(QPoint(150, 100)));
        Windows::Settle();
        QCOMPARE(Application->Hint(), QString());
    }

    void frenchToolkitTexts()
    {
        // This is the context in which Qt looks up the texts of its standard buttons. Without a
        // French translator installed, translate would give back "Cancel".
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    }
};

class SpeedButtonTest : public QObject {
    Q_OBJECT
private slots:
    void groupKeepsAtMostOneDown_data()
    {
        QTest::addColumn<bool>("allowAllUp");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("down");
        QTest::newRow("none at first") << false << QList<int>{} << "---";
        QTest::newRow("one click") << false << QList<int>{1} << "-X-";
        QTest::newRow("another raises the first") << false << QList<int>{1, 2} << "--X";
        // Clicks are button indexes. The same two clicks on button 0 leave it down here, and raise
        // it in the next row, where AllowAllUp is set.
        QTest::newRow("clicking the down one keeps it") << false << QList<int>{0, 0} << "X--";
        QTest::newRow("all up allowed") << true << QList<int>{0, 0} << "---";
    }
    void groupKeepsAtMostOneDown()
    {
        QFETCH(bool, allowAllUp);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, down);
        QWidget parent;
        auto buttons = SpeedButtons(&parent, 3, 1);
        int reported = 0;
        for (TSpeedButton* button : buttons) {
            button->AllowAllUp = allowAllUp;
            button->OnClick = [&](TObject*) { ++reported; };
        }
        for (int index : clicks)
            QTest::mouseClick(buttons[size_t(index)], Qt::LeftButton);
        QCOMPARE(DownPattern(buttons), down);
        // OnClick comes with every click, even one that leaves the pattern as it was: {0, 0} has
        // to report 2.
        QCOMPARE(reported, clicks.size());
    }

    void groupsAreByParentAndIndex()
    {
        QWidget parent, otherParent;
        auto first = SpeedButtons(&parent, 2, 1);
        auto otherIndex = SpeedButtons(&parent, 1, 2);
        auto elsewhere = SpeedButtons(&otherParent, 1, 1);
        // The last click raises first[0] only, which shares both parent and index with first[1].
        // The other two stay down: one has another index, the other another parent.
        for (TSpeedButton* button : {first[0], otherIndex[0], elsewhere[0], first[1]})
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(DownPattern(first), QStringLiteral("-X"));
        QCOMPARE(DownPattern(otherIndex), QStringLiteral("X"));
        QCOMPARE(DownPattern(elsewhere), QStringLiteral("X"));
    }

    void withoutGroupIndexAButtonNeverStaysDown()
    {
        QWidget parent;
        auto buttons = SpeedButtons(&parent, 1, 0);
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        // Neither way works with group index 0: the click does not leave the button down, and
        // setting it from code does not either.
        buttons[0]->SetDown(true);
        QCOMPARE(DownPattern(buttons), QStringLiteral("-"));
    }

    void transparentGlyphTakesTheFirstImage()
    {
        const QColor olive(0x80, 0x80, 0x00);
        QImage bitmap(32, 16, QImage::Format_ARGB32);
        bitmap.fill(olive);
        QPainter painter(&bitmap);
        painter.fillRect(4, 4, 8, 8, Qt::red);
        // The bitmap holds two 16 by 16 images side by side. This square is at x 4 to 11 of the
        // second, so taking the wrong image would show grey at (8, 8) instead of red.
        painter.fillRect(20, 4, 8, 8, Qt::gray);
        // Painting has to be finished before the bitmap is read.
        painter.end();
        const QImage glyph = TransparentGlyph(bitmap, 2);
        QCOMPARE(glyph.size(), QSize(16, 16));
        // Olive fills everything around the square, so the corners checked here and below must
        // have become fully transparent.
        QCOMPARE(glyph.pixelColor(0, 15).alpha(), 0);
        QCOMPARE(glyph.pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(glyph.pixelColor(15, 0).alpha(), 0);
    }
};

class StringsTest : public QObject {
    Q_OBJECT
private slots:
    void readingOutsideRaisesTheIndex_data()
    {
        QTest::addColumn<int>("index");
        // Three items make 0 to 2 the valid indexes, so -1 and 3 are the nearest ones outside.
        QTest::newRow("none selected") << -1;
        QTest::newRow("past the end") << 3;
    }
    void readingOutsideRaisesTheIndex()
    {
        QFETCH(int, index);
        TStringList list;
        for (const char* text : {"a", "b", "c"})
            list.Add(QString::fromLatin1(text));
        // Caught by hand because the macro used for Delete checks the type of the error only, and
        // here the text must name the index, as in "(-1)".
        try {
            list.Get(index);
            QFAIL("no error raised");
        } catch (const EListError& error) {
            QCOMPARE(error.Message(), QStringLiteral("Indice de liste hors limites (%1)").arg(index));
        }
        QVERIFY_THROWS_EXCEPTION(EListError, list.Delete(index));
        // The refused Delete must have taken nothing out.
        QCOMPARE(list.Count(), 3);
    }

    void editsAndFindsIgnoringCase()
    {
        TStringList list;
        int changes = 0;
        list.OnChange = [&] { ++changes; };
        list.Add(QStringLiteral("France"));
        list.Add(QStringLiteral("Corée"));
        list.Insert(0, QStringLiteral("Islande"));
        list.Put(2, QStringLiteral("CORÉE"));
        // The list was Islande, France, CORÉE; without the first entry, CORÉE moves from index 2
        // to 1.
        list.Delete(0);
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list.Get(1), QStringLiteral("CORÉE"));
        QCOMPARE(list.IndexOf(QStringLiteral("corée")), 1);
        // Case is ignored but accents are not: "corée" finds the entry, "Coree" does not.
        QCOMPARE(list.IndexOf(QStringLiteral("Coree")), -1);
        // One change for each edit: two Add, one Insert, one Put and one Delete. Reading and
        // searching add none.
        QCOMPARE(changes, 5);
    }
};

TABLORAMA_TEST(ModalFormTest)
TABLORAMA_TEST(SpeedButtonTest)
TABLORAMA_TEST(StringsTest)
#include "tst_Layer.moc"
