#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs the archive reader's target
# for SECONDS (default 600) on JOBS parallel jobs (default 4), under AddressSanitizer and
# UndefinedBehaviorSanitizer. The corpus grows in fuzz/corpus-run/archive (not kept in git),
# starting from the seeds that the build writes; findings land in fuzz/corpus-run/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
jobs="${2:-4}"
if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DTAVIK_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
cmake --build build-fuzz --parallel "$(nproc)"
mkdir -p fuzz/corpus-run/archive
cd fuzz/corpus-run
../../build-fuzz/bin/tavik-fuzz-archive -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" \
  -print_final_stats=1 archive ../../build-fuzz/fuzz/archive/corpus
