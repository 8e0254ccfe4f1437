#!/usr/bin/env bash
# The same sources make the same package, byte for byte, wherever and
# whenever they are built. The working tree's files (those a clone holds,
# with any change not yet committed) are copied into a folder of another
# name, with the time of the copy as their modification time, as a later
# clone has them. They are built there, in a build folder of another name,
# with the options of the build that made PACKAGE.deb, and packaged as the
# README says; the package must be PACKAGE.deb. On the way, it checks what
# a packager relies on: the default build type and its hardening, a build
# without tests, and packaging after building the program alone. Where the
# two packages differ, it shows where: with diffoscope if it is installed,
# otherwise member by member and file by file with cmp.
# Usage: reproducible.sh SOURCE_FOLDER PACKAGE.deb CMAKE_OPTION...
set -euo pipefail
source=$1 deb=$2
shift 2
skipped=77

if [ ! -e "$source/.git" ]; then
    echo "SKIPPED: $source is not a git working tree, whose files this test would copy"
    exit "$skipped"
fi
# The clone may belong to another user than the one running the tests.
git=(git -c safe.directory="$source" -C "$source")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/another-clone
build=$copy/another-build
mkdir "$copy"
# Files deleted from the working tree are still listed, but no longer read.
"${git[@]}" ls-files -z --cached --others --exclude-standard |
    tar -C "$source" --null --files-from=- --ignore-failed-read -cf - 2>/dev/null |
    tar -C "$copy" --touch -xf -

cmake -S "$copy" -B "$build" "$@" >"$scratch/configure.log"
# Without a build type, the default one, and its hardening on every command.
if ! printf '%s\n' "$@" | grep -q '^-DCMAKE_BUILD_TYPE='; then
    grep -q "No build type given: building RelWithDebInfo" "$scratch/configure.log" ||
        { echo "a configure without a build type did not say it builds RelWithDebInfo"; exit 1; }
fi
# Without the tests, no test program is made.
if printf '%s\n' "$@" | grep -qx -- '-DBUILD_TESTING=OFF'; then
    if cmake --build "$build" --target help | grep -q 'tst_'; then
        echo "BUILD_TESTING=OFF still makes test programs:"
        cmake --build "$build" --target help | grep 'tst_'
        exit 1
    fi
fi
# Packaging builds nothing first: before the build, it names what to build.
if (cd "$build" && cpack -G DEB >"$scratch/early.log" 2>&1); then
    echo "cpack made a package before anything was built"
    exit 1
fi
# CMake wraps the message's lines.
tr -s ' \n' '  ' <"$scratch/early.log" | grep -q "is not built: build the program first" ||
    { echo "cpack before the build did not say what to build:"; tail -n 20 "$scratch/early.log"; exit 1; }
# The program alone: the files the package holds beside it are built with it.
cmake --build "$build" -j"$(nproc)" --target tablorama >"$scratch/build.log" 2>&1 ||
    { tail -n 40 "$scratch/build.log"; exit 1; }
if ! printf '%s\n' "$@" | grep -q '^-DCMAKE_BUILD_TYPE='; then
    /usr/bin/python3 - "$build/compile_commands.json" <<'PYTHON' || exit 1
import json, sys
unfortified = [entry["file"] for entry in json.load(open(sys.argv[1]))
               if "-D_FORTIFY_SOURCE" not in entry["command"]]
if unfortified:
    print("compile commands without the fortify define:", *unfortified, sep="\n  ")
    sys.exit(1)
PYTHON
fi
(cd "$build" && timeout -k 10 240 cpack -G DEB >/dev/null)
other=$build/$(basename "$deb")

if cmp -s "$deb" "$other"; then
    sha256sum "$deb" "$other"
    echo "the two packages are the same"
    exit 0
fi
echo "the package made in $copy differs from $deb"
echo "(is the build up to date with the working tree?)"
sha256sum "$deb" "$other"
if command -v diffoscope >/dev/null; then
    diffoscope --text - "$deb" "$other" || true
    exit 1
fi

# Where, without diffoscope: the archive's members, the files' names,
# modes and times, then each file.
compare_files() {
    local left=$1 right=$2 path where
    while IFS= read -r -d '' path; do
        if [ ! -e "$right/$path" ]; then
            echo "only in $deb: ${path#./}"
        elif ! where=$(cmp "$left/$path" "$right/$path"); then
            echo "${path#./} differs: ${where##*differ: }"
            if readelf -n "$left/$path" >/dev/null 2>&1; then
                diff <(readelf -n "$left/$path") <(readelf -n "$right/$path") | grep 'Build ID' || true
            fi
        fi
    done < <(cd "$left" && find . -type f -print0 | sort -z)
}
for side in one two; do
    mkdir -p "$scratch/$side/members" "$scratch/$side/tree"
done
(cd "$scratch/one/members" && ar x "$deb")
(cd "$scratch/two/members" && ar x "$other")
diff <(ar tv "$deb") <(ar tv "$other") || true
compare_files "$scratch/one/members" "$scratch/two/members"
diff <(dpkg-deb --contents "$deb") <(dpkg-deb --contents "$other") || true
dpkg-deb --raw-extract "$deb" "$scratch/one/tree"
dpkg-deb --raw-extract "$other" "$scratch/two/tree"
compare_files "$scratch/one/tree" "$scratch/two/tree"
exit 1
