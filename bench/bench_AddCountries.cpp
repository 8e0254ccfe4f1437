// Time "Ajouter" takes on the "Géographie" page as the countries grow in
// number: the handler alone, and with the repaint the user waits for.
// Adding the thousandth name should cost about what adding the tenth does.
// Medians, since a busy machine makes single timings jump.
//
// Run: QT_QPA_PLATFORM=offscreen ./bench_AddCountries

#include "Application.h"
#include "Median.h"
#include "TabWindow.h"

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

constexpr int Samples = 41;

struct Timing {
    double handler;  // microseconds
    double shown;    // microseconds, repaint included
};

Timing AddCountry()
{
    const int number = frmOnglet->rgPays->Items().Count();
    frmOnglet->cmbsPays->SetText(QStringLiteral("Pays %1").arg(number, 5, 10, QLatin1Char('0')));
    QElapsedTimer timer;
    timer.start();
    frmOnglet->btnAjouter->click();
    const double handler = double(timer.nsecsElapsed()) / 1000.0;
    QCoreApplication::processEvents();
    return {handler, double(timer.nsecsElapsed()) / 1000.0};
}

// Grows the list to just below count, then times Samples additions around it.
Timing TimingAround(int count)
{
    while (frmOnglet->rgPays->Items().Count() < count - Samples / 2)
        AddCountry();
    std::vector<double> handler, shown;
    for (int i = 0; i < Samples; ++i) {
        const Timing timing = AddCountry();
        handler.push_back(timing.handler);
        shown.push_back(timing.shown);
    }
    return {Median(handler), Median(shown)};
}

}  // namespace

int main(int, char** argv)
{
    int ownPathOnly = 1;
    TApplication application(ownPathOnly, argv);
    ShowTabWindowOn(&TfrmOnglet::tbshtGeo);

    std::printf("names   \"Ajouter\" (us)   with repaint (us)\n");
    for (int count : {10, 100, 1000}) {
        const Timing timing = TimingAround(count);
        std::printf("%5d   %13.1f   %17.1f\n", count, timing.handler, timing.shown);
    }
    frmOnglet->hide();
    Application->DestroyForms();
    return 0;
}
