// The handlers of the "Géographie" page.

#include "Countries.h"
#include "Onglet.h"

namespace {

bool HoldsCountry(const TStrings& names, const QString& pays)
{
    for (int i = 0; i < names.Count(); ++i)
        if (SameCountry(names.Get(i), pays))
            return true;
    return false;
}

// Each name is written back at its place, so the selection stays where it is.
void RewriteNames(TStrings& names, QString (*convert)(const QString&))
{
    const int count = names.Count();
    for (int i = 0; i < count; ++i)
        names.Put(i, convert(names.Get(i)));
}

}  // namespace

void TfrmOnglet::btnAjouterClick(TObject*)
{
    const QString pays = cmbsPays->Text();
    if (pays.isEmpty() || HoldsCountry(rgPays->Items(), pays))
        return;
    rgPays->Items().Add(pays);
}

void TfrmOnglet::btnMajusculeClick(TObject*)
{
    RewriteNames(rgPays->Items(), AllCapitals);
}

void TfrmOnglet::btnMinusculeClick(TObject*)
{
    RewriteNames(rgPays->Items(), AllLower);
}

void TfrmOnglet::btnNormalClick(TObject*)
{
    RewriteNames(rgPays->Items(), NormalCase);
}
