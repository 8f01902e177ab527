#!/bin/bash
# Checks that a manual page documents every option of its program and, with --columns, every
# column of the table it writes. The names come from the built program, not from a list here:
# the options of its usage listing (-h) and -h and -help, which ask for it; the columns from the
# header of the table it writes without options. The page documents an option when the name
# stands in bold, with or without its dash, in its OPTIONS section, and a column when it stands
# in bold in its OUTPUT section. Prints each name the page lacks.
# Usage: tests/manual_names_test.sh MANUAL_PAGE PROGRAM [--columns]
if (($# < 2 || $# > 3)) || [[ ! -r $1 || ! -x $2 || ($# == 3 && $3 != --columns) ]]; then
    echo "usage: $0 MANUAL_PAGE PROGRAM [--columns]" >&2
    exit 2
fi
page=$1 program=$2

# The words set in bold in section $1 of the page, one a line: the page is formatted for a plain
# terminal, where a bold character is written as itself, a backspace and itself again (so an
# underscore, bold or italic, counts as bold), and an italic one after an underscore and a
# backspace; the words are split at blanks and punctuation.
bold_words() {
    groff -man -Tascii -P-c -rLL=250n -rHY=0 "$page" 2>/dev/null | perl -ne '
        BEGIN { $want = shift @ARGV }
        s/(.)\x08\1/\x01$1/g;
        s/_\x08(.)/$1/g;
        if (/^\S/) { ($section = $_) =~ s/\x01//g; chomp $section; next }
        next unless $section eq $want;
        while (/((?:\x01.)+)/g) {
            (my $run = $1) =~ s/\x01//g;
            print "$_\n" for grep { length } split /[\s=,|\/:;()\[\]]+/, $run;
        }' "$1" | sort -u
}

missing=0
# check KIND SECTION NAME...: each NAME, or it with a dash, is a bold word of SECTION.
check() {
    local kind=$1 section=$2 name words
    shift 2
    words=$'\n'$(bold_words "$section")$'\n'
    if [[ $words == $'\n\n' ]]; then
        echo "FAIL: $page has no bold words in a section $section"
        missing=$((missing + 1))
        return
    fi
    for name in "$@"; do
        if [[ $words != *$'\n'"$name"$'\n'* && $words != *$'\n'"-$name"$'\n'* ]]; then
            echo "FAIL: $page does not document the $kind $name in $section"
            missing=$((missing + 1))
        fi
    done
}

mapfile -t options < <("$program" -h 2>&1 >/dev/null | sed -n 's/^  -\([^ ]*\).*/\1/p')
if ((${#options[@]} == 0)); then
    echo "FAIL: no options in the usage listing of $program" >&2
    exit 2
fi
check option OPTIONS "${options[@]}" h help

if [[ ${3:-} == --columns ]]; then
    IFS=',' read -r -a columns < <("$program" | head -n 1)
    check column OUTPUT "${columns[@]}"
fi

if ((missing)); then
    exit 1
fi
echo "$page documents every option${3:+ and every column} of $(basename "$program")"
