#!/usr/bin/env bash
# Makes the BedWars pictures of the README in docs/screenshots/ from the release build
# (cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build), headless under xvfb-run.
# Every picture is a frame of a seeded run, so the same build makes the same pictures: the home
# island and the bots bridging come from the start of a match, the team panels and the win panel
# from the scripted match in docs/bedwars-match.txt.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/voxelgard"
out="$root/docs/screenshots"
[ -x "$game" ] || { echo "no release build at $game" >&2; exit 1; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# shot NAME SECONDS [INPUT-SCRIPT]: the last frame of a BedWars run of that many seconds.
shot() {
    local name="$1" seconds="$2" script="${3:-}"
    local args=(--scene BedWars --controls keyboard --headless --seed 0 --seconds "$seconds"
                --data-dir "$data/$name" --screenshot "$out/$name.png")
    [ -n "$script" ] && args+=(--input-script "$root/$script")
    xvfb-run -a "$game" "${args[@]}" >/dev/null 2>&1
    echo "$out/$name.png"
}

# Collecting iron by the generators, the red bed in front, the yellow island beyond.
shot bedwars-island 12 docs/bedwars-match.txt
# Nobody touches anything: half a minute in, the bots have bridged out in their colours.
shot bedwars-bridging 30
# Blue and Green out, Yellow's bed still up, the player on the yellow bot's bridge.
shot bedwars-panels 440 docs/bedwars-match.txt
# The match won.
shot bedwars-win 520 docs/bedwars-match.txt
