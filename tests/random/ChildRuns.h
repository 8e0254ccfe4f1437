#pragma once
// Each run of the program happens in a child process of its own, so that it
// starts from the state start-up leaves, and so that a crash or a hang is
// seen and reported like any broken invariant.
//
// The child tells its parent, one line each, on its standard output:
//   action <index> <action>    before the action starts
//   ok <actions run>           when all went well
//   broken <actions run> <rule>: <what was seen>
//   coverage <text>

#include <QString>
#include <QStringList>
#include <chrono>

struct ChildRun {
    QStringList actions;  // as announced: the last one is the one that failed
    QString broken;       // the rule broken, a crash or a hang; empty when none
    QString coverage;

    bool Failed() const { return !broken.isEmpty(); }
    // What tells failures apart: the rule's name, "crash" or "hang".
    QString Kind() const { return broken.section(u':', 0, 0); }
};

class ChildRuns {
public:
    // Runs the executable program with arguments, feeding it input.
    ChildRuns(QString program, std::chrono::seconds hangAfter) : program_(std::move(program)), hangAfter_(hangAfter) {}

    ChildRun Generate(quint32 seed, int actions, bool showErrors) const;
    ChildRun Replay(const QStringList& actions, bool showErrors) const;

    // The shortest sequence found before the deadline that still fails the same way.
    QStringList Shrink(QStringList failing, const QString& kind, std::chrono::steady_clock::time_point deadline) const;

private:
    ChildRun Run(const QStringList& arguments, const QByteArray& input, bool showErrors) const;

    QString program_;
    std::chrono::seconds hangAfter_;
};
