// The random-input test of the whole program: from a fixed seed, printed,
// tens of thousands of random but legal user actions on both windows, with
// the program's invariants checked after every action. A failure prints the
// seed and the shortest action sequence found that still fails.
//
//   tst_random [--seed N] [--actions N] [--shrink-seconds N]
//   tst_random --replay < actions        replays a printed sequence
//
// The runs themselves happen in child processes (see ChildRuns.h).

#include "Application.h"
#include "ChildRuns.h"
#include "ProgramSession.h"
#include "RandomUser.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>

namespace {

constexpr quint32 defaultSeed = 20080714;
constexpr int defaultActions = 30000;
constexpr int defaultShrinkSeconds = 180;
constexpr std::chrono::seconds hangAfter{60};

void Say(const QString& line)
{
    // Flushed after each line, because output to a pipe is buffered: if the process crashes or is
    // killed, the lines said before are already out.
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// The child's side: the program in this process, run on actions from next.
int RunProgram(char** argv, const std::function<std::optional<UserAction>()>& next)
{
    // An argument count of 1 hides --generate or --replay and what follows from the application
    // object, which sees just the program's path.
    int ownPathOnly = 1;
    TApplication application(ownPathOnly, argv);
    ProgramSession session;
    const ProgramSession::Outcome outcome = session.Run(next, [](int index, const UserAction& action) {
        Say(QStringLiteral("action %1 %2").arg(index).arg(action.ToText()));
    });
    Say(QStringLiteral("coverage ") + session.Coverage());
    if (outcome.broken.isEmpty())
        Say(QStringLiteral("ok %1").arg(outcome.actionsRun));
    else
        Say(QStringLiteral("broken %1 %2").arg(outcome.actionsRun).arg(outcome.broken));
    // The result is in the last line printed, "ok" or "broken" with the number of actions run.
    // Status 0 means that the run came to its end, even with a broken invariant.
    return 0;
}

// Draws an action from the user when the session asks for one and ends the run after count of
// them. The user is created before RunProgram() creates the application, so its constructor must
// do without windows.
int Generate(char** argv, quint32 seed, int count)
{
    RandomUser user(seed);
    int made = 0;
    return RunProgram(argv, [&]() -> std::optional<UserAction> {
        if (made == count)
            return std::nullopt;
        ++made;
        return user.Next();
    });
}

// Reads the whole input before starting the program, so one malformed line gives status 2 with no
// action run. Blank lines are skipped.
int Replay(char** argv)
{
    QList<UserAction> actions;
    QTextStream input(stdin);
    for (QString line; input.readLineInto(&line);) {
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<UserAction> action = UserAction::FromText(line.trimmed());
        if (!action) {
            std::fprintf(stderr, "not an action: %s\n", qPrintable(line));
            return 2;
        }
        actions << *action;
    }
    qsizetype made = 0;
    return RunProgram(argv, [&]() -> std::optional<UserAction> {
        if (made == actions.size())
            return std::nullopt;
        return actions[made++];
    });
}

void PrintFailure(const ChildRuns& runs, quint32 seed, const ChildRun& run, int shrinkSeconds)
{
    Say(QStringLiteral("FAIL (seed %1) after action %2 of the run: %3")
            .arg(seed)
            .arg(run.actions.size())
            .arg(run.broken));
    Say(QStringLiteral("Shortening the sequence (at most %1 s)...").arg(shrinkSeconds));
    // The limit is passed as a point on the steady clock, which a change of the system time does
    // not move.
    const QStringList shortest =
        runs.Shrink(run.actions, run.Kind(), std::chrono::steady_clock::now() + std::chrono::seconds(shrinkSeconds));
    // Shortening can end on a sequence that breaks with another message, or one that does not fail
    // every time. This last replay supplies the message that belongs to the printed sequence, or
    // shows that it passed.
    const ChildRun again = runs.Replay(shortest, true);
    Say(QStringLiteral("Shortest failing sequence found (seed %1, %2 actions): %3")
            .arg(seed)
            .arg(shortest.size())
            .arg(again.Failed() ? again.broken : QStringLiteral("it no longer fails when replayed")));
    // The quotes around EOF keep the shell from expanding characters such as $ in the actions.
    Say(QStringLiteral("Replay it with: %1 --replay <<'EOF'").arg(QCoreApplication::applicationFilePath()));
    for (const QString& action : shortest)
        Say(action);
    Say(QStringLiteral("EOF"));
}

int Check(quint32 seed, int actions, int shrinkSeconds)
{
    Say(QStringLiteral("Random-input test: seed %1, %2 actions").arg(seed).arg(actions));
    const ChildRuns runs(QCoreApplication::applicationFilePath(), hangAfter);
    const ChildRun run = runs.Generate(seed, actions, true);
    if (!run.coverage.isEmpty())
        Say(QStringLiteral("Reached: ") + run.coverage);
    if (!run.Failed()) {
        Say(QStringLiteral("PASS: %1 actions, every invariant held after each").arg(run.actions.size()));
        // Status 0 also needs the full number of actions: 29999 out of 30000 gives 1.
        return run.actions.size() == actions ? 0 : 1;
    }
    PrintFailure(runs, seed, run, shrinkSeconds);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // The child modes come before the QCoreApplication below: RunProgram() creates an application
    // object of its own, and Qt allows one per process.
    if (argc == 4 && std::strcmp(argv[1], "--generate") == 0)
        return Generate(argv, quint32(std::strtoul(argv[2], nullptr, 10)), std::atoi(argv[3]));
    if (argc == 2 && std::strcmp(argv[1], "--replay") == 0)
        return Replay(argv);

    // The parent shows no windows; it needs this object for its arguments and for the path from
    // which it starts the children.
    QCoreApplication application(argc, argv);
    quint32 seed = defaultSeed;
    int actions = defaultActions;
    int shrinkSeconds = defaultShrinkSeconds;
    const QStringList arguments = application.arguments().mid(1);
    // Takes the arguments as pairs of name and value; the bound i + 1 keeps a last name without a
    // value from reading past the end.
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const uint value = arguments[i + 1].toUInt();
        if (name == QLatin1String("--seed"))
            seed = value;
        else if (name == QLatin1String("--actions"))
            actions = int(value);
        else if (name == QLatin1String("--shrink-seconds"))
            shrinkSeconds = int(value);
    }
    // An odd number means that a name lacks its value: "--seed 5 --actions" has three arguments
    // and ends with status 2 before any run starts.
    if (arguments.size() % 2 != 0) {
        std::fprintf(stderr, "usage: %s [--seed N] [--actions N] [--shrink-seconds N]\n", argv[0]);
        return 2;
    }
    return Check(seed, actions, shrinkSeconds);
}
