#!/usr/bin/env python3
"""Checks that every include of a project header names its folder from the repository root
("widgets/Button.h") and that a layer includes only from its own layer and the layers below it.
Tests, benchmarks and fuzz targets may include any layer. With --fix, bare includes of project
headers are rewritten to their qualified form instead. Exits 1 when a problem is left."""
import pathlib
import re
import subprocess
import sys

# Bottom up, as in the top CMakeLists.txt. A folder belongs to the longest layer that prefixes it.
LAYERS = ["support", "resources", "widgets", "widgets/sdl", "media", "material", "engine", "settings",
          "controlbar", "summary", "screen", "module", "host", "tools", "demo"]
FREE = ("tests/", "bench/", "fuzz/")
SOURCE = re.compile(r"\.(c|cc|cpp|h|hpp)$")
INCLUDE = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"', re.M)


def layer_of(path):
    best = None
    for index, layer in enumerate(LAYERS):
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(LAYERS[best]):
                best = index
    return best


def main():
    fix = "--fix" in sys.argv[1:]
    root = pathlib.Path(__file__).resolve().parent.parent
    files = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"], cwd=root,
                           capture_output=True, text=True, check=True).stdout.split()
    files = [f for f in files if SOURCE.search(f) and (root / f).is_file()]
    headers = {}
    for f in files:
        if f.endswith((".h", ".hpp")):
            headers.setdefault(pathlib.PurePosixPath(f).name, []).append(f)
    problems = []
    for f in files:
        text = (root / f).read_text(encoding="utf-8", errors="surrogateescape")
        own = layer_of(f)

        def qualify(match):
            name = match.group(2)
            if "/" in name or name not in headers:
                return match.group(0)
            if len(headers[name]) != 1:
                problems.append(f"{f}: \"{name}\" is ambiguous: {', '.join(headers[name])}")
                return match.group(0)
            return f'{match.group(1)}"{headers[name][0]}"'

        if fix:
            fixed = INCLUDE.sub(qualify, text)
            if fixed != text:
                (root / f).write_text(fixed, encoding="utf-8", errors="surrogateescape")
                text = fixed
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(2)
            if "/" not in name:
                if name in headers:
                    problems.append(f"{f}:{number}: include \"{name}\" names no folder")
                continue
            if not (root / name).is_file():
                continue
            if f.startswith(FREE) or own is None:
                continue
            target = layer_of(name)
            if target is not None and target > own:
                problems.append(f"{f}:{number}: {LAYERS[own]} includes \"{name}\" from the layer above it, {LAYERS[target]}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
