#include "Strings.h"

#include <QStringList>

// EListError, naming the index, when it lies outside 0 to upperBound.
void TStrings::CheckIndex(int index, int upperBound, const char* file, int line) const
{
    if (index < 0 || index > upperBound)
        RaiseListIndexError(index, file, line);
}

QString TStrings::Get(int index) const
{
    CheckIndex(index, Count() - 1);
    return DoGet(index);
}

void TStrings::Put(int index, const QString& text)
{
    CheckIndex(index, Count() - 1);
    DoPut(index, text);
}

QString TStrings::Joined(const QString& separator) const
{
    QStringList all;
    for (int i = 0; i < Count(); ++i)
        all << DoGet(i);
    return all.join(separator);
}

int TStrings::Add(const QString& text)
{
    const int index = Count();
    DoInsert(index, text);
    return index;
}

void TStrings::Insert(int index, const QString& text)
{
    CheckIndex(index, Count());
    DoInsert(index, text);
}

void TStrings::Delete(int index)
{
    CheckIndex(index, Count() - 1);
    DoDelete(index);
}

void TStrings::Clear()
{
    while (Count() > 0)
        DoDelete(Count() - 1);
}

int TStrings::IndexOf(const QString& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (DoGet(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Replaces the string, then tells OnChange.
void TStringList::DoPut(int index, const QString& text)
{
    strings_[size_t(index)] = text;
    Changed();
}

// Inserts the string, then tells OnChange.
void TStringList::DoInsert(int index, const QString& text)
{
    strings_.insert(strings_.begin() + index, text);
    Changed();
}

// Removes the string, then tells OnChange.
void TStringList::DoDelete(int index)
{
    strings_.erase(strings_.begin() + index);
    Changed();
}

// Calls OnChange, if one is set.
void TStringList::Changed()
{
    if (OnChange)
        OnChange();
}
