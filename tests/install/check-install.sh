#!/usr/bin/env bash
# Installs the build tree into a temporary prefix, moves it and runs the program from its new
# place; makes the Debian package, checks its control data, unpacks it and runs the program
# from the unpacked tree. Nothing is written outside a temporary folder.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

# Runs a headless training of the installed program at $1 with a home of its own.
run_program() {
  local program="$1" home="$work/home-$RANDOM"
  mkdir -p "$home"
  local out
  out="$(cd "$work" && env -u APPDATA -u DISPLAY -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH HOME="$home" \
    XDG_DATA_HOME="$home/.local/share" "$program" --headless --answers 1 2>&1)" || fail "$program failed: $out"
  grep -q "ShowExerForm returned 0" <<<"$out" || fail "$program ran no training: $out"
}

# No file of a tree may find its libraries through the build folder.
check_runpaths() {
  local root="$1" file
  while IFS= read -r -d '' file; do
    if readelf -h "$file" >/dev/null 2>&1; then
      if readelf -d "$file" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
        fail "$file finds its libraries in the build folder"
      fi
    fi
  done < <(find "$root" -type f -print0)
}

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
tree="$work/moved"
for f in bin/lexoria bin/tavik-pack bin/tavik-inspect bin/tavik-gallery lib/lexoria/lxr_Tavik.so \
  lib/lexoria/lxr_Tavik.dat share/applications/lexoria.desktop share/icons/hicolor/scalable/apps/lexoria.svg \
  share/doc/lexoria/copyright share/man/man1/tavik-pack.1 share/man/man1/tavik-inspect.1; do
  [ -e "$tree/$f" ] || fail "the installed tree has no $f"
done
for page in lexoria tavik-pack tavik-inspect tavik-gallery; do
  for section in NAME SYNOPSIS OPTIONS; do
    grep -q "^\.SH $section" "$tree/share/man/man1/$page.1" || fail "the man page $page.1 has no $section"
  done
done
grep -q '^\.B tavik-pack$' "$tree/share/man/man1/tavik-pack.1" || fail "tavik-pack.1 names no command in its synopsis"
grep -q 'pakuje katalog materiału' "$tree/share/man/man1/tavik-pack.1" || fail "tavik-pack.1 lost its Polish name line"
[ -L "$tree/bin/lexoria" ] || fail "bin/lexoria is not a link into lib/lexoria"
check_runpaths "$tree"
run_program "$tree/bin/lexoria"
"$tree/bin/tavik-inspect" audit "$tree/lib/lexoria/lxr_Tavik.dat" >/dev/null || fail "the installed demo archive is incomplete"
for tool in tavik-pack tavik-inspect tavik-gallery; do
  "$tree/bin/$tool" --version | grep -q "^$tool [0-9]" || fail "$tool --version"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tree/share/applications/lexoria.desktop" || fail "the desktop entry is not valid"
fi

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack could not make the package"
deb="$(ls "$work"/package/lexoria_*.deb)"
control="$(dpkg-deb -f "$deb")"
grep -q '^Package: lexoria$' <<<"$control" || fail "the package is not named lexoria"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libc6 libsdl2-2.0-0 libjpeg62-turbo fonts-dejavu-core; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
# Everything lies below /usr, so that removing the package leaves nothing behind.
if dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' | grep -q .; then
  fail "the package has files outside /usr"
fi
# Each dependency's first choice is a package this machine knows.
for dep in $(tr ',' '\n' <<<"$depends" | sed 's/|.*//; s/(.*)//; s/ //g'); do
  dpkg-query -W "$dep" >/dev/null 2>&1 || apt-cache show "$dep" >/dev/null 2>&1 || fail "unknown dependency $dep"
done
dpkg-deb -x "$deb" "$work/root"
check_runpaths "$work/root"
run_program "$work/root/usr/bin/lexoria"
echo "check-install: the tree and the package run where they are unpacked"
