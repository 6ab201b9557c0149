#!/bin/sh
# Builds everything and runs every test; arguments go to CMake's configure
# step. CMAKE_BUILD_PARALLEL_LEVEL sets the number of build and test jobs
# (default: all cores).
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
