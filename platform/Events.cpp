#include "Events.h"

#include "Application.h"
#include "EventJournal.h"

namespace {

// Every event alive, oldest first: a list through the events themselves, so
// that making one allocates nothing.
TEventBase* first = nullptr;
TEventBase* last = nullptr;
long bindings = 0;
// Runs under way that the program started: whatever runs inside them is the
// program's doing too, not the user's.
int programRuns = 0;
int usersRuns = 0;

}  // namespace

TEventBase::TEventBase(TObject* owner, const char* name, TEventSource source)
    : owner_(owner), name_(name), source_(source), previous_(last)
{
    (last ? last->next_ : first) = this;
    last = this;
}

TEventBase::~TEventBase()
{
    EventJournal().Forget(*this);
    (previous_ ? previous_->next_ : first) = next_;
    (next_ ? next_->previous_ : last) = previous_;
}

std::vector<TEventBase*> TEventBase::All()
{
    std::vector<TEventBase*> all;
    for (TEventBase* event = first; event; event = event->next_)
        all.push_back(event);
    return all;
}

void TEventBase::NoteBinding()
{
    bindingOrder_ = ++bindings;
}

void KeepOutOfJournal(const QObject* root)
{
    for (TEventBase* event : TEventBase::All())
        for (const QObject* object = event->Owner(); object; object = object->parent())
            if (object == root)
                event->SetRecorded(false);
}

TJournalRun::TJournalRun(const TEventBase& event)
{
    if (!event.Recorded())
        return;
    byProgram_ = event.Source() == TEventSource::Program || programRuns > 0;
    row_ = EventJournal().Start(event, !byProgram_, rowId_);
    ++(byProgram_ ? programRuns : usersRuns);
}

TJournalRun::~TJournalRun()
{
    if (row_ < 0)
        return;
    --(byProgram_ ? programRuns : usersRuns);
    if (!failed_)
        EventJournal().End(row_, rowId_, nullptr);
}

void TJournalRun::Failed(const Exception& error)
{
    failed_ = true;
    if (row_ >= 0)
        EventJournal().End(row_, rowId_, &error.Message());
}

bool RunningUsersAction()
{
    return usersRuns > 0 && programRuns == 0;
}

void Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& error) {
        Application->HandleException(error);
    }
}
