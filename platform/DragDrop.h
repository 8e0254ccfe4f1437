#pragma once
// Dragging between the program's controls. A press on a control in automatic
// drag mode arms a drag; it starts once the pointer has moved DragThreshold
// pixels. The control under the pointer accepts the drop or not through its
// OnDragOver, and OnDragDrop performs it. Nothing leaves the program: this is
// not a drag of the windowing system, so other programs never see it.

#include "Events.h"

#include <QPoint>

class QWidget;

enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// Sender: the candidate target; Source: the control being dragged; X, Y: the
// pointer in the target's coordinates. The handler sets Accept.
using TDragOverEvent = THandler<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = THandler<void(TObject* Sender, TObject* Source, int X, int Y)>;

// What a control needs to take part in drags. One without OnDragOver
// refuses every drop.
class TDragControl {
public:
    // owner: the control itself, which raises the events.
    explicit TDragControl(TObject* owner) : OnDragOver(owner, "OnDragOver"), OnDragDrop(owner, "OnDragDrop") {}
    virtual ~TDragControl() = default;

    TDragMode DragMode = dmManual;
    TEvent<TDragOverEvent> OnDragOver;
    TEvent<TDragDropEvent> OnDragDrop;
};

inline constexpr int DragThreshold = 5;

// Arms a drag of source; pressPosition is the pointer on the screen at the press.
void BeginDrag(QWidget* source, QPoint pressPosition);
// From the moment the pointer has gone past the threshold until the drag ends.
bool Dragging();
// Ends an armed or running drag without a drop.
void CancelDrag();
