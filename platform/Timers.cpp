#include "Timers.h"

#include "Dispatch.h"

TTimerEvent::TTimerEvent(TTimer* timer) : TEvent(timer, "OnTimer", TEventSource::Program), timer_(timer) {}

void TTimerEvent::Rebound()
{
    timer_->Update();
}

TTimer::TTimer(QObject* owner) : QObject(owner)
{
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(OnTimer, this); });
}

void TTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    Update();
}

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Update();
}

void TTimer::Update()
{
    if (enabled_ && interval_ > 0 && OnTimer)
        timer_.start(interval_);
    else
        timer_.stop();
}
