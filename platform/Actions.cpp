#include "Actions.h"

#include "Controls.h"

#include <QEvent>
#include <QFile>
#include <algorithm>

TImageList::TImageList(QObject* owner, QString folder) : QObject(owner), folder_(std::move(folder)) {}

QIcon TImageList::Icon(int index) const
{
    // Checked first: Qt warns of an image it cannot open.
    const QString image = QStringLiteral("%1/%2.svg").arg(folder_).arg(index);
    if (index < 0 || !QFile::exists(image))
        return {};
    return QIcon(image);
}

// Its shortcut works in its own window only, and triggering it executes it.
TAction::TAction(QObject* owner) : QAction(owner)
{
    setShortcutContext(Qt::WindowShortcut);
    connect(this, &QAction::triggered, this, &TAction::Execute);
}

// The command's items and buttons show the new hint.
void TAction::SetHint(const QString& hint)
{
    hint_ = hint;
    emit changed();
}

// The command's items and buttons show the new image.
void TAction::SetImageIndex(int index)
{
    imageIndex_ = index;
    emit changed();
}

QIcon TAction::Icon() const
{
    auto* list = qobject_cast<TActionList*>(parent());
    return list && list->Images ? list->Images->Icon(imageIndex_) : QIcon();
}

bool TAction::WindowTakesInput() const
{
    const QList<QObject*> owners = associatedObjects();
    return !owners.isEmpty() && std::all_of(owners.begin(), owners.end(), [](QObject* o) {
        auto* window = qobject_cast<QWidget*>(o);
        return window && window->isEnabled() && window->isActiveWindow() && !BlockedByModalWindow(window);
    });
}

bool TAction::event(QEvent* event)
{
    // The menu items that show this command's shortcut share it, so Qt may
    // call the shortcut ambiguous: it is still this one command.
    if (event->type() == QEvent::Shortcut) {
        if (WindowTakesInput())
            activate(Trigger);
        return true;
    }
    return QAction::event(event);
}

TActionList::TActionList(QWidget* owner) : QObject(owner), form_(owner) {}

void TActionList::Add(TAction* action)
{
    action->setParent(this);
    form_->addAction(action);
}
