#pragma once
// The program's windows, created in start-up order: the first one created
// becomes the main window.

void CreateProgramForms();
