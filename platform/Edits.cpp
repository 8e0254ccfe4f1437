#include "Edits.h"

#include "CodePageText.h"

#include <QFocusEvent>
#include <utility>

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

// Qt selects the text on entry, then tells a screen reader of the focus.
// Told of the selection first, Orca takes the box for announced already and
// says nothing of it; so the selection waits until the focus has been told,
// or until the first key, which must find the text selected.
void TEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent withoutSelection(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelection);
    selectionPending_ = true;
    QMetaObject::invokeMethod(this, &TEdit::SelectAllIfPending, Qt::QueuedConnection);
}

void TEdit::SelectAllIfPending()
{
    if (std::exchange(selectionPending_, false) && hasFocus() && !hasSelectedText())
        selectAll();
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    selectionPending_ = false;
    QLineEdit::focusOutEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    SelectAllIfPending();
    QLineEdit::keyPressEvent(event);
}

void TEdit::mousePressEvent(QMouseEvent* event)
{
    selectionPending_ = false;  // the click places the cursor
    QLineEdit::mousePressEvent(event);
}
