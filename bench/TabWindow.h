#pragma once
// For benchmarks that time a page: the program's windows, created as
// start-up does, and the tab window shown on the page.

#include "Application.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"

inline void ShowTabWindowOn(TTabSheet* TfrmOnglet::*page)
{
    Application->CreateForm(frmPrincipale);
    Application->CreateForm(frmOnglet);
    frmOnglet->PageControl->SetActivePage(frmOnglet->*page);
    frmOnglet->show();
    QCoreApplication::processEvents();
}
