/*
 * Checks that a TFrame comes to life when it is given a parent, and that it reports clicks on its
 * own background. The widget passed to the constructor does not make the frame visible; SetParent
 * does that, and fixes where it sits, whose font it takes and who deletes it. The click test
 * presses and releases at chosen points and looks at the sender OnClick receives.
 */
#include "Frames.h"
#include "Mouse.h"
#include "TestRegistry.h"

#include <QPushButton>
#include <QTest>

class FramesTest : public QObject {
    Q_OBJECT
private slots:
    void framePlacedOnAParent()
    {
        QWidget owner;
        QWidget* page = new QWidget(&owner);
        // A QPointer turns null when its object is deleted, which lets the end of the test see
        // that the frame went with the page.
        QPointer<TFrame> frame = new TFrame(&owner);
        owner.show();
        QVERIFY(!frame->isVisible());  // nothing shows before it has a parent

        owner.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        frame->SetParent(page);
        frame->SetTop(-3);
        frame->SetLeft(7);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->parentWidget(), page);
        QCOMPARE(frame->pos(), QPoint(7, -3));
        QCOMPARE(frame->font(), owner.font());
        QVERIFY(!frame->autoFillBackground());  // the parent's colour shows through
        delete page;
        QVERIFY(frame.isNull());
    }

    void clickOnTheBackground_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("clicked");
        // Points are in the frame, which is 200 by 100. The child covers x 50 to 79 and y 40 to
        // 59, so (60, 50) is on it; (200, 10) is one pixel past the right edge, as the last column
        // is 199.
        QTest::newRow("background") << QPoint(10, 10) << QPoint(10, 10) << Qt::LeftButton << true;
        QTest::newRow("released elsewhere in the frame") << QPoint(10, 10) << QPoint(190, 90) << Qt::LeftButton << true;
        QTest::newRow("released over the child") << QPoint(10, 10) << QPoint(60, 50) << Qt::LeftButton << true;
        QTest::newRow("released outside") << QPoint(10, 10) << QPoint(200, 10) << Qt::LeftButton << false;
        QTest::newRow("pressed on the child") << QPoint(60, 50) << QPoint(10, 10) << Qt::LeftButton << false;
        QTest::newRow("right button") << QPoint(10, 10) << QPoint(10, 10) << Qt::RightButton << false;
    }
    void clickOnTheBackground()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, clicked);
        QWidget window;
        auto* frame = new TFrame(&window);
        frame->SetParent(&window);
        frame->setGeometry(0, 0, 200, 100);
        auto* child = new QPushButton(frame);
        child->setGeometry(50, 40, 30, 20);
        QObject* sender = nullptr;
        frame->OnClick = [&](TObject* from) { sender = from; };
        window.show();

        // childAt gives null on bare background, and the press then goes to the frame itself. On
        // the child, (60, 50) is mapped to the child's own (10, 10).
        QWidget* pressed = frame->childAt(press) ? frame->childAt(press) : frame;
        HeldMouse mouse;
        mouse.Press(pressed, pressed->mapFrom(frame, press), button);
        mouse.Release(frame, release, button);
        QCOMPARE(sender, clicked ? frame : nullptr);
    }
};

TABLORAMA_TEST(FramesTest)
#include "tst_Frames.moc"
