/*
 * Works out captions, hints, shortcuts, titles and messages from plain strings, without touching a
 * control. A "&" marks the next character as the accelerator and "&&" stands for one shown "&", so
 * reading, stripping and inserting the mark all step over such a pair as a unit. AutoHotKeys ties
 * them together: it reads the accelerators present, then strips each remaining caption to choose a
 * character and marks it in the original.
 */
#include "TextRules.h"

#include <QFileInfo>

QString StripHotkey(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;  // "&&" shows one "&", "&x" shows "x"
        else if (caption[i] == u'&')
            continue;
        shown += caption[i];
    }
    return shown;
}

QChar HotkeyOf(const QString& caption)
{
    // Stops one short of the end: a final "&" with nothing after it is no accelerator.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1];
        // Skips the second "&" of a pair; in "A&&B" it would otherwise make "B" the accelerator.
        ++i;
    }
    return {};
}

// The caption with "&" before the character shown at shownIndex.
static QString WithHotkeyAt(const QString& caption, qsizetype shownIndex)
{
    // Captions without an accelerator may still hold "&&" pairs.
    QString result;
    qsizetype shown = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (shown == shownIndex)
            result += u'&';
        result += caption[i];
        if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] == u'&')
            result += caption[++i];
        ++shown;
    }
    return result;
}

QStringList AutoHotKeys(const QStringList& captions)
{
    // Existing accelerators are gathered from the whole list first, so that an automatic one
    // cannot take a letter a later caption already has.
    QString used;
    for (const QString& caption : captions) {
        const QChar key = HotkeyOf(caption);
        if (!key.isNull())
            used += key.toUpper();
    }
    QStringList result = captions;
    for (QString& caption : result) {
        if (caption == u"-" || !HotkeyOf(caption).isNull())
            continue;
        const QString shown = StripHotkey(caption);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // Compared in upper case: beside "&Date", "Demain" finds "D" used and becomes
            // "D&emain".
            const QChar letter = shown[i].toUpper();
            if (letter.isLetterOrNumber() && !used.contains(letter)) {
                used += letter;
                caption = WithHotkeyAt(caption, i);
                break;
            }
        }
    }
    return result;
}

QString GetShortHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

// What follows the first "|", or the whole hint without one.
QString GetLongHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString ShortCutToText(const QKeySequence& shortcut)
{
    if (shortcut.isEmpty())
        return {};
    const QKeyCombination combination = shortcut[0];
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Maj+");
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Alt+");
    return text + QKeySequence(combination.key()).toString(QKeySequence::PortableText);
}

QString ApplicationTitleFrom(const QString& programPath)
{
    const QString fileName = QFileInfo(programPath).fileName();
    // Without a ".", indexOf gives -1 and left(-1) keeps the whole name.
    const QString stem = fileName.left(fileName.indexOf(u'.'));
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString WithFinalStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
