#pragma once
// For benchmarks that time a page: the program's windows, created as
// start-up does, and the tab window shown on the page.

#include "UOnglet/Onglet.h"
#include "program/ProgramForms.h"

#include <QCoreApplication>

inline void ShowTabWindowOn(TTabSheet* TfrmOnglet::*page)
{
    CreateProgramForms();
    frmOnglet->PageControl->SetActivePage(frmOnglet->*page);
    frmOnglet->show();
    QCoreApplication::processEvents();
}
