#!/usr/bin/env bash
# The stage as ngspice simulates it: the netlist karvesto2inv-sweep -format spice writes for each
# design of the table runs in `ngspice -b` until it has settled, it oscillates, and what the tool
# claims of it holds (by its domain, below): its measured frequency and peak flux density within
# 15 % of the tool's f_op and Bop, its collectors' peak within 25 % of ipk, windings II and III
# within 5 % of their voltages under load (the tool's own columns of the same design, so the test follows the model). A
# winding without load is left open, and ngspice runs it. A stage that does not oscillate (the
# first design without its base drive) says so, and measures nothing. The netlist's bytes are the
# same from one export to the next, and so are the simulator's measurements.
# Usage: netlist_simulation_test.sh SWEEP_BINARY
set -u
sweep=$1
if ! command -v ngspice >/dev/null; then
  echo "left out: ngspice is not installed (tools/install-build-deps installs it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the tool claims of a design follows its domain column (model/construction/model_domain.h):
# the voltages under load of windings II and III within 5 % always (u); inside the domain f_op and
# Bop within 15 % (f) and ipk within 25 % (i); where the core ends the half-cycle (peak) f and u
# but not ipk, which the transistor's stored charge sets; outside it otherwise (drive, switching,
# flux) u alone. Each case: the sweep's arguments for one design on one ring.
cases=(
  # the worked example; the core ends the half-cycle
  "-f 50000 -b 2000 -u 24 -ucm 60 -core T_25/15/10"
  # the same on a larger ring, where the transistor ends it: with the transistor's default times
  # its storage and swing take 0.43 of the half-cycle, outside the domain
  "-f 50000 -b 2000 -u 24 -ucm 60 -core T_40/24/16"
  # the same with a fast transistor: the loads' current is 0.485 of the collector limit, at the
  # drive's edge of the domain
  "-f 50000 -b 2000 -u 24 -ucm 60 -core T_40/24/16 -ts 0.1 -tsw 0.05"
  # and with half the heater's current: inside the domain
  "-f 50000 -b 2000 -u 24 -ucm 60 -i2 0.35 -core T_40/24/16 -ts 0.1 -tsw 0.05"
  # a 48 V stage with other loads; the transistor ends the half-cycle
  "-f 50000 -b 2000 -u 48 -ucm 100 -u2 12 -i2 1 -u3 24 -i3 0.3 -core T_50/30/20"
  # the same with winding III unloaded: open
  "-f 50000 -b 2000 -u 48 -ucm 100 -u2 12 -i2 1 -u3 24 -i3 0 -core T_50/30/20"
)

# within MEASURED TOOL SHARE: |MEASURED / TOOL - 1| <= SHARE, the difference printed.
within() {
  awk -v m="$1" -v t="$2" -v s="$3" 'BEGIN { d = m / t - 1; printf "%+.1f %%", 100 * d;
    exit !(d <= s && d >= -s) }'
}
# measured NAME: the value ngspice printed as "NAME = VALUE" in $work/out.
measured() { awk -v name="$1" '$1 == name && $2 == "=" { print $3; exit }' "$work/out"; }

failed=0
for case in "${cases[@]}"; do
  read -r -a args <<<"$case"
  args=("${args[@]//_/ }")  # the ring's name holds a blank
  tool=$("$sweep" "${args[@]}" -columns fop,Bop,ipk,U2L,U3L,domain | tail -n 1)
  IFS=, read -r fop bop ipk u2 u3 domain <<<"$tool"
  case $domain in
    yes) claims=fiu ;;
    peak) claims=fu ;;
    *) claims=u ;;
  esac
  if ! "$sweep" "${args[@]}" -format spice >"$work/stage.cir" 2>"$work/err"; then
    echo "FAIL $case: no netlist: $(cat "$work/err")"
    failed=1
    continue
  fi
  "$sweep" "${args[@]}" -format spice | cmp -s - "$work/stage.cir" ||
    { echo "FAIL $case: two exports differ"; failed=1; }
  if [[ $case == *"-i3 0 "* ]] &&
    { grep -q '^Rload3 ' "$work/stage.cir" ||
      ! grep -q '^\* winding III has no load' "$work/stage.cir"; }; then
    echo "FAIL $case: winding III without load has a load resistor"
    failed=1
  fi
  ngspice -b "$work/stage.cir" >"$work/out" 2>"$work/ngspice-err"
  f=$(measured f_hz) b=$(measured bpk_gauss) i=$(measured ipk_a)
  if [ "$(measured oscillates)" != 1 ] || [ "$(measured settled)" != 1 ] || [ -z "$f" ] ||
    [ -z "$b" ] || [ -z "$i" ]; then
    echo "FAIL $case: the simulation measured oscillates=$(measured oscillates)" \
      "settled=$(measured settled) f=$f Bpk=$b ipk=$i"
    grep -iE "error|abort" "$work/out" "$work/ngspice-err" | head -5
    failed=1
    continue
  fi
  v2=$(measured u2_v) v3=$(measured u3_v)
  line="$case: f $f Hz (tool $fop, $(within "$f" "$fop" 0.15)); Bpk $b G (tool $bop,"
  line+=" $(within "$b" "$bop" 0.15)); ipk $i A (tool $ipk, $(within "$i" "$ipk" 0.25));"
  line+=" U2 $v2 V (tool $u2, $(within "$v2" "$u2" 0.05)); U3 $v3 V (tool $u3,"
  line+=" $(within "$v3" "$u3" 0.05)); domain $domain, claimed: $claims"
  ok=1
  if [[ $claims == *f* ]]; then
    within "$f" "$fop" 0.15 >/dev/null && within "$b" "$bop" 0.15 >/dev/null || ok=0
  fi
  if [[ $claims == *i* ]]; then within "$i" "$ipk" 0.25 >/dev/null || ok=0; fi
  if [[ $claims == *u* ]]; then
    within "$v2" "$u2" 0.05 >/dev/null && within "$v3" "$u3" 0.05 >/dev/null || ok=0
  fi
  if ((ok)); then
    echo "ok   $line"
  else
    echo "FAIL $line"
    failed=1
  fi
done

# The simulator gives the same measurements every time.
ngspice -b "$work/stage.cir" 2>/dev/null | grep -E "^(f_hz|bpk_gauss|ipk_a) " >"$work/again"
grep -E "^(f_hz|bpk_gauss|ipk_a) " "$work/out" | cmp -s - "$work/again" ||
  { echo "FAIL: two simulations of one netlist measure differently"; failed=1; }

# The worked example with both bases cut from their control windings: no drive, no oscillation.
"$sweep" -f 50000 -b 2000 -u 24 -ucm 60 -core "T 25/15/10" -format spice |
  sed 's/^R2 b1 d1 .*/R2 b1 d1 1e12/; s/^R3 b2 d2 .*/R3 b2 d2 1e12/' >"$work/dead.cir"
ngspice -b "$work/dead.cir" >"$work/out" 2>"$work/ngspice-err"
for name in f_hz bpk_gauss ipk_a mid_v; do
  [ "$(measured "$name")" = failed ] ||
    { echo "FAIL: a stage without drive measures $name = $(measured "$name")"; failed=1; }
done
if [ "$(measured oscillates)" = 0 ]; then
  echo "ok   a stage without drive: oscillates = 0, its frequency, peaks and midpoint failed"
else
  echo "FAIL: a stage without drive: oscillates = $(measured oscillates)"
  failed=1
fi
exit $failed
