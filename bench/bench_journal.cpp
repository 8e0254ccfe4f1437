// What recording a handler's run in the event journal costs: an event fired
// with Fire, its handler bound with Bind and doing almost nothing, a million
// times, next to the same handler called bare and fired with the journal
// left out. A drag-over event, six arguments with a flag its handler sets,
// tells what recording the arguments adds. Beside each mean, the allocations
// made during the million runs: a run that repeats the shape of an action
// held must make none.
//
//   build/bench/bench_journal [runs, 1000000 by default]
//
// Each run is an action of its own, of one run: the journal merges it into
// the identical action it holds, or takes the least recent one's place.
// Allocations are counted by this program's own malloc, calloc and realloc,
// which every allocation of the C++ library and of Qt goes through here.

#include "Dispatch.h"
#include "DragDrop.h"
#include "EventJournal.h"
#include "Events.h"
#include "Median.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

std::atomic<long> allocations{0};

}  // namespace

extern "C" void* malloc(std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

namespace {

constexpr int Rounds = 5;

struct Handlers {
    long count = 0;
    void Click(TObject*) { ++count; }
    void DragOver(TObject*, TObject*, int, int, TDragState, bool& Accept)
    {
        ++count;
        Accept = true;
    }
};

enum class Kind { Click, DragOver };

// Events of components named as a layout names them, each bound to the
// same handler.
struct Components {
    QObject source;  // what a drag-over drags
    std::vector<std::unique_ptr<QObject>> owners;
    std::vector<std::unique_ptr<TEvent<TNotifyEvent>>> clicks;
    std::vector<std::unique_ptr<TEvent<TDragOverEvent>>> dragOvers;

    Components(Kind kind, int count, Handlers& handlers)
    {
        source.setObjectName(QStringLiteral("lstSource"));
        for (int i = 0; i < count; ++i) {
            owners.push_back(std::make_unique<QObject>());
            if (kind == Kind::Click) {
                owners.back()->setObjectName(QStringLiteral("btnBanc%1").arg(i));
                clicks.push_back(std::make_unique<TEvent<TNotifyEvent>>(owners.back().get(), "OnClick"));
                *clicks.back() = Bind<&Handlers::Click>(&handlers);
            } else {
                owners.back()->setObjectName(QStringLiteral("lstBanc%1").arg(i));
                dragOvers.push_back(std::make_unique<TEvent<TDragOverEvent>>(owners.back().get(), "OnDragOver"));
                *dragOvers.back() = Bind<&Handlers::DragOver>(&handlers);
            }
        }
    }

    void SetRecorded(bool recorded)
    {
        for (const auto& event : clicks)
            event->SetRecorded(recorded);
        for (const auto& event : dragOvers)
            event->SetRecorded(recorded);
    }
};

// A drag-over as a drop dispatches it. The closure holds one reference, so
// the dispatch's std::function keeps it without allocating.
struct DragOverCall {
    const TEvent<TDragOverEvent>* event = nullptr;
    QObject* sender = nullptr;
    QObject* source = nullptr;
    int x = 0;
    int y = 0;
    bool accept = false;

    void operator()()
    {
        accept = false;
        event->Invoke(sender, source, x, y, dsDragMove, accept);
    }
};

struct Case {
    const char* name;
    Kind kind;
    int events;     // fired in turn
    bool recorded;  // false: kept out of the journal
    bool bare;      // the handler called without Fire
};

struct Result {
    double nanoseconds;  // a run, the median of the rounds' means
    long allocations;    // over all rounds
};

Result Measure(const Case& shown, int runs)
{
    Handlers handlers;
    Components components(shown.kind, shown.events, handlers);
    components.SetRecorded(shown.recorded);
    DragOverCall dragOver;
    dragOver.source = &components.source;
    const auto run = [&](int i) {
        const std::size_t which = std::size_t(i % shown.events);
        QObject* sender = components.owners[which].get();
        if (shown.kind == Kind::DragOver) {
            dragOver.event = components.dragOvers[which].get();
            dragOver.sender = sender;
            dragOver.x = i & 0xff;
            dragOver.y = 7;
            const TDragOverEvent& handler = *dragOver.event;
            if (shown.bare)
                handler(sender, dragOver.source, dragOver.x, dragOver.y, dsDragMove, dragOver.accept);
            else
                Dispatch([&dragOver] { dragOver(); });
            return;
        }
        const TEvent<TNotifyEvent>& event = *components.clicks[which];
        if (shown.bare)
            static_cast<const TNotifyEvent&>(event)(sender);
        else
            Fire(event, sender);
    };
    EventJournal().Clear();
    // The actions are there before the clock starts, and so is the spare
    // slot a repeat is recorded in before it merges.
    for (int i = 0; i < 2 * shown.events; ++i)
        run(i);

    std::vector<double> means;
    means.reserve(Rounds);
    const long before = allocations.load();
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i)
            run(i);
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        means.push_back(elapsed.count() / runs);
    }
    const long made = allocations.load() - before;
    if (handlers.count != 2 * shown.events + long(Rounds) * runs)
        std::fprintf(stderr, "%s: the handler ran %ld times\n", shown.name, handlers.count);
    if (shown.kind == Kind::DragOver && !dragOver.accept)
        std::fprintf(stderr, "%s: the handler's Accept was lost\n", shown.name);

    // What the journal holds tells the cases apart: if it held something
    // else, the figures would measure something else.
    const std::vector<TJournalAction> held = EventJournal().Actions(true);
    const int expected = shown.recorded ? std::min(shown.events, TEventJournal::UserCapacity) : 0;
    if (int(held.size()) != expected)
        std::fprintf(stderr, "%s: the journal holds %zu actions, not %d\n", shown.name, held.size(), expected);
    // Repeats of held actions add to their counts, rather than evicting them.
    if (shown.recorded && shown.events <= TEventJournal::UserCapacity) {
        const long each = 2 + long(Rounds) * (runs / shown.events);
        for (const TJournalAction& action : held)
            if (action.count < each) {
                std::fprintf(stderr, "%s: an action held counts %d runs, not %ld\n", shown.name, action.count, each);
                break;
            }
    }
    return {Median(means), made};
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1'000'000;

    // The counter must see Qt's allocations, or its zeros would mean nothing.
    const long before = allocations.load();
    const QString text = QString(100, u'x');
    if (allocations.load() == before) {
        std::fprintf(stderr, "the allocation counter sees nothing\n");
        return 2;
    }

    const int capacity = TEventJournal::UserCapacity;
    // clang-format off
    const Case cases[] = {
        //  name                                                       kind            events        recorded bare
        {"click, handler called bare",                                 Kind::Click,    1,            false,   true},
        {"click, Fire, kept out of the journal",                       Kind::Click,    1,            false,   false},
        {"click, Fire, recorded: a repeat of one action",              Kind::Click,    1,            true,    false},
        {"drag-over, handler called bare",                             Kind::DragOver, 1,            false,   true},
        {"drag-over, dispatched, kept out of the journal",             Kind::DragOver, 1,            false,   false},
        {"drag-over, dispatched, recorded: a repeat of one action",    Kind::DragOver, 1,            true,    false},
        {"click, Fire, recorded: repeats over a full journal",         Kind::Click,    capacity,     true,    false},
        {"click, Fire, recorded: a new action each run (oldest goes)", Kind::Click,    capacity + 1, true,    false},
    };
    // clang-format on
    std::printf("%d runs a round, %d rounds; a run's mean time, the median of the rounds'\n", runs, Rounds);
    std::printf("%-62s %10s %14s\n", "case", "ns a run", "allocations");
    for (const Case& shown : cases) {
        const Result result = Measure(shown, runs);
        std::printf("%-62s %10.1f %14ld\n", shown.name, result.nanoseconds, result.allocations);
    }
    return 0;
}
