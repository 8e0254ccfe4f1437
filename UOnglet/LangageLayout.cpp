// The "Langage Pascal" page's layout description.

#include "Onglet.h"

#include "Announcer.h"

void TfrmOnglet::BuildLangagePage()
{
    lblJour = Make<TLabel>("lblJour", tbshtLangage, {0, 0, 3, 13});
    // The label spans the page once aligned, so its width of 3 does not matter and the sentence is
    // centred on the page.
    SetAlign(lblJour, alTop);
    lblJour->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AnnounceResultsOf(lblJour);

    btnJour = Make<TButton>("btnJour", tbshtLangage, {224, 56, 75, 25});
    btnJour->SetCaption(QStringLiteral("Quel Jour ?"));
    // btnJourClick gives lblJour its first text.
    btnJour->OnClick = Bind<&TfrmOnglet::btnJourClick>(this);
}
