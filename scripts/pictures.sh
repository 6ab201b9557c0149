#!/bin/sh
# Draws the README's pictures (docs/pictures/*.svg) again from the programs'
# screens; run it after a change to what those screens show, and commit the
# pictures with the change (the Pictures tests compare them).
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
cmake --build build --target make_pictures
build/harness/pictures/make_pictures docs/pictures
