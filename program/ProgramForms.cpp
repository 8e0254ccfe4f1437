#include "ProgramForms.h"

#include "Application.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"

void CreateProgramForms()
{
    Application->CreateForm(frmPrincipale);
    Application->CreateForm(frmOnglet);
}
