#!/usr/bin/env bash
# The manual page formats with man as lintian formats it, without a word
# from groff, passes mandoc's lint at every level, style included, and
# names every shortcut that the main window's layout gives a command, every
# key of the code window's commands and the inspector's shortcuts.
# Usage: manpage.sh PAGE.1.gz MAIN_WINDOW_LAYOUT.cpp CODE_WINDOW_LAYOUT.cpp INSPECTOR.cpp
set -euo pipefail
page=$1 layout=$2 code_layout=$3 inspector=$4
failed=0

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$scratch/text" 2>"$scratch/warnings" || failed=1
if [ -s "$scratch/warnings" ]; then
    echo "man says:"
    cat "$scratch/warnings"
    failed=1
fi
zcat "$page" | mandoc -T lint >"$scratch/lint" 2>&1 || failed=1
if [ -s "$scratch/lint" ]; then
    echo "mandoc -T lint says:"
    cat "$scratch/lint"
    failed=1
fi

mapfile -t shortcuts < <(grep -o 'QKeySequence(QStringLiteral("[^"]*"))' "$layout" | cut -d'"' -f2)
[ ${#shortcuts[@]} -gt 0 ] || { echo "no shortcut found in $layout"; failed=1; }
# Keys written as QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), which is
# Ctrl+Shift+I: the code window's commands, the inspector's shortcuts.
keys_in() {
    grep -o 'QKeySequence(\(Qt::[A-Z]* | \)*Qt::Key_[A-Za-z0-9]*)' "$1" |
        sed -e 's/^QKeySequence(//' -e 's/)$//' -e 's/Qt::Key_//' -e 's/Qt::ALT | /Alt+/g' \
            -e 's/Qt::CTRL | /Ctrl+/g' -e 's/Qt::SHIFT | /Shift+/g'
}
mapfile -t code_keys < <(keys_in "$code_layout")
[ ${#code_keys[@]} -gt 0 ] || { echo "no key found in $code_layout"; failed=1; }
mapfile -t inspector_keys < <(keys_in "$inspector")
[ ${#inspector_keys[@]} -gt 0 ] || { echo "no key found in $inspector"; failed=1; }
# F1 opens the code window, F2 follows a name in its code view.
for key in "${shortcuts[@]}" "${code_keys[@]}" "${inspector_keys[@]}" F1 F2 Alt+Right Alt+Left; do
    if ! grep -Eq "(^|[ ,])${key//+/\\+}([ ,:.]|$)" "$scratch/text"; then
        echo "the page does not name $key"
        failed=1
    fi
done
if [ "$failed" -eq 0 ]; then
    echo "$page: man and mandoc say nothing; it names ${shortcuts[*]} ${code_keys[*]} ${inspector_keys[*]}" \
        "F1 F2 Alt+Right Alt+Left"
fi
exit "$failed"
