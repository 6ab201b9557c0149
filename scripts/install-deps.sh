#!/bin/sh
# Installs the Debian packages a task needs, when any is missing; each
# command of the tree names the tasks it runs. Tasks, given as arguments
# (default: run):
#   run      build and run the programs: the compiler, CMake, ncurses
#   test     also the tests and benchmarks, with the de_DE.UTF-8 locale the
#            conversion tests need to prove numbers ignore a decimal comma
#   fuzz     Debian's clang and its libFuzzer runtime for the fuzz targets
#            (libclang-rt-dev follows the default clang: libclang-rt-14-dev
#            on Debian 12)
#   format   clang-format, and git for the list of files to check
#   docs     Doxygen for the library's reference
#   installed mandoc and bash-completion, to check the installed manual
#            pages and completion
#   package  debhelper and what debian/control names to build the Debian
#            packages, and lintian to check them
#   dosbox   Debian's DOSBox, to check the configuration the caller's guide
#            gives (about 200 MB with its OpenGL libraries, so CI's alone)
#   ci       everything CI (.ci/run) uses
set -e
cd "$(dirname "$0")/.."
packages=""
locale_needed=""
build_deps_needed=""
need() {
  for task in "$@"; do
    case "$task" in
      run) packages="$packages cmake g++ make pkg-config libncurses-dev" ;;
      test) need run; packages="$packages libgtest-dev libgmock-dev libvterm-dev locales less"; locale_needed=1 ;;
      fuzz) packages="$packages clang libclang-rt-dev" ;;
      format) packages="$packages git clang-format" ;;
      docs) packages="$packages doxygen" ;;
      installed) packages="$packages mandoc bash-completion" ;;
      package) packages="$packages dpkg-dev debhelper lintian git"; build_deps_needed=1 ;;
      dosbox) packages="$packages dosbox" ;;
      ci) need test fuzz format docs installed package dosbox ;;
      *) echo "install-deps.sh: unknown task $task (run, test, fuzz, format, docs, installed, package, dosbox or ci)" >&2
         exit 2 ;;
    esac
  done
}
[ $# -gt 0 ] || set -- run
need "$@"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
as_root=""
[ "$(id -u)" = 0 ] || as_root="sudo"
updated=""
apt_install() {
  [ -n "$updated" ] || $as_root apt-get update -qq
  updated=1
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}
[ -z "$missing" ] || apt_install install -y -qq $missing
# The build dependencies are read from debian/control, the one list of them.
if [ -n "$build_deps_needed" ] && ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  apt_install build-dep -y -qq ./
fi
if [ -n "$locale_needed" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'de_DE.UTF-8 UTF-8' | $as_root tee -a /etc/locale.gen >/dev/null
  $as_root locale-gen >/dev/null
fi
