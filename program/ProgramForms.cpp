#include "ProgramForms.h"

#include "Application.h"
#include "UCode/Code.h"
#include "UInspecteur/Inspecteur.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"

void CreateProgramForms()
{
    Application->CreateForm(frmPrincipale);
    Application->CreateForm(frmOnglet);
    Application->CreateForm(frmCode);
    // F1 in any window opens the code window on it.
    Application->OnHelp = Bind<&TfrmCode::ApplicationHelp>(frmCode);
    // Ctrl+Shift+I in any of them opens the inspector on it.
    Application->CreateForm(frmInspecteur);
    for (TForm* window :
         {static_cast<TForm*>(frmPrincipale), static_cast<TForm*>(frmOnglet), static_cast<TForm*>(frmCode)})
        frmInspecteur->Watch(window);
}
