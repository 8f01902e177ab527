#!/bin/bash
# Checks that a manual page documents every option of its program and, with --columns, every
# column of the table it writes. The names come from the built program, not from a list here:
# the options of its usage listing (-h) and -h and -help, which ask for it, and the values of an
# option whose argument is a choice of words (A|B|C); the columns from the
# headers of the tables it writes without options (the default columns) and with -build (every
# column: the default ones and the build columns after them). The page documents an option (or
# one of its values) when the name stands in bold, with or without its dash, in its OPTIONS section, a default column when
# it stands in bold in its OUTPUT section, and a build column when it stands in the tag of an
# entry (.TP) of its WHAT TO BUILD section, the entry that says what it is. Prints each name the
# page lacks.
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

# The words of the tags of the entries (.TP) in section $1 of the page's source, one a line: the
# line after each .TP, its macro and escapes dropped, split as bold_words() splits.
tag_words() {
    perl -ne '
        BEGIN { $want = shift @ARGV }
        if (/^\.SH\s+"?([^"]*?)"?\s*$/) { $section = $1; $tag = 0; next }
        next unless $section eq $want;
        if ($tag) {
            $tag = 0;
            s/^\.\S*\s*//;
            s/\\-/-/g;
            s/\\.//g;
            s/"//g;
            print "$_\n" for grep { length } split /[\s=,|\/:;()\[\]]+/;
            next;
        }
        $tag = 1 if /^\.TP\b/;' "$1" "$page" | sort -u
}

missing=0
# check KIND SECTION WORDS NAME...: each NAME, or it with a dash, is one of the WORDS of SECTION
# (bold_words or tag_words).
check() {
    local kind=$1 section=$2 name words
    words=$'\n'$("$3" "$section")$'\n'
    shift 3
    if [[ $words == $'\n\n' ]]; then
        echo "FAIL: $page has no names of a $kind in a section $section"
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
check option OPTIONS bold_words "${options[@]}" h help
# The values of an option that takes one of a few words ("  -rank loss|size|pareto").
mapfile -t values < <("$program" -h 2>&1 >/dev/null |
    sed -n 's/^  -[^ ]* \([a-z]\{1,\}\(|[a-z]\{1,\}\)\{1,\}\)$/\1/p' | tr '|' '\n')
if ((${#values[@]} > 0)); then
    check "option value" OPTIONS bold_words "${values[@]}"
fi

if [[ ${3:-} == --columns ]]; then
    IFS=, read -r -a defaults < <("$program" -format csv | head -n 1)
    IFS=, read -r -a every < <("$program" -build -format csv | head -n 1)
    # The build columns: those of -build's header after the default ones, which come first.
    if ((${#every[@]} <= ${#defaults[@]})) ||
        [[ ${every[*]:0:${#defaults[@]}} != "${defaults[*]}" ]]; then
        echo "FAIL: the header of $program -build is not its default header and more:" >&2
        echo "${every[*]}" >&2
        exit 2
    fi
    check column OUTPUT bold_words "${defaults[@]}"
    check "build column" "WHAT TO BUILD" tag_words "${every[@]:${#defaults[@]}}"
fi

if ((missing)); then
    exit 1
fi
echo "$page documents every option${3:+ and every column, ${#every[@]} of them,} of $(basename "$program")"
