#pragma once
// Commands shared by menu items, toolbar buttons and a keyboard shortcut.

#include "Dispatch.h"
#include "Properties.h"

#include <QAction>
#include <QIcon>

// 16 x 16 images looked up by index in a resource folder ("<folder>/<index>.svg").
class TImageList : public QObject {
    Q_OBJECT
public:
    // folder: where the images are among the program's resources.
    TImageList(QObject* owner, QString folder);
    // A null icon for an index the list has no image for, negative or
    // beyond its images (the inspector can set one), so a command without
    // an image shows none.
    QIcon Icon(int index) const;

private:
    QString folder_;
};

// A command: the caption, hint, image and shortcut that its menu items and
// toolbar buttons show, and OnExecute, which all of them run.
class TAction : public QAction {
    Q_OBJECT
    PROPERTY(QString, Caption)
    PROPERTY(QString, Hint)
    PROPERTY(int, ImageIndex)
    PROPERTY(QKeySequence, ShortCut)
public:
    explicit TAction(QObject* owner);

    // Caption, Hint ("short|long"), ImageIndex and ShortCut: what the items and
    // buttons bound to the command show. Each setter tells them to refresh; a
    // menu item copies the caption only once, as it is bound.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    QKeySequence ShortCut() const { return shortcut(); }
    void SetShortCut(const QKeySequence& shortcut) { setShortcut(shortcut); }
    // The image ImageIndex picks in the images of the command's list, if any.
    QIcon Icon() const;

    TEvent<TNotifyEvent> OnExecute{this, "OnExecute"};
    // Runs OnExecute, as a menu item, a toolbar button or the shortcut does. An
    // error the handler lets escape goes to the application's error box.
    void Execute() { Fire(OnExecute, this); }

protected:
    // The shortcut runs the command only while its window takes input.
    bool event(QEvent* event) override;

private:
    // Whether the window holding the command is enabled and active, and no
    // window shown modally keeps input from it.
    bool WindowTakesInput() const;

    QString hint_;
    int imageIndex_ = -1;
};

// Holds a window's commands: their shortcuts work while that window is
// active and takes input, and only then.
class TActionList : public QObject {
    Q_OBJECT
public:
    // owner: the window whose commands these are.
    explicit TActionList(QWidget* owner);
    // Where the commands' ImageIndex picks their images.
    TImageList* Images = nullptr;
    // The list becomes the command's owner, where Icon finds the images, and
    // the window takes the command's shortcut.
    void Add(TAction* action);

private:
    QWidget* form_;
};
