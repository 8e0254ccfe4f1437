#include "TestRegistry.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABLORAMA_ASAN 1
#endif
#endif
#if defined(TABLORAMA_ASAN)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace {

qint64 HeapInUse()
{
#if defined(TABLORAMA_ASAN)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
#endif
}

using ControlFactory = std::function<QWidget*()>;

// Draws the control at widths it was never drawn at, as resizing a window
// does: each a drawing the style has never made before.
void DrawAtNewWidths(QWidget& control, int firstWidth, int count)
{
    QImage image(firstWidth + count, 40, QImage::Format_ARGB32_Premultiplied);
    for (int width = firstWidth; width < firstWidth + count; ++width) {
        control.resize(width, 24);
        control.render(&image);
    }
}

}  // namespace

Q_DECLARE_METATYPE(ControlFactory)

class DrawingTest : public QObject {
    Q_OBJECT
private slots:
    void newWidthsLeaveNoMemoryBehind_data()
    {
        QTest::addColumn<ControlFactory>("create");
        QTest::newRow("button") << ControlFactory([] { return new QPushButton(QStringLiteral("Ajouter")); });
        QTest::newRow("combo box") << ControlFactory([] {
            auto* combo = new QComboBox;
            combo->addItem(QStringLiteral("Lundi"));
            return combo;
        });
    }

    // Qt 6.4 keeps, for good, the name of every drawing its pixmap cache let go.
    void newWidthsLeaveNoMemoryBehind()
    {
        QFETCH(ControlFactory, create);
        const std::unique_ptr<QWidget> control(create());
        constexpr int Drawings = 1500;
        DrawAtNewWidths(*control, 40, Drawings);  // glyphs and the style's own data, made once
        const qint64 before = HeapInUse();
        DrawAtNewWidths(*control, 40 + Drawings, Drawings);
        const qint64 left = HeapInUse() - before;
        QVERIFY2(left < 32 * 1024,
                 qPrintable(QStringLiteral("%1 bytes left behind by %2 drawings").arg(left).arg(Drawings)));
    }
};

TABLORAMA_TEST(DrawingTest)
#include "tst_Drawing.moc"
