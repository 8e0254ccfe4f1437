#include "Edits.h"

#include "CodePageText.h"

#include <QFocusEvent>
#include <utility>

// Typed and pasted characters outside the code page become "?".
TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TCodePageText(this));
}

// The height follows a new font.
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

// Selects the whole text if entry by Tab asked for it, and nothing has taken
// the focus or placed the cursor since.
void TEdit::SelectAllIfPending()
{
    if (std::exchange(selectionPending_, false) && hasFocus() && !hasSelectedText())
        selectAll();
}

// Leaving the box drops a selection still waiting.
void TEdit::focusOutEvent(QFocusEvent* event)
{
    selectionPending_ = false;
    QLineEdit::focusOutEvent(event);
}

// The first key after an entry by Tab finds the text selected.
void TEdit::keyPressEvent(QKeyEvent* event)
{
    SelectAllIfPending();
    QLineEdit::keyPressEvent(event);
}

// A click places the cursor; no selection waits any more.
void TEdit::mousePressEvent(QMouseEvent* event)
{
    selectionPending_ = false;  // the click places the cursor
    QLineEdit::mousePressEvent(event);
}
