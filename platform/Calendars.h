#pragma once
// The month calendar: a 7 × 7 grid whose first row names the weekdays and
// whose other rows show the days of the date's month, one of them selected.

#include "DateUtils.h"
#include "Events.h"
#include "Properties.h"

#include <QPoint>
#include <QSize>
#include <QTableWidget>

// Where the days of a month stand. Cells are (column, row); row 0 is the
// header, rows 1 to 6 hold the days, the columns start at startOfWeek
// (0 Sunday to 6 Saturday).
class TMonthGrid {
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 7;

    TMonthGrid(int year, int month, int startOfWeek);

    // The column of the 1st.
    int FirstColumn() const { return firstColumn_; }
    // 0 for the header and for the cells before the 1st and after the last day.
    int DayAt(QPoint cell) const;
    // The cell of a day of the month.
    QPoint CellOf(int day) const;

private:
    int firstColumn_;
    int daysInMonth_;
};

// The size of a cell in a calendar's client area. Every cell has the same
// size; the grid lines between them take 1 pixel.
QSize CalendarCellSize(QSize clientSize);

// The month calendar. The user picks a day with the mouse, the arrow keys or a
// screen reader; every change of the date raises OnChange.
class TCalendar : public QTableWidget, public TControlProperties<TCalendar> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(TDateTime, CalendarDate)
    PROPERTY(int, Year)
    PROPERTY(int, Month)
    PROPERTY(int, Day)
    PROPERTY(int, StartOfWeek)
public:
    // Starts on today's date.
    explicit TCalendar(QWidget* parent = nullptr);

    // The date shown, with its time of day.
    TDateTime CalendarDate() const { return date_; }
    // Stores the value as it is, time included, and always raises OnChange.
    void SetCalendarDate(TDateTime value);

    // The elements of the date.
    int Year() const { return DateOf(date_).year(); }
    int Month() const { return DateOf(date_).month(); }
    int Day() const { return DateOf(date_).day(); }
    // Changes one element of the date, at 00:00, and raises OnChange once.
    // Nothing happens for a value of 0 or less, a month above 12, a day
    // beyond the month's last or the element the date already has. A date
    // that does not exist (31 February, the year 10000) raises the date
    // encoding error and changes nothing.
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);

    // The weekday of the first column, 0 Sunday to 6 Saturday.
    int StartOfWeek() const { return startOfWeek_; }
    void SetStartOfWeek(int weekDay);

    // The day is kept, or cut to the length of the new month.
    void NextMonth();
    void PrevMonth();
    // 29 February becomes 28 February first, which raises OnChange of its own.
    void NextYear();
    void PrevYear();

    // A cell's text and the selected cell, as (column, row) of the grid.
    QString CellText(QPoint cell) const { return item(cell.y(), cell.x())->text(); }
    QPoint SelectedCell() const { return {currentColumn(), currentRow()}; }
    // The grid of the date's month.
    TMonthGrid Grid() const;

    // Raised at each change of the date, by the user or by code.
    TEvent<TNotifyEvent> OnChange{this, "OnChange"};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ChangeDate(int year, int month, int day);
    void ChangeMonth(int months);
    void ChangeYear(int years);
    void UpdateCalendar();
    void FitCells();
    void ColourHeadings();

    QPoint CellAt(QPoint position) const;
    void ShowSelection(QPoint cell);
    void PointAt(QPoint position);
    void ChooseSelectedDay();
    void EndPick();
    void ChooseFromSelection(const QItemSelection& selected);

    TDateTime date_;
    int startOfWeek_ = 0;
    bool dragging_ = false;
    bool showingSelection_ = false;
};
