/*
 * Checks how the desktop's light or dark preference is read and what it does to the colours of
 * widgets. The first tests call plain functions: decoding the portal's answer, choosing black or
 * white text for a background, and measuring contrast in the dark palette. The last one takes
 * TDesktopColours through a dark and then a light scheme over one window of mixed controls and
 * reads back the palettes they end up with. Applying a scheme recolours the running application,
 * which other tests share, so that test has to undo it.
 */
#include "Calendars.h"
#include "ColourScheme.h"
#include "Controls.h"
#include "Fonts.h"
#include "StdCtrls.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDBusVariant>
#include <QScopeGuard>
#include <QTest>

// Lets a QVariant hold the optional, which is how the test table hands the expected scheme to
// QFETCH.
Q_DECLARE_METATYPE(std::optional<TColourScheme>)

namespace {
// A widget's palette is already merged with what it inherits, so this is the colour in force
// whether or not the control set one itself.
QColor TextOf(const QWidget* control)
{
    return control->palette().color(QPalette::WindowText);
}
}  // namespace

class ColourSchemeTest : public QObject {
    Q_OBJECT
private slots:
    // Read answers the value wrapped once more than the signal sends it;
    // the portal's type is an unsigned integer.
    void schemeFromThePortalsAnswer_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<std::optional<TColourScheme>>("scheme");
        const QVariant dark = QVariant::fromValue(1u);
        QTest::newRow("dark") << dark << std::optional(TColourScheme::PreferDark);
        QTest::newRow("in a variant") << QVariant::fromValue(QDBusVariant(dark))
                                      << std::optional(TColourScheme::PreferDark);
        // QVariant does not look inside a QDBusVariant when converting, so the layers have to be
        // taken off one after another until the 1 is reached.
        QTest::newRow("in two variants") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(dark))))
                                         << std::optional(TColourScheme::PreferDark);
        QTest::newRow("no preference") << QVariant::fromValue(0u) << std::optional(TColourScheme::NoPreference);
        QTest::newRow("light") << QVariant::fromValue(2u) << std::optional(TColourScheme::PreferLight);
        QTest::newRow("signed") << QVariant::fromValue(1) << std::optional(TColourScheme::PreferDark);
        // An empty optional, not NoPreference: an answer that cannot be read stays distinct from a
        // stated 0.
        QTest::newRow("unknown value") << QVariant::fromValue(3u) << std::optional<TColourScheme>();
        QTest::newRow("negative") << QVariant::fromValue(-1) << std::optional<TColourScheme>();
        // QVariant would readily convert this text to 1, so the type has to be checked before the
        // value.
        QTest::newRow("text") << QVariant(QStringLiteral("1")) << std::optional<TColourScheme>();
        QTest::newRow("nothing") << QVariant() << std::optional<TColourScheme>();
    }
    void schemeFromThePortalsAnswer()
    {
        QFETCH(QVariant, answer);
        QFETCH(std::optional<TColourScheme>, scheme);
        QCOMPARE(ColourSchemeFrom(answer), scheme);
    }

    void textColourOnABackground()
    {
        QCOMPARE(TextColourOn(Qt::white), QColor(Qt::black));
        // Yellow and the pure blue below have the same HSL lightness and HSV value but need
        // opposite text colours, so the choice has to weigh the channels differently.
        QCOMPARE(TextColourOn(QColor(0xffff00)), QColor(Qt::black));
        QCOMPARE(TextColourOn(QColor(0x2d2d2d)), QColor(Qt::white));
        QCOMPARE(TextColourOn(QColor(Qt::blue)), QColor(Qt::white));
    }

    // Each text colour of the dark palette on each background it is drawn
    // on, enabled and disabled.
    void darkPaletteTextReads()
    {
        const QPalette dark = DarkPalette();
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::WindowText, QPalette::Button},
            {QPalette::Text, QPalette::Base},
            {QPalette::Text, QPalette::AlternateBase},
            {QPalette::PlaceholderText, QPalette::Base},
            {QPalette::ButtonText, QPalette::Button},
            {QPalette::ButtonText, QPalette::Window},
            {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::Link, QPalette::Base},
            {QPalette::LinkVisited, QPalette::Base},
            {QPalette::BrightText, QPalette::Window},
        };
        // Twelve pairs in three groups make 36 checks; the first failure ends the test, and its
        // message gives roles and group as numbers.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const auto& [text, background] : pairs) {
                const double ratio = ContrastRatio(dark.color(group, text), dark.color(group, background));
                QVERIFY2(ratio >= MinimumTextContrast, qPrintable(QStringLiteral("%1 on %2, group %3: %4:1")
                                                                      .arg(text)
                                                                      .arg(background)
                                                                      .arg(group)
                                                                      .arg(ratio, 0, 'f', 2)));
            }
        // The contrast loop would also pass if disabled text looked like enabled text, so the
        // difference is checked apart.
        QVERIFY(dark.color(QPalette::Disabled, QPalette::WindowText) != dark.color(QPalette::WindowText));
    }

    // System text colours follow the scheme, pinned ones too; a colour
    // chosen stays; a white band keeps dark text; all of it comes back.
    void controlsFollowTheScheme()
    {
        // Taken before any scheme is applied, as the reference for the way back.
        const QPalette light = QApplication::palette();
        TDesktopColours colours(nullptr);
        // Runs even when a failed check returns early. Being declared after colours and before
        // window, it acts once the widgets are gone but while colours still exists.
        auto backToLight = qScopeGuard([&] { colours.Apply(TColourScheme::NoPreference); });
        QWidget window;
        auto* plain = new TLabel(&window);
        auto* pinned = new QCheckBox(&window);
        SetOwnFont(pinned, TFont(DefaultFont()));
        auto* band = new TLabel(&window);
        band->SetColor(Qt::white);
        // The red is set on the parent, so redBand below gets it by inheritance and not from a
        // font of its own.
        auto* red = new QWidget(&window);
        TFont redFont(DefaultFont());
        redFont.Color = Qt::red;
        SetFontOf(red, redFont);
        auto* redBand = new TLabel(red);
        redBand->SetColor(Qt::white);
        auto* calendar = new TCalendar(&window);
        auto* purple = new TLabel(&window);
        purple->SetColor(QColor(0x800040));

        colours.Apply(TColourScheme::PreferDark);
        const QPalette dark = DarkPalette();
        QVERIFY(colours.Dark());
        QCOMPARE(window.palette().color(QPalette::Window), dark.color(QPalette::Window));
        QCOMPARE(TextOf(plain), dark.color(QPalette::WindowText));
        QCOMPARE(TextOf(pinned), dark.color(QPalette::WindowText));
        // The dark scheme's own text colour is meant for dark backgrounds, so on the white band it
        // gives way to black.
        QCOMPARE(TextOf(band), QColor(Qt::black));
        QCOMPARE(band->Color(), QColor(Qt::white));
        QCOMPARE(TextOf(redBand), QColor(Qt::red));
        // Read from the cell item, not from the widget's palette, so the item's own colours must
        // have been renewed too.
        QCOMPARE(calendar->item(0, 0)->background().color(), dark.color(QPalette::Button));
        QCOMPARE(calendar->item(0, 0)->foreground().color(), dark.color(QPalette::ButtonText));

        colours.Apply(TColourScheme::PreferLight);
        QVERIFY(!colours.Dark());
        QCOMPARE(TextOf(pinned), light.color(QPalette::WindowText));
        QCOMPARE(TextOf(band), light.color(QPalette::WindowText));
        // Comparing colours cannot tell an inherited brush from an explicit one of the same
        // colour. The black set for the dark scheme must be removed, not overwritten, or the band
        // would stop following its parent.
        QVERIFY(!band->palette().isBrushSet(QPalette::Active, QPalette::WindowText));
        QCOMPARE(band->Color(), QColor(Qt::white));
        QCOMPARE(TextOf(redBand), QColor(Qt::red));
        QCOMPARE(calendar->item(0, 0)->background().color(), light.color(QPalette::Button));
        // The dark text of a light desktop stays as code set it, on any colour.
        QCOMPARE(TextOf(purple), light.color(QPalette::WindowText));
    }
};

TABLORAMA_TEST(ColourSchemeTest)
#include "tst_ColourScheme.moc"
