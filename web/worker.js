// The page's worker: the heavy work off the main thread, on its own instance of the module kept for
// the worker's life (web/runner.js precedes this file in the worker's script).
//
// Messages in, each answered by one message with the same id:
//   {module}                                    the compiled module; sent once, first
//   {id, kind: "grid", base, axes, columns, keep, ring, conditions}
//       the grid's cells (runner.grid, on `ring` when given, in `conditions`) as {rows, width,
//       cells}; with `keep` > 0 only about that
//       many rows, evenly spaced, the first and the last among them, and `runs`: [first, last,
//       check] for every run of rows of one check (-1: no build, the column before the check not
//       NaN), over all rows (every row is computed)
//   {id, kind: "sweep", args}                   karvesto2inv-sweep's bytes for `args`:
//                                               {status, stdout, stderr}
//   {id, kind: "cool", inputs, conditions}      every ring's verdict (runner.ringsThatStayCool):
//                                               {verdicts}
// An answer that failed carries {message}.
"use strict";

let karvesto = null;

// The runs of equal checks over all rows, and the rows kept for drawing.
function thin(grid, keep, checkColumn) {
  const { rows, width, cells } = grid;
  const runs = [];
  for (let r = 0; r < rows; ++r) {
    // A run is one check and one answer of the model's nobuild, the column before the check.
    const check = Number.isNaN(cells[r * width + checkColumn - 1])
      ? cells[r * width + checkColumn]
      : -1;
    const last = runs[runs.length - 1];
    if (last && last[2] === check) last[1] = r;
    else runs.push([r, r, check]);
  }
  if (!(keep > 0) || rows <= keep) return { rows, width, cells, runs, total: rows, indices: null };
  const stride = Math.ceil(rows / keep);
  const kept = [];
  for (let r = 0; r < rows; r += stride) kept.push(r);
  if (kept[kept.length - 1] !== rows - 1) kept.push(rows - 1);
  // Every edge of a run is kept too, so that the drawing changes check where the rows do.
  for (const [first, lastRow] of runs) kept.push(first, lastRow);
  const unique = [...new Set(kept)].sort((a, b) => a - b);
  const thinned = new Float64Array(unique.length * width);
  unique.forEach((r, k) => thinned.set(cells.subarray(r * width, (r + 1) * width), k * width));
  return {
    rows: unique.length,
    width,
    cells: thinned,
    runs,
    total: rows,
    indices: Float64Array.from(unique),
  };
}

self.onmessage = ({ data }) => {
  if (data.module) {
    karvesto = KarvestoModule.create(data.module);
    return;
  }
  const { id, kind } = data;
  try {
    if (kind === "grid") {
      const grid = karvesto.grid(
        Float64Array.from(data.base),
        data.axes,
        data.columns,
        data.ring || null,
        data.conditions || null,
      );
      if (grid.message !== undefined) {
        self.postMessage({ id, message: grid.message });
        return;
      }
      const answer = thin(grid, data.keep, grid.width - 1);
      const transfer = [answer.cells.buffer];
      if (answer.indices) transfer.push(answer.indices.buffer);
      self.postMessage({ id, ...answer }, transfer);
    } else if (kind === "cool") {
      self.postMessage({
        id,
        verdicts: karvesto.ringsThatStayCool(Float64Array.from(data.inputs), data.conditions),
      });
    } else if (kind === "sweep") {
      const run = karvesto.sweepBytes(data.args);
      self.postMessage({ id, ...run }, [run.stdout.buffer, run.stderr.buffer]);
    }
  } catch (error) {
    self.postMessage({ id, message: String(error && error.message) });
  }
};
