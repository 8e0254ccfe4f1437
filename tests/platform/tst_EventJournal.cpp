#include "Answers.h"
#include "EventJournal.h"
#include "Exceptions.h"
#include "StdCtrls.h"
#include "TestRegistry.h"
#include "Timers.h"

#include <QTest>
#include <algorithm>
#include <memory>

// Handlers as a window has them; outside any namespace, so that the name the
// compiler gives them is the one a reader sees in the code.
class JournalWindow {
public:
    void Click(TObject*) { ++clicks; }
    void Fail(TObject*) { throw EListError(QStringLiteral("Indice de liste hors limites (-1)")); }

    int clicks = 0;
};

namespace {

std::unique_ptr<TButton> Button(const char* name)
{
    auto button = std::make_unique<TButton>();
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

const TJournalRow* RowOf(const std::vector<TJournalRow>& rows, const QString& component)
{
    for (const TJournalRow& row : rows)
        if (row.component == component)
            return &row;
    return nullptr;
}

}  // namespace

class EventJournalTest : public QObject {
    Q_OBJECT
private slots:
    void init() { EventJournal().Clear(); }

    void bindingKnowsItsHandlerAndItsLine()
    {
        JournalWindow window;
        const int line = __LINE__ + 1;
        const TNotifyEvent handler = Bind<&JournalWindow::Click>(&window);
        QCOMPARE(handler.Name(), std::string_view("JournalWindow::Click"));
        QCOMPARE(handler.Place().line, line);
        QVERIFY(QByteArray(handler.Place().file).endsWith("tst_EventJournal.cpp"));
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
        button.reset();
        const auto after = TEventBase::All();
        QVERIFY(std::find(after.begin(), after.end(), *listed) == after.end());
    }

    void repeatsCountInOneRowMostRecentFirst()
    {
        JournalWindow window;
        auto first = Button("btnPremier");
        auto second = Button("btnSecond");
        first->OnClick = Bind<&JournalWindow::Click>(&window);
        second->OnClick = Bind<&JournalWindow::Click>(&window);
        first->click();
        second->click();
        first->click();
        const auto rows = EventJournal().Rows();
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].component, QStringLiteral("btnPremier"));
        QCOMPARE(rows[0].count, 2);
        QCOMPARE(QByteArray(rows[0].eventName), QByteArray("OnClick"));
        QCOMPARE(rows[0].handler, std::string_view("JournalWindow::Click"));
        QVERIFY(rows[0].byUser);
        QCOMPARE(rows[1].component, QStringLiteral("btnSecond"));
        QCOMPARE(rows[1].count, 1);
        QCOMPARE(window.clicks, 3);
    }

    void aFailedRunKeepsItsErrorAndStillReachesTheErrorBox()
    {
        MessageBoxRecorder boxes;
        JournalWindow window;
        auto button = Button("btnMemo");
        button->OnClick = Bind<&JournalWindow::Fail>(&window);
        button->click();
        QCOMPARE(EventJournal().Rows().at(0).error, QStringLiteral("Indice de liste hors limites (-1)"));
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Indice de liste hors limites (-1)")});

        // Another handler bound to the same event is a row of its own.
        button->OnClick = Bind<&JournalWindow::Click>(&window);
        button->click();
        const auto rows = EventJournal().Rows();
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].handler, std::string_view("JournalWindow::Click"));
        QVERIFY(rows[0].error.isEmpty());
        QCOMPARE(rows[1].handler, std::string_view("JournalWindow::Fail"));
        QVERIFY(!rows[1].error.isEmpty());
    }

    void theNextSuccessfulRunClearsTheError()
    {
        MessageBoxRecorder boxes;
        auto button = Button("btnMemo");
        bool fail = true;
        button->OnClick = [&](TObject*) {
            if (fail)
                throw EListError(QStringLiteral("Indice de liste hors limites (-1)"));
        };
        button->click();
        QVERIFY(!EventJournal().Rows().at(0).error.isEmpty());
        fail = false;
        button->click();
        QCOMPARE(EventJournal().Rows().at(0).count, 2);
        QVERIFY(EventJournal().Rows().at(0).error.isEmpty());
    }

    void theLeastRecentRowGoesFirstWhenFull()
    {
        JournalWindow window;
        std::vector<std::unique_ptr<TButton>> buttons;
        for (int i = 0; i < TEventJournal::Capacity + 10; ++i) {
            buttons.push_back(Button(QByteArray("btn" + QByteArray::number(i)).constData()));
            buttons.back()->OnClick = Bind<&JournalWindow::Click>(&window);
        }
        // The first button runs again late, so it stays while its neighbours go.
        for (int i = 0; i < TEventJournal::Capacity + 10; ++i) {
            buttons[i]->click();
            if (i == TEventJournal::Capacity - 1)
                buttons[0]->click();
        }
        const auto rows = EventJournal().Rows();
        QCOMPARE(rows.size(), std::size_t(TEventJournal::Capacity));
        QVERIFY(RowOf(rows, QStringLiteral("btn0")));
        QCOMPARE(RowOf(rows, QStringLiteral("btn0"))->count, 2);
        for (const char* gone : {"btn1", "btn10"})
            QVERIFY2(!RowOf(rows, QString::fromLatin1(gone)), gone);
        QCOMPARE(rows.front().component, QStringLiteral("btn59"));
    }

    void runsTheProgramStartsAreNotTheUsers()
    {
        JournalWindow window;
        auto button = Button("btnDedans");
        button->OnClick = Bind<&JournalWindow::Click>(&window);
        TTimer timer(nullptr);
        timer.setObjectName(QStringLiteral("Timer1"));
        timer.SetInterval(1);
        // A click the tick itself causes is the program's doing as well.
        timer.SetOnTimer([&](TObject*) { button->click(); });
        QTRY_VERIFY(window.clicks > 0);
        timer.SetEnabled(false);
        const auto rows = EventJournal().Rows();
        QVERIFY(!RowOf(rows, QStringLiteral("Timer1"))->byUser);
        QVERIFY(!RowOf(rows, QStringLiteral("btnDedans"))->byUser);
        button->click();
        QVERIFY(RowOf(EventJournal().Rows(), QStringLiteral("btnDedans"))->byUser);
    }

    void aHandlerNotRunYetCanBeNotedWithACountOfZero()
    {
        JournalWindow window;
        auto button = Button("btnPasEncore");
        EventJournal().Note(button->OnClick);  // nothing bound: nothing to show
        QVERIFY(EventJournal().Rows().empty());
        button->OnClick = Bind<&JournalWindow::Click>(&window);
        EventJournal().Note(button->OnClick);
        EventJournal().Note(button->OnClick);
        auto rows = EventJournal().Rows();
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].count, 0);
        button->click();
        rows = EventJournal().Rows();
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].count, 1);
    }

    void eventsKeptOutOfTheJournalRunButLeaveNoRow()
    {
        JournalWindow window;
        QWidget codeWindow;
        auto* inside = new TButton(&codeWindow);
        inside->setObjectName(QStringLiteral("btnCopier"));
        inside->OnClick = Bind<&JournalWindow::Click>(&window);
        auto outside = Button("btnDehors");
        outside->OnClick = Bind<&JournalWindow::Click>(&window);
        KeepOutOfJournal(&codeWindow);
        inside->click();
        outside->click();
        QCOMPARE(window.clicks, 2);
        const auto rows = EventJournal().Rows();
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].component, QStringLiteral("btnDehors"));
    }

    void aRowOutlivesItsEvent()
    {
        JournalWindow window;
        auto button = Button("btnParti");
        button->OnClick = Bind<&JournalWindow::Click>(&window);
        button->click();
        button.reset();
        auto again = Button("btnParti");
        again->OnClick = Bind<&JournalWindow::Click>(&window);
        again->click();
        const auto rows = EventJournal().Rows();
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[1].event, nullptr);
        QCOMPARE(rows[0].event, &again->OnClick);
    }
};

TABLORAMA_TEST(EventJournalTest)
#include "tst_EventJournal.moc"
