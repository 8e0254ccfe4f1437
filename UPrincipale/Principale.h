/*
 * Declares a window in which each command is a single TAction shared by its menu items and its
 * tool button. BuildLayout first makes the actions through Command, then builds the menus and
 * toolbars on them. Firing an action calls its Execute handler, and the handlers that open a given
 * page meet in ShowTabWindowOn.
 */
#pragma once
// The main window: seven commands, each reachable from the menu bar, the
// context menu, a toolbar button and a shortcut; a status bar that shows the
// hint of whatever is under the pointer.

#include "Actions.h"
#include "ComCtrls.h"
#include "Forms.h"
#include "Menus.h"

class TfrmPrincipale : public TForm {
    Q_OBJECT
public:
    // The pointers from here on are null until BuildLayout fills them.
    TImageList* imageList = nullptr;
    TActionList* actionList = nullptr;
    TAction* actnOuvrir = nullptr;
    TAction* actnQuitter = nullptr;
    TAction* actnPolice = nullptr;
    TAction* actnDate = nullptr;
    TAction* actnGeo = nullptr;
    TAction* actnLangage = nullptr;
    TAction* actnDrag = nullptr;

    TMainMenu* menuPrincipal = nullptr;
    TMenuItem* Fichier = nullptr;
    TMenuItem* Ouvrir = nullptr;
    TMenuItem* Quitter = nullptr;
    TMenuItem* Voir = nullptr;
    // Onglets and Onglet are separate entries of Voir; only Onglet holds the five page commands.
    TMenuItem* Onglets = nullptr;
    TMenuItem* Onglet = nullptr;
    TMenuItem* Police = nullptr;
    TMenuItem* Date = nullptr;
    TMenuItem* Geo = nullptr;
    TMenuItem* Language = nullptr;
    TMenuItem* Drag = nullptr;

    TPopupMenu* menuContextuel = nullptr;
    TMenuItem* mctOuvrir = nullptr;
    TMenuItem* mctQuitter = nullptr;
    // The separator between the two file commands and the page submenu.
    TMenuItem* N1 = nullptr;
    TMenuItem* mctOnglets = nullptr;
    TMenuItem* mctPolice = nullptr;
    TMenuItem* mctDate = nullptr;
    TMenuItem* mctGeo = nullptr;
    TMenuItem* mctLangage = nullptr;
    TMenuItem* mctDrag = nullptr;

    TStatusBar* stbrAide = nullptr;
    TControlBar* ControlBar = nullptr;
    TToolBar* tlbfFichier = nullptr;
    TToolButton* tlbtnOuvrir = nullptr;
    TToolButton* tlbtnQuitter = nullptr;
    TToolBar* tlbrVoir = nullptr;
    TToolButton* tlbtnPolice = nullptr;
    TToolButton* tlbtnDate = nullptr;
    TToolButton* tlbtnGeo = nullptr;
    TToolButton* tlbtnLangage = nullptr;
    TToolButton* tlbtnDrag = nullptr;

    void actnOuvrirExecute(TObject* Sender);
    void actnQuitterExecute(TObject* Sender);
    void actnPoliceExecute(TObject* Sender);
    void actnDateExecute(TObject* Sender);
    void actnGeoExecute(TObject* Sender);
    void actnLangageExecute(TObject* Sender);
    void actnDragExecute(TObject* Sender);

protected:
    void BuildLayout() override;

private:
    // page must be one of frmOnglet's own tab sheets.
    void ShowTabWindowOn(TTabSheet* page);
    // Needs actionList to exist, since it adds the new action there.
    TAction* Command(const char* name, const QString& caption, const QString& hint, int imageIndex,
                     const QKeySequence& shortcut, const TNotifyEvent& handler);
    // left is measured inside toolBar, and action must already be made.
    TToolButton* ToolButton(const char* name, TToolBar* toolBar, int left, TAction* action);
};

extern TfrmPrincipale* frmPrincipale;
