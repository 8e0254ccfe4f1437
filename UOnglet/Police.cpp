// The handlers of the "Police" page.

#include "Onglet.h"

void TfrmOnglet::ckClick(TObject*)
{
    TFontStyles style;  // all four flags clear
    if (ckGras->Checked())
        style |= fsBold;
    if (ckItalique->Checked())
        style |= fsItalic;
    if (ckSouligne->Checked())
        style |= fsUnderline;
    if (ckBarre->Checked())
        style |= fsStrikeOut;
    TFont font = FontOf(this);
    font.SetStyle(style);
    SetFontOf(this, font);
}

void TfrmOnglet::btnPoliceClick(TObject*)
{
    FontDialog->Font = FontOf(this);
    if (FontDialog->Execute())
        SetFontOf(this, FontDialog->Font);
    // Every box is set from this one reading, so the style that ckClick
    // builds after the last changed box is the reading itself.
    const TFontStyles style = FontOf(this).Style();
    ckGras->SetChecked(style.testFlag(fsBold));
    ckItalique->SetChecked(style.testFlag(fsItalic));
    ckSouligne->SetChecked(style.testFlag(fsUnderline));
    ckBarre->SetChecked(style.testFlag(fsStrikeOut));
}

void TfrmOnglet::btnListBoxClick(TObject*)
{
    const QString text = edtPolice->Text();
    if (text.isEmpty())
        return;
    lsPolice->Items().Add(text);
}

void TfrmOnglet::btnMemoClick(TObject*)
{
    const QString item = lsPolice->Items().Get(lsPolice->ItemIndex());
    memPolice->Lines().Add(item);
}

void TfrmOnglet::btnFichierClick(TObject*)
{
    if (!OpenDialog->Execute())
        return;
    memPolice->Lines().LoadFromFile(OpenDialog->FileName);
}
