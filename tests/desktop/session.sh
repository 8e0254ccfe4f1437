#!/usr/bin/env bash
# Runs a command inside a desktop session of its own, as users run the
# program: Xvfb, a session bus, openbox managing the screen and the
# accessibility bus switched on, with a scratch home and XDG folders. All of
# it ends with the command, whatever happens, and the script exits with the
# command's code (124 when it ran out of time).
# Usage: session.sh COMMAND...
# DESKTOP_SESSION_LIMIT: seconds allowed to COMMAND (120 by default).
set -euo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND..." >&2
    exit 2
fi
limit=${DESKTOP_SESSION_LIMIT:-120}

fail() {
    echo "session.sh: $*" >&2
    exit 1
}

# One session at a time on the machine: the checks' timings hold on two
# cores only when sessions do not overlap.
exec 9>/tmp/tablorama-desktop-session.lock
flock -w "$limit" 9 || fail "another desktop session held the lock for ${limit}s"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/desktop-session.XXXXXX")
started=()
command_pid=

# Every process of ours, its children too (the bus launcher starts a
# dbus-daemon of its own), ended by its id, the command's process group
# first.
descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        echo "$child"
        descendants "$child"
    done
}
cleanup() {
    local pids=() pid
    set +e
    if [ -n "$command_pid" ]; then
        disown "$command_pid" 2>/dev/null
        kill -KILL -- "-$command_pid" 2>/dev/null
    fi
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        pids+=("${started[i]}" $(descendants "${started[i]}"))
    done
    [ ${#pids[@]} -eq 0 ] || kill -TERM "${pids[@]}" 2>/dev/null
    for _ in $(seq 50); do
        alive=0
        for pid in "${pids[@]}"; do
            kill -0 "$pid" 2>/dev/null && alive=1
        done
        [ "$alive" -eq 1 ] || break
        sleep 0.1
    done
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to 10 s for a condition (a command); else fails with a message
# and the log of the process that should have met it.
until_true() {
    local what=$1 log=$2
    shift 2
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "$what: $(cat "$log" 2>/dev/null)"
}

mkdir -p "$scratch"/{home,config,data,cache,state,runtime,tmp}
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime" \
    TMPDIR="$scratch/tmp"
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY DISPLAY XAUTHORITY \
    QT_QPA_PLATFORM QT_ACCESSIBILITY NO_AT_BRIDGE

Xvfb -displayfd 8 -screen 0 1024x768x24 -nolisten tcp 8>"$scratch/display" 9>&- >"$scratch/xvfb.log" 2>&1 &
started+=($!)
until_true "Xvfb did not start" "$scratch/xvfb.log" grep -q . "$scratch/display"
export DISPLAY=":$(head -n 1 "$scratch/display")"

dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=8 8>"$scratch/bus" 9>&- \
    >"$scratch/dbus.log" 2>&1 &
started+=($!)
until_true "the session bus did not start" "$scratch/dbus.log" grep -q . "$scratch/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus")
export DBUS_SESSION_BUS_ADDRESS

# openbox has been seen failing to open a display that had just come up
# while another X server started or ended: it is started again then.
start_openbox() {
    openbox --sm-disable 9>&- >>"$scratch/openbox.log" 2>&1 &
    openbox_pid=$!
    started+=("$openbox_pid")
}
screen_managed() {
    if ! kill -0 "$openbox_pid" 2>/dev/null; then
        start_openbox
        return 1
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}
start_openbox
until_true "openbox did not manage the screen $DISPLAY" "$scratch/openbox.log" screen_managed

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 --screen-reader=1 9>&- \
    >"$scratch/at-spi.log" 2>&1 &
started+=($!)
# Asked before it owns its name, the session bus would start a second
# launcher of its own.
owned() {
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:"$2" | grep -q true
}
until_true "the accessibility bus did not start" "$scratch/at-spi.log" \
    owned "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus
bus_call() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus "$@"
}
a11y_bus=$(bus_call org.a11y.Bus.GetAddress | tr -d ' ')
registry_owned() {
    owned "$a11y_bus" org.a11y.atspi.Registry
}
if ! registry_owned; then
    /usr/libexec/at-spi2-registryd 9>&- >"$scratch/registry.log" 2>&1 &
    started+=($!)
    until_true "the accessibility registry did not start" "$scratch/registry.log" registry_owned
fi
for property in IsEnabled ScreenReaderEnabled; do
    bus_call org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:"$property" variant:boolean:true
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8

# timeout leads a process group of its own: whatever the command leaves
# behind is ended with that group.
timeout -k 5 "$limit" "$@" 9>&- &
command_pid=$!
code=0
wait "$command_pid" || code=$?
exit "$code"
