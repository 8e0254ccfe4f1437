// The handler of the "Langage Pascal" page.

#include "Days.h"
#include "Onglet.h"
#include "Random.h"

void TfrmOnglet::btnJourClick(TObject*)
{
    Randomize();  // afresh on every click: no draw depends on an earlier one
    const auto day = WeekDay(Random(DaysInWeek));
    const QString week =
        WorkingDays.Contains(day) ? QStringLiteral(", c'est la semaine") : QStringLiteral(", c'est le weekend");
    lblJour->SetCaption(QStringLiteral("Le jour tiré au sort est le ") + DayName(day) + week);
}
