/*
 * Checks a radio group whose buttons mirror a list of names: edits of the list reach the buttons,
 * the selection sticks to a position, Tab treats the group as one stop, and one formula places the
 * buttons. bounds() pins that formula, RadioButtonBounds, to fixed numbers; the later layout tests
 * compare live buttons with it through ArrangedByTheRule(), so they hold for whatever font the
 * platform provides.
 */
#include "Controls.h"
#include "RadioGroups.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Walks as many buttons as there are items, so a surplus button goes unnoticed here;
// buttonsFollowTheItems() counts the child buttons for that reason.
QStringList Captions(const TRadioGroup& group)
{
    QStringList captions;
    for (int i = 0; i < group.Items().Count(); ++i)
        captions << group.Buttons(i)->text();
    return captions;
}

QStringList Names(const TStrings& items)
{
    QStringList names;
    for (int i = 0; i < items.Count(); ++i)
        names << items.Get(i);
    return names;
}

// A two-column group of the given number of items, as the countries page has.
struct Group {
    explicit Group(int count)
    {
        group.setFont(DefaultFont());
        group.setGeometry(100, 100, 297, 249);
        group.SetColumns(2);
        for (int i = 0; i < count; ++i)
            group.Items().Add(QStringLiteral("Pays %1").arg(i));
    }
    // Works out the expected place of each button from the group's present count, size and font,
    // so it can be asked again after any of these change. The 2 must match the SetColumns(2) of
    // the constructor.
    bool ArrangedByTheRule() const
    {
        const int count = group.Items().Count();
        const int textHeight = QFontMetrics(group.font()).height();
        for (int i = 0; i < count; ++i)
            if (group.Buttons(i)->geometry() != RadioButtonBounds(i, count, 2, group.size(), textHeight))
                return false;
        return true;
    }
    TRadioGroup group;
};

}  // namespace

class RadioGroupTest : public QObject {
    Q_OBJECT
private slots:
    void bounds_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("bounds");
        // A group of 297 x 249 whose font is 13 pixels high.
        // clang-format off
        QTest::newRow("6 names, first")             << 6 << 2 << 0 << QRect(8, 14, 143, 77);
        // Six names in two columns make three rows. The expected values leave them 231 pixels (249
        // less 13 and 5), so a row takes 77 and the third starts at 14 + 2 * 77 = 168. A column is
        // half of 297 - 10, rounded down to 143.
        QTest::newRow("6 names, last of column 1")  << 6 << 2 << 2 << QRect(8, 168, 143, 77);
        QTest::newRow("6 names, first of column 2") << 6 << 2 << 3 << QRect(151, 14, 143, 77);
        // Seven names need four rows of 231 / 4 = 57 pixels, which leaves 3 over; half of that, 1,
        // goes above the first row, so the fourth starts at 14 + 1 + 3 * 57 = 186.
        QTest::newRow("7 names, fourth at the bottom of column 1") << 7 << 2 << 3 << QRect(8, 186, 143, 57);
        QTest::newRow("7 names, seventh") << 7 << 2 << 6 << QRect(151, 129, 143, 57);
        QTest::newRow("40 names, last of column 1") << 40 << 2 << 19 << QRect(8, 228, 143, 11);
        QTest::newRow("40 names, last")             << 40 << 2 << 39 << QRect(151, 228, 143, 11);
        QTest::newRow("one name fills column 1")    << 1 << 2 << 0 << QRect(8, 14, 143, 231);
        QTest::newRow("one column")                 << 3 << 1 << 2 << QRect(8, 168, 287, 77);
        // Five hundred rows share 231 pixels, so the height rounds down to 0 and all 231 are left
        // over: every row starts at 14 + 115 = 129.
        QTest::newRow("more names than pixels")     << 1000 << 2 << 999 << QRect(151, 129, 143, 0);
        // clang-format on
    }
    void bounds()
    {
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(int, index);
        QFETCH(QRect, bounds);
        QCOMPARE(RadioButtonBounds(index, count, columns, {297, 249}, 13), bounds);
    }

    void buttonsFollowTheItems()
    {
        Group g(0);
        TStringList& items = g.group.Items();
        items.Add(QStringLiteral("A"));
        items.Add(QStringLiteral("B"));
        items.Add(QStringLiteral("C"));
        QCOMPARE(Captions(g.group), Names(items));
        items.Put(1, QStringLiteral("b"));
        QCOMPARE(Captions(g.group), (QStringList{"A", "b", "C"}));
        items.Insert(0, QStringLiteral("Z"));
        QCOMPARE(Captions(g.group), (QStringList{"Z", "A", "b", "C"}));
        items.Delete(1);
        QCOMPARE(Captions(g.group), (QStringList{"Z", "b", "C"}));
        QCOMPARE(g.group.findChildren<QRadioButton*>().size(), 3);
        items.Clear();
        // No event loop runs between Clear() and this count, so buttons still waiting as children
        // for a deferred deletion would fail it.
        QVERIFY(g.group.findChildren<QRadioButton*>().isEmpty());
        QVERIFY_THROWS_EXCEPTION(EListError, g.group.Buttons(0));
    }

    void selectionBelongsToAPosition()
    {
        Group g(3);
        g.group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g.group));
        QCOMPARE(g.group.ItemIndex(), -1);
        QTest::mouseClick(g.group.Buttons(1), Qt::LeftButton);
        QCOMPARE(g.group.ItemIndex(), 1);

        // New texts at all positions and a fourth name leave the selection where it was: it
        // belongs to index 1, not to a caption.
        for (int i = 0; i < 3; ++i)
            g.group.Items().Put(i, g.group.Items().Get(i).toUpper());
        g.group.Items().Add(QStringLiteral("Nouveau"));
        QCOMPARE(g.group.ItemIndex(), 1);
        QVERIFY(g.group.Buttons(1)->isChecked());
        QVERIFY(!g.group.Buttons(3)->isChecked());

        QTest::mouseClick(g.group.Buttons(3), Qt::LeftButton);
        QCOMPARE(g.group.ItemIndex(), 3);
        QVERIFY(!g.group.Buttons(1)->isChecked());
        // Removing the selected name leaves nothing selected, rather than passing the selection to
        // a neighbour.
        g.group.Items().Delete(3);
        QCOMPARE(g.group.ItemIndex(), -1);

        g.group.SetItemIndex(2);
        QVERIFY(g.group.Buttons(2)->isChecked());
        // Qt refuses setChecked(false) on the checked button of an auto-exclusive set, so going
        // back to -1 takes more than a plain uncheck.
        g.group.SetItemIndex(-1);
        QCOMPARE(g.group.ItemIndex(), -1);
        QVERIFY(!g.group.Buttons(2)->isChecked());
    }

    void tabStopsOnceInTheGroup()
    {
        QWidget window;
        auto* group = new TRadioGroup(&window);
        group->setGeometry(0, 0, 297, 249);
        group->Items().Add(QStringLiteral("A"));
        group->Items().Add(QStringLiteral("B"));
        auto* next = new QLineEdit(&window);
        next->move(0, 260);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Added when next already exists, so Qt's default tab order, which follows creation, would
        // put this button behind next. The group has to bring it back among its own.
        group->Items().Add(QStringLiteral("C"));
        auto* createdLater = new QLineEdit(&window);
        createdLater->move(0, 290);
        createdLater->show();

        group->Buttons(0)->setFocus();
        QTest::keyClick(group->Buttons(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QTest::mouseClick(group->Buttons(2), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), group->Buttons(2));
        QTest::keyClick(group->Buttons(2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), group->Buttons(2));
    }

    void arrangedAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("count");
        QTest::newRow("seventh name added") << "add" << 6;
        QTest::newRow("seventh name removed") << "delete" << 7;
        QTest::newRow("larger font") << "font" << 6;
        QTest::newRow("resized") << "resize" << 6;
    }
    void arrangedAgain()
    {
        QFETCH(QString, change);
        QFETCH(int, count);
        Group g(count);
        g.group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g.group));
        // A copy is needed: QWidget::geometry() returns a reference, which would follow the
        // change.
        const QRect firstBefore = g.group.Buttons(0)->geometry();
        if (change == "add")
            g.group.Items().Add(QStringLiteral("Canada"));
        else if (change == "delete")
            g.group.Items().Delete(6);
        else if (change == "font")
            g.group.setFont(QFont(DefaultFont().family(), 20));
        else if (change == "resize")
            g.group.resize(400, 300);
        else
            QFAIL(qPrintable(QStringLiteral("unknown change: ") + change));
        // Shows that the change really called for new places; otherwise buttons left untouched
        // could still satisfy the rule. Going from six names to seven does so by turning three
        // rows into four.
        QVERIFY(g.group.Buttons(0)->geometry() != firstBefore);
        QVERIFY(g.ArrangedByTheRule());
    }

    void everyButtonInsideTheGroup_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {1, 7, 40, 300})
            QTest::addRow("%d names", count) << count;
    }
    void everyButtonInsideTheGroup()
    {
        QFETCH(int, count);
        Group g(count);
        QVERIFY(g.ArrangedByTheRule());
        for (int i = 0; i < count; ++i)
            QVERIFY2(g.group.rect().contains(g.group.Buttons(i)->geometry()), qPrintable(QString::number(i)));
    }
};

TABLORAMA_TEST(RadioGroupTest)
#include "tst_RadioGroup.moc"
