#pragma once
// A list box: unsorted items, at most one selected.

#include "Strings.h"

#include <QListWidget>

class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    // The selected item's index, -1 when none is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    class ListItems final : public TStrings {
    public:
        explicit ListItems(QListWidget& list) : list_(list) {}
        int Count() const override { return list_.count(); }

    protected:
        QString DoGet(int index) const override { return list_.item(index)->text(); }
        void DoPut(int index, const QString& text) override { list_.item(index)->setText(text); }
        void DoInsert(int index, const QString& text) override { list_.insertItem(index, text); }
        void DoDelete(int index) override { delete list_.takeItem(index); }

    private:
        QListWidget& list_;
    };
    ListItems items_{*this};
};
