#!/bin/bash
# Checks the bash completion of karvesto2inv-sweep without a terminal, like completion_test.sh:
# sets COMP_WORDS, COMP_CWORD and COMP_LINE as readline would for each command line of the table
# and compares COMPREPLY with the expected words. The option names and the values of -format
# expected are those of the program's own usage listing, the column names those of the header of
# the table it writes.
# Usage: tests/sweep_completion_test.sh COMPLETION_FILE SWEEP_BINARY
if (($# != 2)) || [[ ! -r $1 || ! -x $2 ]]; then
    echo "usage: $0 COMPLETION_FILE SWEEP_BINARY" >&2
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

program=karvesto2inv-sweep
function=_karvesto2inv_sweep
binary=$2
# shellcheck source=tests/completion_harness.bash
source "$(dirname "${BASH_SOURCE[0]}")/completion_harness.bash"

# The values of -format as the listing gives them ("  -format csv|jsonl"), and the columns.
IFS='|' read -r -a formats < <("$binary" -h 2>&1 | sed -n 's/^  -format \(.*\)$/\1/p')
# The ranks of -find, likewise ("  -rank loss|size|...").
IFS='|' read -r -a ranks < <("$binary" -h 2>&1 | sed -n 's/^  -rank \(.*\)$/\1/p')
IFS=',' read -r -a columns < <("$binary" -build | head -n 1)
# The ferrites of -material: all, then those of a table of every one.
mapfile -t materials < <("$binary" -material all -columns material | tail -n +2)
materials=(all "${materials[@]}")
# The switches: options the listing shows without an argument ("  -build").
mapfile -t switches < <("$binary" -h 2>&1 | sed -n 's/^  -\([^ ]*\)$/\1/p')
if ((${#formats[@]} < 2 || ${#ranks[@]} < 2 || ${#columns[@]} < 3 || ${#materials[@]} < 3)); then
    echo "FAIL: no values of -format or -rank, no columns or no ferrites from $binary" >&2
    exit 2
fi
first=${columns[0]} second=${columns[1]} last=${columns[-1]}

# shellcheck disable=SC2046  # the name lists are meant to be split
{
# Every option of the usage listing, and only those, with one dash or two.
check '-'               -                gives $(options_starting -)
check ''                ''               gives $(options_starting -)
check '--'              --               gives $(options_starting --)
for name in "${options[@]}"; do
    check "-$name"      "-$name"         gives $(options_starting "-$name")
    check "--$name"     "--$name"        gives $(options_starting "--$name")
done
check '-i'              -i               gives $(options_starting -i)
check '--fo'            --fo             gives --format
check '-sh'             -sh              gives -shard
check '-x'              -x               gives

# Every option of the listing but a switch takes a value: after it, names are offered again.
for name in "${options[@]}"; do
    [[ $name == h || $name == help ]] && continue
    check "-$name v -"      "-$name" v -      gives $(options_starting -)
    check "--$name=v --"    "--$name" = v --  gives $(options_starting --)
done
# After a switch the next word is an option, not its value.
((${#switches[@]} > 0)) || { echo "FAIL: no switch in the usage listing of $binary" >&2; exit 2; }
for name in "${switches[@]}"; do
    check "-$name -"        "-$name" -        gives $(options_starting -)
    check "-$name "         "-$name" ''       gives $(options_starting -)
done
check '-h -u'           -h -u            gives $(options_starting -u)

# The values of -format.
check '-format '        -format ''       gives "${formats[@]}"
check '--format j'      --format j       gives $(starting j '' "${formats[@]}")
check '-format='        -format =        gives "${formats[@]}"
check '-format=c'       -format = c      gives $(starting c '' "${formats[@]}")
check '-format=c'       -format=c        gives $(starting -format=c -format= "${formats[@]}")

# The ranks of -rank, each one name.
check '-rank '          -rank ''         gives "${ranks[@]}"
check '-rank='          -rank =          gives "${ranks[@]}"
for name in "${ranks[@]}"; do
    check "-rank ${name:0:1}" -rank "${name:0:1}" gives $(starting "${name:0:1}" '' "${ranks[@]}")
done
check '-rank x'         -rank x          gives

# The columns of -columns: every one, the name after the last comma, none twice.
check '-columns '       -columns ''      gives "${columns[@]}"
check '-columns='       -columns =       gives "${columns[@]}"
for name in "${columns[@]}"; do
    check "-columns $name"  -columns "$name" gives $(starting "$name" '' "${columns[@]}")
done
check "-columns $first," -columns "$first," \
      gives $(starting "$first," "$first," "${columns[@]:1}")
check "-columns=$last,$first,$second" -columns = "$last,$first,$second" \
      gives $(starting "$last,$first,$second" "$last,$first," "${columns[@]:1:${#columns[@]}-2}")
check "--columns=$second,$first" "--columns=$second,$first" \
      gives $(starting "--columns=$second,$first" "--columns=$second," "${columns[@]}")
check '-columns x'      -columns x       gives

# The ferrites of -material, as a list like the columns: all and every name, the one after the
# last comma among those not yet listed.
m1=${materials[1]} m2=${materials[2]}
check '-material '      -material ''     gives "${materials[@]}"
check '-material='      -material =      gives "${materials[@]}"
for name in "${materials[@]}"; do
    check "-material $name" -material "$name" gives $(starting "$name" '' "${materials[@]}")
done
check "-material $m1,"  -material "$m1," gives $(starting "$m1," "$m1," all "${materials[@]:2}")
check "--material=$m2,$m1," "--material=$m2,$m1," \
      gives $(starting "--material=$m2,$m1," "--material=$m2,$m1," all "${materials[@]:3}")
check '-material x'     -material x      gives
check '-ambient '       -ambient ''      gives

# File names for -in; nothing for the values of the inputs.
check "-in $work/d"     -in "$work/d"    gives "$work/designs.csv"
check "-in=$work/o"     -in = "$work/o"  gives "$work/other.txt"
check '-b '             -b ''            gives
check '-b -'            -b -             gives
check '-f 1,2 -u'       -f 1,2 -u        gives $(options_starting -u)
check '-shard 1/2 --a'  -shard 1/2 --a   gives $(options_starting --a)
check '-u=dec:1:10:5'   -u = dec:1:10:5  gives
}

finish
