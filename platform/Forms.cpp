#include "Forms.h"

#include "ComCtrls.h"
#include "Dispatch.h"
#include "DragDrop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStack>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

// Takes the program's override cursors off while a modal window runs, so
// every control shows its own pointer, and puts them back afterwards.
class SavedOverrideCursors {
public:
    SavedOverrideCursors()
    {
        while (const QCursor* cursor = QApplication::overrideCursor()) {
            saved_.push(*cursor);
            QApplication::restoreOverrideCursor();
        }
    }
    ~SavedOverrideCursors()
    {
        while (!saved_.isEmpty())
            QApplication::setOverrideCursor(saved_.pop());
    }

private:
    QStack<QCursor> saved_;
};

TFormsHost* host = nullptr;

}  // namespace

void SetFormsHost(TFormsHost* formsHost)
{
    host = formsHost;
}

TForm::TForm() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Qt takes a window sized to nothing off the screen, and a modal window
    // off the screen blocks no other.
    setMinimumSize(1, 1);
    setFont(DefaultFont());
    frameLayout_ = new QVBoxLayout(this);
    frameLayout_->setContentsMargins(0, 0, 0, 0);
    frameLayout_->setSpacing(0);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    frameLayout_->addWidget(client_);
    // Whatever control has the focus; a menu or another window shown
    // modally above this one keeps it from the window.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (host)
            host->HelpRequested(this);
    });
}

TForm::~TForm() = default;

void TForm::SetBounds(int left, int top, int clientWidth, int clientHeight)
{
    move(left, top);
    clientSize_ = {clientWidth, clientHeight};
    Realign();
}

void TForm::SetMenu(QMenuBar* menu)
{
    menu_ = menu;
    frameLayout_->setMenuBar(menu);
}

void TForm::Initialize()
{
    BuildLayout();
    Realign();
    Fire(OnCreate, this);
}

// Sizes the window to its client size and lays its controls out.
void TForm::Realign()
{
    const int menuHeight = menu_ ? menu_->sizeHint().height() : 0;
    if (clientSize_.isValid())
        resize(clientSize_.width(), clientSize_.height() + menuHeight);
    // Lays the controls out now, before the window is ever shown, so that
    // a creation hook sees their real sizes.
    frameLayout_->activate();
    if (client_->layout())
        client_->layout()->activate();
    for (TPageControl* pages : findChildren<TPageControl*>())
        pages->LayoutPages();
}

void TForm::SetOwner(TForm* owner)
{
    owner_ = owner;
    const Qt::WindowFlags dialog = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    // Setting flags again would make the native window anew.
    if (windowFlags() != dialog)
        setWindowFlags(dialog);
}

// Shows and activates the window, kept above its owner when that is shown.
void TForm::ShowAboveOwner()
{
    if (owner_ && owner_->isVisible()) {
        create();
        windowHandle()->setTransientParent(owner_->windowHandle());
    }
    show();
    raise();
    activateWindow();
}

int TForm::ShowModal()
{
    if (isVisible() || modalLoop_)
        throw EInvalidOperation(ResourceStrings::SCannotShowModal);

    // The mouse is taken from whatever held it: a drag going on ends here,
    // and its cursor with it, before the cursors are put aside.
    CancelDrag();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    SavedOverrideCursors cursors;

    // Qt blocks the other windows' input and close requests, and leaves
    // their look alone, as the window manager expects of a modal dialog.
    setWindowModality(Qt::ApplicationModal);
    ShowAboveOwner();

    QEventLoop loop;
    modalLoop_ = &loop;
    modalResult_ = mrNone;
    {
        const TNestedLoop newInput;  // what runs in the window is no child of the caller
        while (modalResult_ == mrNone && !(host && host->Terminated()))
            loop.exec(QEventLoop::DialogExec);
    }
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    modalLoop_ = nullptr;

    // A menu of the window's own, still open, would keep the focus in the
    // hidden window and the activation from going back.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    const bool wasActive = isActiveWindow();
    hide();
    setWindowModality(Qt::NonModal);
    if (wasActive && previouslyActive)
        previouslyActive->activateWindow();
    return modalResult_;
}

// A result other than mrNone ends the modal loop.
void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    if (modalLoop_ && result != mrNone)
        modalLoop_->exit();
}

// A modal window ends its loop, which hides it; any other hides and tells the
// host, and closing the main window ends the program.
void TForm::closeEvent(QCloseEvent* event)
{
    if (modalLoop_) {
        // The modal loop hides the window once it has ended.
        SetModalResult(mrCancel);
        event->ignore();
        return;
    }
    if (host)
        host->FormClosed(this);
    event->accept();
}

// Opens PopupMenu there, if the window has one.
void TForm::PopupAt(QPoint globalPosition)
{
    if (PopupMenu)
        PopupMenu->popup(globalPosition);
}

// A right click, or the menu key, opens PopupMenu: at the pointer, or at the
// client area's corner from the keyboard. Never over the menu bar.
void TForm::contextMenuEvent(QContextMenuEvent* event)
{
    if (!PopupMenu || (menu_ && menu_->geometry().contains(event->pos()))) {
        event->ignore();
        return;
    }
    if (event->reason() == QContextMenuEvent::Keyboard)
        PopupAt(client_->mapToGlobal(QPoint(0, 0)));
    else
        PopupAt(event->globalPos());
    event->accept();
}

// Lets a shown page control of the window take letter as a tab's accelerator.
bool TForm::SelectPageByHotkey(QChar letter)
{
    for (TPageControl* pages : findChildren<TPageControl*>())
        if (pages->isVisibleTo(this) && pages->SelectPageByHotkey(letter))
            return true;
    return false;
}

// The menu key and Shift+F10 open PopupMenu; a letter typed on a button may
// choose a tab.
void TForm::keyPressEvent(QKeyEvent* event)
{
    const bool contextKey =
        event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (contextKey && PopupMenu) {
        PopupAt(client_->mapToGlobal(QPoint(0, 0)));
        return;
    }
    // A control that takes no typed characters lets a letter alone act as
    // the accelerator of a tab.
    const QString text = event->text();
    const bool plainLetter =
        (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier && text.size() == 1 && text[0].isLetterOrNumber();
    if (plainLetter && qobject_cast<QAbstractButton*>(focusWidget()) && SelectPageByHotkey(text[0]))
        return;
    QWidget::keyPressEvent(event);
}
