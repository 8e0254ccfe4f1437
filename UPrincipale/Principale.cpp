#include "Principale.h"

#include "Application.h"
#include "UOnglet/Onglet.h"

TfrmPrincipale* frmPrincipale = nullptr;

void TfrmPrincipale::actnOuvrirExecute(TObject*)
{
    frmOnglet->ShowModal();
}

void TfrmPrincipale::actnQuitterExecute(TObject*)
{
    Application->Terminate();
}

void TfrmPrincipale::actnPoliceExecute(TObject*)
{
    frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
    frmOnglet->ShowModal();
}

void TfrmPrincipale::actnDateExecute(TObject*)
{
    frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtDateHeure);
    frmOnglet->ShowModal();
}

void TfrmPrincipale::actnGeoExecute(TObject*)
{
    frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtGeo);
    frmOnglet->ShowModal();
}

void TfrmPrincipale::actnLangageExecute(TObject*)
{
    frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtLangage);
    frmOnglet->ShowModal();
}

void TfrmPrincipale::actnDragExecute(TObject*)
{
    frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtDragDrop);
    frmOnglet->ShowModal();
}
