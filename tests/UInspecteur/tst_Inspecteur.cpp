// The inspector on the real program: opening it, editing through the table
// as a user does (each kind of value, a refusal, Rétablir), picking on
// screen without running anything, following modal windows, and the
// events' list leading to the code window.

#include "Answers.h"
#include "EventJournal.h"
#include "FontChooser.h"
#include "TestRegistry.h"
#include "UCode/Code.h"
#include "UInspecteur/Inspecteur.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "UcdrDragDrop/cdrDragDrop.h"
#include "Windows.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Every own property of every component of the window, as its getter reads it.
using Snapshot = std::vector<std::pair<QString, QVariant>>;

bool InsideInspector(const QObject* object)
{
    for (; object; object = object->parent())
        if (object == frmInspecteur)
            return true;
    return false;
}

Snapshot SnapshotOf(TForm* window)
{
    Snapshot values;
    QList<QObject*> components{window};
    components += window->findChildren<QObject*>();
    for (QObject* component : components) {
        if (component->objectName().isEmpty() || component->metaObject()->className()[0] == 'Q' ||
            InsideInspector(component))
            continue;
        const QMetaObject* meta = component->metaObject();
        for (int i = OwnPropertyOffset(meta); i < meta->propertyCount(); ++i)
            values.emplace_back(component->objectName() + u'.' + QLatin1String(meta->property(i).name()),
                                meta->property(i).read(component));
    }
    return values;
}

// The names whose values differ, for a readable failure.
QStringList Differences(const Snapshot& a, const Snapshot& b)
{
    QStringList differ;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            differ << a[i].first;
    if (a.size() != b.size())
        differ << QStringLiteral("(counts differ)");
    return differ;
}

void NoDifference(const Snapshot& a, const Snapshot& b)
{
    const QStringList differ = Differences(a, b);
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
}

QVariant ValueIn(const Snapshot& values, const QString& name)
{
    for (const auto& [named, value] : values)
        if (named == name)
            return value;
    qFatal("No value of %s.", qPrintable(name));
}

int RowOf(const QString& property)
{
    for (int row = 0; row < frmInspecteur->grdProprietes->RowCount(); ++row)
        if (frmInspecteur->grdProprietes->Keys(row) == property)
            return row;
    qFatal("No property %s listed.", qPrintable(property));
}

// As a user edits a value: the row chosen, Enter, the value typed or
// chosen in the editor that opens, Enter.
void Enter(const QString& property, const QString& typed)
{
    TValueListEditor* table = frmInspecteur->grdProprietes;
    const int row = RowOf(property);
    table->setFocus();
    table->setCurrentCell(row, 1);
    QTest::keyClick(table, Qt::Key_Return);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY2(editor && editor != table && table->isAncestorOf(editor),
             qPrintable(property + QStringLiteral(": no editor opened")));
    if (auto* choices = qobject_cast<QComboBox*>(editor)) {
        QTest::keyClicks(choices, typed);  // a choice is entered as it is made
        QTRY_VERIFY(!table->Editing(row));
        return;
    }
    if (auto* number = qobject_cast<QAbstractSpinBox*>(editor))
        number->selectAll();
    else if (auto* text = qobject_cast<QLineEdit*>(editor))
        text->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view enters the value once the editor has taken the key.
    QTRY_VERIFY(!table->Editing(row));
}

// Makes the window the active one, as a click on its title would: its
// shortcuts work only then.
void Activate(QWidget* window)
{
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Opens the inspector on the window with Ctrl+Shift+I, the control focused.
void InspectWith(TForm* window, QWidget* focused)
{
    Activate(window);
    if (focused)
        focused->setFocus();
    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(frmInspecteur->isVisible());
    // Activation comes back from the window system later.
    QTRY_COMPARE(QApplication::activeWindow(), frmInspecteur);
}

long LatestSequence()
{
    const TJournalAction* latest = EventJournal().LatestUsersAction();
    return latest ? latest->sequence : 0;
}

}  // namespace

class InspecteurTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Windows::CreateProgramWindows();
        // The clock's label changes every second: it would differ between
        // two readings of the window.
        frmOnglet->Timer1->SetEnabled(false);
    }

    void cleanup()
    {
        frmInspecteur->btnRetablir->click();
        frmInspecteur->Close();
    }

    // Ctrl+Shift+I opens on the focused control, or on the window; the
    // inspector is a tool window of the inspected one, beside it.
    void opensOnTheFocusedControlBesideTheWindow()
    {
        frmPrincipale->setFocus();
        InspectWith(frmPrincipale, nullptr);
        QCOMPARE(frmInspecteur->Inspected(), frmPrincipale);
        QCOMPARE(frmInspecteur->Picked(), frmPrincipale);
        QCOMPARE(frmInspecteur->windowHandle()->transientParent(), frmPrincipale->windowHandle());
        QVERIFY(frmInspecteur->windowFlags() & Qt::Tool);
        QVERIFY(!frmInspecteur->isModal());
        const QRect screen = frmPrincipale->screen()->availableGeometry();
        if (screen.width() >= frmPrincipale->frameGeometry().right() + frmInspecteur->frameGeometry().width())
            QVERIFY(!frmInspecteur->frameGeometry().intersects(frmPrincipale->frameGeometry()));
        QVERIFY(frmInspecteur->tvComposants->topLevelItem(0)->text(0) ==
                QStringLiteral("frmPrincipale : TfrmPrincipale"));
        // Its status bar shows whole, along the bottom edge.
        const QRect status = frmInspecteur->StatusBar->geometry();
        QVERIFY2(status.height() >= frmInspecteur->StatusBar->fontMetrics().height() &&
                     status.bottom() == frmInspecteur->Client()->rect().bottom(),
                 qPrintable(QStringLiteral("status bar at %1,%2 %3x%4")
                                .arg(status.x())
                                .arg(status.y())
                                .arg(status.width())
                                .arg(status.height())));
        QTest::keyClick(frmInspecteur, Qt::Key_Escape);
        QVERIFY(!frmInspecteur->isVisible());
    }

    // Each kind of value, edited in the table, leaves what the setter called
    // from code leaves; Rétablir puts everything back.
    void editsDoWhatTheSetterDoes_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("typed");  // empty: a dialog answers
        QTest::addColumn<QVariant>("inCode");
        QTest::addColumn<QString>("line");
        QTest::newRow("text") << "btnMemo"
                              << "Caption"
                              << "Dire \"oui\"" << QVariant(QStringLiteral("Dire \"oui\""))
                              << "btnMemo->SetCaption(QStringLiteral(\"Dire \\\"oui\\\"\"));";
        QTest::newRow("number running a handler") << "Calendar"
                                                  << "Day"
                                                  << "2" << QVariant(2) << "Calendar->SetDay(2);";
        QTest::newRow("negative number") << "btnMemo"
                                         << "Left"
                                         << "-5" << QVariant(-5) << "btnMemo->SetLeft(-5);";
        QTest::newRow("yes/no") << "ckGras"
                                << "Checked"
                                << "t" << QVariant(true) << "ckGras->SetChecked(true);";
        QTest::newRow("enumeration") << "lsDepart"
                                     << "DragMode"
                                     << "dmM" << QVariant(int(dmManual))
                                     << "cdrDragDrop->lsDepart->SetDragMode(dmManual);";
        QTest::newRow("colour") << "lblDate"
                                << "Color"
                                << "" << QVariant(QColor(0x80, 0x00, 0x40))
                                << "lblDate->SetColor(QColor(0x80, 0x00, 0x40));";
        // The font as it is, in 14 points.
        QTest::newRow("font") << "btnMemo"
                              << "Font"
                              << "" << QVariant(14) << "";
    }
    void editsDoWhatTheSetterDoes()
    {
        QFETCH(QString, component);
        QFETCH(QString, property);
        QFETCH(QString, typed);
        QFETCH(QVariant, inCode);
        QFETCH(QString, line);
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            QObject* edited = frmOnglet->findChild<QObject*>(component);
            QVERIFY(edited);
            const QMetaProperty setter =
                edited->metaObject()->property(edited->metaObject()->indexOfProperty(qPrintable(property)));
            InspectWith(frmOnglet, nullptr);
            frmInspecteur->Inspect(frmOnglet, edited);
            const Snapshot before = SnapshotOf(frmOnglet);
            if (property == u"Font") {
                TFont font = FontOf(static_cast<QWidget*>(edited));
                font.setPointSize(inCode.toInt());
                inCode = QVariant::fromValue(font);
            }

            const long actions = LatestSequence();
            ColorDialogAnswer colour([&](QColorDialog& dialog) {
                dialog.setCurrentColor(inCode.value<QColor>());
                return true;
            });
            FontDialogAnswer font([&](TFontChooser& dialog) {
                const TFont wanted = inCode.value<TFont>();
                dialog.SelectFace(wanted.family());
                dialog.SetPointSize(wanted.pointSize());
                return true;
            });
            if (typed.isEmpty()) {
                frmInspecteur->grdProprietes->setFocus();
                frmInspecteur->grdProprietes->setCurrentCell(RowOf(property), 1);
                QTest::keyClick(frmInspecteur->grdProprietes, Qt::Key_Return);
            } else {
                Enter(property, typed);
            }
            const Snapshot edited_ = SnapshotOf(frmOnglet);
            QVERIFY2(edited_ != before, "the edit changed nothing");
            QVERIFY(frmInspecteur->lblRefus->Caption().isEmpty());
            if (!line.isEmpty())
                QCOMPARE(frmInspecteur->edCode->Text(), line);
            // An edit is an action of the user's in the journal.
            QVERIFY(LatestSequence() > actions);
            QCOMPARE(QString::fromUtf8(EventJournal().LatestUsersAction()->runs.front().component.toUtf8()),
                     QStringLiteral("grdProprietes"));

            // Rétablir puts the property back, and what changed with it.
            frmInspecteur->btnRetablir->click();
            QCOMPARE(setter.read(edited), ValueIn(before, component + u'.' + property));

            QVERIFY(setter.write(edited, inCode));
            NoDifference(SnapshotOf(frmOnglet), edited_);
            setter.write(edited, ValueIn(before, component + u'.' + property));
        });
    }

    // A setter that runs a handler: the run is nested under the edit, and
    // the inspector says which handler it ran.
    void anEditsRunsAreNestedUnderIt()
    {
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            InspectWith(frmOnglet, nullptr);
            frmInspecteur->Inspect(frmOnglet, frmOnglet->Calendar);
            Enter(QStringLiteral("Day"), QString::number(frmOnglet->Calendar->Day() % 28 + 1));
            const TJournalAction* edit = EventJournal().LatestUsersAction();
            QVERIFY(edit);
            QCOMPARE(edit->runs.size(), std::size_t(2));
            QCOMPARE(QString::fromUtf8(edit->runs[0].handler.data(), qsizetype(edit->runs[0].handler.size())),
                     QStringLiteral("TfrmInspecteur::grdProprietesValidate"));
            QCOMPARE(edit->runs[1].depth, 1);
            QCOMPARE(QString::fromUtf8(edit->runs[1].handler.data(), qsizetype(edit->runs[1].handler.size())),
                     QStringLiteral("TfrmOnglet::CalendarChange"));
            QCOMPARE(frmInspecteur->StatusBar->PanelText(0),
                     QStringLiteral("SetDay a lancé Calendar.OnChange → TfrmOnglet::CalendarChange."));
        });
    }

    // A value the setter refuses changes nothing, shows the message beside
    // the table, and opens no error box.
    void aRefusedValueChangesNothing()
    {
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            InspectWith(frmOnglet, nullptr);
            frmInspecteur->Inspect(frmOnglet, frmOnglet->Calendar);
            const Snapshot before = SnapshotOf(frmOnglet);
            MessageBoxRecorder boxes;
            Enter(QStringLiteral("Year"), QStringLiteral("10000"));
            NoDifference(SnapshotOf(frmOnglet), before);
            QVERIFY(boxes.boxes.empty());
            QVERIFY2(frmInspecteur->lblRefus->Caption().startsWith(QStringLiteral("Year = 10000 refusé : ")),
                     qPrintable(frmInspecteur->lblRefus->Caption()));
            QCOMPARE(frmInspecteur->ChangedCount(), 0);
        });
    }

    // Ctrl+Shift+I while a value is being edited shows the table again: the
    // edit under way is dropped, neither entered on the component it was
    // for nor on the one shown next, and Qt has nothing to warn of.
    void anEditUnderWayIsDroppedWhenTheTableIsFilledAgain_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("typed");
        QTest::newRow("choice") << "Checked"
                                << "";
        QTest::newRow("text") << "Caption"
                              << "Oui";
        QTest::newRow("number") << "Left"
                                << "7";
    }
    void anEditUnderWayIsDroppedWhenTheTableIsFilledAgain()
    {
        QFETCH(QString, property);
        QFETCH(QString, typed);
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
            InspectWith(frmOnglet, frmOnglet->ckGras);
            const Snapshot before = SnapshotOf(frmOnglet);
            TValueListEditor* table = frmInspecteur->grdProprietes;
            const int row = RowOf(property);
            table->setFocus();
            table->setCurrentCell(row, 1);
            QTest::keyClick(table, Qt::Key_Return);
            QVERIFY(table->Editing(row));
            if (!typed.isEmpty())
                QTest::keyClicks(QApplication::focusWidget(), typed);
            // Any warning but the headless platform's own limits.
            QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
            QTest::keyClick(frmInspecteur->windowHandle(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
            QCoreApplication::processEvents();
            QVERIFY(!table->Editing(table->currentRow()));
            QCOMPARE(frmInspecteur->ChangedCount(), 0);
            NoDifference(SnapshotOf(frmOnglet), before);
        });
    }

    // A menu item's command chosen in the table, nullptr included, and put
    // back by Rétablir, nullptr included. Unbound, the item keeps its
    // caption; bound, it takes the command's, as SetAction does in code.
    void aMenuItemsCommandIsChosenAndPutBack_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a bound item unbound") << "Police"
                                              << "n";
        QTest::newRow("an unbound item bound") << "Fichier"
                                               << "a";
    }
    void aMenuItemsCommandIsChosenAndPutBack()
    {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        auto* menuItem = frmPrincipale->findChild<TMenuItem*>(item);
        QVERIFY(menuItem);
        TAction* const command = menuItem->Action();
        const QString caption = menuItem->Caption();
        InspectWith(frmPrincipale, nullptr);
        frmInspecteur->Inspect(frmPrincipale, menuItem);
        Enter(QStringLiteral("Action"), typed);
        QVERIFY(menuItem->Action() != command);
        QVERIFY(frmInspecteur->ChangedCount() > 0);
        if (!menuItem->Action())
            QCOMPARE(menuItem->Caption(), caption);
        QTest::mouseClick(frmInspecteur->btnRetablir, Qt::LeftButton);
        QCOMPARE(menuItem->Action(), command);
        menuItem->SetCaption(caption);  // for the tests after this one
    }

    // Rétablir puts back every changed property, the bounds of a moved
    // control included, in reverse order.
    void retablirPutsEverythingBack()
    {
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            InspectWith(frmOnglet, nullptr);
            frmInspecteur->Inspect(frmOnglet, frmOnglet->btnMemo);
            const Snapshot before = SnapshotOf(frmOnglet);
            Enter(QStringLiteral("Left"), QStringLiteral("3"));
            Enter(QStringLiteral("Width"), QStringLiteral("40"));
            Enter(QStringLiteral("Caption"), QStringLiteral("A\\B"));
            Enter(QStringLiteral("Left"), QStringLiteral("7"));
            frmInspecteur->Inspect(frmOnglet, frmOnglet->Calendar);
            Enter(QStringLiteral("Month"), QString::number(frmOnglet->Calendar->Month() % 12 + 1));
            // The four edited, and what changed with them.
            QVERIFY(frmInspecteur->ChangedCount() >= 4);
            QVERIFY(SnapshotOf(frmOnglet) != before);
            QTest::mouseClick(frmInspecteur->btnRetablir, Qt::LeftButton);
            const Snapshot after = SnapshotOf(frmOnglet);
            for (const QString& changed : {QStringLiteral("btnMemo.Left"), QStringLiteral("btnMemo.Width"),
                                           QStringLiteral("btnMemo.Caption"), QStringLiteral("Calendar.Month")})
                QCOMPARE(ValueIn(after, changed), ValueIn(before, changed));
            QCOMPARE(frmInspecteur->ChangedCount(), 0);
        });
    }

    // A setter that changes another component: pressing an arrow raises
    // the one that was down, and Rétablir puts both back.
    void retablirPutsBackWhatChangedWithAnEdit()
    {
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            frmOnglet->SpBtnLeft->SetDown(true);
            InspectWith(frmOnglet, nullptr);
            frmInspecteur->Inspect(frmOnglet, frmOnglet->SpBtnRight);
            Enter(QStringLiteral("Down"), QStringLiteral("t"));
            QVERIFY(frmOnglet->SpBtnRight->Down());
            QVERIFY(!frmOnglet->SpBtnLeft->Down());
            QTest::mouseClick(frmInspecteur->btnRetablir, Qt::LeftButton);
            QVERIFY(frmOnglet->SpBtnLeft->Down());
            QVERIFY(!frmOnglet->SpBtnRight->Down());
            QVERIFY(frmInspecteur->lblRefus->Caption().isEmpty());
            QCOMPARE(frmInspecteur->StatusBar->PanelText(0), QStringLiteral("2 propriétés rétablies."));
        });
    }

    // The inspected window hidden through its Visible row: the inspector
    // stays, so that Rétablir can show it again.
    void aWindowHiddenFromTheInspectorIsShownAgainFromIt()
    {
        InspectWith(frmPrincipale, nullptr);
        Enter(QStringLiteral("Visible"), QStringLiteral("f"));
        QVERIFY(!frmPrincipale->isVisible());
        QVERIFY(frmInspecteur->isVisible());
        QTest::mouseClick(frmInspecteur->btnRetablir, Qt::LeftButton);
        QVERIFY(frmPrincipale->isVisible());
        QVERIFY(frmInspecteur->isVisible());
    }

    // While picking, a click picks the control under it and runs nothing;
    // Escape ends picking and changes nothing. Over the modal tab window.
    void pickingRunsNoHandler()
    {
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
            QTest::keyClick(frmOnglet, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(frmInspecteur->Picking());
            const long actions = LatestSequence();
            const int lines = frmOnglet->memPolice->Lines().Count();
            QTest::mouseMove(frmOnglet->btnMemo);
            QTest::mouseClick(frmOnglet->btnMemo, Qt::LeftButton);
            QCOMPARE(frmInspecteur->Picked(), frmOnglet->btnMemo);
            QVERIFY(!frmInspecteur->Picking());
            QCOMPARE(LatestSequence(), actions);
            QCOMPARE(frmOnglet->memPolice->Lines().Count(), lines);
            QCOMPARE(frmInspecteur->tvComposants->currentItem()->text(0), QStringLiteral("btnMemo : TButton"));

            // A part of a control stands for the control. Ctrl+Shift+C in
            // the inspector picks again.
            Activate(frmInspecteur);
            QTest::keyClick(frmInspecteur, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(frmInspecteur->Picking());
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtGeo);
            QWidget* radio = frmOnglet->rgPays->findChildren<QWidget*>().constLast();
            QTest::mouseClick(radio, Qt::LeftButton);
            QCOMPARE(frmInspecteur->Picked(), frmOnglet->rgPays);

            Activate(frmOnglet);
            QTest::keyClick(frmOnglet, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(frmInspecteur->Picking());
            QTest::keyClick(frmOnglet, Qt::Key_Escape);
            QVERIFY(!frmInspecteur->Picking());
            QVERIFY(frmOnglet->isVisible());  // Escape closed nothing
            QCOMPARE(frmInspecteur->Picked(), frmOnglet->rgPays);
            QCOMPARE(LatestSequence(), actions);
        });
    }

    // Over the code window too, itself shown modally.
    void picksOverTheCodeWindow()
    {
        Activate(frmPrincipale);
        const bool shown = Windows::WhileShown(
            frmCode, [] { QTest::keyClick(frmPrincipale, Qt::Key_F1); },
            [&] {
                QTest::keyClick(frmCode, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
                QCOMPARE(frmInspecteur->Inspected(), frmCode);
                QTest::mouseClick(frmCode->btnCopier, Qt::LeftButton);
                QCOMPARE(frmInspecteur->Picked(), frmCode->btnCopier);
                // F1 in that inspector leaves the open code window as it is.
                MessageBoxRecorder boxes;
                Activate(frmInspecteur);
                QTest::keyClick(frmInspecteur, Qt::Key_F1);
                QVERIFY(boxes.boxes.empty());
                QTest::keyClick(frmCode, Qt::Key_Escape);
            });
        QVERIFY(shown);
    }

    // The tab window shown modally still blocks the main window; the
    // inspector goes with it, and back when it closes.
    void followsTheModalWindow()
    {
        InspectWith(frmPrincipale, nullptr);
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            QCOMPARE(frmInspecteur->Inspected(), frmOnglet);
            QCOMPARE(frmInspecteur->windowHandle()->transientParent(), frmOnglet->windowHandle());
            // Shown again from the event loop, once the window is mapped.
            QTRY_VERIFY(frmInspecteur->isVisible());
            QVERIFY(BlockedByModalWindow(frmPrincipale));
            QVERIFY(!BlockedByModalWindow(frmInspecteur));
            // It takes clicks: Choisir starts picking.
            QTest::mouseClick(frmInspecteur->btnChoisir, Qt::LeftButton);
            QVERIFY(frmInspecteur->Picking());
            QTest::keyClick(frmInspecteur, Qt::Key_Escape);
        });
        QCOMPARE(frmInspecteur->Inspected(), frmPrincipale);
        QCOMPARE(frmInspecteur->windowHandle()->transientParent(), frmPrincipale->windowHandle());
        QTRY_VERIFY(frmInspecteur->isVisible());
    }

    // Keys typed in the inspector stay there: the inspected window's
    // mnemonics and commands do nothing, and the inspector's own Alt+R
    // is Rétablir each time, not every other time.
    void keysTypedInTheInspectorStayThere()
    {
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
            InspectWith(frmOnglet, frmOnglet->btnMemo);
            const int left = frmOnglet->btnMemo->Left();
            for (const int moved : {3, 4}) {
                Enter(QStringLiteral("Left"), QString::number(moved));
                QCOMPARE(frmInspecteur->ChangedCount(), 1);
                QTest::keyClick(frmInspecteur->grdProprietes, Qt::Key_R, Qt::AltModifier);
                QTRY_COMPARE(frmInspecteur->ChangedCount(), 0);  // a button's shortcut clicks it after a moment
                QCOMPARE(frmOnglet->btnMemo->Left(), left);
            }
            QTest::keyClick(frmInspecteur->grdProprietes, Qt::Key_D, Qt::AltModifier);
            QCOMPARE(frmOnglet->PageControl->ActivePage(), frmOnglet->tbshtPolice);
        });

        // Ctrl+D in the main window shows the tab window; in its inspector,
        // nothing. Were it shown, it is closed again at once.
        InspectWith(frmPrincipale, nullptr);
        bool shown = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (frmOnglet->isVisible()) {
                shown = true;
                frmOnglet->Close();
            }
        });
        closer.start(0);
        QTest::keyClick(frmInspecteur->grdProprietes, Qt::Key_D, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(!shown);
    }

    // An event's row names its handler and its runs; Enter opens the code
    // window on that handler.
    void anEventLeadsToItsHandler()
    {
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtPolice);
            frmOnglet->lsPolice->SetItemIndex(0);
            QTest::mouseClick(frmOnglet->btnMemo, Qt::LeftButton);
            InspectWith(frmOnglet, frmOnglet->btnMemo);
            TValueListEditor* events = frmInspecteur->grdEvenements;
            int onClick = -1;
            for (int row = 0; row < events->RowCount(); ++row)
                if (events->Keys(row) == u"OnClick")
                    onClick = row;
            QVERIFY(onClick >= 0);
            QVERIFY2(events->ValueText(onClick).startsWith(QStringLiteral("TfrmOnglet::btnMemoClick, ")),
                     qPrintable(events->ValueText(onClick)));
            QString shown;
            const bool opened = Windows::WhileShown(
                frmCode,
                [&] {
                    events->setFocus();
                    events->setCurrentCell(onClick, 1);
                    QTest::keyClick(events, Qt::Key_Return);
                },
                [&] {
                    shown = frmCode->SelectedHandler() ? frmCode->SelectedHandler()->handler : QString();
                    QCOMPARE(frmInspecteur->Inspected(), frmCode);
                });
            QVERIFY(opened);
            QCOMPARE(shown, QStringLiteral("TfrmOnglet::btnMemoClick"));
            QCOMPARE(frmInspecteur->Inspected(), frmOnglet);
        });
    }

    // Copier puts the equivalent line on the clipboard.
    void copierCopiesTheLine()
    {
        Windows::WhileModal(frmPrincipale->actnPolice, [&] {
            InspectWith(frmOnglet, frmOnglet->btnMemo);
            Enter(QStringLiteral("Caption"), QStringLiteral("Ajouter"));
            QTest::mouseClick(frmInspecteur->btnCopier, Qt::LeftButton);
            QCOMPARE(QGuiApplication::clipboard()->text(), frmInspecteur->edCode->Text());
            QVERIFY(!frmInspecteur->edCode->Text().isEmpty());
        });
    }
};

TABLORAMA_TEST(InspecteurTest)
#include "tst_Inspecteur.moc"
