/*
 * Checks that a message box opens in the middle of the screen's free area and not over the active
 * window, by measuring it from a timer while ShowMessage waits.
 */
#include "Dialogs.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    // On an X display Qt used to place the box before it had its final size.
    void centredOnTheScreenWhateverWindowIsActive()
    {
        QWidget active;
        active.setGeometry(20, 30, 300, 400);
        active.show();
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));

        QRect shown;
        // Must be set before ShowMessage, which returns only once the box is closed: the timer
        // fires in the box's own event loop and closes it.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            shown = box->frameGeometry();
            box->close();
        });
        ShowMessage(QStringLiteral("Un message assez long pour que la boîte prenne sa largeur"));

        QVERIFY(shown.isValid());
        const QPoint screenCentre = active.screen()->availableGeometry().center();
        // The tolerance covers halves lost to rounding, in x and y together.
        QVERIFY2((shown.center() - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centred at %1,%2, screen at %3,%4")
                                .arg(shown.center().x())
                                .arg(shown.center().y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
    }
};

TABLORAMA_TEST(MessageBoxesTest)
#include "tst_MessageBoxes.moc"
