#!/usr/bin/env bash
# Sets up and builds the program alone, and starts the reader on the demo installation in
# build/velnora.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
exec "$root/build/velnora/Velnora" "$@"
