#!/usr/bin/env bash
# The package holds the program and the files a desktop and Debian read,
# nothing else (the tests and benchmarks install nothing), and depends on
# what the program needs: the libraries dpkg-shlibdeps finds in it and what
# it reads at run time without linking.
# Usage: contents.sh PACKAGE.deb EXPECTED_FILE...
set -euo pipefail
deb=$1
shift
needed=(libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 qt6-translations-l10n)
failed=0

expected=$(printf '%s\n' "$@" | sort)
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort)
if [ "$actual" != "$expected" ]; then
    echo "the package's files differ from those expected (< expected, > in the package):"
    diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' || true
    failed=1
fi

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for package in "${needed[@]}"; do
    if ! tr ',' '\n' <<<"$depends" | grep -Eq "^ *$package( |$)"; then
        echo "the package does not depend on $package"
        failed=1
    fi
done
exit "$failed"
