#pragma once
// Where an event is dispatched, the layer catches what escapes its handler:
// the application shows it in its error box and the program goes on.

#include "Events.h"

#include <functional>

// Shows an error that escaped a handler. The application installs it as it
// starts; until then an error is only written to the log.
using TErrorHandler = std::function<void(const Exception& error)>;
void SetErrorHandler(TErrorHandler handler);

// Runs a handler where an event is dispatched: whatever error escapes it
// goes to the error handler, and the program goes on.
void Dispatch(const std::function<void()>& handler);

inline void Fire(const TEvent<TNotifyEvent>& event, TObject* sender)
{
    if (event)
        Dispatch([&] { event.Invoke(sender); });
}
