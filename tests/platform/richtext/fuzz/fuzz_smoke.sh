#!/usr/bin/env bash
# Builds the RTF reader's libFuzzer target with clang++ against Qt and runs it for a few
# seconds on the fixture files: a smoke run in the test suite, not a fuzzing campaign.
# Usage: fuzz_smoke.sh SOURCE_ROOT WORK_DIR CLANGXX [SECONDS]
set -euo pipefail
src=$1
work=$2
clangxx=$3
seconds=${4:-5}

lib="$src/platform/richtext"
here="$src/tests/platform/richtext"
mkdir -p "$work/corpus"
cp "$here"/fixtures/*.rtf "$here"/fixtures/broken/*.rtf "$work/corpus/"

binary="$work/rtf_reader_fuzzer"
sources=("$here/fuzz/RtfReaderFuzzer.cpp" "$lib"/*.cpp)
rebuild=0
if [ ! -x "$binary" ]; then
    rebuild=1
else
    for f in "${sources[@]}" "$lib"/*.h "$lib"/*.inc; do
        if [ "$f" -nt "$binary" ]; then
            rebuild=1
        fi
    done
fi
if [ "$rebuild" = 1 ]; then
    # shellcheck disable=SC2046
    "$clangxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address -fPIC -I"$lib" \
        $(pkg-config --cflags Qt6Gui) "${sources[@]}" -o "$binary.tmp" \
        $(pkg-config --libs Qt6Gui)
    mv "$binary.tmp" "$binary"
fi

# Qt's own start-up allocations are not ours to report.
QT_QPA_PLATFORM=offscreen "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus"
