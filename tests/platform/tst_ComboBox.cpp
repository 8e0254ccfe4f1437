/*
 * Checks the typing behaviour of an editable TComboBox: completion from its list, deletion, Enter,
 * and the limits of its code page. Tests build a fresh Combo with the same four items, send it
 * keys or insert text into its line edit, then compare the text, the selection and the current
 * item. Completion leaves the added letters selected, so the next key replaces them; the tests
 * that type several letters depend on that.
 */
#include "ComboBoxes.h"
#include "TestRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

// Key events carrying the characters themselves: QTest::keyClicks cannot
// type characters outside Latin-1.
void Type(QWidget* widget, const QString& characters)
{
    // Goes by UTF-16 unit, so a character beyond the basic plane would arrive as two halves. The
    // key code is unknown on purpose: the control has to go by the event's text.
    for (QChar character : characters) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

struct Combo {
    Combo()
    {
        // The order matters: "c" finds Canada before Cameroun, and Gabon is expected at index 2.
        for (const char* item : {"Canada", "Cameroun", "Gabon", "Égypte"})
            combo.Items().Add(QString::fromUtf8(item));
        combo.show();
    }
    QLineEdit* Edit() const { return combo.lineEdit(); }
    TComboBox combo;
};

}  // namespace

class ComboBoxTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithoutText()
    {
        Combo c;
        QCOMPARE(c.combo.Text(), QString());
        QCOMPARE(c.combo.ItemIndex(), -1);
        QCOMPARE(c.combo.Items().Count(), 4);
    }

    void completion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<QString>("selected");
        //                                                 text     selection  typed  completed    selected
        // clang-format off
        QTest::newRow("typed letters kept as typed")    << ""      << 0 << 0 << "ca"  << "canada"   << "nada";
        QTest::newRow("capitals kept as typed")         << ""      << 0 << 0 << "CA"  << "CAnada"   << "nada";
        // "c" and "ca" complete to Canada first; "m" then replaces the selected "nada", and "cam"
        // fits Cameroun alone.
        QTest::newRow("first item that begins with it") << ""      << 0 << 0 << "cam" << "cameroun" << "eroun";
        QTest::newRow("accented letter, case ignored")  << ""      << 0 << 0 << "é"   << "égypte"   << "gypte";
        QTest::newRow("whole item typed")               << ""      << 0 << 0 << "gabon" << "gabon"  << "";
        // "c" gives "canada" with "anada" selected; "x" replaces that selection, and nothing
        // begins with "cx".
        QTest::newRow("no item: typed as usual")        << ""      << 0 << 0 << "cx"  << "cx"       << "";
        // "ab" is selected, so "G" plus the typed "a" is looked up. The "on" after the selection
        // is dropped; kept, it would give "Gaon".
        QTest::newRow("text before the selection")      << "Gabon" << 1 << 2 << "a"   << "Gabon"    << "bon";
        // The caret stands after "G", yet "b" is added to the whole text: "Gab" is looked up, not
        // "Gba".
        QTest::newRow("whole text when none selected")  << "Ga"    << 1 << 0 << "b"   << "Gabon"    << "on";
        QTest::newRow("outside the code page")          << ""      << 0 << 0 << "ł"   << "?"        << "";
        // clang-format on
    }
    void completion()
    {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, typed);
        QFETCH(QString, completed);
        QFETCH(QString, selected);
        Combo c;
        c.combo.SetText(text);
        c.Edit()->setCursorPosition(selectionStart);
        // Selecting moves the caret to the end of the selection, so the position set above counts
        // only for rows without one.
        if (selectionLength > 0)
            c.Edit()->setSelection(selectionStart, selectionLength);
        Type(&c.combo, typed);
        QCOMPARE(c.combo.Text(), completed);
        QCOMPARE(c.Edit()->selectedText(), selected);
        QCOMPARE(c.Edit()->cursorPosition(), int(completed.size()));
        QVERIFY(!c.combo.view()->isVisible());
    }

    void completionMakesTheItemCurrent()
    {
        Combo c;
        Type(&c.combo, QStringLiteral("ga"));
        QCOMPARE(c.combo.ItemIndex(), 2);
        QCOMPARE(c.combo.Items().Count(), 4);
    }

    // After "ca" the text is "canada" with "nada" selected. The first Backspace must not complete
    // again, or the user could never get back to "ca".
    void backspaceDeletesTheSelectionThenACharacter()
    {
        Combo c;
        Type(&c.combo, QStringLiteral("ca"));
        QTest::keyClick(&c.combo, Qt::Key_Backspace);
        QCOMPARE(c.combo.Text(), QStringLiteral("ca"));
        QTest::keyClick(&c.combo, Qt::Key_Backspace);
        QCOMPARE(c.combo.Text(), QStringLiteral("c"));
    }

    void withoutAutoCompleteTypingIsPlain()
    {
        Combo c;
        c.combo.AutoComplete = false;
        Type(&c.combo, QStringLiteral("ca"));
        QCOMPARE(c.combo.Text(), QStringLiteral("ca"));
    }

    // By default an editable QComboBox adds unknown text to its list on Enter, which would make a
    // fifth item here.
    void enterLeavesTheListAlone()
    {
        Combo c;
        Type(&c.combo, QStringLiteral("Pérou"));
        QTest::keyClick(&c.combo, Qt::Key_Return);
        QCOMPARE(c.combo.Items().Count(), 4);
        QCOMPARE(c.combo.Text(), QStringLiteral("Pérou"));
    }

    void pastedTextStaysInTheCodePage()
    {
        Combo c;
        // Inserting into the line edit bypasses the combo's key handling, so the code page has to
        // be enforced on the edit's text as well. Ł and ź become "?", while ó and ö stay.
        c.Edit()->insert(QStringLiteral("Łódź, Köln"));
        QCOMPARE(c.combo.Text(), QStringLiteral("?ód?, Köln"));
        // The explicit length keeps the NUL inside the string. The text is cut there, so "a" is
        // added and "b" is lost.
        c.Edit()->insert(QString::fromUtf8("a\0b", 3));
        QCOMPARE(c.combo.Text(), QStringLiteral("?ód?, Kölna"));
    }
};

TABLORAMA_TEST(ComboBoxTest)
#include "tst_ComboBox.moc"
