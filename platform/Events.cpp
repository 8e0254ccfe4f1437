#include "Events.h"

#include "Application.h"

void Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& error) {
        Application->HandleException(error);
    }
}
