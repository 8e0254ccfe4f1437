#include "Calendars.h"

#include "Dispatch.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

namespace {

constexpr int GridLineWidth = 1;
constexpr int NoCell = -1;

// The last day cell reached from a cell by steps along its row.
QPoint RowEnd(const TMonthGrid& grid, QPoint cell, int step)
{
    QPoint end = cell;
    for (QPoint next = cell + QPoint(step, 0); grid.DayAt(next) > 0; next += QPoint(step, 0))
        end = next;
    return end;
}

// Where a movement key sends the selection; nothing for other keys.
std::optional<QPoint> CellAfterKey(int key, QPoint cell, const TMonthGrid& grid)
{
    switch (key) {
    case Qt::Key_Left:
        return cell + QPoint(-1, 0);
    case Qt::Key_Right:
        return cell + QPoint(1, 0);
    case Qt::Key_Up:
        return cell + QPoint(0, -1);
    case Qt::Key_Down:
        return cell + QPoint(0, 1);
    case Qt::Key_Home:
        return RowEnd(grid, cell, -1);
    case Qt::Key_End:
        return RowEnd(grid, cell, 1);
    default:
        return std::nullopt;
    }
}

}  // namespace

TMonthGrid::TMonthGrid(int year, int month, int startOfWeek)
    : firstColumn_((WeekDayOf(QDate(year, month, 1)) - startOfWeek + Columns) % Columns),
      daysInMonth_(DaysInAMonth(year, month))
{}

int TMonthGrid::DayAt(QPoint cell) const
{
    if (cell.x() < 0 || cell.x() >= Columns || cell.y() < 1 || cell.y() >= Rows)
        return 0;
    const int day = 1 - firstColumn_ + cell.x() + Columns * (cell.y() - 1);
    return day >= 1 && day <= daysInMonth_ ? day : 0;
}

QPoint TMonthGrid::CellOf(int day) const
{
    const int place = firstColumn_ + day - 1;
    return {place % Columns, 1 + place / Columns};
}

QSize CalendarCellSize(QSize clientSize)
{
    const int lines = (TMonthGrid::Columns - 1) * GridLineWidth;
    return {std::max(0, (clientSize.width() - lines) / TMonthGrid::Columns),
            std::max(0, (clientSize.height() - lines) / TMonthGrid::Rows)};
}

TCalendar::TCalendar(QWidget* parent) : QTableWidget(TMonthGrid::Rows, TMonthGrid::Columns, parent), date_(Date())
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(GridLineWidth);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a text too large for its cell is clipped
    updateGeometries();               // hides the corner button along with the headers, before any showing

    for (int row = 0; row < TMonthGrid::Rows; ++row) {
        for (int column = 0; column < TMonthGrid::Columns; ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            if (row == 0)
                cell->setFlags(Qt::ItemIsEnabled);
            setItem(row, column, cell);
        }
    }
    ColourHeadings();
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) { ChooseFromSelection(selected); });
    UpdateCalendar();
}

// The days' names stand on buttons' colours, which follow the palette: a
// desktop that turns dark turns them dark too.
void TCalendar::ColourHeadings()
{
    for (int column = 0; column < TMonthGrid::Columns; ++column) {
        item(0, column)->setBackground(palette().button());
        item(0, column)->setForeground(palette().buttonText());
    }
}

void TCalendar::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ColourHeadings();
}

void TCalendar::SetCalendarDate(TDateTime value)
{
    date_ = value;
    UpdateCalendar();
    Fire(OnChange, this);
}

void TCalendar::SetYear(int year)
{
    if (year <= 0 || year == Year())
        return;
    ChangeDate(year, Month(), Day());
}

// As SetYear, for the month: nothing for a month outside 1 to 12 or the
// date's own, and a day the new month lacks raises the date encoding error.
void TCalendar::SetMonth(int month)
{
    if (month <= 0 || month > 12 || month == Month())
        return;
    ChangeDate(Year(), month, Day());
}

// As SetYear, for the day: nothing for a day the month lacks or the date's own.
void TCalendar::SetDay(int day)
{
    if (day <= 0 || day > DaysInAMonth(Year(), Month()) || day == Day())
        return;
    ChangeDate(Year(), Month(), day);
}

// The new date at 00:00, with OnChange; a date that does not exist raises the
// date encoding error and changes nothing.
void TCalendar::ChangeDate(int year, int month, int day)
{
    SetCalendarDate(EncodeDate(year, month, day));
}

// Any number counts, taken modulo 7. The grid is redrawn; OnChange is not
// raised.
void TCalendar::SetStartOfWeek(int weekDay)
{
    startOfWeek_ = (weekDay % 7 + 7) % 7;
    UpdateCalendar();
}

void TCalendar::NextMonth()
{
    ChangeMonth(1);
}

// As NextMonth, one month back.
void TCalendar::PrevMonth()
{
    ChangeMonth(-1);
}

// Moves by months, the day cut to the length of the new month.
void TCalendar::ChangeMonth(int months)
{
    const QDate date = DateOf(date_);
    // Counted from January of the year 0, so that both year ends carry.
    const int target = date.year() * 12 + date.month() - 1 + months;
    const int year = target / 12;
    const int month = target % 12 + 1;
    ChangeDate(year, month, std::min(date.day(), DaysInAMonth(year, month)));
}

void TCalendar::NextYear()
{
    ChangeYear(1);
}

// As NextYear, one year back.
void TCalendar::PrevYear()
{
    ChangeYear(-1);
}

// Moves by years; 29 February first becomes the 28th.
void TCalendar::ChangeYear(int years)
{
    if (Month() == 2 && Day() == 29)
        SetDay(28);
    SetYear(Year() + years);
}

TMonthGrid TCalendar::Grid() const
{
    return TMonthGrid(Year(), Month(), startOfWeek_);
}

// Writes the weekday names and the days of the date's month, and selects the
// date's day.
void TCalendar::UpdateCalendar()
{
    const TMonthGrid grid = Grid();
    for (int column = 0; column < TMonthGrid::Columns; ++column) {
        item(0, column)->setText(FormatSettings().ShortDayNames[(startOfWeek_ + column) % 7]);
        for (int row = 1; row < TMonthGrid::Rows; ++row) {
            const int day = grid.DayAt({column, row});
            QTableWidgetItem* cell = item(row, column);
            cell->setText(day > 0 ? QString::number(day) : QString());
            cell->setFlags(day > 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
        }
    }
    ShowSelection(grid.CellOf(Day()));
}

// The cells share the new size.
void TCalendar::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    FitCells();
}

// Sizes rows and columns so that the 7 × 7 cells fill the calendar.
void TCalendar::FitCells()
{
    const QSize cell = CalendarCellSize(contentsRect().size());
    // A section holds its cell and the grid line after it.
    horizontalHeader()->setDefaultSectionSize(cell.width() + GridLineWidth);
    verticalHeader()->setDefaultSectionSize(cell.height() + GridLineWidth);
}

// The cell at a point of the viewport, (-1, -1) off the cells.
QPoint TCalendar::CellAt(QPoint position) const
{
    const QModelIndex index = indexAt(position);
    return index.isValid() ? QPoint(index.column(), index.row()) : QPoint(NoCell, NoCell);
}

// Selects a cell without choosing its day.
void TCalendar::ShowSelection(QPoint cell)
{
    showingSelection_ = true;
    setCurrentCell(cell.y(), cell.x(), QItemSelectionModel::ClearAndSelect);
    showingSelection_ = false;
}

// A left press starts a pick: the selection follows the pointer, and the
// release chooses the day.
void TCalendar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // The release must come here wherever it happens, also when Qt would
    // give it to a widget that took an earlier press of another button.
    viewport()->grabMouse();
    PointAt(event->position().toPoint());
}

// During a pick the selection follows the pointer.
void TCalendar::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_)
        PointAt(event->position().toPoint());
}

// The release of the left button ends the pick and chooses the selected day.
void TCalendar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    EndPick();
    ChooseSelectedDay();
}

// The window closed under the held button: nothing is picked.
void TCalendar::hideEvent(QHideEvent* event)
{
    QTableWidget::hideEvent(event);
    if (!dragging_)
        return;
    EndPick();
    ShowSelection(Grid().CellOf(Day()));
}

// Ends the pick and lets the mouse go.
void TCalendar::EndPick()
{
    dragging_ = false;
    viewport()->releaseMouse();
}

// The second press of a double-click is a press like the first.
void TCalendar::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

// The selection follows the pointer over the days, never onto the header
// or an empty cell.
void TCalendar::PointAt(QPoint position)
{
    const QPoint cell = CellAt(position);
    if (Grid().DayAt(cell) > 0)
        ShowSelection(cell);
}

// The arrows, Home and End move the selection over the month's days and
// choose the day at once; other keys go on to the window.
void TCalendar::keyPressEvent(QKeyEvent* event)
{
    const std::optional<QPoint> target = CellAfterKey(event->key(), SelectedCell(), Grid());
    if (!target) {
        QWidget::keyPressEvent(event);  // Tab, Ctrl+Tab and the rest go on to the window
        return;
    }
    if (Grid().DayAt(*target) > 0) {
        ShowSelection(*target);
        ChooseSelectedDay();
    }
}

// Makes the selected cell's day the date's; OnChange if that changes it.
void TCalendar::ChooseSelectedDay()
{
    const int day = Grid().DayAt(SelectedCell());
    // Called from Qt's event handlers, which no error may leave.
    Dispatch([&] { SetDay(day); });
}

// Screen readers select a cell through the selection model itself.
void TCalendar::ChooseFromSelection(const QItemSelection& selected)
{
    if (showingSelection_)
        return;
    const QModelIndexList cells = selected.indexes();
    const QPoint cell = cells.size() == 1 ? QPoint(cells[0].column(), cells[0].row()) : QPoint(NoCell, NoCell);
    if (Grid().DayAt(cell) > 0) {
        ShowSelection(cell);
        ChooseSelectedDay();
    } else {
        ShowSelection(Grid().CellOf(Day()));
    }
}
