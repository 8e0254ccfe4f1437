// The run context and the journal that watches it: what one input causes is
// one action, runs nest under the run that caused them, the program's runs
// stand apart, repeats merge, and the journal stays within its bounds.

#include "Answers.h"
#include "DragDrop.h"
#include "EventJournal.h"
#include "Exceptions.h"
#include "ListBoxes.h"
#include "Settle.h"
#include "StdCtrls.h"
#include "TestRegistry.h"
#include "Timers.h"

#include <QKeySequence>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

// Handlers as a window has them; outside any namespace, so that the name the
// compiler gives them is the one a reader sees in the code.
class JournalWindow {
public:
    void Click(TObject*) { ++clicks; }
    // The message is compared word for word with the error box and with the journal.
    void Fail(TObject*) { throw EListError(QStringLiteral("Indice de liste hors limites (-1)")); }

    int clicks = 0;
};

namespace {

// The object name is what the journal shows as the run's component, so a test finds its buttons
// again by it.
std::unique_ptr<TButton> Button(const char* name)
{
    auto button = std::make_unique<TButton>();
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// "code" stands for an action without any user input behind it, such as a click() called by a
// test. The switch has no default, so a compiler can warn when a new kind is left out.
QString InputName(TUserInput input)
{
    switch (input.kind) {
    case TUserInput::Kind::Key:
        return QKeySequence(input.key).toString();
    case TUserInput::Kind::Click:
        return QStringLiteral("click");
    case TUserInput::Kind::DoubleClick:
        return QStringLiteral("double-click");
    case TUserInput::Kind::Drag:
        return QStringLiteral("drag");
    case TUserInput::Kind::None:
        break;
    }
    return QStringLiteral("code");
}

// The journal as lines, the most recent action first:
// "click x2 !error" then "  btnA.OnClick x3 !error", two spaces a level.
QStringList JournalText(bool byUser = true)
{
    QStringList lines;
    // The journal keeps the user's actions and the program's in separate lists, and byUser picks
    // one.
    for (const TJournalAction& action : EventJournal().Actions(byUser)) {
        QString line = InputName(action.input);
        if (action.count > 1)
            line += QStringLiteral(" x%1").arg(action.count);
        if (!action.error.isEmpty())
            line += QStringLiteral(" !") + action.error;
        lines << line;
        for (const TJournalRun& run : action.runs) {
            // A run at depth 0 is indented by two spaces, its child at depth 1 by 2 * (1 + 1) = 4.
            // The action's own line has none.
            line = QString(2 * (run.depth + 1), u' ') + run.component + u'.' + QLatin1String(run.eventName);
            if (run.count > 1)
                line += QStringLiteral(" x%1").arg(run.count);
            if (!run.error.isEmpty())
                line += QStringLiteral(" !") + run.error;
            lines << line;
        }
    }
    return lines;
}

// "Sender = lsB, Source = lsA, X = 3, Y = 4, State = dsDragMove, Accept = true"
QString ArgumentsText(const TJournalRun& run)
{
    QStringList shown;
    // Goes by parameterCount and not by the size of the arguments, because events differ in how
    // many parameters they have: six for a drag-over, four for a drop.
    for (int i = 0; i < run.parameterCount; ++i) {
        const TRunValue& value = run.arguments[size_t(i)];
        QString text;
        switch (value.kind) {
        case TRunValue::Kind::Component:
            text = value.component;
            break;
        case TRunValue::Kind::Number:
            text = QString::number(value.number);
            break;
        case TRunValue::Kind::Name:
            text = QLatin1String(value.name);
            break;
        case TRunValue::Kind::Flag:
            // A flag has no field of its own: it is kept in number, where anything but 0 is true.
            text = value.number ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case TRunValue::Kind::None:
            text = QStringLiteral("?");
            break;
        }
        shown << QLatin1String(run.parameters[i]) + QStringLiteral(" = ") + text;
    }
    return shown.join(QStringLiteral(", "));
}

// Two buttons and two lists, as a window would hold them.
struct Controls {
    // The lists already exist here, though they are declared further down: default member
    // initialisers run before the constructor's body. The handlers capture nothing and work from
    // Sender and Source, so one pair serves both lists.
    Controls()
    {
        for (TListBox* list : {lsA.get(), lsB.get()}) {
            list->OnDragOver = [](TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
                Accept = dynamic_cast<TListBox*>(Source) != nullptr;
            };
            list->OnDragDrop = [](TObject* Sender, TObject* Source, int, int) {
                // The cast is unchecked and relies on the drag-over handler above, which accepts
                // list boxes and nothing else.
                auto* source = static_cast<TListBox*>(Source);
                // Copies the item selected in the source, so a test must select one before it
                // drops.
                static_cast<TListBox*>(Sender)->Items().Add(source->Items().Get(source->ItemIndex()));
            };
        }
        lsA->setObjectName(QStringLiteral("lsA"));
        lsB->setObjectName(QStringLiteral("lsB"));
        // lsB stays empty, so whatever it holds later came from a drop.
        lsA->Items().Add(QStringLiteral("un"));
    }

    std::unique_ptr<TButton> btnA = Button("btnA");
    std::unique_ptr<TButton> btnB = Button("btnB");
    std::unique_ptr<TListBox> lsA = std::make_unique<TListBox>();
    std::unique_ptr<TListBox> lsB = std::make_unique<TListBox>();
};

// One row of the table in eachInputIsOneActionOfNestedRuns(). The act function gets controls made
// for it alone and may replace their handlers.
struct Scenario {
    const char* name;
    std::function<void(Controls&)> act;
    QStringList journal;  // the user's actions, as JournalText gives them
};

}  // namespace

class EventJournalTest : public QObject {
    Q_OBJECT
private slots:
    // The journal is shared by the whole process, so what an earlier test left in it has to go
    // before the next one counts actions.
    void init() { EventJournal().Clear(); }

    void bindingKnowsItsHandlerAndItsLine()
    {
        JournalWindow window;
        // The binding records the line it is written on, so it must stay directly below this one.
        // Anything put between the two makes the comparison fail.
        const int line = __LINE__ + 1;
        const TNotifyEvent handler = Bind<&JournalWindow::Click>(&window);
        QCOMPARE(handler.Name(), std::string_view("JournalWindow::Click"));
        QCOMPARE(handler.Place().line, line);
        QVERIFY(QByteArray(handler.Place().file).endsWith("tst_EventJournal.cpp"));
        // A lambda has no name to give, and the journal must be able to tell that from a named
        // handler.
        QVERIFY(TNotifyEvent([](TObject*) {}).Name().empty());
    }

    void eventsAreListedWithTheirOwnerAndName()
    {
        JournalWindow window;
        auto button = Button("btnListed");
        button->OnClick = Bind<&JournalWindow::Click>(&window);
        const auto all = TEventBase::All();
        const auto listed = std::find(all.begin(), all.end(), &button->OnClick);
        QVERIFY(listed != all.end());
        QCOMPARE((*listed)->Owner(), button.get());
        QCOMPARE(QByteArray((*listed)->Name()), QByteArray("OnClick"));
        QCOMPARE((*listed)->HandlerName(), std::string_view("JournalWindow::Click"));
        // Destroys the button and its OnClick with it, which must then drop out of the list of
        // events by itself.
        button.reset();
        const auto after = TEventBase::All();
        // The pointer now leads to an event that is gone. It is only compared here and must not be
        // followed.
        QVERIFY(std::find(after.begin(), after.end(), *listed) == after.end());
    }

    // What the user does, and the actions the journal holds for it.
    void eachInputIsOneActionOfNestedRuns()
    {
        // clang-format off
        const std::vector<Scenario> scenarios{
            {"a click", [](Controls& c) { c.btnA->click(); },
             {"code", "  btnA.OnClick"}},
            {"a run caused by a run is its child", [](Controls& c) {
                 // btnB is clicked while btnA's handler is still running, which puts its run one
                 // level deeper in the same action.
                 c.btnA->OnClick = [&c](TObject*) { c.btnB->click(); };
                 c.btnA->click(); },
             {"code", "  btnA.OnClick", "    btnB.OnClick"}},
            {"a repeat merges with its action", [](Controls& c) {
                 // The second click on btnA joins the first one's action, raises its count to 2
                 // and brings it back in front of btnB's. The count belongs to the action, so the
                 // run's own line shows no "x2".
                 c.btnA->click(); c.btnB->click(); c.btnA->click(); },
             {"code x2", "  btnA.OnClick", "code", "  btnB.OnClick"}},
            {"a key names its action", [](Controls& c) {
                 // The scope has to be alive during the click for the action to take the key's
                 // name. toCombined() packs the modifier and the key into one number, which
                 // InputName() turns back into "Alt+Right".
                 const TInputScope key({TUserInput::Kind::Key, QKeyCombination(Qt::ALT, Qt::Key_Right).toCombined()});
                 c.btnA->click(); },
             {"Alt+Right", "  btnA.OnClick"}},
            {"an error ends its action", [](Controls& c) {
                 c.btnB->OnClick = [](TObject*) { throw EListError(QStringLiteral("Indice de liste hors limites (-1)")); };
                 // Invoke() instead of click() lets the exception pass from btnB's run into
                 // btnA's. Both runs and the action then carry the message.
                 c.btnA->OnClick = [&c](TObject*) { c.btnB->OnClick.Invoke(c.btnB.get()); };
                 c.btnA->click(); },
             {"code !Indice de liste hors limites (-1)",
              "  btnA.OnClick !Indice de liste hors limites (-1)",
              "    btnB.OnClick !Indice de liste hors limites (-1)"}},
            {"a drop asks, then drops: one action", [](Controls& c) {
                 c.lsA->SetItemIndex(0);
                 // Holds the questions and the drop together. Without an enclosing scope each
                 // Invoke() would be an action of its own.
                 const TActionScope drop({TUserInput::Kind::Drag});
                 // Three questions here and the one DropOn() asks before it drops make the
                 // expected "x4". They merge although Y differs from one to the next.
                 for (int i = 0; i < 3; ++i) {
                     bool accept = false;
                     c.lsB->OnDragOver.Invoke(c.lsB.get(), c.lsA.get(), 1, i, dsDragMove, accept);
                 }
                 DropOn(c.lsB.get(), c.lsA.get(), {3, 4}); },
             {"drag", "  lsB.OnDragOver x4", "  lsB.OnDragDrop"}},
            {"a modal loop's runs are actions of their own", [](Controls& c) {
                 c.btnA->OnClick = [&c](TObject*) {
                     // While this object lives, a run starts an action of its own instead of
                     // nesting under btnA's. btnB's action is listed first as the more recent,
                     // although btnA's handler is the last to return.
                     const TNestedLoop modal;
                     c.btnB->click();
                 };
                 c.btnA->click(); },
             {"code", "  btnB.OnClick", "code", "  btnA.OnClick"}},
        };
        // clang-format on
        for (const Scenario& scenario : scenarios) {
            // init() ran once for the whole table, so each scenario has to empty the journal
            // itself.
            EventJournal().Clear();
            Controls controls;
            JournalWindow window;
            // Default handlers, set before act() so that a scenario can replace them.
            controls.btnA->OnClick = Bind<&JournalWindow::Click>(&window);
            controls.btnB->OnClick = Bind<&JournalWindow::Click>(&window);
            // Takes the error box of the failing scenario, which would otherwise wait for someone
            // to close it.
            MessageBoxRecorder boxes;
            scenario.act(controls);
            const QStringList journal = JournalText();
            QVERIFY2(journal == scenario.journal,
                     qPrintable(QStringLiteral("%1:\n%2").arg(QLatin1String(scenario.name), journal.join(u'\n'))));
        }
    }

    void aRunKeepsWhatItsHandlerReceived()
    {
        Controls controls;
        // The drop handler reads the source's selected item, so there must be one.
        controls.lsA->SetItemIndex(0);
        DropOn(controls.lsB.get(), controls.lsA.get(), {3, 4});
        const std::vector<TJournalAction> actions = EventJournal().Actions(true);
        QCOMPARE(actions.size(), std::size_t(1));
        // The first run is the question DropOn() asks, the second the drop itself. Accept is shown
        // as the handler left it, which is the answer and not merely what was passed in.
        QCOMPARE(ArgumentsText(actions[0].runs[0]),
                 QStringLiteral("Sender = lsB, Source = lsA, X = 3, Y = 4, State = dsDragMove, Accept = true"));
        QCOMPARE(ArgumentsText(actions[0].runs[1]), QStringLiteral("Sender = lsB, Source = lsA, X = 3, Y = 4"));
    }

    // Refused, a drop runs nothing more than its question.
    void aRefusedDropRunsNoDrop()
    {
        Controls controls;
        controls.lsB->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& Accept) { Accept = false; };
        controls.lsA->SetItemIndex(0);
        // DropOn() reports whether the drop took place, so a caller can tell a refusal from a
        // success.
        QVERIFY(!DropOn(controls.lsB.get(), controls.lsA.get(), {0, 0}));
        QCOMPARE(controls.lsB->count(), 0);
        QCOMPARE(JournalText(), (QStringList{QStringLiteral("code"), QStringLiteral("  lsB.OnDragOver")}));
        QVERIFY(ArgumentsText(EventJournal().Actions(true)[0].runs[0]).endsWith(QStringLiteral("Accept = false")));
    }

    // The clock's ticks, and what they cause, are the program's: they never
    // push the user's actions out, and speak for no user.
    void runsTheProgramStartsStandApart()
    {
        JournalWindow window;
        auto button = Button("btnDedans");
        button->OnClick = Bind<&JournalWindow::Click>(&window);
        // The one click that counts as the user's. It must still be in the user's list, unmerged,
        // after the ticks have clicked the same button.
        button->click();
        TTimer timer(nullptr);
        timer.setObjectName(QStringLiteral("Timer1"));
        timer.SetInterval(1);
        // Starts as true so that the test fails if no tick ever ran.
        bool userInsideTick = true;
        timer.OnTimer = [&](TObject*) {
            userInsideTick = RunningUsersAction();
            button->click();
        };
        // During a drag the program's tick still stands apart.
        const TActionScope drag({TUserInput::Kind::Drag});
        // QTRY_VERIFY keeps the event loop running, without which the timer would not tick. More
        // than 3 clicks means the one made above and at least 3 from ticks, hence the count of at
        // least 3 checked below.
        QTRY_VERIFY(window.clicks > 3);
        timer.SetEnabled(false);
        QVERIFY(!userInsideTick);
        QCOMPARE(JournalText(true), (QStringList{QStringLiteral("code"), QStringLiteral("  btnDedans.OnClick")}));
        const std::vector<TJournalAction> ticks = EventJournal().Actions(false);
        // The ticks are alike, so they merge into one action however many there were.
        QCOMPARE(ticks.size(), std::size_t(1));
        QVERIFY(ticks[0].count >= 3);
        // The first line is left out because its count depends on how many ticks fitted in.
        QCOMPARE(JournalText(false).mid(1),
                 (QStringList{QStringLiteral("  Timer1.OnTimer"), QStringLiteral("    btnDedans.OnClick")}));
    }

    // The code window's own controls run, and count as the user's, but
    // leave nothing in the journal.
    void eventsKeptOutOfTheJournalRunAsTheUsers()
    {
        QWidget codeWindow;
        auto* inside = new TButton(&codeWindow);
        inside->setObjectName(QStringLiteral("btnCopier"));
        bool usersInside = false;
        inside->OnClick = [&](TObject*) { usersInside = RunningUsersAction(); };
        // Called on the window once the button is inside it: the mark covers the children too, not
        // just events of the window itself.
        KeepOutOfJournal(&codeWindow);
        inside->click();
        // Being kept out of the journal must not change whose action it is, so both are checked.
        QVERIFY(usersInside);
        QVERIFY(EventJournal().Actions(true).empty());
    }

    void aFailedRunStillReachesTheErrorBoxOnce()
    {
        MessageBoxRecorder boxes;
        JournalWindow window;
        auto button = Button("btnMemo");
        button->OnClick = Bind<&JournalWindow::Fail>(&window);
        button->click();
        // Compares the whole list, so a second box for the same error would fail as well.
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Indice de liste hors limites (-1)")});
        QCOMPARE(EventJournal().Actions(true).at(0).error, QStringLiteral("Indice de liste hors limites (-1)"));
        // The handler's name is kept for a failed run too, so the journal can say where the error
        // came from.
        QCOMPARE(EventJournal().Actions(true).at(0).runs.at(0).handler, std::string_view("JournalWindow::Fail"));
    }

    // Whatever runs, the journal holds at most its capacity of actions, each
    // of at most RunCapacity rows, and its memory stops growing.
    void theJournalStaysWithinItsBounds()
    {
        // The last button runs leafCount - 1 leaves, which with its own run makes RunCapacity + 16
        // rows, more than an action may hold. The same number of buttons must also be at least
        // UserCapacity, or the journal would not fill up.
        const int leafCount = TEventJournal::RunCapacity + 16;
        std::vector<std::unique_ptr<TButton>> leaves;
        for (int i = 0; i < leafCount; ++i) {
            // The leaves share a name but are separate controls, so their runs take a row each
            // instead of merging into one.
            leaves.push_back(Button("btnFeuille"));
            leaves.back()->OnClick = [](TObject*) {};
        }
        // Button i's click runs i leaves in turn: actions of every length,
        // the longest past RunCapacity, and more of them than the journal holds.
        std::vector<std::unique_ptr<TButton>> buttons;
        for (int i = 0; i < leafCount; ++i) {
            buttons.push_back(Button(QByteArray("btn" + QByteArray::number(i)).constData()));
            // i is captured by value, since each button needs its own number after the loop has
            // moved on. The leaves are captured by reference and outlive the clicks.
            buttons.back()->OnClick = [&leaves, i](TObject*) {
                for (int leaf = 0; leaf < i; ++leaf)
                    leaves[size_t(leaf)]->OnClick.Invoke(leaves[size_t(leaf)].get());
            };
        }
        std::size_t memory = 0;
        for (int round = 0; round < 3; ++round) {
            for (auto& button : buttons)
                button->click();
            const std::vector<TJournalAction> actions = EventJournal().Actions(true);
            QCOMPARE(int(actions.size()), TEventJournal::UserCapacity);
            for (const TJournalAction& action : actions)
                QVERIFY(int(action.runs.size()) <= TEventJournal::RunCapacity);
            // The last button clicked comes first in the list, even though its action was cut
            // short: the run that began it is kept and the later ones are left out.
            QCOMPARE(actions.front().runs.front().component, QStringLiteral("btn%1").arg(leafCount - 1));
            // Measured after the second round, when the journal has been full for a whole round.
            // The third repeats the same clicks and must not add a byte.
            if (round == 1)
                memory = EventJournal().Memory();
            if (round == 2)
                QCOMPARE(EventJournal().Memory(), memory);
        }
        const std::vector<TJournalAction> actions = EventJournal().Actions(true);
        // Several actions may be cut at the same RunCapacity rows, so the runs left out are added
        // to find the one that really was the longest.
        const auto longest = std::max_element(actions.begin(), actions.end(), [](const auto& a, const auto& b) {
            return a.runs.size() + size_t(a.runsLeftOut) < b.runs.size() + size_t(b.runsLeftOut);
        });
        QCOMPARE(int(longest->runs.size()), TEventJournal::RunCapacity);
        QVERIFY(longest->runsLeftOut > 0);
    }

    // Repeats of as many actions as the journal holds, in turn: each merges
    // with its twin, and none pushes another out.
    void repeatsOfAFullJournalMerge()
    {
        std::vector<std::unique_ptr<TButton>> buttons;
        // Exactly as many different actions as the journal holds, so it is full when the second
        // round begins and any repeat that failed to merge would push one out.
        for (int i = 0; i < TEventJournal::UserCapacity; ++i) {
            buttons.push_back(Button(QByteArray("btn" + QByteArray::number(i)).constData()));
            buttons.back()->OnClick = [](TObject*) {};
        }
        for (int round = 0; round < 3; ++round)
            for (auto& button : buttons)
                button->click();
        const std::vector<TJournalAction> actions = EventJournal().Actions(true);
        QCOMPARE(int(actions.size()), TEventJournal::UserCapacity);
        // Three rounds, so each action must have merged with its twin twice: 1 + 2 = 3.
        for (const TJournalAction& action : actions)
            QCOMPARE(action.count, 3);
    }

    void aRunOutlivesItsEvent()
    {
        auto button = Button("btnParti");
        button->OnClick = [](TObject*) {};
        button->click();
        // The run recorded by the click now refers to an event that no longer exists.
        button.reset();
        const std::vector<TJournalAction> actions = EventJournal().Actions(true);
        QCOMPARE(actions.size(), std::size_t(1));
        // The pointer is cleared when its event goes, so code that reads the journal must allow
        // for null here. The component's name is still there, as the run does not depend on the
        // button for it.
        QCOMPARE(actions[0].runs[0].event, nullptr);
        QCOMPARE(actions[0].runs[0].component, QStringLiteral("btnParti"));
    }
};

TABLORAMA_TEST(EventJournalTest)
#include "tst_EventJournal.moc"
