#!/usr/bin/env bash
# Installs from Debian's packages whatever the build lacks, then configures
# and builds Tablorama in build/. Sourced by start.sh and test.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev
    fonts-liberation2
    xvfb xauth xdotool libxcb1-dev
    clang libclang-rt-14-dev clang-format strace python3-clang-14
    qt6-base-private-dev
    openbox wmctrl x11-utils at-spi2-core python3-pyatspi dbus imagemagick
    file dpkg-dev lintian appstream desktop-file-utils man-db mandoc python3
)
# Wanted for one program each, without what they recommend: devscripts
# brings hardening-check, and would bring keyrings and autotools.
bare_packages=(devscripts)
missing() {
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
    done
}
mapfile -t missing < <(missing "${packages[@]}")
mapfile -t missing_bare < <(missing "${bare_packages[@]}")
if [ $((${#missing[@]} + ${#missing_bare[@]})) -gt 0 ]; then
    echo "Installing: ${missing[*]} ${missing_bare[*]}"
    sudo_if_needed=()
    [ "$(id -u)" -eq 0 ] || sudo_if_needed=(sudo)
    apt_get=("${sudo_if_needed[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
    "${apt_get[@]}" update -qq
    if [ ${#missing[@]} -gt 0 ]; then
        "${apt_get[@]}" install -y -qq "${missing[@]}" >/dev/null
    fi
    if [ ${#missing_bare[@]} -gt 0 ]; then
        "${apt_get[@]}" install -y -qq --no-install-recommends "${missing_bare[@]}" >/dev/null
    fi
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABLORAMA_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
