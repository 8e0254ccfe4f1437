// The code window's layout description. It is a window of the program's own,
// not of the tour, so Qt's layouts place its controls: they follow the
// window's size.

#include "Code.h"

#include "program/OwnLayouts.h"

#include "TextRules.h"

#include <QBoxLayout>
#include <QCompleter>
#include <QSplitter>
#include <QStandardItemModel>

// Builds the code window once: the event tree above, and under it a search box and two tabbed code
// pages, with the buttons at the bottom. Each control is wired to a handler in Code.cpp, and
// pages_ receives pointers to the controls of its page, so that one set of path functions serves
// both. Selecting a tree row starts a new path on each page; links and searches then add steps to
// it. The layout must be complete before a journal is shown, since those functions use the
// pointers unchecked.
void TfrmCode::BuildLayout()
{
    setObjectName(QStringLiteral("frmCode"));
    SetCaption(QStringLiteral("Code"));
    QBoxLayout* window = LayoutColumn(Client(), OwnMargin);

    // Made in tab order: the tree, the search box, the pages, the buttons.
    lblEvenements = Make<TLabel>("lblEvenements", Client(), {0, 0, 100, 13});
    lblEvenements->SetCaption(QStringLiteral("Événements"));
    window->addWidget(lblEvenements);
    splCode = new QSplitter(Qt::Vertical, Client());
    // The inspector leaves the splitter out of its component tree in spite of this name, because
    // its class name begins with Q.
    splCode->setObjectName(QStringLiteral("splCode"));
    splCode->setChildrenCollapsible(false);
    window->addWidget(splCode, 1);
    tvEvenements = Make<TTreeView>("tvEvenements", splCode, {0, 0, 704, 136});
    tvEvenements->setAccessibleName(QStringLiteral("Événements"));
    // A row carries its index in listed_, which the handler reads back through SelectedData; a
    // negative index clears both pages.
    tvEvenements->OnChange = Bind<&TfrmCode::tvEvenementsChange>(this);

    // Made after the tree with the same splitter as parent, so the tree is pane 0 and this panel
    // pane 1, the indexes the stretch factors below use.
    pnCode = Make<TPanel>("pnCode", splCode, {0, 0, 704, 300});
    QBoxLayout* code = LayoutColumn(pnCode, 0);
    QBoxLayout* search = LayoutRow();
    lblRechercher = Make<TLabel>("lblRechercher", pnCode, {0, 0, 80, 13});
    lblRechercher->SetCaption(QStringLiteral("Rechercher :"));
    edRecherche = Make<TEdit>("edRecherche", pnCode, {0, 0, 300, 21});
    edRecherche->setAccessibleName(QStringLiteral("Rechercher"));
    edRecherche->setPlaceholderText(QStringLiteral("Une partie d'un nom : Get, TListBox…"));
    lblRechercher->setBuddy(edRecherche);
    // Filled at the first F1, when the index is read.
    auto* completer = new QCompleter(new QStandardItemModel(this), edRecherche);
    // Matching uses the bare name that FillSearch stores under this role, not the displayed text
    // with its file and line. Typing "Strings.cpp" therefore doesn't bring up every symbol of that
    // file, while "get" does find "TStrings::Get".
    completer->setCompletionRole(Qt::UserRole);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(12);
    edRecherche->setCompleter(completer);
    // The overload that passes an index is needed: the handler reads the symbol's pointer from the
    // row, at Qt::UserRole + 1, and the name alone could not tell two symbols of the same name
    // apart.
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this, &TfrmCode::edRechercheChoose);
    connect(edRecherche, &QLineEdit::returnPressed, this, &TfrmCode::edRechercheReturnPressed);
    search->addWidget(lblRechercher);
    search->addWidget(edRecherche, 1);
    code->addLayout(search);

    pcCode = Make<TPageControl>("pcCode", pnCode, {0, 0, 704, 280});
    code->addWidget(pcCode, 1);
    splCode->setStretchFactor(0, 1);
    splCode->setStretchFactor(1, 2);
    // Each page has its path, back and forward along it, and tells where its
    // code is in the sources, above the code.
    struct CodePage {
        // The members are references, so assigning through them sets the window's own fields and
        // its entry in pages_, even though the loop holds each CodePage as const.
        TCodePage& shown;
        TTabSheet*& page;
        const char* name;
        QString caption;
        TButton*& back;
        const char* backName;
        TButton*& forward;
        const char* forwardName;
        TLabel*& path;
        const char* pathName;
        TLabel*& where;
        const char* whereName;
        TCodeView*& code;
        const char* codeName;
    };
    // The order counts: ShowHandler puts the function on pages_[0] and the component's layout on
    // pages_[1], and ActivePage and PageOf fall back to the first.
    for (const CodePage& made :
         {CodePage{pages_[0], tbshtGestionnaire, "tbshtGestionnaire", QStringLiteral("&Gestionnaire"),
                   btnGestionnairePrecedent, "btnGestionnairePrecedent", btnGestionnaireSuivant,
                   "btnGestionnaireSuivant", lblGestionnaireChemin, "lblGestionnaireChemin", lblGestionnaire,
                   "lblGestionnaire", codeGestionnaire, "codeGestionnaire"},
          CodePage{pages_[1], tbshtMiseEnPage, "tbshtMiseEnPage", QStringLiteral("&Mise en page"),
                   btnMiseEnPagePrecedent, "btnMiseEnPagePrecedent", btnMiseEnPageSuivant, "btnMiseEnPageSuivant",
                   lblMiseEnPageChemin, "lblMiseEnPageChemin", lblMiseEnPage, "lblMiseEnPage", codeMiseEnPage,
                   "codeMiseEnPage"}}) {
        made.page = pcCode->AddPage(made.name, made.caption);
        QBoxLayout* page = LayoutColumn(made.page, OwnSpacing);
        QBoxLayout* path = LayoutRow();
        made.back = Make<TButton>(made.backName, made.page, {0, 0, 90, 25});
        made.back->SetCaption(QStringLiteral("◀ Précédent"));
        made.back->setAccessibleName(QStringLiteral("Précédent"));
        made.back->setToolTip(QStringLiteral("Précédent (Alt+Gauche)"));
        // The handler acts on the active page and ignores its sender, so both pages' buttons and
        // the keyboard action can share it.
        made.back->OnClick = Bind<&TfrmCode::actPrecedentExecute>(this);
        made.forward = Make<TButton>(made.forwardName, made.page, {0, 0, 90, 25});
        made.forward->SetCaption(QStringLiteral("Suivant ▶"));
        made.forward->setAccessibleName(QStringLiteral("Suivant"));
        made.forward->setToolTip(QStringLiteral("Suivant (Alt+Droite)"));
        made.forward->OnClick = Bind<&TfrmCode::actSuivantExecute>(this);
        made.path = Make<TLabel>(made.pathName, made.page, {0, 0, 500, 17});
        made.path->SetAutoSize(false);
        path->addWidget(made.back);
        path->addWidget(made.forward);
        path->addWidget(made.path, 1);
        page->addLayout(path);
        made.where = Make<TLabel>(made.whereName, made.page, {0, 0, 700, 17});
        made.where->SetAutoSize(false);
        page->addWidget(made.where);
        made.code = Make<TCodeView>(made.codeName, made.page, {0, 0, 700, 230});
        made.code->setAccessibleName(StripHotkey(made.caption));
        made.code->OnFollowLink = Bind<&TfrmCode::codeFollowLink>(this);
        page->addWidget(made.code, 1);
        // The values follow the declaration order of TCodePage, where the place label comes before
        // the path label. Both are TLabel pointers, as both buttons are TButton pointers, so a
        // swap would still compile. The path starts empty with at = -1, which lets Go resize the
        // stops to 0 before it adds the first.
        made.shown = {made.page, made.where, made.path, made.back, made.forward, made.code, {}, -1, {}};
    }

    pnBoutons = Make<TPanel>("pnBoutons", Client(), {0, 0, 704, 25});
    QBoxLayout* buttons = LayoutRow();
    buttons->setContentsMargins(0, 0, 0, 0);
    pnBoutons->setLayout(buttons);
    btnCopier = Make<TButton>("btnCopier", pnBoutons, {0, 0, 75, 25});
    btnCopier->SetCaption(QStringLiteral("&Copier"));
    btnCopier->OnClick = Bind<&TfrmCode::btnCopierClick>(this);
    btnFermer = Make<TButton>("btnFermer", pnBoutons, {0, 0, 75, 25});
    btnFermer->SetCaption(QStringLiteral("Fermer"));
    btnFermer->SetCancel(true);
    btnFermer->OnClick = Bind<&TfrmCode::btnFermerClick>(this);
    buttons->addStretch(1);
    buttons->addWidget(btnCopier);
    buttons->addWidget(btnFermer);
    window->addWidget(pnBoutons);

    // The keys of an IDE: Alt+Left and Alt+Right along the path, Ctrl+F to
    // search, F3 to find the searched text again in the code.
    actionList = new TActionList(this);
    struct Command {
        TAction*& action;
        QKeySequence key;
        TNotifyEvent handler;
    };
    // These shortcuts don't depend on the buttons being enabled, so the back and forward handlers
    // check the ends of the path themselves.
    for (const Command& command :
         {Command{actPrecedent, QKeySequence(Qt::ALT | Qt::Key_Left), Bind<&TfrmCode::actPrecedentExecute>(this)},
          Command{actSuivant, QKeySequence(Qt::ALT | Qt::Key_Right), Bind<&TfrmCode::actSuivantExecute>(this)},
          Command{actRechercher, QKeySequence(Qt::CTRL | Qt::Key_F), Bind<&TfrmCode::actRechercherExecute>(this)},
          Command{actTrouverSuivant, QKeySequence(Qt::Key_F3), Bind<&TfrmCode::actTrouverSuivantExecute>(this)}}) {
        command.action = new TAction(this);
        command.action->SetShortCut(command.key);
        command.action->OnExecute = command.handler;
        actionList->Add(command.action);
    }

    // Only the size lasts: OpenOver centres the window over its owner before each showing, which
    // replaces this position.
    SetBounds(200, 100, 760, 560);
    // What the user does here is not the program's own doing.
    KeepOutOfJournal(this);
}
