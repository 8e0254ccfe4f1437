// Tablorama's start-up: the main window first, then the tab window, then
// the message loop until the program is told to end.

#include "Application.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"

int main(int, char** argv)
{
    int ownPathOnly = 1;  // the program reads no argument
    TApplication application(ownPathOnly, argv);
    return Application->Start([] {
        Application->CreateForm(frmPrincipale);
        Application->CreateForm(frmOnglet);
    });
}
