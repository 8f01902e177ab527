#!/bin/bash
# Checks the bash completion of karvesto2inv without a terminal: sources the
# completion file, sets COMP_WORDS, COMP_CWORD and COMP_LINE as readline
# would for each command line of the table below, calls the completion
# function and compares COMPREPLY with the expected words.
#
# Usage: tests/completion_test.sh COMPLETION_FILE
# Exits 0 when every case passes; otherwise prints each failing case and
# exits 1 (2 when the file cannot be used at all).

if (($# != 1)) || [[ ! -r $1 ]]; then
    echo "usage: $0 COMPLETION_FILE" >&2
    exit 2
fi

# shellcheck source=/dev/null
source "$1" || { echo "FAIL: cannot source $1" >&2; exit 2; }

if ! complete -p karvesto2inv 2>/dev/null | grep -q -- '-F _karvesto2inv '; then
    echo "FAIL: no completion function is registered for karvesto2inv" >&2
    exit 1
fi

all_single='-a -b -doc -f -h21e -i2 -i3 -ibm -icm -u -u2 -u3 -ube -ubm -uce -ucm -h -help'
all_double='--a --b --doc --f --h21e --i2 --i3 --ibm --icm --u --u2 --u3 --ube --ubm --uce --ucm --h --help'

program=karvesto2inv
function=_karvesto2inv
# shellcheck source=tests/completion_harness.bash
source "$(dirname "${BASH_SOURCE[0]}")/completion_harness.bash"

# shellcheck disable=SC2086  # the name lists are meant to be split
{
# Option names: one dash, or two when the word starts with "--".
check '-'             -            gives $all_single
check ''              ''           gives $all_single
check '-u'            -u           gives -u -u2 -u3 -ube -ubm -uce -ucm
check '-h'            -h           gives -h21e -h -help
check '-i'            -i           gives -i2 -i3 -ibm -icm
check '-doc'          -doc         gives -doc
check '--'            --           gives $all_double
check '--ic'          --ic         gives --icm
check '--he'          --he         gives --help
check '-x'            -x           gives
check '-B'            -B           gives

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
check '-doc ? -h'     -doc '?' -h  gives -h21e -h -help
check '-h -u3'        -h -u3       gives -u3
check '--f 5e4 --u'   --f 5e4 --u  gives --u --u2 --u3 --ube --ubm --uce --ucm
# "-doc= " with a blank: the empty value is complete and a new word starts.
check '-doc= '        -doc = ''    gives $all_single

# After "--" or the first argument that is not an option, everything is
# echoed as a leftover argument: nothing to complete.
check '-- -'          -- -         gives
check '-b 1 -- -d'    -b 1 -- -d   gives
check 'x -'           x -          gives
check '- -'           - -          gives
check '"" -'          '""' -       gives
}

finish
