// The "to build" panel: the design on the form turned into one that can be wound and assembled
// (model/construction.h, through the module): the ring core, typed as OD/ID/H in mm or picked from
// the catalogue; the whole turns, the peak flux density, the voltages as built beside those asked,
// the standard wires, the copper fill drawn against its limit, and the standard parts, each row
// named by the build table (model/build_results.h) with the computed or asked value beside it.
// With a ring, the design is computed on the ring's section in place of -a; the report stays
// karvesto2inv's own for the arguments. Below: every ring of the catalogue that fits the design,
// smallest first, a click choosing it; and the rules with their reasons.
//
// The ring and the fill limit are the fragment's "core=" and "fill=" (page.js): a catalogue ring
// by its name ("T 40/24/16"; "~2" after the name for the second of a name that two rings share),
// a typed one as "OD/ID/H"; the limit only when it is not the default.
//
// A ring is also read as Russian engineers write it, К40х24х16 (Cyrillic or Latin K and x, blanks
// anywhere), and in Russian the catalogue's sizes are shown that way. A ring that cannot exist
// (a size not above zero, the inner diameter not below the outer) and a fill limit outside
// (0, 1] are the field's message; a design whose supply, b, f or section is not above zero has no
// build, and the panel says which.
//
// Numbers are shown as an engineer reads them: whole numbers (turns, E24/E12 values) as they are,
// others to four significant digits; the exact value is the title (a hover) and what a copy takes.
//
// KarvestoBuild(app) returns {ring, onRing, shown, listed, noBuild}: ring() is {ring, fillLimit}
// (ring as web/runner.js takes it, or null) or {problem}; onRing(listener) calls it after each
// change; noBuild(values, section) names the input that leaves a design without a build, or null.
"use strict";

function KarvestoBuild(app) {
  const { karvesto, inputs, results, checks, fmt } = app;
  const { build, rings, sweepOptions } = karvesto.tables;
  const $ = (id) => document.getElementById(id);
  // The default fill limit, as karvesto2inv-sweep's option table declares it.
  const DEFAULT_FILL = sweepOptions.find((o) => o.name === "fill-limit").value;
  const row = (name) => build.find((r) => r.name === name);
  const input = (name) => inputs.findIndex((r) => r.name === name);
  const result = (name) => results.findIndex((r) => r.name === name);

  // ---- The ring's name in the fragment ----

  // The text of catalogue ring i: its name, with "~k" when it is the k-th (k > 1) of that name.
  function ringText(i) {
    const { name } = rings[i];
    const k = rings.slice(0, i + 1).filter((r) => r.name === name).length;
    return k > 1 ? `${name}~${k}` : name;
  }
  // The sizes of a ring as the page's language writes them: 40/24/16, or К40×24×16 in Russian.
  const sizeText = (od, id, h) => (app.lang() === "ru" ? `К${fmt(od)}×${fmt(id)}×${fmt(h)}` : `${fmt(od)}/${fmt(id)}/${fmt(h)}`);

  // {ring, text} for a text: a catalogue name, "OD/ID/H" or "К OD х ID х H" in mm, or "" (none);
  // else {problem}.
  function readRing(text) {
    const trimmed = text.trim();
    if (trimmed === "") return { ring: null };
    const exact = rings.find((r) => r.name === trimmed);  // every catalogue name is unique
    if (exact) return { ring: { index: exact.index } };
    const [, name, k] = /^(.*?)(?:~(\d+))?$/.exec(trimmed);
    const named = rings.filter((r) => r.name === name);
    if (named.length && (k === undefined || (Number(k) >= 1 && Number(k) <= named.length))) {
      return { ring: { index: named[k === undefined ? 0 : Number(k) - 1].index } };
    }
    const russian = /^[KkКк]\s*([^xXхХ×]+?)\s*[xXхХ×]\s*([^xXхХ×]+?)\s*[xXхХ×]\s*([^xXхХ×]+?)$/.exec(trimmed);
    const sizes = russian ? russian.slice(1) : trimmed.split("/");
    if (sizes.length === 3) {
      const values = sizes.map((size) => karvesto.parseValue(input("a"), size.trim()));
      if (values.every((v) => v.value !== undefined)) {
        const [od, id, h] = values.map((v) => v.value);
        if (![od, id, h].every((x) => x > 0 && Number.isFinite(x))) return { problem: app.words().build.ringSizes };
        if (!(id < od)) return { problem: app.words().build.ringOrder };
        return { ring: { od, id, h, name: `${fmt(od)}/${fmt(id)}/${fmt(h)}` } };
      }
    }
    return { problem: app.words().build.ringProblem };
  }
  function readFill(text) {
    if (text.trim() === "") return { problem: app.words().build.fillProblem };
    const read = karvesto.parseValue(input("a"), text.trim());
    if (read.value === undefined) return { problem: app.words().build.fillProblem };
    if (!(read.value > 0 && read.value <= 1)) return { problem: app.words().build.fillRange };
    return { fillLimit: read.value };
  }

  // The input that leaves the design `values` without a build (its section `section`): the supply,
  // b, f or the section not above zero. Null when it has one.
  function noBuild(values, section) {
    for (const name of ["u", "b", "f"]) if (!(values[input(name)] > 0)) return name;
    return section > 0 ? null : "a";
  }

  // ---- The controls ----

  const ringField = $("ring");
  const catalogue = $("ring-catalogue");
  const fillField = $("fill-limit");
  catalogue.append(new Option("", ""));
  for (const ring of rings) catalogue.append(new Option(ring.name, String(ring.index)));
  for (const field of [ringField, fillField]) {
    field.spellcheck = false;
    field.autocapitalize = "off";
  }

  // The state: the texts of the two fields, as the fragment has them.
  function fromFragment() {
    const { core, fill } = app.fragment();
    ringField.value = core ?? "";
    fillField.value = fill ?? fmt(DEFAULT_FILL);
  }
  function toFragment() {
    const core = ringField.value.trim() === "" ? null : ringField.value.trim();
    const fill = fillField.value.trim() === fmt(DEFAULT_FILL) ? null : fillField.value;
    app.keepFragment({ core, fill });
  }

  const listeners = [];
  function changed() {
    toFragment();
    render();
    for (const listener of listeners) listener();
  }
  ringField.addEventListener("input", changed);
  fillField.addEventListener("input", () => {
    app.pointForComma(fillField);
    changed();
  });
  catalogue.addEventListener("change", () => {
    ringField.value = catalogue.value === "" ? "" : ringText(Number(catalogue.value));
    changed();
  });
  $("ring-clear").addEventListener("click", () => {
    ringField.value = "";
    changed();
  });
  $("build-form").addEventListener("submit", (event) => event.preventDefault());
  function followFragment() {
    const { core, fill } = app.fragment();
    if ((core ?? "") === ringField.value.trim() && (fill ?? fmt(DEFAULT_FILL)) === fillField.value) return;
    fromFragment();
    changed();
  }
  window.addEventListener("hashchange", followFragment);
  app.onAddress(followFragment);

  function ring() {
    const read = readRing(ringField.value);
    const limit = readFill(fillField.value);
    if (read.problem || limit.problem) return { problem: read.problem || limit.problem };
    return { ring: read.ring, fillLimit: limit.fillLimit };
  }

  // ---- The panel ----

  // What stands beside a build row: the value computed or asked that it is built from.
  const beside = {
    Nu: ["computed", "result", "nu"], N1: ["computed", "result", "n1"], N2: ["computed", "result", "n2"],
    N3: ["computed", "result", "n3"], Bpk: ["asked", "input", "b"], Uub: ["asked", "result", "uu"],
    U2b: ["asked", "input", "u2"], U3b: ["asked", "input", "u3"], dwu: ["computed", "result", "du"],
    dw1: ["computed", "result", "d1"], dw2: ["computed", "result", "d2"], dw3: ["computed", "result", "d3"],
    R2E24: ["computed", "result", "rbe"], R1E24: ["computed", "result", "rbc"], C1E12: ["computed", "result", "cbc"],
  };
  const ringRows = new Set(["core", "a_core", "window"]);
  const wireOf = { dwu: "du", dw1: "d1", dw2: "d2", dw3: "d3" };

  let shown = null;  // {design, ring, fillLimit, check, cells, results, fits}

  // x as an engineer reads it, with its unit: a whole number as it is, else four significant digits.
  function workshop(x, row) {
    const shown = Number.isInteger(x) || !Number.isFinite(x) ? fmt(x) : fmt(Number(x.toPrecision(4)));
    return app.unitOf(row) ? `${shown} ${app.unitOf(row)}` : shown;
  }

  function text(tag, content, className) {
    const element = document.createElement(tag);
    element.textContent = content;
    if (className) element.className = className;
    return element;
  }

  // The cell of a build row as text.
  function cellText(r, cell, values) {
    const w = app.words().build;
    const buildRow = build[r];
    if (cell.kind === "number") return workshop(cell.value, buildRow);
    if (cell.kind === "word") return buildRow.name === "fill_ok" ? w.fillOk[cell.value](fmt(shown.fillLimit)) : cell.value;
    if (wireOf[buildRow.name] && values[result(wireOf[buildRow.name])] > 5) return w.noWire;
    if (buildRow.name === "fill" || buildRow.name === "fill_ok") return shown.ring ? w.none : w.noRing;
    return w.none;
  }

  // The bar of the fill against its limit.
  function fillBar(fill, limit) {
    const bar = document.createElement("div");
    bar.className = "fill-bar";
    bar.setAttribute("role", "img");
    bar.setAttribute("aria-label", app.words().build.fillBar(fmt(fill), fmt(limit)));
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
    if (!design) return;
    const wanted = ring();
    const problems = [];
    if (wanted.problem) problems.push(wanted.problem);
    if (!design.valid) problems.push(app.words().plotProblem.design);
    if (problems.length) {
      $("ring-error").textContent = problems.join(" ");
      if (!design.valid || !shown) {
        shown = null;
        box.replaceChildren();
        note.textContent = "";
        $("report-note").textContent = "";
        $("build-check").textContent = "";
        markStale(false);
        showFits(null);
        listSoon(false);
        return;
      }
      // The last good panel stays while a field is mended, marked as such.
      markStale(true);
      $("report-note").textContent = "";
      return;
    }
    markStale(false);
    const { ring: core, fillLimit } = wanted;
    const built = karvesto.construct(design.values, core, fillLimit);
    shown = { design, ring: core, fillLimit, ...built };
    catalogue.value = core && core.index !== undefined ? String(core.index) : "";
    const a = input("a");
    const sectionRow = build.findIndex((r) => r.name === "a_core");
    const section = core ? built.cells[sectionRow].value : design.values[a];
    const sectionText = core ? app.withUnit(section, build[sectionRow]) : "";
    const aText = app.withUnit(design.values[a], inputs[a]);
    // With a ring, the report, the plot and the map are on -a: the same design only when -a is the
    // ring's section, which one button makes it.
    const differs = core && design.values[a] !== section;
    note.replaceChildren(!core ? w.noRingNote : differs ? w.sectionDiffers(aText, sectionText) : w.sectionSame(sectionText));
    if (differs) {
      const use = text("button", w.useSection);
      use.type = "button";
      use.id = "use-section";
      use.addEventListener("click", () => app.load({ [a]: section }));
      note.append(" ", use);
    }
    note.className = differs ? "note warn" : "note small";
    $("report-note").textContent = differs ? w.reportOther(aText, core.index !== undefined ? ringText(core.index) : core.name, sectionText) : "";
    const without = noBuild(design.values, section);
    shown.noBuild = without;
    $("build-check").textContent = without ? w.noBuild(w.noBuildWhat[without]) : built.check === 0 ? "" : app.words().check[checks[built.check]];

    const items = [];
    build.forEach((buildRow, r) => {
      if (ringRows.has(buildRow.name) && !core) return;
      const cell = built.cells[r];
      const item = document.createElement("div");
      item.className = `build-row build-${buildRow.name}`;
      item.dataset.name = buildRow.name;
      const none = cell.kind === "none" || (without && !ringRows.has(buildRow.name));
      const value = text("span", none && without ? w.none : cellText(r, cell, built.results), none ? "value none" : "value");
      if (cell.kind === "number" && !none) {
        value.title = app.withUnit(cell.value, buildRow);
        value.dataset.exact = fmt(cell.value);
      }
      if (buildRow.name === "core" && core && core.index !== undefined) {
        const ringRow = rings[core.index];
        value.textContent = `${ringRow.name} (${sizeText(ringRow.od, ringRow.id, ringRow.h)} ${w.mm})`;
      } else if (buildRow.name === "core" && core) {
        value.textContent = `${sizeText(core.od, core.id, core.h)} ${w.mm}`;
      }
      if (buildRow.name === "fill_ok" && cell.kind === "word" && !none) value.classList.add(cell.value === "yes" ? "ok" : "bad");
      item.append(text("span", app.nameOf(buildRow), "name"), value);
      const from = beside[buildRow.name];
      if (from) {
        const [how, table, name] = from;
        const source = table === "input" ? inputs[input(name)] : results[result(name)];
        const x = table === "input" ? design.values[input(name)] : built.results[result(name)];
        const besideText = text("span", w[how](`${name} = ${workshop(x, source)}`), "beside");
        besideText.title = `${name} = ${app.withUnit(x, source)}`;
        item.append(besideText);
      }
      if (buildRow.name === "fill" && !none && cell.kind === "number" && Number.isFinite(cell.value) && Number.isFinite(fillLimit) && fillLimit > 0) {
        item.append(fillBar(cell.value, fillLimit));
      }
      items.push(item);
    });
    box.replaceChildren(...items);
    listSoon(true);
  }

  // A panel kept from the last valid fields: dimmed, and said so, as the last valid report is.
  function markStale(stale) {
    $("build-stale").hidden = !stale;
    for (const element of [$("build-rows"), $("build-note"), $("build-check"), $("fits")]) element.classList.toggle("stale", stale);
  }

  // A copy of one value takes its exact digits.
  $("build-rows").addEventListener("copy", (event) => {
    const at = document.getSelection().anchorNode;
    const value = at && (at.nodeType === Node.ELEMENT_NODE ? at : at.parentElement).closest("[data-exact]");
    if (!value || !event.clipboardData) return;
    event.clipboardData.setData("text/plain", value.dataset.exact);
    event.preventDefault();
  });

  // The rings that fit follow in a task of their own, one for any number of edits before it, so
  // that a key's work stays the report and the panel.
  let listing = 0;
  const whenListed = [];
  function listSoon(wanted) {
    clearTimeout(listing);
    listing = 0;
    if (wanted) {
      listing = setTimeout(() => {
        listing = 0;
        if (shown) showFits(karvesto.ringsThatFit(shown.design.values, shown.fillLimit), shown.check);
        while (whenListed.length) whenListed.shift()();
      }, 0);
    } else {
      while (whenListed.length) whenListed.shift()();
    }
  }

  // ---- Rings that fit ----

  // One Tab stop for the whole list: the chosen ring's button (or the first) takes it, the arrow
  // keys, Home and End move within the list.
  const list = $("fits");
  const buttons = new Map();  // catalogue index -> button
  function button(index) {
    if (buttons.has(index)) return buttons.get(index);
    const b = document.createElement("button");
    b.type = "button";
    b.tabIndex = -1;
    b.dataset.ring = String(index);
    const name = text("span", rings[index].name, "ring-name");
    const size = text("span", "", "small");
    b.append(name, " ", size);
    b.addEventListener("click", () => {
      ringField.value = ringText(index);
      changed();
      ringField.focus();
    });
    buttons.set(index, b);
    return b;
  }
  list.addEventListener("keydown", (event) => {
    const all = [...list.children];
    const at = all.indexOf(document.activeElement);
    if (at < 0) return;
    const next = { ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1, Home: 0, End: all.length - 1 }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    const to = all[Math.max(0, Math.min(all.length - 1, next))];
    for (const b of all) b.tabIndex = b === to ? 0 : -1;
    to.focus();
  });

  // Why the other rings do not fit: {wire: [winding, d]} when a winding has no standard wire (no
  // ring helps), else the counts of rings that fail a check and that fill over the limit.
  function causes(fits) {
    const dw = Object.keys(wireOf).find((name) => shown.cells[build.findIndex((r) => r.name === name)].kind === "none");
    if (dw) {
      const d = shown.results[result(wireOf[dw])];
      return { wire: [dw, app.withUnit(Number(d.toPrecision(4)), results[result(wireOf[dw])])] };
    }
    const fitting = new Set(fits.map((f) => f.index));
    const fillAt = build.findIndex((r) => r.name === "fill");
    const counts = new Map();
    let over = 0;
    for (const ring of rings) {
      if (fitting.has(ring.index)) continue;
      const got = karvesto.construct(shown.design.values, { index: ring.index }, shown.fillLimit);
      if (got.check !== 0) counts.set(got.check, (counts.get(got.check) || 0) + 1);
      else if (!(got.cells[fillAt].value <= shown.fillLimit)) ++over;
    }
    return { counts, over };
  }

  function showFits(fits, check) {
    const w = app.words().build;
    if (shown) shown.fits = fits;
    if (!fits) {
      $("fits-count").textContent = "";
      list.replaceChildren();
      return;
    }
    let count;
    if (shown.noBuild) {
      count = w.noFitBuild(w.noBuildWhat[shown.noBuild]);
      fits = [];
    } else if (check) {
      count = w.noFitCheck(app.words().check[checks[check]]);
    } else {
      const why = causes(fits);
      if (why.wire) {
        count = w.noFitWire(...why.wire);
        fits = [];
      } else {
        count = w.fitCount(fits.length, rings.length, fmt(shown.fillLimit));
        const parts = [...why.counts].map(([k, n]) => w.causeCheck(n, app.words().check[checks[k]]));
        if (why.over) parts.push(w.causeFill(why.over, fmt(shown.fillLimit)));
        if (parts.length) count += ` ${w.fitOthers(parts)}`;
      }
    }
    $("fits-count").textContent = count;
    const chosen = shown.ring && shown.ring.index;
    const listed = fits.map(({ index, fill }) => {
      const b = button(index);
      const r = rings[index];
      b.dataset.size = sizeText(r.od, r.id, r.h);
      const label = `${b.dataset.size} ${w.mm}, ${w.fillShort} ${app.tick(fill)}`;
      if (b.lastChild.textContent !== label) b.lastChild.textContent = label;
      b.dataset.fill = String(fill);
      const pressed = String(index === chosen);
      if (b.getAttribute("aria-pressed") !== pressed) b.setAttribute("aria-pressed", pressed);
      return b;
    });
    // The buttons are moved only when the rings that fit are others than those shown.
    const same = listed.length === list.children.length && listed.every((b, k) => list.children[k] === b);
    if (!same) list.replaceChildren(...listed);
    const stop = listed.find((b) => b.tabIndex === 0 && b.getAttribute("aria-pressed") === "true") ||
      listed.find((b) => b.getAttribute("aria-pressed") === "true") || listed.find((b) => b.tabIndex === 0) || listed[0];
    for (const b of listed) if (b.tabIndex !== (b === stop ? 0 : -1)) b.tabIndex = b === stop ? 0 : -1;
  }

  // ---- Language ----

  function label() {
    const w = app.words().build;
    catalogue.options[0].textContent = w.typed;
    ringField.placeholder = w.ringPlaceholder;
    const rules = $("rules-text");
    rules.replaceChildren(...w.rules.map(([title, body]) => {
      const p = document.createElement("p");
      p.append(text("strong", title), ` ${body}`);
      return p;
    }));
    render();
  }

  app.onLanguage(label);
  app.onDesign(render);
  fromFragment();
  toFragment();

  return {
    ring,
    noBuild,
    onRing: (listener) => listeners.push(listener),
    shown: () => shown,
    // For the tests and the benchmark: settled when the rings that fit are listed.
    listed: () => new Promise((resolve) => (listing ? whenListed.push(resolve) : resolve())),
  };
}
