#!/usr/bin/env bash
# The package as a user meets it: installed with apt, the installed program
# started on a desktop of its own (tests/desktop/session.sh) and quit with
# Ctrl+Q, then the package purged and nothing of it left behind. It changes
# the machine, so it runs only as root with TABLORAMA_INSTALL_TEST=1 (CI sets
# it); otherwise it skips.
# Usage: install.sh PACKAGE.deb
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=/usr/bin/tablorama
skipped=77

fail() {
    echo "install.sh: $*" >&2
    exit 1
}

# Inside the session: the installed program's window, of the class its
# desktop entry says, and the user's Ctrl+Q.
if [ "${1:-}" = --in-session ]; then
    entry=$2
    "$program" &
    pid=$!
    window=
    for _ in $(seq 300); do
        # A search dies of an X error when a window it reads goes away meanwhile.
        window=$(xdotool search --onlyvisible --name '^Tablorama$' 2>/dev/null | head -n 1) || true
        [ -z "$window" ] || break
        sleep 0.1
    done
    [ -n "$window" ] || fail "the installed program showed no window"
    wm_class=$(xprop -id "$window" WM_CLASS)
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    if [ -z "$startup_class" ] || [[ $wm_class != *\"$startup_class\"* ]]; then
        fail "the window's $wm_class does not hold the desktop entry's StartupWMClass=$startup_class"
    fi
    xdotool windowactivate --sync "$window"
    xdotool key ctrl+q
    code=0
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "the installed program ended with $code"
    echo "the installed program showed its window ($wm_class) and ended with 0 on Ctrl+Q"
    exit 0
fi

if [ "$(id -u)" -ne 0 ] || [ "${TABLORAMA_INSTALL_TEST:-}" != 1 ]; then
    echo "SKIPPED: it installs and purges the package; it runs as root with TABLORAMA_INSTALL_TEST=1"
    exit "$skipped"
fi
[ $# -eq 1 ] || fail "usage: $0 PACKAGE.deb"
deb=$(realpath "$1")

# Holding dpkg's own lock would not do: dpkg and apt take it with fcntl(),
# which an flock() does not keep out, and a fcntl() lock of ours would keep
# out our own apt-get. So runs of this test keep apart by a lock of their
# own, held from the first look at the package database to the last, and
# apt-get waits for any other dpkg user (DPkg::Lock::Timeout) instead of
# failing at once.
exec 8>/run/tablorama-install-test.lock
flock -w 240 8 || fail "another run of this test held its lock for 240 s"
apt_options=(-q -y -o DPkg::Lock::Timeout=60)
export DEBIAN_FRONTEND=noninteractive

package_status() {
    dpkg-query -W -f='${db:Status-Status}' tablorama 2>/dev/null || true
}
is_absent() {
    local status
    status=$(package_status)
    [ -z "$status" ] || [ "$status" = not-installed ]
}
is_absent || fail "a tablorama package is on this machine already ($(package_status)): this test would purge it." \
    "Purge it first (apt-get purge tablorama), or run without TABLORAMA_INSTALL_TEST."

# A file of the package already here (a cmake --install to /usr) would be
# overwritten, then deleted by the purge. Folders the package brings must go
# with it.
new_folders=()
while read -r member; do
    path=${member#.}
    if [[ $path == */ ]]; then
        [ -e "$path" ] || new_folders+=("${path%/}")
    elif [ -e "$path" ] || [ -L "$path" ]; then
        fail "$path is on this machine already: the install would overwrite it, the purge delete it"
    fi
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t)

scratch=$(mktemp -d)
installed=0
cleanup() {
    set +e
    if [ "$installed" -eq 1 ] && ! is_absent; then
        echo "purging the package the test installed"
        apt-get "${apt_options[@]}" purge tablorama || dpkg --purge tablorama
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# apt reads a local package as its own unprivileged user.
chmod 755 "$scratch"
cp "$deb" "$scratch/"
installed=1
apt-get "${apt_options[@]}" install "$scratch/$(basename "$deb")"
version=$(dpkg-deb --field "$deb" Version)
state=$(dpkg-query -W -f='${db:Status-Status} ${Version}' tablorama)
[ "$state" = "installed $version" ] || fail "after apt-get install, dpkg shows tablorama as: $state"
[ "$(dpkg -S "$program")" = "tablorama: $program" ] || fail "$program is not the package's"

mapfile -t listed < <(dpkg -L tablorama)
files=()
for path in "${listed[@]}"; do
    [ -d "$path" ] || files+=("$path")
done
entry=$(printf '%s\n' "${files[@]}" | grep '^/usr/share/applications/.*\.desktop$') ||
    fail "the package installed no desktop entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon in hicolor, as $entry names it"

DESKTOP_SESSION_LIMIT=60 bash "$here/../desktop/session.sh" bash "${BASH_SOURCE[0]}" --in-session "$entry" 8>&-

apt-get "${apt_options[@]}" purge tablorama
installed=0
is_absent || fail "after apt-get purge, dpkg shows tablorama as $(package_status)"
left=()
for path in "${files[@]}" "${new_folders[@]}"; do
    if [ -e "$path" ] || [ -L "$path" ]; then
        left+=("$path")
    fi
done
[ ${#left[@]} -eq 0 ] || fail "the purge left: ${left[*]}"
echo "installed, run, quit with 0 and purged without a trace (${#files[@]} files, ${#new_folders[@]} new folders)"
