#pragma once
// The run context: which handler runs now, which run called it, which
// action of the user's it belongs to, or whether the program started it.
// Every run of a handler passes through here. The journal is one observer
// of it; the announcer asks it whether the user's action is running.
//
// An action is what one input of the user causes: a click, a key, a drop.
// A run that starts while another runs is its child. A modal window's loop
// takes new input, so what runs inside it starts actions of its own.

#include "Handlers.h"

#include <QString>
#include <array>
#include <vector>

class QObject;
class TEventBase;

// Who raises runs of an event: the user's input, or the program itself (a
// timer's tick, a window's creation hook).
enum class TEventSource { User, Program };

// One value a handler received, kept without allocating: a component by its
// name, a number, an enumerator's name, or a flag the handler may set.
struct TRunValue {
    enum class Kind { None, Component, Number, Name, Flag };
    Kind kind = Kind::None;
    QString component;           // shares the component's name, copies nothing
    int number = 0;              // a number, or a flag as 0 or 1
    const char* name = "";       // an enumerator
    const bool* flag = nullptr;  // read when the run ends, as the handler left it
};

TRunValue RunValue(const QObject* component);
TRunValue RunValue(int number);
TRunValue RunValue(bool& flag);

inline constexpr int MaxParameters = 6;
using TRunArguments = std::array<TRunValue, MaxParameters>;

// The input of the user's that started an action.
struct TUserInput {
    enum class Kind { None, Key, Click, DoubleClick, Drag };
    Kind kind = Kind::None;
    int key = 0;  // a key with its modifiers, as QKeyCombination::toCombined() gives it
};

// One run of a handler, as long as it runs.
struct TRun {
    const TEventBase* event = nullptr;
    const TRun* parent = nullptr;  // the run whose handler caused this one
    long action = 0;               // the action it belongs to, a number that rises
    bool byUser = false;
    TUserInput input;  // the user's input that started the action
    TRunArguments arguments;
    const QString* error = nullptr;  // when it has ended: the error that escaped it, if any
    TSourcePlace raisedAt;           // and where the sources raised it
};

// Told of every run. An action's first run starts it; the action ends
// after its last run. Actions of a modal window's loop start and end inside
// another.
class TRunObserver {
public:
    virtual ~TRunObserver() = default;
    virtual void RunStarted(const TRun& run) = 0;
    virtual void RunEnded(const TRun& run) = 0;
    virtual void ActionEnded(long action) = 0;
    virtual void EventGone(const TEventBase& event) = 0;
};

void AddRunObserver(TRunObserver* observer);
void RemoveRunObserver(TRunObserver* observer);
void TellEventGone(const TEventBase& event);

// The events whose handlers run while it lives, each once, in the order
// they first ran: what a call from code caused, such as a setter that runs
// OnChange.
class TRunsCaused final : public TRunObserver {
public:
    TRunsCaused() { AddRunObserver(this); }
    ~TRunsCaused() override { RemoveRunObserver(this); }
    TRunsCaused(const TRunsCaused&) = delete;
    TRunsCaused& operator=(const TRunsCaused&) = delete;

    const std::vector<const TEventBase*>& Events() const { return events_; }

    void RunStarted(const TRun& run) override;
    void RunEnded(const TRun&) override {}
    void ActionEnded(long) override {}
    void EventGone(const TEventBase& event) override;

private:
    std::vector<const TEventBase*> events_;
};

// The run going on, or null between events.
const TRun* CurrentRun();
// Whether a run is going that the user's own input started.
bool RunningUsersAction();

// One run of a handler: TEvent::Invoke makes one around each call.
class TRunScope {
public:
    TRunScope(const TEventBase& event, TEventSource source, TRunArguments&& arguments);
    TRunScope(const TRunScope&) = delete;
    TRunScope& operator=(const TRunScope&) = delete;
    ~TRunScope();
    void Failed(const QString& message, TSourcePlace raisedAt);

private:
    TRun run_;
    QString error_;
    bool startsAction_ = false;
};

// Gathers the runs that one input causes into one action, when they are not
// called from one another: a drop asks OnDragOver, then runs OnDragDrop. A
// mouse drag holds one open from its start to its drop. The program's own
// runs (a tick meanwhile) still form their own.
class TActionScope {
public:
    // input: what the user did; by default the input being dispatched.
    explicit TActionScope(TUserInput input);
    TActionScope();
    TActionScope(const TActionScope&) = delete;
    TActionScope& operator=(const TActionScope&) = delete;
    ~TActionScope();

private:
    bool outermost_ = false;
};

// Around a modal window's or a dialog's loop: the input it takes is new, so
// nothing that runs in it is a child of the run that opened it.
class TNestedLoop {
public:
    TNestedLoop();
    TNestedLoop(const TNestedLoop&) = delete;
    TNestedLoop& operator=(const TNestedLoop&) = delete;
    ~TNestedLoop();

private:
    const TRun* current_;
    bool scopeOpen_;
    long openAction_;
    TUserInput scopeInput_;
    TUserInput input_;
};

// Around the dispatch of one input of the user's (the application's
// notify): the actions it starts name it.
class TInputScope {
public:
    explicit TInputScope(TUserInput input);
    TInputScope(const TInputScope&) = delete;
    TInputScope& operator=(const TInputScope&) = delete;
    ~TInputScope();

private:
    TUserInput previous_;
};
