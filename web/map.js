// The feasibility map: two inputs of the design on the form as the axes of a grid of designs, each
// cell coloured by the outcome of the limit checks (ok, supply, current) or by a chosen result on a
// colour scale with its legend and unit (cells that fail a check stay in their check's colour), or
// by a quantity of the build on the ring chosen under "To build" (build.js; every design then on
// the ring's section, in the panel's conditions): the frequency the stage runs at, the ring's
// temperature, the efficiency, the copper fill (cells over the fill limit in a colour of their
// own), as far as the module's build table has them.
// Computed in the worker by the sweep's core; hovering (or the arrow keys, starting at the design
// on the form) shows a cell's design and numbers; a click, a tap or Enter picks it, shown with a
// button that loads it into the form (a new entry of the history). A design the form holds outside
// the map's ranges is said under it. The axes and the colour are the fragment's once changed
// (page.js), so a shared address brings the map back. Coloured by a quantity of the ring, a cell
// whose temperature ran away has a colour of its own. A design the model builds nothing for (its
// `nobuild` cell) is not feasible: it has a colour of its own, as has a cell whose value is
// infinite or undefined; the colour scale is the finite values'. Ticks fall on round values.
"use strict";

function KarvestoMap(app) {
  const { inputs, results, checks, fmt } = app;
  const $ = (id) => document.getElementById(id);
  const MOST = 250000; // designs
  const canvas = $("map-canvas");
  // The cell chosen, {x input: value, y input: value}, loaded as those inputs' values.
  const choice = KarvestoPick(app, "map-pick", (values) => app.load(values));
  const unpick = choice.hide;
  const index = (name) => inputs.findIndex((row) => row.name === name);

  const changed = () => {
    keepView();
    request();
  };
  const xAxis = KarvestoAxis(app, $("map-x"), "map-x", {
    input: index("f"),
    onChange: changed,
    most: MOST,
    caption: "mapInput",
    title: "mapX",
  });
  const yAxis = KarvestoAxis(app, $("map-y"), "map-y", {
    input: index("ucm"),
    onChange: changed,
    most: MOST,
    caption: "mapInput",
    title: "mapY",
  });
  const colour = $("map-colour");
  colour.append(new Option("", ""));
  for (const row of results) colour.append(new Option("", row.name));
  // The build's quantities a map can be coloured by, each on the chosen ring.
  const buildTable = app.karvesto.tables.build;
  const onRing = ["fop", "T", "eff", "fill"]
    .map((name) => buildTable.find((row) => row.name === name))
    .filter(Boolean);
  for (const row of onRing) colour.append(new Option("", row.name));
  const fillRow = buildTable.find((row) => row.name === "fill");
  const rowOf = (name) =>
    onRing.find((r) => r.name === name) || results.find((r) => r.name === name);
  colour.addEventListener("change", changed);
  // The view is the fragment's (page.js), once it is other than the page starts with: "mapx=" and
  // "mapy=" the axes (each its input, scale, from, to, step), "colour=" what colours the cells.
  function keepView() {
    app.keepFragment({ mapx: xAxis.text(), mapy: yAxis.text(), colour: colour.value || null });
  }
  function fromView() {
    const parts = app.fragment();
    if (parts.colour !== undefined && rowOf(parts.colour)) colour.value = parts.colour;
    return [
      [xAxis, parts.mapx],
      [yAxis, parts.mapy],
    ].map(([axis, kept]) => kept !== undefined && axis.setText(kept));
  }
  app.onRing(() => {
    if (onRing.some((row) => row.name === colour.value)) request();
  });
  $("map-form").addEventListener("submit", (event) => event.preventDefault());

  function label() {
    const w = app.words();
    colour.options[0].textContent = w.byChecks;
    for (const option of [...colour.options].slice(1)) {
      const row = rowOf(option.value);
      option.textContent = app.unitOf(row)
        ? `${row.name}, ${app.unitOf(row)} — ${app.nameOf(row)}`
        : `${row.name} — ${app.nameOf(row)}`;
    }
    $("map-x").dataset.caption = w.mapX;
    $("map-y").dataset.caption = w.mapY;
    unpick();
    if (shown) paint();
  }
  app.onLanguage(label);

  let shown = null; // {plan, rows, width, cells, nx, ny}
  let focus = null; // [column, row] of the cell the keys move
  const whenDrawn = [];
  const settle = () => {
    while (whenDrawn.length) whenDrawn.shift()();
  };

  // Why there is no map ("" when there is one). `keep`: a map too large to compute, while the one
  // on screen stays, dimmed, until one can be painted again.
  function problem(text, keep = false) {
    $("map-error").textContent = text;
    if (!text) return;
    if (keep && shown) {
      canvas.classList.add("stale");
      settle();
      return;
    }
    canvas.classList.remove("stale");
    shown = null;
    canvas.hidden = true;
    $("map-outside").textContent = "";
    unpick();
    canvas.dataset.cells = "0";
    $("map-legend").replaceChildren();
    $("map-info").textContent = "";
    settle();
  }

  function wanted() {
    const design = app.design();
    const w = app.words();
    if (!design || !design.valid) return { problem: app.designProblem() };
    const x = xAxis.read();
    const y = yAxis.read();
    xAxis.showCount(x);
    yAxis.showCount(y);
    if (x.problem) return { problem: x.problem, keep: x.many === true };
    if (y.problem) return { problem: y.problem, keep: y.many === true };
    if (x.input === y.input) return { problem: w.plotProblem.sameInputs };
    if (x.count * y.count > MOST) return { problem: w.plotProblem.manyCells(MOST), keep: true };
    const result = colour.value ? rowOf(colour.value) : null;
    const fill = result === fillRow;
    let ring = null;
    if (onRing.includes(result)) {
      const chosen = app.ring();
      if (chosen.problem || !chosen.ring)
        return { problem: w.build.mapNeedsRing(app.nameOf(result)) };
      if (inputs[x.input].name === "a" || inputs[y.input].name === "a")
        return { problem: w.build.mapRingA };
      ring = chosen;
    }
    // Coloured by the fill, the model's fill_ok says which cells are over the limit.
    // Coloured by a quantity of the ring, the model's heat says where the temperature ran away (a
    // word, where the quantity has no value).
    const heat = ring !== null && result !== fillRow;
    const columns = [
      inputs[x.input].name,
      inputs[y.input].name,
      ...(result ? [result.name] : []),
      ...(fill ? ["fill_ok"] : []),
      ...(heat ? ["heat"] : []),
      "nobuild",
      "check",
    ].join(",");
    return { plan: { x, y, result, fill, heat, ring, columns, base: Array.from(design.values) } };
  }

  const latest = KarvestoLatest({
    wanted,
    problem,
    start: () => {},
    // The y axis varies slowest: the rows of the picture, bottom to top.
    ask: (plan) =>
      app.ask({
        kind: "grid",
        base: plan.base,
        axes: [
          { input: plan.y.input, text: plan.y.text },
          { input: plan.x.input, text: plan.x.text },
        ],
        columns: plan.columns,
        keep: 0,
        ring: plan.ring && plan.ring.ring,
        conditions: plan.ring ? plan.ring.conditions : null,
      }),
    show: (plan, answer) => {
      shown = { plan, ...answer, nx: plan.x.count, ny: plan.y.count };
      canvas.dataset.cells = String(answer.rows);
      canvas.classList.remove("stale");
      if (focus && (focus[0] >= shown.nx || focus[1] >= shown.ny)) focus = null;
      paint();
      outside();
      settle();
    },
  });
  const request = latest.request;

  // ---- Painting ----

  const css = (name) => getComputedStyle(document.documentElement).getPropertyValue(name).trim();
  // The room a print gives the map and its legend, CSS pixels (an A4 sheet's 186 mm are 703).
  const PRINT_WIDTH = 680;
  let printing = false;
  const margin = { left: 64, right: 10, top: 10, bottom: 44 };

  // The colour scale: five stops from dark blue to yellow, readable in both schemes.
  const stops = [
    [68, 1, 84],
    [59, 82, 139],
    [33, 145, 140],
    [94, 201, 98],
    [253, 231, 37],
  ];
  function scaleColour(t) {
    const at = Math.max(0, Math.min(1, t)) * (stops.length - 1);
    const k = Math.min(stops.length - 2, Math.floor(at));
    const f = at - k;
    return stops[k].map((c, j) => Math.round(c + (stops[k + 1][j] - c) * f));
  }
  function rgb(text) {
    const probe = document.createElement("canvas").getContext("2d");
    probe.fillStyle = text;
    const hex = probe.fillStyle; // "#rrggbb"
    return [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
  }

  // The kinds of a cell beside the module's checks: no build (the model's `nobuild` cell has a
  // reason, 2 in the grid).
  const NO_BUILD = checks.length;
  function kindOf(r) {
    const { width, cells } = shown;
    return Number.isNaN(cells[r * width + width - 2]) ? cells[r * width + width - 1] : NO_BUILD;
  }

  // The fill limit of the conditions the map's builds are in.
  const fillLimit = () =>
    shown.plan.ring.conditions[
      app.karvesto.tables.conditions.findIndex((c) => c.name === "fill-limit")
    ];
  // Colouring by the fill: row r fills over the limit (the model's fill_ok is "no").
  const over = (r) => shown.plan.fill && shown.cells[r * shown.width + 3] === 0;
  // Colouring by a quantity of the ring: row r has a heat word but no temperature: it ran away
  // (or no loss figure of its ferrite holds its frequency).
  const hot = (r) =>
    shown.plan.heat &&
    !Number.isNaN(shown.cells[r * shown.width + 3]) &&
    !Number.isFinite(shown.cells[r * shown.width + 2]);

  // The range of the chosen result over the cells that pass both checks (and, for the fill, are
  // within its limit).
  function valueRange() {
    const { rows, width, cells } = shown;
    let low = Infinity;
    let high = -Infinity;
    for (let r = 0; r < rows; ++r) {
      if (kindOf(r) !== 0) continue;
      const v = cells[r * width + 2];
      if (!Number.isFinite(v) || over(r)) continue;
      if (v < low) low = v;
      if (v > high) high = v;
    }
    const log = app.spansDecades(low, high);
    return { low, high, log };
  }

  function paint() {
    const { nx, ny, rows, width, cells, plan } = shown;
    canvas.hidden = false;
    // The kinds of cell there are, and the legend, first: the picture takes the room it leaves.
    const kinds = new Uint8Array(rows);
    shown.kinds = new Set();
    shown.gaps = 0;
    shown.hot = 0;
    const range = plan.result ? valueRange() : null;
    for (let r = 0; r < rows; ++r) {
      kinds[r] = kindOf(r);
      shown.kinds.add(kinds[r]);
      if (range && kinds[r] === 0 && !over(r) && !Number.isFinite(cells[r * width + 2])) {
        if (hot(r)) ++shown.hot;
        else ++shown.gaps;
      }
    }
    legend(range);
    const ratio = devicePixelRatio || 1;
    // Beside the legend where both fit, else the whole width with the legend below.
    const room = $("map-box").clientWidth;
    const beside = room - ($("map-legend").offsetWidth || 0) - 8;
    // A print has the width of the sheet, which the screen's layout does not know yet: the map is
    // painted for it, its legend under it (page.css), never scaled down to it (its labels would
    // shrink with it).
    const cssWidth = printing ? PRINT_WIDTH : Math.max(120, beside >= 260 ? beside : room);
    const cssHeight = Math.round(Math.min(420, Math.max(220, cssWidth * 0.6)));
    canvas.width = Math.round(cssWidth * ratio);
    canvas.height = Math.round(cssHeight * ratio);
    canvas.style.width = `${cssWidth}px`;
    canvas.style.height = `${cssHeight}px`;
    const ctx = canvas.getContext("2d");
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.clearRect(0, 0, cssWidth, cssHeight);

    // The cells, one pixel each, then scaled into the plot area.
    const picture = new ImageData(nx, ny);
    const checkColours = [...checks, "none"].map((name) => rgb(css(`--map-${name}`)));
    const overColour = rgb(css("--map-over"));
    const gapColour = rgb(css("--map-gap"));
    const hotColour = rgb(css("--map-hot"));
    const span = range && (range.log ? Math.log(range.high / range.low) : range.high - range.low);
    for (let r = 0; r < rows; ++r) {
      const check = kinds[r];
      let c = checkColours[check];
      if (range && check === 0 && over(r)) {
        c = overColour;
      } else if (range && check === 0 && !Number.isFinite(cells[r * width + 2])) {
        c = hot(r) ? hotColour : gapColour;
      } else if (range && check === 0) {
        const v = cells[r * width + 2];
        const t = !(span > 0)
          ? 0.5
          : range.log
            ? Math.log(v / range.low) / span
            : (v - range.low) / span;
        c = scaleColour(t);
      }
      const column = r % nx;
      const row = ny - 1 - Math.floor(r / nx); // the first y at the bottom
      const at = 4 * (row * nx + column);
      picture.data[at] = c[0];
      picture.data[at + 1] = c[1];
      picture.data[at + 2] = c[2];
      picture.data[at + 3] = 255;
    }
    const cellsCanvas = document.createElement("canvas");
    cellsCanvas.width = nx;
    cellsCanvas.height = ny;
    cellsCanvas.getContext("2d").putImageData(picture, 0, 0);
    const area = {
      x: margin.left,
      y: margin.top,
      w: cssWidth - margin.left - margin.right,
      h: cssHeight - margin.top - margin.bottom,
    };
    ctx.imageSmoothingEnabled = false;
    ctx.drawImage(cellsCanvas, area.x, area.y, area.w, area.h);

    // The design on the form, when inside.
    const design = app.design();
    const dx = position(design.values[plan.x.input], "x", area);
    const dy = position(design.values[plan.y.input], "y", area);
    if (dx !== null && dy !== null) {
      ctx.strokeStyle = css("--ink");
      ctx.lineWidth = 2;
      ctx.beginPath();
      ctx.arc(dx, dy, 5, 0, 2 * Math.PI);
      ctx.stroke();
    }
    if (focus) {
      const [fx, fy] = focus;
      ctx.strokeStyle = css("--accent");
      ctx.lineWidth = 2;
      ctx.strokeRect(
        area.x + (fx * area.w) / nx,
        area.y + ((ny - 1 - fy) * area.h) / ny,
        Math.max(3, area.w / nx),
        Math.max(3, area.h / ny),
      );
    }

    // The axes: ticks at five cells each, and the inputs' names and units.
    ctx.fillStyle = css("--ink");
    ctx.font = "11px system-ui, sans-serif";
    ctx.textAlign = "center";
    ctx.textBaseline = "top";
    // The name and unit of an input, shortened to its option and unit where the room is short.
    const captionFor = (row, room) => {
      const long = `${app.caption(row)} (-${row.name})`;
      return ctx.measureText(long).width <= room
        ? long
        : app.unitOf(row)
          ? `-${row.name}, ${app.unitOf(row)}`
          : `-${row.name}`;
    };
    // Round values along each axis, each at its place between the first and the last cell's centre.
    const xValues = app.roundTicks(
      cells[0],
      cells[(nx - 1) * width],
      plan.x.log,
      area.w < 360 ? 3 : 6,
    );
    const xLabels = app.ticks(xValues);
    xValues.forEach((v, k) => {
      const at = position(v, "x", area);
      if (at === null) return;
      ctx.textAlign = at - area.x < 20 ? "left" : area.x + area.w - at < 20 ? "right" : "center";
      ctx.fillText(xLabels[k], at, area.y + area.h + 4);
      ctx.fillRect(at - 0.5, area.y + area.h, 1, 3);
    });
    ctx.textAlign = "center";
    ctx.fillText(
      captionFor(inputs[plan.x.input], area.w),
      area.x + area.w / 2,
      area.y + area.h + 22,
    );
    ctx.textAlign = "right";
    ctx.textBaseline = "middle";
    const yValues = app.roundTicks(
      cells[1],
      cells[(ny - 1) * nx * width + 1],
      plan.y.log,
      area.h < 240 ? 3 : 6,
    );
    const yLabels = app.ticks(yValues);
    shown.ticks = { x: xLabels, y: yLabels };
    yValues.forEach((v, k) => {
      const at = position(v, "y", area);
      if (at === null) return;
      ctx.fillText(yLabels[k], area.x - 4, at);
    });
    ctx.save();
    ctx.translate(12, area.y + area.h / 2);
    ctx.rotate(-Math.PI / 2);
    ctx.textAlign = "center";
    ctx.fillText(captionFor(inputs[plan.y.input], area.h), 0, 0);
    ctx.restore();
    shown.area = area;
    const axes = `${app.caption(inputs[plan.x.input])} × ${app.caption(inputs[plan.y.input])}`;
    canvas.setAttribute("aria-label", `${app.words().map}: ${axes}. ${app.words().mapKeys}`);
  }

  // The pixel of value v on axis "x" or "y", or null outside.
  function position(v, which, area) {
    const { nx, ny, cells, width } = shown;
    const first = which === "x" ? cells[0] : cells[1];
    const last = which === "x" ? cells[(nx - 1) * width] : cells[(ny - 1) * nx * width + 1];
    const log = which === "x" ? shown.plan.x.log : shown.plan.y.log;
    const low = Math.min(first, last);
    const high = Math.max(first, last);
    if (!(v >= low && v <= high) || low === high) return null;
    let t = log ? Math.log(v / first) / Math.log(last / first) : (v - first) / (last - first);
    const n = which === "x" ? nx : ny;
    t = (t * (n - 1) + 0.5) / n;
    return which === "x" ? area.x + t * area.w : area.y + area.h - t * area.h;
  }

  function legend(range) {
    const w = app.words();
    const box = $("map-legend");
    const items = [];
    if (range) {
      const row = shown.plan.result;
      const bar = document.createElement("div");
      bar.className = "map-scale";
      const title = document.createElement("div");
      title.textContent = app.caption(row);
      const gradient = document.createElement("canvas");
      gradient.width = 16;
      gradient.height = 120;
      const g = gradient.getContext("2d");
      for (let y = 0; y < 120; ++y) {
        const [r, gg, b] = scaleColour(1 - y / 119);
        g.fillStyle = `rgb(${r},${gg},${b})`;
        g.fillRect(0, y, 16, 1);
      }
      const high = document.createElement("div");
      high.textContent = Number.isFinite(range.high) ? app.tick(range.high) : "—";
      high.title = fmt(range.high);
      const low = document.createElement("div");
      low.textContent = Number.isFinite(range.low) ? app.tick(range.low) : "—";
      low.title = fmt(range.low);
      bar.append(title, high, gradient, low);
      items.push(bar);
    }
    if (range && shown.plan.fill) {
      const item = document.createElement("div");
      item.className = "swatch swatch-over";
      item.textContent = w.build.fillOver(fmt(fillLimit()));
      items.push(item);
    }
    if (range && shown.hot) {
      const item = document.createElement("div");
      item.className = "swatch swatch-hot";
      item.textContent = w.build.hotCells(shown.hot);
      items.push(item);
    }
    if (range && shown.gaps) {
      const item = document.createElement("div");
      item.className = "swatch swatch-gap";
      item.textContent = w.notFinite(shown.gaps);
      items.push(item);
    }
    [...checks, "none"].forEach((name, kind) => {
      if ((range && name === "ok") || (name === "none" && !shown.kinds.has(kind))) return;
      const item = document.createElement("div");
      item.className = `swatch swatch-${name}`;
      item.textContent = w.check[name];
      items.push(item);
    });
    box.replaceChildren(...items);
  }

  // ---- Pointer and keys ----

  function cellAt(event) {
    if (!shown || !shown.area) return null;
    const rect = canvas.getBoundingClientRect();
    const { area, nx, ny } = shown;
    const x = event.clientX - rect.left - area.x;
    const y = event.clientY - rect.top - area.y;
    if (x < 0 || y < 0 || x >= area.w || y >= area.h) return null;
    return [Math.floor((x * nx) / area.w), ny - 1 - Math.floor((y * ny) / area.h)];
  }

  // The design of a cell: {x, y, check, value}.
  function cell(column, row) {
    const { nx, width, cells } = shown;
    const at = (row * nx + column) * width;
    const kind = kindOf(row * nx + column);
    return {
      x: cells[at],
      y: cells[at + 1],
      check: kind === NO_BUILD ? "none" : checks[kind],
      value: shown.plan.result ? cells[at + 2] : null,
      row: row * nx + column,
    };
  }

  // The line under the map: the cell's design in words, its exact numbers its title.
  function describe(place) {
    const line = placeText(place);
    if (line === null) return;
    $("map-info").textContent = `${app.sentence(line)} ${app.words().clickToLoad}`;
    $("map-info").title = app.sentence(placeText(place, true));
  }
  // The design of a cell in words, its numbers to four digits (`exact`: as the program prints
  // them), or null.
  function placeText(place, exact = false) {
    if (!place) return null;
    const { plan } = shown;
    const c = cell(...place);
    const w = app.words();
    const withUnit = exact ? app.withUnit : app.nearUnit;
    const xRow = inputs[plan.x.input];
    const yRow = inputs[plan.y.input];
    const xText = `${xRow.name} = ${withUnit(c.x, xRow)}`;
    const yText = `${yRow.name} = ${withUnit(c.y, yRow)}`;
    let text = `${xText}, ${yText}: ${w.check[c.check]}`;
    if (c.check === "none") {
      // the words say why
    } else if (c.check !== "ok") {
      const design = Float64Array.from(plan.base);
      design[plan.x.input] = c.x;
      design[plan.y.input] = c.y;
      const { results: values } = app.karvesto.compute(design);
      const input = (name) => inputs[index(name)];
      const i1 = results.findIndex((row) => row.name === "i1");
      text += `: ${
        c.check === "supply"
          ? w.why.supply(
              withUnit(design[index("u")], input("u")),
              withUnit(design[index("ucm")], input("ucm")),
            )
          : w.why.current(
              withUnit(values[i1], results[i1]),
              withUnit(design[index("icm")], input("icm")),
            )
      }`;
    } else if (plan.result && plan.heat && hot(c.row)) {
      text += `; ${plan.result.name}: ${w.build.hot}`;
    } else if (plan.result) {
      text += `; ${plan.result.name} = ${withUnit(c.value, plan.result)}`;
      if (plan.ring) {
        const { ring } = plan.ring;
        const name =
          ring.index !== undefined ? app.karvesto.tables.rings[ring.index].name : ring.name;
        const onRing = w.build.onRing(name);
        text += ` ${onRing}${over(c.row) ? `: ${w.build.fillOver(fmt(fillLimit()))}` : ""}`;
      }
    }
    return text;
  }

  // A cell chosen by a click, a tap or Enter: its design in words, and a button that loads it.
  function pick(place) {
    if (!place) return;
    const c = cell(...place);
    describe(place);
    choice.show(
      placeText(place),
      { [shown.plan.x.input]: c.x, [shown.plan.y.input]: c.y },
      { exact: placeText(place, true) },
    );
  }

  // The cell of the design on the form, or null when it lies outside the map.
  function designCell() {
    if (!shown || !shown.area) return null;
    const design = app.design();
    const { plan, area } = shown;
    const dx = position(design.values[plan.x.input], "x", area);
    const dy = position(design.values[plan.y.input], "y", area);
    if (dx === null || dy === null) return null;
    return [
      Math.min(shown.nx - 1, Math.floor(((dx - area.x) * shown.nx) / area.w)),
      Math.min(shown.ny - 1, shown.ny - 1 - Math.floor(((dy - area.y) * shown.ny) / area.h)),
    ];
  }
  // Whether the design on the form lies outside the map, said under it.
  function outside() {
    const note = $("map-outside");
    if (!shown) {
      note.textContent = "";
      return;
    }
    const design = app.design();
    const w = app.words();
    const parts = [shown.plan.x, shown.plan.y].flatMap((axis) => {
      const row = inputs[axis.input];
      const v = design.values[axis.input];
      const [low, high] = [Math.min(axis.from, axis.to), Math.max(axis.from, axis.to)];
      return v >= low && v <= high
        ? []
        : [
            [
              `${row.name} = ${app.withUnit(v, row)}`,
              `${app.withUnit(low, row)} … ${app.withUnit(high, row)}`,
            ],
          ];
    });
    note.textContent = parts.length
      ? parts.map(([what, range]) => w.outside(what, range)).join(" ")
      : "";
  }

  canvas.addEventListener("mousemove", (event) => describe(cellAt(event)));
  // A click picks its cell, and the keys go on from there.
  canvas.addEventListener("click", (event) => {
    const place = cellAt(event);
    if (!place) return;
    focus = place;
    paint();
    pick(place);
  });
  // The keys' cursor starts at the design on the form.
  canvas.addEventListener("focus", () => {
    if (focus || !shown) return;
    focus = designCell();
    if (!focus) return;
    paint();
    describe(focus);
  });
  canvas.addEventListener("keydown", (event) => {
    if (!shown) return;
    const moves = { ArrowRight: [1, 0], ArrowLeft: [-1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
    if (event.key === "Enter" && focus) {
      event.preventDefault();
      pick(focus);
      return;
    }
    const move = moves[event.key];
    if (!move) return;
    event.preventDefault();
    const [fx, fy] = focus || designCell() || [0, 0];
    focus = [
      Math.max(0, Math.min(shown.nx - 1, fx + move[0])),
      Math.max(0, Math.min(shown.ny - 1, fy + move[1])),
    ];
    paint();
    describe(focus);
  });

  let started = false;
  app.onDesign(() => {
    if (!started) {
      started = true;
      const kept = fromView();
      if (!kept[0]) xAxis.reset();
      if (!kept[1]) yAxis.reset();
      xAxis.label();
      yAxis.label();
      label();
    }
    if (shown) outside();
    request();
  });
  window.addEventListener("resize", () => shown && paint());
  // Painted anew for a print, in its colours, and back after it (page.js marks the page first).
  window.addEventListener("beforeprint", () => {
    printing = true;
    if (shown) paint();
  });
  window.addEventListener("afterprint", () => {
    printing = false;
    if (shown) paint();
  });

  // For the tests and the benchmark: the next painting (or message), after a request of its own
  // unless `ask` is false; and a cell's design.
  function mapped(ask = true) {
    return new Promise((resolve) => {
      whenDrawn.push(resolve);
      if (ask && !latest.busy()) request();
    });
  }

  return { request, mapped, cell, shown: () => shown, x: xAxis, y: yAxis };
}
