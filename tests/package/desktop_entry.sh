#!/usr/bin/env bash
# desktop-file-validate fails on errors only: its warnings and hints fail
# the check too.
# Usage: desktop_entry.sh ENTRY.desktop
set -euo pipefail
report=$(desktop-file-validate "$1" 2>&1) || { echo "$report"; exit 1; }
if [ -n "$report" ]; then
    echo "$report"
    exit 1
fi
echo "$1: valid"
