#pragma once
// Windows. A form builds its controls from its layout description once, when
// the application creates it, and may then be shown modally any number of
// times: closing it only hides it.

#include "Controls.h"
#include "Events.h"
#include "Properties.h"

#include <QPointer>
#include <QWidget>

class QEventLoop;
class QMenuBar;
class QMenu;
class QVBoxLayout;

// A modal window's result: mrNone while it runs, mrCancel once it is closed.
enum TModalResult { mrNone = 0, mrCancel = 2 };

class TForm;

// What a window asks of the application that made it. The application
// stands above the windows and puts itself here as it starts.
class TFormsHost {
public:
    virtual ~TFormsHost() = default;
    // F1 in a window, whatever control has the focus.
    virtual void HelpRequested(TForm* form) = 0;
    // Closing the main window ends the program.
    virtual void FormClosed(TForm* form) = 0;
    // The program is ending: modal loops stop.
    virtual bool Terminated() const = 0;
};
// The application puts itself here as it starts, and null as it ends.
void SetFormsHost(TFormsHost* host);

// A window of the program. Each window's class builds its controls in
// BuildLayout, and its handlers are its member functions.
class TForm : public QWidget, public TControlProperties<TForm> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(QString, Caption)
public:
    // A window in the default font, with F1 bound to the host's help.
    TForm();
    ~TForm() override;

    // The area below the menu bar where the layout places the controls.
    QWidget* Client() const { return client_; }

    // The title bar's text.
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // As the close box does: a modal window ends its modal loop, and the main
    // window ends the program.
    void Close() { close(); }
    // Places the window, and sizes it so that Client is clientWidth by
    // clientHeight pixels below the menu bar.
    void SetBounds(int left, int top, int clientWidth, int clientHeight);
    // The menu bar, above Client.
    void SetMenu(QMenuBar* menu);
    QMenuBar* Menu() const { return menu_; }
    // Opened by a right click anywhere a child does not handle it, and by the
    // menu key or Shift+F10.
    QMenu* PopupMenu = nullptr;

    // Run by the program as the window is made, not by the user.
    TEvent<TNotifyEvent> OnCreate{this, "OnCreate", TEventSource::Program};

    // Shows the window above its owner, blocks input to every other window
    // and runs a nested loop until the window is closed; returns the modal
    // result (mrCancel after a close). The loop also ends when the program
    // does. A window already shown raises EInvalidOperation.
    int ShowModal();
    // What ShowModal returns; a result other than mrNone ends the modal loop.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);

    // Builds the layout, lays it out, then runs OnCreate. Called once, as
    // the application creates the window.
    void Initialize();
    // A window owned by another is a dialog of it for the window manager:
    // kept above it, with no taskbar entry of its own.
    void SetOwner(TForm* owner);
    TForm* Owner() const { return owner_; }

protected:
    // Makes the window's controls and binds their handlers: the window's
    // *Layout.cpp file.
    virtual void BuildLayout() = 0;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Realign();
    void PopupAt(QPoint globalPosition);
    bool SelectPageByHotkey(QChar letter);
    void ShowAboveOwner();

    QVBoxLayout* frameLayout_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menu_ = nullptr;
    QSize clientSize_;
    QPointer<TForm> owner_;
    QEventLoop* modalLoop_ = nullptr;
    int modalResult_ = mrNone;
};
