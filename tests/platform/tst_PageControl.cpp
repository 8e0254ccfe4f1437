// Selecting a page from code, where the focus goes, and the pages' tabs.

#include "ComCtrls.h"
#include "TestRegistry.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A button above a page control of two pages, two buttons on each.
struct TwoPages {
    QWidget window;
    QPushButton* above = new QPushButton(QStringLiteral("dessus"), &window);
    TPageControl* pages = new TPageControl(&window);
    TTabSheet* first = new TTabSheet;
    TTabSheet* second = new TTabSheet;
    QPushButton* firstA = new QPushButton(QStringLiteral("1a"), first);
    QPushButton* firstB = new QPushButton(QStringLiteral("1b"), first);
    QPushButton* secondA = new QPushButton(QStringLiteral("2a"), second);
    QPushButton* secondB = new QPushButton(QStringLiteral("2b"), second);

    TwoPages()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(above);
        layout->addWidget(pages);
        first->SetCaption(QStringLiteral("&Un"));
        second->SetCaption(QStringLiteral("&Deux"));
        pages->AddPage(first);
        pages->AddPage(second);
        secondB->move(0, 40);
        firstB->move(0, 40);
    }
};
}  // namespace

class PageControlTest : public QObject {
    Q_OBJECT
private slots:
    // Qt would give the focus back to the control last focused on the new
    // page (here its second button).
    void theFocusMovesToTheNewPagesFirstControl_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("window shown") << true;
        QTest::newRow("window hidden") << false;
    }
    void theFocusMovesToTheNewPagesFirstControl()
    {
        QFETCH(bool, shown);
        TwoPages form;
        form.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.pages->SetActivePage(form.second);
        form.secondB->setFocus();
        form.pages->SetActivePage(form.first);
        form.firstB->setFocus();
        if (!shown)
            form.window.hide();
        form.pages->SetActivePage(form.second);
        QCOMPARE(form.window.focusWidget(), form.secondA);
    }

    void aFocusOutsideThePagesStaysWhereItIs()
    {
        TwoPages form;
        form.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        form.above->setFocus();
        form.pages->SetActivePage(form.second);
        QCOMPARE(form.window.focusWidget(), form.above);
    }

    // The caption is the tab's text: what it shows and the letter that selects it.
    void aNewCaptionRenamesTheTab()
    {
        TwoPages form;
        form.second->SetCaption(QStringLiteral("&Trois"));
        QCOMPARE(form.pages->tabText(1), QStringLiteral("&Trois"));
        QCOMPARE(form.second->Caption(), QStringLiteral("&Trois"));
        QVERIFY(!form.pages->SelectPageByHotkey(QLatin1Char('D')));
        QVERIFY(form.pages->SelectPageByHotkey(QLatin1Char('T')));
        QCOMPARE(form.pages->ActivePage(), form.second);
    }
};

TABLORAMA_TEST(PageControlTest)
#include "tst_PageControl.moc"
