#!/usr/bin/env bash
# The enamelled-wire table's generator (model/materials/make_wire_table.cmake) on a small fixture: grade 1
# kept with the band's maximum or the nominal outer diameter, other grades skipped; malformed or
# inconsistent lines stop the build with the line.
# Usage: wire_table_test.sh SOURCE_DIR
set -euo pipefail
generator=$1/model/materials/make_wire_table.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
header=conductor_mm,grade,outer_min_mm,outer_max_mm,outer_nominal_mm,breakdown_v,standard_name
fixture() {
  printf '%s\n' "$header" '0.01,1,0.012,0.013,,70,0.01 mm' '0.01,2,0.014,0.016,,125,0.01 mm' \
    '0.56,1,,,0.606,2500,0.56 mm' '0.56,3,0.631,0.653,,2233,0.56 mm' > "$work/wires.csv"
}

fixture
cmake -DCSV="$work/wires.csv" -DOUT="$work/rows.inc" -P "$generator"
expected='// Generated from data/round-wires.csv by model/materials/make_wire_table.cmake; do not edit.
{0.01, 0.013, 70},
{0.56, 0.606, 2500},'
if [ "$(cat "$work/rows.inc")" != "$expected" ]; then
  echo "rows.inc is not the two grade-1 wires:"
  cat "$work/rows.inc"
  status=1
fi

# A line appended to the fixture (its line 6), and the message the build stops with.
while IFS='|' read -r line message; do
  fixture
  printf '%s\n' "$line" >> "$work/wires.csv"
  if out=$(cmake -DCSV="$work/wires.csv" -DOUT="$work/rows.inc" -P "$generator" 2>&1); then
    echo "'$line': the generator did not stop"
    status=1
  elif ! grep -qF -- "$work/wires.csv:6: $message" <<<"$(tr -s ' \n' '  ' <<<"$out")"; then
    echo "'$line': not \"wires.csv:6: $message\" in:"
    echo "$out"
    status=1
  fi
done <<'CASES'
0.6,1,,,0.65,2500|not seven fields
0.6,1,,,0.65,25e2,0.6 mm|not a plain decimal: 25e2
0.6,1,0.64,,,2500,0.6 mm|neither a band nor a nominal outer diameter
0.6,1,0.64,0.66,0.65,2500,0.6 mm|neither a band nor a nominal outer diameter
0.6,1,,,0.6,2500,0.6 mm|outer diameter 0.6 not above the conductor's
0.5,1,,,0.55,2500,0.5 mm|grade 1 of 0.5 mm after 0.56 mm
0.56,1,,,0.606,2500,0.56 mm|grade 1 of 0.56 mm after 0.56 mm
CASES

[ "$status" -eq 0 ] && echo "the wire generator checks its fixture"
exit "$status"
