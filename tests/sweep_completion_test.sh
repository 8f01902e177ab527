#!/bin/bash
# Checks the bash completion of karvesto2inv-sweep without a terminal, like completion_test.sh:
# sets COMP_WORDS, COMP_CWORD and COMP_LINE as readline would for each command line of the table
# and compares COMPREPLY with the expected words.
# Usage: tests/sweep_completion_test.sh COMPLETION_FILE
if (($# != 1)) || [[ ! -r $1 ]]; then
    echo "usage: $0 COMPLETION_FILE" >&2
    exit 2
fi
# shellcheck source=/dev/null
source "$1" || { echo "FAIL: cannot source $1" >&2; exit 2; }
if ! complete -p karvesto2inv-sweep 2>/dev/null | grep -q -- '-F _karvesto2inv_sweep '; then
    echo "FAIL: no completion function is registered for karvesto2inv-sweep" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/designs.csv" "$work/other.txt"

all_single='-a -b -columns -f -format -h21e -i2 -i3 -ibm -icm -in -shard -u -u2 -u3 -ube -ubm -uce -ucm -h -help'
all_double='--a --b --columns --f --format --h21e --i2 --i3 --ibm --icm --in --shard --u --u2 --u3 --ube --ubm --uce --ucm --h --help'
program=karvesto2inv-sweep
function=_karvesto2inv_sweep
# shellcheck source=tests/completion_harness.bash
source "$(dirname "${BASH_SOURCE[0]}")/completion_harness.bash"

# shellcheck disable=SC2086  # the name lists are meant to be split
{
check '-'               -                gives $all_single
check ''                ''               gives $all_single
check '--'              --               gives $all_double
check '-i'              -i               gives -i2 -i3 -ibm -icm -in
check '--fo'            --fo             gives --format
check '-sh'             -sh              gives -shard
check '-x'              -x               gives
check '-format '        -format ''       gives csv jsonl
check '--format j'      --format j       gives jsonl
check '-format='        -format =        gives csv jsonl
check '-format=c'       -format = c      gives csv
check '-format=c'       -format=c        gives -format=csv
check "-in $work/d"     -in "$work/d"    gives "$work/designs.csv"
check "-in=$work/o"     -in = "$work/o"  gives "$work/other.txt"
check '-b '             -b ''            gives
check '-b -'            -b -             gives
check '-f 1,2 -u'       -f 1,2 -u        gives -u -u2 -u3 -ube -ubm -uce -ucm
check '-shard 1/2 --a'  -shard 1/2 --a   gives --a
check '-u=dec:1:10:5'   -u = dec:1:10:5  gives
}

finish
