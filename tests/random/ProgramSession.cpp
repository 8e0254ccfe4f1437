#include "ProgramSession.h"

#include "UCode/Code.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "program/ProgramForms.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {
ProgramSession* current = nullptr;
QtMessageHandler previousHandler = nullptr;

// What the headless platform cannot do (raise a window, grab the keyboard)
// says nothing of the program.
bool PlatformLimit(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

// A button's shortcut clicks it a moment later, as Qt shows the press: the
// button is down meanwhile, with no mouse button held.
bool ShortcutClickPending()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isDown() && button->isVisible())
            return true;
    return false;
}
}  // namespace

ProgramSession::ProgramSession()
{
    current = this;
    previousHandler = qInstallMessageHandler(&ProgramSession::HandleMessage);
    CreateProgramForms();
    SetMessageBoxHook([this](const MessageBoxRequest& box) {
        ++messageBoxes_;
        invariants_.Shown(box);
    });
    frmPrincipale->actnQuitter->OnExecute = [this](TObject*) {
        ++quitRequests_;
        invariants_.QuitRequested();
    };
    frmPrincipale->show();
    frmPrincipale->activateWindow();
    reach_.emplace();
}

ProgramSession::~ProgramSession()
{
    SetMessageBoxHook({});
    qInstallMessageHandler(previousHandler);
    current = nullptr;
}

void ProgramSession::HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool warning = type != QtDebugMsg && type != QtInfoMsg;
    if (current && warning)
        ++current->warnings_[message];
    if (warning && PlatformLimit(message))
        return;  // counted, not printed: it comes with every showing
    if (current && warning)
        current->invariants_.Warned(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

ProgramSession::Outcome ProgramSession::Run(const NextAction& next, const Announce& announce)
{
    next_ = next;
    announce_ = announce;
    outcome_ = {};
    finishing_ = false;
    QEventLoop loop;
    loop_ = &loop;
    Schedule(0);
    loop.exec();
    loop_ = nullptr;
    return outcome_;
}

void ProgramSession::Schedule(int milliseconds)
{
    QTimer::singleShot(milliseconds, this, &ProgramSession::Step);
}

// One input event per turn of the loop: the step is scheduled before the
// event goes out, so that a modal window the event opens runs the next
// steps in its own loop.
void ProgramSession::Step()
{
    if (finishing_) {
        Finish();
        return;
    }
    if (!pending_.empty()) {
        const InputEvent event = pending_.front();
        pending_.pop_front();
        Schedule(event.kind == InputEvent::Wait ? event.milliseconds : 0);
        device_.Deliver(event);
        return;
    }
    // One more turn first, for what the last event posted.
    if (!settled_) {
        settled_ = true;
        Schedule(0);
        return;
    }
    // A user's next key comes after that click, not before it. A button
    // left down otherwise (its menu open) is waited for no longer than that.
    if (device_.AtRest() && ShortcutClickPending() && ++clickWaits_ <= 30) {
        Schedule(10);
        return;
    }
    clickWaits_ = 0;
    settled_ = false;
    StartNextAction();
}

void ProgramSession::StartNextAction()
{
    reach_->Observe();
    outcome_.broken = invariants_.Broken(device_.AtRest());
    const std::optional<UserAction> action = outcome_.broken.isEmpty() ? next_() : std::nullopt;
    if (!action) {
        finishing_ = true;
        Finish();
        return;
    }
    announce_(outcome_.actionsRun++, *action);
    invariants_.Acting(*action);
    answers_.Use(action->answer);
    pending_ = device_.Expand(*action);
    Schedule(0);
}

// The modal windows are closed first, the innermost first, so that the
// modal loops the run may be in end before the run's own loop does; a modal
// window the inspector hid is still in its loop.
void ProgramSession::Finish()
{
    for (TForm* modal : std::initializer_list<TForm*>{frmCode, frmOnglet})
        if (modal->isVisible() || modal->isModal()) {
            Schedule(0);
            modal->close();
            return;
        }
    if (loop_)
        loop_->quit();
}

QString ProgramSession::Coverage() const
{
    return QStringLiteral("%1, %2 message boxes, %3 quit commands")
        .arg(reach_->Summary())
        .arg(messageBoxes_)
        .arg(quitRequests_);
}
