#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer and runs each for a fixed
# time: sh scripts/fuzz.sh [SECONDS] [TARGET...] (default 60 s; a target is
# a name under tests/fuzz/corpus, such as loader). Without names it runs
# every target except those with inputs in tests/fuzz/awaiting-fix, which
# would only find their known faults again.
# The checked-in corpus is only read; what a run adds goes to
# build-fuzz/work/TARGET, and an input that breaks a rule, crashes, leaks or
# hangs is kept in build-fuzz/findings/TARGET and printed in base64. Fails
# when any target failed. CMAKE_BUILD_PARALLEL_LEVEL sets the build jobs.
set -e
cd "$(dirname "$0")/.."
seconds=${1:-60}
if [ $# -gt 0 ]; then shift; fi
targets=$*
if [ -z "$targets" ]; then
  for target in $(ls tests/fuzz/corpus); do
    if [ -d "tests/fuzz/awaiting-fix/$target" ]; then
      echo "not fuzzing $target: inputs in tests/fuzz/awaiting-fix/$target await their mends"
    else
      targets="$targets $target"
    fi
  done
fi
sh scripts/install-deps.sh test fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DLISTMULE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target fuzzers
root=$(pwd)
failed=""
for target in $targets; do
  work="$root/build-fuzz/work/$target"
  findings="$root/build-fuzz/findings/$target"
  rm -rf "$findings"
  mkdir -p "$work" "$findings"
  log="$root/build-fuzz/fuzz-$target.log"
  echo "fuzzing $target for $seconds s"
  if ! "$root/build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix="$findings/" "$work" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1; then
    grep -a -E "rule broken|ERROR|SUMMARY|^    #[0-9]" "$log" | head -40
    for input in "$findings"/*; do
      [ -f "$input" ] && echo "kept input: $input (base64: $(base64 -w0 "$input"))"
    done
    failed="$failed $target"
  fi
done
if [ -n "$failed" ]; then
  echo "fuzzing failed:$failed"
  exit 1
fi
