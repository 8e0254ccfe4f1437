// Speed buttons: groups that keep at most one down, and their glyphs.

#include "Buttons.h"
#include "Controls.h"
#include "TestRegistry.h"

#include <QPainter>
#include <QTest>

namespace {
// Lays the buttons out in a row 25 pixels apart; at 23 pixels wide they don't overlap, so each can
// be clicked by itself.
std::vector<TSpeedButton*> SpeedButtons(QWidget* parent, int count, int groupIndex)
{
    std::vector<TSpeedButton*> buttons;
    for (int i = 0; i < count; ++i) {
        auto* button = Make<TSpeedButton>("b", parent, {i * 25, 0, 23, 22});
        button->SetGroupIndex(groupIndex);
        buttons.push_back(button);
    }
    return buttons;
}

// Writes one character per button in the order given, X for down: "-X-" means that the middle one
// of three is down.
QString DownPattern(const std::vector<TSpeedButton*>& buttons)
{
    QString pattern;
    for (TSpeedButton* button : buttons)
        pattern += button->Down() ? u'X' : u'-';
    return pattern;
}
}  // namespace

class SpeedButtonTest : public QObject {
    Q_OBJECT
private slots:
    void groupKeepsAtMostOneDown_data()
    {
        QTest::addColumn<bool>("allowAllUp");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("down");
        QTest::newRow("none at first") << false << QList<int>{} << "---";
        QTest::newRow("one click") << false << QList<int>{1} << "-X-";
        QTest::newRow("another raises the first") << false << QList<int>{1, 2} << "--X";
        QTest::newRow("clicking the down one keeps it") << false << QList<int>{0, 0} << "X--";
        // The same two clicks leave the button down in the row above: allowing all up is what lets
        // the second click raise it.
        QTest::newRow("all up allowed") << true << QList<int>{0, 0} << "---";
    }
    void groupKeepsAtMostOneDown()
    {
        QFETCH(bool, allowAllUp);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, down);
        QWidget parent;
        auto buttons = SpeedButtons(&parent, 3, 1);
        int reported = 0;
        for (TSpeedButton* button : buttons) {
            button->AllowAllUp = allowAllUp;
            button->OnClick = [&](TObject*) { ++reported; };
        }
        for (int index : clicks)
            QTest::mouseClick(buttons[size_t(index)], Qt::LeftButton);
        QCOMPARE(DownPattern(buttons), down);
        // Each click is reported once, even one that changes nothing: clicking button 0 twice can
        // leave X-- and still counts 2.
        QCOMPARE(reported, clicks.size());
    }

    void groupsAreByParentAndIndex()
    {
        QWidget parent, otherParent;
        auto first = SpeedButtons(&parent, 2, 1);
        auto otherIndex = SpeedButtons(&parent, 1, 2);
        auto elsewhere = SpeedButtons(&otherParent, 1, 1);
        // The click on first[1] comes last and may raise first[0] alone; the buttons with another
        // index or another parent stay down.
        for (TSpeedButton* button : {first[0], otherIndex[0], elsewhere[0], first[1]})
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(DownPattern(first), QStringLiteral("-X"));
        QCOMPARE(DownPattern(otherIndex), QStringLiteral("X"));
        QCOMPARE(DownPattern(elsewhere), QStringLiteral("X"));
    }

    void withoutGroupIndexAButtonNeverStaysDown()
    {
        QWidget parent;
        auto buttons = SpeedButtons(&parent, 1, 0);
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        // Index 0 means no group, and setting the state from code has no more lasting effect than
        // a click.
        buttons[0]->SetDown(true);
        QCOMPARE(DownPattern(buttons), QStringLiteral("-"));
    }

    void transparentGlyphTakesTheFirstImage()
    {
        const QColor olive(0x80, 0x80, 0x00);
        QImage bitmap(32, 16, QImage::Format_ARGB32);
        bitmap.fill(olive);
        QPainter painter(&bitmap);
        painter.fillRect(4, 4, 8, 8, Qt::red);
        // This square stands at the same place in the second 16 x 16 image, so gray at (8, 8)
        // would show that the wrong half was taken.
        painter.fillRect(20, 4, 8, 8, Qt::gray);
        painter.end();
        const QImage glyph = TransparentGlyph(bitmap, 2);
        QCOMPARE(glyph.size(), QSize(16, 16));
        // The olive fill turns transparent right into the corners, while the red square stays
        // opaque.
        QCOMPARE(glyph.pixelColor(0, 15).alpha(), 0);
        QCOMPARE(glyph.pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(glyph.pixelColor(15, 0).alpha(), 0);
    }
};

TABLORAMA_TEST(SpeedButtonTest)
#include "tst_SpeedButton.moc"
