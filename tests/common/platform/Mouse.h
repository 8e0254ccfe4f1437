#pragma once
// Drives the mouse as the windowing system does while a button is held:
// every event goes to the widget that took the press, with the pointer's
// position on the screen, wherever the pointer is.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// The cursor the program puts over every window, CustomCursor for none.
inline Qt::CursorShape OverrideShape()
{
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::CustomCursor;
}

class HeldMouse {
public:
    // The keys held with the mouse.
    Qt::KeyboardModifiers modifiers;

    void Press(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton)
    {
        grabber_ = widget;
        buttons_ |= button;
        Send(QEvent::MouseButtonPress, widget->mapToGlobal(position), button);
    }
    // Moves to a position of over, or of the screen when over is null.
    void MoveTo(QWidget* over, QPoint position) { Send(QEvent::MouseMove, Global(over, position), Qt::NoButton); }
    void Release(QWidget* over, QPoint position, Qt::MouseButton button = Qt::LeftButton)
    {
        buttons_ &= ~button;
        Send(QEvent::MouseButtonRelease, Global(over, position), button);
    }

private:
    static QPoint Global(QWidget* over, QPoint position) { return over ? over->mapToGlobal(position) : position; }
    void Send(QEvent::Type type, QPoint global, Qt::MouseButton button)
    {
        QMouseEvent event(type, grabber_->mapFromGlobal(global), global, button, buttons_, modifiers);
        QApplication::sendEvent(grabber_, &event);
    }

    QWidget* grabber_ = nullptr;
    Qt::MouseButtons buttons_;
};
