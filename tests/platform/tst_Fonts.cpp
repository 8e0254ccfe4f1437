/*
 * Checks how a TFont spreads over a tree of widgets and how its parts hold together. A font set on
 * the window with SetFontOf is read back from the widgets below it with FontOf, except where
 * SetOwnFont has given a widget a font of its own. The other tests need no widgets: they change
 * the style of a font, or build one in a single expression, and look at each part.
 */
#include "Fonts.h"
#include "TestRegistry.h"

#include <QLabel>
#include <QTest>

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void childrenFollowUnlessPinned()
    {
        QWidget window;
        auto* panel = new QWidget(&window);
        auto* label = new QLabel(panel);
        auto* pinned = new QLabel(panel);
        TFont own(QFont(QStringLiteral("Liberation Sans"), 8));
        own.SetStyle(fsItalic);
        // Pinned before the window gets its font, so the later SetFontOf has to pass this label
        // by.
        SetOwnFont(pinned, own);

        TFont font(QFont(QStringLiteral("Liberation Serif"), 14));
        font.SetStyle(fsBold | fsStrikeOut);
        font.Color = Qt::darkGreen;
        font.Charset = QFontDatabase::Greek;
        SetFontOf(&window, font);

        QCOMPARE(FontOf(&window), font);
        // The cast gives both entries the type QWidget*, without which the list's type could not
        // be deduced.
        for (const QWidget* follower : {panel, static_cast<QWidget*>(label)}) {
            const TFont shown = FontOf(follower);
            QCOMPARE(shown.family(), font.family());
            QCOMPARE(shown.pointSize(), 14);
            QCOMPARE(shown.Style(), TFontStyles(fsBold | fsStrikeOut));
            QCOMPARE(shown.Color, QColor(Qt::darkGreen));
            // The colour has to be in the palette too, since that is what Qt paints text with.
            QCOMPARE(follower->palette().color(QPalette::Text), QColor(Qt::darkGreen));
        }
        const TFont kept = FontOf(pinned);
        QCOMPARE(kept.family(), own.family());
        QCOMPARE(kept.pointSize(), 8);
        QCOMPARE(kept.Style(), TFontStyles(fsItalic));
        QCOMPARE(kept.Color, own.Color);
    }

    void styleChangesOnlyStyle()
    {
        TFont font(QFont(QStringLiteral("Liberation Serif"), 14));
        font.Color = Qt::darkGreen;
        font.SetStyle(fsBold | fsUnderline);
        QCOMPARE(font.Style(), TFontStyles(fsBold | fsUnderline));
        QCOMPARE(font.weight(), QFont::Bold);
        // SetStyle replaces the whole set instead of adding to it: bold and underline go, and the
        // weight falls back from Bold to Normal.
        font.SetStyle(fsItalic);
        QCOMPARE(font.Style(), TFontStyles(fsItalic));
        QCOMPARE(font.weight(), QFont::Normal);
        QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(font.pointSize(), 14);
        QCOMPARE(font.Color, QColor(Qt::darkGreen));
    }

    // The constructor that one expression gives a font with: each part as
    // given, and an invalid colour standing for the window-text colour.
    void madeInOneExpression()
    {
        const TFont font(QStringLiteral("Liberation Serif"), 10.5, fsBold | fsUnderline, QColor(0x80, 0x00, 0x40),
                         QFontDatabase::Greek);
        QCOMPARE(font.family(), QStringLiteral("Liberation Serif"));
        // Read with pointSizeF, because pointSize is a whole number and would lose the half point.
        QCOMPARE(font.pointSizeF(), 10.5);
        QCOMPARE(font.Style(), TFontStyles(fsBold | fsUnderline));
        QCOMPARE(font.Color, QColor(0x80, 0x00, 0x40));
        QCOMPARE(font.Charset, QFontDatabase::Greek);

        const TFont plain(QStringLiteral("Liberation Sans"), 8);
        QCOMPARE(plain.Style(), TFontStyles());
        QCOMPARE(plain.Color, TFont().Color);
        QCOMPARE(plain.Charset, QFontDatabase::Any);
    }
};

TABLORAMA_TEST(FontsTest)
#include "tst_Fonts.moc"
