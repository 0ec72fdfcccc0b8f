#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
python3 scripts/check-layers.py
scripts/check-format.sh
# A test that fails is run once more: the on-screen tests share a real X server with the rest
# of the machine, and one of them can lose a race with it under load (see the README).
ctest --test-dir build --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 600 --repeat until-pass:2

# The whole suite a second time under AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-asan/ (SKIP_SANITIZED=1 leaves it out).
if [ "${SKIP_SANITIZED:-0}" != 1 ]; then
  if [ ! -f build-asan/build.ninja ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_SANITIZE=ON >/dev/null
  fi
  cmake --build build-asan --parallel "${JOBS:-$(nproc)}"
  ctest --test-dir build-asan --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 600 --repeat until-pass:2
fi

# Fuzz smoke: every fuzz target for FUZZ_SECONDS (30) from its seed corpus, all side by side,
# in build-fuzz/ (SKIP_FUZZ=1 leaves it out).
if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  FUZZ_SIDE_BY_SIDE=1 BUILD_JOBS="${JOBS:-$(nproc)}" scripts/fuzz.sh "${FUZZ_SECONDS:-30}" 1
fi
