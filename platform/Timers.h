#pragma once
// A periodic timer on the user-interface thread. It runs while it is
// enabled, has an interval and has a handler.

#include "Events.h"

#include <QTimer>

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* owner);

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);

private:
    void Update();

    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
    TEvent<TNotifyEvent> onTimer_{this, "OnTimer", TEventSource::Program};
};
