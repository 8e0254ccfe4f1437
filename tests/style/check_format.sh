#!/usr/bin/env bash
# Every C++ source of the repository is laid out as its .clang-format says.
# Usage: check_format.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    # An unpacked copy: every source outside the build folders.
    mapfile -t files < <(find . -name 'build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "No C++ source found under $1" >&2
    exit 1
fi
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files laid out as .clang-format says"
