#pragma once
// Results that a user's action shows away from the focus (a status text, a
// sentence on a label, names rewritten in a list) reach a screen reader as a
// status message, without moving the focus. Each window's status bar holds a
// hidden announcer whose role is a notification; after a result it is told to
// show, and Orca speaks its text, the word "notification" left out inside a
// status bar. Qt 6.8's QAccessibleAnnouncementEvent is this one's successor.

#include <QLabel>
#include <QWidget>

#include <functional>

// A status bar's hidden speaker: a screen reader says what it is told to Say.
class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    // Hidden, a child of the status bar.
    explicit TAnnouncer(QWidget* statusBar);

    // The text last said.
    QString Text() const { return text_->text(); }
    // Speaks text now, again if it was the last text too.
    void Say(const QString& text);

private:
    // Orca keeps a history of notifications, and stores an empty entry unless
    // the notification holds a label with the text.
    QLabel* text_;
};

// A layout marks the controls whose results are spoken.
void AnnounceResultsOf(QWidget* control);

// A control of the layer calls it when it shows a result. It is spoken if
// the layout marked the control and a user's action shows it, once the event
// that caused it is over. One action gives one message: each control's last
// result, in the order the controls first showed one, a sentence each.
void ReportResult(QWidget* control, const QString& text);
// The same, for a text that costs something to make: it is made only if it
// is spoken, when it is.
void ReportResult(QWidget* control, std::function<QString()> text);
