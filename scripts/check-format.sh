#!/bin/sh
# Fails, showing where, when a C++ file of the tree differs from what
# clang-format makes of it under .clang-format; with --fix, reformats them.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh format
if [ "$1" = "--fix" ]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
else
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi
