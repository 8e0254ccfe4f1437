// The code window's layout description.

#include "Code.h"

#include "TextRules.h"

void TfrmCode::BuildLayout()
{
    setObjectName(QStringLiteral("frmCode"));
    SetCaption(QStringLiteral("Code"));

    // Made in tab order: the tree, the pages, the buttons.
    pnJournal = Make<TPanel>("pnJournal", Client(), {0, 0, 720, 168});
    SetAlign(pnJournal, alTop);
    lblEvenements = Make<TLabel>("lblEvenements", pnJournal, {8, 8, 100, 13});
    lblEvenements->SetCaption(QStringLiteral("Événements"));
    tvEvenements = Make<TTreeView>("tvEvenements", pnJournal, {8, 24, 704, 136});
    tvEvenements->setAccessibleName(QStringLiteral("Événements"));
    tvEvenements->OnChange = Bind<&TfrmCode::tvEvenementsChange>(this);

    pcCode = Make<TPageControl>("pcCode", Client(), {0, 168, 720, 280});
    SetAlign(pcCode, alClient);
    // Each page tells where its function is in the sources, above its code.
    struct CodePage {
        TTabSheet*& page;
        const char* name;
        QString caption;
        TLabel*& where;
        const char* whereName;
        TCodeView*& code;
        const char* codeName;
    };
    // clang-format off
    //                                   page               name                 caption                           where            name               code              name
    for (const CodePage& shown : {CodePage{tbshtGestionnaire, "tbshtGestionnaire", QStringLiteral("&Gestionnaire"), lblGestionnaire, "lblGestionnaire", codeGestionnaire, "codeGestionnaire"},
                                  CodePage{tbshtMiseEnPage,   "tbshtMiseEnPage",   QStringLiteral("&Mise en page"), lblMiseEnPage,   "lblMiseEnPage",   codeMiseEnPage,   "codeMiseEnPage"}}) {
        shown.page = pcCode->AddPage(shown.name, shown.caption);
        shown.where = Make<TLabel>(shown.whereName, shown.page, {0, 0, 712, 17});
        SetAlign(shown.where, alTop);
        shown.code = Make<TCodeView>(shown.codeName, shown.page, {0, 17, 712, 230});
        SetAlign(shown.code, alClient);
        shown.code->setAccessibleName(StripHotkey(shown.caption));
    }
    // clang-format on

    pnBoutons = Make<TPanel>("pnBoutons", Client(), {0, 448, 720, 40});
    SetAlign(pnBoutons, alBottom);
    btnCopier = Make<TButton>("btnCopier", pnBoutons, {548, 8, 75, 25});
    btnCopier->SetCaption(QStringLiteral("&Copier"));
    btnCopier->OnClick = Bind<&TfrmCode::btnCopierClick>(this);
    btnFermer = Make<TButton>("btnFermer", pnBoutons, {637, 8, 75, 25});
    btnFermer->SetCaption(QStringLiteral("Fermer"));
    btnFermer->SetCancel(true);
    btnFermer->OnClick = Bind<&TfrmCode::btnFermerClick>(this);

    SetBounds(200, 100, 720, 488);
    // What the user does here is not the program's own doing.
    KeepOutOfJournal(this);
}
