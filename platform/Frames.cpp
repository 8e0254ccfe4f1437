#include "Frames.h"

#include "Dispatch.h"

#include <QMouseEvent>

TFrame::TFrame(QWidget* owner) : QWidget(owner)
{
    hide();
}

void TFrame::SetParent(QWidget* parent)
{
    setParent(parent);
    show();
}

// A left press on the frame's own background may become a click; the frame
// takes every press, so it goes no further.
void TFrame::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// The left button released within the frame after its press: OnClick.
void TFrame::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        Fire(OnClick, this);
}
