#include "ComCtrls.h"
#include "TestRegistry.h"

#include <QTest>
#include <vector>

namespace {
// A bar of two bands of four buttons in a window, as the main window has.
struct BandsInAWindow {
    QWidget window;
    TControlBar* bar = new TControlBar(&window);
    std::vector<TToolBar*> bands;

    BandsInAWindow()
    {
        window.resize(400, 100);
        for (int b = 0; b < 2; ++b) {
            auto* band = new TToolBar(bar);
            bar->AddBand(band);
            for (int i = 0; i < 4; ++i)
                band->AddButton(new TToolButton(band));
            bands.push_back(band);
        }
        SetBarWidth(400);
        window.show();
    }

    void SetBarWidth(int width)
    {
        bar->setGeometry(0, 0, width, 33);
        QTest::qWait(10);
    }
};
}  // namespace

class ControlBarTest : public QObject {
    Q_OBJECT
private slots:
    void aBandIsClippedRatherThanFolded_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("room for both") << 400;
        QTest::newRow("second band short") << 150;
        QTest::newRow("second band a sliver") << 58;
        QTest::newRow("first band short") << 40;
        QTest::newRow("no room") << 0;
    }
    // However narrow the bar, a band keeps all its buttons: its end is cut
    // off by the bar's edge, never folded into Qt's overflow button. Widened
    // again, the bands sit side by side as before.
    void aBandIsClippedRatherThanFolded()
    {
        QFETCH(int, width);
        BandsInAWindow fixture;
        fixture.SetBarWidth(width);
        for (TToolBar* band : fixture.bands) {
            QVERIFY(band->width() >= band->sizeHint().width());
            for (QToolButton* button : band->findChildren<QToolButton*>()) {
                const bool ours = qobject_cast<TToolButton*>(button);
                QCOMPARE(button->isVisibleTo(&fixture.window), ours);
            }
        }
        fixture.SetBarWidth(400);
        QCOMPARE(fixture.bands[0]->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(fixture.bands[1]->geometry().topLeft(), QPoint(fixture.bands[0]->width(), 0));
    }
};

TABLORAMA_TEST(ControlBarTest)
#include "tst_ControlBar.moc"
