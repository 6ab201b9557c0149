#!/bin/sh
# Builds LISTMULE and runs it on the bundled sample file list.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target listmule
exec build/selector/listmule examples/sample.lst "$@"
