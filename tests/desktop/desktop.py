#!/usr/bin/python3
"""The real program on a desktop, read from outside as openbox sees it.

Also the helpers the accessibility checks share: the program's process, its
windows, keys and clicks, and its accessibility tree.

Usage, inside session.sh:  desktop.py CHECK PROGRAM
"""
import re
import subprocess
import sys
import time
from dataclasses import dataclass

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

MAIN_TITLE = "Tablorama"
TAB_TITLE = "frmOnglet"
CODE_TITLE = "Code"
INSPECTOR_TITLE = "Inspecteur"
WINDOW_ROLES = {"frame", "window", "dialog"}


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def saw(message):
    """What the check read, printed whether it passes or not."""
    print(f"  saw: {message}", flush=True)


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True, timeout=30)
    if done.returncode != 0:
        raise CheckFailed(f"{' '.join(command)} ended with {done.returncode}: {done.stderr.strip()}")
    return done.stdout


def wait_until(what, probe, timeout=5.0):
    """Polls probe until it gives a true value, and returns that value;
    fails after timeout seconds with the last value it gave."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise CheckFailed(f"{what}: still {value!r} after {timeout}s")
        time.sleep(0.05)


def stays_so(probe, seconds):
    """True when probe stays true for the given time."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not probe():
            return False
        time.sleep(0.05)
    return True


# --- geometry


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    @property
    def area(self):
        return self.width * self.height

    def intersect(self, other):
        x, y = max(self.x, other.x), max(self.y, other.y)
        right, bottom = min(self.right, other.right), min(self.bottom, other.bottom)
        return Rect(x, y, right - x, bottom - y) if right > x and bottom > y else None

    def minus(self, other):
        """The parts of this rectangle outside other: up to four bands."""
        overlap = self.intersect(other)
        if overlap is None:
            return [self]
        bands = [
            Rect(self.x, self.y, self.width, overlap.y - self.y),
            Rect(self.x, overlap.bottom, self.width, self.bottom - overlap.bottom),
            Rect(self.x, overlap.y, overlap.x - self.x, overlap.height),
            Rect(overlap.right, overlap.y, self.right - overlap.right, overlap.height),
        ]
        return [band for band in bands if band.width > 0 and band.height > 0]

    def __str__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


SCREEN = Rect(0, 0, 1024, 768)  # session.sh's Xvfb


# --- the window manager's view


def window_ids(name, window=None):
    """The windows a property of a window (the root by default) names, or []."""
    where = ["-root"] if window is None else ["-id", hex(window)]
    text = run("xprop", *where, name)
    if "#" not in text:
        return []
    return [int(word.strip(), 16) for word in text.split("#", 1)[1].split(",") if word.strip()]


def atoms(window, name):
    """The atoms a property of a window holds, in order, or []."""
    text = run("xprop", "-id", hex(window), name)
    if "=" not in text:
        return []
    return [word.strip() for word in text.split("=", 1)[1].split(",")]


def icon_size(window):
    """The size of the first icon in _NET_WM_ICON, as "WxH", or None."""
    # Its first two numbers are all it takes: xprop would draw every icon.
    text = run("xprop", "-id", hex(window), "-len", "8", "_NET_WM_ICON")
    found = re.search(r"Icon \((\d+) x (\d+)\)", text)
    return f"{found[1]}x{found[2]}" if found else None


def active_window():
    ids = window_ids("_NET_ACTIVE_WINDOW")
    return ids[0] if ids else None


def stacking():
    """Managed windows, bottom to top."""
    return window_ids("_NET_CLIENT_LIST_STACKING")


def managed_window(title):
    """The id of the managed window with that title, or None."""
    for line in run("wmctrl", "-l").splitlines():
        fields = line.split(None, 3)
        if len(fields) == 4 and fields[3] == title:
            return int(fields[0], 16)
    return None


def is_viewable(window):
    done = subprocess.run(["xwininfo", "-id", hex(window)], capture_output=True, text=True)
    return done.returncode == 0 and "Map State: IsViewable" in done.stdout


def shown_window(title):
    window = managed_window(title)
    return window if window is not None and is_viewable(window) else None


def client_rect(window):
    values = {}
    for line in run("xwininfo", "-id", hex(window)).splitlines():
        label, _, value = line.strip().partition(":")
        values[label] = value.strip()
    return Rect(int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))


def frame_rect(window):
    """The window with openbox's frame around it (_NET_FRAME_EXTENTS)."""
    text = run("xprop", "-id", hex(window), "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(value) for value in text.split("=", 1)[1].split(","))
    client = client_rect(window)
    return Rect(client.x - left, client.y - top, client.width + left + right, client.height + top + bottom)


def describe(window):
    names = {window_id: title for window_id, title in
             ((managed_window(title), title) for title in (MAIN_TITLE, TAB_TITLE, CODE_TITLE, INSPECTOR_TITLE))
             if window_id is not None}
    return f"{names.get(window, '?')} ({hex(window)})" if window is not None else "none"


# --- keyboard, pointer, pixels


def key(*keys):
    run("xdotool", "key", "--delay", "30", *keys)


def click(x, y):
    run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")


def move_pointer(x, y):
    run("xdotool", "mousemove", "--sync", str(x), str(y))


def capture(rect):
    """The screen's pixels in rect, as RGB bytes."""
    done = subprocess.run(["import", "-silent", "-window", "root", "-crop", str(rect), "-depth", "8", "rgb:-"],
                          capture_output=True, timeout=30)
    if done.returncode != 0:
        raise CheckFailed(f"import failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def settled_capture(rect, timeout=3.0):
    """A capture once two in a row agree: the window has finished painting."""
    last = capture(rect)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        time.sleep(0.1)
        current = capture(rect)
        if current == last:
            return current
        last = current
    raise CheckFailed(f"the pixels of {rect} kept changing for {timeout}s")


# --- the accessibility tree


def children(accessible):
    return [child for child in accessible if child is not None]


def descendants(accessible, path=()):
    """(object, path of (role, name) from the top) for everything below accessible."""
    for child in children(accessible):
        here = path + ((child.getRoleName(), child.name),)
        yield child, here
        yield from descendants(child, here)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Rect(box.x, box.y, box.width, box.height)


def states(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def table_rows(table):
    """A table's rows as the Table interface reads them: the names of each
    row's cells, left to right."""
    grid = table.queryTable()
    return [[grid.getAccessibleAt(row, column).name for column in range(grid.nColumns)]
            for row in range(grid.nRows)]


def column_titles(table):
    grid = table.queryTable()
    return [header.name if header is not None else None
            for header in (grid.getColumnHeader(column) for column in range(grid.nColumns))]


def window_ancestor(accessible):
    """The nearest object above accessible with a window's role, or None."""
    parent = accessible.parent
    while parent is not None and parent.getRoleName() != "application":
        if parent.getRoleName() in WINDOW_ROLES:
            return parent
        parent = parent.parent
    return None


class Program:
    """The program, started fresh, ended by the check; killed if left over."""

    def __init__(self, path):
        self.process = subprocess.Popen([path])
        self._application = None
        try:
            self.main = wait_until(f"the window \"{MAIN_TITLE}\" shown", lambda: shown_window(MAIN_TITLE), 20)
            wait_until("the main window active", lambda: active_window() == self.main)
        except BaseException:
            self.__exit__()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def alive(self):
        return self.process.poll() is None

    def open_tab_window(self, shortcut="ctrl+g"):
        key(shortcut)
        tab = wait_until(f"the window \"{TAB_TITLE}\" shown", lambda: shown_window(TAB_TITLE))
        wait_until("the tab window active", lambda: active_window() == tab)
        return tab

    def wait_tab_window_closed(self):
        wait_until("the tab window hidden", lambda: shown_window(TAB_TITLE) is None)

    def open_code_window(self):
        """F1 in the active window."""
        key("F1")
        code = wait_until(f"the window \"{CODE_TITLE}\" shown", lambda: shown_window(CODE_TITLE))
        wait_until("the code window active", lambda: active_window() == code)
        return code

    def wait_code_window_closed(self):
        wait_until("the code window hidden", lambda: shown_window(CODE_TITLE) is None)

    def open_inspector(self):
        """Ctrl+Shift+I in the active window."""
        key("ctrl+shift+i")
        inspector = wait_until(f"the window \"{INSPECTOR_TITLE}\" shown", lambda: shown_window(INSPECTOR_TITLE))
        wait_until("the inspector active", lambda: active_window() == inspector)
        return inspector

    def close_request(self, window):
        run("wmctrl", "-i", "-c", hex(window))

    def quit(self):
        """Ctrl+Q in the main window: the program must end with 0."""
        if shown_window(INSPECTOR_TITLE) is not None:
            self.close_request(shown_window(INSPECTOR_TITLE))
            wait_until("the inspector hidden", lambda: shown_window(INSPECTOR_TITLE) is None)
        if shown_window(CODE_TITLE) is not None:
            self.close_request(shown_window(CODE_TITLE))
            self.wait_code_window_closed()
        if shown_window(TAB_TITLE) is not None:
            self.close_request(shown_window(TAB_TITLE))
            self.wait_tab_window_closed()
        wait_until("the main window active before Ctrl+Q", lambda: active_window() == self.main)
        key("ctrl+q")
        try:
            code = self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise CheckFailed("the program still ran 10s after Ctrl+Q") from None
        saw(f"exit code after Ctrl+Q: {code}")
        expect(code == 0, f"the program ended with {code}")

    def application(self):
        """The program's accessible application, found by its process id."""
        if self._application is None:
            def find():
                for application in children(pyatspi.Registry.getDesktop(0)):
                    try:
                        if application.get_process_id() == self.process.pid:
                            return application
                    except GLib.Error:
                        pass
                return None
            self._application = wait_until("the program on the accessibility bus", find, 10)
        self._application.clear_cache()
        return self._application

    def top_level(self, title):
        return wait_until(f"the accessible window \"{title}\"",
                          lambda: next((window for window in children(self.application()) if window.name == title),
                                       None))


# --- the window manager's checks


def check_transient(program):
    """The tab window belongs to the main window for the window manager."""
    with Program(program) as tablorama:
        tab = tablorama.open_tab_window()
        owners = window_ids("WM_TRANSIENT_FOR", tab)
        saw(f"WM_TRANSIENT_FOR of {TAB_TITLE} ({hex(tab)}): {[hex(owner) for owner in owners] or 'not set'}; "
            f"{MAIN_TITLE} is {hex(tablorama.main)}")
        expect(owners == [tablorama.main], "the tab window is not transient for the main window")
        tablorama.quit()


def check_stacking(program):
    """A click on the main window leaves the tab window active and above it."""
    with Program(program) as tablorama:
        tab = tablorama.open_tab_window()
        main_frame, tab_frame = frame_rect(tablorama.main), frame_rect(tab)
        uncovered = client_rect(tablorama.main).minus(tab_frame)
        saw(f"frames: {MAIN_TITLE} {main_frame}, {TAB_TITLE} {tab_frame}; "
            f"parts of the main window's client area left uncovered: {[str(part) for part in uncovered]}")
        expect(uncovered, "the tab window covers the whole main window")
        x, y = max(uncovered, key=lambda part: part.area).centre
        click(x, y)

        def tab_window_on_top():
            order = stacking()
            return (tab in order and tablorama.main in order and order.index(tab) > order.index(tablorama.main)
                    and active_window() == tab)
        # A raise or a change of focus follows the click at once.
        kept = stays_so(tab_window_on_top, 1.0)
        saw(f"after a click at {x},{y}: stacking bottom to top {[describe(window) for window in stacking()]}, "
            f"active {describe(active_window())}")
        expect(kept, "the tab window is no longer the active window above the main window")
        tablorama.quit()


def check_close_request(program):
    """Closing the main window while the tab window is shown is refused."""
    with Program(program) as tablorama:
        tab = tablorama.open_tab_window()
        tablorama.close_request(tablorama.main)
        survived = stays_so(lambda: tablorama.alive() and shown_window(TAB_TITLE) == tab, 1.5)
        saw(f"1.5s after the main window's close request: program "
            f"{'running' if tablorama.alive() else f'ended with {tablorama.process.returncode}'}, "
            f"tab window {'shown' if shown_window(TAB_TITLE) else 'gone'}")
        expect(survived, "the main window's close request ended the program or closed the tab window")
        tablorama.close_request(tab)
        tablorama.wait_tab_window_closed()
        wait_until("the main window shown again", lambda: shown_window(MAIN_TITLE) == tablorama.main)
        tablorama.quit()


def crop(pixels, within, part):
    """The RGB bytes of part, cut from a capture of within."""
    rows = []
    for y in range(part.y - within.y, part.bottom - within.y):
        start = (y * within.width + part.x - within.x) * 3
        rows.append(pixels[start:start + part.width * 3])
    return b"".join(rows)


def check_look(program):
    """The main window is drawn as it was while the tab window is shown."""
    with Program(program) as tablorama:
        move_pointer(0, 0)
        toolbar = next(child for child, _ in descendants(tablorama.top_level(MAIN_TITLE))
                       if child.getRoleName() == "tool bar")
        # The control bar that holds the toolbars: the strip under the menu bar.
        strip = extents(toolbar.parent).intersect(client_rect(tablorama.main))
        before = settled_capture(strip)
        tab = tablorama.open_tab_window()
        parts = strip.minus(frame_rect(tab))
        saw(f"toolbar strip {strip}; parts the tab window leaves uncovered: {[str(part) for part in parts]}")
        expect(parts, "the tab window covers the whole toolbar")
        for part in parts:
            shown, alone = settled_capture(part), crop(before, strip, part)
            changed = sum(1 for offset in range(0, len(shown), 3)
                          if shown[offset:offset + 3] != alone[offset:offset + 3])
            saw(f"{part}: {changed} of {part.area} pixels differ once the tab window is shown")
            expect(changed == 0, f"the toolbar's uncovered part {part} looks different while the tab window is shown")
        tablorama.quit()


def check_reactivation(program):
    """Closing the tab window gives the main window back the focus."""
    with Program(program) as tablorama:
        tablorama.open_tab_window()
        key("alt+F4")
        tablorama.wait_tab_window_closed()
        try:
            wait_until("the main window active", lambda: active_window() == tablorama.main, 3)
        finally:
            saw(f"after Alt+F4 on the tab window: active {describe(active_window())}")
        tablorama.quit()


def check_code_window(program):
    """F1 opens the code window as a modal dialog above the window it was
    pressed in, with the program's icon as every window; Escape closes it
    and gives that window back."""
    with Program(program) as tablorama:
        wrong = []
        for title in (MAIN_TITLE, TAB_TITLE):
            opener = tablorama.main if title == MAIN_TITLE else tablorama.open_tab_window()
            code = tablorama.open_code_window()
            owners = window_ids("WM_TRANSIENT_FOR", code)
            types, state, order = atoms(code, "_NET_WM_WINDOW_TYPE"), atoms(code, "_NET_WM_STATE"), stacking()
            icons = {describe(window): icon_size(window) for window in (opener, code)}
            saw(f"F1 in {title}: {describe(code)} transient for {[describe(owner) for owner in owners] or 'none'}, "
                f"types {types}, state {state}, icons {icons}; "
                f"stacking bottom to top {[describe(window) for window in order]}")
            if owners != [opener]:
                wrong.append(f"opened from {title}, the code window is transient for "
                             f"{[describe(owner) for owner in owners] or 'no window'}")
            if types[:1] != ["_NET_WM_WINDOW_TYPE_DIALOG"]:
                wrong.append(f"opened from {title}, the code window's types are {types}")
            if "_NET_WM_STATE_MODAL" not in state:
                wrong.append(f"opened from {title}, the code window's state is {state}, not modal")
            if not (code in order and opener in order and order.index(code) > order.index(opener)):
                wrong.append(f"opened from {title}, the code window is not above it")
            wrong += [f"{window} has no _NET_WM_ICON" for window, size in icons.items() if size is None]
            key("Escape")
            tablorama.wait_code_window_closed()
            try:
                wait_until(f"{title} active again", lambda: active_window() == opener, 3)
            except CheckFailed as failure:
                wrong.append(f"after Escape in the code window: {failure}, active {describe(active_window())}")
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


def placement_faults(what, inspector, inspected):
    """The inspector whole on the screen, beside the inspected window when
    a side has room for it, else over as little of it as the screen allows:
    against the edge of the side with more room."""
    mine, theirs = frame_rect(inspector), frame_rect(inspected)
    room = max(SCREEN.right - theirs.right, theirs.x - SCREEN.x)
    overlap = mine.intersect(theirs)
    covered, least = overlap.width if overlap else 0, max(0, mine.width - room)
    saw(f"{what}: inspector {mine}, inspected window {theirs}; {covered} columns covered, "
        f"{least} at least on this screen")
    wrong = []
    if mine.intersect(SCREEN) != mine:
        wrong.append(f"{what}: the inspector {mine} runs off the screen")
    if covered > least:
        wrong.append(f"{what}: the inspector covers {covered} columns of the window, where {least} would do")
    return wrong


def inspector_faults(what, inspector, inspected, above):
    """A utility window transient for the inspected window, with an icon,
    above the window given: openbox stacks a utility window below the
    modal dialog it belongs to, but above the window that dialog blocks."""
    owners, types = window_ids("WM_TRANSIENT_FOR", inspector), atoms(inspector, "_NET_WM_WINDOW_TYPE")
    icon, order = icon_size(inspector), stacking()
    saw(f"{what}: {describe(inspector)} transient for {[describe(owner) for owner in owners] or 'none'}, "
        f"types {types}, icon {icon}, stacking bottom to top {[describe(window) for window in order]}")
    wrong = []
    if owners != [inspected]:
        wrong.append(f"{what}: the inspector is transient for {[describe(owner) for owner in owners] or 'none'}, "
                     f"not {describe(inspected)}")
    if not (inspector in order and above in order and order.index(inspector) > order.index(above)):
        wrong.append(f"{what}: the inspector is not above {describe(above)}")
    if types[:1] != ["_NET_WM_WINDOW_TYPE_UTILITY"]:
        wrong.append(f"{what}: the inspector's types are {types}")
    if icon is None:
        wrong.append(f"{what}: the inspector has no _NET_WM_ICON")
    return wrong + placement_faults(what, inspector, inspected)


def inspector_for(window, what):
    """The shown inspector once it is transient for the window: following
    a window, it may be a new X window."""
    def follows():
        inspector = shown_window(INSPECTOR_TITLE)
        return inspector if inspector is not None and window_ids("WM_TRANSIENT_FOR", inspector) == [window] else None
    try:
        return wait_until(f"{what}: the inspector transient for {describe(window)}", follows)
    except CheckFailed as failure:
        inspector = shown_window(INSPECTOR_TITLE)
        owners = window_ids("WM_TRANSIENT_FOR", inspector) if inspector is not None else []
        raise CheckFailed(f"{failure}; it is {describe(inspector)}, transient for "
                          f"{[describe(owner) for owner in owners] or 'none'}") from None


def check_inspector_window(program):
    """Ctrl+Shift+I opens the inspector as a utility window of the main
    window, with an icon, above it and beside it. Ctrl+G from the main
    window shows the tab window modally and takes the inspector with it: it
    is then the tab window's, still above the main window, and takes the
    click and keys that rename the tab window through its table, while a
    click on the main window activates nothing there; the tab window
    closed, the inspector is the main window's again."""
    with Program(program) as tablorama:
        wrong = inspector_faults("opened on the main window", tablorama.open_inspector(), tablorama.main,
                                 tablorama.main)
        run("wmctrl", "-i", "-a", hex(tablorama.main))
        wait_until("the main window active again", lambda: active_window() == tablorama.main)
        tab = tablorama.open_tab_window()
        inspector = inspector_for(tab, "with the tab window shown modally")
        wrong += inspector_faults("with the tab window shown modally", inspector, tab, tablorama.main)

        # Opened on the tab window itself: its "Caption" row, typed in.
        table = next(child for child, _ in descendants(tablorama.top_level(INSPECTOR_TITLE))
                     if (child.getRoleName(), child.name) == ("table", "Propriétés"))
        rows = table_rows(table)
        expect(["Caption", TAB_TITLE] in rows, f"the inspector does not show the tab window's Caption: {rows}")
        # A click on the table where the tab window leaves it to be seen,
        # then the arrow keys to the row.
        shown = extents(table).minus(frame_rect(tab))
        expect(shown, f"the tab window {frame_rect(tab)} hides the inspector's table {extents(table)}")
        click(*max(shown, key=lambda part: part.area).centre)
        try:
            wait_until("the inspector active after a click on it", lambda: active_window() == inspector)
        except CheckFailed as failure:
            wrong.append(f"with the tab window shown modally: {failure}; {describe(active_window())} is")
            expect(not wrong, "; ".join(wrong))
        caption = rows.index(["Caption", TAB_TITLE])
        for _ in range(len(rows)):
            table.clear_cache()
            selected = list(table.queryTable().getSelectedRows())
            if selected == [caption]:
                break
            key("Down" if not selected or selected[0] < caption else "Up")
            wait_until("the selection moved by an arrow key",
                       lambda: table.clear_cache() or list(table.queryTable().getSelectedRows()) != selected, 3)
        expect(list(table.queryTable().getSelectedRows()) == [caption],
               "the arrow keys never selected the row \"Caption\" of the inspector's table")
        renamed = "Onglet inspecte"
        key("Return", "ctrl+a")
        run("xdotool", "type", "--delay", "30", renamed)
        key("Return")
        try:
            wait_until("the tab window renamed through the inspector", lambda: managed_window(renamed) == tab)
        except CheckFailed as failure:
            wrong.append(f"with the tab window shown modally: {failure}; {TAB_TITLE} is "
                         f"{describe(managed_window(TAB_TITLE))}")

        uncovered = client_rect(tablorama.main).minus(frame_rect(tab))
        uncovered = [part for whole in uncovered for part in whole.minus(frame_rect(inspector))]
        expect(uncovered, "the tab window and the inspector cover the whole main window")
        x, y = max(uncovered, key=lambda part: part.area).centre
        click(x, y)
        blocked = stays_so(lambda: active_window() in (tab, inspector), 1.0)
        saw(f"after a click on the main window at {x},{y}: active {describe(active_window())}, "
            f"stacking bottom to top {[describe(window) for window in stacking()]}")
        if not blocked:
            wrong.append("a click on the main window made it active while the tab window was modal")

        restore = next(child for child, _ in descendants(tablorama.top_level(INSPECTOR_TITLE))
                       if (child.getRoleName(), child.name) == ("push button", "Rétablir"))
        click(*extents(restore).centre)
        wait_until("the tab window's title put back by Rétablir", lambda: managed_window(TAB_TITLE) == tab)
        tablorama.close_request(tab)
        tablorama.wait_tab_window_closed()
        inspector = inspector_for(tablorama.main, "back from the tab window")
        wrong += inspector_faults("back from the tab window", inspector, tablorama.main, tablorama.main)
        expect(not wrong, "; ".join(wrong))
        tablorama.quit()


def mean_brightness(rect):
    """The mean of the pixels' channels in rect, from 0 (black) to 1 (white)."""
    pixels = settled_capture(rect)
    return sum(pixels) / (len(pixels) * 255)


def dark(window):
    """Whether most of the window's client area is dark, and how bright it is."""
    brightness = mean_brightness(client_rect(window))
    return brightness < 0.4, brightness


class FakePortal:
    """The desktop's portal, publishing the colour scheme given."""

    def __init__(self, scheme):
        script = __file__.replace("desktop.py", "fake_portal.py")
        self.process = subprocess.Popen([sys.executable, "-B", script, str(scheme)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            self.__exit__()
            raise CheckFailed("the fake portal did not start")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def set(self, scheme):
        self.process.stdin.write(f"{scheme}\n")
        self.process.stdin.flush()


def check_dark_scheme(program):
    """With a desktop that prefers dark, every window is dark from the start;
    back to no preference, they are light again, at once."""
    with FakePortal(1) as portal, Program(program) as tablorama:
        windows = {MAIN_TITLE: tablorama.main}
        wait_until("the main window dark", lambda: dark(tablorama.main)[0])
        windows[TAB_TITLE] = tablorama.open_tab_window()
        windows[CODE_TITLE] = tablorama.open_code_window()
        for title, window in windows.items():
            is_dark, brightness = dark(window)
            saw(f"{title} with the desktop preferring dark: brightness {brightness:.2f}")
            expect(is_dark, f"{title} is not dark while the desktop prefers dark")
        portal.set(0)
        for title, window in windows.items():
            wait_until(f"{title} light again", lambda: not dark(window)[0])
            saw(f"{title} after the change to no preference: brightness {dark(window)[1]:.2f}")
        tablorama.quit()


def check_no_portal(program):
    """Without a portal, the program starts and stays light."""
    with Program(program) as tablorama:
        is_dark, brightness = dark(tablorama.main)
        saw(f"main window without a portal: brightness {brightness:.2f}")
        expect(not is_dark, "the main window is dark with no portal")
        tablorama.quit()


WINDOW_MANAGER_CHECKS = {
    "transient": check_transient,
    "stacking": check_stacking,
    "close_request": check_close_request,
    "look": check_look,
    "reactivation": check_reactivation,
    "code_window": check_code_window,
    "inspector_window": check_inspector_window,
    "dark_scheme": check_dark_scheme,
    "no_portal": check_no_portal,
}


def main(checks):
    if len(sys.argv) != 3 or sys.argv[1] not in checks:
        print(f"usage: {sys.argv[0]} {{{'|'.join(checks)}}} PROGRAM", file=sys.stderr)
        return 2
    name, program = sys.argv[1:]
    print(f"{name}:", flush=True)
    try:
        checks[name](program)
    except CheckFailed as failure:
        print(f"FAIL {name}: {failure}", flush=True)
        return 1
    print(f"PASS {name}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(WINDOW_MANAGER_CHECKS))
