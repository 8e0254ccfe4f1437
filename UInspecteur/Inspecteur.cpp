// The handlers of the inspector.

#include "Inspecteur.h"

#include "Announcer.h"
#include "EquivalentCode.h"
#include "EventJournal.h"
#include "UCode/Code.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>

TfrmInspecteur* frmInspecteur = nullptr;

// A frame around a control of the inspected window. It is a child of that
// window that takes no input: a window of its own above the control would
// take the click that picks.
class TPickFrame : public QWidget {
public:
    TPickFrame()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void Around(QWidget* control)
    {
        QWidget* window = control->window();
        if (parentWidget() != window)
            setParent(window);
        const QPoint origin = control == window ? QPoint() : control->mapTo(window, QPoint());
        setGeometry(QRect(origin, control->size()).adjusted(-2, -2, 2, 2));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

namespace {

// A window's components: the window, and every object inside it that its
// layout named, of the layer's classes or the windows' own. Qt's own parts
// are nameless or named "qt_…"; a window shown inside it (the inspector
// itself, over a modal window) has components of its own.
std::vector<QPointer<QObject>> ComponentsOf(TForm* window)
{
    std::vector<QPointer<QObject>> components{window};
    for (QObject* object : window->findChildren<QObject*>()) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_") || object->metaObject()->className()[0] == 'Q')
            continue;
        QObject* owner = object->parent();
        while (owner && !qobject_cast<TForm*>(owner))
            owner = owner->parent();
        if (owner == window)
            components.push_back(object);
    }
    return components;
}

// "btnMemo : TButton"
QString ComponentText(const QObject* component)
{
    return QStringLiteral("%1 : %2").arg(component->objectName(), QLatin1String(component->metaObject()->className()));
}

// "DejaVu Sans, 10, gras, italique, #800000"
QString FontText(const TFont& font)
{
    QStringList parts{font.family(), QString::number(font.pointSize())};
    const TFontStyles style = font.Style();
    const std::pair<TFontStyle, QString> names[] = {{fsBold, QStringLiteral("gras")},
                                                    {fsItalic, QStringLiteral("italique")},
                                                    {fsUnderline, QStringLiteral("souligné")},
                                                    {fsStrikeOut, QStringLiteral("barré")}};
    for (const auto& [flag, name] : names)
        if (style & flag)
            parts << name;
    parts << font.Color.name();
    return parts.join(QStringLiteral(", "));
}

// A value as the table shows it: as C++ would write it where that is short
// (true, dmAutomatic, nullptr), a font and a colour in words.
QString ValueText(const QVariant& value, const QMetaProperty& property)
{
    if (property.isEnumType())
        return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
    const QMetaType type = property.metaType();
    if (type.flags() & QMetaType::PointerToQObject) {
        const QObject* component = *static_cast<QObject* const*>(value.constData());
        return component ? component->objectName() : QStringLiteral("nullptr");
    }
    if (type == QMetaType::fromType<TFont>())
        return FontText(value.value<TFont>());
    switch (type.id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QColor:
        return value.value<QColor>().name();
    case QMetaType::QKeySequence:
        return value.value<QKeySequence>().toString(QKeySequence::NativeText);
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

// How a property's value is edited: a choice for a yes/no, an enumeration
// or a component, a dialog for a font or a colour, typed in otherwise.
TItemProp RowOf(const QMetaProperty& property, const std::vector<QPointer<QObject>>& components)
{
    TItemProp row;
    row.ReadOnly = !property.isWritable();
    const QMetaType type = property.metaType();
    if (property.isEnumType()) {
        row.EditStyle = esPickList;
        const QMetaEnum names = property.enumerator();
        for (int i = 0; i < names.keyCount(); ++i)
            row.PickList << QString::fromLatin1(names.key(i));
    } else if (type.id() == QMetaType::Bool) {
        row.EditStyle = esPickList;
        row.PickList = {QStringLiteral("false"), QStringLiteral("true")};
    } else if (type.flags() & QMetaType::PointerToQObject) {
        row.EditStyle = esPickList;
        row.PickList << QStringLiteral("nullptr");
        for (const QPointer<QObject>& component : components)
            if (component && component->metaObject()->inherits(type.metaObject()))
                row.PickList << component->objectName();
    } else if (type.id() == QMetaType::QColor || type == QMetaType::fromType<TFont>()) {
        row.EditStyle = esEllipsis;
    }
    return row;
}

// What the user entered, as the property's own type.
QVariant EnteredValue(const QVariant& entered, const QMetaProperty& property,
                      const std::vector<QPointer<QObject>>& components)
{
    const QString text = entered.toString();
    if (property.isEnumType())
        return property.enumerator().keyToValue(text.toLatin1().constData());
    const QMetaType type = property.metaType();
    if (type.flags() & QMetaType::PointerToQObject) {
        QObject* chosen = nullptr;
        for (const QPointer<QObject>& component : components)
            if (component && component->objectName() == text)
                chosen = component;
        return QVariant(type, &chosen);
    }
    switch (type.id()) {
    case QMetaType::Bool:
        return text == u"true";
    case QMetaType::QKeySequence:
        return QKeySequence(text);
    default:
        return entered;
    }
}

// How many times the journal saw each event's handler run, the user's
// actions and the program's, read once for all of them.
std::vector<int> RunCounts(const std::vector<const TEventBase*>& events)
{
    std::vector<int> counts(events.size());
    for (const bool byUser : {true, false})
        for (const TJournalAction& action : EventJournal().Actions(byUser))
            for (const TJournalRun& run : action.runs)
                for (std::size_t i = 0; i < events.size(); ++i)
                    if (run.event == events[i])
                        counts[i] += run.count * action.count;
    return counts;
}

// "TfrmOnglet::btnMemoClick, 3 exécutions", or "—" for an event with no handler.
QString HandlerText(const TEventBase* event, int runs)
{
    if (!event->Bound())
        return QStringLiteral("—");
    const std::string_view name = event->HandlerName();
    return QStringLiteral("%1, %2 exécution%3")
        .arg(QString::fromUtf8(name.data(), qsizetype(name.size())))
        .arg(runs)
        .arg(runs > 1 ? QStringLiteral("s") : QString());
}

// "SetDay a lancé Calendar.OnChange → TfrmOnglet::CalendarChange."
QString CausedText(const QMetaProperty& property, const std::vector<const TEventBase*>& caused)
{
    const QString setter = QStringLiteral("Set") + QLatin1String(property.name());
    if (caused.empty())
        return QStringLiteral("%1 n'a lancé aucun gestionnaire.").arg(setter);
    QStringList runs;
    for (const TEventBase* event : caused) {
        const std::string_view handler = event->HandlerName();
        runs << QStringLiteral("%1.%2 → %3")
                    .arg(event->Owner()->objectName(), QLatin1String(event->Name()),
                         QString::fromUtf8(handler.data(), qsizetype(handler.size())));
    }
    return QStringLiteral("%1 a lancé %2.").arg(setter, runs.join(QStringLiteral(", ")));
}

}  // namespace

// Ctrl+Shift+I and Ctrl+Shift+C in the window, and the inspector follows
// it when it is shown modally.
void TfrmInspecteur::Watch(TForm* window)
{
    AddShortcuts(window, [window] { return window; });
    window->installEventFilter(this);
}

// Ctrl+Shift+I opens the inspector on the window's focused control;
// Ctrl+Shift+C opens it picking.
void TfrmInspecteur::AddShortcuts(QWidget* keysIn, const std::function<TForm*()>& window)
{
    auto* inspect = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), keysIn);
    connect(inspect, &QShortcut::activated, this, [this, window] {
        if (TForm* inspected = window())
            Inspect(inspected, NamedControlOf(inspected->focusWidget()));
    });
    auto* pick = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), keysIn);
    connect(pick, &QShortcut::activated, this, [this, window] {
        if (TForm* inspected = window()) {
            Inspect(inspected, NamedControlOf(inspected->focusWidget()));
            StartPicking();
        }
    });
}

// The inspector on a window, opened on one of its components, or on the
// window itself; placed beside the window, not over it.
void TfrmInspecteur::Inspect(TForm* window, QObject* component)
{
    MoveTo(window, true);
    Pick(component ? component : window);
    PlaceBeside(window);
    open_ = true;
    show();
    raise();
    activateWindow();
}

// Choisir: the next click on the inspected window picks the control under
// the pointer, and runs nothing.
void TfrmInspecteur::btnChoisirClick(TObject*)
{
    if (picking_)
        StopPicking();
    else
        StartPicking();
}

// A row of the tree: its component's properties, and the component framed
// for a moment in its window.
void TfrmInspecteur::tvComposantsChange(TObject*)
{
    const int selected = tvComposants->SelectedData();
    if (selected < 0 || !components_[size_t(selected)])
        return;
    Pick(components_[size_t(selected)]);
    if (auto* control = qobject_cast<QWidget*>(component_.data())) {
        Frame(control);
        QTimer::singleShot(800, frame_, [this] {
            if (!picking_)
                frame_->hide();
        });
    }
}

// A value typed or chosen in the table: it goes through the component's
// setter, as the line under the table does.
void TfrmInspecteur::grdProprietesValidate(TObject*, int ARow)
{
    const QMetaProperty& property = properties_[size_t(ARow)];
    SetProperty(ARow, EnteredValue(grdProprietes->EditedValue(), property, components_));
}

// A font or a colour: the program's font dialog, or the colour dialog, opens
// on the value, and what it gives goes through the setter.
void TfrmInspecteur::grdProprietesEditButtonClick(TObject*, int ARow)
{
    const QMetaProperty& property = properties_[size_t(ARow)];
    const QVariant value = property.read(component_);
    if (property.metaType() == QMetaType::fromType<TFont>()) {
        FontDialog->Font = value.value<TFont>();
        if (FontDialog->Execute())
            SetProperty(ARow, QVariant::fromValue(FontDialog->Font));
    } else {
        ColorDialog->Color = value.value<QColor>();
        if (ColorDialog->Execute())
            SetProperty(ARow, ColorDialog->Color);
    }
}

// An event's handler: the code window opens on it, over the inspected window.
void TfrmInspecteur::grdEvenementsEditButtonClick(TObject*, int ARow)
{
    frmCode->OpenOnHandler(*events_[size_t(ARow)], window_);
}

void TfrmInspecteur::btnCopierClick(TObject*)
{
    QGuiApplication::clipboard()->setText(edCode->Text());
}

// Puts back every property the inspector's edits changed, the last change
// first, through the same setters; the status bar says how many. A value a
// setter refuses is said under the table; the others are still put back.
// Closing the inspector keeps the changes.
void TfrmInspecteur::btnRetablirClick(TObject*)
{
    const qsizetype changed = qsizetype(changes_.size());
    QStringList refused;
    while (!changes_.empty()) {
        const TChange change = changes_.back();
        changes_.pop_back();
        if (!change.component)
            continue;
        const QString name = change.component->objectName() + u'.' + QLatin1String(change.property.name());
        try {
            const QScopedValueRollback writing(writing_, true);
            if (!change.property.write(change.component, change.before))
                refused << name;
        } catch (const Exception& error) {
            refused << QStringLiteral("%1 (%2)").arg(name, error.Message());
        }
    }
    lblRefus->SetCaption(
        refused.isEmpty() ? QString() : QStringLiteral("Non rétabli : %1").arg(refused.join(QStringLiteral(", "))));
    const qsizetype restored = changed - refused.size();
    StatusBar->SetPanelText(0, changed == 0    ? QStringLiteral("Rien à rétablir.")
                               : restored == 1 ? QStringLiteral("1 propriété rétablie.")
                                               : QStringLiteral("%1 propriétés rétablies.").arg(restored));
    Refresh();
}

// Fermer, or Escape: closed until the next Ctrl+Shift+I.
void TfrmInspecteur::btnFermerClick(TObject*)
{
    open_ = false;
    Close();
}

// The setter runs as code would run it: what it raises is shown beside the
// table, and the value stays as it was. The line that does the same, and
// what the setter caused, are spoken once the edit is over.
void TfrmInspecteur::SetProperty(int row, const QVariant& value)
{
    const QMetaProperty& property = properties_[size_t(row)];
    const std::vector<TChange> was = ValuesNow();
    lblRefus->SetCaption(QString());
    ReportResult(edCode, [this] { return lblRefus->Caption().isEmpty() ? edCode->Text() : lblRefus->Caption(); });
    try {
        const TRunsCaused caused;
        const QScopedValueRollback writing(writing_, true);
        if (!property.write(component_, value))
            throw Exception(QStringLiteral("valeur d'un autre type"));
        RememberChangedSince(was, property);
        edCode->SetText(EquivalentLine(*component_, property, value));
        StatusBar->SetPanelText(0, CausedText(property, caused.Events()));
    } catch (const Exception& error) {
        lblRefus->SetCaption(
            QStringLiteral("%1 = %2 refusé : %3").arg(property.name(), ValueText(value, property), error.Message()));
    }
    Refresh();
}

// Every property of the window's components, as it reads now.
std::vector<TfrmInspecteur::TChange> TfrmInspecteur::ValuesNow() const
{
    std::vector<TChange> values;
    for (const QPointer<QObject>& component : components_) {
        if (!component)
            continue;
        const QMetaObject* meta = component->metaObject();
        for (int i = OwnPropertyOffset(meta); i < meta->propertyCount(); ++i)
            values.push_back({component, meta->property(i), meta->property(i).read(component)});
    }
    return values;
}

// The first value of each property an edit changed, for Rétablir: the
// edited one, and those changed with it, such as the arrow that a pressed
// arrow raised. Those are put back first: pressing the raised arrow again
// is what raises the pressed one.
void TfrmInspecteur::RememberChangedSince(const std::vector<TChange>& was, const QMetaProperty& edited)
{
    std::vector<const TChange*> changed;
    for (const TChange& value : was)
        if (value.component && value.property.read(value.component) != value.before) {
            const bool isEdited =
                value.component == component_ && value.property.propertyIndex() == edited.propertyIndex();
            changed.insert(isEdited ? changed.begin() : changed.end(), &value);
        }
    for (const TChange* value : changed)
        if (std::none_of(changes_.begin(), changes_.end(), [value](const TChange& change) {
                return change.component == value->component &&
                       change.property.propertyIndex() == value->property.propertyIndex();
            }))
            changes_.push_back(*value);
}

// The inspector becomes the window's: transient for it, so that the window
// manager keeps it above, and Qt lets it take input while the window is
// modal. Not a child window: a tool window that is a child shares its
// parent's shortcuts, and keys typed here would act on the window. Shown
// again, it takes the focus back if it had it when it went.
void TfrmInspecteur::MoveTo(TForm* window, bool takeFocus)
{
    if (window == window_)
        return;
    StopPicking();
    // Open, though a modal window that hid may have taken it away.
    const bool shown = open_;
    hide();  // to be shown again as the window's (showEvent)
    window_ = window;
    lblFenetre->SetCaption(QStringLiteral("Fenêtre : %1").arg(ComponentText(window)));
    FillComponents();
    Pick(window);
    if (shown)
        ShowWhenMapped(window, takeFocus);
}

// Shown again beside the window once it is mapped: a window's show event
// comes before its mapping, and mapped first, the tool window would belong
// to a window the window manager does not know yet, and go under them all.
// Unless it takes the focus, the focus stays on the user's window, or goes
// to the window inspected, as a window manager gives it to the window a
// closed one belonged to.
void TfrmInspecteur::ShowWhenMapped(TForm* window, bool takeFocus)
{
    QTimer::singleShot(0, this, [this, takeFocus, window = QPointer<TForm>(window)] {
        if (!window || window != window_ || !window->isVisible())
            return;
        QWidget* active = QApplication::activeWindow();
        if (takeFocus || !active || active == this || BlockedByModalWindow(active))
            active = takeFocus ? static_cast<QWidget*>(this) : window.data();
        PlaceBeside(window);
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        active->activateWindow();  // for a platform that activates what it shows
    });
}

// Beside the window on the right, or else on the left; when neither side
// has room, against the edge of the side with more, so that it covers as
// little of the window as it can. Whole on the screen.
void TfrmInspecteur::PlaceBeside(TForm* window)
{
    const QRect beside = window->frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    // Never shown, it has no frame yet: taken to be the window's.
    QSize size = frameGeometry().size();
    if (size == this->size())
        size += beside.size() - window->size();
    const int roomRight = screen.right() - beside.right();
    const int roomLeft = beside.left() - screen.left();
    int left = beside.right() + 1;
    if (size.width() > roomRight && size.width() <= roomLeft)
        left = beside.left() - size.width();
    else if (size.width() > roomRight)
        left = roomRight >= roomLeft ? std::max(screen.left(), screen.right() + 1 - size.width()) : screen.left();
    const int top = std::max(screen.top(), std::min(beside.top(), screen.bottom() + 1 - size.height()));
    move(left, top);
}

// The inspected window's components, each under the one that holds it.
void TfrmInspecteur::FillComponents()
{
    tvComposants->Clear();
    components_ = ComponentsOf(window_);
    std::vector<std::pair<QObject*, QTreeWidgetItem*>> items;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        QTreeWidgetItem* holder = nullptr;
        for (QObject* above = components_[i]->parent(); above && !holder; above = above->parent())
            for (const auto& [component, item] : items)
                if (component == above)
                    holder = item;
        items.emplace_back(components_[i], tvComposants->Add(holder, ComponentText(components_[i]), int(i)));
    }
}

// The component's row selected, its properties and its events shown.
void TfrmInspecteur::Pick(QObject* component)
{
    component_ = component;
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i] == component)
            tvComposants->SelectData(int(i));
    ShowProperties();
    ShowEvents();
}

// The properties the layer declares for the component's class, with Qt's
// own left out: those before the layer's first.
void TfrmInspecteur::ShowProperties()
{
    grdProprietes->Clear();
    properties_.clear();
    const QMetaObject* meta = component_->metaObject();
    for (int i = OwnPropertyOffset(meta); i < meta->propertyCount(); ++i) {
        properties_.push_back(meta->property(i));
        grdProprietes->InsertRow(QLatin1String(properties_.back().name()), RowOf(properties_.back(), components_));
    }
    Refresh();
}

// The component's events, each with its handler and how often it ran.
void TfrmInspecteur::ShowEvents()
{
    grdEvenements->Clear();
    events_.clear();
    for (const TEventBase* event : TEventBase::All())
        if (event->Owner() == component_) {
            events_.push_back(event);
            TItemProp row;
            row.EditStyle = esEllipsis;
            row.ReadOnly = !event->Bound();
            grdEvenements->InsertRow(QLatin1String(event->Name()), row);
        }
    Refresh();
}

// Every value read again, as the component holds it now: what the program
// or the user changed since shows at once.
void TfrmInspecteur::Refresh()
{
    if (!component_) {
        if (window_)
            Pick(window_);
        return;
    }
    for (std::size_t row = 0; row < properties_.size(); ++row) {
        const QVariant value = properties_[row].read(component_);
        grdProprietes->SetValue(int(row), value, ValueText(value, properties_[row]));
    }
    const std::vector<int> runs = RunCounts(events_);
    for (std::size_t row = 0; row < events_.size(); ++row)
        grdEvenements->SetValue(int(row), QVariant(), HandlerText(events_[row], runs[row]));
}

void TfrmInspecteur::StartPicking()
{
    if (picking_ || !window_)
        return;
    picking_ = true;
    qApp->installEventFilter(this);
    StatusBar->SetPanelText(0, QStringLiteral("Cliquez sur un contrôle de « %1 » pour le choisir ; Échap pour annuler.")
                                   .arg(window_->Caption()));
}

void TfrmInspecteur::StopPicking()
{
    if (!picking_)
        return;
    picking_ = false;
    qApp->removeEventFilter(this);
    if (frame_)
        frame_->hide();
}

// Frames a control of the inspected window, in that window.
void TfrmInspecteur::Frame(QWidget* control)
{
    if (!frame_)
        frame_ = new TPickFrame;
    frame_->Around(control);
}

// While picking, every input goes through here first: the pointer frames
// the control under it, a click picks it and reaches nothing, Escape ends.
// The inspector's own windows work as usual.
bool TfrmInspecteur::PickingEvent(QObject* watched, QEvent* event)
{
    // Escape ends picking wherever it is pressed, the inspector included,
    // and does nothing else: the inspector's Fermer would take it there.
    const bool escape = (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (escape && event->type() == QEvent::ShortcutOverride) {
        event->accept();  // Escape is picking's, not the Cancel button's shortcut
        return true;
    }
    if (escape) {
        StopPicking();
        return true;
    }
    const QWidget* widget = qobject_cast<QWidget*>(watched);
    const auto* window = qobject_cast<QWindow*>(watched);
    if ((widget && widget->window() == this) || (window && window == windowHandle()))
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    // The inspected window's own input: hit-tested there, by the pointer's
    // place on the screen. Another window's clicks reach nothing either.
    const bool inInspected = (window && window == window_->windowHandle()) || (widget && widget->window() == window_);
    const QPoint pointer = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    QWidget* under = inInspected ? window_->childAt(window_->mapFromGlobal(pointer)) : nullptr;
    QWidget* control = under ? NamedControlOf(under) : nullptr;
    if (inInspected)
        Frame(control ? control : window_.data());
    if (event->type() == QEvent::MouseButtonPress && inInspected) {
        Pick(control ? static_cast<QObject*>(control) : window_.data());
        pressed_ = true;
    }
    if (event->type() == QEvent::MouseButtonRelease && pressed_) {
        pressed_ = false;
        StopPicking();
        activateWindow();
    }
    return event->type() != QEvent::MouseMove;
}

bool TfrmInspecteur::eventFilter(QObject* watched, QEvent* event)
{
    if (picking_ && PickingEvent(watched, event))
        return true;
    auto* window = qobject_cast<TForm*>(watched);
    if (!window || window == this)
        return false;
    // A window shown modally takes the inspector with it, unless it was
    // opened from the inspector; when it hides, the inspector goes back.
    if (event->type() == QEvent::Show && window->isModal() && window != window_ && window->Owner() != this) {
        followed_.push_back({window_, QApplication::activeWindow() == this});
        MoveTo(window, false);
    } else if (event->type() == QEvent::Hide && window == window_ && !followed_.empty()) {
        const TFollowed back = followed_.back();
        followed_.pop_back();
        if (back.window)
            MoveTo(back.window, back.hadFocus);
    } else if (event->type() == QEvent::Hide && window == window_ && !writing_) {
        // With the window, as its own windows do; still open. Hidden by an
        // edit here, the window is shown again from here.
        hide();
    } else if (event->type() == QEvent::Show && window == window_ && open_ && !isVisible()) {
        ShowWhenMapped(window, false);
    }
    return false;
}

// Closed by the user's close box, it is no longer shown again with the
// windows it follows; closed with the window it follows, it still is.
void TfrmInspecteur::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous())
        open_ = false;
    TForm::closeEvent(event);
}

// Made before it is mapped: the window manager reads whose it is then.
void TfrmInspecteur::showEvent(QShowEvent* event)
{
    if (window_)
        windowHandle()->setTransientParent(window_->windowHandle());
    TForm::showEvent(event);
    refresh_->start();
}

void TfrmInspecteur::hideEvent(QHideEvent* event)
{
    TForm::hideEvent(event);
    refresh_->stop();
    StopPicking();
}
