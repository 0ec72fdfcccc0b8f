#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
python3 scripts/check-layers.py
scripts/check-format.sh
ctest --test-dir build --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 600
