/*
 * Runs a program as a child process, reads its line-by-line report into a ChildRun, and cuts a
 * failing list of actions down to a shorter one. Generate() and Replay() differ in arguments and
 * input and share Run(), which also turns hangs and crashes into a broken text. Shrink() replays
 * candidates until no cut helps or the deadline passes.
 */
#include "ChildRuns.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {

// Takes a line apart at its spaces. For action and broken the second word is skipped, so "action 7
// click 3" yields "click 3"; ok and broken are the words that mark a regular end.
void Read(const QByteArray& line, ChildRun& run, bool& finished)
{
    const QString text = QString::fromUtf8(line).trimmed();
    const QString word = text.section(u' ', 0, 0);
    if (word == QLatin1String("action")) {
        run.actions << text.section(u' ', 2);
    } else if (word == QLatin1String("ok")) {
        finished = true;
    } else if (word == QLatin1String("broken")) {
        run.broken = text.section(u' ', 2);
        finished = true;
    } else if (word == QLatin1String("coverage")) {
        run.coverage = text.section(u' ', 1);
    }
}

}  // namespace

ChildRun ChildRuns::Generate(quint32 seed, int actions, bool showErrors) const
{
    return Run({QStringLiteral("--generate"), QString::number(seed), QString::number(actions)}, {}, showErrors);
}

ChildRun ChildRuns::Replay(const QStringList& actions, bool showErrors) const
{
    return Run({QStringLiteral("--replay")}, actions.join(u'\n').toUtf8() + '\n', showErrors);
}

ChildRun ChildRuns::Run(const QStringList& arguments, const QByteArray& input, bool showErrors) const
{
    QProcess child;
    if (showErrors)
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        child.setStandardErrorFile(QProcess::nullDevice());
    child.start(program_, arguments);
    child.write(input);
    // Tells the child that its input is complete; without this, a child reading to the end would
    // wait on.
    child.closeWriteChannel();

    ChildRun run;
    bool finished = false;
    QElapsedTimer quiet;
    quiet.start();
    bool hung = false;
    while (child.state() != QProcess::NotRunning || child.canReadLine()) {
        while (child.canReadLine()) {
            Read(child.readLine(), run, finished);
            quiet.restart();
        }
        if (child.state() == QProcess::NotRunning)
            break;
        if (quiet.elapsed() > std::chrono::milliseconds(hangAfter_).count()) {
            hung = true;
            child.kill();
            child.waitForFinished();
            break;
        }
        // Waits half a second at most, so that a silent child is still checked against the hang
        // limit.
        child.waitForReadyRead(500);
    }
    // Picks up lines that arrived just before the child ended or was killed.
    while (child.canReadLine())
        Read(child.readLine(), run, finished);
    // The order counts: a killed child did not exit normally either, but must be reported as a
    // hang. A nonzero code after a broken line keeps the text the child gave.
    if (hung)
        run.broken = QStringLiteral("hang: no action ended within %1 s").arg(hangAfter_.count());
    else if (!finished || child.exitStatus() != QProcess::NormalExit)
        run.broken = QStringLiteral("crash: the program ended during the last action");
    else if (child.exitCode() != 0 && run.broken.isEmpty())
        run.broken =
            QStringLiteral("crash: the program ended with code %1 (a sanitizer report?)").arg(child.exitCode());
    return run;
}

// First takes out every action of one gesture at once (every pause, every
// hover...), then ever smaller runs of actions, keeping every cut after
// which the program still fails the same way; a failing replay also drops
// the actions after its failure.
QStringList ChildRuns::Shrink(QStringList failing, const QString& kind,
                              std::chrono::steady_clock::time_point deadline) const
{
    auto stillFails = [&](const QStringList& candidate) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        const ChildRun run = Replay(candidate, false);
        if (!run.Failed() || run.Kind() != kind)
            return false;
        // The outer list is changed here, so the gesture loop can ignore the returned value.
        failing = run.actions;
        return true;
    };
    for (const char* gesture : {"pause", "hover", "resize", "dclick", "type", "key", "drag", "click", "close"}) {
        QStringList candidate = failing;
        candidate.removeIf(
            [gesture](const QString& action) { return action.section(u' ', 0, 0) == QLatin1String(gesture); });
        if (candidate.size() < failing.size())
            stillFails(candidate);
    }
    for (qsizetype chunk = failing.size() / 2; chunk >= 1 && std::chrono::steady_clock::now() < deadline;) {
        bool cut = false;
        for (qsizetype start = 0; start < failing.size();) {
            QStringList candidate = failing;
            candidate.remove(start, qMin(chunk, failing.size() - start));
            // After a cut, start stays put, as the following actions have moved into that place.
            if (stillFails(candidate))
                cut = true;
            else if (std::chrono::steady_clock::now() >= deadline)
                break;
            else
                start += chunk;
        }
        if (!cut)
            chunk /= 2;
        // Reaching 0 ends the loop: 9 actions that can't be cut are tried in runs of 4, 2 and 1.
        chunk = qMin(chunk, failing.size() / 2);
    }
    return failing;
}
