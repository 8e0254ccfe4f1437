// What recording a handler's run in the event journal costs: an event fired
// with Fire, its handler bound with Bind and doing almost nothing, a million
// times, next to the same handler called bare and fired with the journal
// left out. Beside each mean, the allocations made during the million runs:
// a repeat must make none.
//
//   build/bench/bench_journal [runs, 1000000 by default]
//
// Allocations are counted by this program's own malloc, calloc and realloc,
// which every allocation of the C++ library and of Qt goes through here.

#include "EventJournal.h"
#include "Events.h"
#include "Median.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

struct Clicks {
    long count = 0;
    void Click(TObject*) { ++count; }
};

// Events of components named as a layout names them, each bound to the
// same handler.
struct Components {
    std::vector<std::unique_ptr<QObject>> owners;
    std::vector<std::unique_ptr<TEvent<TNotifyEvent>>> events;

    Components(int count, Clicks& clicks)
    {
        for (int i = 0; i < count; ++i) {
            owners.push_back(std::make_unique<QObject>());
            owners.back()->setObjectName(QStringLiteral("btnBanc%1").arg(i));
            events.push_back(std::make_unique<TEvent<TNotifyEvent>>(owners.back().get(), "OnClick"));
            *events.back() = Bind<&Clicks::Click>(&clicks);
        }
    }
};

struct Case {
    const char* name;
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
    Clicks clicks;
    Components components(shown.events, clicks);
    for (const auto& event : components.events)
        event->SetRecorded(shown.recorded);
    const auto run = [&](int i) {
        const TEvent<TNotifyEvent>& event = *components.events[std::size_t(i % shown.events)];
        QObject* sender = components.owners[std::size_t(i % shown.events)].get();
        if (shown.bare)
            static_cast<const TNotifyEvent&>(event)(sender);
        else
            Fire(event, sender);
    };
    EventJournal().Clear();
    for (int i = 0; i < shown.events; ++i)  // the rows are there before the clock starts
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
    if (clicks.count != shown.events + long(Rounds) * runs)
        std::fprintf(stderr, "%s: the handler ran %ld times\n", shown.name, clicks.count);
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

    const int capacity = TEventJournal::Capacity;
    // clang-format off
    const Case cases[] = {
        //  name                                                 events        recorded bare
        {"handler called bare",                                  1,            false,   true},
        {"Fire, kept out of the journal",                        1,            false,   false},
        {"Fire, recorded: a repeat of one row",                  1,            true,    false},
        {"Fire, recorded: repeats of a full journal's rows",     capacity,     true,    false},
        {"Fire, recorded: a new row each run (oldest evicted)",  capacity + 1, true,    false},
    };
    // clang-format on
    std::printf("%d runs a round, %d rounds; a run's mean time, the median of the rounds'\n", runs, Rounds);
    std::printf("%-54s %10s %14s\n", "case", "ns a run", "allocations");
    for (const Case& shown : cases) {
        const Result result = Measure(shown, runs);
        std::printf("%-54s %10.1f %14ld\n", shown.name, result.nanoseconds, result.allocations);
    }
    return 0;
}
