#!/usr/bin/env bash
# What the screen reader Orca says along a keyboard tour of a Qt program
# (Tablorama or its stock-widget yardstick), written out step by step.
#
#   bash tests/desktop/orca_tour.sh PROGRAM OUTPUT.txt
#
# Run it by hand, never in CI nor from a test: it starts Orca with
# "orca --replace", which ends any other Orca of this user, a real screen
# reader in use included. It needs Debian's orca, xvfb, openbox, xdotool,
# at-spi2-core, python3-pyatspi and dbus; install Orca apart
# (apt-get install -y orca), it belongs to no set-up script.
#
# The desktop is session.sh's (Xvfb, a session bus, openbox, the
# accessibility bus, a scratch HOME and XDG folders, all gone at the end): the
# script runs itself again inside it, and keeps only what is Orca's. Orca logs
# what it says to its debug file with no speech server at all, so it is given
# none and no speech-dispatcher is started. Orca starts before the program, so
# the first step holds what it says of the program's window appearing.
#
# OUTPUT.txt gets one section a step, "## <step>", each key within a step
# marked "-- key <keys> -> <role> | <name>" (the role and name AT-SPI gives
# for the focused object after it), and under it the SPEECH OUTPUT lines Orca
# logged. ORCA_TOUR_LOG=FILE keeps Orca's whole debug log, with the same
# markers put in, for a closer look.
set -euo pipefail
here=$(dirname "$(realpath "$0")")

if [ "${1:-}" != --in-session ]; then
    if [ $# -ne 2 ]; then
        echo "usage: $0 PROGRAM OUTPUT.txt" >&2
        exit 2
    fi
    [ -x "$1" ] || { echo "not an executable: $1" >&2; exit 2; }
    for tool in orca xdotool; do
        command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing: python3-pyatspi" >&2; exit 2; }
    [ -z "${ORCA_TOUR_LOG:-}" ] || ORCA_TOUR_LOG=$(realpath -m "$ORCA_TOUR_LOG")
    export ORCA_TOUR_LOG
    # The tour takes a few minutes; the session's limit for one
    # check would cut it short.
    DESKTOP_SESSION_LIMIT=900 exec bash "$here/session.sh" \
        bash "$here/orca_tour.sh" --in-session "$(realpath "$1")" "$(realpath -m "$2")"
fi
program=$2
output=$3
python=/usr/bin/python3  # Debian's, the one with pyatspi
scratch=$(mktemp -d)  # in the session's TMPDIR, gone with it

# until_true SECONDS COMMAND...: retries COMMAND every tenth of a second.
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

mkdir -p "$XDG_DATA_HOME/orca"
# Orca's own settings in the scratch HOME: speech on, and no speech server.
# Orca logs what it says all the same; a speech-dispatcher with no sound
# device would rather hold it up at every interruption.
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'JSON'
{
    "general": {
        "enableSpeech": true,
        "speechServerFactory": "none",
        "speechFactoryModules": [],
        "speechServerInfo": null
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {
        "default": {
            "profile": ["Default", "default"],
            "enableSpeech": true,
            "speechServerFactory": "none",
            "speechFactoryModules": [],
            "speechServerInfo": null
        }
    }
}
JSON
# Orca writes its debug file through a block buffer; flushing each line lets
# the tour wait until Orca has finished speaking.
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
PY

markers=$scratch/markers
: >"$markers"
# mark TEXT: a marker at this instant, which cuts Orca's log.
mark() {
    printf '%s\t%s\n' "$(date +%H:%M:%S.%6N)" "$1" >>"$markers"
}
log=$scratch/orca-debug.log
mark "## Orca starts"
orca --replace --debug-file="$log" >"$scratch/orca.out" 2>&1 &
orca_pid=$!
until_true 60 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null \
    || { echo "Orca did not come up; its output:" >&2; tail -n 20 "$scratch/orca.out" "$log" >&2; exit 1; }

# settle: returns once Orca's log has stayed still for 0.8 s, or after 6 s.
settle() {
    local size last=-1 still=0 tries
    for ((tries = 0; tries < 60; tries++)); do
        size=$(stat -c %s "$log")
        if [ "$size" = "$last" ]; then
            still=$((still + 1))
            [ $still -lt 8 ] || return 0
        else
            still=0
            last=$size
        fi
        sleep 0.1
    done
}

# focused: "role | name | path" of the object that has the keyboard focus in
# the program, as AT-SPI reports it; the path tells two objects with the same
# role and name apart. A widget whose focus proxy has the focus says it has
# it too, and a view's current item says so even when the view has lost it:
# the deepest focused object that is no item is the one.
focused() {
    "$python" - "$program_pid" <<'PY' 2>/dev/null || echo "? | ? | ?"
import sys
import pyatspi

items = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_PAGE_TAB}

def find(accessible, path):
    states = accessible.getState()
    if accessible.getRole() != pyatspi.ROLE_APPLICATION and not states.contains(pyatspi.STATE_SHOWING):
        return None
    found = None
    if states.contains(pyatspi.STATE_FOCUSED) and accessible.getRole() not in items:
        found = (accessible, path)
    for index in range(min(accessible.childCount, 400)):
        child = accessible.getChildAtIndex(index)
        deeper = find(child, path + [index]) if child is not None else None
        if deeper:
            found = deeper
    return found

pid = int(sys.argv[1])
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        found = find(app, [])
        if found:
            accessible, path = found
            print("%s | %s | %s" % (accessible.getRoleName(), accessible.name, ".".join(map(str, path))))
            sys.exit(0)
print("(none) |  | -")
PY
}

# chord KEY: presses and releases KEY ("alt+f", "Tab") with a pause after
# each modifier, as fingers do: xdotool's own chords come faster than the
# screen reader's key listener passes them on, and a Qt menu opened by one
# closed again at once.
chord() {
    local keys
    IFS=+ read -ra keys <<<"$1"
    local last=${keys[-1]} index
    for ((index = 0; index < ${#keys[@]} - 1; index++)); do
        xdotool keydown "${keys[index]}"
        sleep 0.1
    done
    xdotool key "$last"
    for ((index = ${#keys[@]} - 2; index >= 0; index--)); do
        sleep 0.1
        xdotool keyup "${keys[index]}"
    done
}
# press KEYS...: one xdotool key press, Orca given time to speak of it, then
# the focused object noted in the marker's place.
last_focus=
press() {
    local at
    at=$(date +%H:%M:%S.%6N)
    local keys
    for keys in "$@"; do
        chord "$keys"
    done
    settle
    last_focus=$(focused)
    printf '%s\t-- key %s -> %s\n' "$at" "$*" "${last_focus% | *}" >>"$markers"
}
step() {
    mark "## $1"
}
# tab_around: presses Tab until the focus comes back to where it was, stays
# put, or 40 presses have gone by.
tab_around() {
    local start previous
    start=$(focused)
    previous=$start
    for _ in $(seq 40); do
        press Tab
        [ "${last_focus##* | }" != "${start##* | }" ] || return 0
        [ "${last_focus##* | }" != "${previous##* | }" ] || return 0
        previous=$last_focus
    done
}
# tab_to NAME [ROLE]: presses Tab until the focused object is named NAME
# (and has the role ROLE, when given: a page tab and its page's code view
# share a name), the focus comes back round to where it was or stays put, or
# 40 presses have gone by.
tab_to() {
    local start previous
    start=$(focused)
    previous=$start
    is_it() {
        [ "$(cut -d'|' -f2 <<<"$1" | sed 's/^ //; s/ $//')" = "$2" ] &&
            { [ -z "$3" ] || [ "$(cut -d'|' -f1 <<<"$1" | sed 's/ $//')" = "$3" ]; }
    }
    for _ in $(seq 40); do
        ! is_it "$previous" "$1" "${2:-}" || return 0
        press Tab
        [ "${last_focus##* | }" != "${start##* | }" ] || break
        [ "${last_focus##* | }" != "${previous##* | }" ] || break
        previous=$last_focus
    done
    is_it "$last_focus" "$1" "${2:-}" || echo "warning: nothing named \"$1\" took the focus" >&2
}
# click_named NAME [CLICKS]: clicks the middle of the showing object named
# NAME, as a mouse user would: for what the keyboard does not reach.
click_named() {
    local centre at
    centre=$("$python" - "$program_pid" "$1" <<'PY' 2>/dev/null
import sys
import pyatspi

def find(accessible, name):
    if accessible.name == name and accessible.getState().contains(pyatspi.STATE_SHOWING):
        return accessible
    for index in range(min(accessible.childCount, 400)):
        child = accessible.getChildAtIndex(index)
        found = find(child, name) if child is not None else None
        if found:
            return found
    return None

for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == int(sys.argv[1]):
        found = find(app, sys.argv[2])
        if found:
            box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(box.x + box.width // 2, box.y + box.height // 2)
            break
PY
    )
    if [ -z "$centre" ]; then
        echo "warning: nothing named \"$1\" to click" >&2
        return 0
    fi
    at=$(date +%H:%M:%S.%6N)
    # shellcheck disable=SC2086
    xdotool mousemove $centre click --repeat "${2:-1}" --delay 80 1
    settle
    last_focus=$(focused)
    printf '%s\t-- click %s x%s -> %s\n' "$at" "$1" "${2:-1}" "${last_focus% | *}" >>"$markers"
}
window_shown() {
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

step "start: Orca running, the program starts"
"$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
until_true 20 window_shown Tablorama || { echo "the program's window did not appear" >&2; exit 1; }
sleep 1  # the window manager activates the window and Orca hears of it
settle

step "menu: Alt+F opens Fichier, Down moves one item"
press alt+f
press Down

step "Escape"
press Escape

step "Ctrl+G opens the tab window"
press ctrl+g
until_true 10 window_shown frmOnglet || echo "warning: no window frmOnglet after Ctrl+G" >&2
settle

step "Tab through the Géographie page"
tab_around

step "Alt+P, then Tab through the Police page"
press alt+p
tab_around

step "Ctrl+Shift+I on Ajouter au memo opens the inspector; Tab to its properties; Ctrl+End, Up to Caption"
tab_to "Ajouter au memo"
press ctrl+shift+i
until_true 10 window_shown Inspecteur || echo "warning: no window Inspecteur after Ctrl+Shift+I" >&2
settle
tab_to "Propriétés" table
press Home
press Down
press ctrl+End
press Up

step "Enter edits Caption: Ajouter typed, Enter"
press Return
press A j o u t e r
press Return

step "Rétablir with Alt+R, then Escape closes the inspector"
press alt+r
press Escape

step "Alt+D, Tab into the calendar, one arrow key"
press alt+d
for _ in $(seq 6); do
    # the calendar or a part of it has the focus once the name says so or the role is a table's
    case "$last_focus" in
        *Calendrier* | table* | "table cell"*) break ;;
    esac
    press Tab
done
press Right

# Right in the calendar is the user's latest action: F1 opens the code window
# on its first run, nested under the action, under a heading.
step "F1 opens the code window on the run of Right; Up to its action, Up to the heading; Down thrice; Tab to the code"
press F1
until_true 10 window_shown Code || echo "warning: no window Code after F1" >&2
settle
press Up
press Up
press Down
press Down
press Down
tab_to Gestionnaire text

# In the code: a name followed, back again, then a name searched.
step "In the code: Down twice, Ctrl+Right, F2 follows the name; Alt+Left back"
press Down
press Down
press ctrl+Right
press F2
press alt+Left

step "Ctrl+F, RewriteNames typed, Enter opens it"
press ctrl+f
press R e w r i t e N a m e s
press Return

step "Escape closes the code window"
press Escape

step "Test transtipage: its result in the status bar"
# Without a code window, Escape closed the tab window itself.
if ! window_shown frmOnglet; then
    press ctrl+g
    until_true 10 window_shown frmOnglet || echo "warning: no window frmOnglet after Ctrl+G" >&2
fi
tab_to "Test transtipage"
press space

step "an arrow button, clicked"
click_named "Flèche bas"

step "Quel Jour ? twice"
press alt+l
tab_to "Quel Jour ?"
press space
press space

step "MAJUSCULE"
press alt+g
tab_to "MAJUSCULE"
press space

step "Alt+Right in Départ with Départ 3 selected"
press alt+r
tab_to "Départ"
press Home
press Down
press Down
press alt+Right

step "a double-click on an item of Arrivée"
click_named "Arrivée 1" 2

step "Alt+F4 closes the tab window"
press alt+F4

step "Ctrl+Q ends the program"
press ctrl+q
status=0
until_true 10 sh -c "! kill -0 $program_pid 2>/dev/null" || status=timeout
if [ "$status" = 0 ]; then
    wait "$program_pid" || status=$?
fi
settle
mark "## end (program exit status: $status)"
mark "## Orca stops"
kill "$orca_pid" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done

# Cut the log at the markers: every line of Orca's log starts with its time,
# a line that goes on starts with 18 blanks and belongs with the one above.
cut_log() {
    sort -s -t$'\t' -k1,1 "$markers" | awk -F'\t' -v keep_all="$1" '
        FNR == NR { at[++marks] = $1; text[marks] = $2; next }
        {
            if (length($0) > 18 && substr($0, 1, 18) ~ /^ +$/) {
                if (keep_all) print
                else if (speaking) print "    " spoken(substr($0, 19))
                next
            }
            time = substr($0, 1, 15)
            if (time ~ /^[0-9][0-9]:[0-9][0-9]:/)
                while (next_mark <= marks && at[next_mark] <= time) print text[next_mark++]
            speaking = index($0, "SPEECH OUTPUT:") > 0
            if (keep_all) print
            else if (speaking) print "    " spoken(substr($0, index($0, "SPEECH OUTPUT:")))
        }
        # the voice Orca logs after the quoted text says nothing here
        function spoken(line) {
            sub(/\047( voice=[^ {]+)? ?(\{.*\}|None)$/, "\047", line)
            return line
        }
        END { while (next_mark <= marks) print text[next_mark++] }
    ' - "$log"
}
{
    echo "# Orca's speech along the keyboard tour of $program ($(date -r "$program" '+built %F %T'))"
    echo "# Orca $(orca --version 2>/dev/null | head -n1), the program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, LC_ALL=C.UTF-8"
    cut_log 0
} >"$output"
[ -z "${ORCA_TOUR_LOG:-}" ] || cut_log 1 >"$ORCA_TOUR_LOG"
echo "wrote $output"
