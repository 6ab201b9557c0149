#!/bin/sh
# Draws the README's pictures (docs/pictures/*.svg) again from the programs'
# screens; run it after a change to what those screens show, and commit the
# pictures with the change (the Pictures tests compare them).
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build --target make_pictures
build/tests/e2e/make_pictures docs/pictures
