#pragma once
// TEMPORARY until the equivalent-lines branch lands.
#include <QMetaProperty>
#include <QObject>
#include <QVariant>
QString EquivalentLine(const QObject& component, const QMetaProperty& property, const QVariant& value);
