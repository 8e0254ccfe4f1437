// The drag-and-drop frame's layout description.

#include "cdrDragDrop.h"

#include "Announcer.h"

TcdrDragDrop::TcdrDragDrop(QWidget* owner) : TFrame(owner)
{
    BuildLayout();
}

// Both lists drag themselves and take drops through the same two handlers.
TListBox* TcdrDragDrop::List(const char* name, QRect bounds, const QStringList& items)
{
    auto* list = Make<TListBox>(name, this, bounds);
    for (const QString& item : items)
        list->Items().Add(item);
    list->SetDragMode(dmAutomatic);
    list->OnDragOver = Bind<&TcdrDragDrop::lsDragOver>(this);
    list->OnDragDrop = Bind<&TcdrDragDrop::lsDragDrop>(this);
    AnnounceResultsOf(list);
    return list;
}

void TcdrDragDrop::BuildLayout()
{
    setObjectName(QStringLiteral("cdrDragDrop"));
    setGeometry(0, 0, 500, 240);

    lsDepart = List("lsDepart", {64, 16, 153, 209}, {"Départ 1", "Départ 2", "Départ 3", "Départ 4", "Départ 5"});
    lsDepart->setAccessibleName(QStringLiteral("Départ"));

    lsArrivee =
        List("lsArrivee", {280, 16, 153, 209}, {"Arrivée 1", "Arrivée 2", "Arrivée 3", "Arrivée 4", "Arrivée 5"});
    lsArrivee->setAccessibleName(QStringLiteral("Arrivée"));

    // Without a mouse: Alt and the arrow towards the other list, or a
    // double-click, moves the selected item over, as a drop does.
    lsDepart->SetOtherList(lsArrivee, Qt::Key_Right);
    lsArrivee->SetOtherList(lsDepart, Qt::Key_Left);
}
