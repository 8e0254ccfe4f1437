/*
 * Drives a memo through its Lines(), through key events and through the clipboard, then compares
 * the text read back. The rules it holds to are that breaks read back as CR LF, that a character
 * outside the code page becomes a question mark, and that a refused text or file leaves the old
 * text in place. Functions ending in _data fill the table for the test of the same name, which
 * runs once for each row. Each test makes its own memo, while those that load files share one
 * temporary folder.
 */
#include "Exceptions.h"
#include "Fixtures.h"
#include "Memos.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class MemoTest : public QObject {
    Q_OBJECT
private slots:
    void countsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // clang-format off
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one line, no break") << "a" << 1;
        // A break ends a line and does not begin another: "a\r\n" is one line, and "\r\n\r\n" is
        // two empty ones.
        QTest::newRow("final break makes no line") << "a\r\n" << 1;
        QTest::newRow("two lines") << "a\r\nb" << 2;
        QTest::newRow("one empty line") << "\r\n" << 1;
        QTest::newRow("empty lines") << "\r\n\r\n" << 2;
        // clang-format on
    }
    void countsLines()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        TMemo memo;
        memo.Lines().SetText(text);
        QCOMPARE(memo.Lines().Count(), count);
        // The text must come back exactly, with or without its final break, although the count is
        // the same for "a" and "a\r\n".
        QCOMPARE(memo.Lines().Text(), text);
    }

    void changesLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("operation");
        // Adding takes no index, so the "add" rows carry an unused 0.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("add to empty") << "" << "add" << 0 << "3\r\n";
        QTest::newRow("add after final break") << "rat\r\n" << "add" << 0 << "rat\r\n3\r\n";
        // With no final break, the new line is set off by a break before it and gets none after,
        // so the text still ends without one.
        QTest::newRow("add without final break") << "rat\r\nxyz" << "add" << 0 << "rat\r\nxyz\r\n3";
        QTest::newRow("add again without final break") << "xyz\r\n3" << "add" << 0 << "xyz\r\n3\r\n3";
        // The last line is empty but already closed by its break, so "3" comes after it and does
        // not fill it.
        QTest::newRow("add after empty last line") << "a\r\n\r\n" << "add" << 0 << "a\r\n\r\n3\r\n";
        // The new line takes index 1 and pushes "b" to index 2; "b" still has no final break.
        QTest::newRow("insert before a line") << "a\r\nb" << "insert" << 1 << "a\r\n3\r\nb";
        // Only the words of the line are replaced, and its break stays.
        QTest::newRow("put") << "a\r\nb\r\n" << "put" << 1 << "a\r\n3\r\n";
        QTest::newRow("delete a line and its break") << "a\r\nb\r\n" << "delete" << 0 << "b\r\n";
        // The last line has no break to take with it, and the one before keeps its own: "a\r\n"
        // remains, which counts as one line.
        QTest::newRow("delete the last line") << "a\r\nb" << "delete" << 1 << "a\r\n";
        // clang-format on
    }
    // The operation is chosen by its name in the table; an unknown name fails the row, so a
    // misspelt one cannot pass unnoticed.
    void changesLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, operation);
        QFETCH(int, index);
        QFETCH(QString, expected);
        TMemo memo;
        memo.Lines().SetText(text);
        if (operation == u"add")
            memo.Lines().Add(QStringLiteral("3"));
        else if (operation == u"insert")
            memo.Lines().Insert(index, QStringLiteral("3"));
        else if (operation == u"put")
            memo.Lines().Put(index, QStringLiteral("3"));
        else if (operation == u"delete")
            memo.Lines().Delete(index);
        else
            QFAIL(qPrintable(QStringLiteral("unknown operation: ") + operation));
        QCOMPARE(memo.Lines().Text(), expected);
    }

    void addLeavesCaretAfterTheText()
    {
        TMemo memo;
        memo.Lines().SetText(QStringLiteral("rat\r\nxyz"));
        memo.Lines().Add(QStringLiteral("3"));
        // Qt counts the closing paragraph mark as a character: a document with only "a" counts 2,
        // and its last caret position is 1.
        QCOMPARE(memo.textCursor().position(), memo.document()->characterCount() - 1);
        QVERIFY(!memo.textCursor().hasSelection());
    }

    void equalTextLeavesMemoAsItIs()
    {
        TMemo memo;
        memo.Lines().SetText(QStringLiteral("rat\r\nbuffle\r\n"));
        // The caret is taken to the end because a replaced text puts it back at 0, which makes a
        // needless replacement visible.
        memo.moveCursor(QTextCursor::End);
        // Watching starts after the first text is set, so that change is not counted.
        QSignalSpy changes(&memo, &QPlainTextEdit::textChanged);
        memo.Lines().SetText(QStringLiteral("rat\r\nbuffle\r\n"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(memo.textCursor().position(), memo.document()->characterCount() - 1);
        // Only the final break is gone, but that is a different text, so this one does replace.
        memo.Lines().SetText(QStringLiteral("rat\r\nbuffle"));
        QCOMPARE(changes.count(), 1);
    }

    void textEndsAtZeroCharacter()
    {
        TMemo memo;
        // The text is cut at the first zero character, and "cd" is dropped with it.
        memo.Lines().SetText(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
        QCOMPARE(memo.Lines().Text(), QStringLiteral("ab"));
    }

    // The memo can hold no zero character, so a text with one differs from
    // the memo's and replaces it, even when what is shown stays the same.
    void aTextWithAZeroCharacterAlwaysReplaces()
    {
        TMemo memo;
        memo.Lines().SetText(QStringLiteral("ab"));
        memo.moveCursor(QTextCursor::End);
        QSignalSpy changes(&memo, &QPlainTextEdit::textChanged);
        memo.Lines().SetText(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
        QCOMPARE(changes.count(), 1);
        // The caret was at the end, so finding it at 0 shows that the text was truly set again and
        // not just signalled.
        QCOMPARE(memo.textCursor().position(), 0);
        QCOMPARE(memo.Lines().Text(), QStringLiteral("ab"));
    }

    void enterBreaksTheLineWhateverTheModifier_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
        // A plain QPlainTextEdit puts a line separator inside the paragraph for this key, not a
        // new paragraph; the memo must break the line as for Enter alone.
        QTest::newRow("Shift+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier);
        // The keypad sends its own key code, Key_Enter, along with the keypad modifier.
        QTest::newRow("Shift+keypad Enter") << Qt::Key_Enter << (Qt::ShiftModifier | Qt::KeypadModifier);
    }
    void enterBreaksTheLineWhateverTheModifier()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TMemo memo;
        memo.Lines().SetText({});
        QTest::keyClicks(&memo, QStringLiteral("xyz"));
        QTest::keyClick(&memo, key, modifiers);
        // Adding a line tells whether the key made a real break: after "xyz\r\n" the result ends
        // with a break, but after a bare "xyz" it would be "xyz\r\n3" without one.
        memo.Lines().Add(QStringLiteral("3"));
        QCOMPARE(memo.Lines().Text(), QStringLiteral("xyz\r\n3\r\n"));
    }

    void pastedBreaksBecomeTheMemosOwn_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("CR LF") << "a\r\nb" << "a\r\nb";
        QTest::newRow("lone LF") << "a\nb" << "a\r\nb";
        QTest::newRow("lone CR") << "a\rb" << "a\r\nb";
        // Only CR followed by LF is one break. In the other order each stands for itself, which
        // leaves an empty line between "a" and "b".
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << "a\r\n\r\nb";
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "a\r\nb";
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << "a\r\nb";
        // The euro sign is in the code page and stays; the letters around it are not, and each
        // becomes one question mark.
        QTest::newRow("outside the code page") << QStringLiteral("ω€\u0100") << QStringLiteral("?€?");
        // clang-format on
    }
    void pastedBreaksBecomeTheMemosOwn()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        TMemo memo;
        memo.Lines().SetText({});
        // This replaces what the clipboard held. Ctrl+V then takes the same way into the memo as a
        // user's paste.
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo.Lines().Text(), text);
    }

    void keepsOldTextWhenRefusing()
    {
        TMemo memo;
        memo.Lines().SetText(QStringLiteral("rat\r\n"));
        // Caught by hand, not with the macro used further down, because the message is compared as
        // well.
        try {
            // One character over the limit, the shortest text that must be refused.
            memo.Lines().SetText(QString(TMemo::Capacity + 1, u'a'));
            QFAIL("no error raised");
        } catch (const EInvalidOperation& error) {
            QCOMPARE(error.Message(), QStringLiteral("Le texte dépasse la capacité du mémo"));
        }
        QCOMPARE(memo.Lines().Text(), QStringLiteral("rat\r\n"));
    }

    void loadsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << QByteArray("un\ndeux\n") << "un\r\ndeux\r\n";
        QTest::newRow("CR") << QByteArray("un\rdeux") << "un\r\ndeux";
        QTest::newRow("CR LF") << QByteArray("un\r\ndeux\r\n") << "un\r\ndeux\r\n";
        QTest::newRow("LF CR") << QByteArray("un\n\rdeux") << "un\r\n\r\ndeux";
        QTest::newRow("empty") << QByteArray() << "";
        // Neither the byte order mark nor UTF-8 is recognised: C3 A9 gives two characters, not
        // "é". The literal is in two parts because "c", "a" and "f" are hex digits and would
        // otherwise join the escape \xBF.
        QTest::newRow("UTF-8 bytes one character each") << QByteArray("\xEF\xBB\xBF"
                                                                      "caf\xC3\xA9")
                                                        << "ï»¿cafÃ©";
        QTest::newRow("Windows-1252") << QByteArray("\x80 \x9C \xE9") << "€ œ é";
        // The length is given because the constructor would otherwise stop at the zero byte: 14
        // counts it and all that follows, so that the loading does the cutting.
        QTest::newRow("ends at zero byte") << QByteArray("un\ndeux\0trois\n", 14) << "un\r\ndeux";
    }
    void loadsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        TMemo memo;
        // The old text makes sure that loading replaces: in the "empty" row the memo must end up
        // empty, not unchanged.
        memo.Lines().SetText(QStringLiteral("rat\r\n"));
        memo.Lines().LoadFromFile(WriteFixture(folder_, content));
        QCOMPARE(memo.Lines().Text(), text);
    }

    void theBusyCursorShowsWhileAFileLoads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loads");
        QTest::newRow("loaded") << "fichier.txt" << true;
        QTest::newRow("missing") << "absent" << false;
        // The name stands for the temporary folder itself, which exists but cannot be loaded as a
        // file.
        QTest::newRow("a folder") << "." << false;
    }
    void theBusyCursorShowsWhileAFileLoads()
    {
        QFETCH(QString, file);
        QFETCH(bool, loads);
        WriteFixture(folder_, QByteArrayLiteral("un\ndeux\n"));
        TMemo memo;
        // Starts with a shape other than the expected one, so a load without the busy cursor fails
        // the test.
        Qt::CursorShape shapeWhenShown = Qt::ArrowCursor;
        // The signal comes while LoadFromFile is still at work, which gives the test a moment to
        // look at the cursor.
        connect(&memo, &QPlainTextEdit::textChanged, &memo, [&] {
            if (QApplication::overrideCursor())
                shapeWhenShown = QApplication::overrideCursor()->shape();
        });
        bool loaded = true;
        try {
            memo.Lines().LoadFromFile(folder_.filePath(file));
        } catch (const EFOpenError&) {
            loaded = false;
        }
        QCOMPARE(loaded, loads);
        if (loads)
            QCOMPARE(shapeWhenShown, Qt::WaitCursor);
        // The busy cursor must also go when loading ends with an exception.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void refusesFileOverCapacity()
    {
        TMemo memo;
        memo.Lines().SetText(QStringLiteral("rat\r\n"));
        const QString fileName = WriteFixture(folder_, {});
        QFile file(fileName);
        QVERIFY(file.resize(TMemo::Capacity + 1));  // sparse: no disk space used
        // The file opens well but is too long, hence EInvalidOperation and not the error for a
        // file that cannot be opened.
        QVERIFY_THROWS_EXCEPTION(EInvalidOperation, memo.Lines().LoadFromFile(fileName));
        QCOMPARE(memo.Lines().Text(), QStringLiteral("rat\r\n"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void keepsOldTextWhenFileCannotBeOpened()
    {
        TMemo memo;
        memo.Lines().SetText(QStringLiteral("rat\r\n"));
        QVERIFY_THROWS_EXCEPTION(EFOpenError, memo.Lines().LoadFromFile(folder_.filePath(QStringLiteral("missing"))));
        // This device opens and yields zero bytes without end, so it must be refused as a file
        // rather than read.
        QVERIFY_THROWS_EXCEPTION(EFOpenError, memo.Lines().LoadFromFile(QStringLiteral("/dev/zero")));
        QCOMPARE(memo.Lines().Text(), QStringLiteral("rat\r\n"));
    }

    void typedCharacterOutsideCodePageBecomesQuestionMark()
    {
        TMemo memo;
        for (const QString& typed :
             {QStringLiteral("a"), QStringLiteral("Ā"), QStringLiteral("€"), QStringLiteral("ω")}) {
            // The key code is unknown on purpose: the character comes from the event's text alone,
            // whatever the keyboard layout.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(&memo, &key);
        }
        QCOMPARE(memo.Lines().Text(), QStringLiteral("a?€?"));
    }

private:
    // Deleted with its content when the test object goes.
    QTemporaryDir folder_;
};

TABLORAMA_TEST(MemoTest)
#include "tst_Memo.moc"
