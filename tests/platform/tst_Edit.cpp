#include "Edits.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

class EditTest : public QObject {
    Q_OBJECT
private slots:
    void keepsTextWithinCodePage()
    {
        TEdit edit;
        for (const QString& typed : {QStringLiteral("é"), QStringLiteral("Ā"), QStringLiteral("œ"), QStringLiteral("ω")}) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(&edit, &key);
        }
        QCOMPARE(edit.Text(), QStringLiteral("é?œ?"));
        edit.SetText(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
        QCOMPARE(edit.Text(), QStringLiteral("ab"));
    }

    void heightFollowsFont()
    {
        TEdit edit;
        edit.setGeometry(112, 16, 193, 21);
        QFont large = edit.font();
        large.setPointSize(large.pointSize() * 3);
        edit.setFont(large);
        QVERIFY2(edit.height() >= QFontMetrics(large).height(), qPrintable(QString::number(edit.height())));
        QCOMPARE(edit.width(), 193);
        QCOMPARE(edit.pos(), QPoint(112, 16));
    }
};

TABLORAMA_TEST(EditTest)
#include "tst_Edit.moc"
