#pragma once
// Events are members of the components that raise them. A handler receives
// the component that raised the event, so one handler can serve several
// components and tell them apart. An event knows its owner and its name, and
// a handler bound with Bind knows its own name, so the program's bindings can
// be listed while it runs and every run is recorded in the event journal.

#include "Exceptions.h"

#include <QObject>
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

using TObject = QObject;
using TComponent = QObject;

// Where a binding is written in the sources, as the compiler saw the file.
struct TSourcePlace {
    const char* file = "";
    int line = 0;
};

// A handler: what runs, and the qualified name of the function it runs
// ("TfrmOnglet::btnMemoClick"), empty for a bare lambda.
template <class Signature>
class THandler;

template <class... Args>
class THandler<void(Args...)> {
public:
    using Call = std::function<void(Args...)>;

    THandler() = default;
    THandler(std::nullptr_t) {}
    THandler(Call call, std::string_view name = {}, TSourcePlace place = {})
        : call_(std::move(call)), name_(name), place_(place)
    {}
    template <class Callable>
    requires std::is_invocable_v<Callable&, Args...> &&
        (!std::is_same_v<std::decay_t<Callable>, THandler>)&&(!std::is_same_v<std::decay_t<Callable>, Call>)
            THandler(Callable call)
        : call_(std::move(call))
    {}

    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }
    std::string_view Name() const { return name_; }
    TSourcePlace Place() const { return place_; }

private:
    Call call_;
    std::string_view name_;
    TSourcePlace place_;
};

using TNotifyEvent = THandler<void(TObject* Sender)>;

// Who raises runs of an event: the user's input, or the program itself (a
// timer's tick, a window's creation hook).
enum class TEventSource { User, Program };

// What every event is, whatever its handler's parameters: the journal and
// the code window need no more. Events register themselves, so the program's
// bindings can be listed; one is never copied.
class TEventBase {
public:
    TEventBase(TObject* owner, const char* name, TEventSource source = TEventSource::User);
    TEventBase(const TEventBase&) = delete;
    TEventBase& operator=(const TEventBase&) = delete;
    virtual ~TEventBase();

    TObject* Owner() const { return owner_; }
    const char* Name() const { return name_; }
    TEventSource Source() const { return source_; }
    virtual bool Bound() const = 0;
    virtual std::string_view HandlerName() const = 0;
    virtual TSourcePlace BindingPlace() const = 0;
    // Rises with each binding: the order in which the layouts bound handlers.
    long BindingOrder() const { return bindingOrder_; }
    // The events of the code window's own controls are kept out of the journal.
    bool Recorded() const { return recorded_; }
    void SetRecorded(bool recorded) { recorded_ = recorded; }

    // Every event alive, in the order they were made.
    static std::vector<TEventBase*> All();

protected:
    void NoteBinding();

private:
    TObject* owner_;
    const char* name_;
    TEventSource source_;
    long bindingOrder_ = 0;
    bool recorded_ = true;
    TEventBase* previous_ = nullptr;
    TEventBase* next_ = nullptr;
};

// Whether a handler runs that the user's own input started, and no run of
// the program's inside it.
bool RunningUsersAction();

// Keeps the events of root and of everything inside it out of the journal.
void KeepOutOfJournal(const QObject* root);

// One run of a handler in the journal: recorded when it starts, so a handler
// that shows a modal window is listed while that window is open; the row's
// error is cleared when the run ends, unless it failed.
class TJournalRun {
public:
    explicit TJournalRun(const TEventBase& event);
    TJournalRun(const TJournalRun&) = delete;
    TJournalRun& operator=(const TJournalRun&) = delete;
    ~TJournalRun();
    void Failed(const Exception& error);

private:
    int row_ = -1;
    long rowId_ = 0;
    bool byProgram_ = false;
    bool failed_ = false;
};

template <class Handler>
class TEvent : public TEventBase {
public:
    using TEventBase::TEventBase;

    TEvent& operator=(Handler handler)
    {
        handler_ = std::move(handler);
        NoteBinding();
        return *this;
    }
    operator const Handler&() const { return handler_; }
    explicit operator bool() const { return static_cast<bool>(handler_); }

    bool Bound() const override { return static_cast<bool>(handler_); }
    std::string_view HandlerName() const override { return handler_.Name(); }
    TSourcePlace BindingPlace() const override { return handler_.Place(); }

    // Runs the handler, recorded in the journal. Errors go on to the caller.
    template <class... Args>
    void Invoke(Args&&... args) const
    {
        if (!handler_)
            return;
        TJournalRun run(*this);
        try {
            handler_(std::forward<Args>(args)...);
        } catch (const Exception& error) {
            run.Failed(error);
            throw;
        }
    }

private:
    Handler handler_;
};

// Runs a handler where an event is dispatched: whatever error escapes it is
// shown in the application error box and the program goes on.
void Dispatch(const std::function<void()>& handler);

inline void Fire(const TEvent<TNotifyEvent>& event, TObject* sender)
{
    if (event)
        Dispatch([&] { event.Invoke(sender); });
}

namespace EventsDetail {

template <auto Handler>
constexpr std::string_view PrettyName()
{
    return __PRETTY_FUNCTION__;
}

// GCC writes "[with auto Handler = &TfrmX::btnClick; ...]", clang
// "[Handler = &TfrmX::btnClick]": the name runs from "&" to ";" or "]".
constexpr std::string_view NameIn(std::string_view pretty)
{
    constexpr std::string_view marker = "Handler = &";
    const std::size_t start = pretty.find(marker) + marker.size();
    return pretty.substr(start, pretty.find_first_of(";]", start) - start);
}

// The name, copied into a constant of its own at compile time.
template <auto Handler>
struct NameOf {
    static constexpr std::string_view view = NameIn(PrettyName<Handler>());
    static constexpr std::array<char, view.size() + 1> text = [] {
        std::array<char, view.size() + 1> copy{};
        for (std::size_t i = 0; i < view.size(); ++i)
            copy[i] = view[i];
        return copy;
    }();
};

template <auto Handler, class Form, class... Args>
THandler<void(Args...)> BindMember(Form* form, void (Form::*)(Args...), TSourcePlace place)
{
    constexpr std::string_view name(NameOf<Handler>::text.data(), NameOf<Handler>::view.size());
    return {[form](Args... args) { (form->*Handler)(std::forward<Args>(args)...); }, name, place};
}

}  // namespace EventsDetail

// Binds a member handler of a window, as layouts do:
// btnMemo->OnClick = Bind<&TfrmOnglet::btnMemoClick>(this). The handler's
// parameters give the event's kind; its name and the line of the binding
// come along for the journal and the code window.
template <auto Handler, class Form>
auto Bind(Form* form, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return EventsDetail::BindMember<Handler>(form, Handler, {file, line});
}
