#!/bin/bash
# The bash completion of both programs, as bash calls it for the word being
# typed: options, no guess at a value of LISTMULE's own, files for its list.
set -u
. "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch "my list.lst" files.lst ./--very.lst
mkdir boards

# The candidates for the last word, sorted, joined by "|".
candidates() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _listmule_complete
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd'|'
}

failed=0
check() {
    local expected=$1
    shift
    local got
    got=$(candidates "$@")
    if [[ $got != "$expected" ]]; then
        echo "completing '$*': got '$got', expected '$expected'"
        failed=1
    fi
}
check "--verbose|--version" listmule --ve
check "--version" listmule --vers
check "--verbose" listmule files.lst --verb
check "--at|--dial|--help|--verbose|--version" listmule --
check "--dial" listmule files.lst --d
check "--help|--version" muleset --
check "" muleset --d
check "" muleset f
check "" listmule --dial ""
check "" listmule --at 1
check "files.lst" listmule fi
check "my list.lst" listmule my
check "--very.lst" listmule -- --v
check "--very.lst|boards|files.lst|my list.lst" listmule --dial 3 ""
check "files.lst" /usr/bin/listmule f
exit $failed
