/*
 * Sends key, mouse and font changes to a TEdit and checks the text it keeps, its selection and its
 * size. The focus tests share TabIntoEdit, where Tab leads from a button into the box. They run
 * the event loop at chosen points, because work queued when the focus arrives must not undo typing
 * or a click that came before it.
 */
#include "Edits.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A window with a button before the edit box, so Tab can enter it.
struct TabIntoEdit {
    QWidget window;
    QPushButton* before = new QPushButton(QStringLiteral("avant"), &window);
    // Created after the button, and Qt's tab order follows creation, so one Tab from the button
    // lands here.
    TEdit* edit = new TEdit(&window);
    TabIntoEdit()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(edit);
        edit->SetText(QStringLiteral("xyz"));
        window.show();
        window.activateWindow();
        before->setFocus();
    }
};

}  // namespace

class EditTest : public QObject {
    Q_OBJECT
private slots:
    void keepsTextWithinCodePage()
    {
        TEdit edit;
        // Windows-1252 has é and œ but neither Ā nor ω, which become question marks. Since œ is
        // missing from Latin-1, it tells the two code pages apart.
        for (const QString& typed :
             {QStringLiteral("é"), QStringLiteral("Ā"), QStringLiteral("œ"), QStringLiteral("ω")}) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(&edit, &key);
        }
        QCOMPARE(edit.Text(), QStringLiteral("é?œ?"));
        // The text ends at the first null character, as a C string does.
        edit.SetText(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
        QCOMPARE(edit.Text(), QStringLiteral("ab"));
    }

    void tabSelectsTheText_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left alone") << true << QString() << QStringLiteral("xyz");
        QTest::newRow("typed over at once") << false << QStringLiteral("a") << QStringLiteral("a");
        QTest::newRow("typed over later") << true << QStringLiteral("a") << QStringLiteral("a");
    }
    void tabSelectsTheText()
    {
        QFETCH(bool, settled);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TabIntoEdit form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        QTest::keyClick(form.before, Qt::Key_Tab);
        QVERIFY(form.edit->hasFocus());
        // Skipped for "typed over at once", so the key arrives before anything the focus change
        // left queued.
        if (settled)
            QCoreApplication::processEvents();
        QTest::keyClicks(form.edit, typed);
        QCoreApplication::processEvents();
        QCOMPARE(form.edit->Text(), expected);
        // Typing replaces the selected text and leaves nothing selected.
        QCOMPARE(form.edit->selectedText(), typed.isEmpty() ? expected : QString());
    }

    void aClickPlacesTheCursorAfterTab()
    {
        TabIntoEdit form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        QTest::keyClick(form.before, Qt::Key_Tab);
        QTest::mouseClick(form.edit, Qt::LeftButton, {}, QPoint(2, form.edit->height() / 2));
        QCoreApplication::processEvents();
        QVERIFY(!form.edit->hasSelectedText());
    }

    void heightFollowsFont()
    {
        TEdit edit;
        edit.setGeometry(112, 16, 193, 21);
        QFont large = edit.font();
        // Three times the size cannot fit in the 21 pixels set above, so the box has to grow,
        // while its width and position stay.
        large.setPointSize(large.pointSize() * 3);
        edit.setFont(large);
        QVERIFY2(edit.height() >= QFontMetrics(large).height(), qPrintable(QString::number(edit.height())));
        QCOMPARE(edit.width(), 193);
        QCOMPARE(edit.pos(), QPoint(112, 16));
    }
};

TABLORAMA_TEST(EditTest)
#include "tst_Edit.moc"
