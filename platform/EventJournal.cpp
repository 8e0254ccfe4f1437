#include "EventJournal.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// Digest, below, folds in nothing that this does not compare.
bool SameShape(const TJournalAction& a, const TJournalAction& b)
{
    return a.byUser == b.byUser && a.input.kind == b.input.kind && a.input.key == b.input.key &&
           std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(),
                      [](const TJournalRun& x, const TJournalRun& y) {
                          return x.event == y.event && x.handler.data() == y.handler.data() && x.depth == y.depth;
                      });
}

// A digest of what SameShape compares, folded in part by part as FNV-1a
// does: equal shapes have equal digests.
std::size_t Fold(std::size_t digest, std::uintptr_t part)
{
    return (digest ^ part) * 0x100000001b3;
}

std::size_t Fold(std::size_t digest, const TJournalRun& row)
{
    digest = Fold(digest, reinterpret_cast<std::uintptr_t>(row.event));
    digest = Fold(digest, reinterpret_cast<std::uintptr_t>(row.handler.data()));
    return Fold(digest, std::uintptr_t(row.depth));
}

std::size_t Digest(const TJournalAction& action)
{
    std::size_t digest = 0xcbf29ce484222325;
    digest = Fold(digest, action.byUser);
    digest = Fold(digest, std::uintptr_t(action.input.kind));
    digest = Fold(digest, std::uintptr_t(action.input.key));
    for (const TJournalRun& row : action.runs)
        digest = Fold(digest, row);
    return digest;
}

// What a run received, over what a row held. The values come first, the
// empty ones after, so the copy stops where both are empty. Each is made
// anew rather than assigned: QString's copy assignment is a call into Qt,
// its copy constructor inline.
void Keep(TRunArguments& held, const TRunArguments& received)
{
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i].kind == TRunValue::Kind::None && received[i].kind == TRunValue::Kind::None)
            return;
        std::destroy_at(&held[i]);
        std::construct_at(&held[i], received[i]);
    }
}

// A row for a run just started, copied from its event: names and places are
// the program's for good, so nothing is allocated.
void Fill(TJournalRun& row, const TRun& run, int depth)
{
    const TEventBase& event = *run.event;
    row.event = &event;
    row.component = event.Owner() ? event.Owner()->objectName() : QString();
    row.eventName = event.Name();
    row.handler = event.HandlerName();
    row.binding = event.BindingPlace();
    row.parameters = event.ParameterNames();
    row.parameterCount = event.ParameterCount();
    row.depth = depth;
    row.count = 1;
    Keep(row.arguments, run.arguments);
    row.error.clear();
    row.raisedAt = {};
    row.ended = false;
}

}  // namespace

TEventJournal& EventJournal()
{
    static TEventJournal journal;
    return journal;
}

TEventJournal::TEventJournal()
{
    Clear();
    AddRunObserver(this);
}

TEventJournal::~TEventJournal()
{
    RemoveRunObserver(this);
}

std::vector<TJournalAction> TEventJournal::Actions(bool byUser) const
{
    std::vector<const Slot*> held;
    for (const Slot& slot : slots_)
        if (slot.id != 0 && slot.action.byUser == byUser && !slot.action.runs.empty())
            held.push_back(&slot);
    std::sort(held.begin(), held.end(),
              [](const Slot* a, const Slot* b) { return a->action.sequence > b->action.sequence; });
    std::vector<TJournalAction> actions;
    for (const Slot* slot : held)
        actions.push_back(slot->action);
    return actions;
}

const TJournalAction* TEventJournal::LatestUsersAction() const
{
    const TJournalAction* latest = nullptr;
    for (const Slot& slot : slots_)
        if (slot.id != 0 && slot.action.byUser && !slot.action.runs.empty() &&
            (!latest || slot.action.sequence > latest->sequence))
            latest = &slot.action;
    return latest;
}

void TEventJournal::Clear()
{
    freeCount_ = 0;
    for (Slot& slot : slots_) {
        slot.id = 0;
        slot.action.runs.clear();
        slot.openCount = 0;
        EndedOf(slot) = {};
        free_[std::size_t(freeCount_++)] = &slot;
    }
    goingCount_ = 0;
    held_ = {};
    lastGoing_ = nullptr;
}

std::size_t TEventJournal::Memory() const
{
    std::size_t bytes = sizeof(*this);
    for (const Slot& slot : slots_) {
        bytes += slot.action.runs.capacity() * sizeof(TJournalRun);
        for (const TJournalRun& row : slot.action.runs)
            bytes += std::size_t(row.error.capacity()) * sizeof(QChar);
        bytes += std::size_t(slot.action.error.capacity()) * sizeof(QChar);
    }
    return bytes;
}

TEventJournal::Slot* TEventJournal::Going(long id)
{
    if (lastGoing_ && lastGoing_->id == id && lastGoing_->action.going)
        return lastGoing_;
    for (int i = 0; i < goingCount_; ++i)
        if (going_[i]->id == id)
            return lastGoing_ = going_[i];
    return nullptr;
}

// A run that starts an action, of an event the journal keeps, opens a slot
// for it; runs of an action left out are left out too.
TEventJournal::Slot* TEventJournal::Open(const TRun& run)
{
    if (Slot* slot = Going(run.action))
        return slot;
    if (run.parent || !run.event->Recorded())
        return nullptr;
    Slot* slot = FreeSlotFor(run.byUser);
    if (!slot)
        return nullptr;
    if (slot->id == 0)
        ++held_[run.byUser];
    EndedOf(*slot) = {};
    slot->id = run.action;
    TJournalAction& action = slot->action;
    action.byUser = run.byUser;
    action.input = run.input;
    action.count = 1;
    action.lastRun = std::chrono::system_clock::now();
    action.sequence = ++sequence_;
    action.going = true;
    going_[goingCount_++] = slot;
    action.runs.clear();
    action.runsLeftOut = 0;
    action.error.clear();
    slot->shape = Digest(action);
    slot->openCount = 0;
    return lastGoing_ = slot;
}

// A free slot: there is one for each action going beyond the held ones.
// Only when more are going than that does the least recent action give way.
TEventJournal::Slot* TEventJournal::FreeSlotFor(bool byUser)
{
    if (freeCount_ > 0)
        return free_[std::size_t(--freeCount_)];
    return LeastRecent(byUser);
}

TEventJournal::Slot* TEventJournal::LeastRecent(bool byUser)
{
    int oldest = -1;
    long oldestSequence = std::numeric_limits<long>::max();
    for (int i = 0; i < SlotCount; ++i)
        if (ended_[size_t(i)].byUser == int(byUser) && ended_[size_t(i)].sequence < oldestSequence) {
            oldest = i;
            oldestSequence = ended_[size_t(i)].sequence;
        }
    return oldest < 0 ? nullptr : &slots_[size_t(oldest)];
}

void TEventJournal::Free(Slot& slot)
{
    slot.id = 0;
    --held_[slot.action.byUser];
    slot.action.runs.clear();
    EndedOf(slot) = {};
    free_[std::size_t(freeCount_++)] = &slot;
}

void TEventJournal::RunStarted(const TRun& run)
{
    Slot* slot = Open(run);
    if (!slot)
        return;
    std::vector<TJournalRun>& runs = slot->action.runs;
    const int depth = slot->openCount;
    int row = -1;
    if (!runs.empty() && runs.back().depth == depth && runs.back().event == run.event &&
        runs.back().handler.data() == run.event->HandlerName().data()) {
        row = int(runs.size()) - 1;
        TJournalRun& merged = runs.back();
        ++merged.count;
        Keep(merged.arguments, run.arguments);
        merged.ended = false;
    } else if (int(runs.size()) < RunCapacity) {
        row = int(runs.size());
        Fill(runs.emplace_back(), run, depth);
        slot->shape = Fold(slot->shape, runs.back());
    } else {
        ++slot->action.runsLeftOut;
    }
    if (slot->openCount < MaxDepth)
        slot->open[slot->openCount] = row;
    ++slot->openCount;
}

void TEventJournal::RunEnded(const TRun& run)
{
    Slot* slot = Going(run.action);
    if (!slot || slot->openCount == 0)
        return;
    --slot->openCount;
    const int row = slot->openCount < MaxDepth ? slot->open[slot->openCount] : -1;
    if (row >= 0) {
        TJournalRun& ended = slot->action.runs[row];
        Keep(ended.arguments, run.arguments);
        ended.ended = true;
        if (run.error)
            ended.error = *run.error;
        else if (!ended.error.isEmpty())
            ended.error.clear();
        ended.raisedAt = run.raisedAt;
    }
    if (slot->openCount == 0 && run.error)
        slot->action.error = *run.error;
}

void TEventJournal::ActionEnded(long action)
{
    Slot* slot = Going(action);
    if (!slot)
        return;
    slot->action.going = false;
    slot->openCount = 0;
    lastGoing_ = nullptr;
    goingCount_ = int(std::remove(going_.begin(), going_.begin() + goingCount_, slot) - going_.begin());
    // A repeat takes its twin's place; a new action, once its kind is full,
    // the least recent one's.
    const bool merged = MergeWithEarlier(*slot);
    EndedOf(*slot) = {slot->shape, slot->action.sequence, int(slot->action.byUser)};
    if (merged)
        return;
    const bool byUser = slot->action.byUser;
    if (held_[byUser] > (byUser ? UserCapacity : ProgramCapacity))
        if (Slot* oldest = LeastRecent(byUser))
            Free(*oldest);
}

// An action the same as one held takes its place, with its count.
bool TEventJournal::MergeWithEarlier(Slot& slot)
{
    const int byUser = slot.action.byUser;
    const auto twin = [&](std::size_t i) {
        return ended_[i].shape == slot.shape && ended_[i].byUser == byUser && SameShape(slots_[i].action, slot.action);
    };
    // A repeat most often repeats the latest action of its kind: the clock's tick, a button clicked again.
    std::size_t found = latestEnded_[size_t(byUser)];
    if (found >= ended_.size() || !twin(found)) {
        found = 0;
        while (found < ended_.size() && !twin(found))
            ++found;
    }
    if (found < ended_.size()) {
        slot.action.count += slots_[found].action.count;
        Free(slots_[found]);
    }
    latestEnded_[size_t(byUser)] = std::size_t(&slot - slots_.data());
    return found < ended_.size();
}

void TEventJournal::EventGone(const TEventBase& event)
{
    for (Slot& slot : slots_) {
        bool changed = false;
        for (TJournalRun& row : slot.action.runs)
            if (row.event == &event) {
                row.event = nullptr;
                changed = true;
            }
        if (changed) {
            slot.shape = Digest(slot.action);
            if (EndedOf(slot).byUser >= 0)
                EndedOf(slot).shape = slot.shape;
        }
    }
}
