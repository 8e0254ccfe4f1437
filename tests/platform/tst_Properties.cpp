// The layer's properties as Qt's meta-object system shows them: read by
// name they give what Qt's own state says, and written by name they go
// through the layer's setters, with the setters' effects and refusals.

#include "Actions.h"
#include "Buttons.h"
#include "Calendars.h"
#include "CheckBoxes.h"
#include "ComCtrls.h"
#include "ComboBoxes.h"
#include "DateUtils.h"
#include "Edits.h"
#include "Frames.h"
#include "GroupBoxes.h"
#include "Hints.h"
#include "ListBoxes.h"
#include "Memos.h"
#include "Properties.h"
#include "RadioGroups.h"
#include "StdCtrls.h"
#include "TestRegistry.h"
#include "Timers.h"
#include "TreeViews.h"

#include <QMetaProperty>
#include <QRadioButton>
#include <QShortcut>
#include <QSizeGrip>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

namespace {
using TState = std::function<QVariant(QObject*)>;

// A kind of control: how to make one, its values set through its setters,
// and, for each property it declares besides the common ones, what Qt's own
// state says it holds (or, where Qt keeps nothing of it, the value given).
struct TKind {
    // Doubles as the test row's name and as the key KindNamed looks up.
    const char* name;
    // The object returned is the one whose properties are compared. It may sit deeper than a
    // direct child of parent, as the tab sheet does, but it must end up below parent to be
    // destroyed with it.
    std::function<QObject*(QWidget* parent)> make;
    // The keys are property names. The map keeps them sorted, which lets the test compare them
    // directly with the sorted list of declared names.
    std::map<QString, TState> state;
};

// The common properties, given through their setters.
template <class Control>
Control* WithCommon(Control* control)
{
    // The four numbers differ, so a property wired to the wrong side of the rectangle reads a
    // wrong value. A layout may still move the control later, as for a tab sheet; CommonState
    // therefore asks Qt for the present geometry instead of repeating these numbers.
    control->SetLeft(12);
    control->SetTop(34);
    control->SetWidth(120);
    control->SetHeight(40);
    control->SetHint(QStringLiteral("Court|Long"));
    return control;
}

// Gives null for an object of another class. The state functions use the result directly, which
// holds because each is called with the object its own table entry made.
template <class Control>
Control* As(QObject* object)
{
    return qobject_cast<Control*>(object);
}

QWidget* Widget(QObject* object)
{
    return qobject_cast<QWidget*>(object);
}

// What Qt says of the common properties of any widget.
std::map<QString, TState> CommonState()
{
    // Visible is compared with !isHidden(), the widget's own flag, since isVisible() would also
    // depend on the parents. Hint and Font are compared with what HintOf and FontOf find for the
    // widget.
    return {
        {QStringLiteral("Left"), [](QObject* o) { return QVariant(Widget(o)->x()); }},
        {QStringLiteral("Top"), [](QObject* o) { return QVariant(Widget(o)->y()); }},
        {QStringLiteral("Width"), [](QObject* o) { return QVariant(Widget(o)->width()); }},
        {QStringLiteral("Height"), [](QObject* o) { return QVariant(Widget(o)->height()); }},
        {QStringLiteral("Enabled"), [](QObject* o) { return QVariant(Widget(o)->isEnabled()); }},
        {QStringLiteral("Visible"), [](QObject* o) { return QVariant(!Widget(o)->isHidden()); }},
        {QStringLiteral("Hint"), [](QObject* o) { return QVariant(HintOf(Widget(o))); }},
        {QStringLiteral("Font"), [](QObject* o) { return QVariant::fromValue(FontOf(Widget(o))); }},
    };
}

// Built once, at the first call, and kept until the program ends, so references to its entries
// stay valid. The entries hold functions, and no control exists until make is called.
const std::vector<TKind>& Kinds()
{
    static const std::vector<TKind> kinds{
        {"TButton",
         [](QWidget* parent) {
             auto* button = WithCommon(new TButton(parent));
             button->SetCaption(QStringLiteral("Ajouter"));
             // The button is alone in the test's window, so the state function can take a
             // QShortcut found anywhere under that window as this button's.
             button->SetCancel(true);
             return button;
         },
         {{QStringLiteral("Caption"), [](QObject* o) { return QVariant(As<TButton>(o)->text()); }},
          // A cancel button is an Escape shortcut of its window.
          {QStringLiteral("Cancel"),
           [](QObject* o) { return QVariant(!Widget(o)->window()->findChildren<QShortcut*>().isEmpty()); }}}},
        {"TLabel",
         [](QWidget* parent) {
             auto* label = WithCommon(new TLabel(parent));
             // Turned off before the caption is set, so that the text cannot resize the label. The
             // state function relies on the width of 120 from WithCommon: still 120 means AutoSize
             // is false.
             label->SetAutoSize(false);
             label->SetCaption(QStringLiteral("Nom :"));
             label->SetColor(QColor(Qt::yellow));
             return label;
         },
         {{QStringLiteral("Caption"), [](QObject* o) { return QVariant(As<TLabel>(o)->text()); }},
          // Not sized to its text: the width given stays.
          {QStringLiteral("AutoSize"), [](QObject* o) { return QVariant(Widget(o)->width() != 120); }},
          {QStringLiteral("Color"),
           [](QObject* o) { return QVariant(Widget(o)->palette().color(Widget(o)->backgroundRole())); }}}},
        {"TCheckBox",
         [](QWidget* parent) {
             auto* box = WithCommon(new TCheckBox(parent));
             box->SetCaption(QStringLiteral("Gras"));
             box->SetChecked(true);
             return box;
         },
         {{QStringLiteral("Caption"), [](QObject* o) { return QVariant(As<TCheckBox>(o)->text()); }},
          {QStringLiteral("Checked"), [](QObject* o) { return QVariant(As<TCheckBox>(o)->isChecked()); }}}},
        {"TSpeedButton",
         [](QWidget* parent) {
             auto* button = WithCommon(new TSpeedButton(parent));
             button->SetCaption(QStringLiteral("&Haut"));
             // The group has to come before SetDown: a speed button without a group refuses to
             // stay down, as the last row of writingGoesThroughTheSetter_data shows.
             button->SetGroupIndex(3);
             button->SetDown(true);
             return button;
         },
         {{QStringLiteral("Caption"), [](QObject* o) { return QVariant(As<TSpeedButton>(o)->text()); }},
          {QStringLiteral("GroupIndex"), [](QObject*) { return QVariant(3); }},
          {QStringLiteral("Down"), [](QObject* o) { return QVariant(As<TSpeedButton>(o)->isChecked()); }}}},
        {"TEdit",
         [](QWidget* parent) {
             auto* edit = WithCommon(new TEdit(parent));
             edit->SetText(QStringLiteral("Paris"));
             return edit;
         },
         {{QStringLiteral("Text"), [](QObject* o) { return QVariant(As<TEdit>(o)->text()); }}}},
        {"TComboBox",
         [](QWidget* parent) {
             auto* combo = WithCommon(new TComboBox(parent));
             // The items come before the index, because an index beyond the items clears the
             // choice. With two items, index 1 is "Mardi", which is also what Text must then read.
             combo->Items().Add(QStringLiteral("Lundi"));
             combo->Items().Add(QStringLiteral("Mardi"));
             combo->SetItemIndex(1);
             return combo;
         },
         {{QStringLiteral("ItemIndex"), [](QObject* o) { return QVariant(As<TComboBox>(o)->currentIndex()); }},
          {QStringLiteral("Text"), [](QObject* o) { return QVariant(As<TComboBox>(o)->currentText()); }}}},
        {"TListBox",
         [](QWidget* parent) {
             auto* list = WithCommon(new TListBox(parent));
             list->Items().Add(QStringLiteral("France"));
             list->Items().Add(QStringLiteral("Italie"));
             list->SetItemIndex(1);
             // The state function for DragMode repeats this value, so the two must be changed
             // together.
             list->SetDragMode(dmAutomatic);
             return list;
         },
         {{QStringLiteral("ItemIndex"),
           [](QObject* o) {
               // Looks at the selection and not at the current row, which a QListWidget keeps
               // apart from it. One selected item gives its row, here 1 for "Italie"; none or
               // several give -1.
               const QList<QListWidgetItem*> selected = As<TListBox>(o)->selectedItems();
               return QVariant(selected.size() == 1 ? As<TListBox>(o)->row(selected[0]) : -1);
           }},
          {QStringLiteral("DragMode"), [](QObject*) { return QVariant::fromValue(dmAutomatic); }}}},
        {"TGroupBox",
         [](QWidget* parent) {
             auto* group = WithCommon(new TGroupBox(parent));
             group->SetCaption(QStringLiteral("Style"));
             return group;
         },
         {{QStringLiteral("Caption"), [](QObject* o) { return QVariant(As<TGroupBox>(o)->title()); }}}},
        {"TRadioGroup",
         [](QWidget* parent) {
             auto* group = WithCommon(new TRadioGroup(parent));
             group->SetCaption(QStringLiteral("Couleur"));
             for (const char* item : {"Rouge", "Vert", "Bleu"})
                 group->Items().Add(QString::fromLatin1(item));
             // Three items in two columns, with the last one chosen: index 2 is "Bleu". The number
             // of columns is repeated in the state function.
             group->SetColumns(2);
             group->SetItemIndex(2);
             return group;
         },
         {{QStringLiteral("Caption"), [](QObject* o) { return QVariant(As<TRadioGroup>(o)->title()); }},
          {QStringLiteral("Columns"), [](QObject*) { return QVariant(2); }},
          {QStringLiteral("ItemIndex"),
           [](QObject* o) {
               // The index is the button's place among the child buttons, in the order
               // findChildren returns them, not its row or column on screen.
               const QList<QRadioButton*> buttons = o->findChildren<QRadioButton*>();
               for (int i = 0; i < buttons.size(); ++i)
                   if (buttons[i]->isChecked())
                       return QVariant(int(i));
               return QVariant(-1);
           }}}},
        {"TTabSheet",
         [](QWidget* parent) {
             // The sheet is made without a parent and gets one from AddPage. The caption is set
             // after that, so the setter has to rename a tab that already exists. The page control
             // belongs to parent and is destroyed with it, although the sheet is what is returned.
             auto* pages = new TPageControl(parent);
             auto* sheet = WithCommon(new TTabSheet);
             pages->AddPage(sheet);
             sheet->SetCaption(QStringLiteral("&Police"));
             return sheet;
         },
         // What the page's tab shows.
         {{QStringLiteral("Caption"),
           [](QObject* o) {
               // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
               // page's grandparent and two steps up are needed.
               auto* pages = qobject_cast<QTabWidget*>(Widget(o)->parentWidget()->parentWidget());
               return QVariant(pages->tabText(pages->indexOf(Widget(o))));
           }}}},
        {"TPageControl",
         [](QWidget* parent) {
             auto* pages = WithCommon(new TPageControl(parent));
             pages->AddPage("tbshtA", QStringLiteral("A"));
             // A QTabWidget makes the first page added its current one. Choosing the second page
             // gives ActivePage a value it would not have without the setter.
             pages->SetActivePage(pages->AddPage("tbshtB", QStringLiteral("B")));
             return pages;
         },
         {{QStringLiteral("ActivePage"),
           [](QObject* o) {
               return QVariant::fromValue(qobject_cast<TTabSheet*>(As<TPageControl>(o)->currentWidget()));
           }}}},
        {"TStatusBar",
         [](QWidget* parent) {
             auto* bar = WithCommon(new TStatusBar(parent));
             bar->SetAutoHint(true);
             // The state function reads the hidden flag of a QSizeGrip child, so turning the grip
             // off must hide it and leave it in place.
             bar->SetSizeGrip(false);
             return bar;
         },
         // Auto-hint: the flow's hint shows in panel 0.
         {{QStringLiteral("AutoHint"),
           [](QObject* o) {
               // Unlike the other state functions this one changes the control: the bar needs a
               // panel 0 to show the hint in. The panel's text is read while the hint is set, and
               // the hint is then emptied so that it does not linger in the flow for later tests.
               As<TStatusBar>(o)->AddPanel(50);
               HintFlow().SetHint(QStringLiteral("Suivi"));
               const bool follows = As<TStatusBar>(o)->PanelText(0) == u"Suivi";
               HintFlow().SetHint(QString());
               return QVariant(follows);
           }},
          {QStringLiteral("SizeGrip"), [](QObject* o) { return QVariant(!o->findChild<QSizeGrip*>()->isHidden()); }}}},
        {"TToolBar",
         [](QWidget* parent) {
             auto* bar = WithCommon(new TToolBar(parent));
             bar->SetCaption(QStringLiteral("Standard"));
             return bar;
         },
         {{QStringLiteral("Caption"), [](QObject* o) { return QVariant(Widget(o)->windowTitle()); }}}},
        {"TCalendar",
         [](QWidget* parent) {
             auto* calendar = WithCommon(new TCalendar(parent));
             calendar->SetStartOfWeek(1);
             // A leap day, so an error in the month's length would show. Year, Month and Day must
             // read 2024, 2 and 29 from this one date.
             calendar->SetCalendarDate(EncodeDate(2024, 2, 29));
             return calendar;
         },
         {{QStringLiteral("CalendarDate"), [](QObject*) { return QVariant(EncodeDate(2024, 2, 29)); }},
          {QStringLiteral("Year"), [](QObject*) { return QVariant(2024); }},
          {QStringLiteral("Month"), [](QObject*) { return QVariant(2); }},
          // The selected cell shows the day.
          {QStringLiteral("Day"),
           [](QObject* o) {
               // A selected cell without a number would give 0 from toInt, which is no day of a
               // month and so fails the comparison with 29.
               auto* calendar = As<TCalendar>(o);
               return QVariant(calendar->CellText(calendar->SelectedCell()).toInt());
           }},
          {QStringLiteral("StartOfWeek"), [](QObject*) { return QVariant(1); }}}},
        {"TMemo", [](QWidget* parent) { return WithCommon(new TMemo(parent)); }, {}},
        {"TPanel", [](QWidget* parent) { return WithCommon(new TPanel(parent)); }, {}},
        {"TTreeView", [](QWidget* parent) { return WithCommon(new TTreeView(parent)); }, {}},
        {"TFrame",
         [](QWidget* parent) {
             auto* frame = new TFrame(parent);
             frame->SetParent(parent);
             return WithCommon(frame);
         },
         {}},
        {"TTimer",
         [](QWidget* parent) {
             // A timer is no widget, so the common properties are not expected of it and its
             // Enabled is listed here. The interval of 250 and the disabled state are compared
             // with the values given.
             auto* timer = new TTimer(parent);
             timer->SetInterval(250);
             timer->SetEnabled(false);
             return timer;
         },
         {{QStringLiteral("Interval"), [](QObject*) { return QVariant(250); }},
          {QStringLiteral("Enabled"), [](QObject*) { return QVariant(false); }}}},
        {"TAction",
         [](QWidget* parent) {
             // An action is no widget either, so its Hint needs an entry of its own. Caption and
             // ShortCut are read back from the QAction, while Hint and ImageIndex are compared
             // with the values given here.
             auto* action = new TAction(parent);
             action->SetCaption(QStringLiteral("&Ouvrir"));
             action->SetHint(QStringLiteral("Ouvrir|Ouvre un fichier"));
             action->SetImageIndex(4);
             action->SetShortCut(QKeySequence(QStringLiteral("Ctrl+O")));
             return action;
         },
         {{QStringLiteral("Caption"), [](QObject* o) { return QVariant(As<TAction>(o)->text()); }},
          {QStringLiteral("Hint"), [](QObject*) { return QVariant(QStringLiteral("Ouvrir|Ouvre un fichier")); }},
          {QStringLiteral("ImageIndex"), [](QObject*) { return QVariant(4); }},
          {QStringLiteral("ShortCut"), [](QObject* o) { return QVariant(As<TAction>(o)->shortcut()); }}}},
    };
    return kinds;
}

const TKind& KindNamed(const QString& name)
{
    for (const TKind& kind : Kinds())
        if (name == QLatin1String(kind.name))
            return kind;
    // qFatal ends the program, so no value has to be returned for an unknown name.
    qFatal("no kind %s", qPrintable(name));
}

// The names of the properties the layer declares for object's class.
QStringList OwnProperties(const QObject* object)
{
    // The range runs from the layer's first property to the last one of the object's class, so it
    // includes what the layer's base classes declare. Dynamic properties are not part of the
    // meta-object and don't appear.
    const QMetaObject* meta = object->metaObject();
    QStringList names;
    for (int i = OwnPropertyOffset(meta); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    return names;
}

QVariant Read(const QObject* object, const char* name)
{
    // Goes through the meta-object because QObject::property would also find a dynamic property of
    // that name. An undeclared name has index -1, which yields an invalid property and from it an
    // invalid QVariant.
    const QMetaObject* meta = object->metaObject();
    return meta->property(meta->indexOfProperty(name)).read(object);
}

bool Write(QObject* object, const char* name, const QVariant& value)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    // The index is tested first: -1 for an unknown name and the index of one of Qt's own
    // properties both lie below the offset and give false. True means that the setter was reached,
    // not that it took the value: writing Down to a speed button without a group gives true and
    // leaves it false.
    return index >= OwnPropertyOffset(meta) && meta->property(index).write(object, value);
}
}  // namespace

class PropertiesTest : public QObject {
    Q_OBJECT
private slots:
    void readingGivesWhatQtHolds_data()
    {
        QTest::addColumn<QString>("kind");
        for (const TKind& kind : Kinds())
            QTest::newRow(kind.name) << QString::fromLatin1(kind.name);
    }
    void readingGivesWhatQtHolds()
    {
        QFETCH(QString, kind);
        const TKind& described = KindNamed(kind);
        QWidget parent;
        parent.resize(400, 300);
        // Made before parent is shown, so that the control appears along with it. A child made
        // after its parent is shown stays hidden until it is shown itself, and Visible would then
        // be false.
        QObject* control = described.make(&parent);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        // A copy, since merge changes the map and the table is shared by the rows. If a kind
        // listed a common name itself, merge would keep the kind's entry.
        std::map<QString, TState> state = described.state;
        if (control->isWidgetType())
            state.merge(CommonState());
        // Every property declared is compared: one added without its
        // comparison here fails, and so does one this table expects.
        QStringList expected;
        // The map yields its names in ascending order, and declared is sorted the same way below,
        // so the two lists can be compared as they are.
        for (const auto& [name, _] : state)
            expected << name;
        QStringList declared = OwnProperties(control);
        declared.sort();
        QCOMPARE(declared, expected);
        for (const auto& [name, qtState] : state) {
            // The property is read before the state function runs, because that function may
            // change the control, as the one for the status bar's AutoHint does.
            const QVariant value = Read(control, name.toLatin1().constData());
            QVERIFY2(value.isValid(), qPrintable(name));
            const QVariant held = qtState(control);
            if (value != held)
                QFAIL(qPrintable(
                    QStringLiteral("%1: read %2, Qt holds %3").arg(name, value.toString(), held.toString())));
        }
    }

    // Enabled and Visible are the control's own flags: a control in a
    // disabled or hidden parent keeps them, while Qt says it can't be used
    // or seen.
    void enabledAndVisibleAreTheControlsOwn_data()
    {
        // The columns enabled and visible are what the properties must read; usable and seen are
        // what isEnabled() and isVisible() must give. The two pairs part when the change is made
        // to the parent: with the page disabled, Enabled stays true while isEnabled() is false.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<bool>("seen");
        QTest::newRow("as made") << "none" << true << true << true << true;
        QTest::newRow("control disabled") << "disable control" << false << true << false << true;
        QTest::newRow("control hidden") << "hide control" << true << false << true << false;
        QTest::newRow("parent disabled") << "disable parent" << true << true << false << true;
        QTest::newRow("parent hidden") << "hide parent" << true << true << true << false;
    }
    void enabledAndVisibleAreTheControlsOwn()
    {
        QFETCH(QString, change);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(bool, usable);
        QFETCH(bool, seen);
        QWidget window;
        // Declared after window so that it is destroyed first and leaves its parent's list of
        // children. The other way round, window would delete an object that lives on the stack.
        TPageControl pages(&window);
        TTabSheet* page = pages.AddPage("tbshtA", QStringLiteral("A"));
        auto* button = new TButton(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The row "none" matches no branch and leaves the button as made. A page is hidden by
        // making another one active, not through its own Visible.
        if (change == u"disable control")
            button->SetEnabled(false);
        else if (change == u"hide control")
            button->SetVisible(false);
        else if (change == u"disable parent")
            page->SetEnabled(false);
        else if (change == u"hide parent")
            pages.SetActivePage(pages.AddPage("tbshtB", QStringLiteral("B")));
        QCOMPARE(Read(button, "Enabled").toBool(), enabled);
        QCOMPARE(Read(button, "Visible").toBool(), visible);
        QCOMPARE(button->isEnabled(), usable);
        QCOMPARE(button->isVisible(), seen);
    }

    // Written by name, a property goes through the setter: its events, its
    // refusals and its side effects.
    void writingGoesThroughTheSetter_data()
    {
        // value is what is written and after is what must be read back. They differ where the
        // setter refuses or clears: 7 written to a list of two items reads back as -1.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<int>("events");
        // clang-format off
        QTest::newRow("check box: Checked raises OnClick") << "TCheckBox"    << "Checked"   << QVariant(true)  << QVariant(true) << 1;
        QTest::newRow("check box: same state, no OnClick") << "TCheckBox"    << "Checked"   << QVariant(false) << QVariant(false) << 0;
        QTest::newRow("list box: ItemIndex raises nothing") << "TListBox"    << "ItemIndex" << QVariant(1)     << QVariant(1) << 0;
        QTest::newRow("list box: out of range clears")     << "TListBox"     << "ItemIndex" << QVariant(7)     << QVariant(-1) << 0;
        QTest::newRow("radio group: out of range clears")  << "TRadioGroup"  << "ItemIndex" << QVariant(7)     << QVariant(-1) << 0;
        QTest::newRow("combo box: out of range clears")    << "TComboBox"    << "ItemIndex" << QVariant(7)     << QVariant(-1) << 0;
        // The calendar starts on 15 February 2023, so day 2 is a real change and raises one event.
        QTest::newRow("calendar: Day raises OnChange")     << "TCalendar"    << "Day"       << QVariant(2)     << QVariant(2) << 1;
        // February 2023 has 28 days. Day 31 is refused: the day stays 15 and no event is raised.
        QTest::newRow("calendar: Day past the month")      << "TCalendar"    << "Day"       << QVariant(31)    << QVariant(15) << 0;
        QTest::newRow("speed button: no group, not down")  << "TSpeedButton" << "Down"      << QVariant(true)  << QVariant(false) << 0;
        // clang-format on
    }
    void writingGoesThroughTheSetter()
    {
        QFETCH(QString, kind);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, after);
        QFETCH(int, events);
        QWidget parent;
        int raised = 0;
        // Attached to the check box, the list box and the calendar. The other kinds get no
        // handler, and their rows expect 0.
        const auto count = [&](TObject*) { ++raised; };
        QObject* control = nullptr;
        if (kind == u"TCheckBox") {
            auto* box = new TCheckBox(&parent);
            box->OnClick = count;
            control = box;
        } else if (kind == u"TListBox") {
            auto* list = new TListBox(&parent);
            list->Items().Add(QStringLiteral("France"));
            list->Items().Add(QStringLiteral("Italie"));
            list->SetItemIndex(0);
            // Attached after the first SetItemIndex, so that the count covers the written property
            // and not the preparation. The calendar follows the same order.
            list->OnClick = count;
            control = list;
        } else if (kind == u"TRadioGroup") {
            auto* group = new TRadioGroup(&parent);
            group->Items().Add(QStringLiteral("Rouge"));
            group->SetItemIndex(0);
            control = group;
        } else if (kind == u"TComboBox") {
            auto* combo = new TComboBox(&parent);
            combo->Items().Add(QStringLiteral("Lundi"));
            combo->SetItemIndex(0);
            control = combo;
        } else if (kind == u"TCalendar") {
            auto* calendar = new TCalendar(&parent);
            calendar->SetCalendarDate(EncodeDate(2023, 2, 15));
            calendar->OnChange = count;
            control = calendar;
        } else if (kind == u"TSpeedButton") {
            // Left without a group, which is the condition under which Down is refused.
            control = new TSpeedButton(&parent);
        } else {
            // QFAIL leaves the test function, so control is not null when the property is written.
            QFAIL(qPrintable(QStringLiteral("unknown kind: ") + kind));
        }
        // Kept in a variable because the pointer from constData is used by both calls below.
        const QByteArray name = property.toLatin1();
        QVERIFY(Write(control, name.constData(), value));
        QCOMPARE(Read(control, name.constData()), after);
        QCOMPARE(raised, events);
    }

    // Bounds written by name move and size the control as Qt sees it.
    void boundsWriteThroughToQt()
    {
        QWidget parent;
        TPanel panel(&parent);
        // Set through Qt and different from the four target values. Each write changes one value
        // and must keep the others, so that (1, 2, 3, 4) ends as (10, 20, 30, 40).
        panel.setGeometry(1, 2, 3, 4);
        QVERIFY(Write(&panel, "Left", 10));
        QVERIFY(Write(&panel, "Top", 20));
        QVERIFY(Write(&panel, "Width", 30));
        QVERIFY(Write(&panel, "Height", 40));
        QCOMPARE(panel.geometry(), QRect(10, 20, 30, 40));
    }

    // "Hint" is a declared property of the layer's controls and a dynamic
    // one of other widgets: setProperty reaches the same hint, and HintOf
    // finds it from a child of either kind.
    void hintIsOnePropertyWhicheverWayItIsSet()
    {
        QWidget window;
        TPanel panel(&window);
        QWidget plain(&panel);
        panel.setProperty(HintProperty, QStringLiteral("Panneau|Le panneau"));
        QCOMPARE(panel.Hint(), QStringLiteral("Panneau|Le panneau"));
        // An empty list shows that setProperty reached the declared property and did not create a
        // dynamic one beside it.
        QVERIFY(panel.dynamicPropertyNames().isEmpty());
        // plain has no hint of its own, so HintOf goes on to its parent, the panel.
        QCOMPARE(HintOf(&plain), QStringLiteral("Panneau|Le panneau"));

        QVERIFY(Write(&panel, "Hint", QStringLiteral("Autre|Un autre")));
        QCOMPARE(panel.property(HintProperty).toString(), QStringLiteral("Autre|Un autre"));
        QCOMPARE(HintOf(&plain), QStringLiteral("Autre|Un autre"));

        // A bare QWidget declares no Hint, so this makes a dynamic property, and HintOf now stops
        // at plain before it reaches the panel.
        plain.setProperty(HintProperty, QStringLiteral("Simple|Un simple"));
        QCOMPARE(HintOf(&plain), QStringLiteral("Simple|Un simple"));
        TButton button(&plain);
        // The button declares Hint but has none set, so the nearest parent with a hint supplies
        // it: plain, not the panel above it.
        QCOMPARE(HintOf(&button), QStringLiteral("Simple|Un simple"));
    }

    // Qt's own properties are not counted as the layer's.
    void ownPropertiesStartAfterQts()
    {
        TRadioGroup group;
        const QMetaObject* meta = group.metaObject();
        // propertyCount includes inherited properties, so the count for QGroupBox is also the
        // index of the first property declared after it.
        QCOMPARE(OwnPropertyOffset(meta), QGroupBox::staticMetaObject.propertyCount());
        const QStringList own = OwnProperties(&group);
        QVERIFY(own.contains(QStringLiteral("Caption")));
        QVERIFY(own.contains(QStringLiteral("ItemIndex")));
        // Caption and title concern the same text, but title is declared by QGroupBox and so lies
        // below the offset.
        QVERIFY(!own.contains(QStringLiteral("title")));
        const QObject plain;
        // For a class without anything from the layer the range is empty, and even objectName,
        // which QObject declares, is left out.
        QCOMPARE(OwnProperties(&plain), QStringList());
    }
};

TABLORAMA_TEST(PropertiesTest)
#include "tst_Properties.moc"
