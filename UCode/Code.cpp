// The handlers of the code window.

#include "Code.h"

#include <QClipboard>
#include <QCompleter>
#include <QDateTime>
#include <QGuiApplication>
#include <QStandardItemModel>

TfrmCode* frmCode = nullptr;

namespace {

const QString NothingYet =
    QStringLiteral("Rien n'a encore été fait : agissez dans une fenêtre (un clic, une touche), puis appuyez sur F1.");

QString FromName(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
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

// "TStrings::Get — platform/Strings.cpp:11", or "Qt — QString::arg".
QString HintOf(const TSymbol& symbol)
{
    if (!symbol.Followable())
        return QStringLiteral("%1 — %2").arg(symbol.origin, symbol.name);
    return QStringLiteral("%1 — %2:%3").arg(symbol.name, symbol.file).arg(symbol.nameLine + 1);
}

// The last part of a qualified name: a path line names a handler as its
// binding does, "btnMemoClick".
QString ShortName(const QString& qualifiedName)
{
    return qualifiedName.section(QStringLiteral("::"), -1);
}

}  // namespace

// The functions and classes of the program and the layer, each with its
// place, for the search box's list: filled once, when F1 first reads the index.
void TfrmCode::FillSearch()
{
    auto* model = static_cast<QStandardItemModel*>(edRecherche->completer()->model());
    if (model->rowCount() > 0)
        return;
    for (const TSymbol* symbol : sources_.CrossReferences().Searchable()) {
        auto* item =
            new QStandardItem(QStringLiteral("%1 — %2:%3").arg(symbol->name, symbol->file).arg(symbol->nameLine + 1));
        item->setData(symbol->name, Qt::UserRole);
        item->setData(QVariant::fromValue(static_cast<const void*>(symbol)), Qt::UserRole + 1);
        model->appendRow(item);
    }
}

// F1 in another window of the program: the journal as it stands, opened on
// the first run of the user's latest action, or else on the focused
// control's first handler. The program's own runs are never chosen. Already
// open, as under the inspector of the code window itself, it stays as it is.
void TfrmCode::ApplicationHelp(TObject* Sender)
{
    auto* window = dynamic_cast<TForm*>(Sender);
    if (!window || window == this || isVisible())
        return;
    ShowJournal(BoundEvents(NamedControlOf(window->focusWidget())));
    OpenOver(window);
}

// The inspector's list of events: the code window on the handler chosen
// there, listed with the journal as F1 lists it.
void TfrmCode::OpenOnHandler(const TEventBase& event, TForm* window)
{
    ShowJournal(BoundEvents(event.Owner()), &event);
    OpenOver(window);
}

// Shown modally above the window, its search list ready.
void TfrmCode::OpenOver(TForm* window)
{
    FillSearch();
    SetOwner(window);
    CentreOver(window);
    ShowModal();
}

// Another row: each page starts a new path from what the row stands for.
void TfrmCode::tvEvenementsChange(TObject*)
{
    ShowHandler(tvEvenements->SelectedData());
}

// Ctrl+click or F2 on a name: its definition, one step further on the path.
void TfrmCode::codeFollowLink(TObject* Sender)
{
    TCodePage& page = PageOf(Sender);
    const int link = page.code->FollowedLink();
    if (link >= 0 && link < int(page.links.size()))
        GoTo(page, *page.links[size_t(link)]);
}

// Alt+Left: back along the active page's path, as a browser goes back.
void TfrmCode::actPrecedentExecute(TObject*)
{
    TCodePage& page = ActivePage();
    if (page.at > 0) {
        --page.at;
        ShowStop(page);
    }
}

// Alt+Right: forward again, to where the user had followed.
void TfrmCode::actSuivantExecute(TObject*)
{
    TCodePage& page = ActivePage();
    if (page.at + 1 < int(page.stops.size())) {
        ++page.at;
        ShowStop(page);
    }
}

// Ctrl+F: to the search box, its text selected for a new search.
void TfrmCode::actRechercherExecute(TObject*)
{
    edRecherche->setFocus(Qt::ShortcutFocusReason);
    edRecherche->selectAll();
}

// F3: the searched text again, in the code the active page shows.
void TfrmCode::actTrouverSuivantExecute(TObject*)
{
    ActivePage().code->FindNext(edRecherche->Text());
}

// A function or class chosen among those that match: it opens on the
// active page, as one more step of its path.
void TfrmCode::edRechercheChoose(const QModelIndex& found)
{
    if (const auto* symbol = static_cast<const TSymbol*>(found.data(Qt::UserRole + 1).value<const void*>()))
        GoTo(ActivePage(), *symbol);
}

// Enter: the name typed or chosen, or else the best match, the shortest
// name that holds the text. Enter on a row of the list has opened it
// already, and opening it again changes nothing.
void TfrmCode::edRechercheReturnPressed()
{
    const TCrossReferences& index = sources_.CrossReferences();
    const TSymbol* named = index.Named(edRecherche->Text().trimmed());
    const std::vector<const TSymbol*> found = index.Find(edRecherche->Text());
    if (named && named->Followable())
        GoTo(ActivePage(), *named);
    else if (!found.empty())
        GoTo(ActivePage(), *found.front());
}

// Copies what the active page shows, as it is shown.
void TfrmCode::btnCopierClick(TObject*)
{
    QGuiApplication::clipboard()->setText(ActivePage().code->toPlainText());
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

QStringList TfrmCode::Path() const
{
    return (pcCode->ActivePage() == pages_[1].sheet ? pages_[1] : pages_[0]).Taken();
}

QStringList TfrmCode::TCodePage::Taken() const
{
    QStringList names;
    for (int stop = 0; stop <= at; ++stop)
        if (!stops[size_t(stop)].name.isEmpty())  // nothing shown yet
            names << stops[size_t(stop)].name;
    return names;
}

void TfrmCode::ShowJournal(const std::vector<const TEventBase*>& focused, const TEventBase* chosen)
{
    tvEvenements->Clear();
    listed_.clear();
    const int latest =
        ShowActions(EventJournal().Actions(true), QStringLiteral("Vos actions, la plus récente d'abord"));
    ShowActions(EventJournal().Actions(false), QStringLiteral("Exécutions du programme"));
    const int firstBound = int(listed_.size());
    const int bound = ShowBoundHandlers(focused, chosen);
    const int selected = chosen ? bound : latest >= 0 ? latest : firstBound < int(listed_.size()) ? firstBound : -1;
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
        std::vector<QTreeWidgetItem*> callers{
            tvEvenements->Add(top, ActionText(action),
                              Listed({first.component, first.eventName, FromName(first.handler), first.binding, {}}))};
        for (const TJournalRun& run : action.runs)
            ShowRun(run, callers);
        if (action.runsLeftOut > 0)
            tvEvenements->Add(callers.front(), QStringLiteral("… et %1 exécutions de plus").arg(action.runsLeftOut));
    }
    return firstRun;
}

// A run under the run that caused it; under a run that ended in an error,
// the function that raised it, one row away.
void TfrmCode::ShowRun(const TJournalRun& run, std::vector<QTreeWidgetItem*>& callers)
{
    callers.resize(size_t(run.depth) + 1);
    const int index = Listed({run.component, run.eventName, FromName(run.handler), run.binding, {}});
    QTreeWidgetItem* item = tvEvenements->Add(callers[size_t(run.depth)], RunText(run), index);
    callers.push_back(item);
    const TSymbol* raiser = run.error.isEmpty() ? nullptr : sources_.FunctionAt(run.raisedAt);
    if (!raiser)
        return;
    tvEvenements->Add(item, QStringLiteral("Erreur levée par %1").arg(raiser->name),
                      Listed({run.component, run.eventName, raiser->name, run.binding, run.raisedAt}));
}

// The focused control's handlers; returns where the chosen event's is
// listed, -1 when it is not.
int TfrmCode::ShowBoundHandlers(const std::vector<const TEventBase*>& focused, const TEventBase* chosen)
{
    int chosenAt = -1;
    if (focused.empty())
        return chosenAt;
    const QString component = focused.front()->Owner()->objectName();
    QTreeWidgetItem* top = tvEvenements->Add(nullptr, QStringLiteral("Gestionnaires de %1").arg(component));
    for (const TEventBase* event : focused) {
        const TListedHandler handler{
            component, event->Name(), FromName(event->HandlerName()), event->BindingPlace(), {}};
        const int listed = Listed(handler);
        tvEvenements->Add(
            top, QStringLiteral("%1.%2 → %3").arg(component, QLatin1String(event->Name()), handler.handler), listed);
        if (event == chosen)
            chosenAt = listed;
    }
    return chosenAt;
}

int TfrmCode::Listed(const TListedHandler& handler)
{
    listed_.push_back(handler);
    return int(listed_.size()) - 1;
}

// The handler's function, or the function that raised, on the first page;
// the layout that makes its component on the second. Each starts a path.
void TfrmCode::ShowHandler(int index)
{
    if (index < 0) {
        for (TCodePage& page : pages_)
            StartPath(page, {});
        return;
    }
    const TListedHandler& shown = listed_[size_t(index)];
    const TSymbol* raiser = shown.raisedAt.line > 0 ? sources_.FunctionAt(shown.raisedAt) : nullptr;
    std::optional<TSourceExtract> function = raiser ? sources_.Definition(*raiser) : sources_.Function(shown.handler);
    if (function && raiser)
        sources_.MarkStatement(*function, shown.raisedAt);
    StartPath(pages_[0], {ShortName(shown.handler), function});
    StartPath(pages_[1], {shown.component,
                          shown.binding.line > 0 ? sources_.Layout(shown.component, shown.binding) : std::nullopt});
}

void TfrmCode::CentreOver(QWidget* window)
{
    move(window->frameGeometry().center() - rect().center());
}

TfrmCode::TCodePage& TfrmCode::ActivePage()
{
    return pcCode->ActivePage() == pages_[1].sheet ? pages_[1] : pages_[0];
}

TfrmCode::TCodePage& TfrmCode::PageOf(const QObject* control)
{
    return control == pages_[1].code ? pages_[1] : pages_[0];
}

void TfrmCode::StartPath(TCodePage& page, TCodeStop stop)
{
    page.stops.clear();
    page.at = -1;
    Go(page, std::move(stop));
}

// One step further: what lay ahead of the step left is forgotten, as in a
// browser. A step to where the page already is adds nothing.
void TfrmCode::Go(TCodePage& page, TCodeStop stop)
{
    if (page.at >= 0 && page.stops[size_t(page.at)].name == stop.name && stop.extract &&
        page.stops[size_t(page.at)].extract && page.stops[size_t(page.at)].extract->Where() == stop.extract->Where())
        return;
    page.stops.resize(size_t(page.at + 1));
    page.stops.push_back(std::move(stop));
    page.at = int(page.stops.size()) - 1;
    ShowStop(page);
}

// A definition, with the lines marked that bind the selected row's event
// there: the helper that binds a list's events shows where it binds them.
void TfrmCode::GoTo(TCodePage& page, const TSymbol& symbol)
{
    std::optional<TSourceExtract> definition = sources_.Definition(symbol);
    if (!definition)
        return;
    if (const TListedHandler* selected = SelectedHandler())
        sources_.MarkStatement(*definition, selected->binding);
    Go(page, {symbol.name, std::move(definition)});
}

void TfrmCode::ShowStop(TCodePage& page)
{
    const std::optional<TSourceExtract>& extract = page.stops[size_t(page.at)].extract;
    if (page.stops[size_t(page.at)].name.isEmpty())
        page.where->SetCaption(NothingYet);
    else
        page.where->SetCaption(extract ? extract->Where() : QStringLiteral("Absent des sources de ce programme"));
    page.code->SetCode(extract ? extract->Text() : QString());
    page.links.clear();
    std::vector<TCodeLink> links;
    if (extract) {
        for (const TShownReference& reference : sources_.References(*extract)) {
            links.push_back({reference.line, reference.column, reference.length, HintOf(*reference.symbol),
                             reference.symbol->Followable()});
            page.links.push_back(reference.symbol);
        }
        if (extract->marked)
            page.code->MarkLines(extract->marked->first, extract->marked->last);
    }
    page.code->SetLinks(std::move(links));
    ShowPathLine(page);
}

// "btnMemoClick › TListBox::Items › TStrings::Get", and the buttons that go
// back and forward along it.
void TfrmCode::ShowPathLine(TCodePage& page)
{
    page.path->SetCaption(page.Taken().join(QStringLiteral(" › ")));
    page.back->setEnabled(page.at > 0);
    page.forward->setEnabled(page.at + 1 < int(page.stops.size()));
}
