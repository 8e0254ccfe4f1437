#include "Actions.h"
#include "TestRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class ImageListTest : public QObject {
    Q_OBJECT
private slots:
    // An index the list has an image for gives it; any other, negative or
    // beyond the images, gives no image, and Qt has nothing to warn of.
    void anIndexWithoutImageGivesNone_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("image");
        QTest::newRow("held") << 0 << true;
        QTest::newRow("negative") << -1 << false;
        QTest::newRow("beyond") << 557 << false;
    }
    void anIndexWithoutImageGivesNone()
    {
        QFETCH(int, index);
        QFETCH(bool, image);
        QTemporaryDir folder;
        QFile square(folder.filePath(QStringLiteral("0.svg")));
        QVERIFY(square.open(QIODevice::WriteOnly));
        square.write(
            "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' height='16'/></svg>");
        square.close();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const TImageList images(nullptr, folder.path());
        QCOMPARE(!images.Icon(index).isNull(), image);
    }
};

TABLORAMA_TEST(ImageListTest)
#include "tst_ImageList.moc"
