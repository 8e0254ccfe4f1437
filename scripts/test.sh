#!/usr/bin/env bash
# Builds Tablorama (installing what it needs) and runs the whole test suite,
# first in the normal build, then in a build of its own where
# AddressSanitizer and UndefinedBehaviorSanitizer stop at the first memory
# fault, undefined behaviour or leak; last it fuzzes the conversion of a
# file into the memo's text for a bounded time (FUZZ_SECONDS, 60 by default).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}

echo "== The test suite"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== The test suite under the sanitizers"
# Line tables are all a sanitizer's report needs; the normal build has
# already checked each file's includes, so Qt's headers are precompiled. The
# code window's cross-references are those the normal build has just made
# from the same sources: copied, not made again by libclang.
cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DTABLORAMA_PCH=ON -DTABLORAMA_WERROR=ON \
    -DTABLORAMA_CROSS_REFERENCES="$PWD/build/introspection/cross-references.txt" \
    -DTABLORAMA_SANITIZE=ON -DTABLORAMA_FUZZ=ON -DTABLORAMA_BENCH=OFF \
    -DTABLORAMA_RANDOM_ACTIONS="${SANITIZED_RANDOM_ACTIONS:-20000}" >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")

echo "== Fuzzing the file-to-memo conversion for $fuzz_seconds s"
fuzz=build-sanitize/fuzz
mkdir -p "$fuzz/corpus"
# New inputs go to the first folder, which the next run starts from.
if ! "$fuzz/fuzz_FileText" -max_total_time="$fuzz_seconds" -print_final_stats=1 -artifact_prefix="$fuzz/" \
        "$fuzz/corpus" fuzz/seeds/fuzz_FileText 2>"$fuzz/fuzz_FileText.log"; then
    tail -n 60 "$fuzz/fuzz_FileText.log"
    echo "The failing input is in $fuzz/ (crash-*, leak-*, timeout-*); add it to fuzz/seeds/fuzz_FileText once fixed."
    exit 1
fi
grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec|new_units_added))' "$fuzz/fuzz_FileText.log"
