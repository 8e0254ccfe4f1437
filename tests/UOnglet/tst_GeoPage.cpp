/*
 * Drives the country page of the real tab window: names are chosen or typed in a combo box, added
 * by a button to a radio group, and changed in case by three more buttons. Each test acts through
 * the window's own controls, then compares the group's names, its selection or the place of its
 * buttons with what is expected. The tests share one window, so the names found at the start are
 * recorded once, before any test, and put back before each one. The helpers below read the group
 * afresh on each call and keep nothing themselves.
 */
#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "Windows.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <QTest>

namespace {

// Reads the group in button order, so an index in this list is also the index of the button. The
// result is a copy: call it again after a click that may change the names.
QStringList Names()
{
    QStringList names;
    for (int i = 0; i < frmOnglet->rgPays->Items().Count(); ++i)
        names << frmOnglet->rgPays->Items().Get(i);
    return names;
}

// The match is exact, case included: after btnMajuscule, "Espagne" is no longer found and
// "ESPAGNE" must be asked for. A name that isn't in the group turns into index -1.
QRadioButton* Button(const QString& name)
{
    return frmOnglet->rgPays->Buttons(Names().indexOf(name));
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Only asks for the addition: the page may refuse the name, so callers check the outcome through
// Names().
void Add(const QString& pays)
{
    frmOnglet->cmbsPays->SetText(pays);
    Click(frmOnglet->btnAjouter);
}

// Recomputes each button's place from the group's current size and font, so the check holds on any
// screen font. It also demands that each button lies inside the group, which equality with the
// rule alone would not prove.
bool ArrangedByTheRule()
{
    const TRadioGroup* group = frmOnglet->rgPays;
    const int count = group->Items().Count();
    const int textHeight = QFontMetrics(group->font()).height();
    for (int i = 0; i < count; ++i) {
        const QRect bounds = group->Buttons(i)->geometry();
        if (bounds != RadioButtonBounds(i, count, 2, group->size(), textHeight) || !group->rect().contains(bounds))
            return false;
    }
    return true;
}

}  // namespace

class GeoPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Windows::CreateProgramWindows();
        // Taken before any test touches the group: init() and the expected values both rest on
        // this list.
        startingNames_ = Names();
    }
    void init()
    {
        // Restoring comes first, so a test that failed half-way leaves no names, selection or
        // typed text to the next one.
        RestoreTheStartingState();
        frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtGeo);
        frmOnglet->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmOnglet));
    }
    void cleanup() { frmOnglet->hide(); }
    void cleanupTestCase() { RestoreTheStartingState(); }

    void ajouter_data()
    {
        QTest::addColumn<QString>("pays");
        QTest::addColumn<bool>("added");
        // clang-format off
        QTest::newRow("empty text")          << ""        << false;
        QTest::newRow("name present")        << "France"  << false;
        QTest::newRow("in lower case")       << "france"  << false;
        QTest::newRow("in capitals")         << "FRANCE"  << false;
        QTest::newRow("in mixed case")       << "fRaNcE"  << false;
        // Ignoring case covers accented letters too: "CORÉE" equals the "Corée" already there.
        // Ignoring accents is not part of it, so "Coree" in the next row is a new name.
        QTest::newRow("accented capitals")   << "CORÉE"   << false;
        QTest::newRow("without the accent")  << "Coree"   << true;
        // Nothing is trimmed: "France " differs from "France" by its space and is added, and so is
        // a lone space. Only the empty text is refused for its content.
        QTest::newRow("with a trailing space") << "France " << true;
        QTest::newRow("one space")           << " "       << true;
        QTest::newRow("new country")         << "Italie"  << true;
        // clang-format on
    }
    void ajouter()
    {
        QFETCH(QString, pays);
        QFETCH(bool, added);
        Add(pays);
        // An added name goes to the end of the group, exactly as it was typed.
        QCOMPARE(Names(), added ? startingNames_ + QStringList{pays} : startingNames_);
        QCOMPARE(frmOnglet->cmbsPays->Text(), pays);
        // Adding to the group must not add to the combo box's own list, which stays at 6 entries.
        QCOMPARE(frmOnglet->cmbsPays->Items().Count(), 6);
    }

    void seventhNameGoesUnderCoree()
    {
        // Six names make two columns of three: France, Islande, Espagne, then Australie, Norvége,
        // Corée. Australie and Corée thus share a column. A seventh name makes the first column
        // four high, so Australie moves under Espagne and Canada lands under Corée.
        QCOMPARE(Button(QStringLiteral("Australie"))->x(), Button(QStringLiteral("Corée"))->x());
        frmOnglet->cmbsPays->setCurrentIndex(0);
        QCOMPARE(frmOnglet->cmbsPays->Text(), QStringLiteral("Canada"));
        Click(frmOnglet->btnAjouter);
        // The second click offers the same name again and must be refused, hence 7 names and not
        // 8.
        Click(frmOnglet->btnAjouter);
        QCOMPARE(Names().size(), 7);

        const QRect australie = Button(QStringLiteral("Australie"))->geometry();
        const QRect espagne = Button(QStringLiteral("Espagne"))->geometry();
        const QRect canada = Button(QStringLiteral("Canada"))->geometry();
        const QRect coree = Button(QStringLiteral("Corée"))->geometry();
        QCOMPARE(australie.left(), espagne.left());
        // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 means that the
        // buttons touch with no gap.
        QCOMPARE(australie.top(), espagne.bottom() + 1);
        QCOMPARE(canada.left(), coree.left());
        QCOMPARE(canada.top(), coree.bottom() + 1);
        QVERIFY(canada.left() > australie.left());
        QVERIFY(!Button(QStringLiteral("Canada"))->isChecked());
        QVERIFY(ArrangedByTheRule());
    }

    void arrangement_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {6, 7, 40})
            QTest::addRow("%d names", count) << count;
    }
    void arrangement()
    {
        QFETCH(int, count);
        // Each name is built from the current count, "Pays 6", then "Pays 7", so none repeats. The
        // loop relies on that: a refused name would leave the count, and therefore the next name,
        // unchanged.
        while (Names().size() < count)
            Add(QStringLiteral("Pays %1").arg(Names().size()));
        QCOMPARE(Names().size(), count);
        QVERIFY(ArrangedByTheRule());
    }

    void capitalsRefuseTheNormalForm()
    {
        Click(frmOnglet->btnMajuscule);
        QCOMPARE(Names(), (QStringList{"FRANCE", "ISLANDE", "ESPAGNE", "AUSTRALIE", "NORVÉGE", "CORÉE"}));
        // The names are now in capitals, and "France" must still count as a duplicate of "FRANCE".
        Add(QStringLiteral("France"));
        QCOMPARE(Names().size(), 6);
    }

    void caseButtonsKeepTheSelection()
    {
        Click(Button(QStringLiteral("Espagne")));
        // Espagne is third in the starting order, so index 2. The selection must follow the index,
        // as the text of the button changes with each case button.
        QCOMPARE(frmOnglet->rgPays->ItemIndex(), 2);
        Click(frmOnglet->btnMajuscule);
        QVERIFY(Button(QStringLiteral("ESPAGNE"))->isChecked());
        Add(QStringLiteral("Canada"));
        QVERIFY(!Button(QStringLiteral("Canada"))->isChecked());
        Click(frmOnglet->btnMinuscule);
        Click(frmOnglet->btnNormal);
        QCOMPARE(frmOnglet->rgPays->ItemIndex(), 2);
        QVERIFY(Button(QStringLiteral("Espagne"))->isChecked());
    }

    void normalRestoresTheStartingNames_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("after minuscule") << "btnMinuscule";
        QTest::newRow("after MAJUSCULE") << "btnMajuscule";
        QTest::newRow("twice") << "btnNormal";
    }
    void normalRestoresTheStartingNames()
    {
        QFETCH(QString, first);
        // The row holds the button's object name, looked up here in the window. The "twice" row
        // presses btnNormal two times, to show that it leaves names already in normal form alone.
        Click(frmOnglet->findChild<TButton*>(first));
        Click(frmOnglet->btnNormal);
        QCOMPARE(Names(), startingNames_);
    }

    void aSpaceSurvivesEveryCaseButton()
    {
        Add(QStringLiteral(" "));
        for (TButton* button : {frmOnglet->btnMajuscule, frmOnglet->btnMinuscule, frmOnglet->btnNormal}) {
            Click(button);
            QCOMPARE(Names().last(), QStringLiteral(" "));
            // Index 6 is the entry just added after the six starting names. The button's text is
            // checked as well as the list, since both must keep the space.
            QCOMPARE(frmOnglet->rgPays->Buttons(6)->text(), QStringLiteral(" "));
        }
    }

    // Through the main window's command, as a user would.
    void typedCaIsCompletedThenAddedAndCapitalised()
    {
        // init() has already shown the window, and the command must open it by itself. Another
        // page is made active first, so that finding tbshtGeo active proves the command switched
        // to it.
        frmOnglet->hide();
        frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
        QString typed;
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo, [&] {
            QCOMPARE(frmOnglet->PageControl->ActivePage(), frmOnglet->tbshtGeo);
            frmOnglet->cmbsPays->setFocus();
            QTest::keyClicks(frmOnglet->cmbsPays, QStringLiteral("ca"));
            // Completion keeps the letters typed and takes the rest from "Canada", giving
            // "canada". btnNormal then capitalises the name in the group, while the combo box
            // keeps its text.
            typed = frmOnglet->cmbsPays->Text();
            Click(frmOnglet->btnAjouter);
            Click(frmOnglet->btnNormal);
        }));
        QCOMPARE(typed, QStringLiteral("canada"));
        QCOMPARE(Names(), startingNames_ + QStringList{"Canada"});

        // Opening the window again through another command must reset neither the names nor the
        // typed text.
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [] {}));
        QCOMPARE(Names(), startingNames_ + QStringList{"Canada"});
        QCOMPARE(frmOnglet->cmbsPays->Text(), QStringLiteral("canada"));
    }

private:
    void RestoreTheStartingState()
    {
        TStrings& names = frmOnglet->rgPays->Items();
        names.Clear();
        for (const QString& name : startingNames_)
            names.Add(name);
        // -1 means that no button is selected.
        frmOnglet->rgPays->SetItemIndex(-1);
        frmOnglet->cmbsPays->SetText({});
    }

    QStringList startingNames_;
};

TABLORAMA_TEST(GeoPageTest)
#include "tst_GeoPage.moc"
