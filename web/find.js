// The "find designs" panel: the design on the form taken as a requirement (its inputs but b and a,
// which the search chooses), in the conditions of the "to build" panel but the ferrite (every
// ferrite of the table, every ring of the catalogue, as the sweep's -find by default, or only the
// rings and ferrites given, as -core and -material take them, read by the module as the sweep
// reads them), turned into designs by karvesto2inv-sweep -find N -rank R run in the worker
// (sweep/find.h): the rows it writes, best first, each ring with its sizes, the figure the rank
// orders by first (the rank table's own column: Pring for the loss) and the ring's volume Ve; and
// its note on standard error (status 3: no design meets the requirement, and the nearest misses
// it lists, shown as a table: the ring, the ferrite, N1 and b, the condition missed in the page's
// words, by how much in the sweep's figures, the temperature and loss where it settled). The page
// decides nothing: every rule is the sweep's, and the command shown writes the same bytes. "Load"
// loads an answer's (or a miss's) b and the ring's section as a into the form and its ring and
// ferrite into the "to build" panel, as a new entry of the history. After the list, the same
// requirement is searched again as -rank pareto with every answer kept: the front of ring volume
// against loss, drawn under the list (front.js), its points loaded alike. The rank, the count and
// the rings and ferrites given are the page's own, in the address fragment when not the default
// ("rank=size&count=20&rings=T 40/24/16,T 25/15/10&ferrites=N87"), and follow it.
//
// KarvestoFind(app, build) returns {found, front}: found() settled when the search asked last has
// answered; front the chart's (front.js).
"use strict";

function KarvestoFind(app, build) {
  const { inputs, fmt } = app;
  const $ = (id) => document.getElementById(id);
  const input = (name) => inputs.findIndex((r) => r.name === name);
  // The ranks the sweep's -rank takes, from its table, the first its default.
  const ranks = app.karvesto.tables.ranks;
  // The columns asked of the sweep, in this order, for rank `name`: after b the figure it ranks by
  // first (the rank table's column), then the ring's volume; a_core is the ring's section, loaded
  // as -a and not shown.
  const figureOf = (name) => (ranks.find((row) => row.name === name) || {}).figure || "";
  const columnsOf = (name) => [
    ...new Set(
      ["core", "material", "N1", "b", figureOf(name), "Ve", "fop", "T", "effs", "a_core"].filter(
        (column) => column !== "",
      ),
    ),
  ];
  const buildRows = app.karvesto.tables.build;
  // The front's columns: what loads an answer, its ring's volume, the ring's loss and its parts.
  const frontColumns = ["core", "material", "N1", "b", "a_core", "Ve", "Pring", "Pcore", "Pcu"];

  // The rank chosen, and the front's.
  const rank = $("find-rank");
  for (const row of ranks) rank.append(new Option("", row.name));
  const frontRank = ranks.find((row) => row.front === "yes").name;
  const count = $("find-count");
  const defaultCount = "10";
  const cores = $("find-core");
  const materials = $("find-material");
  const limitError = $("find-error");
  const go = $("find-go");
  const state = $("find-state");
  const table = $("find-table");
  const misses = $("find-misses");
  $("find-form").addEventListener("submit", (event) => event.preventDefault());

  // The fields from the address fragment, and back: each part only when not the default.
  function fromFragment() {
    const parts = app.fragment();
    rank.value = ranks.some((row) => row.name === parts.rank) ? parts.rank : ranks[0].name;
    count.value = parts.count ?? defaultCount;
    cores.value = parts.rings ?? "";
    materials.value = parts.ferrites ?? "";
  }
  function toFragment() {
    app.keepFragment({
      rank: rank.value === ranks[0].name ? null : rank.value,
      count: count.value.trim() === defaultCount ? null : count.value.trim(),
      rings: cores.value.trim() === "" ? null : cores.value.trim(),
      ferrites: materials.value.trim() === "" ? null : materials.value.trim(),
    });
  }
  function followFragment() {
    const parts = app.fragment();
    const same =
      (parts.rank ?? ranks[0].name) === rank.value &&
      (parts.count ?? defaultCount) === count.value.trim() &&
      (parts.rings ?? "") === cores.value.trim() &&
      (parts.ferrites ?? "") === materials.value.trim();
    if (same) return;
    fromFragment();
    showCommand();
  }

  // The rings and ferrites given, as the sweep's options, read by the module as the sweep reads
  // -core and -material: {args} (none for an empty field: all of them), or {problem, message}.
  function limits() {
    const w = app.words().find;
    const args = [];
    for (const [field, option, counted, problem] of [
      [cores, "core", app.karvesto.countCores, w.coresProblem],
      [materials, "material", app.karvesto.countMaterials, w.materialsProblem],
    ]) {
      const typed = field.value.trim();
      if (typed === "") continue;
      const read = counted(typed);
      if (read.message !== undefined) return { problem, message: read.message, field };
      args.push(`-${option}=${typed}`);
    }
    return { args };
  }

  // The sweep's arguments for the requirement on the form, or null without a valid design: the
  // inputs the program read from the arguments (not b and a), the conditions that are not their
  // defaults (not the ferrite), the count, the rank and the columns.
  function requirementArgs() {
    const design = app.design();
    if (!design || !design.valid) return null;
    const limited = limits();
    if (limited.problem) return null;
    const args = inputs
      .filter((row, i) => design.given[i] && row.name !== "a" && row.name !== "b")
      .map((row) => `-${row.name}=${fmt(design.values[row.index])}`);
    args.push(...build.conditionArgs(["material"]), ...limited.args);
    return args;
  }
  function findArgs() {
    const args = requirementArgs();
    return (
      args && [
        ...args,
        `-find=${count.value.trim()}`,
        `-rank=${rank.value}`,
        `-columns=${columnsOf(rank.value).join(",")}`,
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
    const limited = limits();
    limitError.textContent = limited.problem || "";
    if (limited.problem) {
      const theirs = text("span", limited.message, "theirs");
      theirs.lang = "en";
      limitError.append(" ", theirs);
    }
    for (const field of [cores, materials]) {
      const bad = String(limited.field === field);
      if (field.getAttribute("aria-invalid") !== bad) field.setAttribute("aria-invalid", bad);
    }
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
  // The section of the ring `core` names, the module's a_core of it, or null.
  function sectionOf(core) {
    const read = app.karvesto.readRing(core);
    if (!read.ring) return null;
    const defaults = Float64Array.from(inputs.map((row) => row.value));
    const built = app.karvesto.construct(defaults, read.ring);
    return built.cells[buildRows.findIndex((row) => row.name === "a_core")].value;
  }
  // A nearest miss loaded as an answer is: its b and its ring's section, its ring and ferrite.
  const loadMiss = (miss) => loadAnswer({ ...miss, a_core: String(sectionOf(miss.core)) });

  // One nearest miss of the sweep's note, "  RING FERRITE N1 K -b B: CONDITION[: BY HOW MUCH]
  // [(T t °C[, loss l W])]" (sweep/find.cc), as {core, material, N1, b, miss, margin, T, loss},
  // or {line} where it is not of that form.
  const missLine = new RegExp(
    "^ {2}(.+?) (\\S+) N1 (\\S+) -b (\\S+): (\\w+)" + // the ring, ferrite, N1, b and condition
      "(?:: (.*?))?" + // by how much
      "(?: \\(T (\\S+) °C(?:, loss (\\S+) W)?\\))?$", // where it settled
  );
  function missOf(line) {
    const found = missLine.exec(line);
    if (!found) return { line: line.trim() };
    const [, core, material, N1, b, miss, margin = "", T = "", loss = ""] = found;
    return { core, material, N1, b, miss, margin, T, loss, line: line.trim() };
  }
  // A number of the list to four significant digits, a large one (a ring's volume in mm³) without
  // an exponent: 192200, not 1.922e+05.
  const figure = (x) => (Math.abs(x) >= 1e5 ? String(Number(x.toPrecision(4))) : app.tick(x));
  // The numbers of a text to four significant digits, as the sweep's figures are.
  const fewDigits = (said) =>
    said.replace(/-?\d+\.\d{4,}(?:e[-+]?\d+)?/g, (number) => app.tick(Number(number)));
  // A ring's name with its sizes, which the name gives only nominally.
  const ringCell = (core) => {
    const size = core === "" ? "" : build.sizeOf(core);
    return size === "" ? core : `${core} (${size})`;
  };
  // A cell of the ring `core`: its name and sizes, which may break after each slash or cross on
  // a narrow screen.
  function ringInto(td, core) {
    const parts = ringCell(core).split(/(?<=[/×])/);
    td.replaceChildren(
      ...parts.flatMap((part, k) => (k ? [document.createElement("wbr"), part] : [part])),
    );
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

  // A table cell holding a Load button named `label` that calls `load`.
  function loadCell(label, load) {
    const button = text("button", app.words().find.load);
    button.type = "button";
    button.setAttribute("aria-label", label);
    button.addEventListener("click", load);
    const cell = document.createElement("td");
    cell.append(button);
    return cell;
  }

  // A table's head of the row `head` and its body of `rows`.
  function headAndBody(head, rows) {
    const thead = document.createElement("thead");
    thead.append(head);
    const tbody = document.createElement("tbody");
    tbody.append(...rows);
    return [thead, tbody];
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
    const program = (line) => line.replace(/^karvesto2inv-sweep: /, "");
    // The misses counted by condition, in the page's words; the program's other lines are
    // English: in Russian they stand quoted as the program's.
    const byCondition = note
      .map(program)
      .filter((line) => line.startsWith("misses by condition: "))
      .flatMap((line) => line.slice("misses by condition: ".length).split(", "))
      .map((part) => /^(\w+) (\d+)$/.exec(part))
      .filter((part) => part);
    const missWords = app.words().build.missWords;
    const said = text(
      "span",
      note
        .filter((line) => !line.startsWith("  "))
        .map(program)
        .filter(
          (line) =>
            !(byCondition.length && line.startsWith("misses by condition: ")) &&
            !line.endsWith("; the nearest misses:"),
        )
        .join(" "),
    );
    said.lang = "en";
    const none = last.status === 3;
    state.replaceChildren(
      none ? w.none : last.status === 0 ? w.found(rows.length) : w.failed,
      " ",
      ...(byCondition.length
        ? [
            w.missedBy(byCondition.map(([, name, n]) => w.missCount(n, missWords[name] ?? name))),
            " ",
          ]
        : []),
      ...app.words().programSays(said),
    );
    renderMisses(note.filter((line) => line.startsWith("  ")).map(missOf));
    renderFront();
    if (!rows.length) {
      table.replaceChildren();
      return;
    }
    const shownColumns = Object.keys(rows[0]).filter(
      (name) => name !== "line" && name !== "a_core",
    );
    const ranked = figureOf(last.args.find((a) => a.startsWith("-rank=")).slice(6));
    const head = document.createElement("tr");
    head.append(
      ...shownColumns.map((name) => {
        const th = text("th", columnName(name));
        if (name === ranked) {
          th.dataset.figure = "true";
          th.title = w.rankedBy;
        }
        return th;
      }),
      text("th", ""),
    );
    const body = rows.map((row) => {
      const tr = document.createElement("tr");
      tr.dataset.csv = row.line;
      tr.append(
        ...shownColumns.map((name) => {
          const cell = row[name];
          const number = Number(cell);
          const td = text(
            "td",
            name === "core"
              ? ringCell(cell)
              : name === "material" || name === "N1" || !Number.isFinite(number) || cell === ""
                ? cell
                : figure(number),
          );
          td.dataset.name = name;
          if (name === "core") ringInto(td, cell);
          if (name !== "core" && name !== "material" && cell !== "") td.title = cell;
          return td;
        }),
      );
      tr.append(loadCell(w.loadLabel(row.core, row.material, row.N1), () => loadAnswer(row)));
      return tr;
    });
    table.replaceChildren(...headAndBody(head, body));
  }

  // A column's caption: the panel's own, else the build table's name and unit.
  function columnName(name) {
    const own = app.words().find.columns[name];
    if (own) return own;
    const row = buildRows.find((r) => r.name === name);
    return row ? app.caption(row) : name;
  }

  // The nearest misses as a table: the ring with its sizes, the ferrite, N1 and b, the condition
  // missed in the page's words, by how much (the sweep's figures and words), T and the loss where
  // it settled, and Load; a line of another form stands as the program's, spanning the row.
  function renderMisses(list) {
    if (!list.length) {
      misses.replaceChildren();
      return;
    }
    const w = app.words().find;
    const bw = app.words().build;
    const names = ["core", "material", "N1", "b", "miss", "T", "loss"];
    const caption = document.createElement("caption");
    caption.textContent = w.nearest;
    const head = document.createElement("tr");
    head.append(...names.map((name) => text("th", w.missColumns[name])), text("th", ""));
    const body = list.map((miss) => {
      const tr = document.createElement("tr");
      tr.dataset.line = miss.line;
      if (miss.core === undefined) {
        const td = text("td", miss.line);
        td.colSpan = names.length + 1;
        td.lang = "en";
        tr.append(td);
        return tr;
      }
      tr.append(
        ...names.map((name) => {
          const cell = miss[name];
          let shownText = cell;
          if (name === "core") shownText = ringCell(cell);
          else if (name === "miss") shownText = (bw.missOne || bw.missWords)[cell] ?? cell;
          else if ((name === "b" || name === "T" || name === "loss") && cell !== "")
            shownText = app.tick(Number(cell));
          const td = text("td", shownText);
          td.dataset.name = name;
          if (name === "core") ringInto(td, cell);
          if (name === "b" || name === "T" || name === "loss") td.title = cell;
          if (name === "miss") {
            td.dataset.miss = cell;
            // By how much, in the sweep's figures and words.
            if (miss.margin !== "") {
              const margin = text("span", fewDigits(miss.margin), "margin");
              margin.lang = "en";
              td.append(": ", margin);
            }
          }
          return td;
        }),
      );
      tr.append(loadCell(w.loadLabel(miss.core, miss.material, miss.N1), () => loadMiss(miss)));
      return tr;
    });
    misses.replaceChildren(caption, ...headAndBody(head, body));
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
    showCommand();
    if (busy) state.textContent = w.busy;
    else if (!last) state.textContent = "";
    else render();
  }
  app.onLanguage(label);
  app.onDesign(showCommand);
  build.onRing(showCommand);
  const edited = () => {
    toFragment();
    showCommand();
  };
  rank.addEventListener("change", edited);
  for (const field of [count, cores, materials]) field.addEventListener("input", edited);
  window.addEventListener("hashchange", followFragment);
  app.onAddress(followFragment);
  fromFragment();
  showCommand();

  return {
    // For the tests: settled when the search asked last has answered and is shown; the front.
    found: () => running,
    front,
  };
}
