#include "Edits.h"

#include "CodePageText.h"

#include <QEvent>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TCodePageText(this));
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(width(), sizeHint().height());
}
