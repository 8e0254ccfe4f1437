/*
 * Drives the date page of the shared frmOnglet window with clicks, keys and direct calls, and
 * checks the calendar's date, the sentence in lblDate and the clock in lblHeure. The window and
 * its date live on from one test to the next, so tests that move the date first choose their own
 * starting day. Most then create a ChangeRecorder, which must come after that first move so that
 * it holds only the changes caused by the action under test. Format settings are pinned before a
 * date is set whose sentence is compared.
 */
#include "PinnedFormatSettings.h"
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "Windows.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The tables hold only the part after this text, and the tests join the two before comparing.
const QString SentenceStart = QStringLiteral("La date sélectionnée est le ");

// Records the date of every change the page's calendar reports, and still
// lets the page rewrite its sentence.
class ChangeRecorder {
public:
    // The page's handler is saved here, before the body replaces it.
    ChangeRecorder() : pageHandler_(frmOnglet->Calendar->OnChange)
    {
        // The lambda keeps a pointer to this recorder, so the recorder must not be destroyed or
        // moved while the handler is installed.
        frmOnglet->Calendar->OnChange = [this](TObject* sender) {
            // The date is read before the page's own handler runs, and each report adds an entry,
            // so dates passed through on the way are kept as well as the last one.
            dates << DateOf(frmOnglet->Calendar->CalendarDate());
            pageHandler_(sender);
        };
    }
    // Restoring in the destructor also covers a failed QCOMPARE, which returns early from the
    // test.
    ~ChangeRecorder() { frmOnglet->Calendar->OnChange = pageHandler_; }
    QList<QDate> dates;

private:
    TNotifyEvent pageHandler_;
};

void StartOn(const QDate& date)
{
    frmOnglet->Calendar->SetCalendarDate(EncodeDate(date.year(), date.month(), date.day()));
}

// The match is exact, and an unknown caption gives null, which mouseClick cannot use. A caption in
// a table must therefore be one of the four on the buttons.
TSpeedButton* ButtonCaptioned(const QString& caption)
{
    for (TSpeedButton* button :
         {frmOnglet->sbtnPrevYear, frmOnglet->sbtnPrevMonth, frmOnglet->sbtnNextMonth, frmOnglet->sbtnNextYear})
        if (button->text() == caption)
            return button;
    return nullptr;
}

QString Sentence()
{
    return frmOnglet->lblDate->Caption();
}

}  // namespace

class DateHeurePageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Windows::CreateProgramWindows();
        // Read before any test moves the date: what start-up left.
        startDate_ = frmOnglet->Calendar->CalendarDate();
        startSentence_ = Sentence();

        // The window is shared, so the page that was active is kept for cleanupTestCase to put
        // back.
        pageBefore_ = frmOnglet->PageControl->ActivePage();
        frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtDateHeure);
        frmOnglet->show();
        // Clicks need a window that is on screen. If this check fails, QTest runs none of the test
        // methods.
        QVERIFY(QTest::qWaitForWindowExposed(frmOnglet));
    }
    void cleanupTestCase()
    {
        frmOnglet->hide();
        frmOnglet->PageControl->SetActivePage(pageBefore_);
    }

    void startUpSetsTodayWithItsTime()
    {
        QCOMPARE(DateOf(startDate_), QDate::currentDate());
        // A TDateTime counts days, with the time of day as the fraction, so a value above Date()
        // has a time in it. The second condition allows for a run just after midnight, when the
        // fraction can be zero.
        QVERIFY(startDate_ > Date() || QTime::currentTime() < QTime(0, 0, 5));  // the time of day is kept
        QVERIFY(startSentence_.startsWith(SentenceStart));
        QVERIFY(startSentence_.endsWith(QString::number(QDate::currentDate().year())));
    }

    void navigation_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QStringList>("buttons");
        // Holds each date the calendar reports, in order, not just the final one.
        QTest::addColumn<QList<QDate>>("changes");
        QTest::addColumn<QString>("sentence");
        // clang-format off
        QTest::newRow("> into a leap February")
            << QDate(2008, 1, 31) << QStringList{">"} << QList<QDate>{QDate(2008, 2, 29)}
            << "Vendredi 29 Février 2008";
        QTest::newRow("> into a common February")
            << QDate(2009, 1, 31) << QStringList{">"} << QList<QDate>{QDate(2009, 2, 28)} << "Samedi 28 Février 2009";
        QTest::newRow("< into a leap February")
            << QDate(2008, 3, 31) << QStringList{"<"} << QList<QDate>{QDate(2008, 2, 29)}
            << "Vendredi 29 Février 2008";
        QTest::newRow("< into a common February")
            << QDate(2009, 3, 31) << QStringList{"<"} << QList<QDate>{QDate(2009, 2, 28)} << "Samedi 28 Février 2009";
        // Two changes are expected: the day first drops from 29 to 28 within 2008, and only then
        // does the year move to 2009.
        QTest::newRow(">> from 29 February")
            << QDate(2008, 2, 29) << QStringList{">>"} << QList<QDate>{QDate(2008, 2, 28), QDate(2009, 2, 28)}
            << "Samedi 28 Février 2009";
        QTest::newRow("<< from 29 February")
            << QDate(2008, 2, 29) << QStringList{"<<"} << QList<QDate>{QDate(2008, 2, 28), QDate(2007, 2, 28)}
            << "Mercredi 28 Février 2007";
        QTest::newRow("> from 29 February")
            << QDate(2008, 2, 29) << QStringList{">"} << QList<QDate>{QDate(2008, 3, 29)} << "Samedi 29 Mars 2008";
        QTest::newRow("> into the next year")
            << QDate(2008, 12, 15) << QStringList{">"} << QList<QDate>{QDate(2009, 1, 15)} << "Jeudi 15 Janvier 2009";
        QTest::newRow("< into the previous year")
            << QDate(2008, 1, 15) << QStringList{"<"} << QList<QDate>{QDate(2007, 12, 15)}
            << "Samedi 15 Décembre 2007";
        // The first click shortens 30 January to 28 February. The second starts from that 28 and
        // gives 28 March, not 30 March.
        QTest::newRow("the clamped day is not remembered")
            << QDate(2009, 1, 30) << QStringList{">", ">"} << QList<QDate>{QDate(2009, 2, 28), QDate(2009, 3, 28)}
            << "Samedi 28 Mars 2009";
        // clang-format on
    }
    void navigation()
    {
        QFETCH(QDate, start);
        QFETCH(QStringList, buttons);
        QFETCH(QList<QDate>, changes);
        QFETCH(QString, sentence);
        PinnedFormatSettings names;
        // Called before the recorder exists, otherwise the starting date would be the first entry
        // in its list.
        StartOn(start);
        MessageBoxRecorder boxes;
        ChangeRecorder recorder;
        for (const QString& caption : buttons)
            QTest::mouseClick(ButtonCaptioned(caption), Qt::LeftButton);
        // An error raised by a click ends up as a message box, as in rangeEdges, so an empty list
        // means that no step failed.
        QCOMPARE(boxes.Texts(), QStringList{});
        QCOMPARE(recorder.dates, changes);
        QCOMPARE(Sentence(), SentenceStart + sentence);
    }

    void senderOfNoButtonChangesNothing()
    {
        StartOn(QDate(2008, 7, 14));
        ChangeRecorder recorder;
        // The handler is called directly with a sender that is none of the four buttons, a case no
        // click can produce.
        frmOnglet->sbtnDateHeureClick(frmOnglet->Calendar);
        QVERIFY(recorder.dates.isEmpty());
    }

    // Each row stands at an end of the range from year 1 to year 9999 and tries to step past it.
    void rangeEdges_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("errors");
        const QStringList encodingError{QStringLiteral("Argument incorrect pour l'encodage de date.")};
        // clang-format off
        QTest::newRow("> in December 9999") << QDate(9999, 12, 31) << ">" << encodingError;
        QTest::newRow(">> in 9999") << QDate(9999, 12, 31) << ">>" << encodingError;
        QTest::newRow("< in January 0001") << QDate(1, 1, 1) << "<" << encodingError;
        // Unlike the month button one row up, the year button shows no message at this edge.
        QTest::newRow("<< in the year 1 does nothing") << QDate(1, 1, 1) << "<<" << QStringList{};
        // clang-format on
    }
    void rangeEdges()
    {
        QFETCH(QDate, start);
        QFETCH(QString, button);
        QFETCH(QStringList, errors);
        PinnedFormatSettings names;
        StartOn(start);
        // Sentence and cell are read after StartOn and before the click, so they show whether the
        // refused step left a trace.
        const QString sentence = Sentence();
        const QPoint selected = frmOnglet->Calendar->SelectedCell();
        MessageBoxRecorder boxes;
        ChangeRecorder recorder;
        QTest::mouseClick(ButtonCaptioned(button), Qt::LeftButton);
        QCOMPARE(boxes.Texts(), errors);
        // A refused step must be complete in its refusal: no change reported, and date, selected
        // cell and sentence all as before.
        QVERIFY(recorder.dates.isEmpty());
        QCOMPARE(DateOf(frmOnglet->Calendar->CalendarDate()), start);
        QCOMPARE(frmOnglet->Calendar->SelectedCell(), selected);
        QCOMPARE(Sentence(), sentence);
    }

    void sentenceAtTheEdges_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("sentence");
        // The year is padded to four digits, so 999 becomes 0999, while the day has no leading
        // zero.
        QTest::newRow("year 999") << QDate(999, 6, 1) << "Samedi 1 Juin 0999";
        QTest::newRow("first day") << QDate(1, 1, 1) << "Lundi 1 Janvier 0001";
        QTest::newRow("last day") << QDate(9999, 12, 31) << "Vendredi 31 Décembre 9999";
    }
    void sentenceAtTheEdges()
    {
        QFETCH(QDate, date);
        QFETCH(QString, sentence);
        PinnedFormatSettings names;
        StartOn(date);
        QCOMPARE(Sentence(), SentenceStart + sentence);
    }

    void pickInTheGrid_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("sentence");
        // From 14 July 2008; the 3rd stands in column 4 of row 1.
        // clang-format off
        QTest::newRow("a click on the 3rd") << "click" << "Jeudi 3 Juillet 2008";
        // Weeks run from Sunday in column 0, so the key moves from Monday the 14th in column 1 to
        // Sunday the 13th in the same row.
        QTest::newRow("the arrow key left") << "left" << "Dimanche 13 Juillet 2008";
        // clang-format on
    }
    void pickInTheGrid()
    {
        QFETCH(QString, how);
        QFETCH(QString, sentence);
        PinnedFormatSettings names;
        StartOn(QDate(2008, 7, 14));
        ChangeRecorder recorder;
        TCalendar* calendar = frmOnglet->Calendar;
        if (how == QLatin1String("click")) {
            const QPoint third = calendar->visualRect(calendar->model()->index(1, 4)).center();
            // An item view takes its mouse events on the viewport, and visualRect gives viewport
            // coordinates. Keys go to the view itself, as in the branch below.
            QTest::mouseClick(calendar->viewport(), Qt::LeftButton, {}, third);
        } else if (how == QLatin1String("left")) {
            calendar->setFocus();
            QTest::keyClick(calendar, Qt::Key_Left);
        } else {
            // A misspelt row name fails here instead of going on with no action taken.
            QFAIL(qPrintable(QStringLiteral("unknown way to pick: ") + how));
        }
        // One pick must report one change, although a click consists of a press and a release.
        QCOMPARE(recorder.dates.size(), 1);
        QCOMPARE(Sentence(), SentenceStart + sentence);
    }

    void clockTicksShownOrHidden_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("separator");
        // The clock has to keep running while the window is hidden.
        QTest::newRow("hidden, the defaults' colon") << false << ":";
        QTest::newRow("shown, a locale's full stop") << true << ".";
    }
    void clockTicksShownOrHidden()
    {
        QFETCH(bool, shown);
        QFETCH(QString, separator);
        TFormatSettings settings = DefaultFormatSettings();
        settings.TimeSeparator = separator;
        // The copy differs from the defaults only in its separator, and stays pinned until the end
        // of the test.
        PinnedFormatSettings pinned(settings);
        frmOnglet->setVisible(shown);
        // Emptying the caption makes the wait below end on a newly written time, not on one left
        // from before.
        frmOnglet->lblHeure->SetCaption({});

        QTRY_VERIFY_WITH_TIMEOUT(!frmOnglet->lblHeure->Caption().isEmpty(), 2500);
        const QString clock = frmOnglet->lblHeure->Caption();
        // Without the escape, the full stop of the second row would match any character and the
        // pattern would prove nothing.
        const QString sep = QRegularExpression::escape(separator);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d%1\\d\\d%1\\d\\d$").arg(sep)).match(clock).hasMatch(),
                 qPrintable(clock));
        // One call to arg fills both places marked %1, giving "HH.mm.ss" for the second row.
        const QTime shownTime = QTime::fromString(clock, QStringLiteral("HH%1mm%1ss").arg(separator));
        // The second may turn between the tick and this reading: a caption of 10:15:07 read at
        // 10:15:08 gives 1, which is accepted.
        const int age = shownTime.secsTo(QTime::currentTime());
        QVERIFY2(age >= 0 && age <= 1, qPrintable(clock));
        // The hidden row would otherwise leave the window hidden for the tests that follow.
        frmOnglet->show();
    }

    void largerFontKeepsCellsAndClockSize()
    {
        TCalendar* calendar = frmOnglet->Calendar;
        // Measures the cell anew at each call, so the same lambda serves before and after the font
        // change.
        const auto cellSize = [&] { return calendar->visualRect(calendar->model()->index(3, 3)).size(); };
        const QSize cell = cellSize();
        const QSize clock = frmOnglet->lblHeure->size();
        const int band = frmOnglet->lblDate->height();
        QCOMPARE(frmOnglet->lblDate->geometry(), QRect(0, 0, frmOnglet->tbshtDateHeure->width(), band));

        const QFont font = frmOnglet->font();
        QFont larger = font;
        larger.setPointSize(20);
        frmOnglet->setFont(larger);
        // The label may grow only once events have been handled, so this waits. The sizes below
        // are compared afterwards, since unchanged sizes mean something only when the new font has
        // taken effect.
        QTRY_VERIFY(frmOnglet->lblDate->height() > band);
        QCOMPARE(frmOnglet->lblDate->width(), frmOnglet->tbshtDateHeure->width());
        QCOMPARE(cellSize(), cell);
        QCOMPARE(frmOnglet->lblHeure->size(), clock);
        // The font belongs to the shared window, so it is put back for later tests.
        frmOnglet->setFont(font);
    }

private:
    TDateTime startDate_ = 0;
    QString startSentence_;
    TTabSheet* pageBefore_ = nullptr;
};

TABLORAMA_TEST(DateHeurePageTest)
#include "tst_DateHeurePage.moc"
