// The drag handlers of both lists.

#include "cdrDragDrop.h"

void TcdrDragDrop::lsDragOver(TObject*, TObject* Source, int, int, TDragState, bool& Accept)
{
    Accept = dynamic_cast<TListBox*>(Source) != nullptr;
}

void TcdrDragDrop::lsDragDrop(TObject* Sender, TObject* Source, int, int)
{
    auto* source = dynamic_cast<TListBox*>(Source);
    auto* target = dynamic_cast<TListBox*>(Sender);
    if (!source || !target)
        return;
    // Reading at -1 (nothing selected) fails before anything moves.
    target->Items().Add(source->Items().Get(source->ItemIndex()));
    // Appending never moves the selection, even onto the source itself.
    source->Items().Delete(source->ItemIndex());
}
