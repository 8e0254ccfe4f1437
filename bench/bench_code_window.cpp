// From a key to a window on the screen: F1 to the code window, in the main
// window and in the tab window, next to Ctrl+O to the tab window. Each
// showing is timed from the key press, sent the way the windowing system
// sends it (shortcuts first), until the window has painted (the code window
// its tree of actions) and the event loop has come back from it. The first
// showing of a process is timed apart, in fresh processes, since it is the
// one that reads the embedded sources (the code window) or lays out and
// draws the pages for the first time (the tab window); the later ones are
// medians. The code window is timed again with the journal full, its
// heaviest tree. Beside the first, the part of it
// until the window is told it shows: the handler's own work, before Qt's.
// Goal: the code window shown in under 100 ms, the first time included.
// Last, following a link in the code window (F2 on "Get" in btnMemoClick),
// from the key until the code view has painted the definition.
// Goal: under 50 ms.
//
//   xvfb-run -a build/bench/bench_code_window [fresh processes, 5] [later showings, 20]
//
// Under another platform (QT_QPA_PLATFORM=offscreen) the same, without an X
// server between the key and the pixels.

#include "Application.h"
#include "EventJournal.h"
#include "Median.h"
#include "SourceFiles.h"
#include "UCode/Code.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "program/ProgramForms.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double GoalMs = 100;
constexpr double FollowGoalMs = 50;

// Times one showing of a modal window: from Start until the window, or a
// control of it, has painted and the loop next goes back to wait, and until
// the window is told it shows (the handler's own work is done by then); then
// closes the window, as its close box would, which ends its modal loop.
// With a control named, the clock waits for that control to have painted:
// the code window is read in its tree of actions.
class ShowingClock : public QObject {
public:
    explicit ShowingClock(TForm* window, QWidget* mustPaint = nullptr) : window_(window), mustPaint_(mustPaint)
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &ShowingClock::LoopWaits, Qt::DirectConnection);
    }

    void Start()
    {
        painted_ = false;
        milliseconds_ = -1;
        shownMilliseconds_ = -1;
        clock_.start();
    }

    // -1 when the window never painted.
    double Milliseconds() const { return milliseconds_; }
    double ShownMilliseconds() const { return shownMilliseconds_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == window_ && clock_.isValid())
            shownMilliseconds_ = double(clock_.nsecsElapsed()) / 1e6;
        if (event->type() == QEvent::Paint && clock_.isValid() && milliseconds_ < 0)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == window_)
                painted_ = painted_ || !mustPaint_ || widget == mustPaint_ || mustPaint_->isAncestorOf(widget);
        return false;
    }

    void LoopWaits()
    {
        if (!painted_ || milliseconds_ >= 0)
            return;
        milliseconds_ = double(clock_.nsecsElapsed()) / 1e6;
        // Closed once active, as a user would find it: a window closed before
        // the windowing system activates it hands the activation back to none.
        QMetaObject::invokeMethod(
            window_,
            [window = window_] {
                if (!QTest::qWaitForWindowActive(window, 1000))
                    std::fprintf(stderr, "%s never became active\n", qPrintable(window->objectName()));
                window->Close();
            },
            Qt::QueuedConnection);
    }

    TForm* window_;
    QWidget* mustPaint_;
    QElapsedTimer clock_;
    bool painted_ = false;
    double milliseconds_ = -1;
    double shownMilliseconds_ = -1;
};

// Presses the key in a window and times the window it shows.
double TimeShowing(ShowingClock& clock, TForm* shown, TForm* in, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The key reaches the window's shortcuts only once the window is active
    // again, which the windowing system tells a moment after the last close.
    if (!QTest::qWaitForWindowActive(in))
        return -1;
    // A window that never paints is closed all the same, and reported.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, shown, &TForm::Close);
    guard.start(5000);
    clock.Start();
    QTest::keyClick(in->windowHandle(), key, modifiers);
    return clock.Milliseconds();
}

// The first showing, until painted and until shown, then the later ones, on
// one line.
void TimeShowings(TForm* shown, TForm* in, Qt::Key key, Qt::KeyboardModifiers modifiers, int later)
{
    ShowingClock clock(shown, shown == frmCode ? frmCode->tvEvenements : nullptr);
    const double first = TimeShowing(clock, shown, in, key, modifiers);
    std::printf("%.2f %.2f", first, clock.ShownMilliseconds());
    for (int i = 0; i < later; ++i) {
        QTest::qWait(20);
        std::printf(" %.2f", TimeShowing(clock, shown, in, key, modifiers));
    }
}

// The journal as full as it gets, for the code window's heaviest tree: as
// many actions of the user's as it holds, each with as many runs as it
// keeps, each run after the first called from it.
class FullJournal {
public:
    FullJournal()
    {
        const int count = TEventJournal::UserCapacity + TEventJournal::RunCapacity - 1;
        for (int i = 0; i < count; ++i) {
            owners_.push_back(std::make_unique<QObject>());
            owners_.back()->setObjectName(QStringLiteral("btnRempli%1").arg(i));
            events_.push_back(std::make_unique<TEvent<TNotifyEvent>>(owners_.back().get(), "OnClick"));
            *events_.back() = Bind<&FullJournal::Click>(this);
        }
        for (int i = 0; i < TEventJournal::UserCapacity; ++i) {
            const TInputScope input({TUserInput::Kind::Click, 0});
            events_[std::size_t(i)]->Invoke(owners_[std::size_t(i)].get());
        }
        const std::vector<TJournalAction> held = EventJournal().Actions(true);
        if (int(held.size()) != TEventJournal::UserCapacity ||
            int(held.front().runs.size()) != TEventJournal::RunCapacity)
            std::fprintf(stderr, "the journal holds %zu actions of the user's, the latest with %zu runs\n", held.size(),
                         held.empty() ? std::size_t(0) : held.front().runs.size());
    }

private:
    // An action's first run calls the others, which call none.
    void Click(TObject*)
    {
        if (calling_)
            return;
        calling_ = true;
        for (std::size_t i = TEventJournal::UserCapacity; i < events_.size(); ++i)
            events_[i]->Invoke(owners_[i].get());
        calling_ = false;
    }

    std::vector<std::unique_ptr<QObject>> owners_;
    std::vector<std::unique_ptr<TEvent<TNotifyEvent>>> events_;
    bool calling_ = false;
};

// Counts the paints of one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* watched) : watched_(watched) { watched->installEventFilter(this); }
    int paints = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == watched_ && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    QWidget* watched_;
};

// F2 with the caret in "Get" of btnMemoClick, timed until the code view has
// painted what it leads to; Alt+Left, untimed, goes back for the next one.
void TimeFollowing(int times)
{
    if (!QTest::qWaitForWindowActive(frmCode)) {
        std::fprintf(stderr, "the code window never became active\n");
        return;
    }
    TCodeView* code = frmCode->codeGestionnaire;
    code->setFocus();
    PaintWatch watch(code->viewport());
    for (int i = 0; i < times; ++i) {
        const QString text = code->toPlainText();
        QTextCursor caret(code->document());
        caret.setPosition(int(text.indexOf(QStringLiteral("Get("), text.indexOf(QStringLiteral("Items()")))) + 1);
        code->setTextCursor(caret);
        QCoreApplication::processEvents();
        const int before = watch.paints;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(code, Qt::Key_F2);
        while (watch.paints == before && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const bool followed = frmCode->Path().size() == 2;
        std::printf(" %.2f", followed ? double(clock.nsecsElapsed()) / 1e6 : -1.0);
        QTest::keyClick(code, Qt::Key_Left, Qt::AltModifier);
    }
}

// One fresh process, as the program starts: "code" is F1 in the main window,
// "code-full" the same with the journal full, "code-tab" F1 in the tab
// window, "tab" Ctrl+O in the main window.
int RunShowings(char** argv, const std::string& which, int later)
{
    int ownPathOnly = 1;
    TApplication application(ownPathOnly, argv);
    CreateProgramForms();
    frmPrincipale->show();
    frmPrincipale->activateWindow();
    if (!QTest::qWaitForWindowActive(frmPrincipale)) {
        std::fprintf(stderr, "the main window never became active\n");
        return 2;
    }
    QTest::qWait(200);  // lets start-up's posted work and first timers run

    std::optional<FullJournal> full;
    if (which == "code-full")
        full.emplace();
    if (which == "follow") {
        // "Ajouter au memo" with an item selected, then F1: its handler is
        // shown, and followed from.
        QTimer::singleShot(300, frmOnglet, [later] {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
            frmOnglet->lsPolice->SetItemIndex(0);
            QTest::mouseClick(frmOnglet->btnMemo, Qt::LeftButton);
            QTimer::singleShot(0, frmCode, [later] {
                TimeFollowing(later + 2);  // read as a "first", a "shown" and the later ones
                frmCode->Close();
            });
            QTest::keyClick(frmOnglet->windowHandle(), Qt::Key_F1);
            frmOnglet->Close();
        });
        QTest::keyClick(frmPrincipale->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        std::printf("\n");
        Application->DestroyForms();
        return 0;
    }
    if (which == "tab") {
        TimeShowings(frmOnglet, frmPrincipale, Qt::Key_O, Qt::ControlModifier, later);
    } else if (which == "code" || which == "code-full") {
        TimeShowings(frmCode, frmPrincipale, Qt::Key_F1, Qt::NoModifier, later);
    } else {
        // Inside the tab window's modal loop, once it is shown and settled.
        QTimer::singleShot(300, frmOnglet, [later] {
            TimeShowings(frmCode, frmOnglet, Qt::Key_F1, Qt::NoModifier, later);
            frmOnglet->Close();
        });
        QTest::keyClick(frmPrincipale->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    }
    if (which != "tab") {
        // What the first F1 spends reading the sources, on its own.
        QElapsedTimer timer;
        timer.start();
        const TSourceFiles sources(QStringLiteral(":/sources"));
        qsizetype lines = 0;
        for (const TSourceFile& file : sources.Files())
            lines += file.lines.size();
        std::printf(" | %.2f %zu %lld", double(timer.nsecsElapsed()) / 1e6, sources.Files().size(), qlonglong(lines));
        timer.restart();
        sources.CrossReferences().Present();
        std::printf(" %.2f", double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("\n");
    Application->DestroyForms();
    return 0;
}

struct Run {
    double first = -1;
    double firstShown = -1;
    std::vector<double> later;
    double sourcesMs = -1;
    int files = 0;
    long lines = 0;
    double indexMs = -1;
};

Run RunFreshProcess(const std::string& self, const char* which, int later)
{
    const std::string command = "'" + self + "' --showings " + which + " " + std::to_string(later);
    Run run;
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        return run;
    char line[8192] = {};
    const bool read = std::fgets(line, sizeof line, output) != nullptr;
    if (pclose(output) != 0 || !read) {
        std::fprintf(stderr, "%s failed\n", command.c_str());
        std::exit(2);
    }
    char* rest = line;
    run.first = std::strtod(rest, &rest);
    run.firstShown = std::strtod(rest, &rest);
    for (int i = 0; i < later; ++i)
        run.later.push_back(std::strtod(rest, &rest));
    if (char* bar = std::strchr(rest, '|')) {
        rest = bar + 1;
        run.sourcesMs = std::strtod(rest, &rest);
        run.files = int(std::strtol(rest, &rest, 10));
        run.lines = std::strtol(rest, &rest, 10);
        run.indexMs = std::strtod(rest, &rest);
    }
    return run;
}

void Report(const char* name, const std::vector<Run>& runs, bool withGoal)
{
    std::vector<double> firsts, firstsShown, later;
    for (const Run& run : runs) {
        firsts.push_back(run.first);
        firstsShown.push_back(run.firstShown);
        later.insert(later.end(), run.later.begin(), run.later.end());
    }
    const bool neverPainted =
        std::count(firsts.begin(), firsts.end(), -1.0) + std::count(later.begin(), later.end(), -1.0) > 0;
    const double worstFirst = *std::max_element(firsts.begin(), firsts.end());
    std::printf("%-30s %10.1f %10.1f %12.1f %10.1f %10.1f%s%s\n", name, Median(firsts), worstFirst, Median(firstsShown),
                Median(later), *std::max_element(later.begin(), later.end()),
                withGoal ? (worstFirst < GoalMs && !neverPainted ? "   goal met" : "   goal NOT met") : "",
                neverPainted ? "   (a showing never shown or painted)" : "");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--showings") == 0)
        return RunShowings(argv, argv[2], std::atoi(argv[3]));

    const int processes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int later = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    std::vector<Run> code, codeFull, codeOverTab, tab, follow;
    for (int i = 0; i < processes; ++i) {
        code.push_back(RunFreshProcess(argv[0], "code", later));
        codeFull.push_back(RunFreshProcess(argv[0], "code-full", later));
        codeOverTab.push_back(RunFreshProcess(argv[0], "code-tab", later));
        tab.push_back(RunFreshProcess(argv[0], "tab", later));
        follow.push_back(RunFreshProcess(argv[0], "follow", later - 1));
    }
    std::printf("From the key to the window painted, in ms (platform %s; %d fresh processes, %d later showings "
                "each):\n",
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "of the environment"
                                                               : qgetenv("QT_QPA_PLATFORM").data(),
                processes, later);
    std::printf("%-30s %10s %10s %12s %10s %10s\n", "window", "first:med", "first:max", "(shown:med)", "later:med",
                "later:max");
    Report("code window, F1 in main", code, true);
    Report("the same, journal full", codeFull, true);
    Report("code window, F1 in tab window", codeOverTab, true);
    Report("tab window, Ctrl+O in main", tab, false);
    std::vector<double> follows;
    for (const Run& run : follow) {
        follows.push_back(run.first);
        follows.push_back(run.firstShown);
        follows.insert(follows.end(), run.later.begin(), run.later.end());
    }
    const double worstFollow = *std::max_element(follows.begin(), follows.end());
    const bool neverFollowed = std::count(follows.begin(), follows.end(), -1.0) > 0;
    std::printf("Following a link (F2 on Get), to the definition painted: median %.1f ms, max %.1f ms   goal %s%s\n",
                Median(follows), worstFollow, worstFollow < FollowGoalMs && !neverFollowed ? "met" : "NOT met",
                neverFollowed ? "   (a link was not followed)" : "");
    std::vector<double> sources, index;
    for (const Run& run : code) {
        sources.push_back(run.sourcesMs);
        index.push_back(run.indexMs);
    }
    std::printf("Reading and splitting the embedded sources alone: %.1f ms (median; %d files, %ld lines)\n",
                Median(sources), code.front().files, code.front().lines);
    std::printf("Reading the cross-reference index alone: %.1f ms (median)\n", Median(index));
    std::printf("Goal: the code window in under %.0f ms, the first time included.\n", GoalMs);
    return 0;
}
