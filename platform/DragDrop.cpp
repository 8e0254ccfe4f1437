#include "DragDrop.h"

#include "Dispatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace {

// The widget as a control that takes part in drags, null when it is none.
TDragControl* DragControl(QWidget* widget)
{
    return dynamic_cast<TDragControl*>(widget);
}

// Asks target's OnDragOver whether it takes source at position, in the
// target's coordinates.
bool AsksAccept(QWidget* target, QWidget* source, QPoint position, TDragState state)
{
    bool accept = false;
    DragControl(target)->OnDragOver.Invoke(target, source, position.x(), position.y(), state, accept);
    return accept;
}

// The control under the pointer that takes drops, if any. A list's viewport
// and scroll bars count as the list itself.
QWidget* DragTargetAt(QPoint globalPosition)
{
    for (QWidget* widget = QApplication::widgetAt(globalPosition); widget; widget = widget->parentWidget()) {
        if (DragControl(widget))
            return widget->isEnabled() ? widget : nullptr;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

// The one drag of the program: there is one mouse. While a drag is armed or
// running it watches every event of the application, since the pointer may
// be anywhere; when idle it watches nothing.
class DragSession : public QObject {
public:
    static DragSession& Instance();

    void Arm(QWidget* source, QPoint pressPosition);
    bool Dragging() const { return state_ == State::Dragging; }
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Idle, Armed, Dragging };

    using QObject::QObject;
    bool Handle(QObject* watched, QEvent* event);
    bool CaptureLost(QObject* watched, const QEvent& event) const;
    bool MouseMoved(const QMouseEvent& event);
    bool MouseReleased(const QMouseEvent& event);
    void Start();
    void MoveOver(QPoint globalPosition);
    void Drop(QPoint globalPosition);
    void End();
    bool Accepts(QWidget* target, QPoint globalPosition, TDragState state);

    State state_ = State::Idle;
    QPointer<QWidget> source_;
    QPoint pressPosition_;
    QPoint pointer_;
    QPointer<QWidget> target_;
    bool accepted_ = false;
    // From its start to its drop, a drag is one action of the user's.
    std::unique_ptr<TActionScope> action_;
};

// Made at first use, and owned by the application.
DragSession& DragSession::Instance()
{
    static QPointer<DragSession> session;
    if (!session)
        session = new DragSession(qApp);
    return *session;
}

// Ends any drag going on, then arms one of source: from now on every event
// of the application passes through the filter.
void DragSession::Arm(QWidget* source, QPoint pressPosition)
{
    End();
    source_ = source;
    pressPosition_ = pressPosition;
    state_ = State::Armed;
    qApp->installEventFilter(this);
}

// The control last entered hears the drag leave it; then the drag ends with
// no drop.
void DragSession::Cancel()
{
    if (target_)
        Accepts(target_, pointer_, dsDragLeave);
    End();
}

// Sees every event while a drag is armed or running. A handler's error ends
// the drag, then goes to the error box.
bool DragSession::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = true;
    Dispatch([&] {
        try {
            handled = Handle(watched, event);
        } catch (const Exception&) {
            // The error box needs the mouse and the keyboard: the drag ends first.
            End();
            throw;
        }
    });
    return handled;
}

// True for an event the drag takes, which goes no further.
bool DragSession::Handle(QObject* watched, QEvent* event)
{
    if (!source_) {
        End();
        return false;
    }
    if (CaptureLost(watched, *event)) {
        Cancel();
        return false;
    }
    // A window gets each input event before its widget does: act once, on the widget.
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        return MouseMoved(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return MouseReleased(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;  // from the press on, the mouse drives the drag only
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        Cancel();
        return true;
    default:
        return false;
    }
}

// Another program, another window of this one, or a menu or list popping up
// took the mouse. After a popup Qt would give the release to no control.
bool DragSession::CaptureLost(QObject* watched, const QEvent& event) const
{
    switch (event.type()) {
    case QEvent::ApplicationStateChange:
        return static_cast<const QApplicationStateChangeEvent&>(event).applicationState() != Qt::ApplicationActive;
    case QEvent::WindowDeactivate:
        return watched == source_->window();
    case QEvent::Show:
        return watched->isWidgetType() && static_cast<const QWidget*>(watched)->windowType() == Qt::Popup;
    default:
        return false;
    }
}

// Past the threshold an armed drag starts; a running one moves over the
// controls.
bool DragSession::MouseMoved(const QMouseEvent& event)
{
    // A move with no button held means the release went elsewhere.
    if (event.buttons() == Qt::NoButton) {
        Cancel();
        return false;
    }
    const QPoint distance = event.globalPosition().toPoint() - pressPosition_;
    if (state_ == State::Armed && (qAbs(distance.x()) >= DragThreshold || qAbs(distance.y()) >= DragThreshold))
        Start();
    if (Dragging())
        MoveOver(event.globalPosition().toPoint());
    return true;
}

// A running drag drops where the left or the right button is released.
bool DragSession::MouseReleased(const QMouseEvent& event)
{
    if (!Dragging()) {
        End();  // released before the threshold: a plain click
        return false;
    }
    if (event.button() == Qt::LeftButton || event.button() == Qt::RightButton)
        Drop(event.globalPosition().toPoint());
    return true;
}

// The drag's action opens, and the cursor says no until a control accepts.
void DragSession::Start()
{
    state_ = State::Dragging;
    accepted_ = false;
    action_ = std::make_unique<TActionScope>(TUserInput{TUserInput::Kind::Drag});
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

// Tells the targets the pointer left and entered, asks the one under the
// pointer whether it accepts, and shows the answer in the cursor.
void DragSession::MoveOver(QPoint globalPosition)
{
    pointer_ = globalPosition;
    QWidget* target = DragTargetAt(globalPosition);
    if (target != target_) {
        if (target_)
            Accepts(target_, globalPosition, dsDragLeave);
        target_ = target;
        accepted_ = target && Accepts(target, globalPosition, dsDragEnter);
    } else {
        accepted_ = target && Accepts(target, globalPosition, dsDragMove);
    }
    QApplication::changeOverrideCursor(accepted_ ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

// Ends the drag, then drops the source on the control under the pointer.
void DragSession::Drop(QPoint globalPosition)
{
    const QPointer<QWidget> target = DragTargetAt(globalPosition);
    const QPointer<QWidget> source = source_;
    // The control last entered hears that the drag leaves it, dropped on or not.
    if (target_)
        Accepts(target_, globalPosition, dsDragLeave);
    // The drop is the last run of the drag's action.
    const std::unique_ptr<TActionScope> action = std::move(action_);
    // The drag is over before the drop runs, so an error box finds the
    // usual cursor and a mouse of its own.
    End();
    if (target && source)
        DropOn(target, source, target->mapFromGlobal(globalPosition));
}

// Back to idle: the cursor restored, no event watched, the drag's action over.
void DragSession::End()
{
    if (Dragging())
        QApplication::restoreOverrideCursor();
    state_ = State::Idle;
    source_ = nullptr;
    target_ = nullptr;
    qApp->removeEventFilter(this);
    action_.reset();
}

// Asks target's OnDragOver, at the pointer in its coordinates.
bool DragSession::Accepts(QWidget* target, QPoint globalPosition, TDragState state)
{
    return AsksAccept(target, source_, target->mapFromGlobal(globalPosition), state);
}

}  // namespace

void BeginDrag(QWidget* source, QPoint pressPosition)
{
    DragSession::Instance().Arm(source, pressPosition);
}

bool Dragging()
{
    return DragSession::Instance().Dragging();
}

void CancelDrag()
{
    DragSession::Instance().Cancel();
}

bool DropOn(QWidget* target, QWidget* source, QPoint position)
{
    // The question and the drop are one action, also without a drag.
    const TActionScope drop;
    if (!AsksAccept(target, source, position, dsDragMove))
        return false;
    DragControl(target)->OnDragDrop.Invoke(target, source, position.x(), position.y());
    return true;
}

TRunValue RunValue(TDragState state)
{
    static constexpr const char* names[] = {"dsDragEnter", "dsDragLeave", "dsDragMove"};
    TRunValue value;
    value.kind = TRunValue::Kind::Name;
    value.number = state;
    value.name = names[state];
    return value;
}
