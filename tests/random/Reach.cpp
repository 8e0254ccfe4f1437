/*
 * Polls the program's windows between actions and counts what differs from the previous poll. The
 * constructor builds a table of probes, small functions that turn one piece of window state into a
 * string, and records their starting values. Observe() compares fresh strings with the recorded
 * ones and also follows the visibility of the tab and code windows. Summary() puts the counters
 * into one line of text.
 */
#include "Reach.h"

#include "UCode/Code.h"
#include "UInspecteur/Inspecteur.h"
#include "UOnglet/Onglet.h"
#include "UcdrDragDrop/cdrDragDrop.h"

namespace {

QString Joined(const TStrings& strings)
{
    // The newline after each entry keeps the borders between entries: the lists "ab" and "a", "b"
    // would otherwise compare equal.
    QString all;
    for (int i = 0; i < strings.Count(); ++i)
        all += strings.Get(i) + u'\n';
    return all;
}

// The component the inspector shows, "" for none.
QString NameOfPicked()
{
    return frmInspecteur->Picked() ? frmInspecteur->Picked()->objectName() : QString();
}

}  // namespace

Reach::Reach()
{
    auto* f = frmOnglet;
    const auto* frame = f->tbshtDragDrop->findChild<TcdrDragDrop*>();
    probes_ = {
        {"window font", [f] { return FontOf(f).toString() + FontOf(f).Color.name(); }, {}},
        {"list", [f] { return Joined(f->lsPolice->Items()); }, {}},
        {"memo", [f] { return QString::number(qHash(f->memPolice->Lines().Text())); }, {}},
        {"calendar", [f] { return QString::number(f->Calendar->CalendarDate()); }, {}},
        {"countries", [f] { return Joined(f->rgPays->Items()); }, {}},
        {"day drawn", [f] { return f->lblJour->Caption(); }, {}},
        {"drag lists", [frame] { return Joined(frame->lsDepart->Items()); }, {}},
        {"status text", [f] { return f->StatusBar->PanelText(1); }, {}},
        {"inspector shown", [] { return QString::number(frmInspecteur->isVisible()); }, {}},
        {"inspected", [] { return NameOfPicked(); }, {}},
        {"inspector's changes", [] { return QString::number(frmInspecteur->ChangedCount()); }, {}},
    };
    // The starting values are taken here, so the first Observe() counts only what changed after
    // construction.
    for (Probe& probe : probes_)
        probe.last = probe.state();
}

void Reach::Observe()
{
    const bool shown = frmOnglet->isVisible();
    // Adds 1 on the step from hidden to shown; a window that stays open over ten calls counts
    // once.
    showings_ += shown && !wasShown_;
    wasShown_ = shown;
    if (shown)
        pagesSeen_.insert(frmOnglet->PageControl->ActivePage()->objectName());
    const bool codeShown = frmCode->isVisible();
    if (codeShown && !codeWasShown_) {
        ++codeShowings_;
        codeOverTab_ += shown;
    }
    codeWasShown_ = codeShown;
    // A value that changes and returns between two calls goes unnoticed, and several changes
    // between them count as one.
    for (Probe& probe : probes_) {
        QString state = probe.state();
        if (state != probe.last) {
            ++probe.changes;
            probe.last = std::move(state);
        }
    }
}

QString Reach::Summary() const
{
    QStringList changes;
    for (const Probe& probe : probes_)
        changes << QStringLiteral("%1 %2").arg(QLatin1String(probe.what)).arg(probe.changes);
    return QStringLiteral("tab window shown %1 times, %2 of its 5 pages seen; code window shown %3 times, %4 over "
                          "the tab window; changes: %5")
        .arg(showings_)
        .arg(pagesSeen_.size())
        .arg(codeShowings_)
        .arg(codeOverTab_)
        .arg(changes.join(QStringLiteral(", ")));
}
