#include "RandomUser.h"

#include "UCode/Code.h"
#include "UInspecteur/Inspecteur.h"
#include "UOnglet/Onglet.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

struct KeyChoice {
    int key;
    Qt::KeyboardModifiers modifiers;
};

constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers alt = Qt::AltModifier;

// Moving about, editing, the commands' shortcuts, the pages' and the
// buttons' accelerators, the menus' letters and help.
// clang-format off
const KeyChoice keys[] = {
    {Qt::Key_Tab, none},       {Qt::Key_Backtab, shift},     {Qt::Key_Return, none},     {Qt::Key_Enter, none},
    {Qt::Key_Escape, none},    {Qt::Key_Space, none},        {Qt::Key_Backspace, none},  {Qt::Key_Delete, none},
    {Qt::Key_Left, none},      {Qt::Key_Right, none},        {Qt::Key_Up, none},         {Qt::Key_Down, none},
    {Qt::Key_Home, none},      {Qt::Key_End, none},          {Qt::Key_PageUp, none},     {Qt::Key_PageDown, none},
    {Qt::Key_Left, shift},     {Qt::Key_End, shift},         {Qt::Key_F10, none},        {Qt::Key_F10, shift},
    {Qt::Key_Left, alt},       {Qt::Key_Right, alt},
    {Qt::Key_Menu, none},      {Qt::Key_Tab, ctrl},          {Qt::Key_Backtab, ctrl | shift},
    {Qt::Key_P, alt},          {Qt::Key_D, alt},             {Qt::Key_G, alt},           {Qt::Key_L, alt},
    {Qt::Key_R, alt},          {Qt::Key_F, alt},             {Qt::Key_V, alt},           {Qt::Key_M, alt},
    {Qt::Key_C, alt},          {Qt::Key_F1, none},
    {Qt::Key_O, ctrl},         {Qt::Key_Q, ctrl},            {Qt::Key_P, ctrl},          {Qt::Key_D, ctrl},
    {Qt::Key_G, ctrl},         {Qt::Key_L, ctrl},            {Qt::Key_R, ctrl},
    {Qt::Key_A, ctrl},         {Qt::Key_C, ctrl},            {Qt::Key_V, ctrl},          {Qt::Key_X, ctrl},
    {Qt::Key_Z, ctrl},
    {Qt::Key_P, none},         {Qt::Key_D, none},            {Qt::Key_G, none},          {Qt::Key_L, none},
    {Qt::Key_R, none},         {Qt::Key_O, none},            {Qt::Key_N, none},          {Qt::Key_Q, none},
};
// clang-format on

// Shortcuts that show the tab window, for when it is hidden.
const int commandKeys[] = {Qt::Key_O, Qt::Key_P, Qt::Key_D, Qt::Key_G, Qt::Key_L, Qt::Key_R};

// Words a user would type: the combo box's items and their beginnings, the
// countries in other cases, accents, signs and characters outside the code page.
const char16_t* const words[] = {
    u"France",     u"france",    u"FRANCE", u"fRaNcE",   u"France ", u"Corée",    u"CORÉE",
    u"Coree",      u"Norvége",   u"ca",     u"Ca",       u"e",       u"Ga",       u"it",
    u"m",          u"t",         u"Canada", u"maroc",    u"Égypte",  u"éthiopie", u"Nouvelle-Zélande",
    u"COSTA RICA", u" ",         u"   ",    u"x",        u"ÿ",       u"Ÿ",        u"œuvre",
    u"ŒUVRE",      u"ß",         u"µ",      u"€",        u"ł",       u"中国",     u"abc",
    u"3",          u"\u00e0 la", u"l'île",  u"São Tomé",
};
const char16_t letters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 éèàçùÉœŒÿŸß-'.,?€ł";

QPoint Within(std::mt19937& random, const QRect& rect)
{
    if (rect.isEmpty())  // a window not laid out yet
        return rect.topLeft();
    std::uniform_int_distribution<int> x(rect.left(), rect.right());
    std::uniform_int_distribution<int> y(rect.top(), rect.bottom());
    return {x(random), y(random)};
}

// The part of a control that can be seen, in its window's coordinates.
QRect SeenArea(QWidget* control, QWidget* window)
{
    const QRect seen = control->visibleRegion().boundingRect();
    return QRect(control->mapTo(window, seen.topLeft()), seen.size()) & window->rect();
}

bool Innermost(const QWidget* control)
{
    for (const QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            return false;
    return true;
}

// The items a control shows side by side, as areas of the control.
QList<QRect> ItemAreas(QWidget* control)
{
    QList<QRect> areas;
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                areas << menu->actionGeometry(action);
    } else if (auto* menuBar = qobject_cast<QMenuBar*>(control)) {
        for (QAction* action : menuBar->actions())
            areas << menuBar->actionGeometry(action);
    } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        for (int i = 0; i < tabs->count(); ++i)
            areas << tabs->tabRect(i);
    }
    return areas;
}

}  // namespace

int RandomUser::Below(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

UserAction RandomUser::Next()
{
    // The main window hidden through the inspector: the code window closed
    // first, the inspector is where the user shows it again; with nothing
    // shown, the user can only wait.
    if (!TargetWindow(Target::Main) && !TargetWindow(Target::Tab)) {
        if (TargetWindow(Target::Code)) {
            UserAction escape;
            escape.gesture = Gesture::Key;
            escape.key = Qt::Key_Escape;
            return escape;
        }
        return TargetWindow(Target::Inspector) ? InInspector() : Pause();
    }
    if (TargetWindow(Target::Code))
        return InCodeWindow();
    // Picking, the next click is mostly on the window to pick in; edits
    // under way are mostly finished, and changes mostly put back.
    if (frmInspecteur->Picking() && !OneIn(5))
        return PickControl();
    if (TargetWindow(Target::Inspector)) {
        const TValueListEditor* table = frmInspecteur->grdProprietes;
        const bool busy = table->Editing(table->currentRow()) || frmInspecteur->ChangedCount() > 0;
        if (busy ? !OneIn(4) : OneIn(4))
            return InInspector();
    } else if (frmInspecteur->ChangedCount() > 0 && OneIn(4)) {
        return Inspect();
    }
    const int roll = Below(100);
    if (roll < 2)
        return Inspect();
    if (roll < 55)
        return PointerAction(ChooseTarget());
    if (roll < 75)
        return KeyAction();
    if (roll < 87)
        return TypeAction();
    if (roll < 91)
        return CloseOrReopen();
    if (roll < 92)
        return Resize();
    if (roll < 96)
        return Hover();
    return Pause();
}

// A close box while the tab window is shown (the main window's is refused
// then), or, when it is hidden, a command that shows it.
UserAction RandomUser::CloseOrReopen()
{
    UserAction action;
    if (TargetWindow(Target::Tab)) {
        action.gesture = Gesture::Close;
        action.target = OneIn(4) ? Target::Main : Target::Tab;
        return action;
    }
    action.gesture = Gesture::Key;
    action.key = Pick(commandKeys);
    action.modifiers = ctrl;
    return action;
}

// A short visit: moving in the list, switching pages, copying, typing, now
// and then trying the windows it blocks, until it is closed.
UserAction RandomUser::InCodeWindow()
{
    const int roll = Below(100);
    if (roll < 20)
        return CloseCodeWindow();
    if (roll < 60)
        return PointerAction(ChooseTarget());
    if (roll < 85)
        return KeyAction();
    if (roll < 90)
        return TypeAction();
    if (roll < 95)
        return Hover();
    return Pause();
}

// Escape, "Fermer" or the close box; or the close box of the window beneath,
// which the code window keeps closed. A menu open holds the pointer, so no
// close box can be reached: Escape closes the menu first.
UserAction RandomUser::CloseCodeWindow()
{
    UserAction action;
    action.target = Target::Code;
    switch (TargetWindow(Target::Popup) ? 0 : Below(7)) {
    case 0:
    case 1:
        action.gesture = Gesture::Key;
        action.key = Qt::Key_Escape;
        break;
    case 2:
    case 3: {
        action.gesture = Gesture::Click;
        const QRect button(frmCode->btnFermer->mapTo(frmCode, QPoint(0, 0)), frmCode->btnFermer->size());
        action.from = button.center();
        break;
    }
    case 4:
    case 5:
        action.gesture = Gesture::Close;
        break;
    default:
        action.gesture = Gesture::Close;
        action.target = TargetWindow(Target::Tab) ? Target::Tab : Target::Main;
        break;
    }
    return action;
}

// Ctrl+Shift+I, or Ctrl+Shift+C to pick at once, in the window that has
// the keyboard.
UserAction RandomUser::Inspect()
{
    UserAction action;
    action.gesture = Gesture::Key;
    action.key = OneIn(3) ? Qt::Key_C : Qt::Key_I;
    action.modifiers = ctrl | shift;
    action.answer = quint32(random_());
    return action;
}

// While picking: a click on a control of the inspected window.
UserAction RandomUser::PickControl()
{
    UserAction action;
    action.gesture = Gesture::Click;
    const TForm* inspected = frmInspecteur->Inspected();
    action.target = inspected == frmOnglet ? Target::Tab : inspected == frmCode ? Target::Code : Target::Main;
    QWidget* window = TargetWindow(action.target);
    if (!window)  // the inspected window has gone: a click elsewhere
        return PointerAction(ChooseTarget());
    action.from = OneIn(8) ? PointIn(window) : PointOnControl(window);
    action.answer = quint32(random_());
    return action;
}

// A click on a part of a control of the inspector, in its window's coordinates.
UserAction RandomUser::ClickInInspector(QWidget* control, const QRect& area)
{
    UserAction action;
    action.gesture = Gesture::Click;
    action.target = Target::Inspector;
    action.answer = quint32(random_());
    const QRect seen = QRect(control->mapTo(frmInspecteur, area.topLeft()), area.size()) & frmInspecteur->rect();
    action.from = seen.isEmpty() ? PointIn(frmInspecteur) : Within(random_, seen);
    return action;
}

// As a user edits properties: a row chosen, Enter, a value typed or
// chosen, Enter; another component from the tree; Choisir, Rétablir, or
// the inspector closed.
UserAction RandomUser::InInspector()
{
    TValueListEditor* table = frmInspecteur->grdProprietes;
    if (table->Editing(table->currentRow()) && QApplication::focusWidget() &&
        table->isAncestorOf(QApplication::focusWidget()))
        return InValueEditor(QApplication::focusWidget());
    const bool tableFocused = QApplication::focusWidget() == table;
    const int roll = Below(100);
    if (frmInspecteur->ChangedCount() > 0 && roll < 15)
        return ClickInInspector(frmInspecteur->btnRetablir, frmInspecteur->btnRetablir->rect());
    if (tableFocused && table->currentRow() >= 0 && roll < 50) {
        UserAction action;
        action.gesture = Gesture::Key;
        action.key = OneIn(6) ? Pick({Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End}) : Qt::Key_Return;
        action.answer = quint32(random_());
        return action;
    }
    if (roll < 62) {
        QTreeWidget* tree = frmInspecteur->tvComposants;
        QList<QRect> rows;
        for (QTreeWidgetItemIterator item(tree); *item; ++item)
            if (const QRect row = tree->visualItemRect(*item) & tree->viewport()->rect(); !row.isEmpty())
                rows << row;
        if (!rows.isEmpty())
            return ClickInInspector(tree->viewport(), rows[Below(int(rows.size()))]);
    }
    if (roll < 66)
        return ClickInInspector(frmInspecteur->btnChoisir, frmInspecteur->btnChoisir->rect());
    if (roll < 70 && TargetWindow(Target::Main)) {  // the inspector left open while it alone shows
        if (OneIn(2))
            return ClickInInspector(frmInspecteur->btnFermer, frmInspecteur->btnFermer->rect());
        UserAction action;
        action.gesture = Gesture::Close;
        action.target = Target::Inspector;
        return action;
    }
    // A row of the table, by its value.
    QList<QRect> rows;
    for (int row = 0; row < table->RowCount(); ++row)
        if (const QRect cell = table->visualRect(table->model()->index(row, 1)) & table->viewport()->rect();
            !cell.isEmpty())
            rows << cell;
    if (rows.isEmpty())
        return ClickInInspector(table, table->rect());
    return ClickInInspector(table->viewport(), rows[Below(int(rows.size()))]);
}

// In the editor of a value: a choice made by its first letter, a number or
// a text typed, Enter, or Escape.
UserAction RandomUser::InValueEditor(QWidget* editor)
{
    UserAction action;
    action.answer = quint32(random_());
    const int roll = Below(100);
    if (roll < 8) {
        action.gesture = Gesture::Key;
        action.key = Qt::Key_Escape;
        return action;
    }
    if (auto* choices = qobject_cast<QComboBox*>(editor); choices && choices->count() > 0) {
        action.gesture = Gesture::Type;
        action.text = choices->itemText(Below(choices->count())).left(1 + Below(3));
        return action;
    }
    if (roll < 50) {
        action.gesture = Gesture::Key;
        action.key = Qt::Key_Return;
        return action;
    }
    action.gesture = Gesture::Type;
    if (qobject_cast<QAbstractSpinBox*>(editor)) {
        // Sizes and places within a screen, now and then one out of bounds.
        const int numbers[] = {0, 1, 2, 5, 10, 31, 100, -1, -20, 1999, 2100};
        action.text = QString::number(OneIn(2) ? Pick(numbers) : Below(600));
        return action;
    }
    action.text =
        OneIn(2) ? QString::fromUtf16(Pick(words)) : QString(QChar(letters[Below(int(std::size(letters)) - 1)]));
    return action;
}

UserAction RandomUser::Resize()
{
    UserAction action;
    action.gesture = Gesture::Resize;
    action.target = TargetWindow(Target::Tab) ? Target::Tab : Target::Main;
    action.to = QPoint(100 + Below(800), 60 + Below(600));
    return action;
}

UserAction RandomUser::Hover()
{
    UserAction action;
    action.gesture = Gesture::Hover;
    action.target = ChooseTarget();
    action.from = PointIn(TargetWindow(action.target));
    return action;
}

UserAction RandomUser::Pause()
{
    UserAction action;
    action.gesture = Gesture::Pause;
    // Now and then long enough for a tooltip to show.
    action.milliseconds = OneIn(200) ? 600 + Below(600) : Below(30);
    return action;
}

// Mostly the window that takes input; sometimes a window blocked behind a
// modal one, or the window under an open menu.
Target RandomUser::ChooseTarget()
{
    if (TargetWindow(Target::Popup) && !OneIn(3))
        return Target::Popup;
    if (TargetWindow(Target::Code) && !OneIn(8))
        return Target::Code;
    if (TargetWindow(Target::Tab) && (!OneIn(8) || !TargetWindow(Target::Main)))
        return Target::Tab;
    return Target::Main;
}

UserAction RandomUser::PointerAction(Target target)
{
    QWidget* window = TargetWindow(target);
    UserAction action;
    action.target = target;
    action.answer = quint32(random_());
    const int button = Below(100);
    action.button = button < 85 ? Qt::LeftButton : button < 97 ? Qt::RightButton : Qt::MiddleButton;
    const int gesture = Below(100);
    if (gesture < 8) {  // the button held while other things happen, or let go
        action.gesture = OneIn(2) ? Gesture::Press : Gesture::Release;
        action.from = OneIn(2) ? PointOnList(window) : PointOnControl(window);
    } else if (gesture < 65) {
        action.gesture = Gesture::Click;
        action.from = OneIn(5) ? PointIn(window) : PointOnControl(window);
    } else if (gesture < 73) {
        action.gesture = Gesture::DoubleClick;
        action.from = OneIn(2) ? PointOnList(window) : PointOnControl(window);
    } else {
        action.gesture = Gesture::Drag;
        action.from = OneIn(2) ? PointOnList(window) : PointOnControl(window);
        const int end = Below(100);
        if (end < 45)
            action.to = PointOnList(window);
        else if (end < 85)
            action.to = PointOnControl(window);
        else  // the release may come outside the window
            action.to = Within(random_, window->rect().adjusted(-60, -60, 60, 60));
    }
    return action;
}

UserAction RandomUser::KeyAction()
{
    const KeyChoice& choice = Pick(keys);
    UserAction action;
    action.gesture = Gesture::Key;
    action.key = choice.key;
    action.modifiers = choice.modifiers;
    action.answer = quint32(random_());
    return action;
}

UserAction RandomUser::TypeAction()
{
    UserAction action;
    action.gesture = Gesture::Type;
    action.answer = quint32(random_());
    if (OneIn(2)) {
        action.text = QString::fromUtf16(Pick(words));
        return action;
    }
    const int length = 1 + Below(8);
    constexpr int letterCount = int(std::size(letters)) - 1;
    for (int i = 0; i < length; ++i)
        action.text += QChar(letters[Below(letterCount)]);
    return action;
}

QPoint RandomUser::PointIn(QWidget* window)
{
    return Within(random_, window->rect());
}

// Mostly what the user clicks on: buttons, boxes, lists, tabs, the parts
// of a control that hold no other; sometimes anything, containers included.
QPoint RandomUser::PointOnControl(QWidget* window)
{
    QList<QWidget*> controls;
    const bool innermost = !OneIn(4);
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisible() && !control->isWindow() && !SeenArea(control, window).isEmpty() &&
            (!innermost || Innermost(control)))
            controls << control;
    controls << window;
    QWidget* control = controls[Below(int(controls.size()))];
    const QList<QRect> items = ItemAreas(control);
    if (!items.isEmpty() && !OneIn(8)) {
        const QRect item = items[Below(int(items.size()))];
        const QRect seen = QRect(control->mapTo(window, item.topLeft()), item.size()) & window->rect();
        if (!seen.isEmpty())
            return Within(random_, seen);
    }
    return Within(random_, SeenArea(control, window).isEmpty() ? window->rect() : SeenArea(control, window));
}

// An item of a list, or a list's empty part, when a list is shown.
QPoint RandomUser::PointOnList(QWidget* window)
{
    QList<QListWidget*> lists;
    for (QListWidget* list : window->findChildren<QListWidget*>())
        if (list->isVisible() && !SeenArea(list->viewport(), window).isEmpty())
            lists << list;
    if (lists.isEmpty())
        return PointOnControl(window);
    QListWidget* list = lists[Below(int(lists.size()))];
    QWidget* viewport = list->viewport();
    if (list->count() > 0 && !OneIn(6)) {
        const QRect item = list->visualItemRect(list->item(Below(list->count()))) & viewport->rect();
        if (!item.isEmpty())
            return viewport->mapTo(window, Within(random_, item));
    }
    return Within(random_, SeenArea(viewport, window));
}
