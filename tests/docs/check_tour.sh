#!/usr/bin/env bash
# Checks that every image docs/tour.md and README.md show is in the
# repository, then makes the tour's screenshots afresh into OUTPUT_FOLDER and
# checks that each image of docs/tour/ that a page shows came out as a PNG
# of a plausible size: larger than a button, no larger than the screen.
# Usage: check_tour.sh SOURCE_DIR PROGRAM OUTPUT_FOLDER
set -euo pipefail
if [ $# -ne 3 ]; then
    echo "usage: $0 SOURCE_DIR PROGRAM OUTPUT_FOLDER" >&2
    exit 2
fi
source_dir=$(realpath "$1")
program=$2
output=$3
pages=(README.md docs/tour.md)
failures=0

complain() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The targets of a page's images, ![text](path), one a line.
images_of() {
    grep -o '!\[[^]]*\]([^)]*)' "$1" | sed 's/^.*](\([^) ]*\).*$/\1/'
}

made=()
for page in "${pages[@]}"; do
    [ -f "$source_dir/$page" ] || { complain "no page $page"; continue; }
    folder=$(dirname "$source_dir/$page")
    count=0
    while read -r image; do
        count=$((count + 1))
        path=$(realpath -m "$folder/$image")
        if [ ! -f "$path" ]; then
            complain "$page shows $image, which is not in the repository"
        elif [[ "$path" == "$source_dir/docs/tour/"* ]]; then
            made+=("${path#"$source_dir/docs/tour/"}")
        fi
    done < <(images_of "$source_dir/$page")
    [ "$count" -gt 0 ] || complain "$page shows no image"
done
[ "${#made[@]}" -gt 0 ] || complain "no page shows an image of docs/tour/"

[ "${#made[@]}" -eq 0 ] || mapfile -t made < <(printf '%s\n' "${made[@]}" | sort -u)

rm -rf "$output"
mkdir -p "$output"
bash "$source_dir/docs/make-tour-screenshots.sh" "$program" "$output"

for name in "${made[@]}"; do
    file="$output/$name"
    if [ ! -f "$file" ]; then
        complain "the script made no $name"
        continue
    fi
    read -r format width height < <(identify -format '%m %w %h\n' "$file" 2>/dev/null | head -n 1) || true
    if [ "${format:-}" != PNG ]; then
        complain "$name is no PNG (${format:-unreadable})"
    elif [ "$width" -lt 120 ] || [ "$height" -lt 60 ] || [ "$width" -gt 1024 ] || [ "$height" -gt 768 ]; then
        complain "$name is ${width}x${height}, not the size of a window on a 1024x768 screen"
    else
        echo "ok: $name ${width}x${height}"
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "every image shown is in the repository, and the ${#made[@]} made by the tour came out"
