#pragma once
// Helpers for tests that drive the program's real windows.

#include "Answers.h"
#include "Settle.h"

#include <QStringList>
#include <functional>

class TfrmPrincipale;
class TfrmOnglet;
class QObject;
class QWidget;
class TAction;
class TForm;

namespace Windows {
// Creates both windows once, as start-up does, and shows the main window.
void CreateProgramWindows();
// The program's windows: the top-level widgets that are forms.
QList<TForm*> ProgramWindows();
// A window and the components its layout named, of the layer's classes or
// the windows' own; Qt's classes, and the parts Qt names "qt_...", hold no
// property of ours.
QList<QObject*> NamedComponents(TForm* window);
// Closes the tab window if it is shown, as its close box would.
void CloseTabWindow();
// The names of the tab window's arrows that are down.
QStringList ArrowsDown();
// Runs trigger, which is expected to show the tab window modally; inside
// runs within the modal loop, then the tab window is closed. Returns
// whether inside ran.
bool WhileModal(const std::function<void()>& trigger, const std::function<void()>& inside);
// The same, the trigger being a command of the main window.
bool WhileModal(TAction* command, const std::function<void()>& inside);
// The same for any window that trigger shows modally.
bool WhileShown(QWidget* window, const std::function<void()>& trigger, const std::function<void()>& inside);
}  // namespace Windows
