#!/usr/bin/env bash
# The ferrite table's generator (model/materials/make_ferrite_table.cmake) on small fixtures: a set of
# materials each with one fault of the kind the data are known to have, whose reasons must be
# printed and whose rows must be left out or trimmed, and malformed files, which must stop the
# build with the file and line.
# Usage: ferrite_table_test.sh SOURCE_DIR
set -euo pipefail
source=$1
fixtures=$source/tests/data/ferrites
generator=$source/model/materials/make_ferrite_table.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

generate() {  # DIR: runs the generator on the four files of DIR, output in DIR/rows.inc
  cmake -DMATERIALS="$1/materials.csv" -DSTEINMETZ="$1/steinmetz.csv" \
        -DSATURATION="$1/saturation.csv" -DPERMEABILITY="$1/permeability.csv" \
        -DOUT="$1/rows.inc" -P "$generator"
}

# The faulty materials: every reason, in the materials' order, and only GOOD and SOMEFIT kept.
cp "$fixtures"/*.csv "$work/"
if ! diff <(generate "$work" 2>&1) "$fixtures/expected-output.txt"; then
  echo "the generator's reasons differ from tests/data/ferrites/expected-output.txt"
  status=1
fi
# GOOD with its two saturation points, two permeability points and its range as written; SOMEFIT
# with three saturation points (equal values at 25 and 100 °C do not rise), its one permeability
# point and the two ranges at the bounds' edges (alpha 3, beta 3.5; alpha 1, beta 2).
for row in \
  '    {"GOOD", "Maker A", 210, 4850, {kFerriteSaturation + 0, 2}, {kFerritePermeability + 0, 2}, {kFerriteSteinmetz + 0, 1}},' \
  '    {"SOMEFIT", "Maker D", 220, 4750, {kFerriteSaturation + 2, 3}, {kFerritePermeability + 2, 1}, {kFerriteSteinmetz + 1, 2}},' \
  '    {1, 100000.0, 15.5, 1.2, 2.5, 0.004, 8e-05, 4.7e-07},' \
  '    {100000, 300000, 15.5, 3, 3.5, 1, 0, 0},' \
  '    {300000, 400000, 15.5, 1, 2, 1, 0, 0},' \
  '    {"RISING", "saturation flux density rises with temperature: 0.37 T at 25 °C, 0.44 T at 100 °C"},'; do
  grep -qxF -- "$row" "$work/rows.inc" || { echo "rows.inc lacks: $row"; status=1; }
done
kept=$(grep -c '^    {"[A-Z]*", "Maker' "$work/rows.inc")
[ "$kept" -eq 2 ] || { echo "rows.inc has $kept materials, not 2"; status=1; }

# Malformed files: FILE, a line appended to it, and the message the build stops with.
while IFS='|' read -r file line message; do
  cp "$fixtures"/*.csv "$work/"
  printf '%s\n' "$line" >> "$work/$file"
  lines=$(wc -l < "$work/$file")
  if out=$(generate "$work" 2>&1); then
    echo "$file + '$line': the generator did not stop"
    status=1
  elif ! grep -qF -- "$work/$file:$lines: $message" <<<"$(tr -s ' \n' '  ' <<<"$out")"; then
    echo "$file + '$line': not \"$file:$lines: $message\" in:"
    echo "$out"
    status=1
  fi
done <<'CASES'
materials.csv|NEW,Maker,MnZn,200|not 5 fields: NEW,Maker,MnZn,200
materials.csv|GOOD,Maker A,MnZn,210,4850|GOOD listed twice
materials.csv|NEW,Maker,MnZn,2e,4800|not a plain decimal: 2e
steinmetz.csv|OTHER,1,100000,15.5,1.2,2.5,1,0,0|no material OTHER in
steinmetz.csv|GOOD,1,100000,15.5,1.2,2.5,1,0|not 9 fields
saturation.csv|GOOD,150,0x1p-2,1194|not a plain decimal: 0x1p-2
saturation.csv|GOOD,150,010,1194|not a plain decimal: 010
permeability.csv|"GOOD",150,2000|a quote, backslash or semicolon
permeability.csv|GOOD,150|not 3 fields
CASES

[ "$status" -eq 0 ] && echo "the ferrite generator checks its fixtures"
exit "$status"
