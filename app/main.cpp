// Tablorama's start-up: the application, then its windows, the main one
// first, then the message loop until the program is told to end.

#include "Application.h"
#include "program/ProgramForms.h"

int main(int, char** argv)
{
    int ownPathOnly = 1;  // the program reads no argument
    TApplication application(ownPathOnly, argv);
    application.setDesktopFileName(QStringLiteral(TABLORAMA_APP_ID));  // the desktop's name for it
    return Application->Start(CreateProgramForms);
}
