// What the inspector costs. Ctrl+Shift+I, sent the way the windowing system
// sends it, timed until the inspector has painted and the event loop goes
// back to wait: the first time in fresh processes, then medians, over the
// main window and over the tab window. Goal: under 100 ms, the first time
// included. A pick: from the press on a control of the tab window, while
// picking, until the properties' table is filled, and until it has painted.
// Goal: under 16 ms, every control. Last, the processor time of the process
// at rest: the main window alone, the inspector never opened, then the
// inspector shown (its table read again four times a second), then closed.
// Goal: under 0.5 % of one core shown, and nothing more than the window
// alone once closed.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_inspector [fresh processes, 5] [later showings, 20] [idle s, 5]

#include "Application.h"
#include "Median.h"
#include "UInspecteur/Inspecteur.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "program/ProgramForms.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double ShowGoalMs = 100;
constexpr double PickGoalMs = 16;
constexpr double IdleGoalPercent = 0.5;

double Since(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Watches for a paint in a window (or in one control of it) and for the
// loop going back to wait after it: what a user sees is there by then.
class PaintClock : public QObject {
public:
    PaintClock()
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &PaintClock::LoopWaits, Qt::DirectConnection);
    }

    // Starts the clock; done once something of watched has painted.
    void Start(QWidget* watched)
    {
        watched_ = watched;
        painted_ = false;
        milliseconds_ = -1;
        clock_.start();
    }

    // Runs the loop until the paint, or two seconds; -1 when nothing painted.
    double Wait()
    {
        QTimer guard;
        guard.setSingleShot(true);
        guard.start(2000);
        while (milliseconds_ < 0 && guard.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return milliseconds_;
    }

    double Elapsed() const { return Since(clock_); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched_ && milliseconds_ < 0)
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && (widget == watched_ || watched_->isAncestorOf(widget)))
                painted_ = true;
        return false;
    }

    void LoopWaits()
    {
        if (painted_ && milliseconds_ < 0) {
            milliseconds_ = Since(clock_);
            QAbstractEventDispatcher::instance()->wakeUp();  // Wait returns now
        }
    }

    QWidget* watched_ = nullptr;
    QElapsedTimer clock_;
    bool painted_ = false;
    double milliseconds_ = -1;
};

// Ctrl+Shift+I in the window, timed until the inspector has painted; then
// closed, as Fermer would, and the window active again for the next key.
double TimeInspecting(PaintClock& clock, TForm* in)
{
    if (!QTest::qWaitForWindowActive(in))
        return -1;
    clock.Start(frmInspecteur);
    QTest::keyClick(in->windowHandle(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    const double milliseconds = clock.Wait();
    if (!QTest::qWaitForWindowActive(frmInspecteur, 1000))
        std::fprintf(stderr, "the inspector never became active\n");
    frmInspecteur->Close();
    in->activateWindow();
    return milliseconds;
}

// The first Ctrl+Shift+I of the process, then the later ones, on one line.
void TimeInspectings(TForm* in, int later)
{
    PaintClock clock;
    std::printf("%.2f", TimeInspecting(clock, in));
    for (int i = 0; i < later; ++i) {
        QTest::qWait(20);
        std::printf(" %.2f", TimeInspecting(clock, in));
    }
}

// The named controls of the page shown that a click in their centre picks.
std::vector<QWidget*> ControlsOnPage()
{
    std::vector<QWidget*> controls;
    QWidget* page = frmOnglet->PageControl->ActivePage();
    for (QWidget* control : page->findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_") &&
            control->metaObject()->className()[0] != 'Q' && control->isVisible()) {
            // Where a click lands, its centre, must be on the control itself.
            const QPoint centre = control->mapTo(frmOnglet, control->rect().center());
            QWidget* under = frmOnglet->childAt(centre);
            if (under && NamedControlOf(under) == control)
                controls.push_back(control);
        }
    return controls;
}

// Ctrl+Shift+C, then a click on each named control of every page: each
// pick timed from the press until the table holds the control's
// properties, and until the table has painted them. Prints "filled painted"
// pairs, one a pick.
void TimePicks()
{
    frmInspecteur->Inspect(frmOnglet, frmOnglet);
    PaintClock clock;
    for (int page = 0; page < frmOnglet->PageControl->count(); ++page) {
        frmOnglet->PageControl->SetActivePage(qobject_cast<TTabSheet*>(frmOnglet->PageControl->widget(page)));
        QTest::qWait(50);
        for (QWidget* control : ControlsOnPage()) {
            // The inspector, a tool window of the tab window, shares its shortcuts.
            QTest::keyClick(frmOnglet->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            if (!frmInspecteur->Picking()) {
                std::printf("-1 -1 ");
                continue;
            }
            QTest::mouseMove(control);
            QCoreApplication::processEvents();
            clock.Start(frmInspecteur->grdProprietes);
            QTest::mousePress(control, Qt::LeftButton);
            const double filled = frmInspecteur->Picked() == control ? clock.Elapsed() : -1;
            const double painted = clock.Wait();
            QTest::mouseRelease(control, Qt::LeftButton);
            std::printf("%.3f %.3f ", filled, painted);
        }
    }
}

// Processor time of this process, user and system, in seconds.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The share of one core the process used while its loop ran, idle, for seconds.
double IdlePercent(int seconds)
{
    QElapsedTimer clock;
    const double before = CpuSeconds();
    clock.start();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    return 100.0 * (CpuSeconds() - before) / (double(clock.elapsed()) / 1000.0);
}

// The main window at rest: the inspector never opened, shown, then closed.
void TimeIdle(int seconds)
{
    QTest::qWait(1000);  // start-up is not idle time
    const double alone = IdlePercent(seconds);
    frmInspecteur->Inspect(frmPrincipale, frmPrincipale);
    QTest::qWait(500);
    const double shown = IdlePercent(seconds);
    frmInspecteur->Close();
    QTest::qWait(500);
    const double closed = IdlePercent(seconds);
    std::printf("%.4f %.4f %.4f", alone, shown, closed);
}

// One fresh process, as the program starts: "main" is Ctrl+Shift+I in the
// main window, "tab" in the tab window shown modally, "pick" picks on
// the tab window, "idle" the processor time at rest.
int RunFresh(char** argv, const std::string& which, int count)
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
    if (which == "main") {
        TimeInspectings(frmPrincipale, count);
    } else if (which == "idle") {
        TimeIdle(count);
    } else {
        // Inside the tab window's modal loop, once it is shown and settled.
        QTimer::singleShot(300, frmOnglet, [which, count] {
            if (which == "tab")
                TimeInspectings(frmOnglet, count);
            else
                TimePicks();
            frmInspecteur->Close();
            frmOnglet->Close();
        });
        QTest::keyClick(frmPrincipale->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    }
    std::printf("\n");
    Application->DestroyForms();
    return 0;
}

// Runs this program again as a fresh process and reads the numbers it prints.
std::vector<double> Fresh(const std::string& self, const char* which, int count)
{
    const std::string command = "'" + self + "' --fresh " + which + " " + std::to_string(count);
    FILE* output = popen(command.c_str(), "r");
    std::vector<double> numbers;
    if (!output)
        return numbers;
    std::string text;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, output))
        text += buffer;
    if (pclose(output) != 0) {
        std::fprintf(stderr, "%s failed\n", command.c_str());
        std::exit(2);
    }
    char* rest = text.data();
    for (char* end = rest;; rest = end) {
        const double number = std::strtod(rest, &end);
        if (end == rest)
            break;
        numbers.push_back(number);
    }
    return numbers;
}

double Max(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

bool AllMeasured(const std::vector<double>& values)
{
    return std::count(values.begin(), values.end(), -1.0) == 0;
}

// Firsts and later showings of several processes, on one line with the goal.
void ReportShowings(const char* name, const std::string& self, const char* which, int processes, int later)
{
    std::vector<double> firsts, laters;
    for (int i = 0; i < processes; ++i) {
        const std::vector<double> run = Fresh(self, which, later);
        if (run.empty())
            continue;
        firsts.push_back(run.front());
        laters.insert(laters.end(), run.begin() + 1, run.end());
    }
    if (firsts.empty() || laters.empty()) {
        std::printf("%-34s no figures\n", name);
        return;
    }
    const bool met = Max(firsts) < ShowGoalMs && Max(laters) < ShowGoalMs && AllMeasured(firsts) && AllMeasured(laters);
    std::printf("%-34s %10.1f %10.1f %10.1f %10.1f   goal < %.0f ms %s%s\n", name, Median(firsts), Max(firsts),
                Median(laters), Max(laters), ShowGoalMs, met ? "met" : "NOT met",
                AllMeasured(firsts) && AllMeasured(laters) ? "" : " (an inspector never painted)");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--fresh") == 0)
        return RunFresh(argv, argv[2], std::atoi(argv[3]));

    const int processes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int later = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const int idleSeconds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    const std::string self = argv[0];

    std::printf("The inspector (platform %s; %d fresh processes, %d later showings each)\n",
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "of the environment"
                                                               : qgetenv("QT_QPA_PLATFORM").data(),
                processes, later);
    std::printf("%-34s %10s %10s %10s %10s\n", "Ctrl+Shift+I to painted, ms", "first:med", "first:max", "later:med",
                "later:max");
    ReportShowings("over the main window", self, "main", processes, later);
    ReportShowings("over the tab window", self, "tab", processes, later);

    std::vector<double> filled, painted;
    for (int i = 0; i < processes; ++i) {
        const std::vector<double> run = Fresh(self, "pick", 0);
        for (std::size_t j = 0; j + 1 < run.size(); j += 2) {
            filled.push_back(run[j]);
            painted.push_back(run[j + 1]);
        }
    }
    if (filled.empty()) {
        std::printf("A pick: no figures\n");
    } else {
        const bool met = Max(painted) < PickGoalMs && AllMeasured(filled) && AllMeasured(painted);
        std::printf("A pick, press to table filled: median %.2f ms, max %.2f ms; to table painted: median %.2f ms, "
                    "max %.2f ms (%zu picks)   goal < %.0f ms %s%s\n",
                    Median(filled), Max(filled), Median(painted), Max(painted), filled.size(), PickGoalMs,
                    met ? "met" : "NOT met", AllMeasured(filled) && AllMeasured(painted) ? "" : " (a pick missed)");
    }

    const std::vector<double> idle = Fresh(self, "idle", idleSeconds);
    if (idle.size() == 3) {
        std::printf("At rest, %d s each, %% of one core (one clock tick is %.3f %%):\n", idleSeconds,
                    100.0 / double(sysconf(_SC_CLK_TCK)) / idleSeconds);
        std::printf("  main window, inspector never opened  %.3f %%\n", idle[0]);
        std::printf("  inspector shown, idle                %.3f %%   goal < %.1f %% %s\n", idle[1], IdleGoalPercent,
                    idle[1] < IdleGoalPercent ? "met" : "NOT met");
        std::printf("  inspector closed                     %.3f %%   goal: as the window alone (%+.3f) %s\n", idle[2],
                    idle[2] - idle[0], idle[2] - idle[0] < 0.05 ? "met" : "NOT met");
    }
    return 0;
}
