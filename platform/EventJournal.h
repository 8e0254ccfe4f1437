#pragma once
// The journal of the handlers that events have run since the program started:
// one row for each component, event and handler, the most recent first, at
// most Capacity rows (the least recently run goes first). A repeat only
// updates its row, so recording allocates nothing once the row is there.

#include "Events.h"

#include <QString>
#include <array>
#include <chrono>
#include <string_view>
#include <vector>

struct TJournalRow {
    const TEventBase* event = nullptr;  // null once the event is gone
    QString component;
    const char* eventName = "";
    std::string_view handler;
    int count = 0;
    std::chrono::system_clock::time_point lastRun;  // meaningless while count is 0
    QString error;                                  // of the last run, if it failed
    bool byUser = false;                            // the last run came from the user's input
    long sequence = 0;                              // rises with every run: orders the rows
    long id = 0;                                    // tells a reused row from the one it replaced
};

class TEventJournal {
public:
    static constexpr int Capacity = 50;

    // A copy of the rows, the most recent first.
    std::vector<TJournalRow> Rows() const;
    // Makes sure the handler bound to event has a row, with a count of 0 if
    // it has not run, so that it can be shown before it is used.
    void Note(const TEventBase& event);
    void Clear();

    // For TJournalRun and TEventBase.
    int Start(const TEventBase& event, bool byUser, long& rowId);
    void End(int row, long rowId, const QString* error);
    void Forget(const TEventBase& event);

private:
    int Find(const TEventBase& event) const;
    int Add(const TEventBase& event);

    std::array<TJournalRow, Capacity> rows_;
    int size_ = 0;
    long sequence_ = 0;
    long nextId_ = 0;
};

TEventJournal& EventJournal();
