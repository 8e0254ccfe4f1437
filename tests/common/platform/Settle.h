#pragma once

#include <QEventLoop>
#include <QTimer>

// Runs a real event loop briefly, so posted work, timers and the idle-time
// hint flow all happen.
inline void Settle(int milliseconds = 30)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
