// A screen reader reaches every control of both windows by a name.

#include "TestRegistry.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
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
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           (qobject_cast<const QAbstractScrollArea*>(widget) && widget->focusPolicy() != Qt::NoFocus);
}

QString SpokenName(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}
}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Windows::CreateProgramWindows(); }

    void everyControlHasAName()
    {
        for (QWidget* window : QList<QWidget*>{frmPrincipale, frmOnglet}) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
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
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(frmOnglet->PageControl->tabBar());
        QVERIFY(tabs);
        QStringList names;
        for (int i = 0; i < tabs->childCount(); ++i)
            names << tabs->child(i)->text(QAccessible::Name);
        QVERIFY(names.contains(QStringLiteral("Date & Heure")));
        QVERIFY(names.contains(QStringLiteral("Police")));
    }

    void statusPanelsAreReadAsTheirText()
    {
        frmOnglet->StatusBar->SetPanelText(1, QStringLiteral("Transtipage incorrect"));
        QList<QLabel*> panels = frmOnglet->StatusBar->findChildren<QLabel*>();
        QCOMPARE(SpokenName(panels.at(1)), QStringLiteral("Transtipage incorrect"));
        frmOnglet->StatusBar->SetPanelText(1, {});
    }
};

TABLORAMA_TEST(AccessibilityTest)
#include "tst_Accessibility.moc"
