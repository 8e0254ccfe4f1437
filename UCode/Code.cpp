// The handlers of the code window.

#include "Code.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

TfrmCode* frmCode = nullptr;

namespace {

const QString NothingYet =
    QStringLiteral("Rien n'a encore été fait : agissez dans une fenêtre (un clic, une touche), puis appuyez sur F1.");

QString FromName(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// The control the user sees focused: a part of a control, such as a combo
// box's edit field, stands for the control, which has a name.
QObject* NamedControl(QWidget* widget)
{
    while (widget && !widget->isWindow() && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget && !widget->isWindow() ? widget : nullptr;
}

// The control's bound events, in the order its layout bound them.
std::vector<const TEventBase*> BoundEvents(const QObject* control)
{
    std::vector<const TEventBase*> bound;
    for (const TEventBase* event : TEventBase::All())
        if (control && event->Owner() == control && event->Bound())
            bound.push_back(event);
    std::sort(bound.begin(), bound.end(),
              [](const TEventBase* a, const TEventBase* b) { return a->BindingOrder() < b->BindingOrder(); });
    return bound;
}

QString TimeText(std::chrono::system_clock::time_point time)
{
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(since.count()).toString(QStringLiteral("hh:mm:ss"));
}

// What the user did: "Ctrl+G", "Clic".
QString InputText(TUserInput input)
{
    switch (input.kind) {
    case TUserInput::Kind::Key:
        return QKeySequence(input.key).toString(QKeySequence::NativeText);
    case TUserInput::Kind::Click:
        return QStringLiteral("Clic");
    case TUserInput::Kind::DoubleClick:
        return QStringLiteral("Double-clic");
    case TUserInput::Kind::Drag:
        return QStringLiteral("Glisser-déposer");
    case TUserInput::Kind::None:
        break;
    }
    // Run from code, or by a screen reader's action.
    return QStringLiteral("Action");
}

// "Ctrl+G, à 10:41:03", "Programme, 135 fois, dernière à 10:43:10".
QString ActionText(const TJournalAction& action)
{
    QString text = action.byUser ? InputText(action.input) : QStringLiteral("Programme");
    if (action.count == 1)
        text += QStringLiteral(", à %1").arg(TimeText(action.lastRun));
    else
        text += QStringLiteral(", %1 fois, dernière à %2").arg(action.count).arg(TimeText(action.lastRun));
    if (action.going)
        text += QStringLiteral(", en cours");
    if (!action.error.isEmpty())
        text += QStringLiteral(" — Erreur : ") + action.error;
    return text;
}

QString ValueText(const TRunValue& value, bool ended)
{
    switch (value.kind) {
    case TRunValue::Kind::Component:
        return value.component.isEmpty() ? QStringLiteral("nullptr") : value.component;
    case TRunValue::Kind::Number:
        return QString::number(value.number);
    case TRunValue::Kind::Name:
        return QString::fromLatin1(value.name);
    case TRunValue::Kind::Flag:
        if (ended)
            return value.number ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case TRunValue::Kind::None:
        break;
    }
    return QStringLiteral("?");
}

// "Sender = lsArrivee, Source = lsDepart, X = 40, Y = 40, State = dsDragMove, Accept = true"
QString ArgumentsText(const TJournalRun& run)
{
    QStringList shown;
    for (int i = 0; i < run.parameterCount; ++i)
        shown << QStringLiteral("%1 = %2").arg(QLatin1String(run.parameters[i]),
                                               ValueText(run.arguments[i], run.ended));
    return shown.join(QStringLiteral(", "));
}

// "lsArrivee.OnDragDrop → TcdrDragDrop::lsDragDrop(Sender = lsArrivee, …)"
QString RunText(const TJournalRun& run)
{
    QString text = QStringLiteral("%1.%2 → %3(%4)")
                       .arg(run.component, QLatin1String(run.eventName), FromName(run.handler), ArgumentsText(run));
    if (run.count > 1)
        text += QStringLiteral(", %1 fois").arg(run.count);
    if (!run.error.isEmpty())
        text += QStringLiteral(" — Erreur : ") + run.error;
    return text;
}

void ShowExtract(TLabel* where, TCodeView* code, const std::optional<TSourceExtract>& extract)
{
    where->SetCaption(extract ? extract->Where() : QStringLiteral("Absent des sources de ce programme"));
    code->SetCode(extract ? extract->Text() : QString());
    if (extract && extract->marked)
        code->MarkLines(extract->marked->first, extract->marked->last);
}

}  // namespace

// F1 in another window of the program: the journal as it stands, opened on
// the first run of the user's latest action, or else on the focused
// control's first handler. The program's own runs are never chosen.
void TfrmCode::ApplicationHelp(TObject* Sender)
{
    auto* window = dynamic_cast<TForm*>(Sender);
    if (!window || window == this)
        return;
    ShowJournal(BoundEvents(NamedControl(window->focusWidget())));
    SetOwner(window);
    CentreOver(window);
    ShowModal();
}

void TfrmCode::tvEvenementsChange(TObject*)
{
    ShowHandler(tvEvenements->SelectedData());
}

void TfrmCode::btnCopierClick(TObject*)
{
    const TCodeView* shown = pcCode->ActivePage() == tbshtGestionnaire ? codeGestionnaire : codeMiseEnPage;
    QGuiApplication::clipboard()->setText(shown->toPlainText());
}

void TfrmCode::btnFermerClick(TObject*)
{
    Close();
}

const TfrmCode::TListedHandler* TfrmCode::SelectedHandler() const
{
    const int index = tvEvenements->SelectedData();
    return index >= 0 ? &listed_[size_t(index)] : nullptr;
}

void TfrmCode::ShowJournal(const std::vector<const TEventBase*>& focused)
{
    tvEvenements->Clear();
    listed_.clear();
    const int latest =
        ShowActions(EventJournal().Actions(true), QStringLiteral("Vos actions, la plus récente d'abord"));
    ShowActions(EventJournal().Actions(false), QStringLiteral("Exécutions du programme"));
    const int firstBound = int(listed_.size());
    ShowBoundHandlers(focused);
    const int selected = latest >= 0 ? latest : firstBound < int(listed_.size()) ? firstBound : -1;
    tvEvenements->SelectData(selected);
    ShowHandler(selected);
}

// Each action, then its runs, each under the run that caused it. Returns
// where the first action's first run is listed, -1 without actions.
int TfrmCode::ShowActions(const std::vector<TJournalAction>& actions, const QString& heading)
{
    if (actions.empty())
        return -1;
    QTreeWidgetItem* top = tvEvenements->Add(nullptr, heading);
    const int firstRun = int(listed_.size()) + 1;  // after its action's line
    for (const TJournalAction& action : actions) {
        const TJournalRun& first = action.runs.front();
        std::vector<QTreeWidgetItem*> callers{tvEvenements->Add(
            top, ActionText(action), Listed({first.component, first.eventName, first.handler, first.binding}))};
        for (const TJournalRun& run : action.runs) {
            callers.resize(size_t(run.depth) + 1);
            const int index = Listed({run.component, run.eventName, run.handler, run.binding});
            callers.push_back(tvEvenements->Add(callers[size_t(run.depth)], RunText(run), index));
        }
        if (action.runsLeftOut > 0)
            tvEvenements->Add(callers.front(), QStringLiteral("… et %1 exécutions de plus").arg(action.runsLeftOut));
    }
    return firstRun;
}

void TfrmCode::ShowBoundHandlers(const std::vector<const TEventBase*>& focused)
{
    if (focused.empty())
        return;
    const QString component = focused.front()->Owner()->objectName();
    QTreeWidgetItem* top = tvEvenements->Add(nullptr, QStringLiteral("Gestionnaires de %1").arg(component));
    for (const TEventBase* event : focused) {
        const TListedHandler handler{component, event->Name(), event->HandlerName(), event->BindingPlace()};
        tvEvenements->Add(
            top, QStringLiteral("%1.%2 → %3").arg(component, QLatin1String(event->Name()), FromName(handler.handler)),
            Listed(handler));
    }
}

int TfrmCode::Listed(const TListedHandler& handler)
{
    listed_.push_back(handler);
    return int(listed_.size()) - 1;
}

void TfrmCode::ShowHandler(int index)
{
    if (index < 0) {
        for (TLabel* where : {lblGestionnaire, lblMiseEnPage})
            where->SetCaption(NothingYet);
        codeGestionnaire->SetCode({});
        codeMiseEnPage->SetCode({});
        return;
    }
    const TListedHandler& shown = listed_[size_t(index)];
    ShowExtract(lblGestionnaire, codeGestionnaire, sources_.Function(FromName(shown.handler)));
    ShowExtract(lblMiseEnPage, codeMiseEnPage,
                shown.binding.line > 0 ? sources_.Layout(shown.component, shown.binding) : std::nullopt);
}

void TfrmCode::CentreOver(QWidget* window)
{
    move(window->frameGeometry().center() - rect().center());
}
