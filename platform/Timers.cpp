#include "Timers.h"

TTimer::TTimer(QObject* owner) : QObject(owner)
{
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(onTimer_, this); });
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

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    onTimer_ = std::move(handler);
    Update();
}

void TTimer::Update()
{
    if (enabled_ && interval_ > 0 && onTimer_)
        timer_.start(interval_);
    else
        timer_.stop();
}
