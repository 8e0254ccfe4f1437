#!/usr/bin/env bash
# Makes the Debian package afresh with CPack, for the checks that read it.
# Usage: make_package.sh BUILD_FOLDER PACKAGE.deb
set -euo pipefail
build=$1 deb=$2

rm -f "$deb"
cd "$build"
timeout -k 10 240 cpack -G DEB
if [ ! -f "$deb" ]; then
    echo "cpack made no $deb"
    exit 1
fi
