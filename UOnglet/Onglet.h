#pragma once
// The tab window: a button bar, five pages and a status bar. Created hidden
// at start-up, shown modally by the main window's commands, only hidden when
// closed, so everything changed on it is still there at the next showing.

#include "Buttons.h"
#include "Calendars.h"
#include "CheckBoxes.h"
#include "ComCtrls.h"
#include "ComboBoxes.h"
#include "Edits.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "GroupBoxes.h"
#include "ListBoxes.h"
#include "Memos.h"
#include "RadioGroups.h"
#include "StdCtrls.h"
#include "Timers.h"

class TfrmOnglet : public TForm {
    Q_OBJECT
public:
    // The frame of the window.
    TStatusBar* StatusBar = nullptr;
    TPanel* PanelHaut = nullptr;
    TSpeedButton* SpBtnLeft = nullptr;
    TSpeedButton* SpBtnUp = nullptr;
    TSpeedButton* SpBtnDown = nullptr;
    TSpeedButton* SpBtnRight = nullptr;
    TButton* plbtnTrans = nullptr;
    TPageControl* PageControl = nullptr;
    TTabSheet* tbshtPolice = nullptr;
    TTabSheet* tbshtDateHeure = nullptr;
    TTabSheet* tbshtGeo = nullptr;
    TTabSheet* tbshtLangage = nullptr;
    TTabSheet* tbshtDragDrop = nullptr;
    TOpenDialog* OpenDialog = nullptr;
    TFontDialog* FontDialog = nullptr;
    TTimer* Timer1 = nullptr;

    void FormCreate(TObject* Sender);
    void SpBtnClick(TObject* Sender);

    // The "Police" page: the window font's styles, a list and a memo.
    TGroupBox* gpPolice = nullptr;
    TCheckBox* ckGras = nullptr;
    TCheckBox* ckItalique = nullptr;
    TCheckBox* ckSouligne = nullptr;
    TCheckBox* ckBarre = nullptr;
    TPanel* pnPolice = nullptr;
    TLabel* LabelPolice = nullptr;
    TEdit* edtPolice = nullptr;
    TListBox* lsPolice = nullptr;
    TMemo* memPolice = nullptr;
    TButton* btnListBox = nullptr;
    TButton* btnMemo = nullptr;
    TButton* btnFichier = nullptr;
    TButton* btnPolice = nullptr;
    void BuildPolicePage();
    void ckClick(TObject* Sender);
    void btnPoliceClick(TObject* Sender);
    void btnListBoxClick(TObject* Sender);
    void btnMemoClick(TObject* Sender);
    void btnFichierClick(TObject* Sender);

    // The "Date & Heure" page: a month calendar, the sentence naming its date, a clock.
    TLabel* lblDate = nullptr;
    TCalendar* Calendar = nullptr;
    TSpeedButton* sbtnPrevYear = nullptr;
    TSpeedButton* sbtnPrevMonth = nullptr;
    TSpeedButton* sbtnNextMonth = nullptr;
    TSpeedButton* sbtnNextYear = nullptr;
    TGroupBox* gbHeure = nullptr;
    TLabel* lblHeure = nullptr;
    void BuildDateHeurePage();
    void CalendarChange(TObject* Sender);
    void sbtnDateHeureClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);

    // The "Géographie" page: countries as radio buttons, their case rewritten.
    TLabel* lblGeo = nullptr;
    TRadioGroup* rgPays = nullptr;
    TComboBox* cmbsPays = nullptr;
    TButton* btnAjouter = nullptr;
    TButton* btnMajuscule = nullptr;
    TButton* btnMinuscule = nullptr;
    TButton* btnNormal = nullptr;
    void BuildGeoPage();
    void btnAjouterClick(TObject* Sender);
    void btnMajusculeClick(TObject* Sender);
    void btnMinusculeClick(TObject* Sender);
    void btnNormalClick(TObject* Sender);

    // The "Langage Pascal" page: a day of the week drawn at random.
    TLabel* lblJour = nullptr;
    TButton* btnJour = nullptr;
    void BuildLangagePage();
    void btnJourClick(TObject* Sender);

    // The drag-and-drop page: FormCreate puts a frame on it; no field keeps it.
    void FrameClick(TObject* Sender);

protected:
    void BuildLayout() override;
};

extern TfrmOnglet* frmOnglet;
