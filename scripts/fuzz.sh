#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs every one of them for
# SECONDS each (default 600), under AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   scripts/fuzz.sh [SECONDS] [JOBS] [TARGET...]
#
# A target is an executable that a fuzz/<group>/CMakeLists.txt links with -fsanitize=fuzzer;
# naming targets runs only those. Each starts from its group's seeds: the corpus the build
# writes (build-fuzz/fuzz/<group>/corpus) and the seeds kept in git (fuzz/<group>/seeds), with
# the group's dictionary (fuzz/<group>/*.dict) when there is one. The corpus grows in
# fuzz/corpus-run/<target> (not kept in git); findings land in fuzz/corpus-run/ as well.
# With JOBS above 1 every target runs on that many parallel jobs, one target after another;
# with FUZZ_SIDE_BY_SIDE=1 all targets run at once, one job each (the CI smoke run).
# The exit status is 1 when any target found a crash, a leak or a time-out.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
jobs="${2:-4}"
shift $(( $# > 2 ? 2 : $# ))
wanted=("$@")

if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DTAVIK_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build build-fuzz --parallel "${BUILD_JOBS:-$(nproc)}"

root="$(pwd)"
mkdir -p fuzz/corpus-run
declare -a names=() groups=()
for list in fuzz/*/CMakeLists.txt; do
  group="$(basename "$(dirname "$list")")"
  for name in $(sed -n 's/^target_link_options(\([A-Za-z0-9_-]*\) PRIVATE -fsanitize=fuzzer)$/\1/p' "$list"); do
    if [ ${#wanted[@]} -eq 0 ] || printf '%s\n' "${wanted[@]}" | grep -qx "$name"; then
      names+=("$name")
      groups+=("$group")
    fi
  done
done
if [ ${#names[@]} -eq 0 ]; then
  echo "fuzz.sh: no fuzz target found" >&2
  exit 2
fi

# Runs one target; its output goes to fuzz/corpus-run/<target>.log.
run_target() {
  local name="$1" group="$2" workers="$3"
  local corpus="fuzz/corpus-run/$name"
  local args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$root/fuzz/corpus-run/$name-")
  mkdir -p "$corpus"
  [ "$workers" -gt 1 ] && args+=(-jobs="$workers" -workers="$workers")
  local dict
  dict="$(ls fuzz/"$group"/*.dict 2>/dev/null | head -n 1 || true)"
  [ -n "$dict" ] && args+=(-dict="$root/$dict")
  local seeds=()
  for folder in "build-fuzz/fuzz/$group/corpus" "fuzz/$group/seeds"; do
    [ -d "$folder" ] && seeds+=("$folder")
  done
  ( cd fuzz/corpus-run && "$root/build-fuzz/bin/$name" "${args[@]}" "$name" "${seeds[@]/#/$root/}" ) \
    >"fuzz/corpus-run/$name.log" 2>&1
}

failed=0
if [ "${FUZZ_SIDE_BY_SIDE:-0}" = 1 ]; then
  declare -a pids=()
  for i in "${!names[@]}"; do
    run_target "${names[$i]}" "${groups[$i]}" 1 &
    pids+=($!)
  done
  for i in "${!names[@]}"; do
    if wait "${pids[$i]}"; then echo "fuzz: ${names[$i]} clean"; else echo "fuzz: ${names[$i]} FAILED (fuzz/corpus-run/${names[$i]}.log)"; failed=1; fi
  done
else
  for i in "${!names[@]}"; do
    if run_target "${names[$i]}" "${groups[$i]}" "$jobs"; then echo "fuzz: ${names[$i]} clean"; else echo "fuzz: ${names[$i]} FAILED (fuzz/corpus-run/${names[$i]}.log)"; failed=1; fi
  done
fi
exit "$failed"
