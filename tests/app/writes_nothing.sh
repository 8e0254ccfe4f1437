#!/usr/bin/env bash
# A whole session of the real program on a virtual X server, under strace:
# every command, every page, the font dialog and the open dialog each
# cancelled then accepted, a file loaded into the memo. The home, XDG,
# runtime, temporary and working folders are empty folders of their own and
# must stay empty; the trace must show no file created, changed or removed
# anywhere, and no command run.
# Usage: writes_nothing.sh <program> <close_window>
set -euo pipefail
program=$(realpath "$1")
close_window=$(realpath "$2")

if [ -z "${WRITES_NOTHING_ON_XVFB:-}" ]; then
    export WRITES_NOTHING_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
watched=(home config data cache state runtime tmp work)
for folder in "${watched[@]}" input trace; do mkdir -p "$scratch/$folder"; done
chmod 700 "$scratch/runtime"
input="$scratch/input/texte.txt"
printf 'premi\xe8re ligne\r\nseconde\nfin\0cach\xe9' > "$input"

fail() {
    echo "FAIL: $*"
    exit 1
}

# The windows' titles; the page's controls are placed relative to the tab window.
main_title='Tablorama'
tab_title='frmOnglet'
font_title='Police'
open_title='Ouvrir'
page_left=2 page_top=57

window_of() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1 ||
        fail "no window \"$1\" appeared"
}

until_hidden() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
        sleep 0.1
    done
    fail "the window \"$1\" stayed open"
}

# No window manager gives the focus: it is given before each key.
keys_to() {
    local window
    window=$(window_of "$1")
    shift
    xdotool windowfocus --sync "$window" key --delay 20 "$@"
}

click_on_page() {
    local window
    window=$(window_of "$tab_title")
    xdotool mousemove --window "$window" $((page_left + $1)) $((page_top + $2)) click 1
}

close_tab_window() {
    "$close_window" "$(window_of "$tab_title")"
    until_hidden "$tab_title"
}

# Keys for a dialog the click opened; it must then close.
answer_dialog() {
    local title=$1
    shift
    keys_to "$title" "$@"
    until_hidden "$title"
}

font_dialog() { click_on_page 101 244; answer_dialog "$font_title" "$@"; }
open_dialog() { click_on_page 100 204; window_of "$open_title" >/dev/null; answer_dialog "$open_title" "$@"; }

session() {
    window_of "$main_title" >/dev/null
    sleep 0.5
    keys_to "$main_title" ctrl+o
    close_tab_window
    for command in ctrl+p ctrl+d ctrl+g ctrl+l ctrl+r; do
        keys_to "$main_title" "$command"
        window_of "$tab_title" >/dev/null
        if [ "$command" = ctrl+p ]; then
            font_dialog Escape
            font_dialog Return
            open_dialog Escape
            click_on_page 100 204
            xdotool windowfocus --sync "$(window_of "$open_title")" type --delay 5 "$input"
            answer_dialog "$open_title" Return
        fi
        close_tab_window
    done
    keys_to "$main_title" ctrl+q
}

cd "$scratch/work"
env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER \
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
written=$(grep -h -E '^(open|openat|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC).* = [0-9]+$' call.* |
          grep -v -E '"/dev/(null|tty|dri/[^"]*)"' || true)
changed=$(grep -h -E '^(mkdir|mkdirat|rmdir|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat|lchown|utime|utimes|utimensat|futimesat|mknod|mknodat|setxattr|lsetxattr|removexattr|lremovexattr)\(.* = 0$' call.* || true)
# The program's own start is the one command allowed.
commands=$(grep -h '^execve(' call.* | grep -v -F "execve(\"$program\"," || true)
leftovers=$(cd "$scratch" && find "${watched[@]}" -mindepth 1 | head -n 20)

[ -z "$written" ] || fail "files opened for writing:"$'\n'"$written"
[ -z "$changed" ] || fail "names changed:"$'\n'"$changed"
[ -z "$commands" ] || fail "commands run:"$'\n'"$commands"
[ -z "$leftovers" ] || fail "left in the empty folders:"$'\n'"$leftovers"
echo "every command, every page and both dialogs used, a file loaded: nothing written, no command run"
