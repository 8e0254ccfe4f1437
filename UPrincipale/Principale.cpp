/*
 * Carries out the main window's commands, all but quitting by running the tab window modally. The
 * page commands go through ShowTabWindowOn, which needs frmOnglet and its pages already built.
 */
#include "Principale.h"

#include "Application.h"
#include "UOnglet/Onglet.h"

TfrmPrincipale* frmPrincipale = nullptr;

// The page is made active while the tab window is still hidden.
void TfrmPrincipale::ShowTabWindowOn(TTabSheet* page)
{
    frmOnglet->PageControl->SetActivePage(page);
    frmOnglet->ShowModal();
}

void TfrmPrincipale::actnOuvrirExecute(TObject*)
{
    // No page is chosen, so the one last active shows, or Géographie at first.
    frmOnglet->ShowModal();
}

void TfrmPrincipale::actnQuitterExecute(TObject*)
{
    Application->Terminate();
}

void TfrmPrincipale::actnPoliceExecute(TObject*)
{
    ShowTabWindowOn(frmOnglet->tbshtPolice);
}

void TfrmPrincipale::actnDateExecute(TObject*)
{
    ShowTabWindowOn(frmOnglet->tbshtDateHeure);
}

void TfrmPrincipale::actnGeoExecute(TObject*)
{
    ShowTabWindowOn(frmOnglet->tbshtGeo);
}

void TfrmPrincipale::actnLangageExecute(TObject*)
{
    ShowTabWindowOn(frmOnglet->tbshtLangage);
}

void TfrmPrincipale::actnDragExecute(TObject*)
{
    ShowTabWindowOn(frmOnglet->tbshtDragDrop);
}
