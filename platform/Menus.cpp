#include "Menus.h"

#include "Actions.h"
#include "Dispatch.h"
#include "Hints.h"
#include "TextRules.h"

#include <QCoreApplication>

namespace {

// The hint of a highlighted item goes to the status bars at once.
void ShowHintOnHighlight(QWidget* menu)
{
    auto show = [](QAction* action) {
        auto* item = qobject_cast<TMenuItem*>(action);
        HintFlow().SetHint(GetLongHint(item ? item->Hint() : QString()));
    };
    if (auto* popup = qobject_cast<QMenu*>(menu))
        QObject::connect(popup, &QMenu::hovered, popup, show);
    else if (auto* bar = qobject_cast<QMenuBar*>(menu))
        QObject::connect(bar, &QMenuBar::hovered, bar, show);
}

// Gives each item without an accelerator one that no other item of the menu
// uses (AutoHotKeys).
void RethinkHotkeys(QWidget* menu)
{
    QList<TMenuItem*> items;
    QStringList captions;
    for (QAction* action : menu->actions()) {
        if (auto* item = qobject_cast<TMenuItem*>(action)) {
            items << item;
            captions << item->DesignedCaption();
        }
    }
    const QStringList shown = AutoHotKeys(captions);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->ShowCaption(shown[i]);
}

// Adds the item at the end of a menu or menu bar, and chooses the
// accelerators again.
TMenuItem* AddTo(QWidget* menu, TMenuItem* item)
{
    item->setParent(menu);
    menu->addAction(item);
    RethinkHotkeys(menu);
    return item;
}

}  // namespace

// Choosing the item runs Click.
TMenuItem::TMenuItem(const char* name)
{
    setObjectName(QString::fromLatin1(name));
    // Active only while the menu bar itself has the focus.
    setShortcutContext(Qt::WidgetShortcut);
    connect(this, &QAction::triggered, this, &TMenuItem::Click);
}

// The submenu belongs to the menu that holds the item, yet goes with the item.
TMenuItem::~TMenuItem()
{
    delete submenu_.data();
}

QString TMenuItem::Caption() const
{
    return shownCaption_;
}

// The caption as the layout wrote it, "-" for a separator; the menu then
// chooses its items' accelerators again.
void TMenuItem::SetCaption(const QString& caption)
{
    caption_ = caption;
    shownCaption_ = caption;
    setSeparator(caption == u"-");
    if (auto* menu = qobject_cast<QWidget*>(parent()))
        RethinkHotkeys(menu);
    Refresh();
}

// The command's hint for an item bound to one, else its own.
QString TMenuItem::Hint() const
{
    return action_ ? action_->Hint() : hint_;
}

// Binds the item to a command: it copies the command's caption now, once, and
// follows its image and shortcut whenever they change. nullptr unbinds it
// (the inspector can): the item keeps its caption and loses the shortcut.
void TMenuItem::SetAction(TAction* action)
{
    if (action_)
        disconnect(action_, &QAction::changed, this, &TMenuItem::Refresh);
    action_ = action;
    if (!action) {
        Refresh();
        return;
    }
    connect(action, &QAction::changed, this, &TMenuItem::Refresh);
    SetCaption(action->Caption());
}

// The caption with the accelerator the menu chose.
void TMenuItem::ShowCaption(const QString& caption)
{
    shownCaption_ = caption;
    Refresh();
}

// Shows the caption, and the command's shortcut and image.
void TMenuItem::Refresh()
{
    // A separator is a line alone; the style would draw its caption beside it.
    setText(isSeparator() ? QString() : shownCaption_);
    // The menu shows the command's shortcut after the caption, and a screen
    // reader reads it as the item's key binding. The command fires it.
    setShortcut(action_ ? action_->shortcut() : QKeySequence());
    if (action_)
        setIcon(action_->Icon());
}

// A shortcut goes to the command, which decides whether it runs.
bool TMenuItem::event(QEvent* event)
{
    // Both the item and its command hold the shortcut, so Qt may hand it to
    // either, as ambiguous; the command alone decides whether it runs.
    if (event->type() == QEvent::Shortcut) {
        if (action_)
            QCoreApplication::sendEvent(action_, event);
        return true;
    }
    return QAction::event(event);
}

// Executes the command, or raises OnClick for an item without one.
void TMenuItem::Click()
{
    if (action_)
        action_->Execute();
    else
        Fire(OnClick, this);
}

TMenuItem* TMenuItem::Add(TMenuItem* item)
{
    if (!submenu_) {
        submenu_ = new QMenu(qobject_cast<QWidget*>(parent()));
        ShowHintOnHighlight(submenu_);
        setMenu(submenu_.data());
    }
    return AddTo(submenu_, item);
}

// Drawn inside the window, never by the desktop; a highlighted item's hint
// goes to the status bars.
TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent)
{
    setNativeMenuBar(false);
    ShowHintOnHighlight(this);
}

// Adds an item at the end; the accelerators are chosen again.
TMenuItem* TMainMenu::Add(TMenuItem* item)
{
    return AddTo(this, item);
}

// A highlighted item's hint goes to the status bars.
TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent)
{
    ShowHintOnHighlight(this);
}

// Adds an item at the end; the accelerators are chosen again.
TMenuItem* TPopupMenu::Add(TMenuItem* item)
{
    return AddTo(this, item);
}

TMenuItem* NewItem(const char* name, TAction* action)
{
    auto* item = new TMenuItem(name);
    item->SetAction(action);
    return item;
}

// An item of its own: a caption, a hint ("short|long") and OnClick.
TMenuItem* NewItem(const char* name, const QString& caption, const QString& hint)
{
    auto* item = new TMenuItem(name);
    item->SetCaption(caption);
    item->SetHint(hint);
    return item;
}
