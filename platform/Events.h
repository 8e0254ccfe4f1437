#pragma once
// Events are std::function members that receive the component that raised
// them, so one handler can serve several components and tell them apart.

#include <QObject>
#include <functional>
#include <utility>

using TObject = QObject;
using TComponent = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs a handler where an event is dispatched: whatever error escapes it is
// shown in the application error box and the program goes on.
void Dispatch(const std::function<void()>& handler);

inline void Fire(const TNotifyEvent& event, TObject* sender)
{
    if (event)
        Dispatch([&] { event(sender); });
}

// Binds a member handler of a window, as layouts do: Bind(this, &TfrmX::btnClick).
// Any event kind: the handler's parameters give the event's.
template <class Form, class... Args>
std::function<void(Args...)> Bind(Form* form, void (Form::*handler)(Args...))
{
    return [form, handler](Args... args) { (form->*handler)(std::forward<Args>(args)...); };
}
