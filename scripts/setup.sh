#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run. Does nothing when
# all of them are there already; runs apt-get as root, through sudo otherwise.
set -euo pipefail

packages=(
  # toolchain and test tools (a fresh machine usually has these)
  g++ clang clang-format cmake ninja-build python3 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # libraries of the module and the widget layer
  libjpeg62-turbo-dev libpng-dev libfontconfig-dev libfreetype-dev libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  # fonts the screens ask for by name
  fonts-dejavu-core fonts-liberation2
  # a real X server for the end-to-end tests, and screenshots of its windows
  xvfb xdotool imagemagick
  # the man pages, the Debian package and its checks
  help2man dpkg-dev desktop-file-utils
  # building the demo material
  espeak-ng fonts-noto-color-emoji
  # the therapist's PDF reports, and rendering them in the tests
  libcairo2-dev poppler-utils
  # the documents folder exports go to by default
  xdg-user-dirs
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# apt's own progress goes to a log, shown only when it fails.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! { "${as_root[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq \
    --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "setup: installing the packages failed" >&2
  exit 1
fi
