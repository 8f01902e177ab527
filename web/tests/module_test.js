// The WebAssembly module under node, through the page's own runner (web/runner.js) and one instance
// for the whole run, against the expected texts of tests/data and against the native programs: for
// every argument list of the tables below, standard output, standard error and the exit status must
// be the same bytes; the structured exports (the tables, one design, one value, the reading of a
// command line, grids) must give what the native programs print for the same question.
//
// Usage: node module_test.js MODULE.wasm KARVESTO2INV TEST_DATA_DIR [KARVESTO2INV_SWEEP]
"use strict";

const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const KarvestoModule = require("../runner.js");

const [modulePath, nativeProgram, dataDir, nativeSweep] = process.argv.slice(2);
const runner = KarvestoModule.create(new WebAssembly.Module(fs.readFileSync(modulePath)));
const { inputs, results, options } = runner.tables;
const data = (name) => fs.readFileSync(path.join(dataDir, name), "utf8");

let failures = 0;
let checks = 0;
function check(what, body) {
  ++checks;
  try {
    body();
  } catch (error) {
    ++failures;
    console.error(`FAIL ${what}\n${error.message}\n`);
  }
}

function native(program, name, args) {
  const run = spawnSync(program, args, { argv0: name, encoding: "utf8", maxBuffer: 1 << 26 });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

const show = (args) => JSON.stringify(args).slice(0, 300);

// ---- The expected texts ----

check("the default report", () => {
  assert.deepEqual(runner.report([]), {
    status: 0,
    stdout: data("default_report.txt"),
    stderr: "",
  });
});
check("the usage listing of -h", () => {
  assert.deepEqual(runner.report(["-h"]), {
    status: 0,
    stdout: "",
    stderr: data("usage_listing.txt"),
  });
});
check("the help text of -doc ?", () => {
  assert.deepEqual(runner.report(["-doc", "?"]), {
    status: 0,
    stdout: data("help_text.txt"),
    stderr: "",
  });
});
check("an error: its message, then the usage listing", () => {
  assert.deepEqual(runner.report(["-f", "x"]), {
    status: 2,
    stdout: "",
    stderr: `invalid value "x" for flag -f: parse error\n${data("usage_listing.txt")}`,
  });
});
check("the limit checks end the report with their line", () => {
  const supply = runner.report(["-u", "40"]).stdout.split("\n");
  assert.equal(supply.at(-2), "  !!! max напряжение транзистора < питания:  40");
  const current = runner.report(["-icm", "2"]).stdout.split("\n");
  assert.equal(
    current.at(-2),
    "  !!! max ток коллектора < тока первичной обмотки:  2.0732142857142857",
  );
});
check("the tables", () => {
  // Every input is an option of the usage listing with its usage text and its default, and every
  // option of the listing is in the table of options.
  const listing = data("usage_listing.txt");
  for (const { name, value, usage } of inputs) {
    assert.ok(
      listing.includes(
        `  -${name} float\n    \t${usage} (default ${runner.formatNumber(value)})\n`,
      ),
      name,
    );
  }
  const listed = [...listing.matchAll(/^ {2}-(\S+) (\S+)\n {4}\t(.*)$/gm)].map(
    (m) => `${m[1]} ${m[2]} ${m[3].replace(/ \(default .*\)$/, "")}`,
  );
  assert.deepEqual(options.map((o) => `${o.name} ${o.argument} ${o.usage}`).sort(), listed.sort());
  // Every input's echo line and every result's report text are in the default report.
  const report = data("default_report.txt");
  for (const { echo, ru, en } of inputs) {
    assert.ok(report.includes(` ${echo}\n`), echo);
    assert.ok(ru !== "" && en !== "", "names in both languages");
  }
  for (const { report: text, ru, en } of results) {
    assert.ok(report.includes(text), text);
    assert.ok(ru !== "" && en !== "", "names in both languages");
  }
  assert.deepEqual(runner.tables.checks, ["ok", "supply", "current"]);
  assert.deepEqual(runner.tables.outcomes, ["ok", "help_request", "error"]);
  assert.deepEqual(runner.tables.errorCodes.slice(0, 2), ["none", "invalid"]);
  assert.ok(
    ["number_syntax", "out_of_range"].every((code) => runner.tables.errorCodes.includes(code)),
  );
});

// ---- The structured exports against the native programs ----

const defaults = () => Float64Array.from(inputs, (input) => input.value);
const nativeSweepRows = (args) =>
  native(nativeSweep, "karvesto2inv-sweep", args)
    .stdout.split("\n")
    .filter((line) => line !== "")
    .map((line) => line.split(","));

if (nativeSweep) {
  // One design: its results and check, cell by cell as the native sweep prints them.
  const designs = [
    [],
    ["-u", "40"],
    ["-icm", "2"],
    ["-f", "50000", "-a", "1.2", "-b", "2000", "-u", "24", "-ucm", "60"],
    ["-a", "0"],
    ["-u", "nan"],
    ["-h21e", "1e-300"],
  ];
  for (const args of designs) {
    check(`one design ${show(args)}`, () => {
      const design = defaults();
      for (let k = 0; k < args.length; k += 2)
        design[inputs.findIndex((i) => `-${i.name}` === args[k])] = Number(args[k + 1]);
      const [header, row] = nativeSweepRows(args);
      const { results: values, check: limit } = runner.compute(design);
      results.forEach((result, r) =>
        assert.equal(runner.formatNumber(values[r]), row[header.indexOf(result.name)], result.name),
      );
      assert.equal(runner.tables.checks[limit], row[header.indexOf("check")]);
    });
  }
}

// One value, and the reading of a whole command line, against karvesto2inv's first line on
// standard error; the field a message concerns is the option whose value it rejects or lacks.
const values = ["0,5", "1e400", "", "x", "0x1p-2", "1_000", "-inf", `a"\u0001`];
for (const text of values) {
  check(`the value ${show(text)} of -uce`, () => {
    const theirs = native(nativeProgram, "karvesto2inv", [`-uce=${text}`]);
    const uce = inputs.findIndex((i) => i.name === "uce");
    const ours = runner.parseValue(uce, text);
    if (theirs.status === 0)
      assert.equal(
        `   ${runner.formatNumber(ours.value)} ${inputs[uce].echo}`,
        theirs.stdout.split("\n")[6 + uce],
      );
    else {
      assert.equal(`${ours.message}\n`, theirs.stderr.slice(0, theirs.stderr.indexOf("\n") + 1));
      assert.equal(
        ours.error,
        ours.message.endsWith(": value out of range") ? "out_of_range" : "number_syntax",
      );
    }
  });
}
const readings = [
  [[], { outcome: "ok", end: 0 }],
  [["-u=40", "x", "-f=1"], { outcome: "ok", end: 1, u: [0, 3, "40"] }],
  [
    ["--u=40", "-f", "-a=1"],
    { outcome: "error", concerns: "f", valueError: "number_syntax", f: [2, 0, "-a=1"] },
  ],
  [["-f"], { outcome: "error", concerns: "f" }],
  [["-u", "1", "-u=2", "--", "-f=1"], { outcome: "ok", end: 4, u: [2, 3, "2"] }],
  [["-zz=1"], { outcome: "error", concerns: null }],
  [["-uce=0,5"], { outcome: "error", concerns: "uce", valueError: "number_syntax" }],
  [["-a=1e400"], { outcome: "error", concerns: "a", valueError: "out_of_range" }],
  [["-h"], { outcome: "help_request" }],
  [["-doc", "?"], { outcome: "ok", end: 2, doc: [1, 0, "?"] }],
  // Deep in a long list of repeats: the last value read, in the argument that holds it.
  [
    [...Array(40000).fill("-f=1"), "-u", "7", "-f="],
    {
      outcome: "error",
      concerns: "f",
      valueError: "number_syntax",
      u: [40001, 0, "7"],
      f: [40002, 3, ""],
    },
  ],
  [
    [...Array(40000).fill("-f=1"), "-u", "7", "x"],
    { outcome: "ok", end: 40002, f: [39999, 3, "1"], u: [40001, 0, "7"] },
  ],
];
for (const [args, expected] of readings) {
  check(`the reading of ${show(args)}`, () => {
    const reading = runner.readArguments(args);
    const theirs = native(nativeProgram, "karvesto2inv", args);
    assert.equal(reading.outcome, expected.outcome);
    if (reading.outcome === "error")
      assert.equal(`${reading.message}\n`, theirs.stderr.slice(0, theirs.stderr.indexOf("\n") + 1));
    if ("concerns" in expected)
      assert.equal(
        reading.concerns,
        options.findIndex((o) => o.name === expected.concerns),
      );
    if ("end" in expected) assert.equal(reading.end, expected.end);
    assert.equal(reading.valueError, expected.valueError ?? "none");
    for (const option of options) {
      const source = reading.options[option.index];
      if (!expected[option.name]) continue;
      const [argument, offset, text] = expected[option.name];
      assert.deepEqual(
        [source.argument, source.offset, args[source.argument].substr(source.offset, source.size)],
        [argument, offset, text],
      );
    }
    if (reading.outcome === "ok" && !expected.doc) {
      inputs.forEach((input, i) =>
        assert.equal(
          `   ${runner.formatNumber(reading.values[i])} ${input.echo}`,
          theirs.stdout.split("\n")[6 + i],
        ),
      );
    }
  });
}

// Grids: the cells of chosen columns for axes given as the sweep reads them.
if (nativeSweep) {
  const grids = [
    [[["f", "dec:1e3:1e6:10"]], "f,n1,d3,check"],
    [
      [
        ["u", "10:40:5"],
        ["icm", "1,2,3"],
      ],
      "u,icm,i1,check",
    ],
    [[["ucm", "lin:0.3:30:0.3"]], "ucm,nu,cbc,check"],
    [
      [
        ["b", "1e3"],
        ["a", "0.1:1:0.1"],
      ],
      "a,b,p_full,l3,check",
    ],
  ];
  for (const [axes, columns] of grids) {
    check(`a grid over ${show(axes)}`, () => {
      const base = defaults();
      base[inputs.findIndex((i) => i.name === "u")] = 24; // an axis over u replaces it
      const grid = runner.grid(
        base,
        axes.map(([name, text]) => ({ input: inputs.findIndex((i) => i.name === name), text })),
        columns,
      );
      const fixed = axes.some(([name]) => name === "u") ? [] : ["-u=24"];
      const rows = nativeSweepRows([
        ...fixed,
        ...axes.map(([name, text]) => `-${name}=${text}`),
        `-columns=${columns}`,
      ]).slice(1);
      assert.equal(grid.rows, rows.length);
      const width = columns.split(",").length;
      rows.forEach((row, r) =>
        row.forEach((cell, c) => {
          const value = grid.cells[r * width + c];
          assert.equal(
            c === width - 1 ? runner.tables.checks[value] : runner.formatNumber(value),
            cell,
            `row ${r} column ${c}`,
          );
        }),
      );
    });
  }
  check("an axis the sweep rejects", () => {
    assert.deepEqual(runner.axis(1, "0:1:0"), {
      message: native(nativeSweep, "karvesto2inv-sweep", ["-f=0:1:0"]).stderr.replace(
        /^karvesto2inv-sweep: |\n$/g,
        "",
      ),
    });
    assert.deepEqual(runner.axis(1, "dec:1e3:1e6:10"), { count: 31 });
    assert.match(runner.grid(defaults(), [], "f,nope").message, /no column "nope"/);
  });
}

// Both programs' option tables as the module hands them: each option of a usage listing, with its
// argument, usage text and default, is a row, and every row is in the listing.
const listingRows = (listing) =>
  [...listing.matchAll(/^ {2}-(\S+)(?: (\S+))?\n {4}\t(.*?)(?: \(default (.*)\))?$/gm)]
    .map((m) => `${m[1]}|${m[2] ?? ""}|${m[3]}|${m[4] ?? ""}`)
    .sort();
// An input's default of 0 is not shown; an own option's is.
const tableRows = (table) =>
  table
    .map((o) => {
      const shown = o.default === "0" && o.index < inputs.length ? "" : o.default;
      return `${o.name}|${o.argument}|${o.usage}|${shown}`;
    })
    .sort();
check("karvesto2inv's option table is its usage listing", () => {
  assert.deepEqual(tableRows(options), listingRows(data("usage_listing.txt")));
});
if (nativeSweep) {
  check("karvesto2inv-sweep's option table is its usage listing", () => {
    const { sweepOptions } = runner.tables;
    assert.deepEqual(
      tableRows(sweepOptions),
      listingRows(native(nativeSweep, "karvesto2inv-sweep", ["-h"]).stderr),
    );
    // A switch is the option without an argument; a number default is the number shown.
    for (const o of sweepOptions) {
      assert.equal(o.switch, o.argument === "", o.name);
      if (o.value !== null) assert.equal(runner.formatNumber(o.value), o.default, o.name);
    }
    assert.equal(sweepOptions.find((o) => o.name === "fill-limit").value, 0.3);
  });
}
if (nativeSweep) {
  check("the ranks are those -rank takes, in the listing's order, the first its default", () => {
    const { ranks, sweepOptions } = runner.tables;
    const listing = native(nativeSweep, "karvesto2inv-sweep", ["-h"]).stderr;
    const [, argument] = listing.match(/^  -rank (\S+)$/m);
    assert.deepEqual(
      ranks.map((r) => r.name),
      argument.split("|"),
    );
    assert.equal(sweepOptions.find((o) => o.name === "rank").default, ranks[0].name);
    for (const r of ranks) assert.ok(r.en !== "" && r.ru !== "", r.name);
    // One keeps the Pareto front; the sweep refuses every other word.
    assert.equal(ranks.filter((r) => r.front === "yes").length, 1);
    const refused = native(nativeSweep, "karvesto2inv-sweep", ["-find=1", "-rank=cheap"]);
    assert.equal(refused.status, 2);
    assert.ok(
      refused.stderr.includes(
        `want ${ranks
          .map((r) => r.name)
          .join(", ")
          .replace(/, (\w+)$/, " or $1")}`,
      ),
    );
  });
}
check("each build column declares its kind, what it needs and where it is taken", () => {
  for (const row of runner.tables.build) {
    assert.ok(["number", "word", "flag"].includes(row.kind), row.name);
    assert.ok(["nothing", "ring"].includes(row.needs), row.name);
    assert.ok(["build", "run", "bench"].includes(row.at), row.name);
  }
  const row = (name) => runner.tables.build.find((r) => r.name === name);
  assert.deepEqual([row("fop").needs, row("fop").at], ["ring", "run"]);
  assert.deepEqual([row("Pcore").at, row("N1").at, row("N1").needs], ["bench", "build", "nothing"]);
  assert.equal(row("fits").kind, "flag");
});
check("the kinds of a build cell and the checks, by name", () => {
  assert.deepEqual(runner.tables.cellKinds, ["none", "number", "word"]);
  assert.deepEqual(runner.tables.checks, ["ok", "supply", "current"]);
  for (const table of ["inputs", "results", "build"]) {
    for (const row of runner.tables[table])
      assert.ok(typeof row.name === "string" && row.name !== "", table);
  }
});

// ---- What to build, and the rings ----

const { build, rings } = runner.tables;
const buildIndex = (name) => build.findIndex((row) => row.name === name);
const designOf = (values) => {
  const design = defaults();
  for (const [name, v] of Object.entries(values))
    design[inputs.findIndex((i) => i.name === name)] = v;
  return design;
};
// A construction's cells by name, numbers by the number rule.
const cellsOf = (built) =>
  Object.fromEntries(
    build.map((row, r) => {
      const cell = built.cells[r];
      return [
        row.name,
        cell.kind === "number"
          ? runner.formatNumber(cell.value)
          : cell.kind === "word"
            ? cell.value
            : null,
      ];
    }),
  );
const worked = designOf({ f: 50000, b: 2000, u: 24, ucm: 60 });
// The conditions as the module takes them: the defaults, with some by name.
const { conditions, ferrites } = runner.tables;
const conditionsOf = (values = {}) =>
  conditions.map((c) =>
    c.name in values
      ? c.name === "material"
        ? ferrites.findIndex((f) => f.name === values.material)
        : values[c.name]
      : c.value,
  );

check("the build table and the catalogue", () => {
  // The build table is the sweep's build columns, in their order.
  if (nativeSweep) {
    const [header] = nativeSweepRows(["-core=40/24/15", "-build"]);
    assert.deepEqual(
      build.map((row) => row.name),
      header.slice(header.indexOf("check") + 1),
    );
  }
  for (const name of [
    "fb",
    "fop",
    "Bop",
    "Im",
    "ipk",
    "ends",
    "stage",
    "s1",
    "lay1",
    "hole",
    "fits",
    "ins3",
    "nobuild",
  ]) {
    assert.ok(
      build.some((row) => row.name === name),
      name,
    );
  }
  assert.ok(!build.some((row) => row.name === "Bpk"));
  for (const row of build)
    assert.ok(
      row.ru !== "" && row.en !== "" && /[а-я]/.test(row.ru) && !/[а-я]/i.test(row.en),
      row.name,
    );
  // The catalogue is the committed file, row by row; a name more than 5 % off a size it names is
  // shown as the sizes are written ("T 104/20/80", a ring 104 × 80 × 20, is "T 104/80/20") and
  // still reads as its ring; the k-th ring of a name the file repeats is called NAME~k.
  const csv = fs
    .readFileSync(path.join(dataDir, "..", "..", "data", "ring-cores.csv"), "utf8")
    .trim()
    .split("\n")
    .slice(1);
  assert.equal(rings.length, 434);
  const seen = new Map();
  let renamed = 0;
  assert.deepEqual(
    rings.map((r) => [r.name, r.od, r.id, r.h]),
    csv.map((line, row) => {
      const [fileName, od, id, h] = line.split(",");
      let name = fileName;
      const named = name.slice(2).split("/").map(Number);
      if ([od, id, h].some((size, k) => 20 * Math.abs(named[k] - Number(size)) > Number(size))) {
        assert.deepEqual(runner.readRing(name).ring, { index: row }, name);
        name = `T ${od}/${id}/${h}`;
        renamed += 1;
      }
      const k = (seen.get(name) ?? 0) + 1;
      seen.set(name, k);
      return [k > 1 ? `${name}~${k}` : name, Number(od), Number(id), Number(h)];
    }),
  );
  assert.equal(renamed, 8);
});

// Designs and rings, with the cells the rules give (the rest left unchecked here).
const built = [
  [
    "the worked example on 40/24/15",
    worked,
    { od: 40, id: 24, h: 15, name: "40/24/15" },
    0.3,
    {
      core: "40/24/15",
      a_core: "1.2",
      window: "452.3893421169302",
      material: "N87",
      Nu: "3",
      N1: "3",
      N2: "2",
      N3: "52",
      Uub: "11.5",
      U2b: "7.3015873015873005",
      fill_ok: "yes",
      fits: "yes",
      nobuild: null,
      R2E24: "100",
      R1E24: "1100",
      C1E12: "100",
    },
  ],
  [
    "no ring: no fill, no path, no operating point",
    designOf({ f: 50000, a: 1.2, b: 2000, u: 24, ucm: 60 }),
    null,
    0.3,
    {
      core: null,
      a_core: null,
      window: null,
      fill: null,
      fill_ok: null,
      N1: "3",
      Ae: null,
      fop: null,
      Bop: null,
      hole: null,
      fb: "39930.555555555555",
    },
  ],
  [
    "a catalogue ring by its row",
    worked,
    { index: rings.findIndex((r) => r.name === "T 40/24/16") },
    0.3,
    {
      core: "T 40/24/16",
      Ae: "125.2525525900385",
      ends: "transistor",
      // The primary's EMF under its loads sets the half-cycle's volt-seconds, and the transistor's
      // default times lengthen it: 0.725 f, below the band.
      stage: "far",
      heat: "settled",
      cool: "yes",
    },
  ],
  [
    "a fill over the limit",
    worked,
    { od: 40, id: 24, h: 15, name: "" },
    0.001,
    { core: null, fill_ok: "no" },
  ],
  [
    "no supply: no build",
    designOf({ u: -24 }),
    { od: 40, id: 24, h: 15, name: "" },
    0.3,
    { a_core: null, N1: null, fop: null, nobuild: "u" },
  ],
  [
    "i1 at least icm: no oscillation",
    designOf({ icm: 0.1 }),
    { od: 40, id: 24, h: 15, name: "" },
    0.3,
    { stage: "stopped", fop: null, ends: null },
  ],
];
for (const [what, design, ring, limit, expected] of built) {
  check(`the construction: ${what}`, () => {
    const got = runner.construct(design, ring, conditionsOf({ "fill-limit": limit }));
    const cells = cellsOf(got);
    for (const [name, cell] of Object.entries(expected)) assert.equal(cells[name], cell, name);
    // The design's results are those of the inputs with the ring's section as a (which a design
    // without a build does not give).
    if (ring && got.cells[buildIndex("a_core")].kind !== "number") return;
    const section = ring
      ? got.cells[buildIndex("a_core")].value
      : design[inputs.findIndex((i) => i.name === "a")];
    const onRing = Float64Array.from(design);
    onRing[inputs.findIndex((i) => i.name === "a")] = section;
    assert.deepEqual(got.results, runner.compute(onRing).results);
    assert.equal(got.check, runner.compute(onRing).check);
  });
}

// Rings that fit and stay cool: every ring, smallest first, with the first condition it misses;
// each verdict is what the construction on that ring shows, and a ring that passes has its
// temperature, efficiency and loss.
const missShown = {
  limit: (got, cell) => got.check !== 0,
  build: (got, cell) =>
    cell("nobuild") !== null ||
    cell("stage") === "stopped" ||
    cell("fits") === null ||
    cell("material") === null,
  hole: (got, cell) => cell("fits") === "no",
  fill: (got, cell) => cell("fill_ok") === "no",
  insulation: (got, cell) => ["insu", "ins1", "ins2", "ins3"].some((name) => cell(name) === "no"),
  voltage: (got, cell) => cell("U2ok") === "no" || cell("U3ok") === "no",
  runaway: (got, cell) => cell("heat") === "runaway",
  no_loss: (got, cell) => cell("heat") === "noloss",
  stall: (got, cell) => cell("heat") === "settled" && cell("stage") === "stalls",
  far: (got, cell) => cell("heat") === "settled" && cell("stage") === "far",
  collector: (got, cell) => cell("heat") === "settled" && cell("ipk_ok") === "no",
  rise: (got, cell) => cell("heat") === "settled" && cell("cool") === "no",
  reverse_base: (got, cell) => cell("ubr_ok") === "no",
  // The engineer's bounds, against the conditions given.
  od: (got, cell, values, ring) => ring.od > values["od-limit"],
  volume: (got, cell, values) => cell("Ve") > values["volume-limit"],
  turns: (got, cell, values) => cell("N1") < values["least-turns"],
  efficiency: (got, cell, values) =>
    cell("heat") === "settled" && !(cell("effs") >= values["least-efficiency"]),
};
// The engineer's bounds, each the condition of the miss it makes: with ube 3 V and a 30 %
// tolerance and an ideal switch, twelve rings of 36 to 51 mm pass the worked example, on three
// primary turns, their Ve 8,596 to 16,332 mm³ and their stages' efficiency 0.761 to 0.773.
const boundMisses = {
  "od-limit": "od",
  "volume-limit": "volume",
  "least-turns": "turns",
  "least-efficiency": "efficiency",
};
check("rings that fit and stay cool: every ring with its verdict, smallest first", () => {
  assert.deepEqual(runner.tables.ringMisses, Object.keys(missShown));
  const workedUbe3 = designOf({ f: 50000, b: 2000, u: 24, ucm: 60, ube: 3 });
  for (const [design, values] of [
    [worked, {}],
    [workedUbe3, { "voltage-tolerance": 0.3 }],
    // The few rings within a fill of 0.005 that pass the voltages and run near f rise 14 to 20 K
    // with an ideal switch: a limit of 17 K has some of them miss it.
    [
      workedUbe3,
      { "voltage-tolerance": 0.3, "fill-limit": 0.005, "rise-limit": 17, ts: 0, tsw: 0 },
    ],
    // Each of the engineer's bounds has some ring miss it.
    [
      workedUbe3,
      { "voltage-tolerance": 0.3, "od-limit": 50, "volume-limit": 12000, ts: 0, tsw: 0 },
    ],
    // (None passes: each has three turns.)
    [
      designOf({ f: 50000, b: 2000, u: 24, ucm: 60, ube: 3 }),
      { "voltage-tolerance": 0.3, "least-turns": 4, ts: 0, tsw: 0 },
    ],
    [workedUbe3, { "voltage-tolerance": 0.3, "least-efficiency": 0.765, ts: 0, tsw: 0 }],
    [designOf({ i2: 3, u2: 24 }), {}],
    [designOf({ u: 40 }), {}],
    [worked, { material: "3C90", ambient: 70 }],
  ]) {
    const held = conditionsOf(values);
    const verdicts = runner.ringsThatStayCool(design, held);
    assert.deepEqual(
      verdicts.map((v) => v.index).sort((a, b) => a - b),
      rings.map((r) => r.index),
    );
    const window = (r) => (Math.PI * (r.id * r.id)) / 4;
    verdicts.forEach((v, k) => {
      if (k > 0) {
        const a = rings[verdicts[k - 1].index];
        const b = rings[v.index];
        assert.ok(
          a.od < b.od ||
            (a.od === b.od && (window(a) < window(b) || (window(a) === window(b) && a.h <= b.h))),
          `order at ${k}`,
        );
      }
      const got = runner.construct(design, { index: v.index }, held);
      const cell = (name) => {
        const c = got.cells[buildIndex(name)];
        return c.kind === "none" ? null : c.value;
      };
      if (v.miss === null) {
        assert.deepEqual(
          [got.check, cell("fits"), cell("fill_ok"), cell("cool")],
          [0, "yes", "yes", "yes"],
          rings[v.index].name,
        );
        assert.deepEqual(
          [v.temperature, v.efficiency, v.loss],
          [cell("T"), cell("eff"), cell("Pcore") + cell("Pcu")],
        );
      } else {
        assert.ok(
          missShown[v.miss](got, cell, values, rings[v.index]),
          `${rings[v.index].name}: ${v.miss}`,
        );
      }
    });
    const passing = verdicts.filter((v) => v.miss === null).length;
    // The worked example's winding III comes out over 1.1 × 180 V under load on most rings and
    // its stage runs far from 50 kHz on nearly all; with ube 3 V (a smaller reverse base voltage)
    // and a 30 % tolerance, some rings pass: where the stage runs near 50 kHz, winding II's two or
    // three whole turns give 7.65 V or more under load, 21 % over its 6.3 V, so 20 % passes none.
    if (design === worked && !values["fill-limit"]) assert.equal(passing, 0);
    if (design === workedUbe3) assert.ok(passing > 0 && passing < 434, String(passing));
    if (design[inputs.findIndex((i) => i.name === "u")] === 40)
      assert.deepEqual(
        verdicts.filter((v) => v.miss !== "limit"),
        [],
      );
    if (values["rise-limit"])
      assert.ok(verdicts.some((v) => v.miss === "fill") && verdicts.some((v) => v.miss === "rise"));
    for (const [name, miss] of Object.entries(boundMisses))
      if (name in values)
        assert.ok(
          verdicts.some((v) => v.miss === miss),
          miss,
        );
  }
});

// Every cell is the same bytes: the model's elementary functions give the same bits natively and
// in WebAssembly (numeric/elementary.h), so the temperature's fixed point is the same too.
function assertSameCell(name, ours, theirs, what) {
  assert.equal(ours, theirs, what);
}

// Every build cell of the native sweep, against the module's construction of the same design.
if (nativeSweep) {
  const sweepBuilds = [
    // -core all is the catalogue smallest first.
    [
      ["-f=50000", "-b=2000", "-u=24", "-ucm=60", "-core=all", "-build"],
      (r) => ({ index: runner.tables.ringOrder[r] }),
    ],
    [
      ["-i2=1000", "-core=40/24/15", "-build", "-fill-limit=0.001"],
      () => ({ od: 40, id: 24, h: 15, name: "40/24/15" }),
    ],
    [
      [
        "-f=50000",
        "-b=2000",
        "-u=24",
        "-ucm=60",
        "-core=all",
        "-build",
        "-material=3C90",
        "-ambient=60",
        "-rise-limit=25",
        "-current-density=3",
      ],
      (r) => ({ index: runner.tables.ringOrder[r] }),
    ],
    [
      ["-f=1e3,1e6", "-core=T 10/6/3,24/23.9/0.5", "-build"],
      (r) =>
        r % 2 === 0
          ? { index: rings.findIndex((x) => x.name === "T 10/6/3") }
          : { od: 24, id: 23.9, h: 0.5, name: "24/23.9/0.5" },
    ],
  ];
  for (const [args, ringOf] of sweepBuilds) {
    check(`the sweep's build cells ${show(args)}`, () => {
      const [header, ...rows] = nativeSweepRows(args);
      // The conditions the arguments give, the others at their defaults.
      const given = Object.fromEntries(
        args
          .filter((a) => conditions.some((c) => a.startsWith(`-${c.name}=`)))
          .map((a) => [a.slice(1, a.indexOf("=")), a.slice(a.indexOf("=") + 1)]),
      );
      const held = conditionsOf(
        Object.fromEntries(
          Object.entries(given).map(([k, v]) => [k, k === "material" ? v : Number(v)]),
        ),
      );
      assert.ok(rows.length > 0);
      rows.forEach((row, r) => {
        const design = defaults();
        inputs.forEach((input, i) => (design[i] = Number(row[header.indexOf(input.name)])));
        design[inputs.findIndex((i) => i.name === "a")] = Number(row[header.indexOf("a_core")]);
        const ours = cellsOf(runner.construct(design, ringOf(r), held));
        for (const { name } of build)
          assertSameCell(name, ours[name] ?? "none", row[header.indexOf(name)], `row ${r} ${name}`);
      });
    });
  }
}

// A ring as every face reads it: what the sweep's -core takes, the page takes, and what it refuses
// the page refuses with its reason, kind by kind.
const ringTexts = [
  ["T 40/24/16", 0],
  ["40/24/15", 0],
  ["К40х24х16", 0],
  ["k 40 x 24 x 16", 0],
  ["T 76/38/13.6~2", 0],
  ["0x1p3/4/2.5", 0],
  ["40/24", "unreadable"],
  ["T 40/24/99", "unreadable"],
  ["40/24/1e400", "unreadable"],
  ["40/24/inf", "not_finite"],
  ["40/24/nan", "not_finite"],
  ["40/24/0", "not_positive"],
  ["40/-24/15", "not_positive"],
  ["10/12/5", "hole_too_big"],
  ["24/24/10", "hole_too_big"],
  // As engineers write them, and as the page shows a ring in Russian; a data name that contradicts
  // its sizes.
  ["К16х10х4,5", 0],
  ["К40×24×16", 0],
  ["40х24х16", 0],
  ["40/24/16 мм", 0],
  ["16,5/10/4", 0],
  ["T 104/20/80", 0],
  ["40/24/16 cm", "unreadable"],
  ["К40*24*16", "unreadable"],
  ["1e308/1e-308/1e308", "out_of_scale"],
  ["40/24/0.0001", "out_of_scale"],
  // A comma is a decimal comma only between digits where -core would not read two items: else the
  // text is a list of -core's, refused for its first item that is no ring, as -core refuses it.
  ["40/24/,16", "unreadable"],
  ["40/,24/16", "unreadable"],
  ["40/24/16,", "unreadable"],
  ["40,/24/16", "unreadable"],
  [",40/24/16", "unreadable"],
  ["К16х10х4,", "unreadable"],
  ["16,х10х4", "unreadable"],
  ["40/24/16, мм", "unreadable"],
  ["40,50/24/16", "unreadable"],
  ["40/24/16,,", "unreadable"],
  ["К16,5х10х4,5", 0],
  ["40/24,5/16,5", 0],
  ["40/24/16,5 мм", 0],
  ["5,x10x4", "unreadable"],
  ["40/24/16,10/12/5", "hole_too_big"],
  ["all,40/24/nan", "not_finite"],
];
for (const [typed, kind] of ringTexts) {
  check(`the ring ${show(typed)}`, () => {
    const read = runner.readRing(typed);
    assert.equal(read.ring ? 0 : read.error, kind);
    if (!nativeSweep) return;
    const theirs = native(nativeSweep, "karvesto2inv-sweep", [
      `-core=${typed}`,
      "-columns=a,a_core,core",
    ]);
    if (kind !== 0) {
      assert.equal(theirs.status, 2);
      assert.ok(
        theirs.stderr.startsWith(
          `karvesto2inv-sweep: invalid value "${typed}" for flag -core: ${read.message}\n`,
        ),
        theirs.stderr,
      );
      return;
    }
    // (A name with a decimal comma is quoted in CSV.)
    const [, a, section, name] = /^a,a_core,core\n([^,]*),([^,]*),"?([^"]*)"?\n$/.exec(
      theirs.stdout,
    );
    const ring = read.ring.index !== undefined ? rings[read.ring.index] : read.ring;
    assert.equal(read.ring.index !== undefined ? ring.name : typed, name);
    assert.equal(
      runner.formatNumber(
        runner.construct(defaults(), read.ring).cells[buildIndex("a_core")].value,
      ),
      a,
    );
    assert.equal(a, section);
  });
}

// Sizes typed that are a catalogue ring's are that ring, and a name reads without its blank after
// the T: the page's catalogue choice selects the ring, as -core names it.
check("sizes and names that are a catalogue ring's give its row", () => {
  const { rings } = runner.tables;
  const row = (name) => rings.findIndex((r) => r.name === name);
  for (const [typed, name] of [
    ["К40х24х16", "T 40/24/16"],
    ["40/24/16", "T 40/24/16"],
    ["K40x24x16 mm", "T 40/24/16"],
    ["T40/24/16", "T 40/24/16"],
    ["Т 40/24/16", "T 40/24/16"],
    ["39.88/24.13/14.48", "T 40/24/14.5"],
    ["К29,9х19х7,6", "T 29/19/7.6"],
    ["T104/20/80", "T 104/80/20"],
  ]) {
    assert.ok(row(name) >= 0, name);
    assert.deepEqual(runner.readRing(typed), { ring: { index: row(name) } }, typed);
  }
  assert.deepEqual(runner.readRing("40/24/15").ring, { od: 40, id: 24, h: 15, name: "40/24/15" });
  assert.equal(runner.readRing("T40/24/17").error, "unreadable");
  // English, so with Latin examples.
  assert.equal(
    runner.readRing("T40/24/17").message,
    "not a ring: a name of the catalogue (T 40/24/16), or OD/ID/H in mm as 40/24/16, 40x24x16, " +
      "K40x24x16 or 40/24/16 mm",
  );
});

// The catalogue's order smallest first: every row once, by OD, then ID, then H, the order of -core
// all; the catalogue itself keeps the file's order (T 40/24/16 before T 40/24/14.5).
check("the catalogue smallest first is the order of -core all", () => {
  const { rings, ringOrder } = runner.tables;
  assert.deepEqual(
    [...ringOrder].sort((a, b) => a - b),
    rings.map((r) => r.index),
  );
  for (let k = 1; k < ringOrder.length; ++k) {
    const [a, b] = [rings[ringOrder[k - 1]], rings[ringOrder[k]]];
    assert.ok(a.od < b.od || (a.od === b.od && (a.id < b.id || (a.id === b.id && a.h < b.h))));
  }
  const at = (name) => rings.findIndex((r) => r.name === name);
  assert.ok(at("T 40/24/16") < at("T 40/24/14.5"));
  assert.ok(ringOrder.indexOf(at("T 40/24/14.5")) < ringOrder.indexOf(at("T 40/24/16")));
  if (!nativeSweep) return;
  const theirs = native(nativeSweep, "karvesto2inv-sweep", ["-core=all", "-columns=core"]);
  assert.deepEqual(
    theirs.stdout.trim().split("\n").slice(1),
    ringOrder.map((i) => rings[i].name),
  );
});

// A search's limits are read as the sweep reads -core and -material: counted, or refused with the
// sweep's reason.
check("the rings and ferrites a search is limited to", () => {
  const { rings, ferrites } = runner.tables;
  for (const [text, count] of [
    ["T 40/24/16", 1],
    ["T40/24/16,К25х15х10,40/24/15", 3],
    ["all", rings.length],
    ["all,T 10/6/3", rings.length + 1],
  ])
    assert.deepEqual(runner.countCores(text), { count }, text);
  for (const [text, count] of [
    ["N87", 1],
    ["N87,3C90", 2],
    ["all", ferrites.length],
  ])
    assert.deepEqual(runner.countMaterials(text), { count }, text);
  for (const [count, text, option] of [
    [runner.countCores, "T 40/24/99", "core"],
    [runner.countCores, "T 40/24/16,,", "core"],
    [runner.countCores, "10/12/5", "core"],
    [runner.countMaterials, "n87", "material"],
    [runner.countMaterials, "N87,X", "material"],
    [runner.countMaterials, "", "material"],
  ]) {
    const refused = count(text);
    assert.ok(refused.message, text);
    if (!nativeSweep) continue;
    const theirs = native(nativeSweep, "karvesto2inv-sweep", [`-${option}=${text}`]);
    assert.equal(theirs.status, 2, text);
    assert.ok(
      theirs.stderr.includes(`for flag -${option}: ${refused.message}\n`),
      `${text}: ${theirs.stderr}`,
    );
  }
});

// Each rank names the build column of the figure it ranks by first, one the sweep writes.
check("each rank's figure is a build column", () => {
  const { ranks, build } = runner.tables;
  const figure = Object.fromEntries(ranks.map((r) => [r.name, r.figure]));
  assert.equal(figure.loss, "Pring");
  assert.equal(figure.size, "od");
  assert.equal(figure.efficiency, "eff");
  assert.equal(figure.pareto, "Pring");
  for (const r of ranks)
    assert.ok(r.figure === "" || build.some((row) => row.name === r.figure), r.name);
});

// What -core takes as more than one ring, the page refuses as not one ring.
for (const list of [
  "T 10/6/3,T 40/24/16",
  "all",
  "40/24/16,20/10/5",
  "К16х10х4,5х3х2",
  "all,all",
]) {
  check(`the list ${show(list)} is not one ring`, () => {
    assert.deepEqual(runner.readRing(list), {
      error: "unreadable",
      message: 'not one ring: a list of rings (items separated by ",") or all',
    });
    if (!nativeSweep) return;
    const theirs = native(nativeSweep, "karvesto2inv-sweep", [`-core=${list}`, "-columns=core"]);
    assert.equal(theirs.status, 0, theirs.stderr);
    assert.ok(theirs.stdout.split("\n").length > 3, theirs.stdout);
  });
}

// The exports that take a ring refuse one the readers refuse: a ring index must be a whole number
// of a catalogue row (the module's int would take NaN as row 0), and a typed ring must be able to
// exist, with the reason the ring reader gives. The module works on after a refusal.
check("a ring the exports refuse", () => {
  const f = [{ input: inputs.findIndex((i) => i.name === "f"), text: "1e4,2e4" }];
  const good = { index: rings.findIndex((r) => r.name === "T 40/24/16") };
  const before = cellsOf(runner.construct(defaults(), good));
  for (const index of [NaN, -1, -2, 0.5, 434, Infinity, "3", null]) {
    const ring = { index };
    const why = {
      message: /^no ring .* in the catalogue: a ring index is a whole number from 0 to 433$/,
    };
    assert.throws(() => runner.construct(defaults(), ring), why, String(index));
    assert.throws(() => runner.grid(defaults(), f, "f,a_core", ring), why, String(index));
  }
  const typed = [
    [{ od: 1e308, h: 1e308 }, "sizes must be finite"],
    [{ od: 40, id: 24, h: NaN }, "sizes must be finite"],
    [{ od: 40, id: -24, h: 16 }, "sizes must be above zero"],
    [{ od: -40, id: -50, h: -16 }, "sizes must be above zero"],
    [{ od: 40, id: 40, h: 16 }, "ID must be below OD"],
    // A ring without section (ID = OD), which built nothing, is refused as the readers refuse it.
    [{ od: 24, id: 24, h: 15, name: "" }, "ID must be below OD"],
    [{ od: 1e308, id: 1e-308, h: 1e308 }, "sizes must be from 0.001 to 1000000 mm"],
  ];
  for (const [ring, reason] of typed) {
    assert.throws(
      () => runner.construct(defaults(), { name: "typed", ...ring }),
      { message: reason },
      show(ring),
    );
    assert.deepEqual(runner.grid(defaults(), f, "f,a_core", ring), { message: reason }, show(ring));
  }
  assert.deepEqual(cellsOf(runner.construct(defaults(), good)), before);
  const typedGood = { od: 40, id: 24, h: 16, name: "40/24/16" };
  assert.equal(
    runner.construct(defaults(), typedGood).cells[buildIndex("a_core")].value,
    runner.construct(defaults(), good).cells[buildIndex("a_core")].value,
  );
  assert.equal(runner.grid(defaults(), f, "f,a_core", typedGood).rows, 2);
});

// The conditions: each value is read or refused with its kind, and each reaches the model. The
// material comes first, one ferrite by name; every other condition is a number within its bounds.
const conditionIndex = (name) => conditions.findIndex((c) => c.name === name);
const numbers = conditions.filter((c) => c.name !== "material");
check("the conditions, their texts, defaults and bounds", () => {
  assert.equal(conditions[0].name, "material");
  assert.equal(ferrites[conditions[0].value].name, "N87");
  assert.deepEqual([conditions[0].low, conditions[0].high], [null, null]);
  assert.ok(ferrites.length > 40 && ferrites.every((f) => f.name !== "" && f.maker !== ""));
  for (const c of conditions) {
    for (const field of ["label", "noun", "bounds"])
      assert.ok(c[`${field}_en`] !== "" && c[`${field}_ru`] !== "", `${c.name} ${field}`);
  }
  for (const c of numbers) {
    // A default is finite, or inf at a closed infinite high end: a bound that bounds nothing.
    const noBound = c.value === Infinity && c.high.value === Infinity && !c.high.open;
    assert.ok(c.low.value < c.high.value && (Number.isFinite(c.value) || noBound), c.name);
    assert.ok(c.low.open ? c.value > c.low.value : c.value >= c.low.value, c.name);
    assert.ok(c.high.open ? c.value < c.high.value : c.value <= c.high.value, c.name);
  }
  // Each is the sweep's option of its name, with the same default.
  if (nativeSweep) {
    const { sweepOptions } = runner.tables;
    const option = (name) => sweepOptions.find((o) => o.name === name);
    assert.equal(option("material").default, ferrites[conditions[0].value].name);
    for (const c of numbers) assert.equal(option(c.name).value, c.value, c.name);
  }
});
// The number next to x toward `toward`.
const nextAfter = (x, toward) => {
  if (x === toward) return x;
  if (x === 0) return toward > 0 ? Number.MIN_VALUE : -Number.MIN_VALUE;
  const bits = new BigInt64Array(new Float64Array([x]).buffer);
  bits[0] += toward > x === x > 0 ? 1n : -1n;
  return new Float64Array(bits.buffer)[0];
};
// The texts of each number at its bounds, with what the module must make of them: an open end and
// the number next beyond a closed one are refused, a closed end and the number next within an open
// one taken; NaN, the infinities (but inf at a closed infinite high end) and a number beyond
// binary64 are refused; so is a text that is no number.
const conditionTexts = [
  ["material", "N97", { value: ferrites.findIndex((f) => f.name === "N97") }],
  ["material", "n97", { error: "invalid" }],
  ["material", "", { error: "invalid" }],
  ["material", "all", { error: "invalid" }],
  ["material", "N87,N97", { error: "invalid" }],
  ["rise-limit", "0x1p4", { value: 16 }],
  ["fill-limit", "0,3", { error: "number_syntax" }],
];
for (const c of numbers) {
  conditionTexts.push(
    [c.name, String(c.value), { value: c.value }],
    [c.name, "x", { error: "number_syntax" }],
    [c.name, "nan", { error: "invalid" }],
    [
      c.name,
      "inf",
      c.high.value === Infinity && !c.high.open ? { value: Infinity } : { error: "invalid" },
    ],
    [c.name, "-inf", { error: "invalid" }],
    [c.name, "1e400", { error: "out_of_range" }],
    [c.name, "-1e400", { error: "out_of_range" }],
  );
  for (const [end, outward] of [
    [c.low, -Infinity],
    [c.high, Infinity],
  ]) {
    if (!Number.isFinite(end.value)) continue;
    const beyond = end.open ? end.value : nextAfter(end.value, outward);
    const within = end.open ? nextAfter(end.value, -outward) : end.value;
    conditionTexts.push(
      [c.name, String(beyond), { error: "invalid" }],
      [c.name, String(within), { value: within }],
    );
  }
}
for (const [name, typed, expected] of conditionTexts) {
  check(`the condition ${name} ${show(typed)}`, () => {
    const read = runner.readCondition(conditionIndex(name), typed);
    if (expected.value !== undefined) {
      assert.deepEqual(read, expected);
      return;
    }
    assert.equal(read.error, expected.error);
    assert.ok(
      read.message.startsWith(`invalid value "${typed}" for flag -${name}: `),
      read.message,
    );
    // A number refused says what it must be: the bounds the page shows.
    const condition = conditions[conditionIndex(name)];
    if (name !== "material" && expected.error !== "number_syntax")
      assert.ok(read.message.endsWith(`: want ${condition.bounds_en}`), read.message);
    // The sweep's own message for its option, where the sweep refuses the value too (it takes a
    // list of ferrites, or all).
    if (nativeSweep) {
      const theirs = native(nativeSweep, "karvesto2inv-sweep", [`-${name}=${typed}`, "-columns=u"]);
      if (theirs.status === 2)
        assert.equal(`karvesto2inv-sweep: ${read.message}\n`, theirs.stderr.split("\n")[0] + "\n");
      else assert.equal(name, "material");
    }
  });
}
check("each condition reaches the model", () => {
  const ring = { index: rings.findIndex((r) => r.name === "T 25/15/10") };
  const base = cellsOf(runner.construct(worked, ring, conditionsOf()));
  assert.deepEqual(cellsOf(runner.construct(worked, ring)), base);
  const changed = (values) => {
    const got = cellsOf(runner.construct(worked, ring, conditionsOf(values)));
    return Object.keys(base)
      .filter((name) => got[name] !== base[name])
      .sort();
  };
  assert.ok(changed({ material: "3C90" }).includes("material"));
  assert.ok(changed({ material: "3C90" }).includes("Bop"));
  assert.ok(changed({ ambient: 100 }).includes("Bop"));
  assert.ok(!changed({ ambient: 100 }).includes("material"));
  assert.ok(changed({ "current-density": 0.5 }).includes("dw1"));
  assert.ok(!changed({ "current-density": 0.5 }).includes("material"));
  assert.ok(changed({ "rise-limit": 1 }).includes("cool"));
  assert.deepEqual(changed({ "fill-limit": 1e-9 }), ["fill_ok"]);
  assert.deepEqual(changed({ "rise-limit": 1 }), ["cool"]);
  // Every number, taken next within its low end or its high end (the largest finite number where
  // it has none), changes what is built or how it runs: on T 25/15/10, whose stage runs below the
  // band, or (the band's high end) at 20 kHz on T 63/38/25, whose runs at 1.34 f.
  const fast = { index: rings.findIndex((r) => r.name === "T 63/38/25") };
  const slow = designOf({ f: 20000, b: 2000, u: 24, ucm: 60 });
  const fastBase = cellsOf(runner.construct(slow, fast, conditionsOf()));
  const changedFast = (values) => {
    const got = cellsOf(runner.construct(slow, fast, conditionsOf(values)));
    return Object.keys(fastBase).filter((name) => got[name] !== fastBase[name]);
  };
  // The engineer's bounds (the ring's size, N1, the stage's efficiency) judge the build and do not
  // change it: they move the verdicts of the rings that fit, of a design some rings pass.
  const passes = designOf({ f: 50000, b: 2000, u: 24, ucm: 60, ube: 3 });
  const verdictsOf = (values) =>
    runner
      .ringsThatStayCool(passes, conditionsOf({ "voltage-tolerance": 0.3, ...values }))
      .map((v) => v.miss);
  const passingVerdicts = verdictsOf({});
  for (const c of numbers) {
    const low = c.low.open ? nextAfter(c.low.value, Infinity) : c.low.value;
    const high = c.high.open ? nextAfter(c.high.value, -Infinity) : c.high.value;
    const moves = (values) =>
      changed(values).length > 0 ||
      changedFast(values).length > 0 ||
      verdictsOf(values).some((miss, i) => miss !== passingVerdicts[i]);
    assert.ok(moves({ [c.name]: low }) || moves({ [c.name]: high }), c.name);
  }
});

check("a grid with build columns on a ring", () => {
  const ring = { index: rings.findIndex((r) => r.name === "T 25/15/10") };
  const held = conditionsOf({ "fill-limit": 0.2, material: "N97", ambient: 80 });
  const grid = runner.grid(
    worked,
    [{ input: inputs.findIndex((i) => i.name === "f"), text: "dec:1e3:1e6:5" }],
    "f,fill,fill_ok,N1,fop,ends,nobuild,check",
    ring,
    held,
  );
  assert.equal(grid.rows, 16);
  for (let r = 0; r < grid.rows; ++r) {
    const [f, fill, ok, n1, fop, ends, nobuild, limit] = grid.cells.slice(8 * r, 8 * r + 8);
    const got = runner.construct(
      designOf({ ...Object.fromEntries(inputs.map((i) => [i.name, worked[i.index]])), f }),
      ring,
      held,
    );
    const cell = (name) => got.cells[buildIndex(name)];
    assert.equal(fill, cell("fill").value);
    assert.equal(ok, cell("fill_ok").value === "yes" ? 1 : 0);
    assert.ok(cell("N1").kind === "number" ? n1 === cell("N1").value : Number.isNaN(n1));
    assert.ok(cell("fop").kind === "number" ? fop === cell("fop").value : Number.isNaN(fop));
    // A word other than yes or no is 2, none is NaN.
    assert.ok(cell("ends").kind === "word" ? ends === 2 : Number.isNaN(ends));
    assert.ok(Number.isNaN(nobuild));
    assert.equal(limit, got.check);
  }
  const without = runner.grid(
    designOf({ u: -1 }),
    [{ input: inputs.findIndex((i) => i.name === "f"), text: "1e3,0" }],
    "f,nobuild,check",
  );
  assert.deepEqual(Array.from(without.cells), [1e3, 2, 0, 0, 2, 0]);
  assert.match(runner.grid(worked, [], "f,fil").message, /no column "fil"/);
});

// ---- The same bytes as the native program ----

const zeros = (n) => "0".repeat(n);
const reportCases = [
  [],
  ["-f", "50000", "-a", "1.2", "-b", "2000", "-u", "24", "-ucm", "60"],
  ["--f=50000", "-a=1.2"],
  ["-u", "40"],
  ["-icm", "2"],
  ["-u=30"],
  ["-u", "nan"],
  ["-icm", "2.0732142857142857"],
  ["-doc", "?"],
  ["-doc=т"],
  ["-doc", "x"],
  ["-doc="],
  ["-doc", "?", "-doc", "x"],
  ["-h"],
  ["-help"],
  ["--h"],
  ["-h=1"],
  ["-h", "-f", "x"],
  ["-b", "3800", "x", "-u", "", "y z"],
  ["--", "-f", "1"],
  ["-"],
  [""],
  ["x<&\"'"],
  // option errors
  ["-f"],
  ["-f="],
  ["-zz=1"],
  ["---f=1"],
  ["-=1"],
  ["--=x"],
  ["-f", "1", "-q"],
  // numbers: syntax, range, rounding, subnormals, signs, separators, hexadecimal
  ["-a", "1e400"],
  ["-a", "-1e400"],
  ["-a", "1e-400"],
  ["-a", "-1e-400"],
  ["-a", "1.7976931348623157e308"],
  ["-a", "1.7976931348623158e308"],
  ["-a", "1.797693134862315807e308"],
  ["-a", "1.7976931348623159e308"],
  ["-a", "4.9e-324"],
  ["-a", "2.4703282292062327e-324"],
  ["-a", "2.4703282292062328e-324"],
  ["-a", "2.2250738585072011e-308"],
  ["-a", "2.2250738585072014e-308"],
  ["-a", "0x1p-1074"],
  ["-a", "0x1p-1075"],
  ["-a", "0x1.8p-1074"],
  ["-a", "0x0.0000000000001p-1022"],
  ["-a", "0x1.fffffffffffffp1023"],
  ["-a", "0x1.fffffffffffff8p1023"],
  ["-a", "0x1p1024"],
  ["-a", "0x1.00000000000008p0"],
  ["-a", "0x1.00000000000008000001p0"],
  ["-a", "0X1.8P1"],
  ["-a", "0x1"],
  ["-a", "0x"],
  ["-a", "0xp1"],
  ["-a", "0x.p1"],
  ["-a", "0x_1p0"],
  ["-a", "0x1_p0"],
  ["-a", "0x1.8p+1_0"],
  ["-a", "-0x1p-2"],
  ["-a", "+0x1p-2"],
  ["-a", "0x1p99999999999999999999"],
  ["-a", "1_000"],
  ["-a", "1__0"],
  ["-a", "_1"],
  ["-a", "1_"],
  ["-a", "1_.5"],
  ["-a", "1e1_0"],
  ["-a", "-0"],
  ["-a", "+0"],
  ["-a", "0e999999999999"],
  ["-a", "inf"],
  ["-a", "-Infinity"],
  ["-a", "INF"],
  ["-a", "infin"],
  ["-a", "nan"],
  ["-a", "+nan"],
  ["-a", "-nan"],
  ["-a", "nan(1)"],
  ["-a", ".5"],
  ["-a", "5."],
  ["-a", "."],
  ["-a", "1e"],
  ["-a", "1e+"],
  ["-a", "1e5.5"],
  ["-a", " 1"],
  ["-a", "1 "],
  ["-a", "1,5"],
  ["-a", "١"],
  ["-a", "1d"],
  ["-a", "0.1e-99999999999999999999"],
  ["-a", `0.${zeros(400)}1e400`],
  ["-a", `1${zeros(400)}e-400`],
  ["-a", `9${"9".repeat(800)}e-801`],
  [
    "-a",
    `2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125e-324`,
  ],
  [
    "-a",
    `2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125001e-324`,
  ],
  ["-a", "0.1", "-b", "3e3", "-f", "7.5e5", "-u", "12.000000000000001", "-h21e", "1e-5"],
  ["-a", "0", "-b", "0", "-f", "-1"],
  ["-u2", "-inf", "-i3", "nan"],
  // quoting in messages
  ["-f", "x<&\"'\\\t\n\r\x07\b\f\v\x01\x1b\x7f"],
  ["-f", "\u00a0\u0301\u200b\u2028\ue000\ufffe\uffff"],
  ["-f", "\u{1F600}\u{E0001}\u{10FFFF}\u{F0000}\u{1D400}"],
  ["-f", "Тест ✓ ٣ ₽ 〄"],
];
for (const args of reportCases) {
  check(`karvesto2inv ${show(args)}`, () => {
    assert.deepEqual(runner.report(args), native(nativeProgram, "karvesto2inv", args));
  });
}

// Random texts near the hard cases of rounding, fifteen to a run (one per input, each echoed):
// long hexadecimal and decimal mantissas around halfway points, subnormals, the overflow edge.
let seed = 12345;
const random = (n) => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed % n;
};
const hexDigits = (n, digit) =>
  Array.from({ length: n }, () => digit ?? "0123456789abcdef"[random(16)]).join("");
function randomText() {
  const exponent = [0, 1, -1, 1023, -1022, -1023, -1060, -1074, -1075, -1076][random(10)];
  switch (random(4)) {
    case 0: {
      // 13 hexadecimal digits, then a halfway digit and a long tail
      const digits = `${hexDigits(13)}${"08"[random(2)]}${hexDigits(random(12), "0")}`;
      return `0x1.${digits}${random(2) ? "1" : ""}p${exponent}`;
    }
    case 1:
      return `0x${hexDigits(1 + random(20))}.${hexDigits(random(20))}p${exponent - random(80)}`;
    case 2: {
      // decimal, up to 40 digits, across the whole range
      const first = 1 + random(9);
      const digits = Array.from({ length: random(40) }, () => random(10)).join("");
      return `${first}.${digits}e${random(640) - 330}`;
    }
    default: {
      // decimal near the subnormals and the largest finite value
      const near = random(2)
        ? "2.225073858507201"
        : random(2)
          ? "4.940656458412465"
          : "1.797693134862315";
      return `${near}${random(10)}${random(10)}e${["-308", "-324", "308"][random(3)]}`;
    }
  }
}
const names = inputs.map((input) => input.name);
for (let run = 0; run < 60; ++run) {
  const args = names.flatMap((name) => [`-${name}`, randomText()]);
  args.push("-u", "0", "-ucm", "1"); // the echo, then the supply check ends the report
  check(`random numbers ${show(args)}`, () => {
    assert.deepEqual(runner.report(args), native(nativeProgram, "karvesto2inv", args));
  });
}

// Every code point (but NUL and the surrogates, which no argument holds) in the quoted value of
// an error message: the module's printable table must answer as the native program's ICU.
const chunk = 20000;
for (let start = 1; start <= 0x10ffff; start += chunk) {
  let text = "";
  for (let c = start; c < Math.min(start + chunk, 0x110000); ++c) {
    if (c < 0xd800 || c > 0xdfff) text += String.fromCodePoint(c);
  }
  check(`quoting of U+${start.toString(16)}..`, () => {
    const ours = runner.report(["-u", text]);
    const theirs = native(nativeProgram, "karvesto2inv", ["-u", text]);
    assert.ok(
      ours.stderr === theirs.stderr && ours.status === theirs.status,
      "the messages differ",
    );
  });
}

// ---- The sweep, when its native program is there ----

if (nativeSweep) {
  const sweepCases = [
    ["-f=1000,2000"],
    ["-f", "dec:1e3:1e6:10", "-format", "jsonl"],
    ["-a", "0.1:1:0.05", "-u", "10,40"],
    ["-icm", "1:3:0.5"],
    ["-f", "0:1:0"],
    ["-f", "x"],
    ["-nope=1"],
    ["-h"],
    ["-f", "1e3,1e-400,1e400"],
    ["-b", "1000,2000", "-f", "1e4,1e5", "-shard", "2/3"],
  ];
  for (const args of sweepCases) {
    check(`karvesto2inv-sweep ${show(args)}`, () => {
      assert.deepEqual(runner.sweep(args), native(nativeSweep, "karvesto2inv-sweep", args));
    });
  }
  // The module has no files: a file of designs is an error with a message, as a missing file is.
  check("karvesto2inv-sweep -in FILE in the module", () => {
    const run = runner.sweep(["-in", "designs.csv"]);
    assert.equal(run.status, 2);
    assert.match(run.stderr, /^karvesto2inv-sweep: cannot read designs\.csv: .+\n$/);
    assert.equal(run.stdout, "");
  });
}

// ---- The same bits as the native build ----

// Every loss, temperature and the operating point of every ring, and of every ring in every
// ferrite: the model's exp, log, pow, sin, cos and gamma ratio are its own, so the module and the
// native sweep must print the same digits, row by row (the C libraries of the two builds round
// those functions differently in the last bit now and then).
function checkSameBitsAsTheNativeSweep() {
  const grids = [
    ["-core", "all", "-build", "-format", "jsonl"],
    ["-core", "all", "-build", "-material", "all", "-format", "jsonl"],
  ];
  for (const args of grids) {
    check(`the same bits as the native sweep: ${show(args)}`, () => {
      const ours = runner.sweep(args);
      const theirs = native(nativeSweep, "karvesto2inv-sweep", args);
      assert.equal(ours.status, theirs.status);
      assert.equal(ours.stderr, theirs.stderr);
      const ourRows = ours.stdout.split("\n");
      const theirRows = theirs.stdout.split("\n");
      assert.ok(theirRows.length > 400, String(theirRows.length));
      const first = theirRows.findIndex((row, r) => row !== ourRows[r]);
      if (first !== -1 && ourRows[first] !== undefined && theirRows[first] !== "") {
        const [ourCells, theirCells] = [JSON.parse(ourRows[first]), JSON.parse(theirRows[first])];
        const column = Object.keys(theirCells).find(
          (name) => !Object.is(ourCells[name], theirCells[name]),
        );
        assert.fail(
          `row ${first + 1} ${column}: module ${ourCells[column]}, native ${theirCells[column]}`,
        );
      }
      assert.equal(first, -1, `row ${first + 1}`);
      assert.equal(ourRows.length, theirRows.length);
    });
  }
}
if (nativeSweep) checkSameBitsAsTheNativeSweep();

console.log(`${checks - failures} of ${checks} checks passed`);
process.exit(failures === 0 ? 0 : 1);
