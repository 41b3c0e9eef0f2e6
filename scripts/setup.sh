#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: system packages (only those missing),
# configure and build into build/. With --tests, the tests and the benchmark too.
# VELNORA_WARNINGS_AS_ERRORS=ON makes every compiler warning an error (CI).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VELNORA_BUILD_DIR:-$root/build}"

tests=OFF
if [ "${1:-}" = "--tests" ]; then
    tests=ON
fi

# What the program needs to be built and to run.
packages=(
    cmake
    fonts-hosny-amiri
    fonts-liberation2
    fonts-noto-core
    g++
    libgl-dev
    libsqlite3-dev
    libssl-dev
    libxcb1-dev
    ninja-build
    pkg-config
    qt6-base-dev
    qt6-base-dev-tools
    qt6-declarative-dev
    qt6-speech-dev
    qt6-speech-flite-plugin
)

# What only the tests and the benchmark need.
test_packages=(
    clang
    libclang-rt-14-dev
    libgmp-dev
    openbox
    poppler-utils
    unrtf
    xauth
    xvfb
)

if [ "$tests" = ON ]; then
    packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" \
    -DVELNORA_TESTS="$tests" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${VELNORA_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
