// The "find designs" panel: the design on the form taken as a requirement (its inputs but b and a,
// which the search chooses), in the conditions of the "to build" panel but the ferrite (every
// ferrite of the table, every ring of the catalogue, as the sweep's -find by default), turned into
// designs by karvesto2inv-sweep -find N -rank R run in the worker (sweep/find.h): the rows it
// writes, best first, and its note on standard error (status 3: no design meets the requirement,
// and the nearest misses it lists). The page decides nothing: every rule is the sweep's, and the
// command shown writes the same bytes. "Load" loads an answer's b and the ring's section as a into
// the form and its ring and ferrite into the "to build" panel, as a new entry of the history.
// After the list, the same requirement is searched again as -rank pareto with every answer kept:
// the front of ring volume against loss, drawn under the list (front.js), its points loaded alike.
//
// KarvestoFind(app, build) returns {found, front}: found() settled when the search asked last has
// answered; front the chart's (front.js).
"use strict";

function KarvestoFind(app, build) {
  const { inputs, fmt } = app;
  const $ = (id) => document.getElementById(id);
  const input = (name) => inputs.findIndex((r) => r.name === name);
  // The columns asked of the sweep, in this order; a_core is the ring's section, loaded as -a.
  const columns = ["core", "material", "N1", "b", "fop", "T", "effs", "a_core"];
  const shownColumns = ["core", "material", "N1", "b", "fop", "T", "effs"];
  // The front's columns: what loads an answer, its ring's volume, the ring's loss and its parts.
  const frontColumns = ["core", "material", "N1", "b", "a_core", "Ve", "Pring", "Pcore", "Pcu"];

  // The ranks the sweep's -rank takes, from its table, the first its default; and the front's.
  const ranks = app.karvesto.tables.ranks;
  const rank = $("find-rank");
  for (const row of ranks) rank.append(new Option("", row.name));
  const frontRank = ranks.find((row) => row.front === "yes").name;
  const count = $("find-count");
  count.value = "10";
  const go = $("find-go");
  const state = $("find-state");
  const table = $("find-table");
  const misses = $("find-misses");
  $("find-form").addEventListener("submit", (event) => event.preventDefault());

  // The sweep's arguments for the requirement on the form, or null without a valid design: the
  // inputs the program read from the arguments (not b and a), the conditions that are not their
  // defaults (not the ferrite), the count, the rank and the columns.
  function requirementArgs() {
    const design = app.design();
    if (!design || !design.valid) return null;
    const args = inputs
      .filter((row, i) => design.given[i] && row.name !== "a" && row.name !== "b")
      .map((row) => `-${row.name}=${fmt(design.values[row.index])}`);
    args.push(...build.conditionArgs(["material"]));
    return args;
  }
  function findArgs() {
    const args = requirementArgs();
    return (
      args && [
        ...args,
        `-find=${count.value.trim()}`,
        `-rank=${rank.value}`,
        `-columns=${columns.join(",")}`,
      ]
    );
  }
  // The front's: every answer on it, as many as -find takes.
  function frontArgs() {
    const args = requirementArgs();
    return (
      args && [
        ...args,
        `-find=${app.karvesto.tables.findMost}`,
        `-rank=${frontRank}`,
        `-columns=${frontColumns.join(",")}`,
      ]
    );
  }
  const commandText = (args) =>
    ["karvesto2inv-sweep", ...args]
      .map((word) => (/[\s']/.test(word) ? `'${word}'` : word))
      .join(" ");
  function showCommand() {
    const args = findArgs();
    go.disabled = args === null || busy;
    $("find-command").textContent = args === null ? "" : commandText(args);
    // Answers for a requirement that no longer stands are dimmed, as the other panels' are.
    const stale = last !== null && (args === null || commandText(args) !== commandText(last.args));
    for (const element of [table, misses]) element.classList.toggle("stale", stale);
    front.stale(stale);
  }

  // One CSV line's fields (the sweep quotes a field with a comma or a quote in it).
  function fields(line) {
    const out = [];
    for (let at = 0; at <= line.length;) {
      if (line[at] === '"') {
        let value = "";
        let k = at + 1;
        for (;;) {
          const end = line.indexOf('"', k);
          value += line.slice(k, end);
          if (line[end + 1] === '"') {
            value += '"';
            k = end + 2;
          } else {
            at = end + 2;
            break;
          }
        }
        out.push(value);
      } else {
        const end = line.indexOf(",", at);
        out.push(line.slice(at, end < 0 ? line.length : end));
        at = end < 0 ? line.length + 1 : end + 1;
      }
    }
    return out;
  }

  // The rows of the sweep's CSV as {column: text}, each with its line.
  function csvRows(stdout) {
    const lines = stdout.split("\n").filter((line) => line !== "");
    const header = lines.length ? fields(lines[0]) : [];
    return lines.slice(1).map((line) => {
      const row = { line };
      fields(line).forEach((cell, k) => (row[header[k]] = cell));
      return row;
    });
  }

  // An answer into the form (b, and the ring's section as a) and the "to build" panel (its ring
  // and ferrite), as a new entry of the history.
  function loadAnswer(row) {
    app.load({ [input("b")]: Number(row.b), [input("a")]: Number(row.a_core) });
    build.choose(row.core, row.material);
  }
  const front = KarvestoFront(app, loadAnswer);

  let busy = false;
  // {args, status, stdout, stderr, front} of the search shown, front the same of the front's.
  let last = null;
  let running = Promise.resolve();

  function text(tag, content, className) {
    const element = document.createElement(tag);
    element.textContent = content;
    if (className) element.className = className;
    return element;
  }

  function render() {
    const w = app.words().find;
    if (!last) {
      table.replaceChildren();
      misses.replaceChildren();
      front.clear();
      return;
    }
    if (last.message !== undefined) {
      state.textContent = last.message;
      table.replaceChildren();
      misses.replaceChildren();
      front.clear();
      return;
    }
    const note = last.stderr.split("\n").filter((line) => line !== "");
    const rows = csvRows(last.stdout);
    // The program's lines are English: in Russian they stand quoted as the program's.
    const said = text(
      "span",
      note
        .filter((line) => !line.startsWith("  "))
        .map((line) => line.replace(/^karvesto2inv-sweep: /, ""))
        .join(" "),
    );
    said.lang = "en";
    const none = last.status === 3;
    state.replaceChildren(
      none ? w.none : last.status === 0 ? w.found(rows.length) : w.failed,
      " ",
      ...app.words().programSays(said),
    );
    misses.replaceChildren(
      ...note
        .filter((line) => line.startsWith("  "))
        .map((line) => {
          const item = text("li", line.trim());
          item.lang = "en";
          return item;
        }),
    );
    renderFront();
    if (!rows.length) {
      table.replaceChildren();
      return;
    }
    const head = document.createElement("tr");
    head.append(...shownColumns.map((name) => text("th", w.columns[name])), text("th", ""));
    const body = rows.map((row) => {
      const tr = document.createElement("tr");
      tr.dataset.csv = row.line;
      tr.append(
        ...shownColumns.map((name) => {
          const cell = row[name];
          const number = Number(cell);
          return text(
            "td",
            name === "core" ||
              name === "material" ||
              name === "N1" ||
              !Number.isFinite(number) ||
              cell === ""
              ? cell
              : app.tick(number),
          );
        }),
      );
      const load = text("button", w.load);
      load.type = "button";
      load.setAttribute("aria-label", w.loadLabel(row.core, row.material, row.N1));
      load.addEventListener("click", () => loadAnswer(row));
      const cell = document.createElement("td");
      cell.append(load);
      tr.append(cell);
      return tr;
    });
    const thead = document.createElement("thead");
    thead.append(head);
    const tbody = document.createElement("tbody");
    tbody.append(...body);
    table.replaceChildren(thead, tbody);
  }

  // The front of the search shown: drawn, or why there is none (no answer; the search failed,
  // with the program's message).
  function renderFront() {
    const w = app.words().find;
    const run = last.front;
    if (!run) {
      if (busy) front.message(w.frontBusy);
      else if (last.status === 3) front.message(w.frontNone);
      else front.clear();
    } else if (run.message !== undefined) front.message(`${w.frontFailed} ${run.message}`);
    else if (run.status === 3) front.message(w.frontNone);
    else if (run.status !== 0) front.message(`${w.frontFailed} ${run.stderr.trim()}`);
    else front.show(csvRows(run.stdout), commandText(run.args));
  }

  // A run of the sweep as the panel keeps it: {args, message} or {args, status, stdout, stderr}.
  const decoder = new TextDecoder();
  const asRun = (args, run) =>
    run.message !== undefined
      ? { args, message: run.message }
      : {
          args,
          status: run.status,
          stdout: decoder.decode(run.stdout),
          stderr: decoder.decode(run.stderr),
        };

  go.addEventListener("click", () => {
    const args = findArgs();
    const argsOfFront = frontArgs();
    if (args === null || busy) return;
    busy = true;
    go.disabled = true;
    $("find").setAttribute("aria-busy", "true");
    state.textContent = app.words().find.busy;
    // The list first, shown as soon as it is there; then its front.
    running = app
      .ask({ kind: "sweep", args })
      .then((run) => {
        last = asRun(args, run);
        render();
        return last.message !== undefined || last.status !== 0
          ? null
          : app.ask({ kind: "sweep", args: argsOfFront });
      })
      .then((run) => {
        if (run) last.front = asRun(argsOfFront, run);
        busy = false;
        $("find").removeAttribute("aria-busy");
        render();
        showCommand();
      });
  });

  function label() {
    const w = app.words().find;
    [...rank.options].forEach((option, i) => (option.textContent = ranks[i][app.lang()]));
    if (busy) state.textContent = w.busy;
    else if (!last) state.textContent = "";
    else render();
  }
  app.onLanguage(label);
  app.onDesign(showCommand);
  build.onRing(showCommand);
  rank.addEventListener("change", showCommand);
  count.addEventListener("input", showCommand);
  showCommand();

  return {
    // For the tests: settled when the search asked last has answered and is shown; the front.
    found: () => running,
    front,
  };
}
