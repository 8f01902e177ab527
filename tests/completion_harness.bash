# The harness of the bash completion tests, sourced by completion_test.sh and
# sweep_completion_test.sh after they have sourced the completion file under
# test.  They set, before sourcing this:
#   program    the command the completion is for, e.g. karvesto2inv
#   function   its completion function, e.g. _karvesto2inv
#   binary     the built program, whose usage listing says what it takes
# and then call `check` once per case and `finish` at the end.

failures=0

# The option names of the program's usage listing (-h), without dashes, then
# h and help, which ask for the listing and so are not in it.
listed_options()
{
    "$binary" -h 2>&1 >/dev/null | sed -n 's/^  -\([^ ]*\).*/\1/p'
    printf '%s\n' h help
}
mapfile -t options < <(listed_options)
if ((${#options[@]} < 3)); then
    echo "FAIL: no options in the usage listing of $binary" >&2
    exit 2
fi

# The words among $3... that start with $1, each with $2 put before it.
starting()
{
    local prefix=$1 before=$2 word
    shift 2
    for word in "$@"; do
        [[ $before$word == "$prefix"* ]] && printf '%s\n' "$before$word"
    done
}

# The option names that start with $1, with one dash or, when $1 starts with
# "--", with two.
options_starting()
{
    local dashes=-
    [[ $1 == --* ]] && dashes=--
    starting "$1" "$dashes" "${options[@]}"
}

# check LINE TOKENS... gives EXPECTED...
# LINE is the command line up to the cursor, as COMP_LINE; TOKENS are the
# words readline makes of it (it splits at "=", so "-doc=" is "-doc" "=");
# the last token is the word at the cursor.  EXPECTED is COMPREPLY in any
# order: readline sorts what it shows.
check()
{
    local line=$1
    shift
    local -a tokens=() expected=()
    while (($#)) && [[ $1 != gives ]]; do
        tokens+=("$1")
        shift
    done
    shift
    expected=("$@")

    COMP_WORDS=("$program" "${tokens[@]}")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$program $line"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    "$function" "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"

    if ! same_words COMPREPLY expected; then
        local got want
        got=$( ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort)
        want=$( ((${#expected[@]})) && printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
        got=${got//$'\n'/ }
        want=${want//$'\n'/ }
        printf 'FAIL: %q\n      expected: %s\n      got:      %s\n' \
            "$program $line" "${want:-(nothing)}" "${got:-(nothing)}"
        failures=$((failures + 1))
    fi
}

# Whether the arrays named $1 and $2 hold the same words, each as many times, in any order;
# in the shell itself, without a process (the suites check hundreds of lines).
same_words()
{
    local -n first=$1 second=$2
    ((${#first[@]} == ${#second[@]})) || return 1
    local -A count=()
    local word
    for word in "${first[@]}"; do
        count[x$word]=$((${count[x$word]:-0} + 1))
    done
    for word in "${second[@]}"; do
        ((${count[x$word]:-0} > 0)) || return 1
        count[x$word]=$((${count[x$word]} - 1))
    done
    return 0
}

# Exits 1 when a case failed, 0 otherwise.
finish()
{
    if ((failures)); then
        echo "$failures completion case(s) failed" >&2
        exit 1
    fi
    echo "all completion cases passed"
    exit 0
}
