#!/usr/bin/env bash
# Makes the screenshots of docs/tour.md: runs the program in a desktop
# session of its own (tests/desktop/session.sh: Xvfb 1024x768, openbox, a
# scratch home), drives it from the keyboard as the tour does, and writes one
# PNG a stop, each of one window with openbox's frame. It writes nothing but
# those files in OUTPUT_FOLDER, and fails when a stop's window never shows.
# Controls are found by their role and name, as a screen reader finds them
# (tests/common/desktop/controls.py), never by counting or by pixels.
# Usage: make-tour-screenshots.sh PROGRAM OUTPUT_FOLDER
#   bash docs/make-tour-screenshots.sh build/tablorama docs/tour
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != --in-session ]; then
    if [ $# -ne 2 ]; then
        echo "usage: $0 PROGRAM OUTPUT_FOLDER" >&2
        exit 2
    fi
    [ -x "$1" ] || { echo "$0: $1 is no program" >&2; exit 2; }
    [ -d "$2" ] || { echo "$0: no folder $2" >&2; exit 2; }
    export DESKTOP_SESSION_LIMIT=${DESKTOP_SESSION_LIMIT:-150}
    exec bash "$here/../tests/desktop/session.sh" bash "$here/$(basename "$0")" --in-session \
        "$(realpath "$1")" "$(realpath "$2")"
fi
program=$2
output=$3

# Pinned, so that two runs differ only in the date, the clock, the day drawn
# and the fonts installed. The C locale is on every machine, and under it the
# day and month names are the program's own French ones.
export LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC
unset LANGUAGE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME

fail() {
    echo "make-tour-screenshots.sh: $*" >&2
    exit 1
}

# The newest visible window with this title (letter case ignored) that is
# not one of the windows given after it, once openbox has made it active:
# keys go to the active window. A search dies of an X error when a window it
# looks at (a tooltip) goes away meanwhile: it is tried again.
window_titled() {
    local title=$1 window
    shift
    for _ in $(seq 100); do
        for window in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | sort -rn); do
            [[ " $* " == *" $window "* ]] && continue
            for _ in $(seq 100); do
                [ "$(xdotool getactivewindow 2>/dev/null)" != "$window" ] || { echo "$window"; return 0; }
                sleep 0.1
            done
            fail "the window \"$title\" showed but never became active"
        done
        sleep 0.1
    done
    fail "no window \"$title\" showed"
}

# Until the window is hidden or destroyed.
until_closed() {
    for _ in $(seq 100); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    fail "the window $1 stayed open"
}

# Keys go to whichever window openbox made active, as a user's would.
keys() {
    xdotool key --delay 80 "$@"
}

# controls.py's commands on the program: centre, box, tab-to, then the
# window's title, the control's role and its name.
control() {
    /usr/bin/python3 -B "$here/../tests/common/desktop/controls.py" "$1" "$pid" "${@:2}" ||
        fail "no control $4 ($3) in $2 for $1"
}

# The frame openbox put around a window: its ancestor just below the root.
frame_of() {
    local window=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$((parent))" -ne "$((root))" ]; do
        window=$parent
    done
    echo "$window"
}

# The window with openbox's frame and title, once painting has settled, or
# the smallest rectangle that holds it and the windows given after its
# name. It is cut out of the whole screen: popups and tooltips are windows
# of a depth of their own, which a grab of the window alone shows black.
# Usage: shot WINDOW NAME [WINDOW...]
shot() {
    local name=$2 geometry window
    sleep 0.7
    geometry=$(for window in "$1" "${@:3}"; do xwininfo -id "$(frame_of "$window")"; done | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ {
            h = $2
            if (n++ == 0 || x < left) left = x
            if (n == 1 || y < top) top = y
            if (n == 1 || x + w > right) right = x + w
            if (n == 1 || y + h > bottom) bottom = y + h
        }
        END { print right - left "x" bottom - top "+" left "+" top }')
    import -window root -crop "$geometry" +repage -strip -define png:exclude-chunks=date,time "$output/$name.png"
    echo "$name.png"
}

"$program" &
pid=$!
main=$(window_titled Tablorama)
sleep 0.5

# The pointer rests on the "Géographie" toolbar button: its hint in the
# status bar, its tooltip under it.
button=$(control centre Tablorama "push button" "Géographie")
# shellcheck disable=SC2086
xdotool mousemove $button
sleep 1.2
shot "$main" main-window
xdotool mousemove 1010 750  # off every window, so it names nothing

# The menu bar's "Voir", "Onglet", "Police": the highlighted item's hint.
keys alt+v Down Right
shot "$main" main-menu
keys Escape Escape Escape

keys shift+F10
shot "$main" context-menu
keys Escape

keys ctrl+o
tab=$(window_titled frmOnglet)
shot "$tab" tab-window

# The window opens on "Test transtipage"; "Maroc" is added, then every
# name turned to capitals.
control tab-to frmOnglet "push button" "Test transtipage"
keys space
control tab-to frmOnglet "combo box" "Pays à ajouter"
xdotool type --delay 80 "Ma"
control tab-to frmOnglet "push button" "Ajouter"
keys space
control tab-to frmOnglet "push button" "MAJUSCULE"
keys space
shot "$tab" tab-geographie

# A page's accelerator, as its underlined letter shows.
keys alt+d
shot "$tab" tab-date-heure
keys alt+F4
until_closed "$tab"

# A page command puts the focus on the page's first control when it was on
# another page: here "Quel Jour ?".
keys ctrl+l
tab=$(window_titled frmOnglet)
control tab-to frmOnglet "push button" "Quel Jour ?"
keys space
shot "$tab" tab-langage-pascal
keys alt+F4
until_closed "$tab"

keys ctrl+r
tab=$(window_titled frmOnglet)
# No key drags: the mouse carries "Départ 1" over to the other list, by
# the middle of each list and of the frame's ground between them.
item=$(control centre frmOnglet "list item" "Départ 1")
left=$(control box frmOnglet list "Départ")
right=$(control box frmOnglet list "Arrivée")
read -r item_x item_y <<<"$item"
read -r left_x left_y left_width left_height <<<"$left"
read -r right_x _ right_width _ <<<"$right"
middle_y=$((left_y + left_height / 2))
between_x=$(((left_x + left_width + right_x) / 2))
xdotool mousemove "$item_x" "$item_y" mousedown 1
for x in $((left_x + left_width / 2)) $((left_x + left_width * 3 / 4)) "$between_x" \
    $((right_x + right_width / 4)) $((right_x + right_width / 2)); do
    xdotool mousemove "$x" "$middle_y"
    sleep 0.1
done
xdotool mouseup 1
shot "$tab" tab-drag-and-drop
# A click on the frame itself, between the lists.
xdotool mousemove "$between_x" "$middle_y" click 1
box=$(window_titled Tablorama "$main")
shot "$box" frame-message
keys Return
until_closed "$box"
xdotool mousemove 1010 750
keys alt+F4
until_closed "$tab"

# The focus was on a list of the page left, so the command moves it to
# "Gras", the page's first control; Tab goes down the page from there.
keys ctrl+p
tab=$(window_titled frmOnglet)
control tab-to frmOnglet "check box" "Gras"
keys space
control tab-to frmOnglet text "Texte à ajouter"
xdotool type --delay 80 "Bonjour"
control tab-to frmOnglet "push button" "Ajouter un element a la ListBox"
keys space
shot "$tab" tab-police

# "Ajouter au memo" with no item of the list selected.
control tab-to frmOnglet "push button" "Ajouter au memo"
keys space
box=$(window_titled Tablorama "$main")
shot "$box" error-box
keys Return
until_closed "$box"

# "Police", then the style below the one the dialog opens on, "Gras"
# (the window is bold since "Gras" was checked): "Gras italique", which
# every face offers. OK sets the style boxes, so "Italique" runs its handler
# under "Police"'s. F1 then opens the code window on that action.
control tab-to frmOnglet "push button" "Police"
keys space
font=$(window_titled Police)
shot "$font" font-dialog
keys alt+y Down
control tab-to Police "push button" "OK"
keys space
until_closed "$font"
keys F1
code_window=$(window_titled Code)
shot "$code_window" code-window
keys Escape
until_closed "$code_window"

# "Ajouter au memo" again, nothing selected still: F1 opens on its run,
# with the row of the function that raised the error under it. The caret
# put on "Get" in the handler's code, F2 follows it to TStrings::Get.
control tab-to frmOnglet "push button" "Ajouter au memo"
keys space
box=$(window_titled Tablorama "$main")
keys Return
until_closed "$box"
keys F1
code_window=$(window_titled Code)
control caret-at Code text "Gestionnaire" "Get(lsPolice"
keys F2
shot "$code_window" code-window-follow
keys Escape
until_closed "$code_window"

# Ctrl+Shift+C opens the inspector picking: a click on "Ajouter au memo"
# picks it and presses nothing. Its Caption, typed in the table's row,
# goes through SetCaption; the line of C++ that does the same shows under
# the table. The picture holds the tab window and the inspector beside it.
keys ctrl+shift+c
inspector=$(window_titled Inspecteur)
button=$(control centre frmOnglet "push button" "Ajouter au memo")
# shellcheck disable=SC2086
xdotool mousemove $button click 1
inspector=$(window_titled Inspecteur)
# The row found by its name's first letters, as in any list.
control tab-to Inspecteur table "Propriétés"
keys C a p Return ctrl+a
xdotool type --delay 80 "Ajouter la ligne"
keys Return
xdotool mousemove 1010 750
shot "$tab" inspector "$inspector"
keys Escape
until_closed "$inspector"
tab=$(window_titled frmOnglet)
keys alt+F4
until_closed "$tab"

keys ctrl+q
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code"

# The same program on a desktop that prefers dark: a portal of the test
# tier's own publishes the preference on this session's bus. The date page
# shows the white band, whose text stays dark.
exec {portal_in}> >(exec /usr/bin/python3 -B "$here/../tests/desktop/fake_portal.py" 1 >/dev/null)
portal=$!
sleep 1
"$program" &
pid=$!
main=$(window_titled Tablorama)
keys ctrl+g
tab=$(window_titled frmOnglet)
keys alt+d
shot "$tab" tab-dark
keys alt+F4
until_closed "$tab"
keys ctrl+q
code=0
wait "$pid" || code=$?
exec {portal_in}>&-
kill "$portal" 2>/dev/null || true
[ "$code" -eq 0 ] || fail "the program ended with $code"
