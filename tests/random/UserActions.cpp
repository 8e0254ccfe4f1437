/*
 * Converts user actions to and from one line of text, breaks them up into input events and hands
 * those to Qt. The forms table drives both ToText() and FromText(), so the two agree on which
 * fields a gesture has. Expand() looks up the target window and gives the events their timestamps;
 * Deliver() later sends them one by one, by which time the window may be hidden or gone. The
 * device's held buttons, grabbing window and pointer position carry over from one event to the
 * next and decide who receives a mouse event.
 */
#include "UserActions.h"

#include "UCode/Code.h"
#include "UInspecteur/Inspecteur.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"

#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <qpa/qwindowsysteminterface.h>

// Both deliver at once, through the path the windowing system's events take.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers modifiers, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text, bool autorepeat, ushort count);
QT_END_NAMESPACE

namespace {

// The text form: the gesture's name, then the fields it has, in this order.
enum Field {
    // Powers of two, so that a form can combine its fields with | and test them with &.
    TargetField = 1,
    FromField = 2,
    ToField = 4,
    ButtonField = 8,
    KeyField = 16,
    TextField = 32,
    TimeField = 64,
    AnswerField = 128
};
constexpr int pointerFields = TargetField | FromField | ButtonField | AnswerField;

struct Form {
    const char* name;
    int fields;
};
// In the order of Gesture.
// clang-format off
const Form forms[] = {
    {"click", pointerFields},           {"dclick", pointerFields},
    {"drag", pointerFields | ToField},  {"hover", TargetField | FromField},
    {"press", pointerFields},           {"release", pointerFields},
    {"key", KeyField | AnswerField},    {"type", TextField | AnswerField},
    {"close", TargetField},             {"resize", TargetField | ToField},
    {"pause", TimeField},
};
// clang-format on
// In the order of Target.
const char* const targetNames[] = {"main", "tab", "popup", "code", "inspector"};
// Runs parallel to buttonNames: a button's index here is the index of its name there, for writing
// and for reading.
const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
const char* const buttonNames[] = {"left", "right", "middle"};

int IndexOf(const char* const* names, size_t count, const QString& name)
{
    for (size_t i = 0; i < count; ++i)
        if (name == QLatin1String(names[i]))
            return int(i);
    return -1;
}

// Reads the fields one after another; one missing or wrong spoils all.
class FieldReader {
public:
    explicit FieldReader(const QString& line) : fields_(line.split(u' ', Qt::SkipEmptyParts)) {}
    // Fields left over also spoil the line: "hover main 3 4 5" has five fields, of which a hover
    // reads four.
    bool AllReadWell() const { return good_ && next_ == fields_.size(); }

    QString Next()
    {
        // Once false, good_ stays false, so callers can read on and check just once at the end.
        // Past the last field, value() gives an empty string instead of failing.
        good_ = good_ && next_ < fields_.size();
        return fields_.value(next_++);
    }
    int Number()
    {
        bool ok = false;
        const int number = Next().toInt(&ok);
        good_ = good_ && ok;
        return number;
    }
    QPoint Point()
    {
        const int x = Number();
        return {x, Number()};
    }
    // The index of the next field's name among names.
    template <size_t N>
    int OneOf(const char* const (&names)[N])
    {
        const int index = IndexOf(names, N, Next());
        good_ = good_ && index >= 0;
        // An unknown name gives -1, raised to 0 here so that callers can index their tables at
        // once; good_ already marks the line as bad.
        return qMax(index, 0);
    }

private:
    QStringList fields_;
    qsizetype next_ = 0;
    bool good_ = true;
};

// Two clicks further apart than any double-click interval.
constexpr int separateClicks = 2000;
// The time from a press to its release and on to the next event. The two presses of a double click
// are thus 80 apart, against at least 2000 between separate actions.
constexpr int quickly = 40;

}  // namespace

QString UserAction::ToText() const
{
    // The gesture's number is the index into forms, so a new gesture needs its entry at the same
    // place. A click on the tab window comes out as "click tab 12 30 left 7": name, target, x, y,
    // button, answer.
    const Form& form = forms[int(gesture)];
    QStringList parts{QLatin1String(form.name)};
    auto point = [&](QPoint p) { parts << QString::number(p.x()) << QString::number(p.y()); };
    if (form.fields & TargetField)
        parts << QLatin1String(targetNames[int(target)]);
    if (form.fields & FromField)
        point(from);
    if (form.fields & ToField)
        point(to);
    // The button must be one of the three in buttons, since its position there selects the name.
    if (form.fields & ButtonField)
        parts << QLatin1String(buttonNames[std::find(std::begin(buttons), std::end(buttons), button) - buttons]);
    if (form.fields & KeyField)
        parts << QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString(QKeySequence::PortableText);
    // Percent encoding turns a space into %20, so a text of several words remains a single field
    // when the line is split at spaces.
    if (form.fields & TextField)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(text));
    if (form.fields & TimeField)
        parts << QString::number(milliseconds);
    if (form.fields & AnswerField)
        parts << QString::number(answer);
    return parts.join(u' ');
}

// Reads the fields in the order in which ToText() writes them; the two must change together.
// Returns nothing for an unknown gesture name, or when a field is missing, misread or left over.
std::optional<UserAction> UserAction::FromText(const QString& line)
{
    FieldReader reader(line);
    const QString name = reader.Next();
    const auto form =
        std::find_if(std::begin(forms), std::end(forms), [&](const Form& f) { return name == QLatin1String(f.name); });
    if (form == std::end(forms))
        return std::nullopt;
    UserAction action;
    // The distance from the start of the table is the gesture: "drag" is found at index 2, which
    // is Gesture::Drag.
    action.gesture = Gesture(form - forms);
    if (form->fields & TargetField)
        action.target = Target(reader.OneOf(targetNames));
    if (form->fields & FromField)
        action.from = reader.Point();
    // For a gesture with a single position, to equals from.
    action.to = form->fields & ToField ? reader.Point() : action.from;
    if (form->fields & ButtonField)
        action.button = buttons[reader.OneOf(buttonNames)];
    if (form->fields & KeyField) {
        const QKeySequence sequence = QKeySequence::fromString(reader.Next(), QKeySequence::PortableText);
        // An empty sequence has no first element to read, hence key 0 without modifiers. Of a
        // sequence with several key combinations the first one counts.
        action.key = sequence.isEmpty() ? 0 : sequence[0].key();
        action.modifiers = sequence.isEmpty() ? Qt::NoModifier : sequence[0].keyboardModifiers();
    }
    if (form->fields & TextField)
        action.text = QUrl::fromPercentEncoding(reader.Next().toLatin1());
    if (form->fields & TimeField)
        action.milliseconds = reader.Number();
    // Not read with Number(): that goes through toInt(), which refuses the upper half of the
    // quint32 range, from 2147483648 on.
    if (form->fields & AnswerField)
        action.answer = quint32(reader.Next().toUInt());
    return reader.AllReadWell() ? std::optional(action) : std::nullopt;
}

QWidget* TargetWindow(Target target)
{
    QWidget* window = nullptr;
    switch (target) {
    case Target::Main:
        window = frmPrincipale;
        break;
    case Target::Tab:
        window = frmOnglet;
        break;
    case Target::Popup:
        window = QApplication::activePopupWidget();
        break;
    case Target::Code:
        window = frmCode;
        break;
    case Target::Inspector:
        window = frmInspecteur;
        break;
    }
    // A window that does not exist and one that is hidden give the same null, so callers need a
    // single check.
    return window && window->isVisible() ? window : nullptr;
}

QString KeyText(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return {};
    // Ctrl with a letter gives the control character numbered by its place in the alphabet: Ctrl+A
    // is 1, Ctrl+C is 3, Ctrl+Z is 26. This comes before the switch, so Ctrl+Return has no text.
    if (modifiers & Qt::ControlModifier)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 1)) : QString();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    default:
        break;
    }
    // Qt's codes for printable Latin-1 keys are the character codes themselves. Function and arrow
    // keys have far larger codes and give no text here.
    if (key < Qt::Key_Space || key > 0xff)
        return {};
    const QChar character(key);
    // Letter keys have the code of the capital: Qt::Key_A is 0x41, "A", which becomes "a" unless
    // Shift is down. Digits and signs have no lower case and stay as they are.
    return QString(modifiers & Qt::ShiftModifier ? character : character.toLower());
}

std::pair<int, Qt::KeyboardModifiers> KeyOf(QChar character)
{
    // Both "a" and "A" give key 0x41, the second with Shift. A character whose capital lies
    // outside Latin-1 gets key 0, such as U+00FF with its capital U+0178; Expand() still sends the
    // character as the event's text.
    const QChar upper = character.toUpper();
    const int key = upper.unicode() <= 0xff ? upper.unicode() : 0;
    const bool capital = character.isUpper();
    return {key, capital ? Qt::ShiftModifier : Qt::NoModifier};
}

InputEvent InputEvent::Mouse(Kind kind, QWidget* window, QPoint position, Qt::MouseButton button, int timestamp)
{
    InputEvent event;
    event.kind = kind;
    event.window = window;
    event.position = position;
    event.button = button;
    event.timestamp = timestamp;
    return event;
}

InputEvent InputEvent::Keyboard(Kind kind, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    InputEvent event;
    event.kind = kind;
    event.key = key;
    event.modifiers = modifiers;
    event.text = text;
    return event;
}

InputEvent InputEvent::CloseBox(QWidget* window)
{
    InputEvent event;
    event.kind = Close;
    event.window = window;
    return event;
}

InputEvent InputEvent::Frame(QWidget* window, QSize size)
{
    InputEvent event;
    event.kind = Resize;
    event.window = window;
    // A resize has no position, so the field carries the new size: x is the width, y the height.
    // Deliver() reads it back that way.
    event.position = QPoint(size.width(), size.height());
    return event;
}

InputEvent InputEvent::Waiting(int milliseconds)
{
    InputEvent event;
    event.kind = Wait;
    event.milliseconds = milliseconds;
    return event;
}

void InputDevice::AddClick(std::deque<InputEvent>& events, QWidget* window, QPoint position, Qt::MouseButton button)
{
    events.push_back(InputEvent::Mouse(InputEvent::Press, window, position, button, timestamp_));
    // The clock moves on after the release too, so a second click added right after this one
    // starts later than the first ended.
    timestamp_ += quickly;
    events.push_back(InputEvent::Mouse(InputEvent::Release, window, position, button, timestamp_));
    timestamp_ += quickly;
}

// The target is looked up now, not at delivery, and may be null. The events are queued all the
// same: DeliverMouse() and the close and resize cases of Deliver() deal with a null window.
std::deque<InputEvent> InputDevice::Expand(const UserAction& action)
{
    std::deque<InputEvent> events;
    QWidget* window = TargetWindow(action.target);
    // Starting at 0, a click presses at 2000, releases at 2040 and leaves the clock at 2080. The
    // next action starts at 4080, so two single clicks at one place do not merge into a double
    // click.
    timestamp_ += separateClicks;
    switch (action.gesture) {
    case Gesture::Click:
        AddClick(events, window, action.from, action.button);
        break;
    case Gesture::DoubleClick:
        AddClick(events, window, action.from, action.button);
        AddClick(events, window, action.from, action.button);
        break;
    case Gesture::Drag: {
        events.push_back(InputEvent::Mouse(InputEvent::Press, window, action.from, action.button, timestamp_));
        constexpr int steps = 4;
        for (int step = 1; step <= steps; ++step) {
            timestamp_ += quickly;
            // Multiplies before dividing, so rounding errors do not add up and the last step lands
            // exactly on action.to. From (10, 10) to (50, 30) the moves go to (20, 15), (30, 20),
            // (40, 25) and (50, 30).
            const QPoint position = action.from + (action.to - action.from) * step / steps;
            events.push_back(InputEvent::Mouse(InputEvent::Move, window, position, Qt::NoButton, timestamp_));
        }
        timestamp_ += quickly;
        events.push_back(InputEvent::Mouse(InputEvent::Release, window, action.to, action.button, timestamp_));
        break;
    }
    case Gesture::Hover:
        events.push_back(InputEvent::Mouse(InputEvent::Move, window, action.from, Qt::NoButton, timestamp_));
        break;
    case Gesture::Press:
        events.push_back(InputEvent::Mouse(InputEvent::Press, window, action.from, action.button, timestamp_));
        break;
    case Gesture::Release:
        events.push_back(InputEvent::Mouse(InputEvent::Release, window, action.from, action.button, timestamp_));
        break;
    case Gesture::Key: {
        const QString text = KeyText(action.key, action.modifiers);
        events.push_back(InputEvent::Keyboard(InputEvent::KeyPress, action.key, action.modifiers, text));
        events.push_back(InputEvent::Keyboard(InputEvent::KeyRelease, action.key, action.modifiers, text));
        break;
    }
    case Gesture::Type:
        for (QChar character : action.text) {
            const auto [key, modifiers] = KeyOf(character);
            events.push_back(InputEvent::Keyboard(InputEvent::KeyPress, key, modifiers, character));
            events.push_back(InputEvent::Keyboard(InputEvent::KeyRelease, key, modifiers, character));
        }
        break;
    case Gesture::Close:
        events.push_back(InputEvent::CloseBox(window));
        break;
    case Gesture::Resize:
        events.push_back(InputEvent::Frame(window, QSize(action.to.x(), action.to.y())));
        break;
    case Gesture::Pause:
        events.push_back(InputEvent::Waiting(action.milliseconds));
        break;
    }
    return events;
}

void InputDevice::Deliver(const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::Press:
    case InputEvent::Release:
    case InputEvent::Move:
        DeliverMouse(event);
        break;
    case InputEvent::KeyPress:
    case InputEvent::KeyRelease:
        DeliverKey(event);
        break;
    case InputEvent::Close:
        // Closing the main window ends the program, which this test keeps
        // running: its close box is tried only while a modal window blocks it.
        if (event.window && event.window->isVisible() &&
            (event.window != frmPrincipale || BlockedByModalWindow(event.window)))
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                event.window->windowHandle());
        break;
    case InputEvent::Resize:
        if (event.window && event.window->isVisible())
            event.window->resize(event.position.x(), event.position.y());
        break;
    // Nothing is sent for a wait, and its milliseconds are not used here.
    case InputEvent::Wait:
        break;
    }
}

void InputDevice::DeliverMouse(const InputEvent& event)
{
    // A button is pressed only when up, and released only when down.
    const bool down = held_.testFlag(event.button);
    // Dropping unmatched events lets a sequence lose its press or its release and still make
    // sense: the program never gets a second press of a button already down.
    if ((event.kind == InputEvent::Press && down) || (event.kind == InputEvent::Release && !down))
        return;
    // Without a window the position means nothing, so the pointer stays where the last event put
    // it.
    if (event.window)
        pointer_ = event.window->mapToGlobal(event.position);
    // Must come before held_ changes below. The release of the last button still has to count as
    // held to reach the grabbing window, and a first press must not yet count, or the old grab_
    // would take it.
    QWidget* window = ReceivingWindow(event);
    QEvent::Type type = QEvent::MouseMove;
    if (event.kind == InputEvent::Press) {
        // The first press chooses the grabbing window. A second button pressed meanwhile leaves it
        // alone, unless that window is gone or hidden.
        if (held_ == Qt::NoButton || !grab_ || !grab_->isVisible())
            grab_ = window;
        held_ |= event.button;
        type = QEvent::MouseButtonPress;
    } else if (event.kind == InputEvent::Release) {
        held_ &= ~event.button;
        type = QEvent::MouseButtonRelease;
    }
    // held_ is updated even when no window gets the event, so the matching release is accepted
    // later. delivered_ keeps what the program was last told, which is why AtRest() checks both.
    if (!window)
        return;
    // Clicking a window activates it, unless it is disabled or a modal
    // window blocks it: then the window manager raises the modal one, which
    // is active already, and the program sees nothing change.
    const bool popup = window->windowType() == Qt::Popup;
    if (event.kind == InputEvent::Press && !popup && window->isEnabled() && !BlockedByModalWindow(window) &&
        !window->isActiveWindow())
        window->activateWindow();
    // The receiver may not be the window aimed at, so the local position is worked out again from
    // the screen position. held_ is the state after the event: it includes a button just pressed
    // and lacks one just released.
    qt_handleMouseEvent(window->windowHandle(), window->mapFromGlobal(pointer_), pointer_, held_, event.button, type,
                        Qt::NoModifier, event.timestamp);
    // Set after the call, which may run a modal window's own event loop and deliver further events
    // in it; held_ then already holds the latest state.
    delivered_ = held_;
    // The pointer stays where the user left it: the hints and tooltips read it.
    if (held_ == Qt::NoButton)
        QCursor::setPos(pointer_);
}

// As the windowing system does: while a button is held, the window that took
// the press gets every mouse event, wherever the pointer is; once hidden it
// gets nothing more, the events go to the window under the pointer and the
// next press starts anew. A press aimed at a window that is not shown is lost.
QWidget* InputDevice::ReceivingWindow(const InputEvent& event) const
{
    // Events are handed to a QWindow, and a widget without a native window has none, so being
    // visible is not enough.
    auto shown = [](QWidget* window) { return window && window->isVisible() && window->windowHandle(); };
    if (held_ != Qt::NoButton && shown(grab_))
        return grab_;
    if (shown(event.window))
        return event.window;
    if (event.kind == InputEvent::Press)
        return nullptr;
    // Reached by moves and releases whose own window is gone or hidden. With no window of the
    // program under the pointer, the event goes nowhere.
    QWidget* under = QApplication::topLevelAt(pointer_);
    return shown(under) ? under : nullptr;
}

// The headless platform may leave no window with the focus after a menu has
// closed, where a window manager keeps the window that opened it active.
// It may also leave the focus on a window hidden since, which a window
// manager never gives keys to.
QWindow* KeyboardWindow()
{
    if (QWindow* window = QGuiApplication::focusWindow(); window && window->isVisible())
        return window;
    if (QWidget* active = QApplication::activeWindow())
        return active->windowHandle();
    for (Target target : {Target::Code, Target::Tab, Target::Main})
        if (QWidget* shown = TargetWindow(target))
            return shown->windowHandle();
    return nullptr;
}

void InputDevice::DeliverKey(const InputEvent& event)
{
    // Looked up anew for each event: when a key press closes a window, its release goes to
    // whichever window has the keyboard by then.
    QWindow* window = KeyboardWindow();
    if (!window)
        return;
    const QEvent::Type type = event.kind == InputEvent::KeyPress ? QEvent::KeyPress : QEvent::KeyRelease;
    qt_handleKeyEvent(window, type, event.key, event.modifiers, event.text, false, 1);
}
