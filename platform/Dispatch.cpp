/*
 * Runs event handlers and hands an Exception that escapes one to a single replaceable error
 * handler.
 */
#include "Dispatch.h"

#include <QtGlobal>

namespace {

TErrorHandler& ErrorHandler()
{
    static TErrorHandler handler;
    return handler;
}

}  // namespace

void SetErrorHandler(TErrorHandler handler)
{
    ErrorHandler() = std::move(handler);
}

void Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& error) {
        // Calling an empty std::function would throw, so the log takes its place.
        if (ErrorHandler())
            ErrorHandler()(error);
        else
            qWarning("%s", error.what());
    }
}
