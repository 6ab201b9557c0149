# bash completion for listmule and muleset, installed under each program's
# name where bash-completion loads it on first use: their options, and
# files for LISTMULE's list argument.

_listmule_complete()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    local options="--help --version"
    local i
    COMPREPLY=()
    if [[ ${COMP_WORDS[0]##*/} == muleset ]]; then
        [[ $cur == -* ]] && mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    # After "--" every word is the list; the value of --dial or --at is the
    # caller's own.
    for ((i = 1; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && break
    done
    if ((i == COMP_CWORD)) && [[ $prev == --dial || $prev == --at ]]; then
        return
    fi
    if ((i == COMP_CWORD)) && [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "--dial --at --verbose $options" -- "$cur")
        return
    fi
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}
complete -F _listmule_complete listmule muleset
