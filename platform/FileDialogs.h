#pragma once
// The open-file, font and colour dialogs, as components a window owns. Execute shows
// the dialog modally and returns true only when the user accepts it. Tests
// answer a dialog through its hook, acting on it as a user would, instead of
// showing it.

#include "Fonts.h"

#include <QObject>
#include <QString>
#include <functional>

class QColorDialog;
class QFileDialog;
class TFontChooser;

// The dialog that picks the name of a file to open.
class TOpenDialog : public QObject {
    Q_OBJECT
public:
    // A component of owner, destroyed with it.
    explicit TOpenDialog(QObject* owner);

    // "name|pattern|name|pattern…"
    QString Filter;
    // 1 for the first entry of the filter; after an accepted use, the entry
    // then in use.
    int FilterIndex = 1;
    // The full name of the file chosen last; offered again at the next use.
    QString FileName;

    // Opens on Filter, FilterIndex and FileName, and when accepted keeps the
    // name chosen in FileName. Any name is accepted, also of a file that does
    // not exist.
    bool Execute();

    // Returns whether the dialog is accepted.
    using Hook = std::function<bool(QFileDialog& dialog)>;
    static void SetHook(Hook hook);
};

// The dialog that picks a font, its style, effects, colour and script.
class TFontDialog : public QObject {
    Q_OBJECT
public:
    // A component of owner, destroyed with it.
    explicit TFontDialog(QObject* owner);

    // The dialog opens on it and, when accepted, gives it back as chosen.
    TFont Font;

    // Shows the dialog's window (TFontChooser) on Font.
    bool Execute();

    // Returns whether the dialog is accepted.
    using Hook = std::function<bool(TFontChooser& dialog)>;
    static void SetHook(Hook hook);
};

// The dialog that picks a colour: Qt's own, as the desktop draws it.
class TColorDialog : public QObject {
    Q_OBJECT
public:
    // A component of owner, destroyed with it.
    explicit TColorDialog(QObject* owner);

    // The dialog opens on it and, when accepted, gives it back as chosen.
    QColor Color;

    bool Execute();

    // Returns whether the dialog is accepted.
    using Hook = std::function<bool(QColorDialog& dialog)>;
    static void SetHook(Hook hook);
};
