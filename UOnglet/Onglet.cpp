// The handlers of the tab window's frame.

#include "Onglet.h"

TfrmOnglet* frmOnglet = nullptr;

void TfrmOnglet::FormCreate(TObject*)
{
    // Builds what the layout cannot hold; the steps arrive with the pages.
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
