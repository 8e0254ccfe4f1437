/*
 * Tests a timer whose OnTimer handler throws: the error has to appear in a message box and the
 * ticks have to go on, with one box open at a time. The boxes are answered in code, and
 * QTRY_VERIFY runs the event loop that the ticks need.
 */
#include "Answers.h"
#include "Exceptions.h"
#include "TestRegistry.h"
#include "Timers.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

class TimersTest : public QObject {
    Q_OBJECT
private slots:
    void failedTickIsShownAndTheTimerGoesOn()
    {
        MessageBoxRecorder boxes;
        TTimer timer(nullptr);
        timer.SetInterval(10);
        int ticks = 0;
        timer.OnTimer = [&](TObject*) {
            // Throws on the first tick alone, so one box is expected however many ticks follow.
            if (++ticks == 1)
                throw EConvertError(QStringLiteral("Argument incorrect pour l'encodage de date"));
        };
        QTRY_VERIFY(ticks >= 3);
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Argument incorrect pour l'encodage de date.")});
        QCOMPARE(boxes.boxes.front().icon, QMessageBox::Critical);
    }

    void failingTicksNeverStackErrorBoxes()
    {
        int open = 0;
        int mostOpenAtOnce = 0;
        int shown = 0;
        const MessageBoxAnswer answer([&](const MessageBoxRequest&) {
            // Counts nested boxes: a second one opened from this one's loop would raise the peak
            // to 2.
            mostOpenAtOnce = std::max(mostOpenAtOnce, ++open);
            // The box's own loop runs here, and ticks keep falling due.
            QEventLoop box;
            QTimer::singleShot(30, &box, &QEventLoop::quit);
            box.exec();
            --open;
            ++shown;
        });
        TTimer timer(nullptr);
        timer.SetInterval(5);
        timer.OnTimer = [](TObject*) { throw EConvertError(QStringLiteral("Argument incorrect")); };
        QTRY_VERIFY(shown >= 3);
        QCOMPARE(mostOpenAtOnce, 1);
    }
};

TABLORAMA_TEST(TimersTest)
#include "tst_Timers.moc"
