// The handlers of the tab window's frame.

#include "Onglet.h"

#include "Dialogs.h"
#include "UcdrDragDrop/cdrDragDrop.h"

TfrmOnglet* frmOnglet = nullptr;

void TfrmOnglet::FormCreate(TObject*)
{
    auto* frame = new TcdrDragDrop(this);
    frame->SetParent(tbshtDragDrop);
    // Centred once, for the page's size now; "/" rounds toward zero, as div does.
    frame->SetTop((tbshtDragDrop->height() - frame->height()) / 2);
    frame->SetLeft((tbshtDragDrop->width() - frame->width()) / 2);
    frame->OnClick = Bind<&TfrmOnglet::FrameClick>(this);
    // Last, so that the date sentence is there before the first showing.
    Calendar->SetCalendarDate(Now());
}

void TfrmOnglet::SpBtnClick(TObject* Sender)
{
    if (auto* speedButton = dynamic_cast<TSpeedButton*>(Sender))
        StatusBar->SetPanelText(1, QStringLiteral("Vous avez cliqué sur : ") + speedButton->objectName());
    else
        StatusBar->SetPanelText(1, QStringLiteral("Transtipage incorrect"));
}

void TfrmOnglet::FrameClick(TObject*)
{
    ShowMessage(QStringLiteral("J'ai été créé à l'exécution"));
}
