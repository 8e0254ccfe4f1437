#!/usr/bin/env bash
# Lintian on the package: no error, and no warning but the ones kept, named
# on the command line (tests/package/CMakeLists.txt says why each is kept).
# All it says is printed, down to information and pedantic notes.
# Usage: lintian.sh PACKAGE.deb [KEPT_WARNING...]
set -euo pipefail
deb=$1
shift
kept=" $* "

code=0
report=$(timeout -k 10 240 lintian --fail-on none --display-info --display-experimental --pedantic \
    --tag-display-limit 0 "$deb" 2>&1) || code=$?
echo "$report"
if [ "$code" -ne 0 ]; then
    echo "lintian itself failed ($code)"
    exit 1
fi
failed=0
while read -r level _ tag _; do
    case $level in
        E:) echo "lintian error: $tag"; failed=1 ;;
        W:) if [[ $kept != *" $tag "* ]]; then
                echo "lintian warning not kept: $tag"
                failed=1
            fi ;;
    esac
done <<<"$report"
exit "$failed"
