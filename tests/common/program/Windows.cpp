#include "Windows.h"

#include "Forms.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "program/ProgramForms.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

void Windows::CreateProgramWindows()
{
    if (frmPrincipale)
        return;
    CreateProgramForms();
    frmPrincipale->show();
    frmPrincipale->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmPrincipale));
}

QList<TForm*> Windows::ProgramWindows()
{
    QList<TForm*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm*>(widget))
            windows << form;
    return windows;
}

QList<QObject*> Windows::NamedComponents(TForm* window)
{
    QList<QObject*> components{window};
    for (QObject* object : window->findChildren<QObject*>()) {
        const QString name = object->objectName();
        if (!name.isEmpty() && !name.startsWith(u"qt_") && object->metaObject()->className()[0] != 'Q')
            components << object;
    }
    return components;
}

namespace {
// Runs a call once, soon after the window is next shown.
class OnNextShow : public QObject {
public:
    OnNextShow(QWidget* window, std::function<void()> call) : window_(window), call_(std::move(call))
    {
        window_->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, this, call_);
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> call_;
};
}  // namespace

bool Windows::WhileModal(const std::function<void()>& trigger, const std::function<void()>& inside)
{
    return WhileShown(frmOnglet, trigger, inside);
}

bool Windows::WhileShown(QWidget* window, const std::function<void()>& trigger, const std::function<void()>& inside)
{
    bool ran = false;
    // Waits for the window rather than for the loop: a trigger may run the
    // event loop before it shows the window.
    OnNextShow whenShown(window, [&] {
        struct CloseOnExit {
            QWidget* window;
            ~CloseOnExit()
            {
                if (window->isVisible())
                    window->close();
            }
        } closeOnExit{window};
        Settle();
        ran = true;
        inside();
    });
    trigger();
    Settle();  // the main window's re-activation arrives as an event
    return ran;
}

bool Windows::WhileModal(TAction* command, const std::function<void()>& inside)
{
    return WhileModal([command] { command->Execute(); }, inside);
}

void Windows::CloseTabWindow()
{
    if (frmOnglet->isVisible())
        frmOnglet->close();
}

QStringList Windows::ArrowsDown()
{
    QStringList down;
    for (TSpeedButton* arrow : {frmOnglet->SpBtnLeft, frmOnglet->SpBtnUp, frmOnglet->SpBtnDown, frmOnglet->SpBtnRight})
        if (arrow->Down())
            down << arrow->objectName();
    return down;
}
