/*
 * Checks the page where a button draws a day of the week and names it in a sentence on lblJour.
 * Objects that live for one scope stand in for the random draw or for the clock that seeds it,
 * which makes the outcome predictable while they exist. The label is not reset between tests, so
 * the one that expects it empty has to run before any click; Qt Test runs the slots in the order
 * they are declared.
 */
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "Windows.h"

#include <QSet>
#include <QTest>

class LangagePageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Windows::CreateProgramWindows(); }

    void labelIsEmptyUntilTheFirstClick() { QVERIFY(frmOnglet->lblJour->Caption().isEmpty()); }

    // Through the main window's command, as a user would.
    void theCommandShowsThePageWhereSpaceDrawsADay()
    {
        // Draw 5 is Samedi, counting from Lundi at 0. The answer lives until the end of the test,
        // so it covers the key press inside the modal window.
        const RandomDrawAnswer saturday([](int) { return 5; });
        TTabSheet* shownPage = nullptr;
        QString caption;
        QRect labelBounds;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnLangage, [&] {
            // Page, caption and bounds are read while the window is open and compared once it has
            // closed.
            shownPage = frmOnglet->PageControl->ActivePage();
            frmOnglet->btnJour->setFocus();
            // Space presses the button that has the focus, so the focus has to be set first.
            QTest::keyClick(frmOnglet->btnJour, Qt::Key_Space);
            Settle();
            caption = frmOnglet->lblJour->Caption();
            labelBounds = frmOnglet->lblJour->geometry();
        }));

        QCOMPARE(shownPage, frmOnglet->tbshtLangage);
        QCOMPARE(caption, QStringLiteral("Le jour tiré au sort est le Samedi, c'est le weekend"));
        // Across the whole top of the page, however long the text.
        QCOMPARE(labelBounds.topLeft(), QPoint(0, 0));
        QCOMPARE(labelBounds.width(), frmOnglet->tbshtLangage->width());
        QVERIFY(frmOnglet->lblJour->alignment() & Qt::AlignHCenter);
        QCOMPARE(frmOnglet->lblJour->Caption(), caption);  // kept while hidden
    }

    void captionNamesTheDrawnDay_data()
    {
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("caption");
        // Draws 0 to 4 are weekdays and end in "la semaine"; 5 and 6 end in "le weekend".
        QTest::newRow("0") << 0 << "Le jour tiré au sort est le Lundi, c'est la semaine";
        QTest::newRow("1") << 1 << "Le jour tiré au sort est le Mardi, c'est la semaine";
        QTest::newRow("2") << 2 << "Le jour tiré au sort est le Mercredi, c'est la semaine";
        QTest::newRow("3") << 3 << "Le jour tiré au sort est le Jeudi, c'est la semaine";
        QTest::newRow("4") << 4 << "Le jour tiré au sort est le Vendredi, c'est la semaine";
        QTest::newRow("5") << 5 << "Le jour tiré au sort est le Samedi, c'est le weekend";
        QTest::newRow("6") << 6 << "Le jour tiré au sort est le Dimanche, c'est le weekend";
    }
    void captionNamesTheDrawnDay()
    {
        QFETCH(int, draw);
        QFETCH(QString, caption);
        // Collects the range of every draw asked for. Comparing with a list of one 7 proves both
        // that a click draws once and that it draws among seven days.
        QList<int> ranges;
        const RandomDrawAnswer drawn([&](int range) {
            ranges << range;
            return draw;
        });
        frmOnglet->btnJour->click();
        QCOMPARE(ranges, QList<int>{7});
        QCOMPARE(frmOnglet->lblJour->Caption(), caption);
    }

    void everyClickReseedsFromTheClock()
    {
        const auto captionsOfClicks = [](int clicks) {
            QStringList captions;
            for (int i = 0; i < clicks; ++i) {
                frmOnglet->btnJour->click();
                captions << frmOnglet->lblJour->Caption();
            }
            return captions;
        };
        // A clock standing still gives the same day every time: nothing is
        // carried over from one click to the next.
        QStringList still;
        {
            // The inner block ends this answer before the moving clock below takes over.
            const RandomizeClockAnswer standingStill([] { return std::uint64_t(123456789); });
            still = captionsOfClicks(20);
        }
        // A set drops repeats, so twenty equal captions leave one element.
        QCOMPARE(QSet<QString>(still.begin(), still.end()).size(), 1);

        std::uint64_t ticks = 0;
        // Each reading is 1000 further on: 1000, 2000, 3000. The days that result depend on the
        // generator, so the test asks only for more than one distinct caption in twenty clicks.
        const RandomizeClockAnswer clockMoving([&] { return ticks += 1000; });
        const QStringList moving = captionsOfClicks(20);
        QVERIFY2(QSet<QString>(moving.begin(), moving.end()).size() > 1, qPrintable(moving.join('\n')));
    }
};

TABLORAMA_TEST(LangagePageTest)
#include "tst_LangagePage.moc"
