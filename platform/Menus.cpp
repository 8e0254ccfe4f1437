#include "Menus.h"

#include "Actions.h"
#include "Application.h"
#include "TextRules.h"

namespace {

// The hint of a highlighted item goes to the status bars at once.
void ShowHintOnHighlight(QWidget* menu)
{
    auto show = [](QAction* action) {
        auto* item = qobject_cast<TMenuItem*>(action);
        Application->SetHint(GetLongHint(item ? item->Hint() : QString()));
    };
    if (auto* popup = qobject_cast<QMenu*>(menu))
        QObject::connect(popup, &QMenu::hovered, popup, show);
    else if (auto* bar = qobject_cast<QMenuBar*>(menu))
        QObject::connect(bar, &QMenuBar::hovered, bar, show);
}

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

TMenuItem* AddTo(QWidget* menu, TMenuItem* item)
{
    item->setParent(menu);
    menu->addAction(item);
    RethinkHotkeys(menu);
    return item;
}

}  // namespace

TMenuItem::TMenuItem(const char* name)
{
    setObjectName(QString::fromLatin1(name));
    connect(this, &QAction::triggered, this, &TMenuItem::Click);
}

TMenuItem::~TMenuItem()
{
    delete submenu_.data();
}

QString TMenuItem::Caption() const
{
    return shownCaption_;
}

void TMenuItem::SetCaption(const QString& caption)
{
    caption_ = caption;
    shownCaption_ = caption;
    setSeparator(caption == u"-");
    if (auto* menu = qobject_cast<QWidget*>(parent()))
        RethinkHotkeys(menu);
    Refresh();
}

QString TMenuItem::Hint() const
{
    return action_ ? action_->Hint() : hint_;
}

void TMenuItem::SetAction(TAction* action)
{
    action_ = action;
    connect(action, &QAction::changed, this, &TMenuItem::Refresh);
    SetCaption(action->Caption());
}

void TMenuItem::ShowCaption(const QString& caption)
{
    shownCaption_ = caption;
    Refresh();
}

void TMenuItem::Refresh()
{
    QString text = shownCaption_;
    // The shortcut text stands right-aligned after a tab; the shortcut itself
    // belongs to the command, so the item never fires it a second time.
    if (action_ && !action_->shortcut().isEmpty())
        text += u'\t' + ShortCutToText(action_->shortcut());
    setText(text);
    if (action_)
        setIcon(action_->Icon());
}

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

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent)
{
    setNativeMenuBar(false);
    ShowHintOnHighlight(this);
}

TMenuItem* TMainMenu::Add(TMenuItem* item)
{
    return AddTo(this, item);
}

TPopupMenu::TPopupMenu(QWidget* parent) : QMenu(parent)
{
    ShowHintOnHighlight(this);
}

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

TMenuItem* NewItem(const char* name, const QString& caption, const QString& hint)
{
    auto* item = new TMenuItem(name);
    item->SetCaption(caption);
    item->SetHint(hint);
    return item;
}
