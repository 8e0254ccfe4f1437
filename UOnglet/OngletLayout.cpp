// The tab window's layout description: its frame and its five pages.

#include "Onglet.h"

#include "Announcer.h"

// Builds from the outside in: bars, page control, tab sheets, then the contents of four pages, and
// last the dialogs and the timer. The fifth sheet, tbshtDragDrop, is left empty for FormCreate to
// fill.
void TfrmOnglet::BuildLayout()
{
    setObjectName(QStringLiteral("frmOnglet"));
    SetCaption(QStringLiteral("frmOnglet"));
    // Only bound here. FormCreate uses tbshtDragDrop and Calendar, both still null at this point,
    // so it must not run before this method has built them.
    OnCreate = Bind<&TfrmOnglet::FormCreate>(this);

    StatusBar = Make<TStatusBar>("StatusBar", Client(), {0, 329, 536, 19});
    SetAlign(StatusBar, alBottom);
    StatusBar->AddPanel(200);
    // This is panel 1, the one SpBtnClick writes to.
    StatusBar->AddPanel(50);
    AnnounceResultsOf(StatusBar);

    PanelHaut = Make<TPanel>("PanelHaut", Client(), {0, 0, 536, 33});
    SetAlign(PanelHaut, alTop);

    plbtnTrans = Make<TButton>("plbtnTrans", PanelHaut, {160, 6, 91, 25});
    plbtnTrans->SetCaption(QStringLiteral("Test transtipage"));
    // Same handler as the arrows, but this sender is a TButton, so the cast to TSpeedButton gives
    // null and the panel reads "Transtipage incorrect".
    plbtnTrans->OnClick = Bind<&TfrmOnglet::SpBtnClick>(this);

    // button is a reference to the form's field, so the loop stores each new button in SpBtnLeft
    // and the others.
    struct Arrow {
        TSpeedButton*& button;
        const char* name;
        int left;
        QString glyph;
        QString spokenName;
    };
    // clang-format off
    //        button      name          left  glyph                                        spoken name
    for (const Arrow& arrow : {Arrow{SpBtnLeft,  "SpBtnLeft",   32, QStringLiteral(":/resources/glyphs/arrow-left.svg"),  QStringLiteral("Flèche gauche")},
                               Arrow{SpBtnUp,    "SpBtnUp",     64, QStringLiteral(":/resources/glyphs/arrow-up.svg"),    QStringLiteral("Flèche haut")},
                               Arrow{SpBtnDown,  "SpBtnDown",   96, QStringLiteral(":/resources/glyphs/arrow-down.svg"),  QStringLiteral("Flèche bas")},
                               Arrow{SpBtnRight, "SpBtnRight", 128, QStringLiteral(":/resources/glyphs/arrow-right.svg"), QStringLiteral("Flèche droite")}}) {
        arrow.button = Make<TSpeedButton>(arrow.name, PanelHaut, {arrow.left, 8, 23, 22});
        // Sharing one non-zero group makes the arrows exclusive: pressing one releases the others.
        arrow.button->SetGroupIndex(1);
        arrow.button->SetGlyph(arrow.glyph, 2);
        arrow.button->setAccessibleName(arrow.spokenName);
        arrow.button->OnClick = Bind<&TfrmOnglet::SpBtnClick>(this);
    }
    // clang-format on

    PageControl = Make<TPageControl>("PageControl", Client(), {0, 33, 536, 296});
    SetAlign(PageControl, alClient);
    // clang-format off
    tbshtPolice    = PageControl->AddPage("tbshtPolice", QStringLiteral("&Police"));
    // "&&" shows one ampersand, while a single "&" marks the access key.
    tbshtDateHeure = PageControl->AddPage("tbshtDateHeure", QStringLiteral("&Date && Heure"));
    tbshtGeo       = PageControl->AddPage("tbshtGeo", QStringLiteral("&Géographie"));
    tbshtLangage   = PageControl->AddPage("tbshtLangage", QStringLiteral("&Langage Pascal"));
    // The access key is R because D already belongs to the date page.
    tbshtDragDrop  = PageControl->AddPage("tbshtDragDrop", QStringLiteral("D&rag and Drop"));
    // clang-format on
    PageControl->SetActivePage(tbshtGeo);
    // The page builders use the tab sheets as parents, so they come after every AddPage.
    BuildPolicePage();
    BuildDateHeurePage();
    BuildGeoPage();
    BuildLangagePage();

    OpenDialog = new TOpenDialog(this);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    // Pairs of description and mask separated by bars. FilterIndex counts from 1, so text files
    // are offered first.
    OpenDialog->Filter = QStringLiteral("fichier texte|*.txt|fichier html|*.html");
    OpenDialog->FilterIndex = 1;
    FontDialog = new TFontDialog(this);
    FontDialog->setObjectName(QStringLiteral("FontDialog"));
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1Timer writes to lblHeure, which BuildDateHeurePage has created by now.
    Timer1->OnTimer = Bind<&TfrmOnglet::Timer1Timer>(this);

    // The height is the sum of the parts: 33 for the button bar, 296 for the pages and 19 for the
    // status bar make 348.
    SetBounds(238, 123, 536, 348);
    plbtnTrans->setFocus();  // first in tab order
}
