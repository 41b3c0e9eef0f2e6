#!/usr/bin/env bash
# Builds what the benchmark measures (when needed) and runs it headless on a temporary
# copy of the demo installation. Options go to velnora-bench (--repetitions N, --help).
# With --xvfb first, the window figures run on a virtual X server instead of offscreen.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="${VELNORA_BUILD_DIR:-$root/build}"

xvfb=0
if [ "${1:-}" = "--xvfb" ]; then
    xvfb=1
    shift
fi

# The benchmark is built with the tests: a build of the program alone is set up again.
if [ -f "$build/build.ninja" ] && grep -q '^VELNORA_TESTS:BOOL=ON$' "$build/CMakeCache.txt"; then
    cmake --build "$build" --target velnora-bench
else
    VELNORA_BUILD_DIR="$build" "$root/scripts/setup.sh" --tests
fi

bench=("$build/tools/bench/velnora-bench" "$@")
if [ "$xvfb" = 1 ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "${bench[@]}"
fi
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" exec "${bench[@]}"
