// The handlers of the code window.

#include "Code.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

TfrmCode* frmCode = nullptr;

namespace {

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

// The control's event that its layout bound first.
const TEventBase* FirstBoundEvent(const QObject* control)
{
    const TEventBase* first = nullptr;
    for (const TEventBase* event : TEventBase::All())
        if (control && event->Owner() == control && event->Bound() &&
            (!first || event->BindingOrder() < first->BindingOrder()))
            first = event;
    return first;
}

QString RowText(const TJournalRow& row)
{
    QString text =
        QStringLiteral("%1.%2 — %3 — ").arg(row.component, QLatin1String(row.eventName), FromName(row.handler));
    if (row.count == 0) {
        text += QStringLiteral("pas encore lancé");
    } else {
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(row.lastRun.time_since_epoch());
        const QString time = QDateTime::fromMSecsSinceEpoch(since.count()).toString(QStringLiteral("hh:mm:ss"));
        text += QStringLiteral("%1 fois, dernière à %2").arg(row.count).arg(time);
    }
    if (!row.error.isEmpty())
        text += QStringLiteral(" — Erreur : ") + row.error;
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
// the code behind the focused control.
void TfrmCode::ApplicationHelp(TObject* Sender)
{
    auto* window = dynamic_cast<TForm*>(Sender);
    if (!window || window == this)
        return;
    const TEventBase* focused = FirstBoundEvent(NamedControl(window->focusWidget()));
    if (focused)
        EventJournal().Note(*focused);
    rows_ = EventJournal().Rows();
    ShowJournal();
    ShowRow(RowToSelect(focused));
    SetOwner(window);
    CentreOver(window);
    ShowModal();
}

void TfrmCode::lsEvenementsClick(TObject*)
{
    ShowRow(lsEvenements->ItemIndex());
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

void TfrmCode::ShowJournal()
{
    lsEvenements->Items().Clear();
    for (const TJournalRow& row : rows_)
        lsEvenements->Items().Add(RowText(row));
}

// The focused control's row, or else the latest that the user's own input
// ran: a click, a key, a command, a drop, never the clock's tick.
int TfrmCode::RowToSelect(const TEventBase* focused) const
{
    for (int index = 0; index < int(rows_.size()); ++index)
        if (focused ? rows_[index].event == focused && rows_[index].handler == focused->HandlerName()
                    : rows_[index].byUser)
            return index;
    return rows_.empty() ? -1 : 0;
}

void TfrmCode::ShowRow(int index)
{
    lsEvenements->SetItemIndex(index);
    if (index < 0) {
        ShowExtract(lblGestionnaire, codeGestionnaire, std::nullopt);
        ShowExtract(lblMiseEnPage, codeMiseEnPage, std::nullopt);
        return;
    }
    const TJournalRow& row = rows_[index];
    ShowExtract(lblGestionnaire, codeGestionnaire, sources_.Function(FromName(row.handler)));
    ShowExtract(lblMiseEnPage, codeMiseEnPage,
                row.event ? sources_.Layout(row.component, row.event->BindingPlace()) : std::nullopt);
}

void TfrmCode::CentreOver(QWidget* window)
{
    move(window->frameGeometry().center() - rect().center());
}
