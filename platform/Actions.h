#pragma once
// Commands shared by menu items, toolbar buttons and a keyboard shortcut.

#include "Dispatch.h"

#include <QAction>
#include <QIcon>

// 16 x 16 images looked up by index in a resource folder ("<folder>/<index>.svg").
class TImageList : public QObject {
    Q_OBJECT
public:
    TImageList(QObject* owner, QString folder);
    QIcon Icon(int index) const;

private:
    QString folder_;
};

class TAction : public QAction {
    Q_OBJECT
public:
    explicit TAction(QObject* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    void SetShortCut(const QKeySequence& shortcut) { setShortcut(shortcut); }
    QIcon Icon() const;

    TEvent<TNotifyEvent> OnExecute{this, "OnExecute"};
    void Execute() { Fire(OnExecute, this); }

protected:
    bool event(QEvent* event) override;

private:
    bool WindowTakesInput() const;

    QString hint_;
    int imageIndex_ = -1;
};

// Holds a window's commands: their shortcuts work while that window is
// active and takes input, and only then.
class TActionList : public QObject {
    Q_OBJECT
public:
    explicit TActionList(QWidget* owner);
    TImageList* Images = nullptr;
    void Add(TAction* action);

private:
    QWidget* form_;
};
