#include "Events.h"

namespace {

// Every event alive, oldest first: a list through the events themselves, so
// that making one allocates nothing.
TEventBase* first = nullptr;
TEventBase* last = nullptr;
long bindings = 0;

}  // namespace

TEventBase::TEventBase(TObject* owner, const char* name, TEventSource source)
    : owner_(owner), name_(name), source_(source), previous_(last)
{
    (last ? last->next_ : first) = this;
    last = this;
}

// Tells the observers, so the journal's rows keep their texts, and leaves the
// list of events.
TEventBase::~TEventBase()
{
    TellEventGone(*this);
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

// Numbers the binding, then lets the event act on it (Rebound).
void TEventBase::NoteBinding()
{
    bindingOrder_ = ++bindings;
    Rebound();
}

void KeepOutOfJournal(const QObject* root)
{
    for (TEventBase* event : TEventBase::All())
        for (const QObject* object = event->Owner(); object; object = object->parent())
            if (object == root)
                event->SetRecorded(false);
}
