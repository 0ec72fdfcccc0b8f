#!/usr/bin/env bash
# Sets up the machine, builds, and runs the main job: lexoria, the therapist's program, with the
# module and the demo archive. On a display it opens the patients window (add a patient, open
# the patient's page, start a training there; Esc ends a training). Without a display, or with
# --headless, it runs one scripted training headless and prints the results record the module
# hands back.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  set -- --headless
fi
exec build/bin/lexoria "$@"
