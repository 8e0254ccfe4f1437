// Start-up and the end of the program, in a process of their own: the first
// showing sees the windows as start-up left them, and the last test ends the
// application object's loop for good.

#include "Application.h"
#include "Forms.h"
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "Windows.h"

#include <QTest>

namespace {
class TfrmBroken : public TForm {
protected:
    void BuildLayout() override { throw EResNotFound(QStringLiteral("Ressource TfrmBroken introuvable")); }
};

class TfrmQuitting : public TForm {
protected:
    void BuildLayout() override
    {
        OnCreate = [](TObject*) { Application->Terminate(); };
    }
};
}  // namespace

class FirstShowingTest : public QObject {
    Q_OBJECT
private slots:
    void tabWindowExistsHiddenAfterStartUp()
    {
        Windows::CreateProgramWindows();
        QVERIFY(frmOnglet);
        QVERIFY(!frmOnglet->isVisible());
        QCOMPARE(Application->MainForm(), frmPrincipale);
    }

    void firstShowing()
    {
        QStringList arrows{QStringLiteral("unset")};
        QString focus, page, panel0, panel1;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [&] {
            arrows = Windows::ArrowsDown();
            focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            page = frmOnglet->PageControl->ActivePage()->objectName();
            panel0 = frmOnglet->StatusBar->PanelText(0);
            panel1 = frmOnglet->StatusBar->PanelText(1);
        }));
        QCOMPARE(arrows, QStringList());
        QCOMPARE(focus, QStringLiteral("plbtnTrans"));
        QCOMPARE(page, QStringLiteral("tbshtGeo"));
        QCOMPARE(panel0, QString());
        QCOMPARE(panel1, QString());
    }
};

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void aWindowThatCannotBeCreatedEndsWithOne()
    {
        MessageBoxRecorder boxes;
        TfrmBroken* broken = nullptr;
        const int exitCode = Application->Start([&] { Application->CreateForm(broken); });
        QCOMPARE(exitCode, 1);
        QCOMPARE(broken, nullptr);
        QCOMPARE(boxes.boxes.size(), size_t(1));
        QCOMPARE(boxes.boxes.front().caption, QStringLiteral("Erreur d'application"));
        QCOMPARE(boxes.boxes.front().text, QStringLiteral("EResNotFound : Ressource TfrmBroken introuvable."));
        QCOMPARE(boxes.boxes.front().icon, QMessageBox::Critical);
    }

    // Last: after it the application object's loop has ended.
    void aNormalEndIsZeroAndDestroysTheWindows()
    {
        TfrmQuitting* quitting = nullptr;
        QPointer<QWidget> watched;
        const int exitCode = Application->Start([&] {
            Application->CreateForm(quitting);
            watched = quitting;
        });
        QCOMPARE(exitCode, 0);
        QVERIFY(Application->Terminated());
        QVERIFY(watched.isNull());
    }
};

TABLORAMA_TEST(FirstShowingTest)
TABLORAMA_TEST(StartUpTest)
#include "tst_Startup.moc"
