#!/usr/bin/env bash
# Builds Tablorama (installing what it needs) and runs the whole test suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

cd build
ctest --output-on-failure -j"$(nproc)"
