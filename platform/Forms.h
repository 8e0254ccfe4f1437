#pragma once
// Windows. A form builds its controls from its layout description once, when
// the application creates it, and may then be shown modally any number of
// times: closing it only hides it.

#include "Controls.h"
#include "Events.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QEventLoop;
class QMenuBar;
class QMenu;
class QVBoxLayout;

enum TModalResult { mrNone = 0, mrCancel = 2 };

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    // The area below the menu bar where the layout places the controls.
    QWidget* Client() const { return client_; }

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetBounds(int left, int top, int clientWidth, int clientHeight);
    void SetMenu(QMenuBar* menu);
    QMenuBar* Menu() const { return menu_; }
    // Opened by a right click anywhere a child does not handle it.
    QMenu* PopupMenu = nullptr;

    TNotifyEvent OnCreate;

    // Disables the other windows and runs a nested loop until the window
    // is closed; returns the modal result (mrCancel after a close).
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);

    // Builds the layout, lays it out, then runs OnCreate. Called once by
    // TApplication::CreateForm.
    void Initialize();

protected:
    virtual void BuildLayout() = 0;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Realign();
    void PopupAt(QPoint globalPosition);
    bool SelectPageByHotkey(QChar letter);
    std::vector<QPointer<QWidget>> DisableOtherWindows();

    QVBoxLayout* frameLayout_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menu_ = nullptr;
    QSize clientSize_;
    QEventLoop* modalLoop_ = nullptr;
    int modalResult_ = mrNone;
};
