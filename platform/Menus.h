#pragma once
// Menu bars, context menus and their items. An item bound to a command takes
// its caption, hint, image and shortcut from it and executes it when chosen.
// Items without an accelerator get one automatically.

#include "Actions.h"
#include "Events.h"
#include "Properties.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

class TAction;

// An item of a menu bar or a menu: bound to a command, or with a caption, hint
// and OnClick of its own. The caption "-" makes a separator.
class TMenuItem : public QAction {
    Q_OBJECT
    PROPERTY(QString, Caption)
    PROPERTY(QString, Hint)
    PROPERTY(TAction*, Action)
public:
    // name: the item's name, as the layout writes it.
    explicit TMenuItem(const char* name);
    ~TMenuItem() override;

    // The caption as shown, with the accelerator the menu may have added.
    QString Caption() const;
    void SetCaption(const QString& caption);
    QString Hint() const;
    void SetHint(const QString& hint) { hint_ = hint; }
    void SetAction(TAction* action);
    TAction* Action() const { return action_; }

    // Raised when an item without a command is chosen; one with a command
    // executes it instead.
    TEvent<TNotifyEvent> OnClick{this, "OnClick"};

    // Adds an item to this item's submenu, creating the submenu.
    TMenuItem* Add(TMenuItem* item);
    QMenu* Submenu() const { return submenu_; }

    // Called by the menu that holds the item.
    QString DesignedCaption() const { return caption_; }
    void ShowCaption(const QString& caption);

protected:
    bool event(QEvent* event) override;

private:
    void Refresh();
    void Click();

    QString caption_;
    QString shownCaption_;
    QString hint_;
    TAction* action_ = nullptr;
    QPointer<QMenu> submenu_;
};

// A window's menu bar, always drawn inside the window.
class TMainMenu : public QMenuBar, public TControlProperties<TMainMenu> {
    Q_OBJECT
    CONTROL_PROPERTIES
public:
    explicit TMainMenu(QWidget* parent = nullptr);
    TMenuItem* Add(TMenuItem* item);
};

// A context menu, as a window's PopupMenu.
class TPopupMenu : public QMenu, public TControlProperties<TPopupMenu> {
    Q_OBJECT
    CONTROL_PROPERTIES
public:
    explicit TPopupMenu(QWidget* parent = nullptr);
    TMenuItem* Add(TMenuItem* item);
};

// Items as layouts describe them: bound to a command, or with a caption and hint.
TMenuItem* NewItem(const char* name, TAction* action);
TMenuItem* NewItem(const char* name, const QString& caption, const QString& hint = {});
