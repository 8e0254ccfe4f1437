// What a whole repaint of each window costs: the main window, and the tab
// window on each of its pages. The program keeps no images of the style's
// drawings (Qt's pixmap cache is off, see Application.cpp); beside it, the
// same repaints with the cache at Qt's default bound, once it holds every
// image the window needs.
//
// Run: QT_QPA_PLATFORM=offscreen ./bench_paint [repaints per window, 200 by default]

#include "Application.h"
#include "Median.h"
#include "TabWindow.h"
#include "UPrincipale/Principale.h"

#include <QElapsedTimer>
#include <QPixmapCache>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int QtDefaultCacheKiB = 10240;

// Microseconds for one repaint of the window, whole.
double RepaintMicroseconds(QWidget* window, int repaints)
{
    window->repaint();  // the first paint lays text out and fills the caches
    std::vector<double> samples;
    for (int i = 0; i < repaints; ++i) {
        QElapsedTimer timer;
        timer.start();
        window->repaint();
        samples.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    return Median(samples);
}

void PrintRow(const char* window, QWidget* widget, int repaints)
{
    const int programLimit = QPixmapCache::cacheLimit();
    const double uncached = RepaintMicroseconds(widget, repaints);
    QPixmapCache::setCacheLimit(QtDefaultCacheKiB);
    const double cached = RepaintMicroseconds(widget, repaints);
    QPixmapCache::clear();
    QPixmapCache::setCacheLimit(programLimit);
    std::printf("%-28s %12.0f %15.0f\n", window, uncached, cached);
}

}  // namespace

int main(int argc, char** argv)
{
    const int repaints = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    int ownPathOnly = 1;
    TApplication application(ownPathOnly, argv);
    ShowTabWindowOn(&TfrmOnglet::tbshtPolice);
    std::printf("Pixmap cache bound in the program: %d KiB\n", QPixmapCache::cacheLimit());
    std::printf("window, page                 program (us)  cache on (us)\n");

    frmOnglet->hide();
    frmPrincipale->show();
    QCoreApplication::processEvents();
    PrintRow("main window", frmPrincipale, repaints);
    frmOnglet->show();
    for (TTabSheet* page : {frmOnglet->tbshtPolice, frmOnglet->tbshtDateHeure, frmOnglet->tbshtGeo,
                            frmOnglet->tbshtLangage, frmOnglet->tbshtDragDrop}) {
        frmOnglet->PageControl->SetActivePage(page);
        QCoreApplication::processEvents();
        PrintRow(qPrintable(QStringLiteral("tab window, %1").arg(page->objectName())), frmOnglet, repaints);
    }
    frmOnglet->hide();
    Application->DestroyForms();
    return 0;
}
