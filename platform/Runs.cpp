#include "Runs.h"

#include <QObject>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Context {
    const TRun* current = nullptr;
    long lastAction = 0;
    // An action scope is open; its action starts with its first run.
    bool scopeOpen = false;
    long openAction = 0;
    TUserInput scopeInput;
    // The input of the user's being dispatched, if any.
    TUserInput input;
    std::vector<TRunObserver*> observers;
};

// Made before the program starts, so reaching it checks nothing.
constinit Context context;

Context& Here()
{
    return context;
}

template <class Call>
void TellObservers(Call call)
{
    for (TRunObserver* observer : Here().observers)
        call(*observer);
}

void EndAction(long action)
{
    TellObservers([&](TRunObserver& observer) { observer.ActionEnded(action); });
}

}  // namespace

TRunValue RunValue(const QObject* component)
{
    TRunValue value;
    value.kind = TRunValue::Kind::Component;
    if (component)
        value.component = component->objectName();
    return value;
}

TRunValue RunValue(int number)
{
    TRunValue value;
    value.kind = TRunValue::Kind::Number;
    value.number = number;
    return value;
}

TRunValue RunValue(bool& flag)
{
    TRunValue value;
    value.kind = TRunValue::Kind::Flag;
    value.number = flag;
    value.flag = &flag;
    return value;
}

void AddRunObserver(TRunObserver* observer)
{
    Here().observers.push_back(observer);
}

void RemoveRunObserver(TRunObserver* observer)
{
    std::erase(Here().observers, observer);
}

void TellEventGone(const TEventBase& event)
{
    TellObservers([&](TRunObserver& observer) { observer.EventGone(event); });
}

const TRun* CurrentRun()
{
    return Here().current;
}

bool RunningUsersAction()
{
    return Here().current && Here().current->byUser;
}

// A run called from another belongs to the caller's action. Otherwise it
// joins the action an open scope gathers, or starts one of its own; the
// program's runs always start their own.
//
// The run is made with its arguments: assigning them after would call into
// Qt once a name.
TRunScope::TRunScope(const TEventBase& event, TEventSource source, TRunArguments&& arguments)
    : run_{.event = &event,
           .parent = Here().current,
           .action = 0,
           .byUser = false,
           .input = {},
           .arguments = std::move(arguments),
           .error = nullptr,
           .raisedAt = {}}
{
    Context& context = Here();
    const bool byUser = source == TEventSource::User;
    if (run_.parent) {
        run_.action = run_.parent->action;
        run_.byUser = run_.parent->byUser;
        run_.input = run_.parent->input;
    } else if (context.scopeOpen && byUser) {
        if (context.openAction == 0)
            context.openAction = ++context.lastAction;
        run_.action = context.openAction;
        run_.byUser = true;
        run_.input = context.scopeInput;
    } else {
        startsAction_ = true;
        run_.action = ++context.lastAction;
        run_.byUser = byUser;
        run_.input = byUser ? context.input : TUserInput{};
    }
    context.current = &run_;
    TellObservers([this](TRunObserver& observer) { observer.RunStarted(run_); });
}

TRunScope::~TRunScope()
{
    // Accept and the like: the value the handler left.
    for (TRunValue& value : run_.arguments)
        if (value.flag) {
            value.number = *value.flag;
            value.flag = nullptr;
        }
    Here().current = run_.parent;
    TellObservers([this](TRunObserver& observer) { observer.RunEnded(run_); });
    if (startsAction_)
        EndAction(run_.action);
}

void TRunScope::Failed(const QString& message, TSourcePlace raisedAt)
{
    error_ = message;
    run_.error = &error_;
    run_.raisedAt = raisedAt;
}

TActionScope::TActionScope(TUserInput input)
{
    Context& context = Here();
    // Inside a run, or inside another scope, the runs are gathered already.
    if (context.current || context.scopeOpen)
        return;
    outermost_ = true;
    context.scopeOpen = true;
    context.openAction = 0;
    context.scopeInput = input;
}

TActionScope::TActionScope() : TActionScope(Here().input) {}

TActionScope::~TActionScope()
{
    if (!outermost_)
        return;
    Context& context = Here();
    const long action = context.openAction;
    context.scopeOpen = false;
    context.openAction = 0;
    if (action != 0)
        EndAction(action);
}

TNestedLoop::TNestedLoop()
    : current_(Here().current), scopeOpen_(Here().scopeOpen), openAction_(Here().openAction),
      scopeInput_(Here().scopeInput), input_(Here().input)
{
    Context& context = Here();
    context.current = nullptr;
    context.scopeOpen = false;
    context.openAction = 0;
    context.input = {};
}

TNestedLoop::~TNestedLoop()
{
    Context& context = Here();
    context.current = current_;
    context.scopeOpen = scopeOpen_;
    context.openAction = openAction_;
    context.scopeInput = scopeInput_;
    context.input = input_;
}

TInputScope::TInputScope(TUserInput input) : previous_(Here().input)
{
    Here().input = input;
}

TInputScope::~TInputScope()
{
    Here().input = previous_;
}

void TRunsCaused::RunStarted(const TRun& run)
{
    if (std::find(events_.begin(), events_.end(), run.event) == events_.end())
        events_.push_back(run.event);
}

void TRunsCaused::EventGone(const TEventBase& event)
{
    std::erase(events_, &event);
}
