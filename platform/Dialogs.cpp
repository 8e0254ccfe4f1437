#include "Dialogs.h"

#include "Application.h"

static MessageBoxHook& CurrentHook()
{
    static MessageBoxHook hook;
    return hook;
}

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
    // No parent: Qt centres a parentless dialog on the screen.
    QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowMessage(const QString& text)
{
    ShowMessageBox({Application->Title(), text, QMessageBox::NoIcon});
}
