#pragma once
// What a screen reader hears of results shown away from the focus: the
// names of the notifications shown, read through Qt's own update handler.
// Qt tells a bridge only where there is one: a class that listens runs in a
// desktop session (tests/CMakeLists.txt).

#include <QAccessible>
#include <QStringList>

class NotificationListener {
public:
    // Listens in the bridge's place while it lives.
    NotificationListener() : bridge_(QAccessible::installUpdateHandler(Listen)) { Spoken().clear(); }
    ~NotificationListener() { QAccessible::installUpdateHandler(bridge_); }
    NotificationListener(const NotificationListener&) = delete;
    NotificationListener& operator=(const NotificationListener&) = delete;

    // The names of the notifications shown, in order.
    static QStringList& Spoken()
    {
        static QStringList spoken;
        return spoken;
    }

private:
    static void Listen(QAccessibleEvent* event)
    {
        if (event->type() != QAccessible::ObjectShow)
            return;
        QAccessibleInterface* shown = event->accessibleInterface();
        if (shown && shown->role() == QAccessible::Notification)
            Spoken() << shown->text(QAccessible::Name);
    }

    QAccessible::UpdateHandler bridge_;
};
