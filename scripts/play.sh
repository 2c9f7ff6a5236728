#!/usr/bin/env bash
# Sets up, builds the game in release mode and starts it; extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target voxelgard
exec "$root/build/voxelgard" "$@"
