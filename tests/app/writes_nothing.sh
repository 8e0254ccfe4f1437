#!/usr/bin/env bash
# A whole session of the real program on a virtual X server, under strace:
# every command, every page, the font dialog and the open dialog each
# cancelled then accepted, a file loaded into the memo. The home, XDG,
# runtime, temporary and working folders are empty folders of their own and
# must stay empty; the trace must show no file created, changed or removed
# anywhere, and no command run.
# The buttons that open the dialogs are found by their names beforehand, in
# a survey: the program run apart in a desktop session of its own, with an
# accessibility bus, as a screen reader reads it.
# Usage: writes_nothing.sh <program> <close_window>
set -euo pipefail
here=$(dirname "$(realpath "$0")")

if [ "${1:-}" != --survey ] && [ -z "${WRITES_NOTHING_ON_XVFB:-}" ]; then
    export WRITES_NOTHING_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

# To stderr, so that it shows also from within $(...).
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The windows' titles, and the buttons of the "Police" page that open the
# dialogs, by their names.
main_title='Tablorama'
tab_title='frmOnglet'
font_title='Police'
open_title='Ouvrir'
font_button='Police'
open_button='Charger un fichier dans le memo'

# A search dies of an X error when a window it looks at (a tooltip) goes
# away meanwhile: it is tried again.
window_of() {
    local window
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -z "$window" ] || { echo "$window"; return 0; }
        sleep 0.1
    done
    fail "no window \"$1\" appeared"
}

until_hidden() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
        sleep 0.1
    done
    fail "the window \"$1\" stayed open"
}

# Runs xdotool's commands (key …, type …) on the window once it has the
# focus, which no window manager gives here.
to_window() {
    local window
    window=$(window_of "$1")
    shift
    xdotool windowfocus --sync "$window" "$@"
}

# Clicks the tab window at "x y" within it.
click_at() {
    local window
    window=$(window_of "$tab_title")
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $1 click 1
}

close_tab_window() {
    "$close_window" "$(window_of "$tab_title")"
    until_hidden "$tab_title"
}

# The dialog a click opened gets the given input, and must then close.
answer_dialog() {
    local title=$1
    shift
    to_window "$title" "$@"
    until_hidden "$title"
}

# A path typed into the open dialog brings up its completer, when the folder
# has been read in time, and the completer takes a Return for itself: as a
# user does, Return is pressed again while the dialog stays open.
accept_typed_path() {
    for _ in 1 2 3 4; do
        to_window "$open_title" key Return
        for _ in $(seq 30); do
            xdotool search --onlyvisible --name "^$open_title\$" >/dev/null || return 0
            sleep 0.1
        done
    done
    fail "the window \"$open_title\" stayed open after four Returns"
}

font_dialog() { click_at "$font_at"; answer_dialog "$font_title" "$@"; }
open_dialog() { click_at "$open_at"; answer_dialog "$open_title" "$@"; }

session() {
    window_of "$main_title" >/dev/null
    to_window "$main_title" key ctrl+o
    close_tab_window
    for command in ctrl+p ctrl+d ctrl+g ctrl+l ctrl+r; do
        to_window "$main_title" key "$command"
        window_of "$tab_title" >/dev/null
        if [ "$command" = ctrl+p ]; then
            font_dialog key Escape
            font_dialog key Return
            open_dialog key Escape
            click_at "$open_at"
            to_window "$open_title" type --delay 5 "$input"  # type takes all the words after it
            accept_typed_path
        fi
        close_tab_window
    done
    to_window "$main_title" key ctrl+q
}

# The survey, run by session.sh: where each button named is within the tab
# window, as "x y" a line. The session's X server, buses and folders are not
# the traced session's, and end with it.
if [ "${1:-}" = --survey ]; then
    program=$2
    shift 2
    "$program" >/dev/null 2>&1 &
    surveyed=$!
    to_window "$main_title" key ctrl+p
    read -r left top < <(xwininfo -id "$(window_of "$tab_title")" |
        awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { print x, $4 }')
    for button in "$@"; do
        centre=$(/usr/bin/python3 -B "$here/../common/desktop/controls.py" \
            centre "$surveyed" "$tab_title" "push button" "$button")
        read -r x y <<<"$centre"
        echo "$((x - left)) $((y - top))"
    done
    exit 0
fi

program=$(realpath "$1")
close_window=$(realpath "$2")
places=$(bash "$here/../desktop/session.sh" bash "$here/writes_nothing.sh" --survey "$program" \
    "$font_button" "$open_button") || fail "the survey did not find the buttons \"$font_button\", \"$open_button\""
{ read -r font_at; read -r open_at; } <<<"$places"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
watched=(home config data cache state runtime tmp work)
for folder in "${watched[@]}" input trace; do mkdir -p "$scratch/$folder"; done
chmod 700 "$scratch/runtime"
input="$scratch/input/texte.txt"
printf 'premi\xe8re ligne\r\nseconde\nfin\0cach\xe9' > "$input"

# No session bus, no accessibility bus and no session manager, as on a bare X
# server: the program must not start any. LeakSanitizer cannot work under
# strace.
cd "$scratch/work"
env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u SESSION_MANAGER \
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime" \
    TMPDIR="$scratch/tmp" ASAN_OPTIONS="detect_leaks=0" \
    strace -ff -qq -o "$scratch/trace/call" -e trace=%file "$program" &
traced=$!
session
code=0
wait "$traced" || code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code"

cd "$scratch/trace"
grep -q "^openat(AT_FDCWD, \"$input\", O_RDONLY.* = [0-9]" call.* || fail "the file was not read"

# A file opened to be written, or any change to a name, that succeeded.
written=$(grep -h -E '^(open|openat|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC).* = [0-9]+$' call.* || true)
changed=$(grep -h -E '^(mkdir|mkdirat|rmdir|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat|lchown|utime|utimes|utimensat|futimesat|mknod|mknodat|setxattr|lsetxattr|removexattr|lremovexattr)\(.* = 0$' call.* || true)
# The program's own start is the one command allowed.
commands=$(grep -h '^execve(' call.* | grep -v -F "execve(\"$program\"," || true)
leftovers=$(cd "$scratch" && find "${watched[@]}" -mindepth 1 | head -n 20)

[ -z "$written" ] || fail "files opened for writing:"$'\n'"$written"
[ -z "$changed" ] || fail "names changed:"$'\n'"$changed"
[ -z "$commands" ] || fail "commands run:"$'\n'"$commands"
[ -z "$leftovers" ] || fail "left in the empty folders:"$'\n'"$leftovers"
echo "every command, every page and both dialogs used, a file loaded: nothing written, no command run"
