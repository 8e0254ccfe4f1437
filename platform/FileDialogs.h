#pragma once
// The open-file and font dialogs, as components a window owns. Execute shows
// the dialog modally and returns true only when the user accepts it. Tests
// answer a dialog through its hook instead of a person.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <functional>

class TOpenDialog : public QObject {
    Q_OBJECT
public:
    explicit TOpenDialog(QObject* owner);

    // "name|pattern|name|pattern…"
    QString Filter;
    // 1 for the first entry of the filter.
    int FilterIndex = 1;
    QString FileName;

    bool Execute();

    using Hook = std::function<bool(TOpenDialog& dialog)>;
    static void SetHook(Hook hook);
};

class TFontDialog : public QObject {
    Q_OBJECT
public:
    explicit TFontDialog(QObject* owner);

    QFont Font;
    QColor Color;

    bool Execute();

    using Hook = std::function<bool(TFontDialog& dialog)>;
    static void SetHook(Hook hook);
};
