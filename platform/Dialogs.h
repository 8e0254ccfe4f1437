#pragma once
// Message boxes, and the seam through which tests answer them.

#include <QMessageBox>
#include <QString>
#include <functional>

// What a message box shows: its caption, its text and its icon.
struct MessageBoxRequest {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// While a hook is set, boxes are handed to it instead of being shown.
using MessageBoxHook = std::function<void(const MessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);

// A modal box with one OK button and the text as plain text, centred on the
// screen; while a hook is set, the hook gets the request instead.
void ShowMessageBox(const MessageBoxRequest& request);

// The plain message box: the text, OK, no icon, the application title.
void ShowMessage(const QString& text);
