// A screen reader reaches every control of both windows by a name.

#include "TestRegistry.h"
#include "TextRules.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "UcdrDragDrop/cdrDragDrop.h"
#include "Windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace {
// Controls a user acts on; containers and their inner parts speak through them.
bool IsControl(const QWidget* widget)
{
    if (qobject_cast<const QComboBox*>(widget->parentWidget()))
        return false;  // the combo box's own editor and list
    // List views are scroll areas too, but they count as controls whatever their focus policy. Any
    // other scroll area, such as a memo, counts only if it can take the focus.
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           (qobject_cast<const QAbstractScrollArea*>(widget) && widget->focusPolicy() != Qt::NoFocus);
}

// An object with no accessible interface gives an empty name, so it fails the name check just like
// a control that was left unnamed.
QString SpokenName(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QAccessible::Role RoleOf(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// A screen reader takes these for windows, and a window's focus for none of
// its business unless it is the window it follows.
bool IsWindowRole(QAccessible::Role role)
{
    return role == QAccessible::Window || role == QAccessible::Dialog || role == QAccessible::Border;
}

using Widget = std::function<QWidget*()>;
}  // namespace

// Lets the test table store a Widget and QFETCH read it back. The macro specialises a Qt template,
// so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Widget)

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Windows::CreateProgramWindows(); }

    void everyControlHasAName()
    {
        for (QWidget* window : QList<QWidget*>{frmPrincipale, frmOnglet}) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                // isHidden() is true only for a widget hidden itself, not for one whose window or
                // page isn't showing. Controls on the other tabs are therefore checked too, and
                // the windows need not be open.
                if (!IsControl(widget) || widget->isHidden() || qobject_cast<QTabBar*>(widget->parentWidget()))
                    continue;  // hidden parts, and tab bars' scroll arrows
                QVERIFY2(!SpokenName(widget).isEmpty(),
                         qPrintable(QStringLiteral("%1 (%2) has no accessible name")
                                        .arg(widget->objectName(), widget->metaObject()->className())));
            }
        }
    }

    void everyTabIsReadable()
    {
        // Asks the tab bar itself, as its tabs are not widgets and the search through child
        // widgets above never meets them.
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(frmOnglet->PageControl->tabBar());
        QVERIFY(tabs);
        QStringList names;
        for (int i = 0; i < tabs->childCount(); ++i)
            names << tabs->child(i)->text(QAccessible::Name);
        // The ampersand belongs to the title and must be read as such, not lost as a shortcut
        // mark.
        QVERIFY(names.contains(QStringLiteral("Date & Heure")));
        QVERIFY(names.contains(QStringLiteral("Police")));
    }

    void everyElementHasTheRoleOfItsKind_data()
    {
        QTest::addColumn<Widget>("widget");
        QTest::addColumn<QAccessible::Role>("role");
        // clang-format off
        QTest::newRow("main window") << Widget([] { return frmPrincipale; }) << QAccessible::Window;
        QTest::newRow("tab window") << Widget([] { return frmOnglet; }) << QAccessible::Dialog;
        QTest::newRow("main status bar") << Widget([] { return frmPrincipale->stbrAide; }) << QAccessible::StatusBar;
        QTest::newRow("tab status bar") << Widget([] { return frmOnglet->StatusBar; }) << QAccessible::StatusBar;
        QTest::newRow("control bar") << Widget([] { return frmPrincipale->ControlBar; }) << QAccessible::Pane;
        QTest::newRow("button bar") << Widget([] { return frmOnglet->PanelHaut; }) << QAccessible::Pane;
        QTest::newRow("panel") << Widget([] { return frmOnglet->pnPolice; }) << QAccessible::Pane;
        QTest::newRow("frame") << Widget([]() -> QWidget* { return frmOnglet->findChild<TcdrDragDrop*>(); })
                               << QAccessible::Pane;
        // The arrows are exposed as radio buttons because one at a time is checked, as
        // theArrowDownIsTheOneChecked verifies.
        QTest::newRow("arrow") << Widget([] { return frmOnglet->SpBtnLeft; }) << QAccessible::RadioButton;
        // clang-format on
    }
    void everyElementHasTheRoleOfItsKind()
    {
        QFETCH(Widget, widget);
        QFETCH(QAccessible::Role, role);
        // A lookup by type gives null when nothing is found; checking first makes that fail here
        // and not as a puzzling wrong role.
        QVERIFY(widget());
        QCOMPARE(RoleOf(widget()), role);
    }

    // Covers every widget inside both windows, leaving out those that are windows themselves, such
    // as a popup menu. A plain panel given one of the window roles would fail.
    void noContainerPassesForAWindow()
    {
        for (QWidget* window : QList<QWidget*>{frmPrincipale, frmOnglet})
            for (QWidget* widget : window->findChildren<QWidget*>())
                if (!widget->isWindow())
                    QVERIFY2(!IsWindowRole(RoleOf(widget)),
                             qPrintable(QStringLiteral("%1 (%2) is exposed as a window")
                                            .arg(widget->objectName(), widget->metaObject()->className())));
    }

    void theArrowDownIsTheOneChecked()
    {
        // The arrow is clicked while the window is open and its state is read after closing, so
        // the choice must outlast the modal run.
        QVERIFY(Windows::WhileModal(frmPrincipale->actnGeo,
                                    [] { QTest::mouseClick(frmOnglet->SpBtnDown, Qt::LeftButton); }));
        for (TSpeedButton* arrow :
             {frmOnglet->SpBtnLeft, frmOnglet->SpBtnUp, frmOnglet->SpBtnDown, frmOnglet->SpBtnRight}) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(arrow)->state();
            QVERIFY(state.checkable);
            // Expects true for SpBtnDown and false for the other three, so a click that left a
            // previous arrow checked would fail. The state is a bit-field, hence the conversion to
            // bool before the comparison.
            QCOMPARE(bool(state.checked), arrow == frmOnglet->SpBtnDown);
        }
    }

    // Read as a screen reader reads a menu: the caption alone for a name, the
    // command's shortcut as the item's accelerator, which the AT-SPI bridge
    // gives as its key binding.
    void menuItemsGiveTheirShortcutAsAKeyBinding()
    {
        // Collects the items that were really compared. Without the two checks at the end, a loop
        // that skipped every item would pass.
        QStringList seen;
        for (QMenu* menu : frmPrincipale->findChildren<QMenu*>()) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; i < list->childCount(); ++i) {
                QAccessibleInterface* item = list->child(i);
                auto* menuItem = qobject_cast<TMenuItem*>(item->object());
                // Separators and entries without a command have no shortcut to compare.
                if (!menuItem || !menuItem->Action())
                    continue;
                // The name is the caption without its hotkey mark, and the shortcut must not be
                // mixed into it.
                QCOMPARE(item->text(QAccessible::Name), StripHotkey(menuItem->Caption()));
                // A command without a shortcut gives an empty string, so its item must offer an
                // empty accelerator.
                QCOMPARE(item->text(QAccessible::Accelerator), menuItem->Action()->shortcut().toString());
                seen << menuItem->objectName();
            }
        }
        QVERIFY(seen.contains(QStringLiteral("Ouvrir")));
        QVERIFY(seen.contains(QStringLiteral("mctDrag")));
    }

    void statusPanelsAreReadAsTheirText()
    {
        frmOnglet->StatusBar->SetPanelText(1, QStringLiteral("Transtipage incorrect"));
        // Only direct children are taken, so a label nested deeper cannot shift the indexes. The
        // list follows the order of the children, which makes at(1) the panel that was just
        // written.
        QList<QLabel*> panels = frmOnglet->StatusBar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(SpokenName(panels.at(1)), QStringLiteral("Transtipage incorrect"));
        // The window is shared with the other tests, so the panel is emptied again.
        frmOnglet->StatusBar->SetPanelText(1, {});
    }
};

TABLORAMA_TEST(AccessibilityTest)
#include "tst_Accessibility.moc"
