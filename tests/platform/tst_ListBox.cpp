// No click or key empties a list box's selection.

#include "ListBoxes.h"
#include "TestRegistry.h"

#include <QScrollBar>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {
using Gesture = std::function<void(TListBox&)>;

QPoint Centre(TListBox& list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}
}  // namespace

Q_DECLARE_METATYPE(Gesture)

class ListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void theSelectionIsNeverEmptiedByTheUser_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("selectedAfter");
        auto click = [](Qt::KeyboardModifiers modifiers, std::function<QPoint(TListBox&)> where) {
            return Gesture(
                [=](TListBox& list) { QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, where(list)); });
        };
        auto onItem = [](int row) { return [row](TListBox& list) { return Centre(list, row); }; };
        auto belowItems = [](TListBox& list) { return QPoint(10, list.viewport()->height() - 5); };
        auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            return Gesture([=](TListBox& list) { QTest::keyClick(&list, key, modifiers); });
        };
        // clang-format off
        QTest::newRow("click the selected item") << click(Qt::NoModifier, onItem(1)) << 1;
        QTest::newRow("ctrl+click the selected item") << click(Qt::ControlModifier, onItem(1)) << 1;
        QTest::newRow("shift+ctrl+click the selected item")
            << click(Qt::ShiftModifier | Qt::ControlModifier, onItem(1)) << 1;
        QTest::newRow("ctrl+click another item") << click(Qt::ControlModifier, onItem(2)) << 2;
        QTest::newRow("click below the items") << click(Qt::NoModifier, belowItems) << 1;
        QTest::newRow("ctrl+click below the items") << click(Qt::ControlModifier, belowItems) << 1;
        QTest::newRow("ctrl+space") << key(Qt::Key_Space, Qt::ControlModifier) << 1;
        QTest::newRow("space") << key(Qt::Key_Space, Qt::NoModifier) << 1;
        QTest::newRow("ctrl+down moves the selection") << key(Qt::Key_Down, Qt::ControlModifier) << 2;
        QTest::newRow("down") << key(Qt::Key_Down, Qt::NoModifier) << 2;
        // clang-format on
    }
    void theSelectionIsNeverEmptiedByTheUser()
    {
        QFETCH(Gesture, gesture);
        QFETCH(int, selectedAfter);
        TListBox list;
        list.resize(120, 150);
        for (const char* item : {"un", "deux", "trois"})
            list.Items().Add(QString::fromLatin1(item));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Centre(list, 1));
        QCOMPARE(list.ItemIndex(), 1);
        gesture(list);
        QCOMPARE(list.ItemIndex(), selectedAfter);
    }

    // A list box has no horizontal scrolling: long items are cut at its edge.
    void wheelsNeverScrollSideways_data()
    {
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("touchpad, pixels") << QPoint(-60, 0) << QPoint(-120, 0) << Qt::KeyboardModifiers();
        QTest::newRow("touchpad, pixels only") << QPoint(-60, 0) << QPoint() << Qt::KeyboardModifiers();
        QTest::newRow("horizontal wheel") << QPoint() << QPoint(-120, 0) << Qt::KeyboardModifiers();
        QTest::newRow("shift+wheel") << QPoint() << QPoint(0, -120) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("alt+wheel") << QPoint() << QPoint(0, -120) << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    void wheelsNeverScrollSideways()
    {
        QFETCH(QPoint, pixelDelta);
        QFETCH(QPoint, angleDelta);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TListBox list;
        list.resize(80, 100);
        list.Items().Add(QStringLiteral("un élément bien plus long que la liste n'est large"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QPoint local = list.viewport()->mapTo(&list, QPoint(20, 10));
        for (int i = 0; i < 5; ++i)
            QWindowSystemInterface::handleWheelEvent(list.windowHandle(), local, list.mapToGlobal(local), pixelDelta,
                                                     angleDelta, modifiers);
        QWindowSystemInterface::flushWindowSystemEvents();
        QCOMPARE(list.horizontalScrollBar()->value(), 0);
        QCOMPARE(list.visualItemRect(list.item(0)).left(), 0);
    }
};

TABLORAMA_TEST(ListBoxTest)
#include "tst_ListBox.moc"
