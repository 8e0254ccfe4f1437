#include "EventJournal.h"

#include <algorithm>

TEventJournal& EventJournal()
{
    static TEventJournal journal;
    return journal;
}

std::vector<TJournalRow> TEventJournal::Rows() const
{
    std::vector<TJournalRow> rows(rows_.begin(), rows_.begin() + size_);
    std::sort(rows.begin(), rows.end(),
              [](const TJournalRow& a, const TJournalRow& b) { return a.sequence > b.sequence; });
    return rows;
}

void TEventJournal::Note(const TEventBase& event)
{
    if (event.Bound() && Find(event) < 0)
        Add(event);
}

void TEventJournal::Clear()
{
    rows_ = {};
    size_ = 0;
}

int TEventJournal::Start(const TEventBase& event, bool byUser, long& rowId)
{
    int row = Find(event);
    if (row < 0)
        row = Add(event);
    TJournalRow& entry = rows_[row];
    ++entry.count;
    entry.lastRun = std::chrono::system_clock::now();
    entry.byUser = byUser;
    entry.sequence = ++sequence_;
    rowId = entry.id;
    return row;
}

void TEventJournal::End(int row, long rowId, const QString* error)
{
    // The row may have gone to a newer one while a modal window ran.
    TJournalRow& entry = rows_[row];
    if (entry.id != rowId)
        return;
    if (error)
        entry.error = *error;
    else if (!entry.error.isEmpty())
        entry.error.clear();
}

void TEventJournal::Forget(const TEventBase& event)
{
    for (int row = 0; row < size_; ++row)
        if (rows_[row].event == &event)
            rows_[row].event = nullptr;
}

// A row is one component, event and handler: the handler's name is compared
// by its address, which the binding holds for good.
int TEventJournal::Find(const TEventBase& event) const
{
    const std::string_view handler = event.HandlerName();
    for (int row = 0; row < size_; ++row)
        if (rows_[row].event == &event && rows_[row].handler.data() == handler.data())
            return row;
    return -1;
}

int TEventJournal::Add(const TEventBase& event)
{
    int row = size_;
    if (size_ < Capacity)
        ++size_;
    else
        row = static_cast<int>(
            std::min_element(rows_.begin(), rows_.end(),
                             [](const TJournalRow& a, const TJournalRow& b) { return a.sequence < b.sequence; }) -
            rows_.begin());
    TJournalRow& entry = rows_[row];
    entry = TJournalRow{};
    entry.event = &event;
    entry.component = event.Owner() ? event.Owner()->objectName() : QString();
    entry.eventName = event.Name();
    entry.handler = event.HandlerName();
    entry.sequence = ++sequence_;
    entry.id = ++nextId_;
    return row;
}
