// The program left running: its clock ticking, a random user acting on both
// windows all along (the random-input test's user, see tests/random). Reports
// the resident memory every minute, from the start to the end, and every
// warning Qt printed. Beside it: the part of it that is files read in (the
// fonts the user picked), the resident memory once the allocator has given
// its free pages back, and the heap in use, which tell the program's memory
// from the allocator's slack.
// Beside them too, what tells a bounded cost from an accumulation: the
// objects alive, and the windows' backing stores, whose size follows the
// windows' sizes. At the end, once measured, Qt's pixmap cache is emptied,
// which tells how much of the heap that bounded cache held.
// Goal: the resident memory grows by less than 1 MB after the warm-up.
// At the start and the end, the event journal's actions, the user's and the
// program's, and the bytes it holds.
//
// Beside the memory, how long the event loop is kept from going back to wait,
// by kind of action (the file loads into the memo a kind of their own): the
// longest such span of each kind's first run, when windows first show and
// fonts load, apart from the longest and the 99th percentile of all its later
// spans. Goal: under 50 ms in the steady state, file loads aside.
//
// With a round length, the user starts over from the seed every so many
// actions, and the measures are taken at the rounds' ends, with Qt's pixmap
// cache emptied there: each round then meets the same caches and the same
// window sizes, so a leak grows round after round while a cache fills once.
//
//   bench_soak [seconds, 600 by default] [warm-up seconds, 60] [seed]
//              [actions per round, none by default]
//
// Runs headless unless QT_QPA_PLATFORM names another platform.

#include "Application.h"
#include "EventJournal.h"
#include "ProgramSession.h"
#include "RandomUser.h"
#include "UOnglet/Onglet.h"
#include "UcdrDragDrop/cdrDragDrop.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <malloc.h>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr double GoalKiB = 1024;
constexpr std::size_t LastActionsKept = 40;
constexpr double SpanGoalMs = 50;

struct Memory {
    long residentKiB = 0;
    long filesKiB = 0;
    long trimmedKiB = 0;
    long heapKiB = 0;
    long backingStoresKiB = 0;
    int objects = 0;
};

// A line of the process's status, in KiB: "VmRSS:" the resident memory,
// "RssFile:" the part of it that is files' pages (fonts, libraries) read in.
long StatusKiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

long ResidentKiB()
{
    return StatusKiB("VmRSS:");
}

long HeapKiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

// Each window paints into an image of its own size, kept while it is hidden.
long BackingStoresKiB()
{
    qint64 bytes = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (const QBackingStore* store = window->backingStore()) {
            const QSize pixels = store->size() * window->devicePixelRatioF();
            bytes += qint64(pixels.width()) * pixels.height() * 4;
        }
    return long(bytes / 1024);
}

// Every object of the program: the application's and the windows' trees.
int Objects()
{
    int objects = 1 + int(qApp->findChildren<QObject*>().size());
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (!window->parent())
            objects += 1 + int(window->findChildren<QObject*>().size());
    return objects;
}

Memory Measure()
{
    Memory memory;
    memory.residentKiB = ResidentKiB();
    memory.filesKiB = StatusKiB("RssFile:");
    memory.heapKiB = HeapKiB();
    malloc_trim(0);
    memory.trimmedKiB = ResidentKiB();
    memory.backingStoresKiB = BackingStoresKiB();
    memory.objects = Objects();
    return memory;
}

void Print(const QString& when, const Memory& memory, int actions)
{
    std::printf("%-20s resident %6ld KiB (files %5ld KiB)  trimmed %6ld KiB  heap in use %6ld KiB  "
                "backing stores %5ld KiB  %5d objects  %7d actions\n",
                qPrintable(when), memory.residentKiB, memory.filesKiB, memory.trimmedKiB, memory.heapKiB,
                memory.backingStoresKiB, memory.objects, actions);
    std::fflush(stdout);
}

// Empties Qt's pixmap cache, where the style keeps the images of the controls
// it has drawn, up to a bound: what the heap loses is what the cache held.
long EmptyPixmapCache()
{
    const long before = HeapKiB();
    QPixmapCache::clear();
    return before - HeapKiB();
}

void PrintPixmapCache(const char* when)
{
    std::printf("Qt's pixmap cache (bound: %d KiB of images) held %ld KiB of the heap %s\n", QPixmapCache::cacheLimit(),
                EmptyPixmapCache(), when);
}

// What the user left in the program: data that rightly takes memory.
void PrintData()
{
    const auto* frame = frmOnglet->tbshtDragDrop->findChild<TcdrDragDrop*>();
    std::printf("Left in the program: %d countries, %d list items, %lld memo characters, %d + %d dragged items\n",
                frmOnglet->rgPays->Items().Count(), frmOnglet->lsPolice->Items().Count(),
                qlonglong(frmOnglet->memPolice->Lines().Text().size()), frame->lsDepart->Items().Count(),
                frame->lsArrivee->Items().Count());
}

// The same, counted over every text and list of both windows, with the memo's
// undo history: printed at each round's end, it tells a round that leaves the
// user's data behind from one that leaks.
void PrintDataTotals()
{
    qlonglong characters = 0;
    int undoSteps = 0;
    int items = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (const auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            characters += memo->document()->characterCount();
            undoSteps += memo->document()->availableUndoSteps();
        } else if (const auto* edit = qobject_cast<QLineEdit*>(widget)) {
            characters += edit->text().size();
        } else if (const auto* list = qobject_cast<QListWidget*>(widget)) {
            items += list->count();
        } else if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
            items += combo->count();
        }
    }
    std::printf("  data: %lld characters, %d undo steps, %d list items, %d widgets\n", characters, undoSteps, items,
                int(QApplication::allWidgets().size()));
}

// The actions held and the bytes the journal counts as its own: a journal
// that stays within its bounds holds no more at the end than its capacities
// allow, however long the program ran.
void PrintJournal(const char* when)
{
    std::size_t runs = 0;
    std::size_t counts[2] = {0, 0};
    for (const bool byUser : {true, false})
        for (const TJournalAction& action : EventJournal().Actions(byUser)) {
            ++counts[byUser ? 0 : 1];
            runs += action.runs.size();
        }
    std::printf("Event journal %s: %zu of %d actions of the user's, %zu of %d of the program's, %zu runs; "
                "%zu bytes\n",
                when, counts[0], TEventJournal::UserCapacity, counts[1], TEventJournal::ProgramCapacity, runs,
                EventJournal().Memory());
}

void PrintWarnings(const QMap<QString, int>& counts)
{
    std::printf("Qt printed %lld different warnings:\n", qlonglong(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        std::printf("  %6d x %s\n", it.value(), qPrintable(it.key()));
}

// The spans from the loop waking up to it going back to wait, each counted
// for the action under way when it ends: an action's input comes one event
// per turn, and what it posts or starts runs in the turns after, before the
// next action begins. Kept as counts in bins, not one by one, so that the
// memory measured does not grow with them.
class LoopSpans : public QObject {
public:
    LoopSpans()
    {
        for (int gesture = 0; gesture <= int(Gesture::Pause); ++gesture) {
            UserAction action;
            action.gesture = Gesture(gesture);
            kinds_[Kind(action)];
        }
        kinds_[QStringLiteral("load")];
        current_.reserve(4096);
        const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
        connect(loop, &QAbstractEventDispatcher::awake, this, &LoopSpans::Wake, Qt::DirectConnection);
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &LoopSpans::Block, Qt::DirectConnection);
        // The glib loop says it is awake only after it has dispatched: the
        // first event it delivers marks its waking up.
        qApp->installEventFilter(this);
    }

    static QString Kind(const UserAction& action) { return action.ToText().section(u' ', 0, 0); }

    // The turn that starts an action has run the session's checks and this
    // benchmark's measures first: they are left out.
    void Begin(const QString& kind)
    {
        Flush();
        kind_ = kind;
        loads_ = false;
        clock_.restart();
    }

    void Flush()
    {
        if (kind_.isEmpty())
            return;
        Spans& spans = kinds_[loads_ ? QStringLiteral("load") : kind_];
        for (const qint64 span : current_)
            if (spans.count == 0) {
                spans.first = std::max(spans.first, span);
            } else {
                spans.steady = std::max(spans.steady, span);
                ++spans.bins[std::min(std::size_t(span / BinNs), spans.bins.size() - 1)];
                ++spans.steadySpans;
            }
        ++spans.count;
        current_.clear();
    }

    void Print() const
    {
        std::printf("Event loop kept from waiting (%s), longest span of each kind of action, in ms:\n"
                    "  %-8s %7s %8s %12s %12s\n",
                    QAbstractEventDispatcher::instance()->metaObject()->className(), "kind", "count", "first",
                    "steady: max", "steady: p99");
        for (const auto& [name, spans] : kinds_) {
            if (spans.count == 0)
                continue;
            const double longest = Ms(spans.steady);
            std::printf("  %-8s %7d %8.1f %12.1f %12s%s\n", qPrintable(name), spans.count, Ms(spans.first), longest,
                        qPrintable(spans.P99()),
                        longest > SpanGoalMs && name != QLatin1String("load") ? "  over the goal" : "");
        }
        std::printf("  (before the first action: %.1f ms)\n", Ms(startUp_));
    }

private:
    static constexpr qint64 BinNs = 100'000;

    struct Spans {
        int count = 0;  // actions
        qint64 first = 0;
        qint64 steady = 0;
        qint64 steadySpans = 0;
        std::array<int, 2001> bins{};  // the last one: 200 ms and over

        // The upper edge of the bin that holds it.
        QString P99() const
        {
            if (steadySpans == 0)
                return QStringLiteral("-");
            qint64 below = 0;
            for (std::size_t bin = 0; bin < bins.size(); ++bin)
                if ((below += bins[bin]) * 100 >= steadySpans * 99)
                    return bin + 1 < bins.size() ? QString::number(Ms(qint64(bin + 1) * BinNs), 'f', 1)
                                                 : QStringLiteral(">200");
            return QStringLiteral("-");
        }
    };

    static double Ms(qint64 nanoseconds) { return double(nanoseconds) / 1e6; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Wake();
        // The open dialog is answered without showing; its acceptance loads the file.
        if (event->type() == QEvent::ChildAdded && watched != dialog_)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
                dialog_ = dialog;
                connect(dialog, &QDialog::accepted, this, [this] { loads_ = true; });
            }
        return false;
    }

    void Wake()
    {
        if (!running_) {
            running_ = true;
            clock_.start();
        }
    }

    void Block()
    {
        if (!running_)
            return;
        running_ = false;
        if (kind_.isEmpty())
            startUp_ = std::max(startUp_, clock_.nsecsElapsed());
        else
            current_.push_back(clock_.nsecsElapsed());
    }

    bool running_ = false;
    QElapsedTimer clock_;
    QString kind_;  // none before the first action
    qint64 startUp_ = 0;
    bool loads_ = false;
    QPointer<QObject> dialog_;
    std::vector<qint64> current_;
    std::map<QString, Spans> kinds_;
};

}  // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    const int warmUpSeconds = argc > 2 ? std::atoi(argv[2]) : 60;
    const quint32 seed = argc > 3 ? quint32(std::strtoul(argv[3], nullptr, 10)) : 20080714;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int ownPathOnly = 1;
    TApplication application(ownPathOnly, argv);
    ProgramSession session;
    LoopSpans spans;
    std::printf("Soak: %d s with a random user (seed %u), the clock ticking\n", seconds, seed);

    const int roundActions = argc > 4 ? std::atoi(argv[4]) : 0;
    if (roundActions > 0)
        std::printf("Rounds of %d actions, each from the seed\n", roundActions);

    std::optional<RandomUser> user(std::in_place, seed);
    std::deque<QString> lastActions;
    QElapsedTimer clock;
    clock.start();
    const Memory start = Measure();
    Print(QStringLiteral("At the start:"), start, 0);
    PrintJournal("at the start");
    std::optional<Memory> warm;
    int actions = 0;
    int marks = 0;  // minutes, or rounds
    const auto measureMark = [&](const QString& after, bool warmUpEnds) {
        const Memory now = Measure();
        if (warmUpEnds)
            warm = now;
        Print(QStringLiteral("After %1%2:").arg(after, warmUpEnds ? QStringLiteral(", warm") : QString()), now,
              actions);
    };
    const ProgramSession::Outcome outcome = session.Run(
        [&]() -> std::optional<UserAction> {
            // The end is measured once, after the run: a measure taken here
            // would give the allocator's free pages back just before it, and
            // the end alone would be read trimmed.
            const qint64 elapsed = clock.elapsed();
            const bool roundEnds = roundActions > 0 && actions > 0 && actions % roundActions == 0;
            if (elapsed >= seconds * 1000LL && (roundActions == 0 || roundEnds))
                return std::nullopt;
            const bool warmUpEnds = !warm && elapsed >= warmUpSeconds * 1000LL;
            if (roundEnds) {
                ++marks;
                std::printf("Round %d ends after %lld s; the pixmap cache held %ld KiB\n", marks,
                            qlonglong(elapsed / 1000), EmptyPixmapCache());
                measureMark(QStringLiteral("round %1").arg(marks), warmUpEnds);
                PrintDataTotals();
                user.emplace(seed);
            } else if (roundActions == 0 && elapsed >= (marks + 1) * 60000LL) {
                ++marks;
                measureMark(QStringLiteral("%1 min").arg(marks), warmUpEnds);
            }
            if (!warm && warmUpEnds && roundActions == 0) {
                warm = Measure();
                Print(QStringLiteral("After the warm-up:"), *warm, actions);
            }
            ++actions;
            return user->Next();
        },
        [&](int, const UserAction& action) {
            lastActions.push_back(action.ToText());
            spans.Begin(LoopSpans::Kind(action));
            if (lastActions.size() > LastActionsKept)
                lastActions.pop_front();
        });
    spans.Flush();
    if (roundActions > 0)
        PrintPixmapCache("at the last round's end, emptied before the last measure");
    const Memory end = Measure();
    Print(QStringLiteral("At the end:"), end, outcome.actionsRun);

    std::printf("Reached: %s\n", qPrintable(session.Coverage()));
    PrintData();
    PrintJournal("at the end");
    if (!outcome.broken.isEmpty()) {
        std::printf("An invariant broke after action %d: %s\nThe last actions, replayable by tst_random --replay:\n",
                    outcome.actionsRun, qPrintable(outcome.broken));
        for (const QString& action : lastActions)
            std::printf("  %s\n", qPrintable(action));
    }
    PrintWarnings(session.Warnings());
    const Memory from = warm.value_or(start);
    const long growth = end.residentKiB - from.residentKiB;
    std::printf("Resident memory growth %s: %ld KiB (files: %ld KiB, trimmed: %ld KiB, heap in use: %ld KiB, "
                "backing stores: %ld KiB, objects: %d; from the start: %ld KiB)\n",
                warm ? "after the warm-up" : "from the start", growth, end.filesKiB - from.filesKiB,
                end.trimmedKiB - from.trimmedKiB, end.heapKiB - from.heapKiB,
                end.backingStoresKiB - from.backingStoresKiB, end.objects - from.objects,
                end.residentKiB - start.residentKiB);
    std::printf("Goal: growth under %.0f KiB: %s\n", GoalKiB, growth < GoalKiB ? "met" : "NOT met");
    if (roundActions == 0)
        PrintPixmapCache("at the end");
    spans.Print();
    return outcome.broken.isEmpty() ? 0 : 1;
}
