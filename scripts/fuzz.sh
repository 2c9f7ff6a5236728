#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs them.
#   scripts/fuzz.sh                  every target, 20 s each (what CI runs)
#   scripts/fuzz.sh NAME [SECONDS]   one target, e.g. scripts/fuzz.sh CourseLevelFuzz 600
#   scripts/fuzz.sh all SECONDS      every target for SECONDS each
# First every input that once crashed a target (fuzz/regressions/<target>/) is run once through it,
# with the real files and seeds: a known crash fails the run at once, before any fuzzing time.
# Then each target fuzzes from the real files in assets/ (and docs/ for input scripts), its
# fuzz/seeds/<target>/ folder and its regressions. A crash, a leak, a timeout or a sanitizer report
# fails the run and leaves the input in build-fuzz/crashes/; once mended it goes into the target's
# regressions folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-all}"
seconds="${2:-20}"
# Zero would be no limit at all to libFuzzer.
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -ge 1 ] ||
  { echo "fuzz: seconds must be a whole number from 1, not '$seconds'" >&2; exit 2; }

"$root/scripts/setup.sh" fuzz
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVG_FUZZ=ON -DVG_TESTS=OFF \
  -DVG_BENCH=OFF >/dev/null

# The real files each target reads in the game, and the dictionary of its format's words.
seeds_of() {
  case "$1" in
    ItemCatalogueFuzz) echo "$root/assets/items.json" ;;
    CourseLevelFuzz) ls "$root"/assets/levels/{obby,onlyup}.json ;;
    HubLevelFuzz) echo "$root/assets/levels/hub.json" ;;
    BedWarsMapFuzz) echo "$root/assets/levels/bedwars.json" ;;
    SandboxLevelFuzz) echo "$root/assets/levels/sandbox.json" ;;
    BehaviorTreeFuzz) ls "$root"/assets/bots/*.json "$root"/tests/data/bots/*.json 2>/dev/null | grep -v nicknames ;;
    ShopCatalogueFuzz) ls "$root"/assets/shops/*.json ;;
    LocalizationFuzz) ls "$root"/assets/localization/*.json ;;
    InputScriptFuzz) ls "$root"/docs/*.txt ;;
  esac
}
dict_of() {
  case "$1" in
    InputScriptFuzz) echo "$root/fuzz/dict/script.dict" ;;
    CommandLineFuzz) echo "$root/fuzz/dict/cmdline.dict" ;;
    SavedBuildFuzz | SettingsStoreFuzz) ;;
    *) echo "$root/fuzz/dict/json.dict" ;;
  esac
}

if [ "$target" = all ]; then
  mapfile -t targets < <(cd "$root/fuzz/targets" && ls *Fuzz.cpp | sed 's/\.cpp$//')
else
  [ -f "$root/fuzz/targets/$target.cpp" ] || { echo "fuzz: no target '$target' in fuzz/targets" >&2; exit 2; }
  targets=("$target")
fi

# Only the targets that run are built.
if [ "$target" = all ]; then
  cmake --build "$build" -j"$(nproc)" --target fuzz_targets
else
  cmake --build "$build" -j"$(nproc)" --target "$target"
fi
export VOXELGARD_ASSETS="$root/assets"
mkdir -p "$build/crashes"
shopt -s nullglob
failed=()
for t in "${targets[@]}"; do
  seeds="$build/seeds/$t"
  rm -rf "$seeds"
  mkdir -p "$seeds"
  for f in $(seeds_of "$t"); do cp "$f" "$seeds/"; done
  [ -d "$root/fuzz/seeds/$t" ] && cp "$root/fuzz/seeds/$t"/* "$seeds/" 2>/dev/null || true
  inputs=("$seeds"/*)
  known=0
  if [ -d "$root/fuzz/regressions/$t" ]; then
    for f in "$root/fuzz/regressions/$t"/*; do [ -f "$f" ] && inputs+=("$f") && known=$((known + 1)); done
  fi
  # Given files rather than folders, libFuzzer runs each once and stops at the first crash.
  log="$build/$t-replay.log"
  if "$build/$t" -timeout=10 -rss_limit_mb=2048 "${inputs[@]}" >"$log" 2>&1; then
    echo "fuzz: $t replayed ${#inputs[@]} inputs ($known regression cases) ok"
  else
    echo "fuzz: $t FAILED on a known input; the log is $log" >&2
    grep -E 'Running: |ERROR|SUMMARY|runtime error|what\(\)|==[0-9]+==' "$log" | tail -20 >&2 || true
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed on known inputs: ${failed[*]}" >&2
  exit 1
fi

for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  seeds="$build/seeds/$t"
  mkdir -p "$corpus"
  [ -d "$root/fuzz/regressions/$t" ] && cp "$root/fuzz/regressions/$t"/* "$seeds/" 2>/dev/null || true
  dict="$(dict_of "$t")"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 -print_final_stats=1
    -artifact_prefix="$build/crashes/$t-")
  [ -n "$dict" ] && args+=(-dict="$dict")
  log="$build/$t.log"
  echo "fuzz: $t for ${seconds}s"
  if "$build/$t" "${args[@]}" "$corpus" "$seeds" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    rate=$(grep -o 'exec/s: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo 0)
    echo "fuzz: $t ok: $runs runs, $rate exec/s"
  else
    echo "fuzz: $t FAILED; the log is $log, the input in $build/crashes/" >&2
    grep -E 'ERROR|SUMMARY|Test unit written|runtime error|what\(\)|==[0-9]+==' "$log" | head -20 >&2 || true
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
