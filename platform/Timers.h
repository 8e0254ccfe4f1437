#pragma once
// A periodic timer on the user-interface thread. It runs while it is
// enabled, has an interval and has a handler.

#include "Events.h"
#include "Properties.h"

#include <QTimer>

class TTimer;

// A timer's tick, raised by the program, not the user. Binding a handler
// starts the timer; unbinding it stops it.
class TTimerEvent final : public TEvent<TNotifyEvent> {
public:
    explicit TTimerEvent(TTimer* timer);
    using TEvent<TNotifyEvent>::operator=;

private:
    void Rebound() override;
    TTimer* timer_;
};

// A timer: OnTimer runs every Interval milliseconds while the timer is enabled.
class TTimer : public QObject {
    Q_OBJECT
    PROPERTY(int, Interval)
    PROPERTY(bool, Enabled)
public:
    explicit TTimer(QObject* owner);

    // Milliseconds between ticks, 1000 at first; 0 or less stops the timer.
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    // Enabled at first.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TTimerEvent OnTimer{this};

private:
    friend class TTimerEvent;
    void Update();

    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
};
