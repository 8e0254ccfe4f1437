#pragma once
// Events are members of the components that raise them. A handler receives
// the component that raised the event, so one handler can serve several
// components and tell them apart. An event knows its owner and its name;
// every run of its handler goes through the run context (Runs.h), which
// tells the journal what ran, within which action, with what arguments.

#include "Exceptions.h"
#include "Handlers.h"
#include "Runs.h"

#include <string_view>
#include <vector>

// What every event is, whatever its handler's parameters: the journal and
// the code window need no more. Events register themselves, so the program's
// bindings can be listed; one is never copied.
class TEventBase {
public:
    // owner: the component that raises the event; name: its name, "OnClick";
    // source: who raises its runs.
    TEventBase(TObject* owner, const char* name, TEventSource source = TEventSource::User);
    TEventBase(const TEventBase&) = delete;
    TEventBase& operator=(const TEventBase&) = delete;
    virtual ~TEventBase();

    // The component that raises the event, the event's name, who raises its runs.
    TObject* Owner() const { return owner_; }
    const char* Name() const { return name_; }
    TEventSource Source() const { return source_; }
    // Whether a handler is bound, its qualified name (empty for a lambda), and
    // the line of the layout that bound it.
    virtual bool Bound() const = 0;
    virtual std::string_view HandlerName() const = 0;
    virtual TSourcePlace BindingPlace() const = 0;
    // The names of the handler's parameters, "Sender" first.
    virtual const char* const* ParameterNames() const = 0;
    virtual int ParameterCount() const = 0;
    // Rises with each binding: the order in which the layouts bound handlers.
    long BindingOrder() const { return bindingOrder_; }
    // Whether the journal records the event's runs: not for F1's OnHelp, nor
    // for the code window's own controls.
    bool Recorded() const { return recorded_; }
    void SetRecorded(bool recorded) { recorded_ = recorded; }

    // Every event alive, in the order they were made.
    static std::vector<TEventBase*> All();

protected:
    void NoteBinding();
    // Told after each binding, for an owner that acts on it (a timer runs
    // only with a handler).
    virtual void Rebound() {}

private:
    TObject* owner_;
    const char* name_;
    TEventSource source_;
    long bindingOrder_ = 0;
    bool recorded_ = true;
    TEventBase* previous_ = nullptr;
    TEventBase* next_ = nullptr;
};

// Keeps the events of root and of everything inside it out of the journal.
void KeepOutOfJournal(const QObject* root);

// What a handler received, one value a parameter.
template <class... Args>
TRunArguments ArgumentsOf(Args&... args)
{
    static_assert(sizeof...(Args) <= MaxParameters);
    TRunArguments arguments;
    std::size_t index = 0;
    ((arguments[index++] = RunValue(args)), ...);
    return arguments;
}

// An event whose handlers are of one kind: assigning a handler binds it, and
// Invoke runs it.
template <class Handler>
class TEvent : public TEventBase {
public:
    using TEventBase::TEventBase;

    // Binds a handler in place of the one bound; nullptr unbinds.
    TEvent& operator=(Handler handler)
    {
        handler_ = std::move(handler);
        NoteBinding();
        return *this;
    }
    // The handler bound, and whether there is one.
    operator const Handler&() const { return handler_; }
    explicit operator bool() const { return static_cast<bool>(handler_); }

    // What TEventBase asks, from the handler and its kind.
    bool Bound() const override { return static_cast<bool>(handler_); }
    std::string_view HandlerName() const override { return handler_.Name(); }
    TSourcePlace BindingPlace() const override { return handler_.Place(); }
    const char* const* ParameterNames() const override { return TParameterNames<Handler>::names.data(); }
    int ParameterCount() const override { return int(TParameterNames<Handler>::names.size()); }

    // Runs the handler, if one is bound, as one run of the run context. An
    // error's message is kept with the run, and the error goes on to the caller.
    template <class... Args>
    void Invoke(Args&&... args) const
    {
        if (!handler_)
            return;
        TRunScope run(*this, Source(), ArgumentsOf(args...));
        try {
            handler_(std::forward<Args>(args)...);
        } catch (const Exception& error) {
            run.Failed(error.Message(), error.RaisedAt());
            throw;
        }
    }

private:
    Handler handler_;
};
