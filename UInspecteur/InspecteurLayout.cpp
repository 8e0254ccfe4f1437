// The inspector's layout description. Like the code window, it is a window of
// the program's own, so Qt's layouts place its controls.

#include "Inspecteur.h"

#include "program/OwnLayouts.h"

#include "Announcer.h"

#include <QBoxLayout>
#include <QSplitter>
#include <QTimer>

namespace {

// A label that names the control below it, for the eye and for a screen reader.
TLabel* Heading(const char* name, QWidget* parent, const QString& caption, QWidget* named)
{
    auto* label = Make<TLabel>(name, parent, {0, 0, 100, 13});
    label->SetCaption(caption);
    label->setBuddy(named);
    return label;
}

}  // namespace

void TfrmInspecteur::BuildLayout()
{
    setObjectName(QStringLiteral("frmInspecteur"));
    SetCaption(QStringLiteral("Inspecteur"));
    // The controls inside a margin, the status bar along the bottom edge.
    QBoxLayout* outer = LayoutColumn(Client(), 0);
    QBoxLayout* window = LayoutColumn(nullptr, OwnMargin);
    outer->addLayout(window, 1);

    // Made in tab order: Choisir, the components, the properties, the
    // equivalent line, the events, the buttons.
    QBoxLayout* top = LayoutRow();
    btnChoisir = Make<TButton>("btnChoisir", Client(), {0, 0, 90, 25});
    btnChoisir->SetCaption(QStringLiteral("C&hoisir"));
    btnChoisir->setToolTip(QStringLiteral("Choisir un contrôle dans la fenêtre (Ctrl+Maj+C)"));
    btnChoisir->OnClick = Bind<&TfrmInspecteur::btnChoisirClick>(this);
    lblFenetre = Make<TLabel>("lblFenetre", Client(), {0, 0, 300, 17});
    lblFenetre->SetAutoSize(false);
    top->addWidget(btnChoisir);
    top->addWidget(lblFenetre, 1);
    window->addLayout(top);

    splInspecteur = new QSplitter(Qt::Horizontal, Client());
    splInspecteur->setObjectName(QStringLiteral("splInspecteur"));
    splInspecteur->setChildrenCollapsible(false);
    window->addWidget(splInspecteur, 1);

    pnComposants = Make<TPanel>("pnComposants", splInspecteur, {0, 0, 220, 400});
    QBoxLayout* components = LayoutColumn(pnComposants, 0);
    tvComposants = Make<TTreeView>("tvComposants", pnComposants, {0, 0, 220, 380});
    tvComposants->setAccessibleName(QStringLiteral("Composants"));
    tvComposants->OnChange = Bind<&TfrmInspecteur::tvComposantsChange>(this);
    lblComposants = Heading("lblComposants", pnComposants, QStringLiteral("C&omposants"), tvComposants);
    components->addWidget(lblComposants);
    components->addWidget(tvComposants, 1);

    pnDetails = Make<TPanel>("pnDetails", splInspecteur, {0, 0, 400, 400});
    QBoxLayout* details = LayoutColumn(pnDetails, 0);
    grdProprietes = Make<TValueListEditor>("grdProprietes", pnDetails, {0, 0, 400, 220});
    grdProprietes->SetTitles(QStringLiteral("Propriété"), QStringLiteral("Valeur"));
    grdProprietes->setAccessibleName(QStringLiteral("Propriétés"));
    grdProprietes->OnValidate = Bind<&TfrmInspecteur::grdProprietesValidate>(this);
    grdProprietes->OnEditButtonClick = Bind<&TfrmInspecteur::grdProprietesEditButtonClick>(this);
    lblProprietes = Heading("lblProprietes", pnDetails, QStringLiteral("&Propriétés"), grdProprietes);
    details->addWidget(lblProprietes);
    details->addWidget(grdProprietes, 2);
    // A value the setter refused: the message, under the table.
    lblRefus = Make<TLabel>("lblRefus", pnDetails, {0, 0, 400, 17});
    lblRefus->SetAutoSize(false);
    lblRefus->setWordWrap(true);
    details->addWidget(lblRefus);

    // The line of code that does the last edit: a read-only field, so that a
    // screen reader reads it as text.
    QBoxLayout* code = LayoutRow();
    edCode = Make<TEdit>("edCode", pnDetails, {0, 0, 300, 21});
    edCode->setReadOnly(true);
    lblCode = Heading("lblCode", pnDetails, QStringLiteral("Code &équivalent :"), edCode);
    btnCopier = Make<TButton>("btnCopier", pnDetails, {0, 0, 75, 25});
    btnCopier->SetCaption(QStringLiteral("&Copier"));
    btnCopier->OnClick = Bind<&TfrmInspecteur::btnCopierClick>(this);
    code->addWidget(lblCode);
    code->addWidget(edCode, 1);
    code->addWidget(btnCopier);
    details->addLayout(code);
    AnnounceResultsOf(edCode);

    grdEvenements = Make<TValueListEditor>("grdEvenements", pnDetails, {0, 0, 400, 120});
    grdEvenements->SetTitles(QStringLiteral("Événement"), QStringLiteral("Gestionnaire"));
    grdEvenements->setAccessibleName(QStringLiteral("Événements"));
    grdEvenements->OnEditButtonClick = Bind<&TfrmInspecteur::grdEvenementsEditButtonClick>(this);
    lblEvenements = Heading("lblEvenements", pnDetails, QStringLiteral("É&vénements"), grdEvenements);
    details->addWidget(lblEvenements);
    details->addWidget(grdEvenements, 1);
    splInspecteur->setStretchFactor(0, 1);
    splInspecteur->setStretchFactor(1, 2);

    pnBoutons = Make<TPanel>("pnBoutons", Client(), {0, 0, 600, 25});
    QBoxLayout* buttons = LayoutRow();
    buttons->setContentsMargins(0, 0, 0, 0);
    pnBoutons->setLayout(buttons);
    btnRetablir = Make<TButton>("btnRetablir", pnBoutons, {0, 0, 75, 25});
    btnRetablir->SetCaption(QStringLiteral("&Rétablir"));
    btnRetablir->OnClick = Bind<&TfrmInspecteur::btnRetablirClick>(this);
    btnFermer = Make<TButton>("btnFermer", pnBoutons, {0, 0, 75, 25});
    btnFermer->SetCaption(QStringLiteral("Fermer"));
    btnFermer->SetCancel(true);
    btnFermer->OnClick = Bind<&TfrmInspecteur::btnFermerClick>(this);
    buttons->addStretch(1);
    buttons->addWidget(btnRetablir);
    buttons->addWidget(btnFermer);
    window->addWidget(pnBoutons);

    // What a setter caused, in one line; its hidden announcer speaks the
    // equivalent line after each edit.
    StatusBar = Make<TStatusBar>("StatusBar", Client(), {0, 0, 600, 19});
    StatusBar->AddPanel(600);
    // The layout would squeeze it to nothing: it keeps the height it is made with.
    StatusBar->setFixedHeight(StatusBar->Height());
    outer->addWidget(StatusBar);
    AnnounceResultsOf(StatusBar);

    FontDialog = new TFontDialog(this);
    FontDialog->setObjectName(QStringLiteral("FontDialog"));
    ColorDialog = new TColorDialog(this);
    ColorDialog->setObjectName(QStringLiteral("ColorDialog"));

    // A tool window, kept above the window it inspects (MoveTo); in it,
    // Ctrl+Shift+I and Ctrl+Shift+C act on that window.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    AddShortcuts(this, [this] { return window_.data(); });

    // Values are read again four times a second while the inspector shows.
    refresh_ = new QTimer(this);
    refresh_->setInterval(250);
    connect(refresh_, &QTimer::timeout, this, &TfrmInspecteur::Refresh);

    SetBounds(0, 0, 640, 520);
    // The inspector's own clicks are not the program's doing; its edits
    // and Rétablir are, as code run by the user: they stay in the journal.
    KeepOutOfJournal(this);
    grdProprietes->OnValidate.SetRecorded(true);
    grdProprietes->OnEditButtonClick.SetRecorded(true);
    btnRetablir->OnClick.SetRecorded(true);
}
