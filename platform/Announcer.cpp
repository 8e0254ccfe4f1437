#include "Announcer.h"

#include "Runs.h"
#include "TextRules.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

const char* const Announced = "announcesResults";

// A control's result to speak once the event that showed it is over; its
// text is read then, once, however many times the action changed it.
struct Result {
    QPointer<QWidget> control;
    std::function<QString()> text;
};

// The results of the action going on, one a control, in the order the
// controls first showed one.
struct Pending {
    std::vector<Result> results;
    bool scheduled = false;
};

// The results waiting to be spoken.
Pending& Next()
{
    static Pending pending;
    return pending;
}

// Says the action's results as one message, through the announcer of the
// first control's window: each control's last result, a sentence each.
void SayPending()
{
    Pending& pending = Next();
    pending.scheduled = false;
    QStringList sentences;
    TAnnouncer* announcer = nullptr;
    for (const Result& result : pending.results)
        if (result.control) {
            announcer = announcer ? announcer : result.control->window()->findChild<TAnnouncer*>();
            sentences << result.text();
        }
    pending.results.clear();
    if (!announcer || sentences.isEmpty())
        return;
    for (qsizetype i = 0; i + 1 < sentences.size(); ++i)
        if (!sentences[i].endsWith(u';'))  // a line of code ends as it is
            sentences[i] = WithFinalStop(sentences[i]);
    announcer->Say(sentences.join(u' '));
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
    auto same = std::find_if(pending.results.begin(), pending.results.end(),
                             [control](const Result& result) { return result.control == control; });
    if (same != pending.results.end())
        same->text = std::move(text);
    else
        pending.results.push_back({control, std::move(text)});
    if (!pending.scheduled) {
        pending.scheduled = true;
        QTimer::singleShot(0, qApp, SayPending);
    }
}
