# The harness of the bash completion tests, sourced by completion_test.sh and
# sweep_completion_test.sh after they have sourced the completion file under
# test.  They set, before sourcing this:
#   program    the command the completion is for, e.g. karvesto2inv
#   function   its completion function, e.g. _karvesto2inv
# and then call `check` once per case and `finish` at the end.

failures=0

# check LINE TOKENS... gives EXPECTED...
# LINE is the command line up to the cursor, as COMP_LINE; TOKENS are the
# words readline makes of it (it splits at "=", so "-doc=" is "-doc" "=");
# the last token is the word at the cursor.  EXPECTED is COMPREPLY in order.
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

    if [[ "${COMPREPLY[*]}" != "${expected[*]}" || ${#COMPREPLY[@]} != "${#expected[@]}" ]]; then
        printf 'FAIL: %q\n      expected: %s\n      got:      %s\n' \
            "$program $line" "${expected[*]:-(nothing)}" "${COMPREPLY[*]:-(nothing)}"
        failures=$((failures + 1))
    fi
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
