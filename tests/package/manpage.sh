#!/usr/bin/env bash
# The manual page formats with man as lintian formats it, without a word
# from groff, passes mandoc's lint at every level, style included, and
# names every shortcut that the main window's layout gives a command, and
# every key of the code window's commands.
# Usage: manpage.sh PAGE.1.gz MAIN_WINDOW_LAYOUT.cpp CODE_WINDOW_LAYOUT.cpp
set -euo pipefail
page=$1 layout=$2 code_layout=$3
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
# The code window's commands: QKeySequence(Qt::ALT | Qt::Key_Left) is Alt+Left.
mapfile -t code_keys < <(grep -o 'QKeySequence(\(Qt::[A-Z]* | \)\?Qt::Key_[A-Za-z0-9]*)' "$code_layout" |
    sed -e 's/^QKeySequence(//' -e 's/)$//' -e 's/Qt::Key_//' -e 's/Qt::ALT | /Alt+/' -e 's/Qt::CTRL | /Ctrl+/' \
        -e 's/Qt::SHIFT | /Shift+/')
[ ${#code_keys[@]} -gt 0 ] || { echo "no key found in $code_layout"; failed=1; }
# F1 opens the code window, F2 follows a name in its code view.
for key in "${shortcuts[@]}" "${code_keys[@]}" F1 F2 Alt+Right Alt+Left; do
    if ! grep -Eq "(^|[ ,])${key//+/\\+}([ ,:.]|$)" "$scratch/text"; then
        echo "the page does not name $key"
        failed=1
    fi
done
if [ "$failed" -eq 0 ]; then
    echo "$page: man and mandoc say nothing; it names ${shortcuts[*]} ${code_keys[*]} F1 F2 Alt+Right Alt+Left"
fi
exit "$failed"
