#!/usr/bin/env bash
# Sets up the machine, builds, and runs the main job: for now the inspection tool over the
# sample archive that the build packs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build/bin/tavik-inspect entries build/sample/sample.dat
