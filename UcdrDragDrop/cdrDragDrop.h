#pragma once
// The drag-and-drop frame: two lists between which items are moved with the
// mouse. The tab window creates it from code rather than from its layout.

#include "DragDrop.h"
#include "Frames.h"
#include "ListBoxes.h"

class TcdrDragDrop : public TFrame {
    Q_OBJECT
public:
    explicit TcdrDragDrop(QWidget* owner);

    TListBox* lsDepart = nullptr;
    TListBox* lsArrivee = nullptr;

    void lsDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
    void lsDragDrop(TObject* Sender, TObject* Source, int X, int Y);

private:
    void BuildLayout();
    TListBox* List(const char* name, QRect bounds, const QStringList& items);
};
