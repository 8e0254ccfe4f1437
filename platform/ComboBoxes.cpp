#include "ComboBoxes.h"

#include "CodePageText.h"
#include "Windows1252.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A key that types a printable character, not a command with Ctrl, Alt or Meta.
bool IsTypedCharacter(const QKeyEvent* event)
{
    const QString text = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !command && !text.isEmpty() && text.front().isPrint();
}

}  // namespace

// Editable, holding text of the code page only; its list shows 8 items at a time.
TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);  // Enter does not add the text to the list
    setCompleter(nullptr);                 // completion is ours, see Complete
    setValidator(new TCodePageText(this));
    setMaxVisibleItems(8);
}

// A typed character first tries to complete the text.
void TComboBox::keyPressEvent(QKeyEvent* event)
{
    if (AutoComplete && IsTypedCharacter(event) && Complete(event->text()))
        return;
    QComboBox::keyPressEvent(event);
}

// The text before the selection, with the typed character, is completed
// with the first item that begins with it, and the added part is selected.
// Returns false when no item does: the character is then typed the ordinary way.
bool TComboBox::Complete(const QString& typed)
{
    QLineEdit* edit = lineEdit();
    const QString before = edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text();
    const QString search = before + WithinWindows1252(typed);
    const int found = FirstItemBeginningWith(search);
    if (found < 0)
        return false;
    const QString item = itemText(found);
    setCurrentIndex(found);
    edit->setText(search + item.mid(search.size()));
    edit->setSelection(int(search.size()), int(item.size() - search.size()));
    return true;
}

// Letter case ignored; -1 when no item begins with text.
int TComboBox::FirstItemBeginningWith(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    return -1;
}

// An item inserted into an empty list leaves the text as it was.
void TComboBox::ComboItems::DoInsert(int index, const QString& text)
{
    // Qt makes the first item of an empty list the current one, which
    // would replace the text.
    const bool wasEmpty = combo_.count() == 0;
    const QString shown = combo_.currentText();
    combo_.insertItem(index, text);
    if (wasEmpty) {
        combo_.setCurrentIndex(-1);
        combo_.setEditText(shown);
    }
}
