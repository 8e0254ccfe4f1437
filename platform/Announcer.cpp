#include "Announcer.h"

#include "Events.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

const char* const Announced = "announcesResults";

// The result to speak once the event that showed it is over.
struct Pending {
    QPointer<TAnnouncer> announcer;
    QString text;
    bool scheduled = false;
};

Pending& Next()
{
    static Pending pending;
    return pending;
}

void SayPending()
{
    Pending& pending = Next();
    pending.scheduled = false;
    if (pending.announcer)
        pending.announcer->Say(pending.text);
    pending.announcer = nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* statusBar) : QWidget(statusBar), text_(new QLabel(this))
{
    hide();
}

void TAnnouncer::Say(const QString& text)
{
    text_->setText(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void AnnounceResultsOf(QWidget* control)
{
    control->setProperty(Announced, true);
}

void ReportResult(QWidget* control, const QString& text)
{
    if (!control->property(Announced).toBool() || !RunningUsersAction())
        return;
    auto* announcer = control->window()->findChild<TAnnouncer*>();
    if (!announcer)
        return;
    Pending& pending = Next();
    pending.announcer = announcer;
    pending.text = text;
    if (!pending.scheduled) {
        pending.scheduled = true;
        QTimer::singleShot(0, qApp, SayPending);
    }
}
