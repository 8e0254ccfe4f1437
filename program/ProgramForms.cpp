#include "ProgramForms.h"

#include "Application.h"
#include "UCode/Code.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"

void CreateProgramForms()
{
    Application->CreateForm(frmPrincipale);
    Application->CreateForm(frmOnglet);
    Application->CreateForm(frmCode);
    // F1 in any window opens the code window on it.
    Application->OnHelp = Bind<&TfrmCode::ApplicationHelp>(frmCode);
}
