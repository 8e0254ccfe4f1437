/*
 * Checks the way a font goes through the font dialog and back. A TFont becomes the choice that the
 * chooser offers, a callback plays the user by working the chooser, and the outcome is merged into
 * the font again. The merge is tested alone on plain TFontChoice values, then the offer, and last
 * the whole of TFontDialog::Execute. Throughout, a part left as it was offered keeps the font's
 * own value, even where the offer differed from that value.
 */
#include "Answers.h"
#include "FileDialogs.h"
#include "FontChooser.h"
#include "TestRegistry.h"

#include <QTest>

namespace {
// Colour and character set are fields of TFont beside the QFont it is built from, so they are set
// separately; left out, they are black and QFontDatabase::Any.
TFont Font(const QString& family, int pointSize, TFontStyles style = {}, QColor color = Qt::black,
           QFontDatabase::WritingSystem charset = QFontDatabase::Any)
{
    TFont font(QFont(family, pointSize));
    font.SetStyle(style);
    font.Color = color;
    font.Charset = charset;
    return font;
}
}  // namespace

class FontDialogTest : public QObject {
    Q_OBJECT
private slots:
    void appliesChoice_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("script");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("appliedColor");
        QTest::addColumn<int>("appliedCharset");
        // The font is in #123456 with the default character set; the dialog
        // offered Liberation Sans, weight 400, black, Latin.
        const QColor own(0x123456);
        const int latin = QFontDatabase::Latin;
        const int greek = QFontDatabase::Greek;
        const int any = QFontDatabase::Any;
        // Black and Latin are what was offered, so neither counts as a change: the font keeps its
        // #123456 and Any.
        QTest::newRow("nothing changed") << "Liberation Sans" << 400 << QColor(Qt::black) << latin << false << own
                                         << any;
        QTest::newRow("light is not bold")
            << "Liberation Sans" << 300 << QColor(Qt::black) << latin << false << own << any;
        // Weight is reduced to bold or not: 500 is over 400, so the font ends at QFont::Bold,
        // while the 300 above ends at QFont::Normal.
        QTest::newRow("above normal is bold")
            << "Liberation Sans" << 500 << QColor(Qt::black) << latin << true << own << any;
        QTest::newRow("bold") << "Liberation Sans" << 700 << QColor(Qt::black) << latin << true << own << any;
        QTest::newRow("colour changed") << "Liberation Sans" << 400 << QColor(Qt::red) << latin << false
                                        << QColor(Qt::red) << any;
        QTest::newRow("script changed") << "Liberation Sans" << 400 << QColor(Qt::black) << greek << false << own
                                        << greek;
        // Latin is also the script that was offered, yet a new face makes it count, so the
        // character set goes from Any to Latin.
        QTest::newRow("face changed") << "Liberation Serif" << 400 << QColor(Qt::black) << latin << false << own
                                      << latin;
    }
    void appliesChoice()
    {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFETCH(QColor, color);
        QFETCH(int, script);
        QFETCH(bool, bold);
        QFETCH(QColor, appliedColor);
        QFETCH(int, appliedCharset);
        const TFont font = Font(QStringLiteral("Liberation Sans"), 8, {}, QColor(0x123456));
        const TFontChoice offered{
            QStringLiteral("Liberation Sans"), 8, 400, false, false, false, Qt::black, QFontDatabase::Latin};
        // Size, italic and strikeout differ from the offer in every row, so they must be in the
        // result whatever else the row changes.
        const TFontChoice chosen{family, 12, weight, true, false, true, color, QFontDatabase::WritingSystem(script)};

        const TFont applied = ApplyFontChoice(font, offered, chosen);
        QCOMPARE(applied.family(), family);
        QCOMPARE(applied.pointSize(), 12);
        QCOMPARE(applied.Style(), TFontStyles(fsItalic | fsStrikeOut) | (bold ? fsBold : TFontStyles()));
        QCOMPARE(applied.weight(), bold ? QFont::Bold : QFont::Normal);
        QCOMPARE(applied.Color, appliedColor);
        QCOMPARE(int(applied.Charset), appliedCharset);
    }

    void opensOnTheFont_data()
    {
        QTest::addColumn<TFont>("font");
        QTest::addColumn<int>("script");
        // clang-format off
        QTest::newRow("the starting window font, a face the system lacks")
            << Font(QStringLiteral("MS Sans Serif"), 8) << int(QFontDatabase::Latin);
        QTest::newRow("styled, coloured, Greek")
            << Font(QStringLiteral("Liberation Serif"), 12, fsBold | fsItalic | fsUnderline, QColor(0x123456), QFontDatabase::Greek)
            << int(QFontDatabase::Greek);
        // clang-format on
    }
    void opensOnTheFont()
    {
        QFETCH(TFont, font);
        QFETCH(int, script);
        TFontChooser chooser(font);
        const TFontChoice offered = chooser.Offered();
        QCOMPARE(offered.family, font.family());
        QCOMPARE(offered.pointSize, font.pointSize());
        QCOMPARE(offered.weight, font.weight());
        QCOMPARE(offered.italic, font.italic());
        QCOMPARE(offered.underline, font.underline());
        QCOMPARE(offered.strikeOut, font.strikeOut());
        QCOMPARE(offered.color, font.Color);
        // Any is not offered as such: the font of the first row has it and the chooser opens on
        // Latin, while Greek is offered as Greek.
        QCOMPARE(int(offered.script), script);
    }

    void acceptedUnchangedGivesTheSameFont_data() { opensOnTheFont_data(); }
    void acceptedUnchangedGivesTheSameFont()
    {
        QFETCH(TFont, font);
        TFontDialog dialog(nullptr);
        dialog.Font = font;
        const FontDialogAnswer answer([](TFontChooser&) { return true; });
        QVERIFY(dialog.Execute());
        // For the first row this shows that the Latin offered in place of Any does not find its
        // way into a font the user left alone.
        QCOMPARE(dialog.Font, font);
    }

    void givesBackTheChoice()
    {
        TFontDialog dialog(nullptr);
        dialog.Font = Font(QStringLiteral("MS Sans Serif"), 8);
        // The answer has to be in place before Execute is called. Its return value tells how the
        // dialog is closed: true accepts, false cancels.
        const FontDialogAnswer answer([](TFontChooser& chooser) {
            chooser.SelectFace(QStringLiteral("Liberation Serif"));
            chooser.SetPointSize(14);
            chooser.SelectStyle(QFont::Bold, true);
            chooser.SetEffects(true, false);
            chooser.SelectColor(QColor(0x800000));
            return true;
        });
        QVERIFY(dialog.Execute());
        // Bold and italic come from SelectStyle, underline without strikeout from SetEffects.
        // Latin comes with the new face, as the font started with Any.
        QCOMPARE(dialog.Font, Font(QStringLiteral("Liberation Serif"), 14, fsBold | fsItalic | fsUnderline,
                                   QColor(0x800000), QFontDatabase::Latin));
    }

    void cancelledKeepsTheFont()
    {
        TFontDialog dialog(nullptr);
        const TFont font = Font(QStringLiteral("MS Sans Serif"), 8);
        dialog.Font = font;
        const FontDialogAnswer answer([](TFontChooser& chooser) {
            chooser.SelectFace(QStringLiteral("Liberation Serif"));
            chooser.SelectStyle(QFont::Bold, false);
            return false;
        });
        QVERIFY(!dialog.Execute());
        // The face and style picked before cancelling must not have reached dialog.Font.
        QCOMPARE(dialog.Font, font);
    }
};

TABLORAMA_TEST(FontDialogTest)
#include "tst_FontDialog.moc"
