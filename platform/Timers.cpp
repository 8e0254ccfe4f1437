#include "Timers.h"

#include "Dispatch.h"

// The program raises the ticks, so their runs start actions of the program's.
TTimerEvent::TTimerEvent(TTimer* timer) : TEvent(timer, "OnTimer", TEventSource::Program), timer_(timer) {}

// A handler bound starts the timer; unbound, it stops it.
void TTimerEvent::Rebound()
{
    timer_->Update();
}

// Each timeout raises OnTimer.
TTimer::TTimer(QObject* owner) : QObject(owner)
{
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(OnTimer, this); });
}

// The count starts again from now with the new interval, or the timer stops.
void TTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    Update();
}

// The count starts again from now, or the timer stops.
void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Update();
}

// Runs while enabled, with an interval and a handler, and stops otherwise.
// Starting again restarts the count.
void TTimer::Update()
{
    if (enabled_ && interval_ > 0 && OnTimer)
        timer_.start(interval_);
    else
        timer_.stop();
}
