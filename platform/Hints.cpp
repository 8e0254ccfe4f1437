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
