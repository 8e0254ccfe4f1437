#pragma once
// Dragging between the program's controls. A press on a control in automatic
// drag mode arms a drag; it starts once the pointer has moved DragThreshold
// pixels. The control under the pointer accepts the drop or not through its
// OnDragOver, and OnDragDrop performs it. Nothing leaves the program: this is
// not a drag of the windowing system, so other programs never see it.
//
// A drag is one action of the user's, from its start to its drop. DropOn is
// the one way a drop happens, for the drag and for moves without one.

#include "Events.h"

#include <QObject>
#include <QPoint>

class QWidget;

// dmAutomatic: a left press on the control arms a drag of it. dmManual: the
// control starts no drag itself. Declared in a namespace of its own so that
// Qt's meta-object system knows its names, and a property of this type can be
// listed and written by name; the using declarations keep TDragMode,
// dmManual and dmAutomatic at global scope, where the code names them.
namespace DragModes {
Q_NAMESPACE
enum TDragMode { dmManual, dmAutomatic };
Q_ENUM_NS(TDragMode)
}  // namespace DragModes
using DragModes::TDragMode;
using enum DragModes::TDragMode;

// What OnDragOver is told: the pointer entered the control, left it, or moved
// over it. A drop asks with dsDragMove.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// Sender: the candidate target; Source: the control being dragged; X, Y: the
// pointer in the target's coordinates. The handler sets Accept.
using TDragOverEvent = THandler<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
// The drop, run once the target has accepted it.
using TDragDropEvent = THandler<void(TObject* Sender, TObject* Source, int X, int Y)>;

// The names the code window shows a drag handler's arguments under.
template <>
struct TParameterNames<TDragOverEvent> {
    static constexpr std::array<const char*, 6> names{"Sender", "Source", "X", "Y", "State", "Accept"};
};
template <>
struct TParameterNames<TDragDropEvent> {
    static constexpr std::array<const char*, 4> names{"Sender", "Source", "X", "Y"};
};

// A drag state, shown by its name in what a run received.
TRunValue RunValue(TDragState state);

// What a control needs to take part in drags. One without OnDragOver
// refuses every drop.
class TDragControl {
public:
    // owner: the control itself, which raises the events.
    explicit TDragControl(TObject* owner) : OnDragOver(owner, "OnDragOver"), OnDragDrop(owner, "OnDragDrop") {}
    virtual ~TDragControl() = default;

    // dmAutomatic: a left press arms a drag of the control.
    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode mode) { dragMode_ = mode; }
    // OnDragOver asks whether the control takes a drop; OnDragDrop performs the
    // drop it took.
    TEvent<TDragOverEvent> OnDragOver;
    TEvent<TDragDropEvent> OnDragDrop;

private:
    TDragMode dragMode_ = dmManual;
};

// How many pixels, along either axis, the pointer moves before an armed drag
// starts.
inline constexpr int DragThreshold = 5;

// Arms a drag of source; pressPosition is the pointer on the screen at the press.
void BeginDrag(QWidget* source, QPoint pressPosition);
// From the moment the pointer has gone past the threshold until the drag ends.
bool Dragging();
// Ends an armed or running drag without a drop.
void CancelDrag();

// Drops source on target at position, in the target's coordinates: asks the
// target's OnDragOver, and runs its OnDragDrop only if that accepts: one
// action. Returns whether it was accepted. A handler's error goes on to the
// caller.
bool DropOn(QWidget* target, QWidget* source, QPoint position);
