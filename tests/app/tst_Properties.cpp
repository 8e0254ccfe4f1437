// The properties of the running program's components, as an inspector lists
// them: every named component of the windows, and of the frame they hold,
// found by walking the windows rather than from a list kept here.

#include "Application.h"
#include "Forms.h"
#include "Frames.h"
#include "Properties.h"
#include "TestRegistry.h"
#include "Windows.h"

#include <QMetaProperty>
#include <QTest>

namespace {
const QStringList CommonProperties{QStringLiteral("Left"),   QStringLiteral("Top"),     QStringLiteral("Width"),
                                   QStringLiteral("Height"), QStringLiteral("Enabled"), QStringLiteral("Visible"),
                                   QStringLiteral("Hint"),   QStringLiteral("Font")};
}  // namespace

class ProgramPropertiesTest : public QObject {
    Q_OBJECT
private slots:
    void everyComponentHasReadableProperties()
    {
        Windows::CreateProgramWindows();
        const QList<TForm*> windows = Windows::ProgramWindows();
        QCOMPARE(windows.size(), 4);  // the main, tab and code windows, and the inspector
        int frames = 0;
        for (TForm* window : windows) {
            const QList<QObject*> components = Windows::NamedComponents(window);
            QVERIFY2(components.size() > 1, qPrintable(window->objectName()));
            for (QObject* component : components) {
                const QString where = window->objectName() + u'.' + component->objectName();
                const QMetaObject* meta = component->metaObject();
                QStringList own;
                for (int i = OwnPropertyOffset(meta); i < meta->propertyCount(); ++i) {
                    const QMetaProperty property = meta->property(i);
                    own << QString::fromLatin1(property.name());
                    QVERIFY2(property.isReadable() && property.isWritable(), qPrintable(where + u'.' + own.last()));
                    QVERIFY2(property.read(component).isValid(), qPrintable(where + u'.' + own.last()));
                }
                if (component->isWidgetType())
                    for (const QString& common : CommonProperties)
                        QVERIFY2(own.contains(common), qPrintable(where + QStringLiteral(" lacks ") + common));
                frames += qobject_cast<TFrame*>(component) != nullptr;
            }
        }
        QVERIFY(frames > 0);
    }
};

TABLORAMA_TEST(ProgramPropertiesTest)
#include "tst_Properties.moc"
