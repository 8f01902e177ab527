#!/usr/bin/env bash
# karvesto2inv-sweep on real streams a careless or hostile user might give -in: endless and huge
# inputs end with one message within the bounds of a cell and a line, with memory that does not
# grow with the input (checked under a limit of the address space where the build allows one);
# long streams are read once, as their rows are written; -shard holds a stream up to its bound;
# an allocation failure is one message and status 1.
# Usage: tests/sweep_streams_test.sh SWEEP_BINARY
set -u
sweep=$1
# No file written here grows past 100 MB, whatever a fault makes the program write.
ulimit -f 100000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# AddressSanitizer reserves far more address space than any limit below allows.
limited=yes
if ldd "$sweep" 2>/dev/null | grep -q libasan; then limited=no; fi

# check NAME STATUS WANT_STATUS ERR WANT_ERR [OUT WANT_OUT]
check() {
  local name=$1
  if [[ $2 != "$3" || $4 != "$5" || ${6-} != "${7-}" ]]; then
    echo "FAIL: $name"
    echo "  status $2, want $3"
    echo "  stderr $(printf %q "${4:0:600}")"
    echo "  want   $(printf %q "${5:0:600}")"
    [[ ${6-} != "${7-}" ]] && echo "  stdout $(printf %q "${6:0:300}") want $(printf %q "${7:0:300}")"
    failures=$((failures + 1))
  fi
}

# Runs the sweep with "$@", standard input from the function `input`, under a limit of 200 MB of
# address space where the build allows one; sets status, out and err.
run() {
  { input | { if [[ $limited == yes ]]; then ulimit -v 200000; fi
              "$sweep" "$@" >"$work/out" 2>"$work/err"; echo $? >"$work/status"; }; } 2>/dev/null
  status=$(cat "$work/status")
  out=$(head -c 10000000 "$work/out")
  err=$(head -c 10000 "$work/err")
}

zeros() { head -c "$1" /dev/zero; }

# 1. A hexadecimal cell longer than 2^28 bytes read as 0: now past the bound of a cell.
input() { printf 'f\n0x1'; zeros $((2 ** 29 + 1)) | tr '\0' 0; printf 'p-%d\n' $((4 * (2 ** 29 + 1))); }
run -in - -columns f,check
check "hexadecimal cell of 2^29 digits" "$status" 2 "$err" \
  "karvesto2inv-sweep: <stdin>:2:1: cell longer than 4096 bytes: \"0x1$(printf '0%.0s' {1..61})\"..." \
  "$out" ""

# 2. Endless input.
input() { :; }
run -in /dev/zero
check "-in /dev/zero" "$status" 2 "$err" \
  "karvesto2inv-sweep: /dev/zero:1:1: cell longer than 4096 bytes: \"$(printf '\\x00%.0s' {1..64})\"..." \
  "$out" ""
input() { yes u; }
run -in -
check "yes u as designs" "$status" 2 "$err" \
  'karvesto2inv-sweep: <stdin>:2:1: invalid value "u" for u: parse error' "$out" ""

# 3. A line of 100 MiB of commas, a header of 100 MB: refused at the first cell too many.
input() { printf 'f\n1'; zeros $((100 * 2 ** 20)) | tr '\0' ,; echo; }
run -in -
check "100 MiB of commas" "$status" 2 "$err" \
  "karvesto2inv-sweep: <stdin>:2:3: at least 2 cells, the header has 1" "$out" ""
input() { printf u; yes ,u | head -n 50000000 | tr -d '\n'; echo; }
run -in -
check "a header of 100 MB" "$status" 2 "$err" \
  'karvesto2inv-sweep: <stdin>:1:3: input "u" named twice' "$out" ""

# A stream longer than the look-ahead is read once: the rows of the lines before a fault are
# written, then the message. The same lines from a regular file are checked before any row.
input() { echo f; seq 1 200000; echo x; }
run -in - -columns f
check "a fault late in a long stream" "$status" 2 "$err" \
  'karvesto2inv-sweep: <stdin>:200002:1: invalid value "x" for f: parse error' \
  "$(wc -l <<<"$out")" 200001
input >"$work/designs.csv"
input() { :; }
run -in "$work/designs.csv" -columns f
check "a fault late in a regular file" "$status" 2 "$err" \
  "karvesto2inv-sweep: $work/designs.csv:200002:1: invalid value \"x\" for f: parse error" "$out" ""

# -shard: a stream is held, up to 64 MiB; a regular file on standard input is read twice.
{ echo f; seq 1 300000; } >"$work/designs.csv"
input() { cat "$work/designs.csv"; }
run -in - -columns f -shard 2/3
check "-shard 2/3 of a stream" "$status" 0 "$err" "" "$out" "$(printf 'f\n'; seq 100001 200000)"
input() { { echo f; yes 1 | head -c 70000000; }; }
run -in - -shard 1/2
check "-shard of a stream past its bound" "$status" 2 "$err" \
  "karvesto2inv-sweep: <stdin> is longer than the 67108864 bytes -shard holds of a file that cannot be read twice; give the designs as a regular file" \
  "$out" ""
input() { :; }
"$sweep" -in - -columns f -shard 3/3 <"$work/designs.csv" >"$work/out" 2>"$work/err"
check "-shard 3/3 of a regular file on standard input" "$?" 0 "$(head -c 10000 "$work/err")" "" \
  "$(head -c 10000000 "$work/out")" "$(printf 'f\n'; seq 200001 300000)"

# An allocation failure: one message, status 1. Holding a stream for -shard takes 64 MiB, more
# than the 60 MB of address space the whole process is given here.
if [[ $limited == yes ]]; then
  { { echo f; yes 1 | head -c 60000000; } |
      { ulimit -v 60000; "$sweep" -in - -shard 1/2 -columns f >"$work/out" 2>"$work/err"
        echo $? >"$work/status"; }; } 2>/dev/null
  check "out of memory" "$(cat "$work/status")" 1 "$(head -c 10000 "$work/err")" \
    "karvesto2inv-sweep: out of memory" "$(head -c 10000 "$work/out")" ""
  # What -shard holds of a stream grows with what it read: six bytes need no 64 MiB.
  { printf 'u\n1\n2\n' |
      { ulimit -v 40000; "$sweep" -in - -shard 2/2 -columns u >"$work/out" 2>"$work/err"
        echo $? >"$work/status"; }; } 2>/dev/null
  check "-shard of a short stream in little memory" "$(cat "$work/status")" 0 \
    "$(head -c 10000 "$work/err")" "" "$(head -c 10000 "$work/out")" "$(printf 'u\n2')"
  # What -material holds follows its text, not the ferrites it stands for: 30,000 times "all" in
  # one argument is 1,320,000 ferrites, one entry each "all" (names held one a ferrite would take
  # some 21 MB, past the 20 MB of address space given here).
  all=$(printf 'all,%.0s' $(seq 30000))
  { ulimit -v 20000; "$sweep" -material "${all%,}" -shard 1/1000000 -columns material \
      >"$work/out" 2>"$work/err"; echo $? >"$work/status"; } 2>/dev/null
  check "-material all 30,000 times in little memory" "$(cat "$work/status")" 0 \
    "$(head -c 10000 "$work/err")" "" "$(head -c 10000 "$work/out")" "$(printf 'material\nN27')"
else
  echo "the limits of the address space are left out: the build uses AddressSanitizer"
fi

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
