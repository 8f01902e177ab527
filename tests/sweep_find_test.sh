#!/usr/bin/env bash
# karvesto2inv-sweep -find as its user meets it, on the real binary: the worked example's
# requirement answered by every rank, each answer reproduced byte for byte by -b B -core RING
# -material M (with -build, or the same -columns) with every condition met; the Pareto front in
# order; each rank's first answer the best by what it names; the engineer's bounds keeping the
# answers within them; a ring given again searched once; -core and -material narrowing the
# search; a requirement no ring meets answered with its nearest misses and status 3; a search
# beyond its bounds of work and the refusals, with status 2.
# Usage: tests/sweep_find_test.sh SWEEP_BINARY
set -u
binary=$1
# The figures below are worked for an ideal switch: the transistor's times 0 unless a case gives
# them (the misses of a slow transistor have a case of their own, "stall").
sweep() {
  local args=("$@")
  [[ " ${args[*]} " == *" -ts "* ]] || args=(-ts 0 "${args[@]}")
  [[ " ${args[*]} " == *" -tsw "* ]] || args=(-tsw 0 "${args[@]}")
  "$binary" "${args[@]}"
}
failures=0
err_file=$(mktemp)
trap 'rm -f "$err_file"' EXIT
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The cells of a CSV row by column name (the catalogue's names hold no comma).
cell() { # ROW NAME
  local IFS=, i
  local -a names values
  read -r -a names <<<"$header"
  read -r -a values <<<"$1"
  for i in "${!names[@]}"; do [[ ${names[$i]} == "$2" ]] && echo "${values[$i]}"; done
}

# The worked example's requirement: 24 V; 6.3 V 0.7 A; 180 V 40 mA; h21e 60, icm 3 A, ucm 60 V;
# 50 kHz (the band 0.8 ... 1.25); 40 °C, 40 K, 4 A/mm² (the conditions' defaults). Without the
# clamp diode (the default, -base-diode inf) no ring meets it (its control winding drives the off
# base beyond ubm, and under load whole turns and the calculation's margins put winding II or III
# over 10 %): status 3 with the nearest misses, on the reverse base. With -base-diode 1 the build
# fits the diode where the off base would be over ubm, and the search takes it as the remedy:
# those nearest misses are answers, each with the diode fitted and its off base held at the
# diode's 1 V, and each the row -b B -core RING -material M -base-diode 1 -build writes.
worked=(-u 24 -ucm 60 -f 50000 -u2 6.3 -i2 0.7 -u3 180 -i3 0.04 -h21e 60 -icm 3)
sweep "${worked[@]}" -find 3 -columns core >/dev/null 2>"$err_file"
status=$?
[[ $status == 3 ]] || fail "the worked example without the diode: status $status"
grep -qE ': reverse_base: ubr [0-9.]+ V against ubm 5 V \(T [0-9.]+ °C, loss [0-9.]+ W\)$' "$err_file" ||
  fail "the worked example's misses: $(cat "$err_file")"
misses=$(sed -n 's/^  \(.*\) N1 [0-9]* -b \([0-9.e+]*\): reverse_base: .*/\1 \2/p' "$err_file")
[[ $(grep -c . <<<"$misses") == 3 ]] || fail "the worked example's misses: $(cat "$err_file")"
answers=$(sweep "${worked[@]}" -base-diode 1 -find 3 -build 2>"$err_file")
status=$?
[[ $status == 0 ]] || fail "the worked example with the diode: status $status ($(cat "$err_file"))"
header=$(head -n 1 <<<"$answers")
answer_rows=$(tail -n +2 <<<"$answers")
[[ $(grep -c . <<<"$answer_rows") == 3 ]] || fail "the worked example's answers: $answers"
i=0
while IFS= read -r row; do
  i=$((i + 1))
  core=$(cell "$row" core) material=$(cell "$row" material) b=$(cell "$row" b)
  [[ $(cell "$row" bdiode) == yes && $(cell "$row" ubr) == 1 && $(cell "$row" ubr_ok) == yes ]] ||
    fail "the worked example's answer $core $material: bdiode $(cell "$row" bdiode), ubr $(cell "$row" ubr)"
  [[ "$core $material $b" == "$(sed -n "${i}p" <<<"$misses")" ]] ||
    fail "the worked example's answer $i is not its miss without the diode: $core $material -b $b"
  again=$(sweep "${worked[@]}" -b "$b" -core "$core" -material "$material" -base-diode 1 -build |
    tail -n 1)
  [[ $again == "$row" ]] || fail "the worked example: $core $material -b $b does not reproduce"
done <<<"$answer_rows"
sweep "${worked[@]}" -find 3 -columns core >/dev/null 2>"$err_file"

# The misses by condition count every candidate run: their sum is the note's run count.
misses_add_up() { # LABEL (stderr in $err_file)
  local note counts run sum
  note=$(grep '^karvesto2inv-sweep: note: ' "$err_file")
  run=$(sed -n 's/.* and \([0-9]*\) run; .*/\1/p' <<<"$note")
  counts=$(sed -n 's/^karvesto2inv-sweep: misses by condition: //p' "$err_file")
  sum=$(tr ',' '\n' <<<"$counts" | awk '{ s += $2 } END { print s + 0 }')
  [[ -n $run && $sum == "$run" ]] || fail "$1: misses by condition $counts, run $run"
}
misses_add_up "the worked example"
req=("${worked[@]}" -ube 3 -voltage-tolerance 0.2)
cols=core,material,b,f,a,N1,Ve,fop,stage,fits,fill_ok,insu,ins1,ins2,ins3,heat,cool,Pcore,Pcu,eff


# Every rank of -rank, as the usage listing names them ("  -rank loss|size|..."); pareto keeps
# the Pareto front.
IFS='|' read -r -a ranks < <(sweep -h 2>&1 | sed -n 's/^  -rank \(.*\)$/\1/p')
((${#ranks[@]} >= 2)) || fail "no ranks in the usage listing"
for rank in "${ranks[@]}"; do
  out=$(sweep "${req[@]}" -find 5 -rank "$rank" -columns "$cols" 2>"$err_file")
  status=$?
  err=$(cat "$err_file")
  [[ $status == 0 ]] || fail "-rank $rank: status $status ($err)"
  [[ $err == "karvesto2inv-sweep: note: -find searched "*" meet the requirement" ]] ||
    fail "-rank $rank: stderr $err"
  header=$(head -n 1 <<<"$out")
  rows=$(tail -n +2 <<<"$out")
  n=$(grep -c . <<<"$rows")
  if [[ $rank == pareto ]]; then ((n >= 2)) || fail "pareto: $n rows"; else ((n == 5)) || fail "-rank $rank: $n rows"; fi
  previous_ve=0 previous_loss=1e300
  while IFS= read -r row; do
    core=$(cell "$row" core) material=$(cell "$row" material) b=$(cell "$row" b)
    again=$(sweep "${req[@]}" -b "$b" -core "$core" -material "$material" -columns "$cols" |
      tail -n 1)
    [[ $again == "$row" ]] || fail "-rank $rank: $core $material -b $b does not reproduce"$'\n'"  $row"$'\n'"  $again"
    for want in stage=runs fits=yes fill_ok=yes insu=yes ins1=yes ins2=yes ins3=yes heat=settled cool=yes; do
      [[ $(cell "$row" "${want%%=*}") == "${want#*=}" ]] || fail "-rank $rank: $core $material: ${want%%=*} is not ${want#*=}"
    done
    if [[ $rank == pareto ]]; then
      ve=$(cell "$row" Ve) loss=$(awk -v a="$(cell "$row" Pcore)" -v b="$(cell "$row" Pcu)" 'BEGIN { printf "%.17g", a + b }')
      awk -v v="$ve" -v pv="$previous_ve" -v l="$loss" -v pl="$previous_loss" 'BEGIN { exit !(v > pv && l < pl) }' ||
        fail "pareto: $core Ve $ve loss $loss after Ve $previous_ve loss $previous_loss"
      previous_ve=$ve previous_loss=$loss
    fi
  done <<<"$rows"
done

# Each rank's first answer is the best of every answer by what it names: the least Pring, the
# least Ve, the highest effs, fop nearest f, U2L and U3L nearest u2 and u3 (the larger |ln| of the
# two). Least loss and the highest stage efficiency pick different designs here.
figures=core,material,N1,b,Ve,fop,U2L,U3L,Pring,effs
three=("${req[@]}" -material N87,N97,3C95)
every=$(sweep "${three[@]}" -find 100000 -columns "$figures" 2>/dev/null | tail -n +2)
((  $(grep -c . <<<"$every") > 100 )) || fail "-find 100000: $(grep -c . <<<"$every") answers"
# The figure each rank takes least, from a row of $figures.
figure_of() { # RANK
  case $1 in
    loss) echo '$9' ;;
    size) echo '$5' ;;
    efficiency) echo '-$10' ;;
    frequency) echo 'abs(log($6 / 50000))' ;;
    voltage) echo 'max(abs(log($7 / 6.3)), abs(log($8 / 180)))' ;;
  esac
}
declare -A first_of
for rank in loss size efficiency frequency voltage; do
  f=$(figure_of "$rank")
  awk_prog="function abs(x) { return x < 0 ? -x : x } function max(a, b) { return a > b ? a : b }
    { x = $f; if (NR == 1 || x < best) best = x } END { printf \"%.17g\\n\", best }"
  best=$(awk -F, "$awk_prog" <<<"$every")
  first=$(sweep "${three[@]}" -find 1 -rank "$rank" -columns "$figures" 2>/dev/null | tail -n 1)
  got=$(awk -F, "$awk_prog" <<<"$first")
  [[ $got == "$best" ]] || fail "-rank $rank: the first answer has $got, the best of all $best ($first)"
  first_of[$rank]=$first
done
[[ ${first_of[loss]} != "${first_of[efficiency]}" ]] || fail "least loss is the highest efficiency"

# Where the diode is not needed the answers stay as they are: without it (-base-diode inf) the
# search answers exactly the default's answers that have no diode, in the same order.
with_diode=$(sweep "${three[@]}" -find 100000 -columns "$figures,bdiode" 2>/dev/null | tail -n +2)
without=$(sweep "${three[@]}" -base-diode inf -find 100000 -columns "$figures,bdiode" 2>/dev/null |
  tail -n +2)
[[ -n $without && $(grep ',no$' <<<"$with_diode") == "$without" ]] ||
  fail "the answers without the diode are not the default's that have none"
[[ $(grep -vc ',no$' <<<"$with_diode") == $(grep -c ',yes$' <<<"$with_diode") ]] ||
  fail "an answer's bdiode is neither yes nor no"

# The engineer's bounds: the answers are those of the search without them that keep within them,
# in the same order (and some are left out).
within_cases=(
  "-od-limit 14" '{ split($1, s, /[ \/]/) } s[2] <= 14'
  "-volume-limit 400" '$5 <= 400'
  "-least-turns 10" '$3 >= 10'
  "-least-efficiency 0.83" '$10 >= 0.83'
)
for ((i = 0; i < ${#within_cases[@]}; i += 2)); do
  read -r -a bound <<<"${within_cases[i]}"
  out=$(sweep "${three[@]}" "${bound[@]}" -find 100000 -columns "$figures" 2>"$err_file")
  status=$?
  [[ $status == 0 ]] || fail "${bound[*]}: status $status"
  kept=$(awk -F, "${within_cases[i + 1]}" <<<"$every")
  [[ $(tail -n +2 <<<"$out") == "$kept" && -n $kept && $kept != "$every" ]] ||
    fail "${bound[*]}: the answers are not those without it that keep within it"
done

# A ring or ferrite given more than once is searched once: each answer once, the same count.
once=$(sweep "${req[@]}" -find 20 -columns "$cols" 2>&1)
again=$(sweep "${req[@]}" -find 20 -core all,all,all -material all,N87,all -columns "$cols" 2>&1)
[[ $again == "$once" ]] || fail "-core all,all,all: not the answers of the catalogue, each once"

# Without -columns: the default columns and the build's, as -build writes them.
out=$(sweep "${req[@]}" -find 1 2>/dev/null)
header=$(head -n 1 <<<"$out") row=$(tail -n 1 <<<"$out")
again=$(sweep "${req[@]}" -b "$(cell "$row" b)" -core "$(cell "$row" core)" \
  -material "$(cell "$row" material)" -build)
[[ $again == "$out" ]] || fail "-find 1 without -columns does not reproduce with -build"

# -core and -material narrow the search.
out=$(sweep "${req[@]}" -find 10 -core 'T 10/6/7,T 40/24/16' -material N87,3C90 -columns "$cols" 2>/dev/null)
header=$(head -n 1 <<<"$out")
while IFS= read -r row; do
  [[ $(cell "$row" core) == @("T 10/6/7"|"T 40/24/16") && $(cell "$row" material) == @(N87|3C90) ]] ||
    fail "-core, -material: $row"
done < <(tail -n +2 <<<"$out")

# 5 W at 20 MHz: no ring meets it; the nearest misses, each with the condition it misses. A 20 %
# voltage tolerance: under load, whole turns on N1 = 1 or 2 and the calculation's margins put
# winding II or III over 10 %, and the nearest misses would be the voltage; with 20 % they are
# the rings' own conditions (the loss figure at 20 MHz).
out=$(sweep -u 24 -ucm 60 -f 20000000 -u2 5 -i2 0.8 -u3 100 -i3 0.01 -voltage-tolerance 0.2 \
  -find 3 -columns core 2>"$err_file")
status=$?
err=$(cat "$err_file")
[[ $status == 3 ]] || fail "20 MHz: status $status"
[[ $out == core ]] || fail "20 MHz: stdout $out"
[[ $(sed -n 2p <<<"$err") == "karvesto2inv-sweep: no design meets the requirement; the nearest misses:" ]] ||
  fail "20 MHz: stderr $err"
[[ $(grep -cE '^  T .+ N1 [0-9]+ -b [0-9.e+-]+: (limit|build|hole|fill|insulation|no_loss|runaway|rise|far)' <<<"$err") == 3 ]] ||
  fail "20 MHz: misses $err"
misses_add_up "20 MHz"

# Each form of a miss's margin, on a requirement narrowed to where that miss comes among the
# nearest: the line's pattern (after "RING FERRITE N1 N -b B: "), the options.
loose=(-u 24 -ucm 60 -f 50000 -u2 6.3 -i2 0.7 -u3 180 -i3 0.04 -ube 3 -voltage-tolerance 0.2)
n='[0-9.]+'
margin_cases=(
  "far: f_op $n f, outside 0.8 … 1.25 \\(T $n °C, loss $n W\\)"
  "-u 24 -ucm 60 -f 20000000 -u2 5 -i2 0.8 -u3 100 -i3 0.01 -voltage-tolerance 0.2 -find 1"
  "voltage: U2L $n V against 5.5 V \\(5 V \\+ 10 %\\)"
  "-u 24 -ucm 60 -f 20000000 -u2 5 -i2 0.8 -u3 100 -i3 0.01 -find 1"
  "rise: dT $n K against 1 K \\(T $n °C, loss $n W\\)"
  "${loose[*]} -core T_10/6/7 -material N87 -rise-limit 1 -find 4"
  "voltage: U2L $n V against 7.56 V \\(6.3 V \\+ 20 %\\)"
  "${loose[*]} -core T_10/6/7 -material N87 -rise-limit 1 -find 4"
  "fill: $n against 0.3"
  "${loose[*]} -core T_10/6/7 -material N87 -rise-limit 1 -find 4"
  "hole: winding III has no room"
  "${loose[*]} -core T_10/6/4 -material N87 -fill-limit 0.6 -find 2"
  "stall: storage and swing $n of the half-cycle against 0.85 \\(T $n °C, loss $n W\\)"
  "${loose[*]} -h21e 100 -ts 1.7 -tsw 2 -core T_10/6/7 -material N87 -find 2"
  # The engineer's bounds, where nothing keeps within them.
  "od: OD $n mm against the largest 2 mm"
  "${loose[*]} -od-limit 2 -find 2"
  "volume: Ve $n mm³ against the largest 10 mm³"
  "${loose[*]} -volume-limit 10 -find 2"
  "turns: N1 $n against the fewest 1000"
  "${loose[*]} -core T_10/6/7,T_40/24/16 -least-turns 1000 -find 2"
  "efficiency: effs $n against the least 0.99 \\(T $n °C, loss $n W\\)"
  "${loose[*]} -core T_10/6/7,T_16/9.6/2.5 -least-efficiency 0.99 -find 2"
)
for ((i = 0; i < ${#margin_cases[@]}; i += 2)); do
  want=${margin_cases[i]}
  read -r -a args <<<"${margin_cases[i + 1]}"
  args=("${args[@]//_/ }")
  sweep "${args[@]}" -columns core >/dev/null 2>"$err_file"
  status=$?
  [[ $status == 3 ]] || fail "$want: status $status"
  grep -qE "^  T [^:]+ N1 [0-9]+ -b [0-9.e+-]+: $want\$" "$err_file" ||
    fail "$want: $(cat "$err_file")"
  misses_add_up "$want"
done

# Every candidate in the band pruned by the copper: said so, with no misses and no counts.
sweep "${loose[@]}" -core 'T 3.94/2.21/2.54' -find 2 -columns core >/dev/null 2>"$err_file"
status=$?
[[ $status == 3 && $(sed -n 2p "$err_file") == "karvesto2inv-sweep: no design meets the requirement: every candidate in the band is pruned by the copper (the windings cannot fit the window at the fill limit)" &&
   $(wc -l <"$err_file") == 2 ]] || fail "pruned by the copper: status $status, $(cat "$err_file")"

# A search beyond its bounds of work is refused before it runs any candidate, with the count:
# status 2, nothing on standard output.
out=$(sweep -u 10000 -ucm 20000 -f 50000 -find 5 2>"$err_file")
status=$?
[[ $status == 2 && -z $out && $(wc -l <"$err_file") == 1 ]] &&
  grep -qE '^karvesto2inv-sweep: -find refuses a search that would run [0-9]+ candidates \(of [0-9]+ rings x ferrites x N1 in the band, [0-9]+ pruned by the copper\): it runs at most 2000000; narrow it with -core or -material, or bound the ring with -od-limit or -volume-limit$' "$err_file" ||
  fail "too large a search: status $status, $(cat "$err_file")"
# Narrowed by the ring's size, the same requirement runs.
sweep -u 10000 -ucm 20000 -f 50000 -od-limit 12 -find 5 -columns core >/dev/null 2>"$err_file"
status=$?
[[ $status == 3 ]] || fail "-od-limit 12 narrows too large a search: status $status, $(cat "$err_file")"

# A requirement the calculation's limit check refuses on every ring.
err=$(sweep -u 24 -ucm 20 -find 1 2>&1 >/dev/null)
status=$?
[[ $status == 3 && $err == *"fails the calculation's limit check on every ring (supply: u above ucm)" ]] ||
  fail "limit: status $status, $err"

# Refusals: status 2, one line.
refuse() { # WANT ARGS...
  local want=$1
  shift
  local err status
  err=$(sweep "$@" 2>&1 >/dev/null)
  status=$?
  [[ $status == 2 && $err == "karvesto2inv-sweep: $want" ]] || fail "$*: status $status, $err"
}
refuse "-find chooses b for each ring and turns, and a is each ring's section: no -b" -find 5 -b 2000
refuse "-find chooses b for each ring and turns, and a is each ring's section: no -a" -find 5 -a 1
refuse "-find takes one value of each input: -u gives 2" -find 5 -u 12,24
refuse "-rank orders the answers of -find: give -find N" -rank size
refuse "-find writes its answers whole: no -shard" -find 5 -shard 1/2
refuse "-find writes its answers whole: no -shard" -find 5 -shard 1/1
refuse "-find needs a requirement that can be built: -f must be a number above zero, not 0" -find 1 -f 0
refuse "-find needs a requirement that can be built: -u must be a number above zero, not NaN" -find 1 -u nan
refuse "-find needs a requirement that can be built: -u must be a number above zero, not -24" -find 1 -u -24
refuse 'invalid value "1.5" for flag -find: not a whole number' -find 1.5
refuse 'invalid value "2e6" for flag -find: outside 1 to 1000000' -find 2e6
refuse "-find takes the requirement from the options, not from -in" -find 5 -in /dev/null
refuse "-find writes a table (csv or jsonl): give one answer's b, f and ring to -format spice" -find 1 -format spice
refuse 'invalid value "0" for flag -find: outside 1 to 1000000' -find 0
want_ranks=$(IFS=,; echo "${ranks[*]}")
want_ranks=${want_ranks//,/, }
refuse "invalid value \"cheap\" for flag -rank: want ${want_ranks%, *} or ${ranks[-1]}" -find 1 -rank cheap

# A whole number in any form the number syntax reads: 1e2 answers are -find 100's.
[[ $(sweep "${req[@]}" -core 'T 40/24/16' -find 1e2 -columns core,N1 2>/dev/null) == \
   $(sweep "${req[@]}" -core 'T 40/24/16' -find 100 -columns core,N1 2>/dev/null) ]] ||
  fail "-find 1e2 is not -find 100"

if ((failures > 0)); then
  echo "$failures failures"
  exit 1
fi
echo "ok"
