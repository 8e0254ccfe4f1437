#pragma once
// What a user does to the program, one action at a time, and how each action
// reaches it: as the input events a windowing system would deliver, one per
// turn of the event loop, so that a modal window opened by one event takes
// the following ones in its own loop, as it would with a real mouse.
//
// An action names the window it is aimed at and positions in that window's
// coordinates, so its one-line text form replays it exactly on the same state.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <optional>

enum class Gesture {
    Click,        // press and release at one place
    DoubleClick,  // two clicks in quick succession
    Drag,         // press, move with the button held, release elsewhere
    Hover,        // the pointer moves there, with the buttons held, if any
    Press,        // a button pressed and held: other actions may come before
    Release,      // the release
    Key,          // one key with its modifiers, pressed and released
    Type,         // a text typed character by character
    Close,        // a window's close box
    Resize,       // a window's frame dragged to a new size
    Pause,        // the user waits: timers tick, the loop goes idle
};

// The window an action is aimed at: the main window, the tab window, the
// menu or list that pops up over them, the code window that F1 opens, or
// the inspector that Ctrl+Shift+I opens. Keys go where the keyboard focus is.
enum class Target { Main, Tab, Popup, Code, Inspector };

struct UserAction {
    Gesture gesture = Gesture::Pause;
    Target target = Target::Main;
    QPoint from;  // where the pointer acts, in the target's coordinates
    QPoint to;    // where a drag ends; the new size of a resized window
    Qt::MouseButton button = Qt::LeftButton;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int milliseconds = 0;
    // Seeds the answers of the dialogs that this action opens.
    quint32 answer = 0;

    QString ToText() const;
    static std::optional<UserAction> FromText(const QString& line);
};

// One event as the windowing system delivers it.
struct InputEvent {
    enum Kind { Press, Release, Move, KeyPress, KeyRelease, Close, Resize, Wait } kind = Wait;
    QPointer<QWidget> window;  // a window gone by delivery time gets nothing
    QPoint position;
    Qt::MouseButton button = Qt::NoButton;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int milliseconds = 0;
    int timestamp = 0;  // what makes two clicks a double click

    static InputEvent Mouse(Kind kind, QWidget* window, QPoint position, Qt::MouseButton button, int timestamp);
    static InputEvent Keyboard(Kind kind, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    static InputEvent CloseBox(QWidget* window);
    static InputEvent Frame(QWidget* window, QSize size);
    static InputEvent Waiting(int milliseconds);
};

// The window a target names now; null when it is not shown.
QWidget* TargetWindow(Target target);
// The window the keys go to: the active one, as the window manager keeps it.
QWindow* KeyboardWindow();

// Turns actions into input events and delivers them, keeping the state a
// mouse has: the buttons held and the time of the last click.
class InputDevice {
public:
    std::deque<InputEvent> Expand(const UserAction& action);
    void Deliver(const InputEvent& event);
    // No button is held, and the program has seen the last release.
    bool AtRest() const { return held_ == Qt::NoButton && delivered_ == Qt::NoButton; }

private:
    void AddClick(std::deque<InputEvent>& events, QWidget* window, QPoint position, Qt::MouseButton button);
    void DeliverMouse(const InputEvent& event);
    QWidget* ReceivingWindow(const InputEvent& event) const;
    void DeliverKey(const InputEvent& event);

    Qt::MouseButtons held_;
    Qt::MouseButtons delivered_;  // as the last event the program got said
    QPointer<QWidget> grab_;      // the window that took the first press
    QPoint pointer_;              // on the screen
    int timestamp_ = 0;
};

// The text a key produces, as the windowing system reports it with the key.
QString KeyText(int key, Qt::KeyboardModifiers modifiers);
// The key a typed character comes from, with Shift for a capital.
std::pair<int, Qt::KeyboardModifiers> KeyOf(QChar character);
