// The main window's layout description.

#include "Principale.h"

#include <QApplication>
#include <QIcon>

// Makes one command complete: an action owned by the form, with its texts, image, shortcut and
// handler, listed in actionList. The caller keeps the returned pointer to hang menu items and tool
// buttons on.
TAction* TfrmPrincipale::Command(const char* name, const QString& caption, const QString& hint, int imageIndex,
                                 const QKeySequence& shortcut, const TNotifyEvent& handler)
{
    auto* action = new TAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->SetCaption(caption);
    // A hint has a short part before the bar and a long part after it. Both are given the same
    // text, so "Quitter l'application" serves the pop-up hint and the status bar alike.
    action->SetHint(hint + u'|' + hint);
    action->SetImageIndex(imageIndex);
    action->SetShortCut(shortcut);
    action->OnExecute = handler;
    // actionList is used without a test, so BuildLayout creates it before its first call to
    // Command.
    actionList->Add(action);
    return action;
}

// Adds a button of 23 by 22 that takes what it shows and does from the action, so nothing is bound
// to OnClick here.
TToolButton* TfrmPrincipale::ToolButton(const char* name, TToolBar* toolBar, int left, TAction* action)
{
    auto* button = Make<TToolButton>(name, toolBar, {left, 2, 23, 22});
    button->SetAction(action);
    // Make has already given the button its parent; this call also enters it in the toolbar's own
    // list.
    toolBar->AddButton(button);
    return button;
}

// The order follows the dependencies: image list, action list, actions, then the menus and
// toolbars that take the actions as arguments. An action used before its Command call would still
// be null.
void TfrmPrincipale::BuildLayout()
{
    setObjectName(QStringLiteral("frmPrincipale"));
    SetCaption(QStringLiteral("Tablorama"));
    // Set on the application, so it is the default icon for its other windows too.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/tablorama.svg")));

    imageList = new TImageList(this, QStringLiteral(":/resources/icons"));
    actionList = new TActionList(this);
    // The image numbers given to Command are looked up in this list.
    actionList->Images = imageList;

    using F = TfrmPrincipale;
    // clang-format off
    //                     name           caption                   hint (short = long)               image  shortcut                              handler
    actnOuvrir  = Command("actnOuvrir",  QStringLiteral("&Ouvrir"),         QStringLiteral("Ouvrir fenetre Onglet"),        126, QKeySequence(QStringLiteral("Ctrl+O")), Bind<&F::actnOuvrirExecute>(this));
    actnQuitter = Command("actnQuitter", QStringLiteral("&Quitter"),        QStringLiteral("Quitter l'application"),         90, QKeySequence(QStringLiteral("Ctrl+Q")), Bind<&F::actnQuitterExecute>(this));
    actnPolice  = Command("actnPolice",  QStringLiteral("&Police"),         QStringLiteral("Ouvrir onglet Police"),         138, QKeySequence(QStringLiteral("Ctrl+P")), Bind<&F::actnPoliceExecute>(this));
    // The caption doubles the ampersand because a single one would mark an access key; the hint is
    // written with just one.
    actnDate    = Command("actnDate",    QStringLiteral("&Date && Heure"),  QStringLiteral("Ouvrir onglet Date & Heure"),    78, QKeySequence(QStringLiteral("Ctrl+D")), Bind<&F::actnDateExecute>(this));
    actnGeo     = Command("actnGeo",     QStringLiteral("&Géographie"),     QStringLiteral("Ouvrir onglet Géographie"),     146, QKeySequence(QStringLiteral("Ctrl+G")), Bind<&F::actnGeoExecute>(this));
    actnLangage = Command("actnLangage", QStringLiteral("&Langage Pascal"), QStringLiteral("Ouvrir onglet Langage Pascal"), 252, QKeySequence(QStringLiteral("Ctrl+L")), Bind<&F::actnLangageExecute>(this));
    // Ctrl+R matches the access key in "D&rag", as Ctrl+D is taken by actnDate.
    actnDrag    = Command("actnDrag",    QStringLiteral("D&rag and Drop"),  QStringLiteral("Ouvrir onglet Drag and Drop"),  200, QKeySequence(QStringLiteral("Ctrl+R")), Bind<&F::actnDragExecute>(this));
    // clang-format on

    menuPrincipal = new TMainMenu(this);
    menuPrincipal->setObjectName(QStringLiteral("menuPrincipal"));
    // Creating the menu with the form as owner does not make it the window's menu bar; this does.
    SetMenu(menuPrincipal);
    // clang-format off
    Fichier  = menuPrincipal->Add(NewItem("Fichier", QStringLiteral("&Fichier")));
    // Items made from an action carry out that command; those made from a caption, such as Fichier
    // and Voir, serve as headings.
    Ouvrir   = Fichier->Add(NewItem("Ouvrir", actnOuvrir));
    Quitter  = Fichier->Add(NewItem("Quitter", actnQuitter));
    Voir     = menuPrincipal->Add(NewItem("Voir", QStringLiteral("&Voir")));
    // This item and the next have no action of their own and borrow the hint of one, another
    // reason for the actions to come first.
    Onglets  = Voir->Add(NewItem("Onglets", QStringLiteral("Onglets"), actnPolice->Hint()));
    Onglet   = Voir->Add(NewItem("Onglet", QStringLiteral("Onglet"), actnDate->Hint()));
    // The page commands go under Onglet, in the same order as the tabs of the tab window.
    Police   = Onglet->Add(NewItem("Police", actnPolice));
    Date     = Onglet->Add(NewItem("Date", actnDate));
    Geo      = Onglet->Add(NewItem("Geo", actnGeo));
    Language = Onglet->Add(NewItem("Language", actnLangage));
    Drag     = Onglet->Add(NewItem("Drag", actnDrag));
    // clang-format on

    menuContextuel = new TPopupMenu(this);
    menuContextuel->setObjectName(QStringLiteral("menuContextuel"));
    // Makes this the menu that opens on a right click in the form.
    PopupMenu = menuContextuel;
    // clang-format off
    mctOuvrir  = menuContextuel->Add(NewItem("mctOuvrir", actnOuvrir));
    mctQuitter = menuContextuel->Add(NewItem("mctQuitter", actnQuitter));
    // A caption of "-" makes a separator line, not an item that can be chosen.
    N1         = menuContextuel->Add(NewItem("N1", QStringLiteral("-")));
    mctOnglets = menuContextuel->Add(NewItem("mctOnglets", QStringLiteral("Onglets")));
    // The same action objects as in the menu bar, so a change to one shows in both menus.
    mctPolice  = mctOnglets->Add(NewItem("mctPolice", actnPolice));
    mctDate    = mctOnglets->Add(NewItem("mctDate", actnDate));
    mctGeo     = mctOnglets->Add(NewItem("mctGeo", actnGeo));
    mctLangage = mctOnglets->Add(NewItem("mctLangage", actnLangage));
    mctDrag    = mctOnglets->Add(NewItem("mctDrag", actnDrag));
    // clang-format on

    stbrAide = Make<TStatusBar>("stbrAide", Client(), {0, 310, 536, 19});
    // Its top of 310 and height of 19 add up to 329, the window height set at the end.
    SetAlign(stbrAide, alBottom);
    stbrAide->AddPanel(300);
    stbrAide->AddPanel(50);
    // The bar shows the long part of the current hint by itself, which is why Command fills that
    // part in.
    stbrAide->SetAutoHint(true);

    ControlBar = Make<TControlBar>("ControlBar", Client(), {0, 0, 536, 33});
    SetAlign(ControlBar, alTop);
    tlbfFichier = Make<TToolBar>("tlbfFichier", ControlBar, {11, 2, 54, 26});
    tlbfFichier->SetCaption(QStringLiteral("tlbfFichier"));
    // Being a child of ControlBar is not enough: the toolbar is also added as a band.
    ControlBar->AddBand(tlbfFichier);
    // clang-format off
    tlbtnOuvrir  = ToolButton("tlbtnOuvrir", tlbfFichier, 0, actnOuvrir);
    // Starts at 23, the width of the first button, so the two touch; they end at 46 in a bar 54
    // wide.
    tlbtnQuitter = ToolButton("tlbtnQuitter", tlbfFichier, 23, actnQuitter);
    // clang-format on

    tlbrVoir = Make<TToolBar>("tlbrVoir", ControlBar, {81, 2, 121, 26});
    tlbrVoir->SetCaption(QStringLiteral("tlbrVoir"));
    // Added second, so the page commands follow the file commands; its left of 81 clears the first
    // bar, which ends at 11 + 54 = 65.
    ControlBar->AddBand(tlbrVoir);
    // clang-format off
    tlbtnPolice  = ToolButton("tlbtnPolice", tlbrVoir, 0, actnPolice);
    tlbtnDate    = ToolButton("tlbtnDate", tlbrVoir, 23, actnDate);
    tlbtnGeo     = ToolButton("tlbtnGeo", tlbrVoir, 46, actnGeo);
    tlbtnLangage = ToolButton("tlbtnLangage", tlbrVoir, 69, actnLangage);
    // Each left is a multiple of 23; this last button ends at 92 + 23 = 115, within the bar's 121.
    // A sixth would need a wider bar.
    tlbtnDrag    = ToolButton("tlbtnDrag", tlbrVoir, 92, actnDrag);
    // clang-format on

    SetBounds(199, 125, 536, 329);
}
