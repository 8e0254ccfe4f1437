#!/usr/bin/env bash
# Builds Tablorama (installing what it needs) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on: run it on a virtual one with  xvfb-run -a build/tablorama"
    exit 1
fi
exec build/tablorama
