#pragma once
// The code window that F1 opens over the main window or the tab window: the
// user's actions, most recent first, each with the runs of handlers it
// caused, nested as one caused another, with what each received; the
// program's own runs; the handlers of the focused control. Beside them, the
// whole function of the selected handler and the layout that builds its
// component, read from the sources that were compiled into the program.
// Every name in that code leads on to its definition, the layer's included,
// as the compiler resolved it.

#include "Actions.h"
#include "CodeView.h"
#include "ComCtrls.h"
#include "Edits.h"
#include "EventJournal.h"
#include "Forms.h"
#include "SourceFiles.h"
#include "StdCtrls.h"
#include "TreeViews.h"

#include <QModelIndex>
#include <vector>

class QSplitter;

class TfrmCode : public TForm {
    Q_OBJECT
public:
    TLabel* lblEvenements = nullptr;
    QSplitter* splCode = nullptr;
    TTreeView* tvEvenements = nullptr;
    TPanel* pnCode = nullptr;
    TLabel* lblRechercher = nullptr;
    TEdit* edRecherche = nullptr;
    TPageControl* pcCode = nullptr;
    TTabSheet* tbshtGestionnaire = nullptr;
    TButton* btnGestionnairePrecedent = nullptr;
    TButton* btnGestionnaireSuivant = nullptr;
    TLabel* lblGestionnaireChemin = nullptr;
    TLabel* lblGestionnaire = nullptr;
    TCodeView* codeGestionnaire = nullptr;
    TTabSheet* tbshtMiseEnPage = nullptr;
    TButton* btnMiseEnPagePrecedent = nullptr;
    TButton* btnMiseEnPageSuivant = nullptr;
    TLabel* lblMiseEnPageChemin = nullptr;
    TLabel* lblMiseEnPage = nullptr;
    TCodeView* codeMiseEnPage = nullptr;
    TPanel* pnBoutons = nullptr;
    TButton* btnCopier = nullptr;
    TButton* btnFermer = nullptr;
    TActionList* actionList = nullptr;
    TAction* actPrecedent = nullptr;
    TAction* actSuivant = nullptr;
    TAction* actRechercher = nullptr;
    TAction* actTrouverSuivant = nullptr;

    void ApplicationHelp(TObject* Sender);
    // Opens over the window on one event's handler, the journal beside it.
    void OpenOnHandler(const TEventBase& event, TForm* window);
    void tvEvenementsChange(TObject* Sender);
    void codeFollowLink(TObject* Sender);
    void actPrecedentExecute(TObject* Sender);
    void actSuivantExecute(TObject* Sender);
    void actRechercherExecute(TObject* Sender);
    void actTrouverSuivantExecute(TObject* Sender);
    void edRechercheChoose(const QModelIndex& found);
    void edRechercheReturnPressed();
    void btnCopierClick(TObject* Sender);
    void btnFermerClick(TObject* Sender);

    // A handler the tree lists: one that ran, or one bound to the focused
    // control, or the function that raised a run's error.
    struct TListedHandler {
        QString component;
        const char* eventName = "";
        QString handler;  // qualified: "TfrmOnglet::btnMemoClick"
        TSourcePlace binding;
        TSourcePlace raisedAt;  // the line that raised, for an error's row
    };
    // What the selected item stands for, or null.
    const TListedHandler* SelectedHandler() const;
    // The names on the active page's path, from where it started: "btnMemoClick",
    // "TListBox::Items", "TStrings::Get".
    QStringList Path() const;
    // The embedded sources and the compiler's index of them.
    const TSourceFiles& Sources() const { return sources_; }

protected:
    void BuildLayout() override;

private:
    // One place on a page's path: the name the path line gives it and what it shows.
    struct TCodeStop {
        QString name;
        std::optional<TSourceExtract> extract;
    };
    struct TCodePage {
        TTabSheet* sheet = nullptr;
        TLabel* where = nullptr;
        TLabel* path = nullptr;
        TButton* back = nullptr;
        TButton* forward = nullptr;
        TCodeView* code = nullptr;
        std::vector<TCodeStop> stops;
        int at = -1;
        std::vector<const TSymbol*> links;  // what each of the code's links leads to
        // The names of the stops from the first to the one shown.
        QStringList Taken() const;
    };

    void FillSearch();
    void ShowJournal(const std::vector<const TEventBase*>& focused, const TEventBase* chosen = nullptr);
    int ShowActions(const std::vector<TJournalAction>& actions, const QString& heading);
    void ShowRun(const TJournalRun& run, std::vector<QTreeWidgetItem*>& callers);
    int ShowBoundHandlers(const std::vector<const TEventBase*>& focused, const TEventBase* chosen);
    int Listed(const TListedHandler& handler);
    void ShowHandler(int index);
    void OpenOver(TForm* window);
    void CentreOver(QWidget* window);

    TCodePage& ActivePage();
    TCodePage& PageOf(const QObject* control);
    void StartPath(TCodePage& page, TCodeStop stop);
    void Go(TCodePage& page, TCodeStop stop);
    void GoTo(TCodePage& page, const TSymbol& symbol);
    void ShowStop(TCodePage& page);
    void ShowPathLine(TCodePage& page);

    std::vector<TListedHandler> listed_;
    TCodePage pages_[2];
    TSourceFiles sources_{QStringLiteral(":/sources")};
};

extern TfrmCode* frmCode;
