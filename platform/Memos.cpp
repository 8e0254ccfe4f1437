#include "Memos.h"

#include "Exceptions.h"
#include "TextFiles.h"
#include "Windows1252.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <new>

namespace {

// The memo cannot hold the text.
[[noreturn]] void RaiseTooLarge()
{
    throw EInvalidOperation(ResourceStrings::SMemoTooLarge);
}

// A file's text for the memo; a file too large for the capacity, or for the
// memory, raises the memo's capacity error.
QString FileText(const QString& fileName)
{
    try {
        const QByteArray bytes = ReadFileBytes(fileName, TMemo::Capacity + 1);
        if (bytes.size() > TMemo::Capacity)
            RaiseTooLarge();
        return MultiLineText(bytes);
    } catch (const std::bad_alloc&) {
        RaiseTooLarge();
    }
}

// Text from elsewhere breaks its lines in many ways; the memo has one.
QString WithMemoLineBreaks(const QString& text)
{
    QString adjusted = text;
    adjusted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar lineBreak : {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        adjusted.replace(lineBreak, u'\n');
    return adjusted;
}

// The busy cursor over every window while it lives: a large file takes
// seconds to read and convert, and the windows answer nothing meanwhile.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Return, or Enter on the keypad.
bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

// The empty line after a final break is not counted.
int TMemoStrings::Count() const
{
    const QTextDocument* document = memo_.document();
    const bool endsWithBreak = document->lastBlock().length() == 1;
    return document->blockCount() - (endsWithBreak ? 1 : 0);
}

// The length of Text, each line break counting two.
qsizetype TMemoStrings::Length() const
{
    const QTextDocument* document = memo_.document();
    const qsizetype breaks = document->blockCount() - 1;
    return document->characterCount() - 1 + breaks;  // each break is one character there
}

QString TMemoStrings::Text() const
{
    // Built in one pass: QString::replace moves the whole tail at every
    // thousand breaks, which grows with the square of a large text.
    const QString raw = memo_.document()->toRawText();
    QString text;
    text.reserve(raw.size() + raw.count(QChar::ParagraphSeparator));
    qsizetype lineStart = 0;
    for (qsizetype lineEnd; (lineEnd = raw.indexOf(QChar::ParagraphSeparator, lineStart)) >= 0; lineStart = lineEnd + 1)
        text.append(QStringView(raw).sliced(lineStart, lineEnd - lineStart)).append(u"\r\n");
    return text.append(QStringView(raw).sliced(lineStart));
}

// Raises EInvalidOperation for a text longer than the capacity.
void TMemoStrings::CheckCapacity(qsizetype length) const
{
    if (length > TMemo::Capacity)
        RaiseTooLarge();
}

void TMemoStrings::SetText(const QString& text)
{
    // The whole text is compared: one holding a zero character never equals
    // the memo's, and always replaces it. Comparing lengths first spares
    // building the text of a large memo.
    if (text.size() == Length() && text == Text())
        return;
    const QString shown = text.left(text.indexOf(QChar(0)));
    CheckCapacity(shown.size());
    memo_.setPlainText(shown);
}

void TMemoStrings::LoadFromFile(const QString& fileName)
{
    const BusyCursor busy;
    SetText(FileText(fileName));
}

// A line's text, without its break.
QString TMemoStrings::DoGet(int index) const
{
    return memo_.document()->findBlockByNumber(index).text();
}

void TMemoStrings::Replace(int from, int to, const QString& text)
{
    QTextCursor cursor(memo_.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    memo_.setTextCursor(cursor);
}

// Rewrites a line, keeping its break.
void TMemoStrings::DoPut(int index, const QString& text)
{
    const QTextBlock line = memo_.document()->findBlockByNumber(index);
    CheckCapacity(Length() - line.length() + 1 + text.size());
    Replace(line.position(), line.position() + line.length() - 1, text);
}

void TMemoStrings::DoInsert(int index, const QString& text)
{
    CheckCapacity(Length() + text.size() + 2);
    const QTextDocument* document = memo_.document();
    if (index < document->blockCount()) {
        const int start = document->findBlockByNumber(index).position();
        Replace(start, start, text + u'\n');
    } else {
        const int end = document->characterCount() - 1;
        Replace(end, end, u'\n' + text);
    }
}

// Removes a line with the break after it. The last line has none: the break
// before it stays, and the text then ends with a break.
void TMemoStrings::DoDelete(int index)
{
    const QTextBlock line = memo_.document()->findBlockByNumber(index);
    const QTextBlock next = line.next();
    const int end = next.isValid() ? next.position() : line.position() + line.length() - 1;
    Replace(line.position(), end, {});
}

// No wrapping, both scroll bars always shown, and Tab moves the focus on.
TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

// Enter breaks the line, with or without Shift or Ctrl; a typed character
// outside the code page becomes "?".
void TMemo::keyPressEvent(QKeyEvent* event)
{
    // Qt puts a line separator, outside the code page and no line break, at
    // Shift+Enter; with Shift or Ctrl, Enter breaks the line as it does alone.
    if (IsEnter(*event) && event->modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier),
                        QStringLiteral("\r"), event->isAutoRepeat(), quint16(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    const QString kept = WithinWindows1252(event->text());
    if (kept == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       quint16(event->count()));
    QPlainTextEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

// Text an input method commits keeps to the code page, as typed text does.
void TMemo::inputMethodEvent(QInputMethodEvent* event)
{
    const QString kept = WithinWindows1252(event->commitString());
    if (kept == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

// Pasted or dropped text keeps to the code page and to the memo's line break.
void TMemo::insertFromMimeData(const QMimeData* source)
{
    QMimeData kept;
    kept.setText(WithinWindows1252(WithMemoLineBreaks(source->text())));
    QPlainTextEdit::insertFromMimeData(&kept);
}
