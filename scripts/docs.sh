#!/bin/sh
# Builds the library's reference (build/docs/html) from the public headers;
# fails on any Doxygen warning, so on a public
# name without a comment too. CI runs it.
set -e
cd "$(dirname "$0")/.."
# Doxygen checks the names of documented files only: each header of the
# reference (docs/Doxyfile, INPUT) must say @file.
headers="screen/*.h screen/memory/memory_device.h screen/terminal/terminal_device.h forms/*.h"
# shellcheck disable=SC2086 # the globs are meant to expand
missing=$(grep -L '@file' $headers || true)
if [ -n "$missing" ]; then
  echo "docs: no @file comment in:" $missing >&2
  exit 1
fi
cmake -S . -B build >/dev/null
cmake --build build --target docs
