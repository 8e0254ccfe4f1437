#pragma once
// The code window that F1 opens over the main window or the tab window: the
// handlers that events have run, the whole function of the selected one, and
// the layout that builds its component, all read from the sources that were
// compiled into the program.

#include "CodeView.h"
#include "ComCtrls.h"
#include "EventJournal.h"
#include "Forms.h"
#include "ListBoxes.h"
#include "SourceFiles.h"
#include "StdCtrls.h"

#include <vector>

class TfrmCode : public TForm {
    Q_OBJECT
public:
    TPanel* pnJournal = nullptr;
    TLabel* lblEvenements = nullptr;
    TListBox* lsEvenements = nullptr;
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
    void lsEvenementsClick(TObject* Sender);
    void btnCopierClick(TObject* Sender);
    void btnFermerClick(TObject* Sender);

    // The journal as F1 found it, in the list's order.
    const std::vector<TJournalRow>& Rows() const { return rows_; }

protected:
    void BuildLayout() override;

private:
    void ShowJournal();
    int RowToSelect(const TEventBase* focused) const;
    void ShowRow(int index);
    void CentreOver(QWidget* window);

    std::vector<TJournalRow> rows_;
    TSourceFiles sources_{QStringLiteral(":/sources")};
};

extern TfrmCode* frmCode;
