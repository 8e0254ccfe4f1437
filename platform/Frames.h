#pragma once
// Frames: containers with a layout description of their own, created from
// code and then placed on any other container. A frame has no border and
// shows its parent's colour and font, so only its controls can be seen.

#include "Controls.h"
#include "Events.h"
#include "Properties.h"

#include <QWidget>

// A frame; each frame's class builds its controls in its constructor.
class TFrame : public QWidget, public TControlProperties<TFrame> {
    Q_OBJECT
    CONTROL_PROPERTIES
public:
    // Created within its owner, hidden until it is given a parent.
    explicit TFrame(QWidget* owner);

    // Shows the frame on parent. Qt destroys a widget with its parent, so a
    // parent within the owner keeps the frame destroyed with its owner.
    void SetParent(QWidget* parent);

    // A left press on the frame's own background, released within the frame.
    TEvent<TNotifyEvent> OnClick{this, "OnClick"};

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
