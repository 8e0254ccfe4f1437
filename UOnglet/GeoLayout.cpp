// The layout description of the "Géographie" page.

#include "Onglet.h"

#include "Announcer.h"

#include <QAbstractItemView>

void TfrmOnglet::BuildGeoPage()
{
    // Sits above cmbsPays, which is the control the sentence speaks of.
    lblGeo = Make<TLabel>("lblGeo", tbshtGeo, {360, 16, 113, 13});
    lblGeo->SetCaption(QStringLiteral("Saisir ou choisir un pays"));

    rgPays = Make<TRadioGroup>("rgPays", tbshtGeo, {8, 8, 297, 249});
    rgPays->SetCaption(QStringLiteral("Pays du monde"));
    rgPays->SetColumns(2);
    // Comes before the names are added, so the group is already registered when its items arrive.
    AnnounceResultsOf(rgPays);
    // These names go straight into Items, without the HoldsCountry test that btnAjouterClick
    // makes, so the list itself must hold no duplicate.
    for (const QString& pays : {QStringLiteral("France"), QStringLiteral("Islande"), QStringLiteral("Espagne"),
                                QStringLiteral("Australie"), QStringLiteral("Norvége"), QStringLiteral("Corée")})
        rgPays->Items().Add(pays);

    // Only offers names: btnAjouterClick reads its text and copies it to rgPays. None of these six
    // is in the group at the start, so each can be added once; after that "CANADA" is refused as
    // well as "Canada".
    cmbsPays = Make<TComboBox>("cmbsPays", tbshtGeo, {344, 48, 145, 21});
    for (const QString& pays : {QStringLiteral("Canada"), QStringLiteral("Egypte"), QStringLiteral("Gabon"),
                                QStringLiteral("Italie"), QStringLiteral("Maroc"), QStringLiteral("Tunisie")})
        cmbsPays->Items().Add(pays);
    cmbsPays->setAccessibleName(QStringLiteral("Pays à ajouter"));
    // The drop-down list is a widget of its own, so it needs its own accessible name.
    cmbsPays->view()->setAccessibleName(QStringLiteral("Liste des pays"));

    btnAjouter = Make<TButton>("btnAjouter", tbshtGeo, {384, 104, 75, 25});
    btnAjouter->SetCaption(QStringLiteral("Ajouter"));
    btnAjouter->OnClick = Bind<&TfrmOnglet::btnAjouterClick>(this);

    btnMajuscule = Make<TButton>("btnMajuscule", tbshtGeo, {384, 144, 75, 25});
    btnMajuscule->SetCaption(QStringLiteral("MAJUSCULE"));
    // This button and the two below rewrite the names in rgPays and leave those in cmbsPays as
    // they are.
    btnMajuscule->OnClick = Bind<&TfrmOnglet::btnMajusculeClick>(this);

    btnMinuscule = Make<TButton>("btnMinuscule", tbshtGeo, {384, 184, 75, 25});
    btnMinuscule->SetCaption(QStringLiteral("minuscule"));
    btnMinuscule->OnClick = Bind<&TfrmOnglet::btnMinusculeClick>(this);

    btnNormal = Make<TButton>("btnNormal", tbshtGeo, {384, 224, 75, 25});
    btnNormal->SetCaption(QStringLiteral("Normal"));
    btnNormal->OnClick = Bind<&TfrmOnglet::btnNormalClick>(this);
}
