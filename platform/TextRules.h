#pragma once
// Small pure rules about captions, hints, shortcuts and messages.

#include <QKeySequence>
#include <QString>
#include <QStringList>

// The caption as shown, without the accelerator's "&":
// "&Date && Heure" -> "Date & Heure"
QString StripHotkey(const QString& caption);
// The accelerator letter of a caption, or a null QChar.
QChar HotkeyOf(const QString& caption);
// Gives every caption without an accelerator its first letter or digit not
// yet used by another caption of the same menu; separators ("-") are left alone.
QStringList AutoHotKeys(const QStringList& captions);

// A hint is "short|long"; without "|" both parts are the whole hint.
QString GetShortHint(const QString& hint);
QString GetLongHint(const QString& hint);

// "Maj+Ctrl+Alt+" then the key, for the first combination of the sequence.
QString ShortCutToText(const QKeySequence& shortcut);

// The file's name up to its first ".", in lower case but for its first letter:
// "/usr/bin/DEMO.EXE" -> "Demo"
QString ApplicationTitleFrom(const QString& programPath);

// Appends "." when the last character sorts after ".", as error boxes do.
QString WithFinalStop(const QString& message);
