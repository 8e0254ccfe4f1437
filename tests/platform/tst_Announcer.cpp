// Results shown away from the focus reach a screen reader as status
// messages: what the accessibility bridge is told, read through Qt's own
// update handler. Qt tells a bridge only where there is one: the class runs
// in a desktop session (tests/CMakeLists.txt).

#include "Announcer.h"
#include "ComCtrls.h"
#include "ListBoxes.h"
#include "Notifications.h"
#include "RadioGroups.h"
#include "Settle.h"
#include "StdCtrls.h"
#include "TestRegistry.h"
#include "Timers.h"

#include <QAccessible>
#include <QTest>
#include <optional>

namespace {

QStringList& spoken = NotificationListener::Spoken();

// A window with a status bar, results that a button's click shows, and a
// clock that the program ticks.
class Window : public QWidget {
public:
    Window()
    {
        status->AddPanel(200);
        status->AddPanel(50);
        group->Items().Add(QStringLiteral("France"));
        group->Items().Add(QStringLiteral("Islande"));
        for (QWidget* control : {static_cast<QWidget*>(status), static_cast<QWidget*>(sentence),
                                 static_cast<QWidget*>(group), static_cast<QWidget*>(list)})
            AnnounceResultsOf(control);
        button->setFocus();
    }

    TStatusBar* status = new TStatusBar(this);
    TLabel* sentence = new TLabel(this);
    TLabel* unmarked = new TLabel(this);
    TRadioGroup* group = new TRadioGroup(this);
    TListBox* list = new TListBox(this);
    TButton* button = new TButton(this);
};

}  // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT

    std::optional<NotificationListener> listener_;
    std::unique_ptr<Window> window;

    // Clicks the button, whose handler runs action, and lets the loop go idle.
    void Click(const std::function<void()>& action)
    {
        window->button->OnClick = [action](TObject*) { action(); };
        window->button->click();
        Settle();
    }

private slots:
    void initTestCase()
    {
        listener_.emplace();
        // The bridge turns on once the accessibility bus has answered.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bridge: run in a desktop session", 10000);
    }
    void cleanupTestCase() { listener_.reset(); }
    void init()
    {
        window = std::make_unique<Window>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Settle();
        spoken.clear();
    }
    void cleanup() { window.reset(); }

    void eachResultOfAnActionIsSpokenOnce_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a status panel") << "status"
                                        << "Transtipage incorrect";
        QTest::newRow("a label") << "sentence"
                                 << "Le jour tiré au sort est le Lundi, c'est la semaine";
        QTest::newRow("names rewritten") << "rewrite"
                                         << "FRANCE, ISLANDE";
        QTest::newRow("a name added") << "add"
                                      << "Canada";
        QTest::newRow("an item added to a list") << "list"
                                                 << "Départ 3";
    }
    void eachResultOfAnActionIsSpokenOnce()
    {
        QFETCH(QString, result);
        QFETCH(QString, heard);
        Click([&] {
            if (result == "status")
                window->status->SetPanelText(1, heard);
            else if (result == "sentence")
                window->sentence->SetCaption(heard);
            else if (result == "rewrite")
                for (int i = 0; i < window->group->Items().Count(); ++i)
                    window->group->Items().Put(i, window->group->Items().Get(i).toUpper());
            else if (result == "add")
                window->group->Items().Add(heard);
            else if (result == "list")
                window->list->Items().Add(heard);
            else
                QFAIL("unknown result");
        });
        QCOMPARE(spoken, QStringList{heard});
        QCOMPARE(QApplication::focusWidget(), window->button);
    }

    // "<<" from 29 February changes the date twice: the last sentence only.
    void oneActionGivesOneMessage()
    {
        Click([&] {
            window->sentence->SetCaption(QStringLiteral("le 28 février"));
            window->sentence->SetCaption(QStringLiteral("le 28 février de l'an passé"));
        });
        QCOMPARE(spoken, QStringList{QStringLiteral("le 28 février de l'an passé")});
    }

    // Two controls show a result each: both are spoken, in the order shown,
    // a sentence each; a control's earlier result gives way to its last. A
    // line of code keeps its own end.
    void twoControlsResultsMakeOneMessage_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("heard");
        QTest::newRow("sentences") << "Le jour tiré au sort est le Samedi, c'est le weekend"
                                   << "Le jour tiré au sort est le Samedi, c'est le weekend. Week-end !";
        QTest::newRow("a line of code") << "btnMemo->SetLeft(3);"
                                        << "btnMemo->SetLeft(3); Week-end !";
    }
    void twoControlsResultsMakeOneMessage()
    {
        QFETCH(QString, first);
        QFETCH(QString, heard);
        Click([&] {
            window->sentence->SetCaption(QStringLiteral("Le jour tiré au sort est le Samedi"));
            window->status->SetPanelText(1, QStringLiteral("Week-end !"));
            window->sentence->SetCaption(first);
        });
        QCOMPARE(spoken, QStringList{heard});
    }

    void aRepeatedResultIsSpokenAgain()
    {
        for (int i = 0; i < 2; ++i)
            Click([&] { window->status->SetPanelText(1, QStringLiteral("Transtipage incorrect")); });
        QCOMPARE(spoken, QStringList(2, QStringLiteral("Transtipage incorrect")));
    }

    void whatTheUserDidNotCauseIsNotSpoken()
    {
        // Set from code outside any event, as a layout or a creation hook does.
        window->sentence->SetCaption(QStringLiteral("La date sélectionnée est le Lundi 1 Janvier 2024"));
        // A control the layout did not mark.
        Click([&] { window->unmarked->SetCaption(QStringLiteral("12:00:00")); });
        // The clock's tick, and what it causes.
        TTimer clock(nullptr);
        clock.SetInterval(1);
        int ticks = 0;
        clock.OnTimer = [&](TObject*) {
            ++ticks;
            window->sentence->SetCaption(QStringLiteral("12:00:0%1").arg(ticks));
        };
        QTRY_VERIFY(ticks >= 2);
        clock.SetEnabled(false);
        Settle();
        QCOMPARE(spoken, QStringList());
    }

    void theAnnouncerIsAHiddenNotificationOfTheStatusBar()
    {
        auto* announcer = window->status->findChild<TAnnouncer*>();
        QVERIFY(announcer);
        QVERIFY(!announcer->isVisible());
        Click([&] { window->status->SetPanelText(1, QStringLiteral("Vous avez cliqué sur : SpBtnLeft")); });
        QAccessibleInterface* spokenBy = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(spokenBy->role(), QAccessible::Notification);
        QCOMPARE(spokenBy->parent()->role(), QAccessible::StatusBar);
        // Its text stands in a label too, which Orca keeps in its history.
        QCOMPARE(spokenBy->childCount(), 1);
        QCOMPARE(spokenBy->child(0)->text(QAccessible::Name), QStringLiteral("Vous avez cliqué sur : SpBtnLeft"));
    }
};

TABLORAMA_DESKTOP_TEST(AnnouncerTest)
#include "tst_Announcer.moc"
