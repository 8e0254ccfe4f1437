#pragma once
// The line of C++ that does what an edit of a property does, for the
// inspector to show after each edit: "btnMemo->SetCaption(QStringLiteral("Ajouter"));".
// The line is written as the window's own code would write it, and it
// compiles there: the component named as that code reaches it, the setter
// that the property declares, the value as a literal C++ takes back exactly.

#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QVariant>

// The line "<component>->Set<Name>(<value>);" that gives property the value
// on component. Empty when the component has no name or the value's type
// has no literal here.
QString EquivalentLine(const QObject& component, const QMetaProperty& property, const QVariant& value);

// How the code of the component's window reaches it: a window by its
// global's name ("frmOnglet"), a component of a window by its member's name
// ("btnMemo"), one inside a frame through the frame ("cdrDragDrop->lsDepart").
QString ComponentExpression(const QObject& component);

// The value as a C++ expression of the property's type, or empty when the
// type has none here.
QString CppLiteral(const QVariant& value, const QMetaProperty& property);

// A value of an enumeration or of flags by its names: "dmAutomatic",
// "fsBold | fsItalic", "Qt::AlignLeft"; "{}" for no flag at all.
QString EnumLiteral(const QMetaEnum& enumeration, int value);

// A string as QStringLiteral("..."), escaped so that the compiler reads back
// the same UTF-16 text.
QString StringLiteral(const QString& text);
