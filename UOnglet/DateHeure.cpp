// The handlers of the "Date & Heure" page.

#include "Onglet.h"

void TfrmOnglet::CalendarChange(TObject*)
{
    // The double quotes inside the format mark literal text, so its letters are not read as date
    // fields.
    lblDate->SetCaption(
        FormatDateTime(QStringLiteral("\"La date sélectionnée est le \"dddd d mmmm yyyy"), Calendar->CalendarDate()));
}

void TfrmOnglet::sbtnDateHeureClick(TObject* Sender)
{
    // All four buttons share this handler; a sender that is none of them leaves the calendar
    // alone.
    if (Sender == sbtnPrevYear)
        Calendar->PrevYear();
    else if (Sender == sbtnPrevMonth)
        Calendar->PrevMonth();
    else if (Sender == sbtnNextMonth)
        Calendar->NextMonth();
    else if (Sender == sbtnNextYear)
        Calendar->NextYear();
}

void TfrmOnglet::Timer1Timer(TObject*)
{
    lblHeure->SetCaption(FormatDateTime(QStringLiteral("hh:mm:ss"), Now()));
}
