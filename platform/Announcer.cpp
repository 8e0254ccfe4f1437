#include "Announcer.h"

#include "Events.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

const char* const Announced = "announcesResults";

// The result to speak once the event that showed it is over; its text is
// read then, once, however many times the action changed it.
struct Pending {
    QPointer<QWidget> control;
    std::function<QString()> text;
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
    if (pending.control)
        if (auto* announcer = pending.control->window()->findChild<TAnnouncer*>())
            announcer->Say(pending.text());
    pending.control = nullptr;
    pending.text = nullptr;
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
    ReportResult(control, [text] { return text; });
}

void ReportResult(QWidget* control, std::function<QString()> text)
{
    if (!control->property(Announced).toBool() || !RunningUsersAction())
        return;
    Pending& pending = Next();
    pending.control = control;
    pending.text = std::move(text);
    if (!pending.scheduled) {
        pending.scheduled = true;
        QTimer::singleShot(0, qApp, SayPending);
    }
}
