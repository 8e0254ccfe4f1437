#!/usr/bin/python3
"""The program as a screen reader meets it: roles, names, states and key
bindings read over the accessibility bus, and the events it announces along
a keyboard tour of both windows.

Usage, inside session.sh:  accessibility.py CHECK PROGRAM
"""
import re
import sys
from dataclasses import dataclass, field

from gi.repository import GLib

from desktop import (CODE_TITLE, INSPECTOR_TITLE, MAIN_TITLE, TAB_TITLE, WINDOW_ROLES, CheckFailed, Program,
                     children, click, column_titles, descendants, expect, extents, key, main, move_pointer, pyatspi,
                     run, saw, states, table_rows, wait_until, window_ancestor)

FOCUS_TYPES = ("object:state-changed:focused", "focus:")
TEXT_TYPES = ("object:text-selection-changed", "object:text-caret-moved")
SHOWING = "object:state-changed:showing"
HEARD_TYPES = FOCUS_TYPES + TEXT_TYPES + ("window:activate", "object:state-changed:checked", SHOWING,
                                          "object:state-changed:selected", "object:property-change:accessible-name")
# Roles that tell a screen reader nothing of what the control is.
EMPTY_ROLES = {"filler", "unknown", "invalid", "redundant object"}


@dataclass
class Heard:
    """One event, with what the reader learns from its source at that moment."""
    type: str
    detail1: int
    role: str
    name: str
    states: set = field(default_factory=set)
    # (role, name, whether it is a top-level window) of the window it belongs
    # to: itself for a top-level window, else the nearest window above it
    window: tuple = None
    parent: object = None

    def is_focus(self):
        return self.type == "focus:" or (self.type == "object:state-changed:focused" and self.detail1 == 1)

    def in_top_level(self, role, name):
        return self.window == (role, name, True)

    def where(self):
        if self.window is None:
            return "no window"
        role, name, top_level = self.window
        return f"{'' if top_level else 'a nested '}{role} {name!r}"

    def __str__(self):
        return f"{self.type}({self.detail1}) {self.role} {self.name!r} in {self.where()}"


class Listener:
    """Records the events a screen reader hears, while a GLib main loop runs."""

    def __init__(self):
        self.heard = []
        self._loop = None
        self._wanted = None
        pyatspi.Registry.registerEventListener(self._on_event, *HEARD_TYPES)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, *HEARD_TYPES)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def _on_event(self, event):
        try:
            source = event.source
            heard = Heard(event.type, event.detail1, source.getRoleName(), source.name)
            # Not for renames: the clock renames a label every second.
            if heard.type != "object:property-change:accessible-name":
                heard.states = states(source)
                top_level = source.parent is not None and source.parent.getRoleName() == "application"
                window = source if top_level else window_ancestor(source)
                if window is not None:
                    heard.window = (window.getRoleName(), window.name, window.parent.getRoleName() == "application")
            heard.parent = source.parent
        except GLib.Error:
            return  # gone before it could be read: nothing a reader could announce
        self.heard.append(heard)
        if self._wanted is not None and self._wanted(heard):
            self._loop.quit()

    def mark(self):
        return len(self.heard)

    def _run(self, seconds, wanted=None):
        loop, timed_out = GLib.MainLoop(), []

        def on_timeout():
            timed_out.append(True)
            loop.quit()
            return False
        timer = GLib.timeout_add(int(seconds * 1000), on_timeout)
        self._loop, self._wanted = loop, wanted
        try:
            loop.run()
        finally:
            self._loop = self._wanted = None
            if not timed_out:
                GLib.source_remove(timer)

    def settle(self, seconds=0.25):
        """Hears what follows for a short time (events that come in a burst)."""
        self._run(seconds)

    def wait_for(self, what, wanted, since, timeout=5.0):
        """The index and first event heard since the mark that wanted accepts,
        waiting up to timeout seconds for it."""
        for index in range(since, len(self.heard)):
            if wanted(self.heard[index]):
                return index, self.heard[index]
        self._run(timeout, wanted)
        for index in range(since, len(self.heard)):
            if wanted(self.heard[index]):
                return index, self.heard[index]
        raise CheckFailed(f"{what}: not heard within {timeout}s; heard instead: {self.summary(since)}")

    def focus_since(self, since):
        return [heard for heard in self.heard[since:] if heard.is_focus()]

    def summary(self, since):
        shown = [str(heard) for heard in self.heard[since:]
                 if not re.fullmatch(r"\d\d:\d\d:\d\d", heard.name)]  # not the clock's ticks
        return "; ".join(shown[-12:]) or "nothing"


def find(accessible, role=None, name=None):
    return [child for child, _ in descendants(accessible)
            if (role is None or child.getRoleName() == role) and (name is None or child.name == name)]


def only(found, what):
    expect(len(found) == 1, f"{len(found)} {what} found")
    return found[0]


def key_bindings(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getKeyBinding(index) for index in range(action.nActions)]


def tab_until(listener, reached, limit=30):
    """Presses Tab until reached(stop) holds; returns every focus event heard,
    one list a stop."""
    stops = []
    for _ in range(limit):
        since = listener.mark()
        key("Tab")
        listener.wait_for("a focus event after Tab", Heard.is_focus, since)
        listener.settle()
        # A control is announced twice, by focus: and by its focused state.
        stops.append(list({(heard.role, heard.name, heard.window): heard
                           for heard in listener.focus_since(since)}.values()))
        if reached(stops[-1][-1]):
            return stops
    raise CheckFailed(f"{limit} Tabs and never there; last stops: {[str(stop[-1]) for stop in stops[-5:]]}")


def check_windows(program):
    """Windows are frames, a modal one a dialog, and nothing inside them is a window."""
    with Program(program) as tablorama:
        main_window = tablorama.top_level(MAIN_TITLE)
        tablorama.open_tab_window()
        tab_window = tablorama.top_level(TAB_TITLE)
        top_levels = children(tablorama.application())
        saw(f"top-level windows: {[(window.getRoleName(), window.name) for window in top_levels]}")
        wrong = [f"{title} has role {window.getRoleName()}, not {role}"
                 for window, title, role in ((main_window, MAIN_TITLE, "frame"), (tab_window, TAB_TITLE, "dialog"))
                 if window.getRoleName() != role]
        nested = [" > ".join(f"{role} {name!r}" for role, name in path)
                  for window in (main_window, tab_window)
                  for child, path in descendants(window) if child.getRoleName() in WINDOW_ROLES]
        saw(f"objects with a window's role inside a window: {nested or 'none'}")
        wrong += [f"inside a window: {path}" for path in nested]
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


def status_bar(window, title):
    bars = find(window, role="status bar")
    if len(bars) != 1:
        roles = sorted({child.getRoleName() for child, _ in descendants(window)})
        raise CheckFailed(f"{len(bars)} status bars in {title}, whose roles are {roles}")
    bar = bars[0]
    saw(f"{title}'s status bar panels: {[(panel.getRoleName(), panel.name) for panel in children(bar)]}")
    return bar


def wait_for_panel_text(listener, bar, wanted, since, title):
    """A panel of the bar announces a new text that wanted accepts."""
    _, heard = listener.wait_for(
        f"a new text in a panel of {title}'s status bar",
        lambda heard: (heard.type == "object:property-change:accessible-name" and heard.parent == bar
                       and wanted(heard.name)), since)
    saw(f"{title}'s status bar announced {heard.role} {heard.name!r}")
    return heard


def check_status_bars(program):
    """Each window's status bar is one, and its panels read what they show."""
    with Listener() as listener, Program(program) as tablorama:
        main_window = tablorama.top_level(MAIN_TITLE)
        bar = status_bar(main_window, MAIN_TITLE)
        toolbar = find(main_window, role="tool bar")[0]
        first_button = next(child for child in children(toolbar) if "showing" in states(child))
        since = listener.mark()
        move_pointer(*extents(first_button).centre)
        hint = "Ouvrir fenetre Onglet"
        wait_for_panel_text(listener, bar, lambda text: text == hint, since, MAIN_TITLE)
        # The panels are the bar's labels; its hidden announcer speaks results.
        panels = [panel.name for panel in children(bar) if panel.getRoleName() == "label"]
        saw(f"with the pointer on toolbar button {first_button.name!r}: panels {panels}")
        expect(panels and panels[0] == hint, f"the first panel reads {panels[:1]}, not {hint!r}")

        tablorama.open_tab_window()
        tab_window = tablorama.top_level(TAB_TITLE)
        bar = status_bar(tab_window, TAB_TITLE)
        arrow = only(find(tab_window, name="Flèche bas"), "\"Flèche bas\"")
        since = listener.mark()
        click(*extents(arrow).centre)
        # The tab window says in its status bar which button was clicked.
        wait_for_panel_text(listener, bar, lambda text: "SpBtnDown" in text, since, TAB_TITLE)
        tablorama.quit()


MENU_ITEMS = [  # caption, shortcut
    ("Ouvrir", "Ctrl+O"),
    ("Quitter", "Ctrl+Q"),
    ("Police", "Ctrl+P"),
    ("Date & Heure", "Ctrl+D"),
    ("Géographie", "Ctrl+G"),
    ("Langage Pascal", "Ctrl+L"),
    ("Drag and Drop", "Ctrl+R"),
]


def check_menus(program):
    """Menu items are named by their caption and carry their shortcut as a key binding."""
    with Listener() as listener, Program(program) as tablorama:
        main_window = tablorama.top_level(MAIN_TITLE)
        since = listener.mark()
        key("alt+f")
        _, opened = listener.wait_for("focus in the opened menu \"Fichier\"",
                                      lambda heard: heard.is_focus() and heard.role == "menu item"
                                      and heard.name != "Fichier", since)
        saw(f"Alt+F: {opened}")
        wrong = [] if (opened.role, opened.name) == ("menu item", "Ouvrir") else [f"Alt+F announced {opened}"]
        items = find(main_window, role="menu item")
        for caption, shortcut in MENU_ITEMS:
            # Found by its caption alone, so that a name that says more is seen.
            matching = [item for item in items if item.name.split("\t")[0] == caption]
            if not matching:
                wrong.append(f"no menu item \"{caption}\"")
                continue
            for item in matching:
                bindings = key_bindings(item)
                saw(f"menu item {item.name!r}: key bindings {bindings}")
                if item.name != caption:
                    wrong.append(f"menu item named {item.name!r}, not {caption!r}")
                if not any(shortcut in binding for binding in bindings):
                    wrong.append(f"menu item {caption!r} has key bindings {bindings}, none with {shortcut}")
        expect(not wrong, "; ".join(wrong))
        # Out of the menu, its shortcuts work at once.
        key("Escape")
        tablorama.open_tab_window()
        tablorama.quit()


def focus_after_activation(listener, since, role, title):
    """The window's activation, then a focus event on a control inside it."""
    index, activated = listener.wait_for(f"the activation of {title}",
                                         lambda heard: heard.type == "window:activate" and heard.name == title, since)
    try:
        _, focused = listener.wait_for(f"focus announced in {title} after its activation",
                                       lambda heard: heard.is_focus() and heard.in_top_level(role, title), index + 1)
    except CheckFailed as failure:
        raise CheckFailed(f"{failure}; all heard from the start: {listener.summary(since)}") from None
    saw(f"{activated}, then {focused}")
    expect(activated.role == role, f"{title} activated as a {activated.role}, not a {role}")
    return focused


def check_focus_on_activation(program):
    """Opening the tab window announces its focused control, and so does opening it again."""
    with Listener() as listener, Program(program) as tablorama:
        since = listener.mark()
        tab = tablorama.open_tab_window()
        focused = focus_after_activation(listener, since, "dialog", TAB_TITLE)
        expect((focused.role, focused.name) == ("push button", "Test transtipage"),
               f"the tab window opened on {focused.role} {focused.name!r}")
        since = listener.mark()
        key("Tab")
        _, left_on = listener.wait_for("focus moved by Tab", lambda heard: heard.is_focus()
                                       and heard.name != "Test transtipage", since)
        since = listener.mark()
        tablorama.close_request(tab)
        tablorama.wait_tab_window_closed()
        # The main window holds no control that takes the focus: its
        # activation, as a frame, is what there is to announce.
        _, activated = listener.wait_for(f"the activation of {MAIN_TITLE}", lambda heard:
                                         heard.type == "window:activate" and heard.name == MAIN_TITLE, since)
        expect(activated.role == "frame", f"{MAIN_TITLE} activated as a {activated.role}, not a frame")
        since = listener.mark()
        key("ctrl+o")
        focused = focus_after_activation(listener, since, "dialog", TAB_TITLE)
        expect((focused.role, focused.name) == (left_on.role, left_on.name),
               f"the tab window opened again on {focused.role} {focused.name!r}, "
               f"not on {left_on.role} {left_on.name!r} where the focus was left")
        tablorama.quit()


GEO_STOPS = [  # role, name: what Tab must reach on the "Géographie" page
    ("radio button", "France"),
    ("combo box", "Pays à ajouter"),
    ("push button", "Ajouter"),
    ("push button", "MAJUSCULE"),
    ("push button", "minuscule"),
    ("push button", "Normal"),
]
POLICE_STOPS = [
    ("check box", "Gras"),
    ("check box", "Italique"),
    ("check box", "Souligné"),
    ("check box", "Barre"),
    ("text", "Texte à ajouter"),
    ("list", "Liste"),
    ("text", "Mémo"),
    ("push button", "Ajouter un element a la ListBox"),
    ("push button", "Ajouter au memo"),
    ("push button", "Charger un fichier dans le memo"),
    ("push button", "Police"),
]


def tour_page(listener, page, expected):
    """Tabs once round the tab window from its first control; every stop is
    announced as a named control of the dialog, and the page's controls are
    all reached, none checked."""
    is_first = lambda heard: heard.name == "Test transtipage"  # noqa: E731
    since = listener.mark()
    stops = tab_until(listener, is_first)
    saw(f"{page}: Tab stops {[f'{stop[-1].role} {stop[-1].name!r}' for stop in stops]}")
    wrong = []
    for heard in (heard for stop in stops for heard in stop):
        if not heard.name or heard.role in EMPTY_ROLES:
            wrong.append(f"{page}: a stop announced as {heard.role} {heard.name!r}")
        if not heard.in_top_level("dialog", TAB_TITLE):
            wrong.append(f"{page}: {heard.role} {heard.name!r} lies in {heard.where()}, not in the dialog")
    reached = {(heard.role, heard.name): heard for stop in stops for heard in stop}
    for role, name in expected:
        heard = reached.get((role, name))
        if heard is None:
            wrong.append(f"{page}: Tab never reached {role} {name!r}")
        elif "checked" in heard.states:
            wrong.append(f"{page}: {role} {name!r} checked before anyone checked it")
    return wrong + caret_before_focus(listener.heard[since:], page)


def caret_before_focus(heard_in_order, page):
    """A control entered by Tab tells of its focus before its caret or
    selection: told of the caret first, Orca takes the focus that follows
    for old news and says nothing."""
    first = {}
    for heard in heard_in_order:
        if heard.is_focus() or heard.type in TEXT_TYPES:
            first.setdefault((heard.role, heard.name), heard)
    return [f"{page}: {role} {name!r} told of its caret before its focus ({heard.type})"
            for (role, name), heard in first.items()
            if heard.type in TEXT_TYPES and any(h.is_focus() and (h.role, h.name) == (role, name)
                                                for h in heard_in_order)]


def check_tab_tour(program):
    """Tab through the "Géographie" page, then through every control of the "Police" page."""
    with Listener() as listener, Program(program) as tablorama:
        tablorama.open_tab_window()
        tab_window = tablorama.top_level(TAB_TITLE)
        wrong = tour_page(listener, "Géographie", GEO_STOPS)
        since = listener.mark()
        key("alt+p")
        listener.wait_for("the page tab \"Police\" announced",
                          lambda heard: heard.type == "object:state-changed:selected" and heard.name == "Police"
                          and heard.role == "page tab", since)
        tab_window.clear_cache()
        tab_list = only(find(tab_window, role="page tab list"), "page tab lists")
        # Qt marks the current tab focused rather than selected.
        current = [tab.name for tab in children(tab_list)
                   if tab.getRoleName() == "page tab" and {"selected", "focused"} & states(tab)]
        police = only(find(tab_list, role="page tab", name="Police"), "page tabs \"Police\"")
        bindings = key_bindings(police)
        saw(f"Alt+P: page tab list {tab_list.name!r}, current tabs {current}, "
            f"key bindings of 'Police' {bindings}")
        if current != ["Police"]:
            wrong.append(f"after Alt+P the current page tabs are {current}")
        if not any("Alt+P" in binding for binding in bindings):
            wrong.append(f"the page tab \"Police\" has key bindings {bindings}, none with Alt+P")
        wrong += tour_page(listener, "Police", POLICE_STOPS)
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


ARROWS = ["Flèche gauche", "Flèche haut", "Flèche bas", "Flèche droite"]


def check_arrows(program):
    """The arrow buttons are checkable, and a click checks the one clicked only."""
    with Listener() as listener, Program(program) as tablorama:
        tablorama.open_tab_window()
        tab_window = tablorama.top_level(TAB_TITLE)
        arrows = {name: only(find(tab_window, name=name), f"\"{name}\"") for name in ARROWS}

        def checked():
            tab_window.clear_cache()
            return [name for name, arrow in arrows.items() if "checked" in states(arrow)]
        saw(f"arrows: {[(name, arrow.getRoleName()) for name, arrow in arrows.items()]}, checked {checked()}")
        wrong = [f"{name} has role {arrow.getRoleName()}" for name, arrow in arrows.items()
                 if arrow.getRoleName() not in ("radio button", "check box")]
        if checked():
            wrong.append(f"checked before any click: {checked()}")
        since = listener.mark()
        click(*extents(arrows["Flèche bas"]).centre)
        listener.wait_for("\"Flèche bas\" checked",
                          lambda heard: heard.type == "object:state-changed:checked" and heard.detail1 == 1
                          and heard.name == "Flèche bas", since)
        saw(f"after a click on Flèche bas: checked {checked()}")
        if checked() != ["Flèche bas"]:
            wrong.append(f"checked after a click on Flèche bas: {checked()}")
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


def check_calendar(program):
    """An arrow key in the calendar selects a day and announces it."""
    with Listener() as listener, Program(program) as tablorama:
        tablorama.open_tab_window()
        tab_window = tablorama.top_level(TAB_TITLE)
        key("alt+d")
        stops = tab_until(listener, lambda heard: heard.name == "Calendrier", limit=10)
        calendar = only(find(tab_window, name="Calendrier"), "calendars")
        saw(f"Tab stops to the calendar: {[str(stop[-1]) for stop in stops]}")

        def selected_days():
            tab_window.clear_cache()
            return [cell.name for cell in children(calendar)
                    if cell.getRoleName() == "table cell" and "selected" in states(cell)]
        before = selected_days()
        since = listener.mark()
        key("Right")
        _, day = listener.wait_for("focus on a day of the calendar",
                                   lambda heard: heard.is_focus() and heard.role == "table cell", since)
        after = selected_days()
        saw(f"selected before {before}; Right announced {day} with states {sorted(day.states)}; "
            f"selected after {after}")
        wrong = []
        if not day.name.isdigit():
            wrong.append(f"the announced cell is named {day.name!r}, not a day")
        if after != [day.name] or after == before:
            wrong.append(f"selected days went from {before} to {after}, announced {day.name!r}")
        if not {"selected", "focused"} & day.states:
            wrong.append("the announced cell is neither selected nor focused")
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


def tree_rows(tree):
    """The items of a tree view, top to bottom, each with the item it is
    nested under (None at the top). Qt 6.4 gives a tree's items to AT-SPI as
    one flat run of cells, with no level nor parent: the nesting is read from
    their indentation, as it shows on the screen."""
    rows = []
    for item in children(tree):
        if item.getRoleName() != "table cell":
            continue  # the hidden column header
        left = extents(item).x
        parent = next((row for row in reversed(rows) if row["left"] < left), None)
        rows.append({"item": item, "name": item.name, "states": states(item), "left": left, "parent": parent})
    return rows


ACTIONS_HEADING = "Vos actions, la plus récente d'abord"


def check_code_window(program):
    """Pressed, MAJUSCULE is the user's latest action; F1 then opens a dialog
    "Code" whose tree selects, as its current item, and speaks the first run
    of that action, nested under the action, itself the first under the
    heading of the user's actions; a read-only text holds the run's whole
    function; Escape closes the dialog and MAJUSCULE has the focus again."""
    with Listener() as listener, Program(program) as tablorama:
        tablorama.open_tab_window()
        tab_until(listener, lambda heard: heard.name == "MAJUSCULE", limit=10)
        since = listener.mark()
        key("space")
        listener.wait_for("MAJUSCULE's result announced", is_announcement, since)
        handler = "TfrmOnglet::btnMajusculeClick"
        run_name = f"btnMajuscule.OnClick → {handler}(Sender = btnMajuscule)"
        since = listener.mark()
        key("F1")
        focused = focus_after_activation(listener, since, "dialog", CODE_TITLE)
        # What a screen reader speaks is the last focus told of once the
        # window is active: the run, not the tree alone.
        shown, _ = listener.wait_for("the code window's activation", lambda heard: heard.type == "window:activate"
                                     and heard.name == CODE_TITLE, since)
        try:
            listener.wait_for(f"focus on the item {run_name!r}", lambda heard: heard.is_focus()
                              and heard.name == run_name, shown + 1)
        except CheckFailed:
            pass  # told below, with the rest
        listener.settle()
        spoken = listener.focus_since(shown + 1)[-1]
        code_window = tablorama.top_level(CODE_TITLE)
        tree = only(find(code_window, role="tree", name="Événements"), "trees \"Événements\"")
        rows = tree_rows(tree)
        selected = [row for row in rows if "selected" in row["states"]]
        view = only(find(code_window, role="text", name="Gestionnaire"), "texts \"Gestionnaire\"")
        lines = view.queryText().getText(0, -1).split("\n")
        ancestry = []
        for row in selected[:1]:
            while row is not None:
                ancestry.append(row)
                row = row["parent"]
        saw(f"F1 after MAJUSCULE: focus on {focused.role} {focused.name!r}, lastly on {spoken.role} {spoken.name!r}; "
            f"the tree's first rows {[(row['name'], row['left']) for row in rows[:4]]}; selected "
            f"{[(row['name'], sorted(row['states'])) for row in selected]}, nested under "
            f"{[(row['name'], sorted(row['states'])) for row in ancestry[1:]]}; "
            f"text {view.name!r} with states {sorted(states(view))}, {len(lines)} lines from {lines[0]!r} "
            f"to {lines[-1]!r}")
        wrong = []
        if (spoken.role, spoken.name) != ("table cell", run_name):
            wrong.append(f"once the window is active, the focus is last told to be on {spoken.role} "
                         f"{spoken.name!r}, not on the item {run_name!r}")
        if [row["name"] for row in selected] != [run_name]:
            wrong.append(f"the tree selects {[row['name'] for row in selected]}, not {run_name!r}")
        elif not {"focused", "selectable"} <= selected[0]["states"]:
            wrong.append(f"the selected run is not the current item: {sorted(selected[0]['states'])}")
        if len(ancestry) != 3:
            wrong.append(f"the selected run is nested {len(ancestry) - 1} deep, not under an action under a heading")
        else:
            _, action, heading = ancestry
            if not re.fullmatch(r"Espace, à \d\d:\d\d:\d\d", action["name"]):
                wrong.append(f"the run is nested under {action['name']!r}, not under the press of Space")
            if not {"expandable", "expanded"} <= action["states"]:
                wrong.append(f"the action is not shown expanded: {sorted(action['states'])}")
            if heading["name"] != ACTIONS_HEADING or "selectable" in heading["states"]:
                wrong.append(f"the action is under {heading['name']!r} {sorted(heading['states'])}, "
                             f"not the heading {ACTIONS_HEADING!r}, which cannot be selected")
            first_action = next((row for row in rows if row["parent"] is heading), None)
            if first_action is not action:
                wrong.append(f"the first action under the heading is {first_action and first_action['name']!r}, "
                             f"not the latest one")
        if "read only" not in states(view) or "editable" in states(view):
            wrong.append(f"the code is not read-only text: {sorted(states(view))}")
        code_lines = [line for line in lines if not line.lstrip().startswith("//")]
        if not (code_lines[0].startswith(f"void {handler}(") and lines[-1] == "}"):
            wrong.append(f"the code runs from {code_lines[0]!r} to {lines[-1]!r}, not through the whole of {handler}")
        expect(not wrong, "; ".join(wrong))
        since = listener.mark()
        key("Escape")
        tablorama.wait_code_window_closed()
        _, back = listener.wait_for(f"focus back in {TAB_TITLE}",
                                    lambda heard: heard.is_focus() and heard.in_top_level("dialog", TAB_TITLE), since)
        saw(f"after Escape: {back}")
        expect((back.role, back.name) == ("push button", "MAJUSCULE"),
               f"the focus came back on {back.role} {back.name!r}, not on MAJUSCULE")
        tablorama.quit()


def check_follow_code(program):
    """In the code window, the caret put on RewriteNames in MAJUSCULE's
    handler and F2 pressed, the read-only text "Gestionnaire" holds
    RewriteNames whole, the place label names its file and line, the path
    line names both functions, and the buttons that go back and forward are
    named; Alt+Left brings the handler back."""
    with Listener() as listener, Program(program) as tablorama:
        tablorama.open_tab_window()
        tab_until(listener, lambda heard: heard.name == "MAJUSCULE", limit=10)
        key("space")
        since = listener.mark()
        key("F1")
        focus_after_activation(listener, since, "dialog", CODE_TITLE)
        code_window = tablorama.top_level(CODE_TITLE)
        view = only(find(code_window, role="text", name="Gestionnaire"), "texts \"Gestionnaire\"")
        text = view.queryText()
        code = text.getText(0, -1)
        call = code.find("RewriteNames(")
        expect(call >= 0, f"no call of RewriteNames in {code!r}")
        # Where a screen reader user would have moved the caret, by line and word.
        tab_until(listener, lambda heard: heard.role == "text" and heard.name == "Gestionnaire", limit=12)
        text.setCaretOffset(call + 2)
        listener.settle()
        key("F2")
        wait_until("the followed definition", lambda: "void RewriteNames(" in view.queryText().getText(0, -1))
        followed = view.queryText().getText(0, -1)
        labels = [label.name for label in find(code_window, role="label")]
        buttons = [button.name for button in find(code_window, role="push button")]
        saw(f"after F2: {followed.splitlines()[:3]}...; labels {labels}; buttons {buttons}")
        wrong = []
        if not followed.rstrip().endswith("}"):
            wrong.append("the followed function is not shown whole")
        if not any(re.fullmatch(r"UOnglet/Geo\.cpp:\d+", name) for name in labels):
            wrong.append(f"no place label names UOnglet/Geo.cpp: {labels}")
        if "btnMajusculeClick › RewriteNames" not in labels:
            wrong.append(f"no path line \"btnMajusculeClick › RewriteNames\" among {labels}")
        for name in ("Précédent", "Suivant"):
            if name not in buttons:
                wrong.append(f"no button named {name!r} among {buttons}")
        key("alt+Left")
        wait_until("the handler back", lambda: "btnMajusculeClick(" in view.queryText().getText(0, -1))
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


def is_announcement(heard):
    """What Orca speaks whatever has the focus: a notification shown."""
    return heard.type == SHOWING and heard.detail1 == 1 and heard.role == "notification"


def announced(listener, since, what, text, within, starts=False):
    """The one notification heard since the mark, whose name is text (or
    starts with it), and no focus event but on the control acted on (within)
    or its items: the focus stays where it was."""
    wanted = lambda heard: is_announcement(heard) and (heard.name.startswith(text) if starts  # noqa: E731
                                                       else heard.name == text)
    listener.wait_for(f"{what}: a notification {text!r}", wanted, since)
    listener.settle(0.5)
    heard = [heard for heard in listener.heard[since:] if is_announcement(heard)]
    moved = [h for h in listener.focus_since(since)
             if (h.role, h.name) != (within.getRoleName(), within.name) and h.parent != within]
    saw(f"{what}: notifications {[h.name for h in heard]} in {[h.where() for h in heard]}; "
        f"focus events {[str(h) for h in moved] or 'none'}")
    wrong = [] if len(heard) == 1 else [f"{what}: {len(heard)} notifications {[h.name for h in heard]}"]
    wrong += [f"{what}: the focus moved to {h.role} {h.name!r}" for h in moved]
    return heard[-1].name, wrong


def check_announcements(program):
    """Results shown away from the focus are shown as a notification, as
    Orca hears them, once an action and with the focus left in place:
    "Test transtipage" each time it is pressed, and "Quel Jour ?"."""
    with Listener() as listener, Program(program) as tablorama:
        tablorama.open_tab_window()
        tab_window = tablorama.top_level(TAB_TITLE)
        button = only(find(tab_window, role="push button", name="Test transtipage"), "\"Test transtipage\"")
        wrong = []
        for press in ("first", "second"):
            since = listener.mark()
            key("space")  # the tab window opens on "Test transtipage"
            _, more = announced(listener, since, f"\"Test transtipage\", {press} press", "Transtipage incorrect",
                                button)
            wrong += more
        key("alt+l")
        tab_until(listener, lambda heard: heard.name == "Quel Jour ?", limit=10)
        tab_window.clear_cache()
        button = only(find(tab_window, role="push button", name="Quel Jour ?"), "\"Quel Jour ?\"")
        since = listener.mark()
        key("space")
        sentence, more = announced(listener, since, "\"Quel Jour ?\"", "Le jour tiré au sort est le ", button,
                                   starts=True)
        wrong += more
        tab_window.clear_cache()
        label = [label.name for label in find(tab_window, role="label") if label.name == sentence]
        if not label:
            wrong.append(f"the notification {sentence!r} is not what a label of the page shows")
        # The clock ticks every second, and is never spoken.
        since = listener.mark()
        listener.settle(1.5)
        ticks = [heard.name for heard in listener.heard[since:] if is_announcement(heard)]
        if ticks:
            wrong.append(f"spoken while nobody did anything: {ticks}")
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


def list_items(window, name):
    window.clear_cache()
    box = only(find(window, role="list", name=name), f"lists \"{name}\"")
    return box, [item.name for item in children(box) if item.getRoleName() == "list item"]


def error_box(tablorama):
    """The top-level window, other than the program's, that shows a list
    index error, or None."""
    for window in children(tablorama.application()):
        if window.name not in (MAIN_TITLE, TAB_TITLE, CODE_TITLE) and any(
                child.name.startswith("Indice de liste hors limites (-1)") for child, _ in descendants(window)):
            return window
    return None


def check_moves_without_drag(program):
    """Alt+Right moves "Départ 3" over and leaves the focus in "Départ";
    again, with nothing selected, it gives the list index error box and
    moves nothing; a double-click on "Arrivée 2" moves it over too."""
    with Listener() as listener, Program(program) as tablorama:
        tablorama.open_tab_window("ctrl+r")
        tab_window = tablorama.top_level(TAB_TITLE)
        tab_until(listener, lambda heard: heard.name == "Départ", limit=10)
        key("Home", "Down", "Down")
        _, before = list_items(tab_window, "Départ")
        _, other_before = list_items(tab_window, "Arrivée")
        wrong = []

        since = listener.mark()
        key("alt+Right")
        _, more = announced(listener, since, "Alt+Right", "Départ 3", list_items(tab_window, "Départ")[0])
        wrong += more
        departures, departures_now = list_items(tab_window, "Départ")
        _, arrivals_now = list_items(tab_window, "Arrivée")
        selected = [item.name for item in children(departures) if "selected" in states(item)]
        saw(f"Alt+Right: Départ {before} -> {departures_now}, Arrivée {other_before} -> {arrivals_now}, "
            f"selected in Départ {selected}")
        if departures_now != [item for item in before if item != "Départ 3"] or \
                arrivals_now != other_before + ["Départ 3"]:
            wrong.append(f"Alt+Right left Départ {departures_now} and Arrivée {arrivals_now}")
        if selected:
            wrong.append(f"after the move Départ still selects {selected}")

        key("alt+Right")
        box = wait_until("the list index error box", lambda: error_box(tablorama))
        saw(f"Alt+Right with nothing selected: {box.getRoleName()} {box.name!r}")
        key("Return")
        wait_until("the error box closed", lambda: error_box(tablorama) is None)
        if list_items(tab_window, "Départ")[1] != departures_now or \
                list_items(tab_window, "Arrivée")[1] != arrivals_now:
            wrong.append("the move with nothing selected changed the lists")

        arrivals, _ = list_items(tab_window, "Arrivée")
        item = only([item for item in children(arrivals) if item.name == "Arrivée 2"], "items \"Arrivée 2\"")
        x, y = extents(item).centre
        since = listener.mark()
        run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")
        _, more = announced(listener, since, "a double-click on Arrivée 2", "Arrivée 2", arrivals)
        wrong += more
        _, departures_after = list_items(tab_window, "Départ")
        _, arrivals_after = list_items(tab_window, "Arrivée")
        saw(f"double-click on Arrivée 2: Départ {departures_after}, Arrivée {arrivals_after}")
        if departures_after != departures_now + ["Arrivée 2"] or \
                arrivals_after != [name for name in arrivals_now if name != "Arrivée 2"]:
            wrong.append(f"the double-click left Départ {departures_after} and Arrivée {arrivals_after}")
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


def select_row(listener, table, row, limit=40):
    """Down (or Up) until the table selects the row, as a user moves there."""
    grid = table.queryTable()
    for _ in range(limit):
        table.clear_cache()
        selected = list(grid.getSelectedRows())
        if selected == [row]:
            return
        since = listener.mark()
        key("Down" if not selected or selected[0] < row else "Up")
        listener.wait_for("a focus event in the table", lambda heard: heard.is_focus() and heard.parent == table,
                          since)
    raise CheckFailed(f"{limit} arrow keys and row {row} never selected: {list(grid.getSelectedRows())}")


def check_inspector(program):
    """Ctrl+Shift+I in the main window opens the inspector, whose table
    "Propriétés" reads as rows of a name cell and a value cell under the
    titles "Propriété" and "Valeur": "Caption", "Tablorama". The main
    window's Caption typed in from the keyboard (the row chosen, Enter, the
    text, Enter) renames the window, and the line of C++ that does the same
    is announced as one notification, the focus left in the table; the
    read-only text "Code équivalent" holds that line as its text, under a
    name of its own."""
    with Listener() as listener, Program(program) as tablorama:
        tablorama.open_inspector()
        inspector = tablorama.top_level(INSPECTOR_TITLE)
        table = only(find(inspector, role="table", name="Propriétés"), "tables \"Propriétés\"")
        titles, rows = column_titles(table), table_rows(table)
        saw(f"table {table.name!r}: titles {titles}, rows {rows}")
        wrong = []
        if titles != ["Propriété", "Valeur"]:
            wrong.append(f"the columns are titled {titles}")
        if not rows or any(len(row) != 2 or not row[0] for row in rows):
            wrong.append(f"the rows are not a name and a value each: {rows}")
        if ["Caption", MAIN_TITLE] not in rows:
            wrong.append(f"no row reads \"Caption\", {MAIN_TITLE!r}")
        expect(not wrong, "; ".join(wrong))

        caption = rows.index(["Caption", MAIN_TITLE])
        def in_table(heard):
            return heard.parent == table or (heard.role, heard.name) == ("table", table.name)
        tab_until(listener, in_table, limit=10)
        select_row(listener, table, caption)
        typed = "Tablorama inspecte"
        key("Return")
        key("ctrl+a")
        run("xdotool", "type", "--delay", "30", typed)
        since = listener.mark()
        key("Return")
        _, heard = listener.wait_for("the edit's notification", is_announcement, since)
        listener.settle(0.5)
        spoken = [h.name for h in listener.heard[since:] if is_announcement(h)]
        moved = [str(h) for h in listener.focus_since(since) if not in_table(h)]
        inspector.clear_cache()
        code = only([text for text in find(inspector, role="text") if "read only" in states(text)],
                    "read-only texts")
        line = code.queryText().getText(0, -1)
        titled = wait_until("the main window renamed", lambda: tablorama.top_level(typed))
        saw(f"notifications {spoken} in {heard.where()}; focus events away from the table {moved or 'none'}; "
            f"text {code.name!r} holds {line!r}; main window named {titled.name!r}")
        if len(spoken) != 1:
            wrong.append(f"{len(spoken)} notifications after the edit")
        if moved:
            wrong.append(f"the focus left the table: {moved}")
        if not (line.startswith("frmPrincipale->SetCaption(") and typed in line and line.endswith(");")):
            wrong.append(f"the text holds {line!r}, not the line that sets frmPrincipale's Caption to {typed!r}")
        elif line not in heard.name:
            wrong.append(f"the notification {heard.name!r} does not hold the line {line!r}")
        if code.name.rstrip(" :") != "Code équivalent":
            wrong.append(f"the text is named {code.name!r}, not by its label \"Code équivalent :\"")
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


ACCESSIBILITY_CHECKS = {
    "a11y_windows": check_windows,
    "a11y_status_bars": check_status_bars,
    "a11y_menus": check_menus,
    "a11y_focus_on_activation": check_focus_on_activation,
    "a11y_tab_tour": check_tab_tour,
    "a11y_arrows": check_arrows,
    "a11y_calendar": check_calendar,
    "a11y_code_window": check_code_window,
    "a11y_follow_code": check_follow_code,
    "a11y_announcements": check_announcements,
    "a11y_moves_without_drag": check_moves_without_drag,
    "a11y_inspector": check_inspector,
}

if __name__ == "__main__":
    sys.exit(main(ACCESSIBILITY_CHECKS))
