#!/usr/bin/env bash
# Every C++ source of the repository, committed or not (ignored files
# aside), is laid out as its .clang-format says.
# Usage: check_format.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # New files too, before they are committed; not those deleted since.
    mapfile -t listed < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
    files=()
    for file in "${listed[@]}"; do
        [ ! -f "$file" ] || files+=("$file")
    done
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
