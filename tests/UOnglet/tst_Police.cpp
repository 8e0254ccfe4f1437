// The "Police" page: the window font's styles, the font dialog, the list,
// the memo and loading a file, on the real tab window.

#include "Application.h"
#include "Fixtures.h"
#include "FontChooser.h"
#include "Memos.h"
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "Windows.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// The order is bold, italic, underline, strike-out. ExpectWindowTextsIn pairs the boxes with a
// list of styles by index, so both must keep the same order.
QList<TCheckBox*> StyleBoxes()
{
    return {frmOnglet->ckGras, frmOnglet->ckItalique, frmOnglet->ckSouligne, frmOnglet->ckBarre};
}

// Gathers the four boxes into one flag set that can be compared directly with a font's style.
TFontStyles CheckedBoxes()
{
    TFontStyles checked;
    checked.setFlag(fsBold, frmOnglet->ckGras->Checked());
    checked.setFlag(fsItalic, frmOnglet->ckItalique->Checked());
    checked.setFlag(fsUnderline, frmOnglet->ckSouligne->Checked());
    checked.setFlag(fsStrikeOut, frmOnglet->ckBarre->Checked());
    return checked;
}

// Sets all four boxes, clearing those whose flag is absent. The window's font is expected to
// follow: the cancelled font dialog test checks only the boxes beforehand, yet finds the same
// style in the font.
void CheckBoxes(TFontStyles style)
{
    frmOnglet->ckGras->SetChecked(style.testFlag(fsBold));
    frmOnglet->ckItalique->SetChecked(style.testFlag(fsItalic));
    frmOnglet->ckSouligne->SetChecked(style.testFlag(fsUnderline));
    frmOnglet->ckBarre->SetChecked(style.testFlag(fsStrikeOut));
}

TFontStyles WindowStyle()
{
    return FontOf(frmOnglet).Style();
}

// The controls that keep a font of their own: the style boxes, the status bar.
bool KeepsOwnFont(const QWidget* control)
{
    // Climbs from the control through its parents, so a label inside the status bar counts as
    // keeping its own font just as the bar does. The climb ends with false when there is no parent
    // left.
    for (; control; control = control->parentWidget())
        if (control == frmOnglet->StatusBar || StyleBoxes().contains(control))
            return true;
    return false;
}

void Click(QWidget* control)
{
    // A check box only takes clicks on its box and caption.
    const bool checkBox = qobject_cast<TCheckBox*>(control);
    // A null QPoint makes QTest click the middle of the control. On a wide check box the middle
    // can lie beyond the caption, so the click goes near the left edge at half height instead.
    QTest::mouseClick(control, Qt::LeftButton, {}, checkBox ? QPoint(6, control->height() / 2) : QPoint());
}

// Names the file in the open dialog and accepts it, as a user would.
TOpenDialog::Hook Choose(const QString& fileName)
{
    // The file name is captured by value, because the hook runs after Choose() has returned.
    return [fileName](QFileDialog& dialog) {
        dialog.selectFile(fileName);
        // QFileDialog::accept() is protected while QDialog's is public. The call is virtual, so
        // the file dialog's own accept() still runs, with its checks on the chosen name.
        static_cast<QDialog&>(dialog).accept();
        // accept() can leave the dialog open when it rejects the name, so the result is read back
        // and not assumed.
        return dialog.result() == QDialog::Accepted;
    };
}

// Twelve lines, each ended by CR LF, the last one included. That final break decides how
// memoAppend's new line joins the text.
const QString startingMemo = QStringLiteral(
    "rat\r\nbuffle\r\ntigre\r\nchat\r\ndragon\r\nserpent\r\ncheval\r\nbouc\r\nsinge\r\ncoq\r\nchien\r\ncochon\r\n");

}  // namespace

class PolicePageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Windows::CreateProgramWindows();
        // Recorded before any test restyles the window; init() returns to it.
        startFont_ = FontOf(frmOnglet);
        // init() rebuilds the page from literals of its own. These checks tie those literals to
        // what the window starts with, so that the tests run on its real starting state.
        QCOMPARE(frmOnglet->memPolice->Lines().Text(), startingMemo);
        QCOMPARE(frmOnglet->lsPolice->Items().Count(), 9);
        QCOMPARE(CheckedBoxes(), TFontStyles());
        frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
        frmOnglet->show();
    }

    void init()
    {
        CheckBoxes({});
        // Comes after the boxes, so the starting font has the last word over whatever clearing
        // them did to the window's font.
        SetFontOf(frmOnglet, startFont_);
        frmOnglet->edtPolice->SetText({});
        // Refilling the list also drops the selection, which memoAppendWithoutSelectionFails
        // counts on.
        frmOnglet->lsPolice->Items().Clear();
        for (const char* item : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
            frmOnglet->lsPolice->Items().Add(QString::fromLatin1(item));
        frmOnglet->memPolice->Lines().SetText(startingMemo);
    }

    void cleanup()
    {
        // After every handler, each box mirrors its flag of the window font.
        QCOMPARE(CheckedBoxes(), WindowStyle());
    }

    void cleanupTestCase()
    {
        // init() normally runs before a test, so what the last one changed is still there and is
        // undone here before the window closes.
        init();
        Windows::CloseTabWindow();
    }

    void styleBoxesStyleTheWholeWindow()
    {
        // Both fonts are recorded up front, as restyling the tab window must reach neither its
        // status bar nor the main window.
        const QFont mainFont = frmPrincipale->font();
        const QFont statusFont = frmOnglet->StatusBar->font();
        struct Step {
            TCheckBox* box;
            TFontStyles style;
        };
        // The steps build on each other: bold on, strike-out added to it, then a second click on
        // ckGras takes bold away and leaves strike-out alone.
        for (const Step& step : {Step{frmOnglet->ckGras, fsBold}, Step{frmOnglet->ckBarre, fsBold | fsStrikeOut},
                                 Step{frmOnglet->ckGras, fsStrikeOut}}) {
            Click(step.box);
            QCOMPARE(WindowStyle(), step.style);
            ExpectWindowTextsIn(step.style);
            QCOMPARE(frmOnglet->StatusBar->font(), statusFont);
            QCOMPARE(frmPrincipale->font(), mainFont);
        }
    }

    void styleBoxesKeepFaceSizeAndColour()
    {
        // Face, size and colour all differ from the starting font, so a handler that rebuilt the
        // font from defaults and kept only the style would be caught.
        TFont font = startFont_;
        font.setFamily(QStringLiteral("Liberation Serif"));
        font.setPointSize(14);
        font.Color = Qt::darkRed;
        SetFontOf(frmOnglet, font);
        Click(frmOnglet->ckItalique);
        const TFont styled = FontOf(frmOnglet);
        QCOMPARE(styled.family(), font.family());
        QCOMPARE(styled.pointSize(), 14);
        QCOMPARE(styled.Color, QColor(Qt::darkRed));
        QCOMPARE(styled.Style(), TFontStyles(fsItalic));
        // The colour has to arrive in the memo's palette as well as in the window's font, since
        // the palette is what the memo draws its text with.
        QCOMPARE(frmOnglet->memPolice->palette().color(QPalette::Text), QColor(Qt::darkRed));
        ExpectWindowTextsIn(fsItalic);
    }

    void fontDialog_data()
    {
        // Style sets travel through the table as int and are turned back into TFontStyles in the
        // test. The answer column acts on the open chooser and returns true to accept or false to
        // cancel.
        QTest::addColumn<int>("boxesBefore");
        QTest::addColumn<TFontDialog::Hook>("answer");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QColor>("color");
        // What a row leaves alone must come out as it was at the start: the default family, size 8
        // and the default colour.
        const QString startFamily = DefaultFont().family();
        const QColor startColor = TFont().Color;
        // clang-format off
        QTest::newRow("bold, italic and underline chosen, no box checked")
            << 0
            << TFontDialog::Hook([](TFontChooser& chooser) {
                   // clang-format on
                   chooser.SelectStyle(QFont::Bold, true);
                   // The arguments are underline, then strike-out: the row expects the first and
                   // not the second.
                   chooser.SetEffects(true, false);
                   return true;
               })
            << int(fsBold | fsItalic | fsUnderline) << startFamily << 8 << startColor;
        // clang-format off
        QTest::newRow("no style chosen while Gras and Italique are checked")
            << int(fsBold | fsItalic)
            << TFontDialog::Hook([](TFontChooser& chooser) {
                   // clang-format on
                   chooser.SelectStyle(QFont::Normal, false);
                   // Choosing the plain style must clear Gras and Italique, so the dialog's answer
                   // replaces the boxes' styles and isn't merged with them.
                   return true;
               })
            << 0 << startFamily << 8 << startColor;
        // clang-format off
        QTest::newRow("face, size and colour chosen, styles left")
            << int(fsBold | fsStrikeOut)
            << TFontDialog::Hook([](TFontChooser& chooser) {
                   // clang-format on
                   chooser.SelectFace(QStringLiteral("Liberation Serif"));
                   // Only face, size and colour are touched, so bold and strike-out have to pass
                   // through the dialog and back unchanged.
                   chooser.SetPointSize(12);
                   chooser.SelectColor(QColor(0x008000));
                   return true;
               })
            << int(fsBold | fsStrikeOut) << "Liberation Serif" << 12 << QColor(0x008000);
        // clang-format off
        QTest::newRow("cancelled")
            << int(fsItalic)
            << TFontDialog::Hook([](TFontChooser& chooser) {
            // clang-format on
            chooser.SelectFace(QStringLiteral("Liberation Serif"));
            // Choices are made before cancelling, to show that they are dropped: italic stays, and
            // the face and colour remain those of the start.
            chooser.SelectStyle(QFont::Bold, false);
            chooser.SelectColor(QColor(0x008000));
            return false;
        }) << int(fsItalic) << startFamily
                                   << 8 << startColor;
    }
    void fontDialog()
    {
        QFETCH(int, boxesBefore);
        QFETCH(TFontDialog::Hook, answer);
        QFETCH(int, style);
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        QFETCH(QColor, color);
        CheckBoxes(TFontStyles(boxesBefore));
        // Taken after the boxes are set, so it already holds their styles and is the font that the
        // dialog should open with.
        const TFont before = FontOf(frmOnglet);
        TFontChoice offered;
        const FontDialogAnswer chosen([&](TFontChooser& chooser) {
            // Read before the row's answer changes anything, so it holds what the dialog was
            // opened with and not what was chosen.
            offered = chooser.Offered();
            return answer(chooser);
        });

        Click(frmOnglet->btnPolice);

        QCOMPARE(offered.family, before.family());
        QCOMPARE(offered.pointSize, before.pointSize());
        // The chooser speaks of weights and the window of a bold flag; any weight above Normal
        // counts as bold.
        QCOMPARE(offered.weight > QFont::Normal, before.Style().testFlag(fsBold));
        const TFont after = FontOf(frmOnglet);
        QCOMPARE(after.Style(), TFontStyles(style));
        // The dialog's choice must reach the boxes as well as the font, or the next click on a box
        // would start from a stale state.
        QCOMPARE(CheckedBoxes(), TFontStyles(style));
        QCOMPARE(after.family(), family);
        QCOMPARE(after.pointSize(), pointSize);
        QCOMPARE(after.Color, color);
        ExpectWindowTextsIn(TFontStyles(style));
    }

    void listAppend_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("empty edit box") << "" << 1 << QStringList{};
        QTest::newRow("a word") << "abc" << 1 << QStringList{"abc"};
        QTest::newRow("twice, no duplicate check") << "abc" << 2 << QStringList{"abc", "abc"};
        QTest::newRow("spaces, no trimming") << "   " << 1 << QStringList{"   "};
    }
    void listAppend()
    {
        QFETCH(QString, text);
        QFETCH(int, presses);
        QFETCH(QStringList, added);
        // Selects an item beforehand to show that appending doesn't move the selection.
        frmOnglet->lsPolice->SetItemIndex(1);
        QTest::keyClicks(frmOnglet->edtPolice, text);
        for (int press = 0; press < presses; ++press)
            Click(frmOnglet->btnListBox);
        QCOMPARE(ListItems(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}) + added);
        // The edit box keeps its text after the press, which is why pressing twice adds the same
        // word twice.
        QCOMPARE(frmOnglet->edtPolice->Text(), text);
        QCOMPARE(frmOnglet->lsPolice->ItemIndex(), 1);
    }

    void memoAppend_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("typedAtEnd");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("starting memo") << startingMemo << "" << 1 << startingMemo + "3\r\n";
        QTest::newRow("starting memo, twice") << startingMemo << "" << 2 << startingMemo + "3\r\n3\r\n";
        // Here the last line "xyz" is not ended, so the break goes before "3" and none follows. A
        // second press meets the same situation and gives "xyz", "3", "3", again with no final
        // break.
        QTest::newRow("after a typed word") << startingMemo << "xyz" << 1 << startingMemo + "xyz\r\n3";
        QTest::newRow("after a typed word, twice") << startingMemo << "xyz" << 2 << startingMemo + "xyz\r\n3\r\n3";
        // An empty memo has no unfinished line to end, so it behaves like one that closes with a
        // break.
        QTest::newRow("empty memo") << "" << "" << 1 << "3\r\n";
        // clang-format on
    }
    void memoAppend()
    {
        QFETCH(QString, memo);
        QFETCH(QString, typedAtEnd);
        QFETCH(int, presses);
        QFETCH(QString, expected);
        TMemo* memPolice = frmOnglet->memPolice;
        memPolice->Lines().SetText(memo);
        // Typing starts at the cursor, so it must stand after the last break for the word to form
        // a new last line.
        memPolice->moveCursor(QTextCursor::End);
        QTest::keyClicks(memPolice, typedAtEnd);
        // Index 2 is the item "3", the text that each row expects to be appended.
        frmOnglet->lsPolice->SetItemIndex(2);
        for (int press = 0; press < presses; ++press)
            Click(frmOnglet->btnMemo);
        QCOMPARE(memPolice->Lines().Text(), expected);
        // characterCount() includes the document's closing paragraph mark, so the last cursor
        // position is one less: an empty document counts 1 and ends at 0. The cursor must stand at
        // the end of the memo after an append.
        QCOMPARE(memPolice->textCursor().position(), memPolice->document()->characterCount() - 1);
        QCOMPARE(frmOnglet->lsPolice->ItemIndex(), 2);
        QCOMPARE(frmOnglet->lsPolice->Items().Count(), 9);
    }

    void memoAppendWithoutSelectionFails()
    {
        // Must exist before the click, so that it catches the message box the click brings up.
        const MessageBoxRecorder recorder;
        Click(frmOnglet->btnMemo);
        QCOMPARE(recorder.boxes.size(), size_t(1));
        // The -1 in the message is the index of "nothing selected", reported as an index out of
        // bounds.
        QCOMPARE(recorder.boxes[0].text, QStringLiteral("Indice de liste hors limites (-1)"));
        QCOMPARE(recorder.boxes[0].caption, Application->Title());
        QCOMPARE(recorder.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(frmOnglet->memPolice->Lines().Text(), startingMemo);
    }

    void loadsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("afterAppend");
        // clang-format off
        QTest::newRow("lines ended by LF") << QByteArray("un\ndeux\n") << "un\r\ndeux\r\n" << "un\r\ndeux\r\n3\r\n";
        // A lone CR also counts as a line break, but no final break is invented. The later append
        // therefore puts one in front of "3", as it does after a typed word.
        QTest::newRow("lines separated by CR, no final break") << QByteArray("un\rdeux") << "un\r\ndeux"
                                                               << "un\r\ndeux\r\n3";
        QTest::newRow("empty file") << QByteArray() << "" << "3\r\n";
        // The length is given because a literal with a zero byte would otherwise be cut there:
        // "un", CR, LF, "de", the zero byte and "ux" make 9 bytes. The memo keeps only what comes
        // before the zero.
        QTest::newRow("zero byte ends the text") << QByteArray("un\r\nde\0ux", 9) << "un\r\nde" << "un\r\nde\r\n3";
        // clang-format on
    }
    void loadsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, memo);
        QFETCH(QString, afterAppend);
        const OpenDialogAnswer answer(Choose(WriteFixture(folder_, content)));
        Click(frmOnglet->btnFichier);
        QCOMPARE(frmOnglet->memPolice->Lines().Text(), memo);
        // Appending after the load shows that the loaded text's ending, with or without a break,
        // is treated like that of typed text.
        frmOnglet->lsPolice->SetItemIndex(2);
        Click(frmOnglet->btnMemo);
        QCOMPARE(frmOnglet->memPolice->Lines().Text(), afterAppend);
    }

    void loadFailureKeepsMemo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // %1: the full path; "…" stands for the system's reason
        // clang-format off
        QTest::newRow("name of a missing file") << "manquant.txt" << "Impossible d'ouvrir le fichier \"%1\". ….";
        QTest::newRow("pipe") << "tube" << "Impossible d'ouvrir le fichier \"%1\". Ce n'est pas un fichier ordinaire.";
        QTest::newRow("endless device") << "/dev/zero"
                                        << "Impossible d'ouvrir le fichier \"%1\". Ce n'est pas un fichier ordinaire.";
        QTest::newRow("over the memo's capacity") << "enorme.txt" << "Le texte dépasse la capacité du mémo.";
        // clang-format on
    }
    // The pipe and the oversized file are prepared for every row, though each row opens a single
    // name. folder_ outlasts the rows, so a later row finds the pipe made by the first.
    void loadFailureKeepsMemo()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        ::mkfifo(QFile::encodeName(folder_.filePath(QStringLiteral("tube"))).constData(), 0600);
        QFile huge(WriteFixture(folder_, {}, QStringLiteral("enorme.txt")));
        // One byte more than the memo accepts is the smallest size that must be refused.
        QVERIFY(huge.resize(TMemo::Capacity + 1));  // sparse: no disk space used
        // A name beginning with "/" is already a full path; the others are placed in the temporary
        // folder.
        const QString fileName = name.startsWith(u'/') ? name : folder_.filePath(name);
        const MessageBoxRecorder recorder;
        const OpenDialogAnswer answer(Choose(fileName));

        Click(frmOnglet->btnFichier);

        QCOMPARE(recorder.boxes.size(), size_t(1));
        // The capacity message has no %1, so arg() returns its text unchanged.
        const QString expected = message.arg(fileName);
        const QString shown = recorder.boxes[0].text;
        // -1 when the message holds no "…"; it must then match word for word.
        const qsizetype reason = expected.indexOf(u'…');
        if (reason < 0) {
            QCOMPARE(shown, expected);
        } else {
            // The wording of the system's reason varies, so only the part before "…" is compared.
            // Being longer than the pattern, which has one character in the reason's place, proves
            // that a reason was really filled in.
            QVERIFY2(shown.startsWith(expected.left(reason)) && shown.size() > expected.size(), qPrintable(shown));
            // The reason may bring a full stop of its own, and the sentence must still end with
            // just one.
            QVERIFY2(shown.endsWith(u'.') && !shown.endsWith(QStringLiteral("..")), qPrintable(shown));
        }
        QCOMPARE(frmOnglet->memPolice->Lines().Text(), startingMemo);
        // The dialog remembers the chosen name even though loading it failed.
        QCOMPARE(frmOnglet->OpenDialog->FileName, fileName);
    }

    void cancelledLoadChangesNothing()
    {
        const MessageBoxRecorder recorder;
        // Returning false stands for Cancel. It must show no message and leave the memo alone.
        const OpenDialogAnswer answer([](QFileDialog&) { return false; });
        Click(frmOnglet->btnFichier);
        QVERIFY(recorder.boxes.empty());
        QCOMPARE(frmOnglet->memPolice->Lines().Text(), startingMemo);
    }

private:
    static QStringList ListItems()
    {
        QStringList items;
        for (int index = 0; index < frmOnglet->lsPolice->Items().Count(); ++index)
            items << frmOnglet->lsPolice->Items().Get(index);
        return items;
    }

    // Every control that takes its parent's font shows the style; the style
    // boxes show their own whatever it is.
    static void ExpectWindowTextsIn(TFontStyles style)
    {
        // findChildren() goes down through every level, so controls nested in pages and panels are
        // checked as well as direct children.
        for (const QWidget* control : frmOnglet->findChildren<QWidget*>()) {
            if (KeepsOwnFont(control))
                continue;
            QVERIFY2(TFont(control->font()).Style() == style,
                     qPrintable(control->objectName() + u' ' + control->metaObject()->className()));
        }
        // Each box wears the style it stands for: Gras in bold, Italique in italic, and so on.
        // Same order as StyleBoxes().
        const QList<TFontStyle> ownStyles = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
        for (qsizetype box = 0; box < ownStyles.size(); ++box) {
            const TFont own = FontOf(StyleBoxes()[box]);
            QCOMPARE(own.Style(), TFontStyles(ownStyles[box]));
            QCOMPARE(own.family(), DefaultFont().family());
            QCOMPARE(own.pointSize(), 8);
            QCOMPARE(own.Color, TFont().Color);
        }
    }

    // The window's font as first created: init() puts it back, and the style tests derive their
    // own font from it.
    TFont startFont_;
    // Holds the files written by the loading tests; QTemporaryDir deletes it along with this
    // object.
    QTemporaryDir folder_;
};

TABLORAMA_TEST(PolicePageTest)
#include "tst_Police.moc"
