#pragma once
// The code window that F1 opens over the main window or the tab window: the
// user's actions, most recent first, each with the runs of handlers it
// caused, nested as one caused another, with what each received; the
// program's own runs; the handlers of the focused control. Beside them, the
// whole function of the selected handler and the layout that builds its
// component, read from the sources that were compiled into the program.

#include "CodeView.h"
#include "ComCtrls.h"
#include "EventJournal.h"
#include "Forms.h"
#include "SourceFiles.h"
#include "StdCtrls.h"
#include "TreeViews.h"

#include <vector>

class TfrmCode : public TForm {
    Q_OBJECT
public:
    TPanel* pnJournal = nullptr;
    TLabel* lblEvenements = nullptr;
    TTreeView* tvEvenements = nullptr;
    TPageControl* pcCode = nullptr;
    TTabSheet* tbshtGestionnaire = nullptr;
    TLabel* lblGestionnaire = nullptr;
    TCodeView* codeGestionnaire = nullptr;
    TTabSheet* tbshtMiseEnPage = nullptr;
    TLabel* lblMiseEnPage = nullptr;
    TCodeView* codeMiseEnPage = nullptr;
    TPanel* pnBoutons = nullptr;
    TButton* btnCopier = nullptr;
    TButton* btnFermer = nullptr;

    void ApplicationHelp(TObject* Sender);
    void tvEvenementsChange(TObject* Sender);
    void btnCopierClick(TObject* Sender);
    void btnFermerClick(TObject* Sender);

    // A handler the tree lists: one that ran, or one bound to the focused control.
    struct TListedHandler {
        QString component;
        const char* eventName = "";
        std::string_view handler;
        TSourcePlace binding;
    };
    // What the selected item stands for, or null.
    const TListedHandler* SelectedHandler() const;

protected:
    void BuildLayout() override;

private:
    void ShowJournal(const std::vector<const TEventBase*>& focused);
    int ShowActions(const std::vector<TJournalAction>& actions, const QString& heading);
    void ShowBoundHandlers(const std::vector<const TEventBase*>& focused);
    int Listed(const TListedHandler& handler);
    void ShowHandler(int index);
    void CentreOver(QWidget* window);

    std::vector<TListedHandler> listed_;
    TSourceFiles sources_{QStringLiteral(":/sources")};
};

extern TfrmCode* frmCode;
