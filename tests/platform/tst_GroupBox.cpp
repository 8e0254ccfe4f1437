#include "GroupBoxes.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QTest>

class GroupBoxTest : public QObject {
    Q_OBJECT
private slots:
    // A caption in a font taller than the box leaves no room for the frame:
    // the box draws the caption alone, and asks Qt for no empty frame.
    void aCaptionTallerThanTheBoxDrawsNoFrame()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        TGroupBox box;
        box.SetCaption(QStringLiteral("Heure courante"));
        box.resize(121, 73);
        QFont font = box.font();
        font.setPixelSize(160);
        box.setFont(font);
        QVERIFY(!box.grab().isNull());
    }
};

TABLORAMA_TEST(GroupBoxTest)
#include "tst_GroupBox.moc"
