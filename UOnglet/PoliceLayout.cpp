// The layout description of the "Police" page and of the two dialogs it uses.

#include "Onglet.h"

// The handlers bound here also use OpenDialog and FontDialog, which BuildLayout creates only after
// this method returns. That works because the pointers are read at the click, not at the binding.
void TfrmOnglet::BuildPolicePage()
{
    gpPolice = Make<TGroupBox>("gpPolice", tbshtPolice, {8, 8, 185, 113});
    gpPolice->SetCaption(QStringLiteral("Styles de Police"));

    // Each style box shows its own style whatever the window font is.
    struct StyleBox {
        // A reference to the form's field: the loop fills ckGras and the others through it, and
        // ckClick and btnPoliceClick then read those fields.
        TCheckBox*& box;
        const char* name;
        int top;
        QString caption;
        TFontStyle style;
    };
    // clang-format off
    //                               box         name          top  caption                          own style
    for (const StyleBox& styleBox : {StyleBox{ckGras,     "ckGras",     16, QStringLiteral("Gras"),     fsBold},
                                     StyleBox{ckItalique, "ckItalique", 40, QStringLiteral("Italique"), fsItalic},
                                     StyleBox{ckSouligne, "ckSouligne", 64, QStringLiteral("Souligné"), fsUnderline},
                                     StyleBox{ckBarre,    "ckBarre",    88, QStringLiteral("Barre"),    fsStrikeOut}}) {
        // Tops are relative to gpPolice; the last box ends at 88 + 17 = 105, inside the group's
        // height of 113.
        styleBox.box = Make<TCheckBox>(styleBox.name, gpPolice, {8, styleBox.top, 97, 17});
        styleBox.box->SetCaption(styleBox.caption);
        // A fresh default font for each box, so no style carries over from the box before.
        TFont own(DefaultFont());
        own.SetStyle(styleBox.style);
        SetOwnFont(styleBox.box, own);
        // ckClick ignores its sender and reads all four boxes, so no box may be toggled before the
        // loop has created the last one.
        styleBox.box->OnClick = Bind<&TfrmOnglet::ckClick>(this);
    }
    // clang-format on

    pnPolice = Make<TPanel>("pnPolice", tbshtPolice, {208, 16, 305, 241});

    // Positions are relative to pnPolice, which stands at 208, 16: left 16 here is 224 on the
    // page.
    LabelPolice = Make<TLabel>("LabelPolice", pnPolice, {16, 16, 66, 13});
    LabelPolice->SetCaption(QStringLiteral("Saisir du texte"));

    // 112 + 193 = 305, the width of the panel, so a wider field would be cut off.
    edtPolice = Make<TEdit>("edtPolice", pnPolice, {112, 16, 193, 21});
    edtPolice->setAccessibleName(QStringLiteral("Texte à ajouter"));

    lsPolice = Make<TListBox>("lsPolice", pnPolice, {16, 48, 129, 185});
    lsPolice->setAccessibleName(QStringLiteral("Liste"));
    // Item "1" is at index 0 and "9" at index 8; btnListBoxClick appends after them.
    for (int item = 1; item <= 9; ++item)
        lsPolice->Items().Add(QString::number(item));

    memPolice = Make<TMemo>("memPolice", pnPolice, {160, 48, 145, 185});
    memPolice->setAccessibleName(QStringLiteral("Mémo"));
    // Starting text only: btnMemoClick adds lines after it, and loading a file replaces it.
    memPolice->Lines().SetText(QStringLiteral("rat\r\nbuffle\r\ntigre\r\nchat\r\ndragon\r\nserpent\r\n"
                                              "cheval\r\nbouc\r\nsinge\r\ncoq\r\nchien\r\ncochon\r\n"));

    // The four buttons are children of the page, not of pnPolice, and so line up under gpPolice,
    // which ends at 8 + 113 = 121.
    btnListBox = Make<TButton>("btnListBox", tbshtPolice, {8, 128, 185, 25});
    btnListBox->SetCaption(QStringLiteral("Ajouter un element a la ListBox"));
    btnListBox->OnClick = Bind<&TfrmOnglet::btnListBoxClick>(this);

    btnMemo = Make<TButton>("btnMemo", tbshtPolice, {8, 160, 185, 25});
    btnMemo->SetCaption(QStringLiteral("Ajouter au memo"));
    btnMemo->OnClick = Bind<&TfrmOnglet::btnMemoClick>(this);

    btnFichier = Make<TButton>("btnFichier", tbshtPolice, {8, 192, 185, 25});
    btnFichier->SetCaption(QStringLiteral("Charger un fichier dans le memo"));
    btnFichier->OnClick = Bind<&TfrmOnglet::btnFichierClick>(this);

    btnPolice = Make<TButton>("btnPolice", tbshtPolice, {64, 232, 75, 25});
    btnPolice->SetCaption(QStringLiteral("Police"));
    // The handler also sets the four style boxes again from the window font, even when the dialog
    // is cancelled.
    btnPolice->OnClick = Bind<&TfrmOnglet::btnPoliceClick>(this);
}
