#pragma once
// Helpers for tests that drive the program's real windows.

#include "Dialogs.h"

#include <QStringList>
#include <vector>

class TfrmPrincipale;
class TfrmOnglet;
class QWidget;

namespace Windows {
// Creates both windows once, as start-up does, and shows the main window.
void CreateProgramWindows();
// Runs the program's loop briefly so posted work and the hint flow happen.
void Settle(int milliseconds = 20);
// Closes the tab window if it is shown, as its close box would.
void CloseTabWindow();
}  // namespace Windows

// Records the message boxes shown while it lives instead of showing them.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    std::vector<MessageBoxRequest> boxes;
    QStringList Texts() const;
};
