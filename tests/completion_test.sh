#!/bin/bash
# Checks the bash completion of karvesto2inv without a terminal: sources the
# completion file, sets COMP_WORDS, COMP_CWORD and COMP_LINE as readline
# would for each command line of the table below, calls the completion
# function and compares COMPREPLY with the expected words.  The option names
# expected are those of the program's own usage listing.
#
# Usage: tests/completion_test.sh COMPLETION_FILE KARVESTO2INV_BINARY
# Exits 0 when every case passes; otherwise prints each failing case and
# exits 1 (2 when the files cannot be used at all).

if (($# != 2)) || [[ ! -r $1 || ! -x $2 ]]; then
    echo "usage: $0 COMPLETION_FILE KARVESTO2INV_BINARY" >&2
    exit 2
fi

# shellcheck source=/dev/null
source "$1" || { echo "FAIL: cannot source $1" >&2; exit 2; }

if ! complete -p karvesto2inv 2>/dev/null | grep -q -- '-F _karvesto2inv '; then
    echo "FAIL: no completion function is registered for karvesto2inv" >&2
    exit 1
fi

program=karvesto2inv
function=_karvesto2inv
binary=$2
# shellcheck source=tests/completion_harness.bash
source "$(dirname "${BASH_SOURCE[0]}")/completion_harness.bash"

# shellcheck disable=SC2046  # the name lists are meant to be split
{
# Every option of the usage listing, and only those, with one dash or two.
check '-'             -            gives $(options_starting -)
check ''              ''           gives $(options_starting -)
check '--'            --           gives $(options_starting --)
for name in "${options[@]}"; do
    check "-$name"    "-$name"     gives $(options_starting "-$name")
    check "--$name"   "--$name"    gives $(options_starting "--$name")
done
check '-u'            -u           gives $(options_starting -u)
check '-h'            -h           gives $(options_starting -h)
check '-i'            -i           gives $(options_starting -i)
check '--ic'          --ic         gives --icm
check '--he'          --he         gives --help
check '-x'            -x           gives
check '-B'            -B           gives

# Every option of the listing takes a value (-h and -help do not, being the
# request for it): the value is skipped and names are offered after it.  A
# number gets no completion; only the help switch has values to offer.
for name in "${options[@]}"; do
    [[ $name == h || $name == help ]] && continue
    [[ $name != doc ]] && check "-$name " "-$name" '' gives
    check "-$name 1 -"    "-$name" 1 -      gives $(options_starting -)
    check "-$name=1 --"   "-$name" = 1 --   gives $(options_starting --)
done
check '-h -u3'        -h -u3       gives -u3
check '-help -'       -help -      gives $(options_starting -)

# The help switch as a separate argument: "?" comes quoted, so that the
# shell does not take it for a pattern.
check '-doc '         -doc ''      gives '\?' т
check '--doc '        --doc ''     gives '\?' т
check '-doc т'        -doc т       gives т
check '-doc ?'        -doc '?'     gives '\?'
check "-doc \\"      -doc "\\"    gives '\?'
check '-doc x'        -doc x       gives

# The help switch with "=": readline replaces only the text after "=".
check '-doc='         -doc =       gives '?' т
check '--doc='        --doc =      gives '?' т
check '-doc=т'        -doc = т     gives т
check '-doc=?'        -doc = '?'   gives '?'
check '-doc=x'        -doc = x     gives
# The same when "=" does not split words (COMP_WORDBREAKS without "="): the
# whole word is replaced.
check '-doc='         -doc=        gives '-doc=?' '-doc=т'
check '--doc=т'       --doc=т      gives '--doc=т'

# Numeric values get nothing, also when the value starts with a dash.
check '-b '           -b ''        gives
check '-b -'          -b -         gives
check '-h21e -d'      -h21e -d     gives
check '-u='           -u =         gives
check '-u=1'          -u = 1       gives
check '-u=1'          -u=1         gives

# After a complete option, names are offered again.
check '-b 1 -d'       -b 1 -d      gives -doc
check '-b=1 -u2'      -b = 1 -u2   gives -u2
check '-b=1 -u2'      -b=1 -u2     gives -u2
check '-doc= -i3'     -doc = -i3   gives -i3
check '-doc ? -h'     -doc '?' -h  gives $(options_starting -h)
check '--f 5e4 --u'   --f 5e4 --u  gives $(options_starting --u)
# "-doc= " with a blank: the empty value is complete and a new word starts.
check '-doc= '        -doc = ''    gives $(options_starting -)

# After "--" or the first argument that is not an option, everything is
# echoed as a leftover argument: nothing to complete.
check '-- -'          -- -         gives
check '-b 1 -- -d'    -b 1 -- -d   gives
check 'x -'           x -          gives
check '- -'           - -          gives
check '"" -'          '""' -       gives
}

finish
