#!/bin/sh
# Installs the Debian packages a task needs, when any is missing. Tasks, given
# as arguments (default: run):
#   run   build and run the programs
#   test  also the tests and benchmarks, with the de_DE.UTF-8 locale the
#         conversion tests need to prove numbers ignore a decimal comma
#   fuzz  also Debian's clang and its libFuzzer runtime for the fuzz targets
#         (libclang-rt-dev follows the default clang: libclang-rt-14-dev on
#         Debian 12)
#   ci    also what CI uses to lint the manual pages, build the Debian
#         packages, check the format (of the files git tracks), build the
#         library's reference and fuzz
set -e
packages="cmake g++ make pkg-config libncurses-dev"
fuzz_packages="clang libclang-rt-dev"
locale_needed=""
[ $# -gt 0 ] || set -- run
for task in "$@"; do
  case "$task" in
    run) ;;
    test) packages="$packages libgtest-dev libgmock-dev libvterm-dev locales less"; locale_needed=1 ;;
    fuzz) packages="$packages $fuzz_packages" ;;
    ci) packages="$packages git mandoc dpkg-dev file clang-format doxygen $fuzz_packages" ;;
    *) echo "install-deps.sh: unknown task $task (run, test, fuzz or ci)" >&2; exit 2 ;;
  esac
done
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
as_root=""
[ "$(id -u)" = 0 ] || as_root="sudo"
if [ -n "$missing" ]; then
  $as_root apt-get update -qq
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
if [ -n "$locale_needed" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'de_DE.UTF-8 UTF-8' | $as_root tee -a /etc/locale.gen >/dev/null
  $as_root locale-gen >/dev/null
fi
