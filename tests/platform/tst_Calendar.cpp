/*
 * Drives a TCalendar by code, mouse, keyboard and accessibility interface, and checks the date it
 * holds, the cell it selects and the notifications it raises. CalendarFixture shows one calendar
 * and records the date at each OnChange; the slots act on it, then compare that list and the
 * selected cell with what the date calls for. Grid and cell-size arithmetic is checked without a
 * window. A slot with a _data twin runs once for each row added there, QFETCH reading the columns
 * by name. Cells are QPoints of (column, row), row 0 holding the day names, so the two are swapped
 * wherever Qt asks for (row, column).
 */
#include "Calendars.h"
#include "Exceptions.h"
#include "PinnedFormatSettings.h"
#include "TestRegistry.h"

#include <QAccessible>
#include <QTest>

namespace {

// A calendar of the page's size, shown, that records the date of every
// change notification.
class CalendarFixture {
public:
    // The start date is set before OnChange is assigned, because SetCalendarDate notifies even for
    // an unchanged date; in this order the list of changes starts out empty. The wait for exposure
    // matters to the mouse tests, which take their positions from the laid-out cells.
    explicit CalendarFixture(TDateTime start)
    {
        // Leaves 341 by 197 inside the frame, two pixels being lost on each side, which gives
        // cells of 47 by 27.
        calendar.resize(345, 201);
        calendar.SetCalendarDate(start);
        // Reads the date back from the calendar at the moment of the call, so the list also proves
        // that the new date is already in place when the handler runs.
        calendar.OnChange = [this](TObject* sender) {
            QCOMPARE(sender, &calendar);
            changes << DateOf(calendar.CalendarDate());
        };
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    }

    // The result is in the viewport's coordinates, so mouse events at this point must go to the
    // viewport, or be mapped first as in releaseReachesTheCalendarWhateverWasPressedBefore. The
    // model wants row before column, hence y before x.
    QPoint CentreOf(QPoint cell) const
    {
        return calendar.visualRect(calendar.model()->index(cell.y(), cell.x())).center();
    }

    // The grid as it reads, row by row, "." for an empty cell.
    QStringList Rows() const
    {
        // Gives one string per grid row, the day names first, so a full month reads as seven
        // strings of seven words. The "." keeps an empty cell visible: without it a missing day
        // would only change the number of spaces.
        QStringList rows;
        for (int row = 0; row < TMonthGrid::Rows; ++row) {
            QStringList cells;
            for (int column = 0; column < TMonthGrid::Columns; ++column) {
                const QString text = calendar.CellText({column, row});
                cells << (text.isEmpty() ? QStringLiteral(".") : text);
            }
            rows << cells.join(QLatin1Char(' '));
        }
        return rows;
    }

    // Works the cell out from the date alone, without asking for the selection, so comparing it
    // with SelectedCell() shows whether the two have drifted apart.
    QPoint SelectedCellOfTheDate() const { return calendar.Grid().CellOf(calendar.Day()); }

    // Declared before the calendar so that it is constructed first and destroyed last; the
    // expected header texts, such as "Dim Lun Mar", rely on the names not coming from the
    // machine's locale.
    PinnedFormatSettings names;
    TCalendar calendar;
    QList<QDate> changes;
};

// Midnight of the given day, which is also what SetDay, SetMonth and SetYear are expected to leave
// behind.
TDateTime DateTime(const QDate& date)
{
    return EncodeDate(date.year(), date.month(), date.day());
}

using Cells = QList<QPoint>;
using Keys = QList<int>;

}  // namespace

// Slots that need a calendar build their own fixture, so no date, selection or list of changes
// carries over from one data row to the next.
class CalendarTest : public QObject {
    Q_OBJECT
private slots:
    // startOfWeek counts from 0 for Sunday to 6 for Saturday. The cell follows from the column of
    // the 1st: July 2008 begins on a Tuesday, column 2, so the 14th has index 2 + 13 = 15, which
    // is column 15 % 7 = 1 and row 15 / 7 + 1 = 3, the 1 being the header row.
    void placeOfADay_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("startOfWeek");
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("February 2009 begins on a Sunday") << QDate(2009, 2, 1) << 0 << QPoint(0, 1);
        QTest::newRow("and ends in row 4") << QDate(2009, 2, 28) << 0 << QPoint(6, 4);
        QTest::newRow("August 2009 begins in column 6") << QDate(2009, 8, 1) << 0 << QPoint(6, 1);
        // The longest case: the 1st in column 6 puts the 31st at index 36, column 1 of row 6, so a
        // grid with fewer than six rows of days could not hold the month.
        QTest::newRow("and ends in row 6") << QDate(2009, 8, 31) << 0 << QPoint(1, 6);
        QTest::newRow("14 July 2008") << QDate(2008, 7, 14) << 0 << QPoint(1, 3);
        // The same 1 February that sits in column 0 with weeks from Sunday moves to column 6 when
        // Monday comes first.
        QTest::newRow("weeks from Monday") << QDate(2009, 2, 1) << 1 << QPoint(6, 1);
        QTest::newRow("weeks from Saturday") << QDate(2009, 8, 1) << 6 << QPoint(0, 1);
    }
    void placeOfADay()
    {
        QFETCH(QDate, date);
        QFETCH(int, startOfWeek);
        QFETCH(QPoint, cell);
        const TMonthGrid grid(date.year(), date.month(), startOfWeek);
        // The two lookups must be inverses, so each row is checked from day to cell and back
        // again.
        QCOMPARE(grid.CellOf(date.day()), cell);
        QCOMPARE(grid.DayAt(cell), date.day());
    }

    void gridAsItReads_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("startOfWeek");
        QTest::addColumn<QStringList>("rows");
        // clang-format off
        QTest::newRow("February 2009: rows 5 and 6 empty")
            << QDate(2009, 2, 10) << 0
            << QStringList{"Dim Lun Mar Mer Jeu Ven Sam", "1 2 3 4 5 6 7", "8 9 10 11 12 13 14",
                           // clang-format on
                           "15 16 17 18 19 20 21", "22 23 24 25 26 27 28", ". . . . . . .", ". . . . . . ."};
        // clang-format off
        QTest::newRow("August 2009: six rows")
            << QDate(2009, 8, 10) << 0
            << QStringList{"Dim Lun Mar Mer Jeu Ven Sam", ". . . . . . 1", "2 3 4 5 6 7 8",
                           // clang-format on
                           "9 10 11 12 13 14 15", "16 17 18 19 20 21 22", "23 24 25 26 27 28 29", "30 31 . . . . ."};
        // clang-format off
        QTest::newRow("February 2009, weeks from Monday")
            << QDate(2009, 2, 10) << 1
            << QStringList{"Lun Mar Mer Jeu Ven Sam Dim", ". . . . . . 1", "2 3 4 5 6 7 8",
                           // clang-format on
                           "9 10 11 12 13 14 15", "16 17 18 19 20 21 22", "23 24 25 26 27 28 .", ". . . . . . ."};
    }
    void gridAsItReads()
    {
        QFETCH(QDate, date);
        QFETCH(int, startOfWeek);
        QFETCH(QStringList, rows);
        CalendarFixture fixture(DateTime(date));
        // Changing the first day of the week on a live calendar must redraw the grid and move the
        // selection without counting as a change of date. For 10 February 2009 the selection goes
        // from (2, 2) to (1, 3) when weeks start on Monday.
        fixture.calendar.SetStartOfWeek(startOfWeek);
        QCOMPARE(fixture.Rows(), rows);
        QCOMPARE(fixture.calendar.SelectedCell(), fixture.SelectedCellOfTheDate());
        QVERIFY(fixture.changes.isEmpty());
    }

    // Six pixels go to the lines between seven cells and the rest is divided by seven, rounding
    // down: (341 - 6) / 7 gives 47 and (197 - 6) / 7 gives 27. At 76 the division is exact, 70 / 7
    // = 10; one pixel less drops the cell to 9. Where the lines alone do not fit, the size is 0
    // and not negative.
    void cellSize_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("cell");
        QTest::newRow("the page's calendar") << QSize(341, 197) << QSize(47, 27);
        QTest::newRow("exactly seven cells and six lines") << QSize(76, 76) << QSize(10, 10);
        QTest::newRow("one pixel short") << QSize(75, 75) << QSize(9, 9);
        QTest::newRow("no room") << QSize(3, 0) << QSize(0, 0);
    }
    void cellSize()
    {
        QFETCH(QSize, client);
        QFETCH(QSize, cell);
        QCOMPARE(CalendarCellSize(client), cell);
    }

    void cellsKeepTheirSizeWhateverTheFont()
    {
        CalendarFixture fixture(EncodeDate(2008, 7, 14));
        TCalendar& calendar = fixture.calendar;
        QCOMPARE(calendar.contentsRect().size(), QSize(341, 197));
        // Row 6, column 6 is the bottom right cell, so if it lies inside the viewport the others
        // do too. It is a lambda because the rectangle has to be read afresh after each change.
        const auto cellRect = [&] { return calendar.visualRect(calendar.model()->index(6, 6)); };
        QCOMPARE(cellRect().size(), QSize(47, 27));
        QVERIFY(calendar.viewport()->rect().contains(cellRect()));  // all 49 cells visible

        QFont large = calendar.font();
        large.setPointSize(28);
        calendar.setFont(large);
        // Lets the event loop run once, so that a relayout posted by the font change would have
        // happened before the size is compared.
        QTest::qWait(0);
        QCOMPARE(cellRect().size(), QSize(47, 27));

        calendar.resize(345 + 70, 201 + 7);
        // The layout may follow the resize only later, so the comparison is retried while events
        // are processed. The client area is now 411 by 204: 405 / 7 gives 57 and 198 / 7 gives 28.
        QTRY_COMPARE(cellRect().size(), QSize(57, 28));
    }

    // Setting the whole date notifies even when the value is the same, unlike SetDay, SetMonth and
    // SetYear. The fixture's own first call comes before the handler is assigned, so two entries
    // are expected and not three.
    void setDateAlwaysNotifies()
    {
        const TDateTime teaTime = DateTimeOf(QDateTime(QDate(2008, 7, 14), QTime(17, 0)));
        CalendarFixture fixture(teaTime);
        fixture.calendar.SetCalendarDate(teaTime);
        fixture.calendar.SetCalendarDate(teaTime);
        QCOMPARE(fixture.changes, (QList<QDate>{QDate(2008, 7, 14), QDate(2008, 7, 14)}));
        QCOMPARE(fixture.calendar.CalendarDate(), teaTime);  // the time of day is kept
    }

    // Out-of-range values are ignored without an exception and equal values change nothing, so
    // those rows expect the start date. Year 999 is a valid year, not an abbreviation, and is
    // taken as it stands.
    void setElement_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("value");
        QTest::addColumn<QDate>("expected");
        const QDate start(2008, 7, 14);
        QTest::newRow("day") << "Day" << 3 << QDate(2008, 7, 3);
        QTest::newRow("same day") << "Day" << 14 << start;
        QTest::newRow("day 0") << "Day" << 0 << start;
        QTest::newRow("negative day") << "Day" << -3 << start;
        QTest::newRow("day beyond the month") << "Day" << 32 << start;
        QTest::newRow("month") << "Month" << 3 << QDate(2008, 3, 14);
        QTest::newRow("same month") << "Month" << 7 << start;
        QTest::newRow("month 0") << "Month" << 0 << start;
        QTest::newRow("month 13") << "Month" << 13 << start;
        QTest::newRow("year") << "Year" << 999 << QDate(999, 7, 14);
        QTest::newRow("same year") << "Year" << 2008 << start;
        QTest::newRow("year 0") << "Year" << 0 << start;
    }
    void setElement()
    {
        QFETCH(QString, element);
        QFETCH(int, value);
        QFETCH(QDate, expected);
        const TDateTime start = DateTimeOf(QDateTime(QDate(2008, 7, 14), QTime(17, 0)));
        CalendarFixture fixture(start);
        TCalendar& calendar = fixture.calendar;
        if (element == QLatin1String("Day"))
            calendar.SetDay(value);
        else if (element == QLatin1String("Month"))
            calendar.SetMonth(value);
        else if (element == QLatin1String("Year"))
            calendar.SetYear(value);
        else
            QFAIL(qPrintable(QStringLiteral("unknown element: ") + element));

        // An expected date equal to the start stands for a refused or repeated value: no
        // notification, and the time, 17:00, survives. A real change notifies exactly once and
        // drops the time of day.
        if (expected == DateOf(start)) {
            QVERIFY(fixture.changes.isEmpty());
            QCOMPARE(calendar.CalendarDate(), start);
        } else {
            QCOMPARE(fixture.changes, QList<QDate>{expected});
            QCOMPARE(calendar.CalendarDate(), DateTime(expected));  // at 00:00
        }
        QCOMPARE(calendar.SelectedCell(), fixture.SelectedCellOfTheDate());
    }

    // These values are in range by themselves but lead to a date that does not exist, such as 31
    // February, 29 February 2009 or a day in the year 10000 or 0. They throw, where setElement's
    // month 13 is silently ignored, and must leave the date, grid and selection as they were.
    void failedStepChangesNothing_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("step");
        QTest::newRow("next month in December 9999") << QDate(9999, 12, 15) << "NextMonth";
        QTest::newRow("previous month in January 0001") << QDate(1, 1, 20) << "PrevMonth";
        QTest::newRow("next year in 9999") << QDate(9999, 3, 1) << "NextYear";
        QTest::newRow("February from the 31st") << QDate(2009, 1, 31) << "Month 2";
        QTest::newRow("a year without 29 February") << QDate(2008, 2, 29) << "Year 2009";
    }
    void failedStepChangesNothing()
    {
        QFETCH(QDate, start);
        QFETCH(QString, step);
        CalendarFixture fixture(DateTime(start));
        TCalendar& calendar = fixture.calendar;
        const QStringList rows = fixture.Rows();
        const QHash<QString, std::function<void()>> steps{
            {QStringLiteral("NextMonth"), [&] { calendar.NextMonth(); }},
            {QStringLiteral("PrevMonth"), [&] { calendar.PrevMonth(); }},
            {QStringLiteral("NextYear"), [&] { calendar.NextYear(); }},
            {QStringLiteral("Month 2"), [&] { calendar.SetMonth(2); }},
            {QStringLiteral("Year 2009"), [&] { calendar.SetYear(2009); }},
        };
        // A name not in the table would yield an empty std::function, and calling that throws
        // std::bad_function_call, which would hide the real mistake in the data.
        QVERIFY2(steps.contains(step), qPrintable(QStringLiteral("unknown step: ") + step));
        QVERIFY_THROWS_EXCEPTION(EConvertError, steps[step]());
        QCOMPARE(DateOf(calendar.CalendarDate()), start);
        QCOMPARE(fixture.Rows(), rows);
        QCOMPARE(calendar.SelectedCell(), fixture.SelectedCellOfTheDate());
        QVERIFY(fixture.changes.isEmpty());
    }

    // PrevYear stops quietly at the year 1, whereas PrevMonth from January of that year throws, as
    // failedStepChangesNothing expects.
    void previousYearInTheYearOneDoesNothing()
    {
        CalendarFixture fixture(EncodeDate(1, 6, 15));
        fixture.calendar.PrevYear();
        QCOMPARE(DateOf(fixture.calendar.CalendarDate()), QDate(1, 6, 15));
        QVERIFY(fixture.changes.isEmpty());
    }

    // The columns give the cells the mouse goes through, the dates notified after the release, and
    // the cell selected just before it. A path of one cell is a plain click.
    void pickWithTheMouse_data()
    {
        QTest::addColumn<Cells>("path");  // pressed, moved over, released
        QTest::addColumn<QList<QDate>>("changes");
        QTest::addColumn<QPoint>("selectedWhileHeld");
        // July 2008 begins on a Tuesday: the 14th is at (1, 3), the 3rd at
        // (4, 1), the 20th at (0, 4); (0, 1) is empty, row 0 the header.
        // clang-format off
        QTest::newRow("another day") << Cells{{4, 1}} << QList<QDate>{QDate(2008, 7, 3)} << QPoint(4, 1);
        QTest::newRow("the selected day") << Cells{{1, 3}} << QList<QDate>{} << QPoint(1, 3);
        QTest::newRow("an empty cell") << Cells{{0, 1}} << QList<QDate>{} << QPoint(1, 3);
        QTest::newRow("the header") << Cells{{3, 0}} << QList<QDate>{} << QPoint(1, 3);
        // The selection stays on the last day passed over while the mouse is on the header or an
        // empty cell, then moves to the 20th. One notification comes for the whole drag, not one
        // per cell.
        QTest::newRow("dragged over the header and an empty cell")
            << Cells{{1, 3}, {1, 0}, {0, 1}, {0, 4}} << QList<QDate>{QDate(2008, 7, 20)} << QPoint(0, 4);
        // Cell (6, 6) would be day 40, so it is empty; releasing there still picks the 20th, the
        // last day the drag touched.
        QTest::newRow("dragged off the days") << Cells{{1, 3}, {0, 4}, {6, 6}} << QList<QDate>{QDate(2008, 7, 20)}
                                              << QPoint(0, 4);
        // A press on the header selects nothing yet still starts a drag, so the first day reached
        // is picked.
        QTest::newRow("pressed on the header, dragged over a day")
            << Cells{{1, 0}, {4, 1}} << QList<QDate>{QDate(2008, 7, 3)} << QPoint(4, 1);
        // clang-format on
    }
    void pickWithTheMouse()
    {
        QFETCH(Cells, path);
        QFETCH(QList<QDate>, changes);
        QFETCH(QPoint, selectedWhileHeld);
        CalendarFixture fixture(EncodeDate(2008, 7, 14));
        QWidget* grid = fixture.calendar.viewport();
        QTest::mousePress(grid, Qt::LeftButton, {}, fixture.CentreOf(path.first()));
        for (const QPoint& cell : path.mid(1))
            QTest::mouseMove(grid, fixture.CentreOf(cell));
        // While the button is down the selection runs ahead of the date; the two must agree again
        // only after the release.
        QCOMPARE(fixture.calendar.SelectedCell(), selectedWhileHeld);
        QVERIFY(fixture.changes.isEmpty());  // nothing changes before the release
        QTest::mouseRelease(grid, Qt::LeftButton, {}, fixture.CentreOf(path.last()));
        QCOMPARE(fixture.changes, changes);
        QCOMPARE(fixture.calendar.SelectedCell(), fixture.SelectedCellOfTheDate());
        QVERIFY(fixture.calendar.hasFocus());
    }

    // The mouse as the windowing system delivers it: the middle button was
    // pressed on a window since closed, so Qt has no widget to route the
    // left button's release to; the calendar must get it all the same.
    void releaseReachesTheCalendarWhateverWasPressedBefore()
    {
        CalendarFixture fixture(EncodeDate(2008, 7, 14));
        QWidget elsewhere;
        elsewhere.resize(100, 100);
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        // Sent to the QWindow and not to a widget, so that Qt itself chooses the receiving widget
        // from the buttons it believes are down. The window handle exists only once the widget has
        // been shown.
        QTest::mousePress(elsewhere.windowHandle(), Qt::MiddleButton, {}, {50, 50});
        elsewhere.hide();

        QWindow* window = fixture.calendar.windowHandle();
        // Window events need coordinates of the whole calendar, so the viewport's offset inside
        // the frame is added.
        const QPoint third = fixture.calendar.viewport()->mapTo(&fixture.calendar, fixture.CentreOf({4, 1}));
        QTest::mousePress(window, Qt::LeftButton, {}, third);
        QTest::mouseRelease(window, Qt::LeftButton, {}, third);
        // Releases the middle button pressed at the start, so no button stays down after the test;
        // it must not add a second change.
        QTest::mouseRelease(window, Qt::MiddleButton, {}, third);
        QCOMPARE(fixture.changes, QList<QDate>{QDate(2008, 7, 3)});
        QCOMPARE(fixture.calendar.SelectedCell(), fixture.SelectedCellOfTheDate());
    }

    // The window closes under the held button: nothing is picked, and the
    // selection is back on the date.
    void hidingEndsAPick()
    {
        CalendarFixture fixture(EncodeDate(2008, 7, 14));
        QWidget* grid = fixture.calendar.viewport();
        QTest::mousePress(grid, Qt::LeftButton, {}, fixture.CentreOf({4, 1}));
        fixture.calendar.hide();
        // A grab kept by a hidden calendar would go on taking the mouse from other widgets. The
        // release sent next must find no pick left to complete.
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, fixture.CentreOf({4, 1}));
        QVERIFY(fixture.changes.isEmpty());
        QCOMPARE(fixture.calendar.SelectedCell(), QPoint(1, 3));
    }

    // Neither the date nor the selection may follow a button other than the left one.
    void rightButtonPicksNothing()
    {
        CalendarFixture fixture(EncodeDate(2008, 7, 14));
        QTest::mouseClick(fixture.calendar.viewport(), Qt::RightButton, {}, fixture.CentreOf({4, 1}));
        QVERIFY(fixture.changes.isEmpty());
        QCOMPARE(fixture.calendar.SelectedCell(), QPoint(1, 3));
    }

    // A key moves the selection inside the month shown and each successful move is a change of its
    // own. Moves that would leave the days, by an edge, the header or an empty cell, do nothing:
    // they neither wrap to the next row nor turn to another month.
    void pickWithTheKeyboard_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QList<QDate>>("changes");
        const QDate bastilleDay(2008, 7, 14);
        // clang-format off
        QTest::newRow("left") << bastilleDay << Keys{Qt::Key_Left} << QList<QDate>{QDate(2008, 7, 13)};
        QTest::newRow("right") << bastilleDay << Keys{Qt::Key_Right} << QList<QDate>{QDate(2008, 7, 15)};
        QTest::newRow("up") << bastilleDay << Keys{Qt::Key_Up} << QList<QDate>{QDate(2008, 7, 7)};
        QTest::newRow("down") << bastilleDay << Keys{Qt::Key_Down} << QList<QDate>{QDate(2008, 7, 21)};
        QTest::newRow("one change a key") << bastilleDay << Keys{Qt::Key_Right, Qt::Key_Right}
                                          << QList<QDate>{QDate(2008, 7, 15), QDate(2008, 7, 16)};
        QTest::newRow("not past the left edge") << QDate(2008, 7, 13) << Keys{Qt::Key_Left} << QList<QDate>{};
        // Home and End go to the outermost day of the row, not the outermost cell: 3 July is in
        // row 1, where columns 0 and 1 are empty, so Home stops at the 1st in column 2.
        QTest::newRow("home: first day of the row") << QDate(2008, 7, 3) << Keys{Qt::Key_Home}
                                                    << QList<QDate>{QDate(2008, 7, 1)};
        QTest::newRow("end: last day of the row") << QDate(2008, 7, 16) << Keys{Qt::Key_End}
                                                  << QList<QDate>{QDate(2008, 7, 19)};
        QTest::newRow("not onto the header") << QDate(2008, 7, 3) << Keys{Qt::Key_Up} << QList<QDate>{};
        QTest::newRow("not onto an empty cell") << QDate(2008, 7, 1) << Keys{Qt::Key_Left} << QList<QDate>{};
        QTest::newRow("not past the right edge") << QDate(2008, 7, 5) << Keys{Qt::Key_Right} << QList<QDate>{};
        QTest::newRow("not past the bottom edge") << QDate(2009, 8, 31) << Keys{Qt::Key_Down} << QList<QDate>{};
        QTest::newRow("not into another month") << QDate(2008, 7, 31) << Keys{Qt::Key_Right} << QList<QDate>{};
        QTest::newRow("home where the row starts") << QDate(2008, 7, 13) << Keys{Qt::Key_Home} << QList<QDate>{};
        // Item views by default take a typed letter as a search through their cells, which could
        // move the selection; the calendar must not.
        QTest::newRow("a letter is no move") << bastilleDay << Keys{Qt::Key_A} << QList<QDate>{};
        // clang-format on
    }
    void pickWithTheKeyboard()
    {
        QFETCH(QDate, start);
        QFETCH(Keys, keys);
        QFETCH(QList<QDate>, changes);
        CalendarFixture fixture(DateTime(start));
        fixture.calendar.activateWindow();
        fixture.calendar.setFocus();
        for (int key : keys)
            QTest::keyClick(&fixture.calendar, Qt::Key(key));
        QCOMPARE(fixture.changes, changes);
        // With several keys the date ends on the last change recorded; with no change it is still
        // the start.
        QCOMPARE(DateOf(fixture.calendar.CalendarDate()), changes.isEmpty() ? start : changes.last());
        QCOMPARE(fixture.calendar.SelectedCell(), fixture.SelectedCellOfTheDate());
    }

    void screenReaderReadsAndSelectsCells_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QList<QDate>>("changes");
        QTest::newRow("a day") << QPoint(4, 1) << QList<QDate>{QDate(2008, 7, 3)};
        QTest::newRow("an empty cell") << QPoint(0, 1) << QList<QDate>{};
        QTest::newRow("the header") << QPoint(2, 0) << QList<QDate>{};
    }
    void screenReaderReadsAndSelectsCells()
    {
        QFETCH(QPoint, cell);
        QFETCH(QList<QDate>, changes);
        CalendarFixture fixture(EncodeDate(2008, 7, 14));
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&fixture.calendar)->tableInterface();
        QVERIFY(table);
        // cellAt takes row, then column: (0, 1) is the header of the second column, and (3, 1) is
        // the 14th, the date the fixture starts on.
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Lun"));
        QCOMPARE(table->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("14"));
        QVERIFY(table->cellAt(3, 1)->tableCellInterface()->isSelected());

        QAccessibleActionInterface* actions = table->cellAt(cell.y(), cell.x())->actionInterface();
        QVERIFY(actions);
        // Toggling a cell through the accessibility interface has to act like a click: a day is
        // picked with one notification, while an empty cell or a header leaves the 14th selected.
        // The count of one after it shows that the toggle neither adds a second selected cell nor
        // clears the only one.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(fixture.changes, changes);
        QCOMPARE(table->selectedCellCount(), 1);
        QCOMPARE(fixture.calendar.SelectedCell(), fixture.SelectedCellOfTheDate());
    }
};

TABLORAMA_TEST(CalendarTest)
#include "tst_Calendar.moc"
