// The layout of the "Date & Heure" page.

#include "Onglet.h"

#include "Announcer.h"

void TfrmOnglet::BuildDateHeurePage()
{
    lblDate = Make<TLabel>("lblDate", tbshtDateHeure, {0, 0, 3, 13});
    SetAlign(lblDate, alTop);
    lblDate->SetAutoSize(false);  // the band spans the page; its height follows the font
    lblDate->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblDate->SetColor(Qt::white);
    AnnounceResultsOf(lblDate);

    Calendar = Make<TCalendar>("Calendar", tbshtDateHeure, {8, 24, 345, 201});
    // Set before OnChange is bound, so CalendarChange cannot run on account of this call.
    Calendar->SetStartOfWeek(0);
    Calendar->setAccessibleName(QStringLiteral("Calendrier"));
    // CalendarChange is what writes lblDate, so this binding has to be in place before FormCreate
    // sets the date; the label gets no text here.
    Calendar->OnChange = Bind<&TfrmOnglet::CalendarChange>(this);

    // button refers to the form's own field, so the assignment in the loop fills sbtnPrevYear and
    // the rest. With a plain pointer they would stay null, and sbtnDateHeureClick, which compares
    // Sender with them, would match none.
    struct Step {
        TSpeedButton*& button;
        const char* name;
        int left;
        QString caption;
        QString meaning;
    };
    // clang-format off
    //        button         name            left  caption                  meaning for screen readers
    for (const Step& step : {Step{sbtnPrevYear,  "sbtnPrevYear",  120, QStringLiteral("<<"), QStringLiteral("Année précédente")},
                             Step{sbtnPrevMonth, "sbtnPrevMonth", 152, QStringLiteral("<"),  QStringLiteral("Mois précédent")},
                             Step{sbtnNextMonth, "sbtnNextMonth", 184, QStringLiteral(">"),  QStringLiteral("Mois suivant")},
                             Step{sbtnNextYear,  "sbtnNextYear",  216, QStringLiteral(">>"), QStringLiteral("Année suivante")}}) {
        // Lefts are 32 apart and buttons 23 wide, which leaves gaps of 9.
        step.button = Make<TSpeedButton>(step.name, tbshtDateHeure, {step.left, 232, 23, 22});
        step.button->SetCaption(step.caption);
        step.button->setAccessibleDescription(step.meaning);
        step.button->OnClick = Bind<&TfrmOnglet::sbtnDateHeureClick>(this);
    }
    // clang-format on

    gbHeure = Make<TGroupBox>("gbHeure", tbshtDateHeure, {400, 88, 121, 73});
    gbHeure->SetCaption(QStringLiteral("Heure courante"));

    // Placed relative to gbHeure; it has no text until Timer1Timer first runs.
    lblHeure = Make<TLabel>("lblHeure", gbHeure, {2, 31, 117, 24});
    // Keeps the width of 117, within which the time is centred.
    lblHeure->SetAutoSize(false);
    lblHeure->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}
