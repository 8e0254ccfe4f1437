#pragma once
// The properties of the layer's classes, declared to Qt's meta-object
// system so that a control's values can be listed, read and written by name
// (QObject::metaObject()). Each property Name is read by Name() and written
// by SetName(), the setter the windows' code calls: a property whose class
// lacks either does not compile.

#include "Fonts.h"

#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>

// Declares the property Name of type Type, read by Name() and written by
// SetName(). The one place that spells Q_PROPERTY: a style check holds it.
// moc expands it like any macro it finds through the include path.
#define PROPERTY(Type, Name) Q_PROPERTY(Type Name READ Name WRITE Set##Name)

// The properties every control has, which TControlProperties gives it. A
// control class names both: CONTROL_PROPERTIES beside its Q_OBJECT, the
// mix-in among its bases.
#define CONTROL_PROPERTIES  \
    PROPERTY(int, Left)     \
    PROPERTY(int, Top)      \
    PROPERTY(int, Width)    \
    PROPERTY(int, Height)   \
    PROPERTY(bool, Enabled) \
    PROPERTY(bool, Visible) \
    PROPERTY(QString, Hint) \
    PROPERTY(TFont, Font)

// What every control has: bounds in its parent, its own enabled and visible
// flags, its hint ("short|long", see Hints.h) and its font. Control is the
// class that derives from it (a QWidget).
template <class Control>
class TControlProperties {
public:
    int Left() const { return Self().x(); }
    void SetLeft(int left) { Self().move(left, Self().y()); }
    int Top() const { return Self().y(); }
    void SetTop(int top) { Self().move(Self().x(), top); }
    // No larger than the desktop, or than its window where the user made
    // that larger: larger still, a control could not be drawn in any time a
    // user would wait.
    int Width() const { return Self().width(); }
    void SetWidth(int width) { Self().resize(std::min(width, Room().width()), Self().height()); }
    int Height() const { return Self().height(); }
    void SetHeight(int height) { Self().resize(Self().width(), std::min(height, Room().height())); }

    // The control's own flag: a control in a disabled parent can't be used,
    // but stays Enabled.
    bool Enabled() const { return !Self().testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool enabled) { Self().setEnabled(enabled); }
    // The control's own flag too: one on a hidden page is shown with it.
    bool Visible() const { return !Self().isHidden(); }
    void SetVisible(bool visible) { Self().setVisible(visible); }

    // Kept here rather than as a dynamic property: setProperty("Hint") on a
    // control comes here, so HintOf reads both kinds of widget alike.
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint) { hint_ = hint; }

    TFont Font() const { return FontOf(&Self()); }
    void SetFont(const TFont& font) { SetFontOf(&Self(), font); }

private:
    QSize Room() const { return Self().screen()->virtualSize().expandedTo(Self().window()->size()); }
    Control& Self() { return static_cast<Control&>(*this); }
    const Control& Self() const { return static_cast<const Control&>(*this); }

    QString hint_;
};

// The index of the first property that the layer's own classes declare, for
// objects of meta's class: the ones before it are Qt's. Qt's classes are
// those whose name begins with Q.
inline int OwnPropertyOffset(const QMetaObject* meta)
{
    while (meta && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta ? meta->propertyCount() : 0;
}
