#!/usr/bin/env bash
# Long play under AddressSanitizer and UndefinedBehaviorSanitizer: each mode runs headless for the
# given minutes of game time with its looping player script (docs/soak-<mode>.txt, one minute long),
# and the game writes its memory and object counts every minute. The run fails on a sanitizer
# report, on memory or a count that keeps growing after minute 10 (more than 5 % over it; a run
# shorter than ten minutes is not judged on growth), or when the
# Sandbox's saved build no longer loads.
#   scripts/soak.sh            an hour of each mode
#   scripts/soak.sh 2          two minutes of each (what CI runs)
#   scripts/soak.sh 60 Sandbox one mode
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-60}"
shift || true
[[ "$minutes" =~ ^[0-9]+$ ]] && [ "$minutes" -ge 1 ] || { echo "soak: minutes must be a whole number from 1" >&2; exit 2; }
modes=("$@")
if [ ${#modes[@]} -eq 0 ]; then
  modes=()
  for m in Sandbox BedWars; do [ -f "$root/docs/soak-${m,,}.txt" ] && modes+=("$m"); done
fi

"$root/scripts/setup.sh"
build="$root/build-test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVG_SANITIZE=ON -DVG_WERROR=ON -DVG_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target voxelgard
# A small quarantine keeps freed memory from reading as growth.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:quarantine_size_mb=16}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The run plays a copy, so a rebuild during an hour-long soak does not swap the game under it; each
# mode's minute log and output are kept in build-test/soak/.
cp "$build/voxelgard" "$work/voxelgard"
game="$work/voxelgard"
kept="$build/soak"
mkdir -p "$kept"
failed=0
for mode in "${modes[@]}"; do
  segment="$root/docs/soak-${mode,,}.txt"
  [ -f "$segment" ] || { echo "soak: no player script $segment" >&2; exit 2; }
  script="$work/$mode.txt"
  # What the mode needs once (docs/soak-<mode>-start.txt, optional), then the one-minute segment
  # again and again, each copy sixty seconds after the last, all after the start's last event, up
  # to the end of the run.
  start="$root/docs/soak-${mode,,}-start.txt"
  [ -f "$start" ] || start=/dev/null
  awk -v n="$minutes" '
    /^[ \t]*(#|$)/ { next }
    FILENAME == ARGV[1] { print; if ($1 + 0.5 > offset) offset = $1 + 0.5; next }
    { lines[++count] = $0 }
    END { for (i = 0; i < n; ++i) for (j = 1; j <= count; ++j) {
      split(lines[j], f, " "); rest = substr(lines[j], length(f[1]) + 1)
      t = offset + f[1] + 60 * i
      if (t < 60 * n) printf "%.2f%s\n", t, rest } }' "$start" "$segment" >"$script"
  data="$work/$mode-data"
  log="$kept/$mode-soak.log"
  echo "soak: $mode for $minutes minute(s) of game time"
  if ! "$game" --headless --scene "$mode" --controls keyboard --seed 7 --seconds $((minutes * 60)) \
      --input-script "$script" --data-dir "$data" --soak-log "$log" >"$kept/$mode.out" 2>&1; then
    echo "soak: $mode FAILED" >&2
    grep -E 'ERROR|SUMMARY|runtime error|failed' "$kept/$mode.out" | head -20 >&2 || true
    failed=1
    continue
  fi
  # Minutes 1, 10, 30 and 60 (those reached), then every later minute against minute 10.
  awk -v last="$minutes" '
    { m = $2; rss[m] = $4; obj[m] = $6; dropped[m] = $8; particles[m] = $10; paths[m] = $12 }
    m == 1 || m == 10 || m == 30 || m == 60 || m == last { print "soak:   " $0 }
    END {
      # Generators fill up and bots come and go over the first minutes: counts are judged from
      # minute 10 on, so a short run checks the sanitizers and the saved build only.
      base = 10; bad = 0
      for (k = base + 1; k <= last; ++k) {
        # Memory settles over the first minutes (allocator pools, caches): judged from minute 10 on.
        if (rss[k] > rss[base] * 1.05) { print "soak:   memory grew: minute " k " " rss[k] " kB against " rss[base]; bad = 1 }
        if (obj[k] > obj[base] * 1.05 + 5) { print "soak:   objects grew: minute " k " " obj[k] " against " obj[base]; bad = 1 }
        if (dropped[k] > dropped[base] * 1.05 + 5) { print "soak:   dropped items grew at minute " k; bad = 1 }
        if (particles[k] > particles[base] * 1.05 + 5) { print "soak:   particle systems grew at minute " k; bad = 1 }
        if (paths[k] > paths[base] + 16) { print "soak:   path requests piled up at minute " k; bad = 1 }
      }
      exit bad }' "$log" || failed=1
  if [ "$mode" = Sandbox ]; then
    # The build saved during the soak is put back by the next start, without a complaint.
    if ! "$game" --headless --scene Sandbox --frames 30 --data-dir "$data" >"$work/reload.out" 2>&1 ||
        grep -q "Saved grid" "$work/reload.out"; then
      echo "soak: the saved build did not load again:" >&2
      grep -E 'error' "$work/reload.out" | head -5 >&2 || true
      failed=1
    else
      echo "soak:   the saved build loads again"
    fi
  fi
done
exit $failed
