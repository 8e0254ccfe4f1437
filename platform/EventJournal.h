#pragma once
// The journal of what ran: the user's actions and the program's own, each
// with the runs of handlers it caused, every run after the run that caused
// it, with what its handler received and the error that escaped it. It
// watches the run context from the program's start.
//
// An action that repeats one already held (the same input running the same
// handlers in the same order) adds to that one's count, and consecutive runs
// of one event inside an action (a drag's OnDragOver) share a row: so the
// clock's ticks never push the user's actions out, and recording a repeat
// allocates nothing. When the journal is full, the least recent action goes.

#include "Events.h"
#include "Runs.h"

#include <QString>
#include <array>
#include <chrono>
#include <string_view>
#include <vector>

// One run of a handler, or several of one event one after another.
struct TJournalRun {
    const TEventBase* event = nullptr;  // null once the event is gone
    QString component;
    const char* eventName = "";
    std::string_view handler;
    TSourcePlace binding;
    const char* const* parameters = nullptr;  // the handler's parameter names
    int parameterCount = 0;
    int depth = 0;            // 0 for a run that no other run caused
    int count = 0;            // runs merged into this row
    TRunArguments arguments;  // what the last of them received
    QString error;            // the error that escaped the last of them
    TSourcePlace raisedAt;    // where the sources raised it
    bool ended = false;       // the last of them has returned
};

struct TJournalAction {
    bool byUser = false;
    TUserInput input;
    int count = 0;  // identical actions merged into this one
    std::chrono::system_clock::time_point lastRun;
    long sequence = 0;              // rises with every action: orders them
    bool going = false;             // a modal window it opened is still open
    std::vector<TJournalRun> runs;  // in the order they started
    int runsLeftOut = 0;            // runs past RunCapacity, only counted
    QString error;                  // the error the action ended in, if any
};

class TEventJournal final : public TRunObserver {
public:
    static constexpr int UserCapacity = 40;
    static constexpr int ProgramCapacity = 10;
    static constexpr int RunCapacity = 64;

    TEventJournal();
    ~TEventJournal() override;
    TEventJournal(const TEventJournal&) = delete;
    TEventJournal& operator=(const TEventJournal&) = delete;

    // The user's actions, or the program's, the most recent first.
    std::vector<TJournalAction> Actions(bool byUser) const;
    // The latest action of the user's, or null.
    const TJournalAction* LatestUsersAction() const;
    void Clear();
    // The bytes it holds: its own and its rows'.
    std::size_t Memory() const;

    void RunStarted(const TRun& run) override;
    void RunEnded(const TRun& run) override;
    void ActionEnded(long action) override;
    void EventGone(const TEventBase& event) override;

private:
    // Actions of nested modal loops may be going beside the held ones.
    static constexpr int GoingCapacity = 8;
    static constexpr int MaxDepth = 32;

    struct Slot {
        long id = 0;  // the run context's action number; 0 when free
        // A digest of the action's shape: actions whose digests differ
        // differ in shape, so a merge compares whole shapes only when equal.
        std::size_t shape = 0;
        TJournalAction action;
        std::array<int, MaxDepth> open{};  // the rows of the runs still going
        int openCount = 0;
    };

    Slot* Going(long id);
    Slot* Open(const TRun& run);
    Slot* FreeSlotFor(bool byUser);
    Slot* LeastRecent(bool byUser);
    void Free(Slot& slot);
    bool MergeWithEarlier(Slot& slot);

    static constexpr int SlotCount = UserCapacity + ProgramCapacity + GoingCapacity;
    std::array<Slot, SlotCount> slots_;
    // Beside each slot, what a merge and an eviction look for, packed so
    // that finding a twin or the least recent action reads little memory:
    // the shape and sequence of an ended action, and whose it is (-1 for a
    // slot free or going).
    struct Ended {
        std::size_t shape = 0;
        long sequence = 0;
        int byUser = -1;
    };
    std::array<Ended, SlotCount> ended_{};
    Ended& EndedOf(const Slot& slot) { return ended_[std::size_t(&slot - slots_.data())]; }
    // The latest action of each kind to end, where a repeat looks first.
    std::array<std::size_t, 2> latestEnded_{SlotCount, SlotCount};
    // The free slots, taken from the end.
    std::array<Slot*, SlotCount> free_{};
    int freeCount_ = 0;
    // The slots of the actions going, so that finding one, or finding none
    // for a run left out, scans these few rather than every slot.
    std::array<Slot*, SlotCount> going_{};
    int goingCount_ = 0;
    // The slots holding an action, the program's and the user's: a kind
    // that holds fewer than it may takes a free slot without a search.
    std::array<int, 2> held_{};
    Slot* lastGoing_ = nullptr;
    long sequence_ = 0;
};

TEventJournal& EventJournal();
