#!/usr/bin/env bash
# Starts the real program on a virtual X server, with an argument it must
# ignore and empty home folders, quits it with Ctrl+Q and checks that it
# ended with 0 and wrote nothing.
set -euo pipefail
program=$1

if [ -z "${END_TO_END_ON_XVFB:-}" ]; then
    export END_TO_END_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folders=(home config data cache state)
for folder in "${folders[@]}"; do mkdir -p "$scratch/$folder"; done

env -u QT_QPA_PLATFORM HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state" \
    "$program" --ignored-argument &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Tablorama$' | head -n 1)
sleep 0.5
xdotool windowfocus --sync "$window"  # no window manager gives it the focus
xdotool key ctrl+q
code=0
wait "$pid" || code=$?
if [ "$code" -ne 0 ]; then
    echo "the program ended with $code"
    exit 1
fi

leftovers=$(find "$scratch" -mindepth 2 | head -n 5)
if [ -n "$leftovers" ]; then
    echo "the program wrote files:"
    echo "$leftovers"
    exit 1
fi
echo "ended with 0 and wrote nothing"
