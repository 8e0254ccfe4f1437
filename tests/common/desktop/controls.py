#!/usr/bin/python3
"""The program's controls found by role and name over the accessibility bus,
for the scripts that drive it with xdotool: a control moved elsewhere on its
page changes nothing for them.

Usage (Debian's python3, which has pyatspi; the program must run with the
accessibility bridge on):
  controls.py centre PID WINDOW ROLE NAME
      prints "X Y", the centre in screen pixels of the one showing object
      of that role and name in the window titled WINDOW, once it shows
      (10 s at most)
  controls.py box PID WINDOW ROLE NAME
      prints "X Y WIDTH HEIGHT", the same object's rectangle on the screen
  controls.py tab-to PID WINDOW ROLE NAME
      presses Tab until that control of the window has the keyboard focus,
      and not at all when it has it already; fails when the focus comes
      round or stays put
  controls.py caret-at PID WINDOW ROLE NAME TEXT
      tab-to that text control, then puts its caret at the start of the
      first place that holds TEXT, where a screen reader user would have
      moved it by line and word; fails when the text holds no TEXT
ROLE is AT-SPI's role name: "push button", "list item", "combo box", ...
Exit 0 on success, 1 with a message on stderr otherwise.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

# A view's current item says it is focused even when the view is not.
ITEMS = {"list item", "table cell", "tree item", "page tab"}
CHILDREN_READ = 400  # of one object: the items past those of a long list are no controls


class NotFound(Exception):
    pass


def walk(accessible, path=()):
    """(object, path) for each showing object below accessible, depth first."""
    for index in range(min(accessible.childCount, CHILDREN_READ)):
        child = accessible.getChildAtIndex(index)
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield child, path + (index,)
            yield from walk(child, path + (index,))


def top_level(pid, title):
    """The program's showing window of that title, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            for window in app:
                if window is not None and window.name == title and \
                        window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
    return None


def poll(pid, title, probe, seconds, failure):
    """probe(window)'s first true value, read again until it comes: the
    program registers late, and its tree changes while it is read."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            window = top_level(pid, title)
            value = probe(window) if window is not None else None
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise NotFound(failure())
        time.sleep(0.1)


def box(pid, title, role, name):
    def found(window):
        matches = [child for child, _ in walk(window) if (child.getRoleName(), child.name) == (role, name)]
        if len(matches) > 1:
            raise NotFound(f"{len(matches)} showing objects are {role} {name!r}")
        return matches
    control = poll(pid, title, found, 10, lambda: "none shows")[0]
    extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x, extents.y, extents.width, extents.height


def centre(pid, title, role, name):
    x, y, width, height = box(pid, title, role, name)
    return x + width // 2, y + height // 2


def focus(window):
    """((role, name) of every focused control from the window down, path of
    the deepest), or None: a widget whose focus proxy has the focus, an
    editable combo box's, says it has it too."""
    chain = [((child.getRoleName(), child.name), path) for child, path in walk(window)
             if child.getRoleName() not in ITEMS and child.getState().contains(pyatspi.STATE_FOCUSED)]
    return (tuple(control for control, _ in chain), chain[-1][1]) if chain else None


def moved_from(path):
    def probe(window):
        now = focus(window)
        return now if now is not None and now[1] != path else None
    return probe


def named(controls):
    """The innermost of the focused controls that has a name."""
    return next((control for control in reversed(controls) if control[1]), controls[-1])


def tab_to(pid, title, role, name):
    wanted = (role, name)
    controls, start = poll(pid, title, focus, 10, lambda: "no control has the focus")
    where, stops = start, []
    while wanted not in controls:
        if len(stops) == 40:
            raise NotFound(f"40 Tabs and never on {role} {name!r}; the last stops: {stops[-5:]}")
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        controls, where = poll(pid, title, moved_from(where), 3,
                               lambda: f"Tab left the focus on {named(controls)}")
        stops.append(named(controls))
        if where == start and wanted not in controls:
            raise NotFound(f"Tab came round without reaching {role} {name!r}; the stops: {stops}")


def caret_at(pid, title, role, name, wanted):
    """Once the control has the focus: its caret where wanted starts."""
    tab_to(pid, title, role, name)

    def placed(window):
        controls = [child for child, _ in walk(window) if (child.getRoleName(), child.name) == (role, name)]
        if len(controls) != 1:
            return None
        text = controls[0].queryText()
        at = text.getText(0, -1).find(wanted)
        if at < 0:
            return None
        text.setCaretOffset(at)
        return text.caretOffset == at
    poll(pid, title, placed, 10, lambda: f"its text holds no {wanted!r}, or its caret would not go there")


def main(arguments):
    commands = {"centre": 5, "box": 5, "tab-to": 5, "caret-at": 6}
    if not arguments or commands.get(arguments[0]) != len(arguments):
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    command, pid, title, role, name = arguments[0], int(arguments[1]), *arguments[2:5]
    try:
        if command == "centre":
            print(*centre(pid, title, role, name))
        elif command == "box":
            print(*box(pid, title, role, name))
        elif command == "caret-at":
            caret_at(pid, title, role, name, arguments[5])
        else:
            tab_to(pid, title, role, name)
    except NotFound as error:
        print(f"controls.py {command} {role} {name!r} in {title!r}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
