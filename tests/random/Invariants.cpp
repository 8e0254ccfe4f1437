#include "Invariants.h"

#include "Application.h"
#include "DragDrop.h"
#include "EventJournal.h"
#include "UCode/Code.h"
#include "UInspecteur/Inspecteur.h"
#include "UOnglet/Countries.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"
#include "UcdrDragDrop/cdrDragDrop.h"

#include "UserActions.h"
#include "Windows1252.h"

#include <QDebug>
#include <QMetaProperty>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWindow>
#include <algorithm>

namespace {

QStringList ItemsOf(const TStrings& strings)
{
    QStringList items;
    for (int i = 0; i < strings.Count(); ++i)
        items << strings.Get(i);
    return items;
}

// The only errors a user can meet: a list read with nothing selected, a file
// that cannot be opened, a date beyond the calendar's range.
bool ExpectedError(const QString& text)
{
    static const QRegularExpression expected(QStringLiteral("^(Indice de liste hors limites \\(-1\\)"
                                                            "|Impossible d'ouvrir le fichier \".+\"\\. .+\\."
                                                            "|Argument incorrect pour l'encodage de date\\.)$"));
    return expected.match(text).hasMatch();
}

// The controls whose font never follows the window's.
std::vector<QWidget*> OwnFontControls()
{
    return {frmOnglet->ckGras,  frmOnglet->ckItalique, frmOnglet->ckSouligne,
            frmOnglet->ckBarre, frmOnglet->StatusBar,  frmPrincipale->stbrAide};
}

TcdrDragDrop* Frame()
{
    return frmOnglet->tbshtDragDrop->findChild<TcdrDragDrop*>();
}

QString NameOf(const QObject* object)
{
    if (!object)
        return QStringLiteral("none");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// A text as the code page holds it: no character beyond it, no zero.
bool InCodePage(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c != QChar(0) && InWindows1252(c); });
}

}  // namespace

QString Invariants::Broken(bool mouseAtRest)
{
    if (!remembered_)
        Remember();
    // Whatever the inspector changed: no crash, no warning, no unexpected
    // box, a journal within bounds, and Rétablir puts it all back.
    for (const QString& broken : {Reported(), MessageBoxes(), Inspector(), Journal()})
        if (!broken.isEmpty())
            return broken;
    // The rest is the program as its own code leaves it, which a property
    // the inspector changed may not be until Rétablir. Each rule still runs,
    // for what it keeps between two checks.
    const bool edited = frmInspecteur->ChangedCount() > 0;
    edited_ = edited;
    for (const QString& broken :
         {Modality(), CodeWindow(), Commands(), StyleBoxes(), OwnFonts(), CodePage(), StatusPanels(), Arrows(),
          DateSentence(), CalendarGrid(mouseAtRest), Clock(), Countries(), RadioButtons(), DragLists(), FramePlace(),
          KeptItems(), Focus(), Hint(), Drag(mouseAtRest)})
        if (!broken.isEmpty() && !edited)
            return broken;
    return {};
}

void Invariants::Remember()
{
    remembered_ = true;
    ownFonts_ = {};
    for (const QWidget* control : OwnFontControls())
        ownFonts_.push_back(control->font());
    framePlace_ = Frame()->pos();
    running_.start();
}

void Invariants::QuitRequested()
{
    if (BlockedByModalWindow(frmPrincipale))
        quitFaults_ << QStringLiteral("quit: the quit command ran while the tab window was shown");
}

QString Invariants::Reported()
{
    if (!quitFaults_.isEmpty())
        return quitFaults_.takeFirst();
    if (!warnings_.isEmpty())
        return QStringLiteral("warning: Qt warned: ") + warnings_.takeFirst();
    return {};
}

QString Invariants::MessageBoxes()
{
    const std::vector<MessageBoxRequest> boxes = std::exchange(boxes_, {});
    const TForm* const modals[] = {frmOnglet, frmCode};
    for (const MessageBoxRequest& box : boxes) {
        const bool frameMessage =
            box.icon == QMessageBox::NoIcon && box.text == QStringLiteral("J'ai été créé à l'exécution");
        // A modal window the inspector hid is still in its loop: showing it
        // modally again is refused, as in code.
        const bool hiddenModal = std::any_of(std::begin(modals), std::end(modals), [](const TForm* modal) {
            return modal->isModal() && !modal->isVisible();
        });
        const bool refusedModal =
            hiddenModal && box.text == QStringLiteral("Impossible de rendre modale une fenêtre visible.");
        const bool error = box.icon == QMessageBox::Critical && (ExpectedError(box.text) || refusedModal);
        if (box.caption != Application->Title() || !(frameMessage || error))
            return QStringLiteral("message box: unexpected box \"%1\" captioned \"%2\"").arg(box.text, box.caption);
    }
    return {};
}

void Invariants::Acting(const UserAction& action)
{
    typing_ = action.gesture == Gesture::Type;
    // A window the user resizes lays its controls out anew: their bounds
    // are then the window's, and Rétablir cannot be held to the old ones.
    if (action.gesture == Gesture::Resize)
        std::erase_if(firstValues_, [](const FirstValue& first) {
            static const QStringList bounds{QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                                            QStringLiteral("Height")};
            return bounds.contains(first.property);
        });
    // What the inspector may change during the action: the properties of
    // the component it shows, on the row the table is on.
    changedBefore_ = frmInspecteur->ChangedCount();
    pickedBefore_ = frmInspecteur->isVisible() ? frmInspecteur->Picked() : nullptr;
    valuesBefore_.clear();
    rowBefore_.clear();
    if (!pickedBefore_)
        return;
    const QMetaObject* meta = pickedBefore_->metaObject();
    for (int i = OwnPropertyOffset(meta); i < meta->propertyCount(); ++i)
        valuesBefore_.emplace_back(QLatin1String(meta->property(i).name()), meta->property(i).read(pickedBefore_));
    const TValueListEditor* table = frmInspecteur->grdProprietes;
    if (table->currentRow() >= 0)
        rowBefore_ = table->Keys(table->currentRow());
}

// No window is ever disabled, and the one that takes input is the last modal
// window shown: the code window, else the tab window, else the main window.
QString Invariants::Modality() const
{
    for (const QWidget* window : std::initializer_list<const QWidget*>{frmPrincipale, frmOnglet, frmCode})
        if (!window->isEnabled())
            return QStringLiteral("modality: %1 was disabled").arg(NameOf(window));
    const QWidget* expected = nullptr;
    if (frmCode->isVisible())
        expected = frmCode;
    else if (frmOnglet->isVisible())
        expected = frmOnglet;
    if (QApplication::activeModalWidget() != expected)
        return QStringLiteral("modality: the modal window is %1 while the tab window is %2 and the code window %3")
            .arg(NameOf(QApplication::activeModalWidget()),
                 frmOnglet->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                 frmCode->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    return {};
}

// Closed, the code window leaves the keyboard where it found it, unless
// typing went on after it closed.
QString Invariants::CodeWindow()
{
    if (frmCode->isVisible()) {
        if (!std::exchange(codeShown_, true))
            if (QString broken = CodeWindowOpened(); !broken.isEmpty())
                return broken;
        return CodeWindowShown();
    }
    QWidget* focus = QApplication::focusWidget();
    QWidget* active = QApplication::activeWindow();
    // Qt leaves the focus on a control hidden without moving it, and gives
    // it to another once the window is active again.
    const bool focusBack = focus == focusBeforeCode_ || (focusBeforeCode_ && !focusBeforeCode_->isVisible());
    if (std::exchange(codeShown_, false) && !typing_ && (!focusBack || active != activeBeforeCode_))
        return QStringLiteral("code window: once closed, the focus is on %1 in %2, not on %3 in %4 as before")
            .arg(NameOf(focus), NameOf(active), NameOf(focusBeforeCode_), NameOf(activeBeforeCode_));
    // A menu open then closes as the code window opens: the focus is due
    // back to the control in the window.
    activeBeforeCode_ = active;
    focusBeforeCode_ = active ? active->focusWidget() : focus;
    return {};
}

// F1 opens the code window on the first run of the user's latest action;
// before any, on a handler of the focused control, or on nothing. Never on
// a run of the program's.
QString Invariants::CodeWindowOpened() const
{
    const TfrmCode::TListedHandler* selected = frmCode->SelectedHandler();
    const QString shown = selected
                              ? QStringLiteral("%1.%2").arg(selected->component, QLatin1String(selected->eventName))
                              : QStringLiteral("nothing");
    const QTreeWidgetItem* item = frmCode->tvEvenements->currentItem();
    const bool handlerListed =
        item && item->parent() && item->parent()->text(0).startsWith(QStringLiteral("Gestionnaires de "));
    // From the inspector, its list of events opens it on the handler chosen
    // there, among the handlers of the component.
    if (activeBeforeCode_ == frmInspecteur && selected && handlerListed)
        return {};
    if (const TJournalAction* latest = EventJournal().LatestUsersAction()) {
        const TJournalRun& first = latest->runs.front();
        if (!selected || selected->component != first.component ||
            selected->handler != QString::fromUtf8(first.handler.data(), qsizetype(first.handler.size())) ||
            QByteArray(selected->eventName) != first.eventName)
            return QStringLiteral("code window: opened on %1, not on %2.%3, the first run of the latest action")
                .arg(shown, first.component, QLatin1String(first.eventName));
        return {};
    }
    if (selected && !handlerListed)
        return QStringLiteral("code window: opened on %1 with no action of the user's yet").arg(shown);
    return {};
}

// Shown, the code window stands above the window F1 was pressed in and
// shows the code of the handler it selects.
QString Invariants::CodeWindowShown() const
{
    TForm* beneath = frmOnglet->isVisible() ? static_cast<TForm*>(frmOnglet) : frmPrincipale;
    // F1 in the inspector opens it over the inspector.
    if (activeBeforeCode_ == frmInspecteur && frmCode->Owner() == frmInspecteur)
        beneath = frmInspecteur;
    const QWindow* parent = frmCode->windowHandle()->transientParent();
    if (frmCode->Owner() != beneath || parent != beneath->windowHandle())
        return QStringLiteral("code window: owned by %1, transient for %2, above %3")
            .arg(NameOf(frmCode->Owner()), NameOf(parent), NameOf(beneath));
    const TfrmCode::TListedHandler* selected = frmCode->SelectedHandler();
    if (!selected)
        return {};
    // The function's first line, after the comment that says what it does.
    QString first;
    for (const QString& line : frmCode->codeGestionnaire->toPlainText().split(u'\n'))
        if (!line.trimmed().startsWith(QStringLiteral("//"))) {
            first = line;
            break;
        }
    // Followed from the handler, by a name or the search box, the page
    // shows the last step of its path: "btnMemoClick › TStrings::Add".
    const QStringList path = frmCode->lblGestionnaireChemin->Caption().split(QStringLiteral(" › "));
    if (path.size() > 1) {
        const QString step = path.back().section(QStringLiteral("::"), -1);
        if (!first.contains(step))
            return QStringLiteral("code window: %1 followed, shows \"%2\"").arg(path.back(), first);
        return {};
    }
    const QString& name = selected->handler;
    if (name.isEmpty() ? !first.isEmpty() : !first.contains(name + u'('))
        return QStringLiteral("code window: %1 selected, shows \"%2\"").arg(name, first);
    return {};
}

// The journal stays within its bounds, and neither F1 nor what the user
// does in the code window is journaled.
QString Invariants::Journal() const
{
    for (const bool byUser : {true, false}) {
        const std::vector<TJournalAction> actions = EventJournal().Actions(byUser);
        const int capacity = byUser ? TEventJournal::UserCapacity : TEventJournal::ProgramCapacity;
        // An action going (a command whose window is open) is held beyond them.
        const auto ended = std::count_if(actions.begin(), actions.end(), [](const auto& a) { return !a.going; });
        if (ended > capacity)
            return QStringLiteral("journal: %1 actions ended for a capacity of %2").arg(ended).arg(capacity);
        for (const TJournalAction& action : actions)
            for (const TJournalRun& run : action.runs) {
                if (!run.event)
                    continue;
                // The inspector, a tool window of the window it inspects,
                // may be inside the code window: its edits are the user's.
                const QObject* owner = run.event->Owner();
                while (owner && owner != frmCode && owner != frmInspecteur)
                    owner = owner->parent();
                if (owner == frmCode || run.event == &Application->OnHelp)
                    return QStringLiteral("journal: a run of %1.%2").arg(run.component, QLatin1String(run.eventName));
            }
    }
    return {};
}

QString Invariants::StyleBoxes() const
{
    const TFontStyles style = FontOf(frmOnglet).Style();
    const struct {
        TCheckBox* box;
        TFontStyle flag;
    } pairs[] = {{frmOnglet->ckGras, fsBold},
                 {frmOnglet->ckItalique, fsItalic},
                 {frmOnglet->ckSouligne, fsUnderline},
                 {frmOnglet->ckBarre, fsStrikeOut}};
    for (const auto& [box, flag] : pairs)
        if (box->Checked() != style.testFlag(flag))
            return QStringLiteral("style boxes: %1 is %2 while the window font is %3")
                .arg(box->objectName(), box->Checked() ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                     style.testFlag(flag) ? QStringLiteral("so") : QStringLiteral("not so"));
    return {};
}

QString Invariants::Arrows()
{
    QStringList down;
    for (TSpeedButton* arrow : {frmOnglet->SpBtnLeft, frmOnglet->SpBtnUp, frmOnglet->SpBtnDown, frmOnglet->SpBtnRight})
        if (arrow->Down())
            down << arrow->objectName();
    if (down.size() > 1 || (arrowWasDown_ && down.size() != 1))
        return QStringLiteral("arrows: %1 down (%2)").arg(down.size()).arg(down.join(QStringLiteral(", ")));
    // An arrow the inspector put down is not the user's: Rétablir raises it.
    arrowWasDown_ = arrowWasDown_ || (down.size() == 1 && !edited_);
    return {};
}

QString Invariants::DateSentence() const
{
    const QDate date = DateOf(frmOnglet->Calendar->CalendarDate());
    const TFormatSettings& names = FormatSettings();
    const QString expected = QStringLiteral("La date sélectionnée est le %1 %2 %3 %4")
                                 .arg(names.LongDayNames[size_t(date.dayOfWeek() % 7)])
                                 .arg(date.day())
                                 .arg(names.LongMonthNames[size_t(date.month() - 1)])
                                 .arg(date.year(), 4, 10, QLatin1Char('0'));
    if (frmOnglet->lblDate->Caption() != expected)
        return QStringLiteral("date sentence: \"%1\" for %2")
            .arg(frmOnglet->lblDate->Caption(), date.toString(Qt::ISODate));
    return {};
}

QString Invariants::Countries()
{
    const QStringList countries = ItemsOf(frmOnglet->rgPays->Items());
    if (countries == checkedCountries_)
        return {};
    for (qsizetype i = 0; i < countries.size(); ++i)
        for (qsizetype j = i + 1; j < countries.size(); ++j)
            if (SameCountry(countries[i], countries[j]))
                return QStringLiteral("countries: \"%1\" and \"%2\" compare equal").arg(countries[i], countries[j]);
    checkedCountries_ = countries;
    return {};
}

QString Invariants::DragLists() const
{
    const TcdrDragDrop* frame = Frame();
    QStringList items = ItemsOf(frame->lsDepart->Items()) + ItemsOf(frame->lsArrivee->Items());
    items.sort();
    static const QStringList starting = [] {
        QStringList all;
        for (int i = 1; i <= 5; ++i)
            all << QStringLiteral("Départ %1").arg(i) << QStringLiteral("Arrivée %1").arg(i);
        all.sort();
        return all;
    }();
    if (items != starting)
        return QStringLiteral("drag lists: they hold %1").arg(items.join(QStringLiteral(", ")));
    return {};
}

// Once the mouse is at rest no drag goes on and the pointer is the usual one.
QString Invariants::Drag(bool mouseAtRest) const
{
    if (mouseAtRest && (Dragging() || QApplication::overrideCursor()))
        return QStringLiteral("drag: %1 after the mouse was released")
            .arg(Dragging() ? QStringLiteral("a drag goes on") : QStringLiteral("the drag cursor stays"));
    return {};
}

QString Invariants::Commands() const
{
    for (const TAction* command : frmPrincipale->findChildren<TAction*>())
        if (!command->isEnabled() || !command->isVisible())
            return QStringLiteral("commands: %1 is disabled or hidden").arg(command->objectName());
    return {};
}

QString Invariants::OwnFonts() const
{
    const std::vector<QWidget*> controls = OwnFontControls();
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i]->font() != ownFonts_[i])
            return QStringLiteral("own fonts: %1 now has %2")
                .arg(controls[i]->objectName(), controls[i]->font().toString());
    return {};
}

// Whatever is typed, pasted or loaded, the texts stay within the code page,
// and the memo's lines are separated by line breaks only.
QString Invariants::CodePage() const
{
    const QString memo = frmOnglet->memPolice->Lines().Text();
    QStringList texts = ItemsOf(frmOnglet->lsPolice->Items()) + ItemsOf(frmOnglet->rgPays->Items());
    texts << frmOnglet->edtPolice->Text() << frmOnglet->cmbsPays->Text() << memo;
    for (const QString& text : texts)
        if (!InCodePage(text))
            return QStringLiteral("code page: \"%1\" holds a character beyond it").arg(text.left(80));
    const QString breaksTaken = QString(memo).remove(QStringLiteral("\r\n"));
    if (breaksTaken.contains(u'\r') || breaksTaken.contains(u'\n'))
        return QStringLiteral("code page: the memo holds a lone carriage return or line feed");
    return {};
}

QString Invariants::StatusPanels() const
{
    if (!frmOnglet->StatusBar->PanelText(0).isEmpty())
        return QStringLiteral("status panels: the tab window's first panel reads \"%1\"")
            .arg(frmOnglet->StatusBar->PanelText(0));
    if (!frmPrincipale->stbrAide->PanelText(1).isEmpty())
        return QStringLiteral("status panels: the main window's second panel reads \"%1\"")
            .arg(frmPrincipale->stbrAide->PanelText(1));
    return {};
}

QString Invariants::RadioButtons() const
{
    const TRadioGroup* group = frmOnglet->rgPays;
    const int count = group->Items().Count();
    if (group->findChildren<QRadioButton*>().size() != count)
        return QStringLiteral("radio buttons: %1 buttons for %2 names")
            .arg(group->findChildren<QRadioButton*>().size())
            .arg(count);
    for (int i = 0; i < count; ++i)
        if (group->Buttons(i)->text() != group->Items().Get(i))
            return QStringLiteral("radio buttons: button %1 reads \"%2\" for \"%3\"")
                .arg(i)
                .arg(group->Buttons(i)->text(), group->Items().Get(i));
    if (group->ItemIndex() < -1 || group->ItemIndex() >= count)
        return QStringLiteral("radio buttons: selected position %1 of %2").arg(group->ItemIndex()).arg(count);
    return {};
}

// Except while the mouse drags it, the selected cell is the date's day.
QString Invariants::CalendarGrid(bool mouseAtRest) const
{
    const TCalendar* calendar = frmOnglet->Calendar;
    const QString selected = calendar->CellText(calendar->SelectedCell());
    if (mouseAtRest && selected != QString::number(calendar->Day()))
        return QStringLiteral("calendar grid: the cell selected reads \"%1\" on day %2")
            .arg(selected)
            .arg(calendar->Day());
    return {};
}

// The clock keeps ticking, shown or hidden, whatever the user does.
QString Invariants::Clock() const
{
    constexpr int late = 10;  // seconds: slow builds and busy machines
    if (running_.elapsed() < late * 1000)
        return {};
    const QTime shown =
        QTime::fromString(frmOnglet->lblHeure->Caption().replace(FormatSettings().TimeSeparator, QStringLiteral(":")),
                          QStringLiteral("HH:mm:ss"));
    const int behind = shown.isValid() ? (shown.secsTo(QTime::currentTime()) + 86400) % 86400 : -1;
    if (behind < 0 || behind > late)
        return QStringLiteral("clock: it reads \"%1\" at %2")
            .arg(frmOnglet->lblHeure->Caption(), QTime::currentTime().toString());
    return {};
}

// Placed once, at creation: never moved again.
QString Invariants::FramePlace() const
{
    if (Frame()->pos() != framePlace_)
        return QStringLiteral("frame: moved from %1,%2 to %3,%4")
            .arg(framePlace_.x())
            .arg(framePlace_.y())
            .arg(Frame()->x())
            .arg(Frame()->y());
    return {};
}

// Items are only ever appended, and names only change case: what the lists
// held at start is still there, in its place.
QString Invariants::KeptItems() const
{
    const QStringList combo = ItemsOf(frmOnglet->cmbsPays->Items());
    if (combo != QStringLiteral("Canada Egypte Gabon Italie Maroc Tunisie").split(u' '))
        return QStringLiteral("kept items: the combo box's list is now %1").arg(combo.join(QStringLiteral(", ")));
    const QStringList list = ItemsOf(frmOnglet->lsPolice->Items());
    if (list.mid(0, 9) != QStringLiteral("1 2 3 4 5 6 7 8 9").split(u' '))
        return QStringLiteral("kept items: the list begins %1").arg(list.mid(0, 9).join(QStringLiteral(", ")));
    const QStringList countries = ItemsOf(frmOnglet->rgPays->Items());
    const QStringList starting = QStringLiteral("France Islande Espagne Australie Norvége Corée").split(u' ');
    for (qsizetype i = 0; i < starting.size(); ++i)
        if (!SameCountry(countries.value(i), starting[i]))
            return QStringLiteral("kept items: country %1 is \"%2\"").arg(i).arg(countries.value(i));
    return {};
}

QString Invariants::Focus() const
{
    if (qobject_cast<TSpeedButton*>(QApplication::focusWidget()))
        return QStringLiteral("focus: the speed button %1 has the keyboard focus")
            .arg(QApplication::focusWidget()->objectName());
    return {};
}

// The main window's first panel shows a long hint of its menus and buttons, or nothing.
QString Invariants::Hint() const
{
    static const QStringList hints{QString(),
                                   QStringLiteral("Ouvrir fenetre Onglet"),
                                   QStringLiteral("Quitter l'application"),
                                   QStringLiteral("Ouvrir onglet Police"),
                                   QStringLiteral("Ouvrir onglet Date & Heure"),
                                   QStringLiteral("Ouvrir onglet Géographie"),
                                   QStringLiteral("Ouvrir onglet Langage Pascal"),
                                   QStringLiteral("Ouvrir onglet Drag and Drop")};
    const QString shown = frmPrincipale->stbrAide->PanelText(0);
    if (!hints.contains(shown))
        return QStringLiteral("hint: the main window's status bar reads \"%1\"").arg(shown);
    return {};
}

// Each property the inspector changed reads, after Rétablir, as it read
// before the inspector's first edit of it.
QString Invariants::Inspector()
{
    const int changed = frmInspecteur->ChangedCount();
    if (changed > changedBefore_) {
        const auto before = std::find_if(valuesBefore_.begin(), valuesBefore_.end(),
                                         [this](const auto& value) { return value.first == rowBefore_; });
        if (!pickedBefore_ || before == valuesBefore_.end())
            return QStringLiteral("inspector: %1 more changes, none on the row edited (%2 of %3)")
                .arg(changed - changedBefore_)
                .arg(rowBefore_, NameOf(pickedBefore_));
        const bool known = std::any_of(firstValues_.begin(), firstValues_.end(), [&](const FirstValue& first) {
            return first.component == pickedBefore_ && first.property == rowBefore_;
        });
        if (!known)
            firstValues_.push_back({pickedBefore_, rowBefore_, before->second});
    }
    changedBefore_ = changed;
    if (changed > 0)
        return {};
    for (const FirstValue& first : std::exchange(firstValues_, {})) {
        if (!first.component)
            continue;
        const QVariant now = first.component->property(qPrintable(first.property));
        if (now != first.value) {
            QString text;
            QDebug(&text).nospace() << now << " instead of " << first.value;
            return QStringLiteral("inspector: after Rétablir, %1.%2 reads %3")
                .arg(NameOf(first.component), first.property, text);
        }
    }
    return {};
}
