// The plot: chosen results over one input of the design on the form, computed in the worker by the
// sweep's core and drawn by uPlot, one small chart per unit so that curves of different units never
// share an axis. Designs that fail a limit check, or that the model builds nothing for (its
// `nobuild` cell), are not drawn as values: their interval is shaded and labelled with the reason.
// An infinite or undefined value is a gap, counted in the legend; the scales are the finite
// values'. The ticks fall on round values, one notation per axis. The design on the form is marked,
// or said to lie outside the range; a click, a tap or Enter on a point picks it, shown over its
// chart with a button that loads it into the form (a new entry of the history); arrow keys move
// along the curves from the point picked or moved to last, else from the design. Numbers read to
// four digits, the exact ones on hover. An axis of more points than the plot takes leaves the plot
// on screen, dimmed, with the message. The axis and the results are the fragment's once changed
// (page.js), so a shared address brings the plot back. The CSV download is what the
// karvesto2inv-sweep command shown beside it writes, computed by that program in the worker.
"use strict";

function KarvestoPlot(app) {
  const { inputs, results, checks, fmt, karvesto } = app;
  const $ = (id) => document.getElementById(id);
  const MOST = 100000; // points
  const KEEP = 2000; // rows drawn at most; every row is computed
  const box = $("plot");
  // The point chosen, {input, x}, loaded as that input's value.
  const choice = KarvestoPick(app, "plot-pick", (point) => app.load({ [point.input]: point.x }));
  const unpick = choice.hide;

  const axis = KarvestoAxis(app, $("plot-axis"), "plot", {
    input: inputs.findIndex((row) => row.name === "f"),
    onChange: () => {
      keepView();
      request();
    },
    most: MOST,
    caption: "plotInput",
    title: "plot",
  });

  // The result boxes.
  const boxes = [];
  const preferred = new Set(["nu", "n1", "n2", "n3"]);
  for (const row of results) {
    const label = document.createElement("label");
    const check = document.createElement("input");
    check.type = "checkbox";
    check.value = row.name;
    check.id = `plot-result-${row.name}`;
    check.checked = preferred.has(row.name);
    const name = document.createElement("span");
    label.append(check, name);
    $("plot-results").append(label);
    boxes.push({ row, check, name });
  }
  $("plot-results").addEventListener("change", () => {
    keepView();
    request();
  });
  // The view is the fragment's (page.js), once it is other than the page starts with: "plot=" the
  // axis (its input, scale, from, to, step) and "results=" the results chosen.
  let viewChanged = false;
  function keepView() {
    viewChanged = true;
    app.keepFragment({
      plot: axis.text(),
      results: boxes
        .filter((b) => b.check.checked)
        .map((b) => b.row.name)
        .join(","),
    });
  }
  function fromView() {
    const parts = app.fragment();
    if (parts.results !== undefined) {
      const names = new Set(parts.results.split(","));
      for (const { row, check } of boxes) check.checked = names.has(row.name);
    }
    return parts.plot !== undefined && axis.setText(parts.plot);
  }
  $("plot-form").addEventListener("submit", (event) => event.preventDefault());
  app.onLanguage(() => {
    for (const { row, name } of boxes) name.textContent = `${row.name} — ${app.caption(row)}`;
    unpick();
    if (shown) draw(shown, true);
  });

  // ---- Requests to the worker, the latest one winning ----

  let shown = null; // the data on screen: {plan, answer}
  let charts = []; // [{chart, group, wrap}]
  let drawing = 0; // the drawing whose charts are being made, one a task
  // The point the keys move from and Enter chooses: the one chosen or moved to last, or null for
  // the design on the form's. An index of shown.xs.
  let at = null;
  const whenDrawn = []; // resolved when the next drawing is on screen, for the benchmark

  // Why there is no plot ("" when there is one). `keep`: a plot too large to compute, while the
  // one on screen stays, dimmed, until one can be drawn again.
  function problem(text, keep = false) {
    $("plot-error").textContent = text;
    if (!text) return;
    if (keep && shown) {
      box.classList.add("stale");
      settle();
    } else clear();
  }

  function clear() {
    unpick();
    for (const { chart } of charts) chart.destroy();
    charts = [];
    ++drawing;
    box.replaceChildren();
    box.classList.remove("stale");
    shown = null;
    at = null;
    box.dataset.points = "0";
    $("plot-outside").textContent = "";
    $("plot-command").textContent = "";
    $("download").disabled = true;
    $("plot-info").textContent = "";
    $("plot-table").querySelector("table").replaceChildren();
    settle();
  }

  function settle() {
    while (whenDrawn.length) whenDrawn.shift()();
  }

  // What the form asks for: {plan} or {problem}.
  function wanted() {
    const design = app.design();
    const w = app.words();
    if (!design || !design.valid) return { problem: app.designProblem() };
    const x = axis.read();
    axis.showCount(x);
    if (x.problem) return { problem: x.problem, keep: x.many === true };
    const chosen = boxes.filter((b) => b.check.checked).map((b) => b.row);
    if (chosen.length === 0) return { problem: w.plotProblem.none };
    const columns = [inputs[x.input].name, ...chosen.map((row) => row.name), "check"].join(",");
    // The other inputs the program read from the arguments, by the number rule: each one value.
    const fixed = inputs
      .filter((row, i) => i !== x.input && design.given[i])
      .map((row) => `-${row.name}=${fmt(design.values[row.index])}`);
    const args = [...fixed, `-${inputs[x.input].name}=${x.text}`, `-columns=${columns}`];
    return { plan: { x, chosen, columns, args, base: Array.from(design.values) } };
  }

  const latest = KarvestoLatest({
    wanted,
    problem,
    start: (plan) => {
      // The command as words that do not break inside ("-u=24" stays whole on a phone).
      $("plot-command").replaceChildren(
        ...["karvesto2inv-sweep", ...plan.args].flatMap((word, k) => {
          const span = document.createElement("span");
          span.className = "word";
          span.textContent = word;
          return k ? [" ", span] : [span];
        }),
      );
    },
    // The grid has the model's `nobuild` before the check; the command's table has not.
    ask: (plan) =>
      app.ask({
        kind: "grid",
        base: plan.base,
        axes: [{ input: plan.x.input, text: plan.x.text }],
        columns: plan.columns.replace(/check$/, "nobuild,check"),
        keep: KEEP,
      }),
    show: (plan, answer) => draw({ plan, answer }, false),
  });
  const request = latest.request;

  // ---- Drawing ----

  const palette = ["--c1", "--c2", "--c3", "--c4", "--c5", "--c6", "--c7", "--c8"];
  const dashes = [[], [7, 4], [2, 3], [10, 3, 2, 3]];
  const css = (name) => getComputedStyle(document.documentElement).getPropertyValue(name).trim();

  // Page-side kinds of a row beside the module's checks: no build.
  const NO_BUILD = checks.length;
  const kindName = (kind) => (kind === NO_BUILD ? "none" : checks[kind]);

  // The charts' groups: the chosen results by unit, in table order.
  function groups(chosen) {
    const byUnit = new Map();
    chosen.forEach((row, k) => {
      const key = row.unit_en;
      if (!byUnit.has(key)) byUnit.set(key, []);
      byUnit.get(key).push({ row, column: k + 1 });
    });
    return [...byUnit.values()];
  }

  function draw(data, rebuild) {
    const { plan, answer } = data;
    const { rows, width, cells } = answer;
    const xs = new Float64Array(rows);
    const check = new Uint8Array(rows);
    for (let r = 0; r < rows; ++r) {
      xs[r] = cells[r * width];
      check[r] = Number.isNaN(cells[r * width + width - 2])
        ? cells[r * width + width - 1]
        : NO_BUILD;
    }
    const parts = groups(plan.chosen);
    const gaps = parts.map((part) => part.map(() => 0));
    const series = parts.map((part, p) =>
      part.map(({ column }, k) => {
        const ys = new Array(rows);
        for (let r = 0; r < rows; ++r) {
          const y = cells[r * width + column];
          if (check[r] === 0 && !Number.isFinite(y)) ++gaps[p][k];
          ys[r] = check[r] === 0 && Number.isFinite(y) ? y : null;
        }
        return ys;
      }),
    );
    const logs = series.map(logScale);
    const shape = JSON.stringify([
      plan.x.input,
      plan.x.log,
      plan.columns,
      logs,
      gaps,
      app.lang(),
      box.clientWidth,
    ]);
    // The keys go on from the point they were at while the axis is the same.
    if (!shown || shown.plan.x.text !== plan.x.text || shown.plan.x.input !== plan.x.input)
      at = null;
    shown = { plan, answer, xs, check, shape };
    box.classList.remove("stale");
    outside();
    box.dataset.points = String(answer.total);
    box.dataset.drawn = String(rows);
    $("download").disabled = false;
    const sameShape =
      !rebuild && charts.length === parts.length && charts.every((c) => c.shape === shape);
    if (sameShape) {
      charts.forEach((c, k) => c.chart.setData([xs, ...series[k]]));
      settle();
    } else {
      // The point chosen stood over a chart that goes.
      unpick();
      for (const { chart } of charts) chart.destroy();
      charts = [];
      box.replaceChildren();
      // One chart a task, so that no task of the main thread grows with the number of units; a
      // drawing begun after this one ends it.
      const generation = ++drawing;
      const build = (k) => {
        if (generation !== drawing) return;
        if (k >= parts.length) {
          settle();
          return;
        }
        charts.push(makeChart(parts[k], xs, series[k], shape, logs[k], gaps[k]));
        setTimeout(() => build(k + 1), 0);
      };
      build(0);
    }
    if ($("plot-table").open) table();
  }

  // Whether the finite values of the series `ys` make a logarithmic scale (app.spansDecades).
  function logScale(ys) {
    let low = Infinity;
    let high = -Infinity;
    for (const y of ys) {
      for (const v of y) {
        if (v === null || !Number.isFinite(v)) continue;
        if (v <= 0) return false;
        if (v < low) low = v;
        if (v > high) high = v;
      }
    }
    return low <= high && app.spansDecades(low, high);
  }

  function makeChart(part, xs, ys, shape, logY, gaps) {
    const { plan } = shown;
    const xRow = inputs[plan.x.input];
    const unit = app.unitOf(part[0].row);
    // A curve's name in the legend, with the number of its values that are not finite.
    const curveLabel = (row, gap) =>
      `${row.name} ${app.nameOf(row)}${gap ? ` (${app.words().notFinite(gap)})` : ""}`;
    const wrap = document.createElement("figure");
    wrap.className = "chart";
    wrap.tabIndex = 0;
    const title = document.createElement("figcaption");
    title.textContent = part.map(({ row }) => row.name).join(", ") + (unit ? ` — ${unit}` : "");
    wrap.append(title);
    wrap.setAttribute(
      "aria-label",
      `${part.map(({ row }) => app.caption(row)).join("; ")}. ${app.words().chartKeys}`,
    );
    box.append(wrap);
    // Colours read at each drawing: a print draws in the print's.
    const ink = () => css("--ink");
    const line = () => css("--line");
    const fit = (u, min, max) => (min === max ? [min - 1, max + 1] : [min, max]);
    const entry = { shape, wrap, group: part };
    const options = {
      width: Math.max(260, box.clientWidth),
      height: 220,
      scales: {
        x: { time: false, distr: plan.x.log ? 3 : 1, range: fit },
        y: {
          distr: logY ? 3 : 1,
          range: (u, min, max) => (min === null ? [0, 1] : fit(u, min, max)),
        },
      },
      axes: [
        {
          label: `${xRow.name}: ${app.caption(xRow)}`,
          stroke: ink,
          grid: { stroke: line },
          ticks: { stroke: line },
          splits: app.roundSplits,
          values: (u, splits) => app.ticks(splits),
        },
        {
          label: unit,
          stroke: ink,
          grid: { stroke: line },
          ticks: { stroke: line },
          size: 64,
          splits: app.roundSplits,
          values: (u, splits) => app.ticks(splits),
        },
      ],
      series: [
        { label: xRow.name, value: (u, v) => (v === null ? "—" : app.near(v)) },
        ...part.map(({ row }, k) => ({
          label: curveLabel(row, gaps[k]),
          stroke: () => css(palette[k % palette.length]),
          dash: dashes[k % dashes.length],
          width: 1.75,
          points: { show: false },
          value: (u, v) => (v === null ? "—" : app.near(v)),
        })),
      ],
      legend: { live: true },
      cursor: { sync: { key: "karvesto-plot" }, drag: { x: false, y: false } },
      padding: [10, 40, 0, 0],
      hooks: {
        drawClear: [(u) => shade(u)],
        draw: [(u) => markDesign(u)],
        setCursor: [(u) => describe(u.cursor.idx)],
        setLegend: [exactLegend],
      },
    };
    const chart = new uPlot(options, [xs, ...ys], wrap);
    entry.chart = chart;
    // A tap moves no cursor before it clicks: the point is the one under the click. It is shown,
    // with a button that loads it.
    chart.over.addEventListener("click", (event) => {
      const left = event.clientX - chart.over.getBoundingClientRect().left;
      pick(chart.posToIdx(left), entry);
    });
    wrap.addEventListener("keydown", (event) => keys(event, entry));
    // The keys' cursor is shown where they start: the point chosen or moved to last, else the
    // design on the form (the pointer's cursor may have gone as the page scrolled).
    wrap.addEventListener("focus", () => {
      const k = at ?? designIndex();
      if (k !== null) place(k, chart);
    });
    return entry;
  }

  // The cursor of `chart` (and, in step, the others') on point k.
  function place(k, chart) {
    chart.setCursor({
      left: chart.valToPos(shown.xs[k], "x"),
      top: chart.bbox.height / devicePixelRatio / 2,
    });
  }

  // Each value of the legend, shown to four digits, has its exact value as its title.
  function exactLegend(u) {
    const idx = u.cursor.idx;
    u.root.querySelectorAll(".u-legend .u-series").forEach((row, k) => {
      const cell = row.querySelector(".u-value");
      const v = idx === null || idx === undefined || !u.data[k] ? null : u.data[k][idx];
      if (cell) cell.title = v === null || v === undefined ? "" : fmt(v);
    });
  }

  // The intervals of designs that fail a check, shaded and labelled.
  function shade(u) {
    if (!shown) return;
    const { ctx, bbox } = u;
    const { xs, check } = shown;
    const w = app.words();
    ctx.save();
    ctx.font = `${Math.round(11 * devicePixelRatio)}px system-ui, sans-serif`;
    ctx.textBaseline = "top";
    for (let r = 0; r < xs.length;) {
      if (check[r] === 0) {
        ++r;
        continue;
      }
      const kind = check[r];
      let end = r;
      while (end + 1 < xs.length && check[end + 1] === kind) ++end;
      const at = (x) => u.valToPos(x, "x", true);
      const left = r > 0 ? (at(xs[r - 1]) + at(xs[r])) / 2 : at(xs[r]);
      const right = end + 1 < xs.length ? (at(xs[end]) + at(xs[end + 1])) / 2 : at(xs[end]);
      const name = kindName(kind);
      ctx.fillStyle = css(`--shade-${name}`);
      ctx.fillRect(
        Math.max(bbox.left, left),
        bbox.top,
        Math.max(2, Math.min(right, bbox.left + bbox.width) - Math.max(bbox.left, left)),
        bbox.height,
      );
      ctx.fillStyle = css(`--ink-${name}`);
      const label = w.checkShort[name];
      if (right - left > ctx.measureText(label).width + 6)
        ctx.fillText(label, left + 3, bbox.top + 3);
      r = end + 1;
    }
    ctx.restore();
  }

  // The design on the form: a dashed vertical line.
  function markDesign(u) {
    if (!shown) return;
    const design = app.design();
    const x = design.values[shown.plan.x.input];
    const [low, high] = [u.scales.x.min, u.scales.x.max];
    if (!(x >= low && x <= high)) return;
    const { ctx, bbox } = u;
    const at = u.valToPos(x, "x", true);
    ctx.save();
    ctx.strokeStyle = css("--accent");
    ctx.setLineDash([4 * devicePixelRatio, 3 * devicePixelRatio]);
    ctx.lineWidth = devicePixelRatio;
    ctx.beginPath();
    ctx.moveTo(at, bbox.top);
    ctx.lineTo(at, bbox.top + bbox.height);
    ctx.stroke();
    ctx.restore();
  }

  // The line under the charts: the design at the cursor, or why it fails its check; its exact
  // numbers its title.
  function describe(idx) {
    const line = pointText(idx);
    if (line === null) return;
    $("plot-info").textContent = `${app.sentence(line)} ${app.words().clickToLoad}`;
    $("plot-info").title = app.sentence(pointText(idx, true));
  }
  // Whether idx is a point of the plot on screen.
  const isPoint = (idx) =>
    shown !== null && Number.isInteger(idx) && idx >= 0 && idx < shown.xs.length;
  // The design at point idx in words, its numbers to four digits (`exact`: as the program prints
  // them), or null.
  function pointText(idx, exact = false) {
    if (!isPoint(idx)) return null;
    const { plan, xs, check } = shown;
    const w = app.words();
    const withUnit = exact ? app.withUnit : app.nearUnit;
    const xRow = inputs[plan.x.input];
    const where = `${xRow.name} = ${withUnit(xs[idx], xRow)}`;
    if (check[idx] === NO_BUILD) return `${where}: ${w.check.none}`;
    if (check[idx] === 0) {
      const values = plan.chosen.map((row, k) => {
        const value = shown.answer.cells[idx * shown.answer.width + k + 1];
        return `${row.name} = ${withUnit(value, row)}`;
      });
      return `${where}: ${values.join(", ")}`;
    }
    const design = Float64Array.from(plan.base);
    design[plan.x.input] = xs[idx];
    const { results: values } = karvesto.compute(design);
    const input = (name) => inputs.find((row) => row.name === name);
    const result = (name) => results.findIndex((row) => row.name === name);
    const name = checks[check[idx]];
    const why =
      name === "supply"
        ? w.why.supply(
            withUnit(design[input("u").index], input("u")),
            withUnit(design[input("ucm").index], input("ucm")),
          )
        : w.why.current(
            withUnit(values[result("i1")], results[result("i1")]),
            withUnit(design[input("icm").index], input("icm")),
          );
    return `${where}: ${w.check[name]}: ${why}`;
  }

  // The point of the plot nearest the design on the form, or null when it lies outside.
  function designIndex() {
    if (!shown) return null;
    const x = app.design().values[shown.plan.x.input];
    const { xs } = shown;
    if (!(x >= Math.min(xs[0], xs[xs.length - 1]) && x <= Math.max(xs[0], xs[xs.length - 1])))
      return null;
    let best = 0;
    for (let k = 1; k < xs.length; ++k) if (Math.abs(xs[k] - x) < Math.abs(xs[best] - x)) best = k;
    return best;
  }

  // A point chosen by a click, a tap or Enter on the chart `entry`: its values, and a button that
  // loads it, over that chart.
  function pick(idx, entry) {
    if (!isPoint(idx)) return;
    at = idx;
    // The cursor on it, whatever moved it since (the keys' start as the chart took the focus).
    place(idx, entry.chart);
    describe(idx);
    choice.show(
      pointText(idx),
      { input: shown.plan.x.input, x: shown.xs[idx] },
      { exact: pointText(idx, true), by: entry.wrap },
    );
  }

  // The keys of the chart `entry`: they move from the point chosen or moved to last (else the
  // design on the form), whatever the pointer did meanwhile; Enter chooses the point they are at.
  function keys(event, entry) {
    if (!shown) return;
    const from = at ?? designIndex() ?? 0;
    const move = {
      ArrowRight: 1,
      ArrowLeft: -1,
      PageUp: 10,
      PageDown: -10,
      Home: -Infinity,
      End: Infinity,
    }[event.key];
    if (event.key === "Enter") {
      pick(from, entry);
      event.preventDefault();
      return;
    }
    if (move === undefined) return;
    event.preventDefault();
    at = Math.max(0, Math.min(shown.xs.length - 1, from + move));
    place(at, entry.chart);
  }

  // Whether the design on the form lies outside the plot's range, said under the charts.
  function outside() {
    const note = $("plot-outside");
    if (!shown) {
      note.textContent = "";
      return;
    }
    const row = inputs[shown.plan.x.input];
    const x = app.design().values[shown.plan.x.input];
    const { from, to } = shown.plan.x;
    note.textContent =
      x >= Math.min(from, to) && x <= Math.max(from, to)
        ? ""
        : app
            .words()
            .outside(
              `${row.name} = ${app.withUnit(x, row)}`,
              `${app.withUnit(Math.min(from, to), row)} … ${app.withUnit(Math.max(from, to), row)}`,
            );
  }

  // ---- The table behind the charts ----

  function table() {
    const element = $("plot-table").querySelector("table");
    if (!shown) {
      element.replaceChildren();
      return;
    }
    const { plan, answer } = shown;
    const w = app.words();
    const head = document.createElement("tr");
    const xRow = inputs[plan.x.input];
    for (const row of [xRow, ...plan.chosen]) {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = app.unitOf(row) ? `${row.name}, ${app.unitOf(row)}` : row.name;
      th.title = app.caption(row);
      head.append(th);
    }
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = "check";
    head.append(th);
    const body = document.createElement("tbody");
    for (let r = 0; r < answer.rows; ++r) {
      const tr = document.createElement("tr");
      for (let c = 0; c < answer.width; ++c) {
        if (c === answer.width - 2) continue; // the model's nobuild, told by the check's word
        const cell = document.createElement(c === 0 ? "th" : "td");
        const v = answer.cells[r * answer.width + c];
        cell.textContent = c === answer.width - 1 ? kindName(shown.check[r]) : fmt(v);
        tr.append(cell);
      }
      body.append(tr);
    }
    const thead = document.createElement("thead");
    thead.append(head);
    element.replaceChildren(thead, body);
    $("plot-table-note").textContent = w.tableNote(answer.rows, answer.total);
  }
  $("plot-table").addEventListener("toggle", () => {
    if ($("plot-table").open) table();
  });

  // ---- The download ----

  $("download").addEventListener("click", async () => {
    if (!shown) return;
    const run = await app.ask({ kind: "sweep", args: shown.plan.args });
    if (run.message !== undefined || run.status !== 0) {
      problem(run.message ?? new TextDecoder().decode(run.stderr));
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([run.stdout], { type: "text/csv" }));
    link.download = `karvesto2inv-sweep-${inputs[shown.plan.x.input].name}.csv`;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });

  // ---- Following the design ----

  let started = false;
  app.onDesign(() => {
    if (!started) {
      started = true;
      if (!fromView()) axis.reset();
      axis.label();
    }
    if (shown) outside();
    request();
  });

  window.addEventListener("resize", () => {
    for (const { chart } of charts)
      chart.setSize({ width: Math.max(260, box.clientWidth), height: 220 });
  });
  // Printed at the width of the page, in the print's colours (page.js marks the page as printing).
  window.addEventListener("beforeprint", () => {
    for (const { chart } of charts) chart.setSize({ width: 680, height: 200 });
  });
  window.addEventListener("afterprint", () => {
    for (const { chart } of charts)
      chart.setSize({ width: Math.max(260, box.clientWidth), height: 220 });
  });

  // For the tests and the benchmark: the next drawing (or message), after a request of its own
  // unless `ask` is false (then after the next one the form makes).
  function plotted(ask = true) {
    return new Promise((resolve) => {
      whenDrawn.push(resolve);
      if (ask && !latest.busy()) request();
    });
  }

  return { request, plotted, axis, shown: () => shown, charts: () => charts.map((c) => c.chart) };
}
