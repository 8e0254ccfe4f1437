#pragma once
// What must hold between any two user actions, whatever the user did before.
// Each broken rule is reported as "<rule>: <what was seen>", the rule's name
// telling failures apart when a failing run is shortened.

#include "Dialogs.h"

#include <QElapsedTimer>
#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <vector>

struct UserAction;

class Invariants {
public:
    // Empty while every rule holds. mouseAtRest: no button is held and the
    // program has seen the last release.
    QString Broken(bool mouseAtRest);

    // The boxes the program showed since the last check.
    void Shown(const MessageBoxRequest& box) { boxes_.push_back(box); }
    // The quit command ran; it must come from the enabled main window.
    void QuitRequested();
    // Qt said something was wrong.
    void Warned(const QString& message) { warnings_ << message; }
    // The user is about to act so.
    void Acting(const UserAction& action);

private:
    // What must stay as start-up left it.
    void Remember();

    QString StyleBoxes() const;
    QString OwnFonts() const;
    QString CodePage() const;
    QString StatusPanels() const;
    QString Commands() const;
    QString RadioButtons() const;
    QString CalendarGrid(bool mouseAtRest) const;
    QString Clock() const;
    QString FramePlace() const;
    QString KeptItems() const;
    QString Focus() const;
    QString Hint() const;
    QString Countries();
    QString DragLists() const;
    QString Arrows();
    QString Modality() const;
    QString CodeWindow();
    QString CodeWindowOpened() const;
    QString CodeWindowShown() const;
    QString Journal() const;
    QString DateSentence() const;
    QString Drag(bool mouseAtRest) const;
    QString MessageBoxes();
    QString Reported();
    QString Inspector();

    bool remembered_ = false;
    std::vector<QFont> ownFonts_;
    QPoint framePlace_;
    QElapsedTimer running_;
    bool arrowWasDown_ = false;
    bool edited_ = false;  // a change of the inspector's is outstanding
    QStringList checkedCountries_;
    std::vector<MessageBoxRequest> boxes_;
    QStringList quitFaults_;
    QStringList warnings_;
    // Where the keyboard was before the code window opened.
    QPointer<QWidget> focusBeforeCode_;
    QPointer<QWidget> activeBeforeCode_;
    bool codeShown_ = false;
    bool typing_ = false;
    // A property as it read before the inspector's first edit of it.
    struct FirstValue {
        QPointer<QObject> component;
        QString property;
        QVariant value;
    };
    std::vector<FirstValue> firstValues_;
    // Before each action: the inspector's changes, the component it shows,
    // that component's properties and the row of the table it was on.
    int changedBefore_ = 0;
    QPointer<QObject> pickedBefore_;
    std::vector<std::pair<QString, QVariant>> valuesBefore_;
    QString rowBefore_;
};
