/*
 * Tests the rules for captions, hints, shortcuts, titles and messages. Each test function runs
 * over the rows of its _data() partner and compares strings, so the rows state the rule. In
 * captions, & before a letter marks the accelerator and && stands for a literal ampersand;
 * AutoHotKeys works on a whole list, since a letter it hands out must still be free there.
 */
#include "TestRegistry.h"
#include "TextRules.h"

#include <QTest>

class TextRulesTest : public QObject {
    Q_OBJECT
private slots:
    void stripHotkey_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hotkey");
        // clang-format off
        QTest::newRow("letter") << "&Ouvrir" << "Ouvrir" << "O";
        QTest::newRow("second letter") << "D&rag and Drop" << "Drag and Drop" << "r";
        // The first & marks D; the pair after it shrinks to a single & and marks nothing.
        QTest::newRow("double ampersand") << "&Date && Heure" << "Date & Heure" << "D";
        QTest::newRow("only a literal ampersand") << "A && B" << "A & B" << "";
        QTest::newRow("none") << "Onglets" << "Onglets" << "";
        // With no letter after it, the ampersand is dropped and marks nothing.
        QTest::newRow("trailing ampersand") << "Fin&" << "Fin" << "";
        // clang-format on
    }
    void stripHotkey()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QString, hotkey);
        QCOMPARE(StripHotkey(caption), shown);
        // A null QChar would make a string of one zero character, not an empty one, so it is
        // mapped by hand.
        QCOMPARE(HotkeyOf(caption).isNull() ? QString() : QString(HotkeyOf(caption)), hotkey);
    }

    void autoHotKeys_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("voir drop-down") << QStringList{"Onglets", "Onglet"} << QStringList{"&Onglets", "O&nglet"};
        // O and Q are taken, so Onglets goes on to its next letter, n. The lone dash stays as it
        // is.
        QTest::newRow("context menu") << QStringList{"&Ouvrir", "&Quitter", "-", "Onglets"}
                                      << QStringList{"&Ouvrir", "&Quitter", "-", "O&nglets"};
        // The given accelerators must be known before any is handed out: going straight down the
        // list would give O to Onglets and clash with Ouvrir.
        QTest::newRow("given accelerators are kept, even later ones")
            << QStringList{"Onglets", "&Ouvrir"} << QStringList{"O&nglets", "&Ouvrir"};
        QTest::newRow("case does not matter") << QStringList{"&olive", "Orange"} << QStringList{"&olive", "O&range"};
        // Neither the ampersand pair nor the space can be an accelerator, so x is the first
        // candidate.
        QTest::newRow("literal ampersand is skipped") << QStringList{"&& x"} << QStringList{"&& &x"};
        // A caption whose letters are all taken is left without an accelerator.
        QTest::newRow("no letter left") << QStringList{"&A", "A"} << QStringList{"&A", "A"};
        // clang-format on
    }
    void autoHotKeys()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, expected);
        QCOMPARE(AutoHotKeys(captions), expected);
    }

    void hints_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shortPart");
        QTest::addColumn<QString>("longPart");
        // clang-format off
        QTest::newRow("both parts") << "court|long" << "court" << "long";
        // A hint without a bar serves as both parts.
        QTest::newRow("no bar") << "les deux" << "les deux" << "les deux";
        QTest::newRow("first bar splits") << "a|b|c" << "a" << "b|c";
        QTest::newRow("ampersand kept") << "Date & Heure|Date & Heure" << "Date & Heure" << "Date & Heure";
        QTest::newRow("empty") << "" << "" << "";
        // clang-format on
    }
    void hints()
    {
        QFETCH(QString, hint);
        QFETCH(QString, shortPart);
        QFETCH(QString, longPart);
        QCOMPARE(GetShortHint(hint), shortPart);
        QCOMPARE(GetLongHint(hint), longPart);
    }

    void shortCutText_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("ctrl") << QKeySequence(Qt::CTRL | Qt::Key_O) << "Ctrl+O";
        // The combined flags carry no order, so the conversion has to fix one itself.
        QTest::newRow("order is Maj Ctrl Alt") << QKeySequence(Qt::ALT | Qt::SHIFT | Qt::CTRL | Qt::Key_G)
                                               << "Maj+Ctrl+Alt+G";
        QTest::newRow("shift function key") << QKeySequence(Qt::SHIFT | Qt::Key_F10) << "Maj+F10";
        QTest::newRow("none") << QKeySequence() << "";
        // clang-format on
    }
    void shortCutText()
    {
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, text);
        QCOMPARE(ShortCutToText(shortcut), text);
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("windows name") << "C:/Progs/DEMO.EXE" << "Demo";
        QTest::newRow("our program") << "/usr/bin/tablorama" << "tablorama";
        QTest::newRow("cut before the first dot") << "/opt/Mon.Prog.bin" << "Mon";
        // The first letter keeps its case and the rest turns to lower case: DEMO becomes Demo,
        // tABLO becomes tablo.
        QTest::newRow("first letter kept as is") << "/x/tABLO" << "tablo";
        // clang-format on
    }
    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFrom(path), title);
    }

    void finalStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter") << "Argument incorrect" << "Argument incorrect.";
        QTest::newRow("digit") << "Erreur 5" << "Erreur 5.";
        // A stop is added after a letter or a digit; the rows from here on end otherwise, or are
        // empty, and stay unchanged.
        QTest::newRow("parenthesis") << "Indice de liste hors limites (-1)" << "Indice de liste hors limites (-1)";
        QTest::newRow("full stop") << "Fini." << "Fini.";
        QTest::newRow("double quote") << "Fichier \"a\"" << "Fichier \"a\"";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void finalStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithFinalStop(message), shown);
    }
};

TABLORAMA_TEST(TextRulesTest)
#include "tst_TextRules.moc"
