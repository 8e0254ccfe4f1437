#pragma once
// Lists of strings behind list items, memo lines and radio-group items.
// Reading or writing outside the list raises EListError with the index.

#include "Exceptions.h"

#include <QString>
#include <functional>
#include <vector>

// A list of strings, most often a control's (a list box's items, a memo's
// lines): each kind says how to read and change them in DoGet, DoPut,
// DoInsert and DoDelete.
class TStrings {
public:
    virtual ~TStrings() = default;

    // How many strings the list holds.
    virtual int Count() const = 0;
    // The string at index; EListError outside 0 to Count - 1.
    QString Get(int index) const;
    // Replaces the string at index; EListError outside 0 to Count - 1.
    void Put(int index, const QString& text);
    // Appends a string and returns its index.
    int Add(const QString& text);
    // Inserts a string before index, or appends it at Count; EListError outside
    // 0 to Count.
    void Insert(int index, const QString& text);
    // Removes the string at index; EListError outside 0 to Count - 1.
    void Delete(int index);
    // Removes every string, the last first.
    void Clear();
    // The first string equal to text, letter case ignored; -1 when none.
    int IndexOf(const QString& text) const;
    // All the strings in order, separator between them.
    QString Joined(const QString& separator) const;

protected:
    // Called with an index already checked.
    virtual QString DoGet(int index) const = 0;
    virtual void DoPut(int index, const QString& text) = 0;
    virtual void DoInsert(int index, const QString& text) = 0;
    virtual void DoDelete(int index) = 0;

private:
    // The error names the line that called this check: the function that
    // refused the index, such as Get.
    void CheckIndex(int index, int upperBound, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const;
};

// A list of its own that reports every change.
class TStringList : public TStrings {
public:
    int Count() const override { return int(strings_.size()); }
    // Called after each change to the list.
    std::function<void()> OnChange;

protected:
    QString DoGet(int index) const override { return strings_[size_t(index)]; }
    void DoPut(int index, const QString& text) override;
    void DoInsert(int index, const QString& text) override;
    void DoDelete(int index) override;

private:
    void Changed();
    std::vector<QString> strings_;
};
