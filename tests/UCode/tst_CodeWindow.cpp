// The code window on the real program: F1 from each window and page, what
// it preselects, the journal of the program's own events, the sources
// behind every binding, and "Copier".

#include "Application.h"
#include "Mouse.h"
#include "TestRegistry.h"
#include "UCode/Code.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "UcdrDragDrop/cdrDragDrop.h"
#include "Windows.h"

#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

namespace {

QString Text(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

const TJournalRow& Selected()
{
    const int index = frmCode->lsEvenements->ItemIndex();
    if (index < 0)
        qFatal("The code window selects no row.");
    return frmCode->Rows().at(index);
}

const TJournalRow* RowOf(const QString& component, const char* event)
{
    static std::vector<TJournalRow> rows;
    rows = EventJournal().Rows();
    for (const TJournalRow& row : rows)
        if (row.component == component && QByteArray(row.eventName) == event)
            return &row;
    return nullptr;
}

// The lines the view marks, one a line.
QString MarkedLines(const TCodeView* view)
{
    QStringList lines;
    for (const QTextEdit::ExtraSelection& mark : view->extraSelections())
        lines << mark.cursor.block().text();
    return lines.join(u'\n');
}

// Where the sources compiled in define a function, found without the
// locator: "UPrincipale/Principale.cpp:30".
QString DefinitionPlace(const QString& file, const QString& function)
{
    QFile source(QStringLiteral(":/sources/") + file);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("No source %s compiled in.", qPrintable(file));
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
    for (int line = 0; line < lines.size(); ++line)
        if (lines[line].startsWith(QStringLiteral("void ") + function + u'('))
            return QStringLiteral("%1:%2").arg(file).arg(line + 1);
    qFatal("No %s in %s.", qPrintable(function), qPrintable(file));
}

TcdrDragDrop* Frame()
{
    return frmOnglet->tbshtDragDrop->findChild<TcdrDragDrop*>();
}

QWidget* ControlNamed(const QString& name)
{
    if (name == "nothing")
        return nullptr;
    if (auto* control = frmOnglet->findChild<QWidget*>(name))
        return control;
    qFatal("No control named \"%s\" in the tab window.", qPrintable(name));
}

TTabSheet* PageNamed(const QString& name)
{
    for (TTabSheet* page : {frmOnglet->tbshtPolice, frmOnglet->tbshtDateHeure, frmOnglet->tbshtGeo,
                            frmOnglet->tbshtLangage, frmOnglet->tbshtDragDrop})
        if (page->objectName() == name)
            return page;
    qFatal("No page named \"%s\".", qPrintable(name));
}

// Presses F1 in window, then runs inside while the code window is shown, and
// closes it with Escape, as a user would.
void WithCodeWindow(QWidget* window, const std::function<void()>& inside)
{
    const bool shown = Windows::WhileShown(
        frmCode, [window] { QTest::keyClick(window, Qt::Key_F1); },
        [&] {
            inside();
            QTest::keyClick(frmCode->lsEvenements, Qt::Key_Escape);
        });
    QVERIFY2(shown, "F1 showed no code window");
    QVERIFY(!frmCode->isVisible());
}

}  // namespace

class CodeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Windows::CreateProgramWindows(); }

    // Every handler the program binds, read from the sources compiled in.
    void everyBindingIsFoundInTheSources()
    {
        const TSourceFiles sources(QStringLiteral(":/sources"));
        QStringList checked;
        QStringList missing;
        for (const TEventBase* event : TEventBase::All()) {
            if (!event->Bound())
                continue;
            const QString handler = Text(event->HandlerName());
            const QString owner = event->Owner() ? event->Owner()->objectName() : QString();
            const std::optional<TSourceExtract> function = sources.Function(handler);
            if (!function) {
                missing << handler;
                continue;
            }
            const QStringList lines = function->Text().split(u'\n');
            if (!lines.first().contains(handler + u'(') || lines.last() != QStringLiteral("}"))
                missing << handler + QStringLiteral(" (cut wrong)");
            // The application's F1 is bound by the code window, not by a layout of a named component.
            if (owner.isEmpty())
                continue;
            const std::optional<TSourceExtract> layout = sources.Layout(owner, event->BindingPlace());
            if (!layout || !layout->marked)
                missing << owner + QStringLiteral(" (no layout)");
            else if (!layout->Text().split(u'\n').mid(layout->marked->first).join(u'\n').contains(owner))
                missing << owner + QStringLiteral(" (marks lines that do not name it)");
            checked << handler;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        for (const char* handler : {"TfrmOnglet::btnMemoClick", "TfrmPrincipale::actnGeoExecute",
                                    "TcdrDragDrop::lsDragDrop", "TfrmOnglet::Timer1Timer", "TfrmOnglet::FormCreate"})
            QVERIFY2(checked.contains(QString::fromLatin1(handler)), handler);
    }

    void f1PreselectsTheFocusedControlsHandler_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("layoutLine");
        // clang-format off
        QTest::newRow("a button")           << "tbshtPolice"    << "btnMemo"       << "TfrmOnglet::btnMemoClick"      << "btnMemo->OnClick";
        QTest::newRow("a style box")        << "tbshtPolice"    << "ckBarre"       << "TfrmOnglet::ckClick"           << "\"ckBarre\"";
        QTest::newRow("the calendar")       << "tbshtDateHeure" << "Calendar"      << "TfrmOnglet::CalendarChange"    << "Calendar->OnChange";
        QTest::newRow("a date step")        << "tbshtDateHeure" << "sbtnNextMonth" << "TfrmOnglet::sbtnDateHeureClick" << "\"sbtnNextMonth\"";
        QTest::newRow("a country button")   << "tbshtGeo"       << "btnMajuscule"  << "TfrmOnglet::btnMajusculeClick" << "btnMajuscule->OnClick";
        QTest::newRow("the day draw")       << "tbshtLangage"   << "btnJour"       << "TfrmOnglet::btnJourClick"      << "btnJour->OnClick";
        QTest::newRow("a list of the frame")<< "tbshtDragDrop"  << "lsArrivee"     << "TcdrDragDrop::lsDragOver"      << "List(\"lsArrivee\"";
        QTest::newRow("the frame's button") << "tbshtGeo"       << "plbtnTrans"    << "TfrmOnglet::SpBtnClick"        << "plbtnTrans->OnClick";
        // clang-format on
    }
    void f1PreselectsTheFocusedControlsHandler()
    {
        QFETCH(QString, page);
        QFETCH(QString, focus);
        QFETCH(QString, handler);
        QFETCH(QString, layoutLine);
        frmOnglet->PageControl->SetActivePage(PageNamed(page));
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [&] {
            QWidget* control = ControlNamed(focus);
            control->setFocus();
            const QString date = frmOnglet->lblDate->Caption();
            WithCodeWindow(frmOnglet, [&] {
                QVERIFY(QApplication::activeModalWidget() == frmCode);
                QCOMPARE(frmCode->windowHandle()->transientParent(), frmOnglet->windowHandle());
                QCOMPARE(Text(Selected().handler), handler);
                QVERIFY(frmCode->codeGestionnaire->toPlainText().contains(handler + u'('));
                const QString layout = frmCode->codeMiseEnPage->toPlainText();
                QVERIFY2(layout.contains(layoutLine), qPrintable(layout));
                QVERIFY2(MarkedLines(frmCode->codeMiseEnPage).contains(focus),
                         qPrintable(MarkedLines(frmCode->codeMiseEnPage)));
            });
            Settle();
            QCOMPARE(QApplication::focusWidget(), control);
            QCOMPARE(frmOnglet->PageControl->ActivePage(), PageNamed(page));
            QCOMPARE(frmOnglet->lblDate->Caption(), date);
            QVERIFY(frmOnglet->isVisible());
            QVERIFY(QApplication::activeModalWidget() == frmOnglet);
        }));
    }

    // Nothing focused has a handler in the main window: the latest row the
    // user's own input ran is shown, never the clock's tick.
    void f1InTheMainWindowShowsTheLatestCommand()
    {
        QVERIFY(Windows::WhileModal([] { QTest::keyClick(frmPrincipale, Qt::Key_D, Qt::ControlModifier); }, [] {}));
        QTRY_VERIFY(RowOf(QStringLiteral("Timer1"), "OnTimer"));
        const int ticks = RowOf(QStringLiteral("Timer1"), "OnTimer")->count;
        QTRY_VERIFY(RowOf(QStringLiteral("Timer1"), "OnTimer")->count > ticks);
        QWidget* focused = QApplication::focusWidget();
        WithCodeWindow(frmPrincipale, [] {
            QCOMPARE(frmCode->windowHandle()->transientParent(), frmPrincipale->windowHandle());
            QCOMPARE(Text(Selected().handler), QStringLiteral("TfrmPrincipale::actnDateExecute"));
            QCOMPARE(frmCode->lblGestionnaire->Caption(),
                     DefinitionPlace(QStringLiteral("UPrincipale/Principale.cpp"),
                                     QStringLiteral("TfrmPrincipale::actnDateExecute")));
            // The list is taken at F1: the clock's ticks do not move it.
            const QString first = frmCode->lsEvenements->Items().Get(0);
            const QString clock = frmOnglet->lblHeure->Caption();
            Settle(1200);
            QCOMPARE(frmCode->lsEvenements->Items().Get(0), first);
            QVERIFY(frmOnglet->lblHeure->Caption() != clock);  // the clock goes on
        });
        Settle();
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(QApplication::activeWindow() == frmPrincipale);
    }

    void theJournalRecordsEachKindOfEvent_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::newRow("a click")             << "click btnJour"          << "btnJour"      << "OnClick"    << "TfrmOnglet::btnJourClick"       << "";
        QTest::newRow("a command by its key")<< "Ctrl+G"                 << "actnGeo"      << "OnExecute"  << "TfrmPrincipale::actnGeoExecute" << "";
        QTest::newRow("the clock's tick")    << "wait"                   << "Timer1"       << "OnTimer"    << "TfrmOnglet::Timer1Timer"        << "";
        QTest::newRow("a calendar change")   << "click sbtnNextMonth"    << "Calendar"     << "OnChange"   << "TfrmOnglet::CalendarChange"     << "";
        QTest::newRow("a drag over a list")  << "drag"                   << "lsArrivee"    << "OnDragOver" << "TcdrDragDrop::lsDragOver"       << "";
        QTest::newRow("a drop")              << "drag"                   << "lsArrivee"    << "OnDragDrop" << "TcdrDragDrop::lsDragDrop"       << "";
        QTest::newRow("an error")            << "click btnMemo"          << "btnMemo"      << "OnClick"    << "TfrmOnglet::btnMemoClick"       << "Indice de liste hors limites (-1)";
        // clang-format on
    }
    void theJournalRecordsEachKindOfEvent()
    {
        QFETCH(QString, action);
        QFETCH(QString, component);
        QFETCH(QString, event);
        QFETCH(QString, handler);
        QFETCH(QString, error);
        const QByteArray eventName = event.toLatin1();
        const TJournalRow* before = RowOf(component, eventName);
        const int count = before ? before->count : 0;
        MessageBoxRecorder boxes;
        if (action == "Ctrl+G") {
            QVERIFY(Windows::WhileModal([] { QTest::keyClick(frmPrincipale, Qt::Key_G, Qt::ControlModifier); }, [] {}));
        } else {
            QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [&] { Act(action); }));
        }
        const TJournalRow* row = RowOf(component, eventName);
        QVERIFY(row);
        QCOMPARE(Text(row->handler), handler);
        QVERIFY(row->count > count);
        QCOMPARE(row->error, error);
    }

    void repeatsOnlyAddToTheCount()
    {
        const auto rowsBefore = EventJournal().Rows().size();
        QVERIFY(Windows::WhileModal(frmPrincipale->actnOuvrir, [] {
            frmOnglet->btnMajuscule->click();
            const int count = RowOf(QStringLiteral("btnMajuscule"), "OnClick")->count;
            frmOnglet->btnMajuscule->click();
            frmOnglet->btnMajuscule->click();
            QCOMPARE(RowOf(QStringLiteral("btnMajuscule"), "OnClick")->count, count + 2);
        }));
        QVERIFY(EventJournal().Rows().size() <= rowsBefore + 2);  // actnOuvrir and btnMajuscule at most
    }

    // Neither F1 nor what the user does in the code window is listed.
    void theCodeWindowLeavesNoRow()
    {
        const auto before = EventJournal().Rows();
        WithCodeWindow(frmPrincipale, [] {
            QTest::keyClick(frmCode->lsEvenements, Qt::Key_Down);
            frmCode->btnCopier->click();
            QTest::keyClick(frmCode, Qt::Key_F1);  // already open: nothing
            QVERIFY(frmCode->isVisible());
        });
        for (const TJournalRow& row : EventJournal().Rows())
            QVERIFY2(!row.component.startsWith(QStringLiteral("frmCode")) && row.component != "lsEvenements" &&
                         row.component != "btnCopier" && row.component != "btnFermer",
                     qPrintable(row.component));
        QVERIFY(EventJournal().Rows().size() <= before.size() + 1);  // a tick may come in between
    }

    void f1InAnOpenMenuOpensNothing()
    {
        QMenu* menu = frmPrincipale->menuContextuel;
        menu->popup(frmPrincipale->mapToGlobal(QPoint(40, 60)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_F1);
        Settle();
        QVERIFY(!frmCode->isVisible());
        menu->close();
    }

    void f1DuringADragCancelsIt()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnDrag, [] {
            TcdrDragDrop* frame = Frame();
            const int departs = frame->lsDepart->count();
            HeldMouse mouse;
            const QPoint from = frame->lsDepart->visualItemRect(frame->lsDepart->item(0)).center();
            mouse.Press(frame->lsDepart->viewport(), from);
            mouse.MoveTo(frame->lsDepart->viewport(), from + QPoint(0, 8));
            QVERIFY(Dragging());
            WithCodeWindow(frmOnglet, [] { QVERIFY(!Dragging()); });
            mouse.Release(frame->lsArrivee->viewport(), {40, 40});
            QCOMPARE(frame->lsDepart->count(), departs);
        }));
    }

    void copierPutsTheShownCodeOnTheClipboard()
    {
        QVERIFY(Windows::WhileModal(frmPrincipale->actnLangage, [] {
            frmOnglet->btnJour->setFocus();
            WithCodeWindow(frmOnglet, [] {
                for (TTabSheet* page : {frmCode->tbshtGestionnaire, frmCode->tbshtMiseEnPage}) {
                    frmCode->pcCode->SetActivePage(page);
                    QTest::keyClick(frmCode->focusWidget(), Qt::Key_C, Qt::AltModifier);
                    const TCodeView* shown =
                        page == frmCode->tbshtGestionnaire ? frmCode->codeGestionnaire : frmCode->codeMiseEnPage;
                    QVERIFY(!shown->toPlainText().isEmpty());
                    // A button's accelerator clicks it a moment later, as the button shows it pushed.
                    QTRY_COMPARE(QGuiApplication::clipboard()->text(), shown->toPlainText());
                }
            });
        }));
    }

    void closeBoxAndFermerCloseItToo_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Fermer") << "Fermer";
        QTest::newRow("close box") << "close box";
    }
    void closeBoxAndFermerCloseItToo()
    {
        QFETCH(QString, how);
        const bool shown = Windows::WhileShown(
            frmCode, [] { QTest::keyClick(frmPrincipale, Qt::Key_F1); },
            [&] {
                if (how == "Fermer")
                    QTest::mouseClick(frmCode->btnFermer, Qt::LeftButton);
                else if (how == "close box")
                    frmCode->close();
                else
                    QFAIL("unknown way to close");
            });
        QVERIFY(shown);
        QVERIFY(!frmCode->isVisible());
        QVERIFY(frmPrincipale->isEnabled());
    }

private:
    static void Act(const QString& action)
    {
        if (action.startsWith(QStringLiteral("click "))) {
            auto* button = frmOnglet->findChild<QAbstractButton*>(action.mid(6));
            QVERIFY(button);
            frmOnglet->PageControl->SetActivePage(static_cast<TTabSheet*>(button->parentWidget()));
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (action == "wait") {
            Settle(1100);
        } else if (action == "drag") {
            frmOnglet->PageControl->SetActivePage(frmOnglet->tbshtDragDrop);
            TcdrDragDrop* frame = Frame();
            frame->lsDepart->SetItemIndex(0);
            HeldMouse mouse;
            const QPoint from = frame->lsDepart->visualItemRect(frame->lsDepart->item(0)).center();
            mouse.Press(frame->lsDepart->viewport(), from);
            mouse.MoveTo(frame->lsDepart->viewport(), from + QPoint(0, 8));
            mouse.MoveTo(frame->lsArrivee->viewport(), {40, 40});
            mouse.Release(frame->lsArrivee->viewport(), {40, 40});
        } else {
            QFAIL(qPrintable(QStringLiteral("No action \"%1\" in this test.").arg(action)));
        }
    }
};

TABLORAMA_TEST(CodeWindowTest)
#include "tst_CodeWindow.moc"
