#!/bin/sh
# Builds both programs and runs LISTMULE on the bundled sample file list in
# build/sample-run, where its script, list file and settings stay between runs.
# CMAKE_BUILD_PARALLEL_LEVEL sets the number of build jobs (default: all cores).
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
sh scripts/install-deps.sh run
# A first build needs no test libraries; a build folder the tests configured keeps them.
testing=""
[ -f build/CMakeCache.txt ] || testing="-DBUILD_TESTING=OFF"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $testing >/dev/null
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target listmule muleset
mkdir -p build/sample-run
cd build/sample-run
exec "$root/build/selector/listmule" "$root/examples/sample.lst" "$@"
