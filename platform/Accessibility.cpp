#include "Accessibility.h"

#include "Announcer.h"
#include "Buttons.h"
#include "TextRules.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A top-level window is a frame, or a dialog when another window owns it; a
// screen reader takes only these for windows, so it follows focus within them.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
    QAccessible::Role role() const override
    {
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

// A speed button of a group stays down like a radio button; alone it is a
// push button.
class SpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit SpeedButtonAccessible(TSpeedButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        return Button()->GroupIndex() > 0 ? QAccessible::RadioButton : QAccessible::Button;
    }
    // Its name is its caption without the accelerator's "&", unless it was
    // given a name of its own.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return StripHotkey(Button()->text());
        return QAccessibleWidget::text(t);
    }
    // Down is "checked"; held down by the mouse is "pressed".
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = Button()->GroupIndex() > 0;
        state.checked = Button()->Down();
        state.pressed = Button()->isDown();
        return state;
    }
    // A screen reader can press it, as a click does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            Button()->click();
    }

private:
    TSpeedButton* Button() const { return static_cast<TSpeedButton*>(widget()); }
};

// A status message: its name is the text to speak.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(TAnnouncer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<TAnnouncer*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks for each class of a widget, the most derived first: the layer's
// kinds get their own interface, and null leaves any other to Qt.
QAccessibleInterface* LayerAccessible(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == u"TForm")
        return new FormAccessible(widget);
    if (className == u"TSpeedButton")
        return new SpeedButtonAccessible(static_cast<TSpeedButton*>(widget));
    if (className == u"TAnnouncer")
        return new AnnouncerAccessible(static_cast<TAnnouncer*>(widget));
    if (className == u"TStatusBar")
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    // Containers: panes, never windows of their own.
    if (className == u"TPanel" || className == u"TFrame" || className == u"TControlBar")
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

}  // namespace

void InstallLayerAccessibility()
{
    QAccessible::installFactory(LayerAccessible);
}
