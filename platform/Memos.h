#pragma once
// Multi-line text boxes. Lines are never wrapped: long lines run on and both
// scroll bars are always there. A character typed or pasted outside the code
// page becomes "?"; Enter, with Shift or Ctrl too, and every line break of a
// pasted text make the memo's one line break.

#include "Properties.h"
#include "Strings.h"

#include <QPlainTextEdit>

class TMemo;

// The lines of a memo. Its text separates them with CR LF; a text that ends
// with a line break has no empty last line.
class TMemoStrings final : public TStrings {
public:
    explicit TMemoStrings(TMemo& memo) : memo_(memo) {}

    int Count() const override;
    // The whole text, the lines separated by CR LF.
    QString Text() const;
    // Ends at the first zero character. An equal text leaves the memo as it
    // is (a text with a zero character is never equal); a text over the
    // memo's capacity raises EInvalidOperation.
    void SetText(const QString& text);
    // The text becomes the file's bytes as 8-bit text, every line break made
    // CR LF, with the busy cursor shown meanwhile. A file that cannot be read
    // raises EFOpenError; one over the capacity, EInvalidOperation.
    void LoadFromFile(const QString& fileName);

protected:
    QString DoGet(int index) const override;
    void DoPut(int index, const QString& text) override;
    // Before line index, with a break of its own. At the end: after the last
    // line's break, or after a break of its own when the text has none there.
    void DoInsert(int index, const QString& text) override;
    void DoDelete(int index) override;

private:
    qsizetype Length() const;
    void CheckCapacity(qsizetype length) const;
    // Leaves the caret just after the new text.
    void Replace(int from, int to, const QString& text);

    TMemo& memo_;
};

// A multi-line text box; Lines holds its text.
class TMemo : public QPlainTextEdit, public TControlProperties<TMemo> {
    Q_OBJECT
    CONTROL_PROPERTIES
public:
    // The most characters a memo holds, a line break counting as two.
    static constexpr qsizetype Capacity = qsizetype(128) * 1024 * 1024;

    explicit TMemo(QWidget* parent = nullptr);

    // The text, line by line.
    TMemoStrings& Lines() { return lines_; }
    const TMemoStrings& Lines() const { return lines_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    TMemoStrings lines_{*this};
};
