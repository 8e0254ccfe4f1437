#include "EquivalentCode.h"
QString EquivalentLine(const QObject& component, const QMetaProperty& property, const QVariant& value)
{
    return QStringLiteral("%1->Set%2(%3);").arg(component.objectName(), QLatin1String(property.name()), value.toString());
}
