#!/bin/sh
# Every line karvesto2inv-sweep writes with -format jsonl is one JSON object whose keys are the
# CSV header's names in order, with numbers where the CSV has finite numbers and strings for
# +Inf, -Inf, NaN and the check. Checked with node's JSON.parse.
# Usage: tests/sweep_jsonl_test.sh SWEEP_BINARY
set -eu
sweep=$1
args='-u 1,15,40,nan,-0 -f 1e6,inf,4.9e-324 -a 0.5625,1e-5,1e21'
# shellcheck disable=SC2086
"$sweep" $args -format jsonl >"${TMPDIR:-/tmp}/sweep.jsonl.$$"
# shellcheck disable=SC2086
"$sweep" $args >"${TMPDIR:-/tmp}/sweep.csv.$$"
trap 'rm -f "${TMPDIR:-/tmp}/sweep.jsonl.$$" "${TMPDIR:-/tmp}/sweep.csv.$$"' EXIT
node - "${TMPDIR:-/tmp}/sweep.jsonl.$$" "${TMPDIR:-/tmp}/sweep.csv.$$" <<'JS'
const fs = require('fs');
const jsonl = fs.readFileSync(process.argv[2], 'utf8').split('\n');
const csv = fs.readFileSync(process.argv[3], 'utf8').split('\n');
const header = csv[0].split(',');
let failures = 0;
const fail = (message) => { console.log('FAIL: ' + message); failures++; };
if (jsonl.pop() !== '' || csv.pop() !== '') fail('missing final line feed');
if (jsonl.length !== csv.length - 1) fail(`${jsonl.length} objects for ${csv.length - 1} rows`);
jsonl.forEach((line, i) => {
  let object;
  try { object = JSON.parse(line); } catch (e) { fail(`line ${i + 1}: ${e.message}: ${line}`); return; }
  if (JSON.stringify(Object.keys(object)) !== JSON.stringify(header)) fail(`line ${i + 1}: keys`);
  const cells = csv[i + 1].split(',');
  header.forEach((key, c) => {
    const value = object[key], cell = cells[c];
    const finite = /^-?[0-9]/.test(cell);
    if (finite ? typeof value !== 'number' || value !== Number(cell) || Object.is(value, -0) !== (cell === '-0')
               : value !== cell) {
      fail(`line ${i + 1}, ${key}: ${JSON.stringify(value)} for ${cell}`);
    }
  });
});
if (failures) process.exit(1);
console.log(`${jsonl.length} lines parse as JSON and match the CSV`);
JS
