/*
 * Checks that TCheckBox raises OnClick once whenever its state changes, whether by mouse, space
 * bar or code, and not when code sets the state it already has. Each data row gives the state
 * before, the action, the state after and the number of clicks.
 */
#include "CheckBoxes.h"
#include "TestRegistry.h"

#include <QTest>

class CheckBoxTest : public QObject {
    Q_OBJECT
private slots:
    void clickFollowsEveryChange_data()
    {
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("checkedAfter");
        QTest::addColumn<int>("clicks");
        QTest::newRow("mouse checks") << false << "mouse" << true << 1;
        QTest::newRow("mouse unchecks") << true << "mouse" << false << 1;
        QTest::newRow("space bar") << false << "space" << true << 1;
        QTest::newRow("code changes the state") << true << "uncheck" << false << 1;
        QTest::newRow("code sets the same state") << true << "check" << true << 0;
    }
    void clickFollowsEveryChange()
    {
        QFETCH(bool, checkedBefore);
        QFETCH(QString, action);
        QFETCH(bool, checkedAfter);
        QFETCH(int, clicks);
        TCheckBox box;
        box.SetCaption(QStringLiteral("Gras"));
        box.resize(97, 17);
        // Must come before OnClick is assigned: the rows that start out checked change the state
        // here, and that call would otherwise be counted too.
        box.SetChecked(checkedBefore);
        int raised = 0;
        box.OnClick = [&](TObject* sender) {
            QCOMPARE(sender, &box);
            ++raised;
        };
        // The point (8, 8) lies at the left end of the 97 by 17 box, inside its height.
        if (action == u"mouse")
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 8));
        else if (action == u"space")
            QTest::keyClick(&box, Qt::Key_Space);
        else if (action == u"check" || action == u"uncheck")
            box.SetChecked(action == u"check");
        else
            QFAIL(qPrintable(QStringLiteral("unknown action: ") + action));
        QCOMPARE(box.Checked(), checkedAfter);
        QCOMPARE(raised, clicks);
    }
};

TABLORAMA_TEST(CheckBoxTest)
#include "tst_CheckBox.moc"
