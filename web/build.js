// The "to build" panel: the design on the form turned into one that can be wound, assembled and run
// (model/construction/construction.h, through the module): the ring core (ring.js), typed as
// OD/ID/H in mm or picked from the catalogue, and its magnetic path; how the stage runs on the
// ring's ferrite (the frequency the whole turns give, the one it runs at, the flux density and the
// magnetizing current where a half-cycle ends, and what ends it); each winding's whole turns,
// voltage as built, wire ("n × d" where it is stranded against the skin effect), layers and
// insulation; the hole left, the copper fill drawn against its limit, and the standard parts; a
// "SPICE netlist" download of the stage on the ring, the bytes of the sweep command shown beside it
// (netlist.js). Every cell is the module's, named by the build table
// (model/construction/build_results.h), with the computed or asked value beside it; the page
// computes none of them. With a ring, the design is computed on the ring's section in place of -a;
// the report stays karvesto2inv's own for the arguments. Below: every ring of the catalogue that
// fits the design and stays cool (fits.js); and the rules with their reasons.
//
// The ring and the conditions the design is built in (conditions.js) are the fragment's
// (fragment.js). A ring or a condition the module refuses is the field's message with the
// module's words; a design the model builds nothing for (its `nobuild` cell: the supply, b, f or
// section not above zero) has the panel say which.
//
// Numbers are shown as an engineer reads them: whole numbers (turns, E24/E12 values) as they are,
// others to four significant digits; the exact value is the title (a hover) and what a copy takes.
//
// KarvestoBuild(app) returns {ring, onRing, conditionArgs, choose, shown, sizeOf, listed}: ring()
// is {ring, conditions} (ring as web/runner.js takes it, or null; conditions as it takes them) or
// {problem}; onRing(listener) calls it after each change; conditionArgs(skip) the sweep's options
// of the conditions (conditions.js); choose(core, material) puts a ring and a ferrite on the
// fields; shown() the construction shown; sizeOf(core) a ring's sizes in words; listed() is
// settled when the rings that fit are listed.
"use strict";

function KarvestoBuild(app) {
  const { karvesto, inputs, results, checks, fmt } = app;
  const { build, rings, conditions } = karvesto.tables;
  const $ = (id) => document.getElementById(id);
  const rowAt = (name) => build.findIndex((r) => r.name === name);
  const input = (name) => inputs.findIndex((r) => r.name === name);
  const result = (name) => results.findIndex((r) => r.name === name);
  const has = (name) => rowAt(name) >= 0;

  // ---- The ring, the conditions and their fragment ----

  const ringControls = KarvestoRing(app, changed);
  const conditionFields = KarvestoConditions(app, changed);
  const fragment = KarvestoBuildFragment(app, ringControls, conditionFields, changed);
  const { sizeText } = ringControls;

  const listeners = [];
  function changed() {
    fragment.keep();
    render();
    for (const listener of listeners) listener();
  }
  $("build-form").addEventListener("submit", (event) => event.preventDefault());

  function ring() {
    const read = ringControls.read();
    const held = conditionFields.read();
    if (read.problem || held.problem) {
      return {
        problem: read.problem || held.problem,
        message: read.problem ? read.message : held.message,
        field: read.problem ? "ring" : held.field,
      };
    }
    return { ring: read.ring, conditions: held.conditions };
  }

  // ---- The panel ----

  // What stands beside a build row: the value computed or asked that it is built from.
  const beside = {
    Nu: ["computed", "result", "nu"],
    N1: ["computed", "result", "n1"],
    N2: ["computed", "result", "n2"],
    N3: ["computed", "result", "n3"],
    Uub: ["asked", "result", "uu"],
    U2b: ["asked", "input", "u2"],
    U3b: ["asked", "input", "u3"],
    U2L: ["asked", "input", "u2"],
    U3L: ["asked", "input", "u3"],
    i1b: ["computed", "result", "i1"],
    dwu: ["computed", "result", "du"],
    dw1: ["computed", "result", "d1"],
    dw2: ["computed", "result", "d2"],
    dw3: ["computed", "result", "d3"],
    fb: ["asked", "input", "f"],
    fop: ["asked", "input", "f"],
    Bop: ["asked", "input", "b"],
    ipk: ["limit", "input", "icm"],
    R2E24: ["computed", "result", "rbe"],
    R1E24: ["computed", "result", "rbc"],
    C1E12: ["computed", "result", "cbc"],
  };
  // The groups of rows the panel shows, in order; the windings are a table of their own. A build
  // row of the table that no group names (a column the model adds) is shown at the end.
  const groups = [
    // The ring's own sizes under its name, which gives them only nominally.
    ["ringGroup", ["core", "od", "id", "h", "a_core", "window", "material", "Ae", "le", "Ve"]],
    ["stageGroup", ["fb", "fop", "Bop", "Im", "ipk", "ends", "stage", "Trun", "tshare", "domain"]],
    ["roomGroup", ["hole", "fits", "fill", "fill_ok"]],
    [
      "driveGroup",
      [
        "R2b",
        "ib",
        "iclimc",
        "i1b",
        "ipk_ok",
        "ubr",
        "ubr_ok",
        "bdiode",
        "ibd",
        "U2L",
        "U2ok",
        "U3L",
        "U3ok",
      ],
    ],
    [
      "heatGroup",
      [
        "Pcore",
        "Pcu",
        "Pring",
        "T",
        "dT",
        "Pout",
        "eff",
        "cool",
        "heat",
        "Ptr",
        "Psw",
        "Pvt",
        "Pbase",
        "effs",
        "data",
      ],
    ],
    ["partsGroup", ["R1E24", "C1b", "C23b", "R2E24", "C1E12"]],
  ];
  // The windings' table: per winding its rows, by column.
  const windings = [
    [
      "u",
      {
        turns: "Nu",
        volts: "Uub",
        wire: "dwu",
        strands: "su",
        layers: "layu",
        insulation: "insu",
        rdc: "Rdcu",
        fr: "Fru",
        loss: "Pcuu",
      },
    ],
    [
      "1",
      {
        turns: "N1",
        wire: "dw1",
        strands: "s1",
        layers: "lay1",
        insulation: "ins1",
        rdc: "Rdc1",
        fr: "Fr1",
        loss: "Pcu1",
      },
    ],
    [
      "2",
      {
        turns: "N2",
        volts: "U2b",
        wire: "dw2",
        strands: "s2",
        layers: "lay2",
        insulation: "ins2",
        rdc: "Rdc2",
        fr: "Fr2",
        loss: "Pcu2",
      },
    ],
    [
      "3",
      {
        turns: "N3",
        volts: "U3b",
        wire: "dw3",
        strands: "s3",
        layers: "lay3",
        insulation: "ins3",
        rdc: "Rdc3",
        fr: "Fr3",
        loss: "Pcu3",
      },
    ],
  ];
  // The two tables of the windings: how each is wound, and its copper at the ring's temperature.
  const windingTables = [
    ["windingsGroup", ["turns", "volts", "wire", "layers", "insulation"]],
    ["copperGroup", ["rdc", "fr", "loss"]],
  ];
  // The rows that need a ring (none without one), as the build table declares them.
  const ringRows = new Set(build.filter((row) => row.needs === "ring").map((row) => row.name));
  const placed = new Set([
    ...groups.flatMap(([, names]) => names),
    ...windings.flatMap(([, w]) => Object.values(w)),
    "nobuild",
  ]);
  const others = build.map((r) => r.name).filter((name) => !placed.has(name));

  // {design, ring, conditions, check, cells, results, fits, noBuild, noBuildWhy}
  let shown = null;

  // The cell of build row `name` in the shown construction.
  const cellOf = (name) => (has(name) ? shown.cells[rowAt(name)] : { kind: "none", value: null });
  const fillLimitOf = (values) => values[conditions.findIndex((c) => c.name === "fill-limit")];

  // The units of a capacitance by its prefix, pico, nano and micro: the module's are nF.
  const farads = { en: ["pF", "nF", "µF"], ru: ["пФ", "нФ", "мкФ"] };

  // x as an engineer reads it, with its unit: a whole number as it is, else four significant
  // digits; a capacitance in pF below 1 nF and in µF from 1000 nF (27000 nF reads 27 µF).
  function workshop(x, row) {
    if (row && row.unit_en === "nF" && Number.isFinite(x) && x !== 0) {
      const prefix = Math.abs(x) >= 1000 ? 2 : Math.abs(x) < 1 ? 0 : 1;
      const scaled = [x * 1000, x, x / 1000][prefix];
      return `${app.near(scaled)} ${farads[app.lang()][prefix]}`;
    }
    const shownNumber =
      Number.isInteger(x) || !Number.isFinite(x) ? fmt(x) : fmt(Number(x.toPrecision(4)));
    return row && app.unitOf(row) ? `${shownNumber} ${app.unitOf(row)}` : shownNumber;
  }

  function text(tag, content, className) {
    const element = document.createElement(tag);
    element.textContent = content;
    if (className) element.className = className;
    return element;
  }

  // The strands cell of the winding whose wire is build row `name`, or null.
  const strandsOf = (name) => {
    const winding = windings.find(([, names]) => names.wire === name);
    return winding ? cellOf(winding[1].strands) : null;
  };

  // The value of build row `name` as an element: its text in the page's words, its exact number
  // the title and what a copy takes; "ok" or "bad" for a flag. `bare`: a number without its unit
  // (the windings' table has it in the column's head).
  function valueOf(name, bare = false) {
    const w = app.words().build;
    const cell = cellOf(name);
    const row = build[rowAt(name)];
    if (cell.kind === "none") {
      const why = noneWhy(name);
      const none = text("span", why ? w.noneBecause(why) : w.none, "value none");
      if (why) none.dataset.why = why;
      return none;
    }
    let content;
    if (cell.kind === "number") {
      content = workshop(cell.value, bare ? null : row);
      const strands = strandsOf(name);
      if (strands && strands.kind === "number" && strands.value !== 1)
        content = `${fmt(strands.value)} × ${content}`;
    } else if (name === "fill_ok") {
      content = w.fillOk[cell.value](fmt(fillLimitOf(shown.conditions)));
    } else {
      content =
        (w.words[name] && w.words[name][cell.value]) ||
        (typeof w.words[cell.value] === "string" && w.words[cell.value]) ||
        cell.value;
    }
    const value = text("span", content, "value");
    if (cell.kind === "number") {
      value.title = app.withUnit(cell.value, row);
      value.dataset.exact = fmt(cell.value);
      const strands = strandsOf(name);
      if (strands && strands.kind === "number") value.dataset.strands = fmt(strands.value);
    } else {
      value.dataset.word = cell.value;
    }
    if (cell.kind === "word" && (cell.value === "yes" || cell.value === "no"))
      value.classList.add(cell.value === "yes" ? "ok" : "bad");
    if (name === "stage" && cell.value !== "runs") value.classList.add("bad");
    if (name === "core" && shown.ring && shown.ring.index !== undefined) {
      const r = rings[shown.ring.index];
      value.textContent = `${r.name} (${sizeText(r.od, r.id, r.h)} ${w.mm})`;
    } else if (name === "core" && shown.ring) {
      value.textContent = `${sizeText(shown.ring.od, shown.ring.id, shown.ring.h)} ${w.mm}`;
    }
    return value;
  }

  // Why build row `name` has no value, in the page's words, or null when the panel says it
  // elsewhere: no build, no oscillation, a closed hole, a temperature that did not settle.
  // The rows taken on the bench at the ring's temperature: none where it did not settle.
  const heatRows = new Set(build.filter((row) => row.at === "bench").map((row) => row.name));
  function noneWhy(name) {
    const w = app.words().build;
    const word = (row) => (cellOf(row).kind === "word" ? cellOf(row).value : null);
    if (word("nobuild"))
      return w.notBuilt(w.noBuildWhat[shown.noBuild], w.noBuildWhy[shown.noBuildWhy]);
    if (word("stage") === "stopped") return w.words.stage.stopped;
    const heat = word("heat");
    if (heatRows.has(name) && heat && heat !== "settled") return w.words.heat[heat];
    if (word("fits") === "no") return w.holeCloses;
    return null;
  }

  // The computed or asked value that build row `name` is built from, or null; `bare`: only the
  // name and the number.
  function besideOf(name, bare = false) {
    const from = beside[name];
    if (!from) return null;
    const [how, table, source] = from;
    const row = table === "input" ? inputs[input(source)] : results[result(source)];
    const x =
      table === "input" ? shown.design.values[input(source)] : shown.results[result(source)];
    const what = bare ? `${source} = ${workshop(x, null)}` : `${source} = ${workshop(x, row)}`;
    const element = text("span", bare ? what : app.words().build[how](what), "beside");
    element.title = `${source} = ${app.withUnit(x, row)}`;
    return element;
  }

  // One row of a group: its name, its value, what it is built from, and the fill's bar.
  function rowItem(name) {
    const item = document.createElement("div");
    item.className = `build-row build-${name}`;
    item.dataset.name = name;
    const value = valueOf(name);
    item.append(text("span", app.nameOf(build[rowAt(name)]), "name"), value);
    const from = besideOf(name);
    if (from) item.append(from);
    const cell = cellOf(name);
    const limit = fillLimitOf(shown.conditions);
    if (name === "fill" && !value.classList.contains("none") && Number.isFinite(cell.value))
      item.append(fillBar(cell.value, limit));
    if (name === "dT" && !value.classList.contains("none") && Number.isFinite(cell.value)) {
      const rise = shown.conditions[conditions.findIndex((c) => c.name === "rise-limit")];
      item.append(
        fillBar(
          cell.value,
          rise,
          app.words().build.riseBar(workshop(cell.value, build[rowAt("dT")]), fmt(rise)),
        ),
      );
    }
    return item;
  }

  // The windings as a table: a row per winding, the cells of `columns` (its turns, voltage, wire,
  // layers and insulation; or its copper's resistance, AC factor and loss).
  function windingTable(windingColumns) {
    const w = app.words().build;
    const table = document.createElement("table");
    table.className = "windings";
    // The columns of its cells, for a phone's layout of a winding a line (page.css).
    table.style.setProperty("--columns", String(windingColumns.length));
    const head = document.createElement("tr");
    head.append(
      text("th", w.winding),
      ...windingColumns.map((column) => text("th", w.windingColumn[column])),
    );
    const body = document.createElement("tbody");
    for (const [winding, names] of windings) {
      const tr = document.createElement("tr");
      tr.append(text("th", w.windingName[winding]));
      for (const column of windingColumns) {
        const td = document.createElement("td");
        const name = names[column];
        if (name && has(name)) {
          td.dataset.name = name;
          td.title = app.nameOf(build[rowAt(name)]);
          td.append(valueOf(name, true));
          const from = besideOf(name, true);
          if (from) td.append(from);
        }
        tr.append(td);
      }
      body.append(tr);
    }
    const thead = document.createElement("thead");
    thead.append(head);
    table.append(thead, body);
    return table;
  }

  // How the stage runs, in words: at what frequency, what ends each half-cycle, how far from the
  // f asked; or why it does not run.
  function stageSummary() {
    const w = app.words().build;
    const f = shown.design.values[input("f")];
    const stage = cellOf("stage");
    const number = (name, unit) => {
      const cell = cellOf(name);
      return cell.kind === "number" ? workshop(cell.value, build[rowAt(name)]) : null;
    };
    if (cellOf("nobuild").kind === "word") return null;
    if (stage.kind === "word" && stage.value === "stopped") {
      // The primary's current as built (its loads'), the calculation's i1 where there is none.
      const i1 =
        cellOf("i1b").kind === "number" ? cellOf("i1b").value : shown.results[result("i1")];
      return {
        text: w.stageStopped(
          workshop(i1, results[result("i1")]),
          app.withUnit(shown.design.values[input("icm")], inputs[input("icm")]),
        ),
        bad: true,
      };
    }
    if (!shown.ring) return { text: w.stageNoRing, bad: false };
    if (stage.kind !== "word") return { text: w.stageUnknown, bad: true };
    if (stage.value === "stalls") {
      const share = cellOf("tshare");
      return {
        text: w.stageStalls(
          share.kind === "number" ? fmt(Number(share.value.toPrecision(2))) : "?",
        ),
        bad: true,
      };
    }
    const fop = cellOf("fop").value;
    const ambient = conditions.findIndex((c) => c.name === "ambient");
    const t =
      has("T") && cellOf("T").kind === "number" ? cellOf("T").value : shown.conditions[ambient];
    const ends = cellOf("ends").value;
    const parts = {
      material: cellOf("material").value,
      t: fmt(Number(t.toPrecision(4))),
      fop: number("fop"),
      ratio: fmt(Number((fop / f).toPrecision(3))),
      bop: number("Bop"),
      im: number("Im"),
      ipk: number("ipk"),
      icm: app.withUnit(shown.design.values[input("icm")], inputs[input("icm")]),
    };
    const runs = w.stageRuns(parts, stage.value === "far");
    const ending = ends === "core" ? w.endsCore(parts) : w.endsTransistor(parts);
    return {
      text: `${runs} ${ending} ${w.initialPermeability}`,
      bad: stage.value === "far",
    };
  }

  // Whether it stays cool, in words: the losses, the rise against its limit, the efficiency; or
  // how the temperature did not settle.
  function heatSummary() {
    const w = app.words().build;
    const heat = cellOf("heat");
    if (cellOf("nobuild").kind === "word" || !shown.ring) return null;
    const number = (name) =>
      cellOf(name).kind === "number" ? workshop(cellOf(name).value, build[rowAt(name)]) : null;
    const rise = fmt(shown.conditions[conditions.findIndex((c) => c.name === "rise-limit")]);
    if (heat.kind !== "word") return { text: w.heatNone, bad: false };
    if (heat.value !== "settled") return { text: w.heatWords[heat.value], bad: true };
    const cool = cellOf("cool").value === "yes";
    const parts = {
      pcore: number("Pcore"),
      pcu: number("Pcu"),
      dt: number("dT"),
      t: number("T"),
      eff: number("eff"),
      rise,
    };
    return { text: cool ? w.staysCool(parts) : w.tooHot(parts), bad: !cool };
  }

  // The bar of a value against its limit: the fill, or the temperature rise.
  function fillBar(fill, limit, label = app.words().build.fillBar(fmt(fill), fmt(limit))) {
    const bar = document.createElement("div");
    bar.className = "fill-bar";
    bar.setAttribute("role", "img");
    bar.setAttribute("aria-label", label);
    const scale = Math.max(fill, limit) * 1.25;
    const used = document.createElement("div");
    used.className = fill <= limit ? "fill-used" : "fill-used over";
    used.style.width = `${Math.min(100, (100 * fill) / scale)}%`;
    const mark = document.createElement("div");
    mark.className = "fill-limit";
    mark.style.left = `${(100 * limit) / scale}%`;
    bar.append(used, mark);
    return bar;
  }

  function render() {
    const w = app.words().build;
    const design = app.design();
    const box = $("build-rows");
    const note = $("build-note");
    $("ring-error").textContent = "";
    conditionFields.label();
    if (!design) return;
    const wanted = ring();
    markFields(wanted.problem ? wanted.field : null);
    const problems = [];
    if (wanted.problem) problems.push(wanted.problem);
    if (!design.valid) problems.push(app.designProblem());
    if (problems.length) {
      $("ring-error").textContent = problems.join(" ");
      // The module's message is English. A condition's problem is said whole in the page's words
      // from the module's texts of it; in Russian, a ring's message stands quoted as the
      // program's.
      if (wanted.message && (app.lang() === "en" || wanted.field === "ring")) {
        const theirs = text("span", wanted.message, "theirs");
        theirs.lang = "en";
        $("ring-error").append(" ", ...app.words().programSays(theirs));
      }
      if (!design.valid || !shown) {
        shown = null;
        box.replaceChildren();
        note.textContent = "";
        $("report-note").textContent = "";
        $("build-check").textContent = "";
        markStale(false);
        fits.show(null);
        fits.listSoon(false);
        return;
      }
      // The last good panel stays while a field is mended, marked as such, and its button that
      // would act on it goes.
      markStale(true, wanted.problem ? wanted.field : null);
      if ($("use-section")) $("use-section").remove();
      $("report-note").textContent = "";
      return;
    }
    markStale(false);
    const { ring: core, conditions: held } = wanted;
    const built = karvesto.construct(design.values, core, held);
    shown = { design, ring: core, conditions: held, ...built };
    ringControls.show(core);
    const a = input("a");
    const sectionRow = rowAt("a_core");
    // The ring's section is the ring's own, whatever the design: where the design builds nothing,
    // it is the section of the ring under the default design.
    const ringSection = () => {
      const own = built.cells[sectionRow];
      if (own.kind === "number" && own.value > 0) return own.value;
      return karvesto.construct(Float64Array.from(inputs.map((row) => row.value)), core, held)
        .cells[sectionRow].value;
    };
    const section = core ? ringSection() : design.values[a];
    const sectionText = core ? app.withUnit(section, build[sectionRow]) : "";
    const aText = app.withUnit(design.values[a], inputs[a]);
    // With a ring, the report, the plot and the map are on -a: the same design only when -a is the
    // ring's section, which one button makes it.
    const differs = core && design.values[a] !== section;
    note.replaceChildren(
      !core
        ? w.noRingNote
        : differs
          ? w.sectionDiffers(aText, sectionText)
          : w.sectionSame(sectionText),
    );
    if (differs) {
      const use = text("button", w.useSection);
      use.type = "button";
      use.id = "use-section";
      use.addEventListener("click", () => app.load({ [a]: section }));
      note.append(" ", use);
    }
    note.className = differs ? "note warn" : "note small";
    $("report-note").textContent = differs
      ? w.reportOther(
          aText,
          core.index !== undefined ? ringControls.text(core.index) : core.name,
          sectionText,
        )
      : "";
    const without = cellOf("nobuild");
    shown.noBuild = without.kind === "word" ? without.value : null;
    // Why: the value that builds nothing (the section the ring's where a ring is chosen) is not
    // above zero, or is not a number at all.
    const lacking = (name) => (name === "a" ? section : design.values[input(name)]);
    shown.noBuildWhy = shown.noBuild && (Number.isNaN(lacking(shown.noBuild)) ? "nan" : "low");
    $("build-check").textContent = shown.noBuild
      ? w.noBuild(w.noBuildWhat[shown.noBuild], w.noBuildWhy[shown.noBuildWhy])
      : built.check === 0
        ? ""
        : app.words().check[checks[built.check]];

    const items = [];
    for (const [title, names] of groups) {
      const shownNames = names.filter((name) => has(name) && (core || !ringRows.has(name)));
      if (!shownNames.length) continue;
      const group = document.createElement("div");
      group.className = `build-group build-${title}`;
      group.append(text("h4", w[title]));
      if (title === "stageGroup") {
        const summary = stageSummary();
        if (summary)
          group.append(
            text("p", summary.text, summary.bad ? "stage-summary warn" : "stage-summary"),
          );
      }
      const rowsBox = document.createElement("div");
      rowsBox.className = "build-list";
      rowsBox.append(...shownNames.map(rowItem));
      group.append(rowsBox);
      items.push(group);
      if (title === "stageGroup") {
        for (const [caption, all] of windingTables) {
          // Without a ring, a column whose rows all need one is left out, and a table of none.
          const columns = core
            ? all
            : all.filter((column) =>
                windings.some(([, named]) => named[column] && !ringRows.has(named[column])),
              );
          if (!columns.length) continue;
          if (caption === "copperGroup" && !columns.some((column) => has(windings[0][1][column])))
            continue;
          const table = document.createElement("div");
          table.className = "build-group build-windings";
          // A box that may scroll sideways, so a Tab stop: named by its heading.
          table.setAttribute("role", "region");
          table.setAttribute("aria-label", w[caption]);
          table.tabIndex = 0;
          // A table with no value at all (the temperature ran away, say) is one line of why.
          const names = windings
            .flatMap(([, named]) => columns.map((column) => named[column]))
            .filter((name) => name && has(name));
          const empty = names.every((name) => cellOf(name).kind === "none");
          let body = windingTable(columns);
          if (empty) {
            body = document.createElement("p");
            body.className = "build-none";
            body.dataset.names = names.join(" ");
            body.append(valueOf(names[0]));
          }
          table.append(text("h4", w[caption]), body);
          items.push(table);
        }
      }
      if (title === "heatGroup") {
        const summary = heatSummary();
        if (summary)
          group.insertBefore(
            text("p", summary.text, summary.bad ? "stage-summary warn" : "stage-summary"),
            group.children[1],
          );
      }
    }
    const rest = others.filter((name) => core || !ringRows.has(name));
    if (rest.length) {
      const list = document.createElement("div");
      list.className = "build-group build-list";
      list.append(...rest.map(rowItem));
      items.push(list);
    }
    box.replaceChildren(...items);
    fits.listSoon(true);
  }

  // The field to mend ("ring" or a condition's name; null for none) marked as the form's are:
  // aria-invalid, and the panel's message as its description.
  function markFields(field) {
    const all = [
      ["ring", ringControls.field],
      ...conditionFields.all.map((c) => [c.condition.name, c.field]),
    ];
    for (const [name, element] of all) {
      const bad = String(name === field);
      if (element.getAttribute("aria-invalid") !== bad) element.setAttribute("aria-invalid", bad);
      if (name === field) element.setAttribute("aria-describedby", "ring-error");
      else if (element.getAttribute("aria-describedby") === "ring-error")
        element.removeAttribute("aria-describedby");
    }
  }

  // A panel kept from the last valid fields: dimmed, and said so, as the last valid report is.
  // `field`: the field to mend ("ring" or a condition's name), or null for the design.
  function markStale(stale, field = null) {
    $("build-stale").hidden = !stale;
    if (stale) {
      const w = app.words();
      $("build-stale").textContent = w.staleFor(
        field === null
          ? w.staleDesign
          : field === "ring"
            ? w.staleRing
            : conditionFields.caption(conditions.find((c) => c.name === field)),
      );
    }
    for (const element of [$("build-rows"), $("build-note"), $("build-check"), $("fits")])
      element.classList.toggle("stale", stale);
  }

  // A copy of one value takes its exact digits.
  $("build-rows").addEventListener("copy", (event) => {
    const at = document.getSelection().anchorNode;
    const value =
      at && (at.nodeType === Node.ELEMENT_NODE ? at : at.parentElement).closest("[data-exact]");
    if (!value || !event.clipboardData) return;
    event.clipboardData.setData("text/plain", value.dataset.exact);
    event.preventDefault();
  });

  // ---- Rings that fit, and the netlist ----

  const fits = KarvestoFits(app, ringControls, changed, () => shown);
  const netlist = KarvestoNetlist(app, ringControls, conditionFields);
  listeners.push(netlist.show);

  // ---- Language ----

  function label() {
    ringControls.label();
    fits.label();
    const w = app.words().build;
    const rules = $("rules-text");
    rules.replaceChildren(
      ...w.rules.map(([title, body]) => {
        const p = document.createElement("p");
        p.append(text("strong", title), ` ${body}`);
        return p;
      }),
    );
    render();
  }

  app.onLanguage(label);
  app.onDesign(render);
  fragment.read();
  fragment.keep();
  netlist.show();

  return {
    ring,
    onRing: (listener) => listeners.push(listener),
    conditionArgs: conditionFields.args,
    // The ring named `core` and the ferrite named `material` on the fields, as if chosen there.
    choose: (core, material) => {
      ringControls.field.value = core;
      conditionFields.chooseMaterial(material);
      changed();
    },
    shown: () => shown,
    // The sizes of the ring `core` names, as the page's language writes them with their unit
    // ("29.9/19/7.6 mm"), or "" when the reader takes it for none.
    sizeOf: (core) => {
      const read = karvesto.readRing(core);
      if (!read.ring) return "";
      const r = read.ring.index !== undefined ? rings[read.ring.index] : read.ring;
      return `${sizeText(r.od, r.id, r.h)} ${app.words().build.mm}`;
    },
    // For the tests and the benchmark: settled when the rings that fit are listed.
    listed: fits.listed,
  };
}
