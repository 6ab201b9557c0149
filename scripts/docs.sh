#!/bin/sh
# Builds the library's reference (build/docs/html) from the public headers
# and the porting guide, and checks that the guide's worked test is the test
# file; fails on any Doxygen warning, so on a public name without a comment
# too. CI runs it.
set -e
cd "$(dirname "$0")/.."
# Doxygen checks the names of documented files only: each header of the
# reference (docs/Doxyfile, INPUT) must say @file.
headers="screen/*.h screen/charset/cp437.h screen/charset/utf8.h screen/memory/memory_device.h screen/terminal/terminal_device.h forms/*.h"
# shellcheck disable=SC2086 # the globs are meant to expand
missing=$(grep -L '@file' $headers || true)
if [ -n "$missing" ]; then
  echo "docs: no @file comment in:" $missing >&2
  exit 1
fi
# The guide shows its worked test as the test file is.
guide_test=tests/guide/quantity_form_test.cpp
sh scripts/doc-block.sh docs/porting.md "$guide_test" | diff -u "$guide_test" - ||
  { echo "docs: docs/porting.md does not show $guide_test as it is" >&2; exit 1; }
sh scripts/install-deps.sh test docs
cmake -S . -B build >/dev/null
cmake --build build --target docs
