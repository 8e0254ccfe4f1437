#include "Hints.h"

#include <QWidget>

QString HintOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QString hint = widget->property(HintProperty).toString();
        if (!hint.isEmpty())
            return hint;
    }
    return {};
}

// Keeps the new hint, and emits HintChanged only when it differs, so the
// status bars stay still while the pointer rests.
void THintFlow::SetHint(const QString& longHint)
{
    if (longHint == hint_)
        return;
    hint_ = longHint;
    emit HintChanged(hint_);
}

THintFlow& HintFlow()
{
    static THintFlow flow;
    return flow;
}
