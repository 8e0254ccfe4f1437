#pragma once
// Windows. A form builds its controls from its layout description once, when
// the application creates it, and may then be shown modally any number of
// times: closing it only hides it.

#include "Controls.h"
#include "Events.h"

#include <QPointer>
#include <QWidget>

class QEventLoop;
class QMenuBar;
class QMenu;
class QVBoxLayout;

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
void SetFormsHost(TFormsHost* host);

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    // The area below the menu bar where the layout places the controls.
    QWidget* Client() const { return client_; }

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // As the close box does: a modal window ends its modal loop.
    void Close() { close(); }
    void SetBounds(int left, int top, int clientWidth, int clientHeight);
    void SetMenu(QMenuBar* menu);
    QMenuBar* Menu() const { return menu_; }
    // Opened by a right click anywhere a child does not handle it.
    QMenu* PopupMenu = nullptr;

    // Run by the program as the window is made, not by the user.
    TEvent<TNotifyEvent> OnCreate{this, "OnCreate", TEventSource::Program};

    // Shows the window above its owner, blocks input to every other window
    // and runs a nested loop until the window is closed; returns the modal
    // result (mrCancel after a close).
    int ShowModal();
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
