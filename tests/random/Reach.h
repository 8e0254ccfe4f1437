#pragma once
// How far the actions reach into the program: how often the tab window and
// the code window were shown, which pages were seen, and how often each kind
// of state changed.
// A run that never changes the countries tests nothing of that page.

#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class Reach {
public:
    // Needs the program's windows.
    Reach();

    // Called between two actions.
    void Observe();
    QString Summary() const;

private:
    struct Probe {
        const char* what;
        std::function<QString()> state;
        QString last;
        int changes = 0;
    };
    std::vector<Probe> probes_;
    int showings_ = 0;
    bool wasShown_ = false;
    int codeShowings_ = 0;
    int codeOverTab_ = 0;
    bool codeWasShown_ = false;
    QSet<QString> pagesSeen_;
};
