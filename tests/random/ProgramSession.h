#pragma once
// The program in this process, as start-up leaves it, driven by a stream of
// user actions. Its dialogs and message boxes are answered through the
// layer's seams; the quit command, which would end the run, is checked and
// counted instead of obeyed. After every action the invariants are checked.

#include "DialogAnswers.h"
#include "Invariants.h"
#include "Reach.h"
#include "UserActions.h"

#include <QEventLoop>
#include <QMap>
#include <QObject>
#include <functional>
#include <optional>

class ProgramSession : public QObject {
    Q_OBJECT
public:
    // Creates both windows and shows the main window; needs the application object.
    ProgramSession();
    ~ProgramSession() override;

    using NextAction = std::function<std::optional<UserAction>()>;
    using Announce = std::function<void(int index, const UserAction& action)>;
    struct Outcome {
        int actionsRun = 0;
        QString broken;  // the first invariant broken, empty when none was
    };
    // Runs actions until next gives none or an invariant breaks; announce
    // hears of each action before it starts. Closes the modal windows at the end.
    Outcome Run(const NextAction& next, const Announce& announce);

    // Every warning Qt printed in this session, the headless platform's own
    // limits included, with the times it was printed.
    const QMap<QString, int>& Warnings() const { return warnings_; }
    // How much of the program the actions reached.
    QString Coverage() const;

private:
    void Step();
    void StartNextAction();
    void Schedule(int milliseconds);
    void Finish();
    static void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    Invariants invariants_;
    DialogAnswers answers_;
    InputDevice device_;
    std::deque<InputEvent> pending_;
    bool settled_ = false;
    int clickWaits_ = 0;  // turns waited for a shortcut's click, at most 30
    bool finishing_ = false;
    NextAction next_;
    Announce announce_;
    Outcome outcome_;
    QEventLoop* loop_ = nullptr;

    QMap<QString, int> warnings_;
    int quitRequests_ = 0;
    int messageBoxes_ = 0;
    std::optional<Reach> reach_;
};
