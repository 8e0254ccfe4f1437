// The name/value table: what the user enters goes to OnValidate once, and
// never into the cell by itself.

#include "TestRegistry.h"
#include "ValueListEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QTest>

class ValueListEditorTest : public QObject {
    Q_OBJECT
private slots:
    // Typing in a choice list enters the first choice it reaches and closes
    // the list, though entering it fills the table again, as the inspector
    // does when an edit hides its window; the keys after it choose nothing
    // more, and Qt has nothing to warn of.
    void aChoiceIsEnteredOnceAsItIsMade()
    {
        TValueListEditor table;
        TItemProp choice;
        choice.EditStyle = esPickList;
        choice.PickList = {QStringLiteral("true"), QStringLiteral("false")};
        table.InsertRow(QStringLiteral("Visible"), choice);
        QStringList entered;
        table.OnValidate = [&](TObject*, int) {
            entered << table.EditedValue().toString();
            table.Clear();
            table.InsertRow(QStringLiteral("Visible"), choice);
        };
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.setFocus();
        table.setCurrentCell(0, 1);
        QTest::keyClick(&table, Qt::Key_Return);
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(list);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
        QTest::keyClicks(list, QStringLiteral("ft"));
        QTRY_VERIFY(!table.Editing(0));
        QCOMPARE(entered, QStringList{QStringLiteral("false")});
    }
};

TABLORAMA_TEST(ValueListEditorTest)
#include "tst_ValueListEditor.moc"
