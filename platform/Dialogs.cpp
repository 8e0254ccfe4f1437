#include "Dialogs.h"

#include "Runs.h"
#include "TextRules.h"

#include <QCoreApplication>
#include <QScreen>

namespace {

// Qt places a dialog before the box has taken its final size, so its centre
// is off; once shown with that size it goes to the centre of the screen.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        QRect placed = frameGeometry();
        placed.moveCenter(screen()->availableGeometry().center());
        move(placed.topLeft());
    }
};

}  // namespace

// The hook SetMessageBoxHook set, empty when none is.
static MessageBoxHook& CurrentHook()
{
    static MessageBoxHook hook;
    return hook;
}

// An empty hook lets boxes show again.
void SetMessageBoxHook(MessageBoxHook hook)
{
    CurrentHook() = std::move(hook);
}

void ShowMessageBox(const MessageBoxRequest& request)
{
    if (CurrentHook()) {
        CurrentHook()(request);
        return;
    }
    CentredMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    const TNestedLoop newInput;  // what runs in the dialog is no child of the caller
    box.exec();
}

void ShowMessage(const QString& text)
{
    ShowMessageBox({ApplicationTitleFrom(QCoreApplication::applicationFilePath()), text, QMessageBox::NoIcon});
}
