// The Pareto front of the "find designs" panel: the answers that no other answer betters in both
// the ring's effective volume Ve and the loss Pcore + Pcu at the ring's temperature (the sweep's
// -rank pareto, sweep/find.h), smallest ring first, drawn by uPlot as the loss against Ve with a
// point for each answer. The rows are those of the sweep command shown under the chart, which the
// panel runs in the worker (find.js); the loss is their Pring, the sum Pcore + Pcu the sweep ranks
// by. A click, a tap or Enter chooses a point, shown with a button that loads it as
// the list's "Load" does (a new entry of the history); the arrow keys, Home and End move along
// the front, starting from the answer on the form where it is one.
//
// KarvestoFront(app, loadAnswer) returns {show(rows, command), message(text), clear(), stale(on)};
// a row is the sweep's CSV row as {column: text}; loadAnswer(row) loads one into the form. The
// panel shows the front again when the language changes.
"use strict";

function KarvestoFront(app, loadAnswer) {
  const $ = (id) => document.getElementById(id);
  const box = $("find-front");
  const build = app.karvesto.tables.build;
  const column = (name) => build.find((row) => row.name === name);
  const css = (name) => getComputedStyle(document.documentElement).getPropertyValue(name).trim();
  const size = () => ({ width: Math.max(260, box.clientWidth), height: 300 });

  // The answer chosen, loaded as the list's Load loads it.
  const choice = KarvestoPick(app, "find-pick", loadAnswer);

  let chart = null;
  let shown = null; // {rows, xs, ys, command}: the front on screen, smallest ring first

  // The answer's loss, W: the ring's, which the sweep ranks by.
  const lossOf = (row) => Number(row.Pring);

  function destroy() {
    if (chart) chart.destroy();
    chart = null;
    box.replaceChildren();
    choice.hide();
  }

  // The front's rows, drawn; `command` the sweep command that writes them.
  function show(rows, command) {
    destroy();
    shown = { rows, xs: rows.map((row) => Number(row.Ve)), ys: rows.map(lossOf), command };
    box.dataset.points = String(rows.length);
    $("find-front-command").textContent = command;
    draw();
  }

  // No front to draw, and why (empty: nothing said).
  function message(text) {
    destroy();
    shown = null;
    box.dataset.points = "0";
    $("find-front-command").textContent = "";
    $("find-front-note").textContent = text;
    $("find-front-info").textContent = "";
  }

  const clear = () => message("");

  // Whether the values make a logarithmic scale (app.spansDecades).
  const logOf = (values) => app.spansDecades(Math.min(...values), Math.max(...values));

  function draw() {
    const w = app.words().find;
    const { rows, xs, ys } = shown;
    $("find-front-note").textContent = w.frontNote(rows.length);
    $("find-front-info").textContent = "";
    const ve = column("Ve");
    const loss = column("Pring");
    const wrap = document.createElement("figure");
    wrap.className = "chart";
    wrap.tabIndex = 0;
    wrap.setAttribute("aria-label", `${w.frontTitle}. ${w.frontKeys}`);
    const caption = document.createElement("figcaption");
    caption.textContent = w.frontTitle;
    wrap.append(caption);
    box.append(wrap);
    const ink = () => css("--ink");
    const line = () => css("--line");
    const logX = logOf(xs);
    const logY = logOf(ys);
    // The range of a scale, a little beyond its points so that none sits on the frame.
    const pad = (log) => (u, min, max) => {
      const [low, high] = min === max ? [min / 2, max * 2] : [min, max];
      return log
        ? [low / 1.25, high * 1.25]
        : [low - (high - low) * 0.08, high + (high - low) * 0.08];
    };
    const label = (row, name) => `${name} — ${row[app.lang()]}, ${row[`unit_${app.lang()}`]}`;
    chart = new uPlot(
      {
        ...size(),
        scales: {
          x: { time: false, distr: logX ? 3 : 1, range: pad(logX) },
          y: { distr: logY ? 3 : 1, range: pad(logY) },
        },
        axes: [
          {
            label: label(ve, "Ve"),
            stroke: ink,
            grid: { stroke: line },
            ticks: { stroke: line },
            splits: app.roundSplits,
            values: (u, splits) => app.ticks(splits),
          },
          {
            label: `Pcore + Pcu — ${w.loss}, ${loss[`unit_${app.lang()}`]}`,
            stroke: ink,
            grid: { stroke: line },
            ticks: { stroke: line },
            size: 64,
            splits: app.roundSplits,
            values: (u, splits) => app.ticks(splits),
          },
        ],
        series: [
          { label: "Ve", value: (u, v) => (v === null || v === undefined ? "—" : app.fmt(v)) },
          {
            label: w.loss,
            stroke: () => css("--c1"),
            width: 1.5,
            points: { show: true, size: 7, fill: () => css("--c1") },
            value: (u, v) => (v === null || v === undefined ? "—" : app.fmt(v)),
          },
        ],
        legend: { live: true },
        cursor: { drag: { x: false, y: false }, points: { size: 11 } },
        padding: [10, 40, 0, 0],
        hooks: { draw: [(u) => markOnForm(u)], setCursor: [(u) => describe(u.cursor.idx)] },
      },
      [xs, ys],
      wrap,
    );
    // A tap moves no cursor before it clicks: the point is the one nearest the click.
    chart.over.addEventListener("click", (event) => {
      const rect = chart.over.getBoundingClientRect();
      pick(nearest(event.clientX - rect.left, event.clientY - rect.top));
    });
    wrap.addEventListener("keydown", keys);
    wrap.addEventListener("focus", () => {
      if (chart.cursor.idx !== null && chart.cursor.idx !== undefined && chart.cursor.left >= 0)
        return;
      moveTo(onForm() ?? 0);
    });
  }

  // The answer on the form, where it is on the front: a ring around its point.
  function markOnForm(u) {
    const k = onForm();
    if (k === null) return;
    const { ctx } = u;
    ctx.save();
    ctx.strokeStyle = css("--accent");
    ctx.lineWidth = 2 * devicePixelRatio;
    ctx.beginPath();
    ctx.arc(
      u.valToPos(shown.xs[k], "x", true),
      u.valToPos(shown.ys[k], "y", true),
      8 * devicePixelRatio,
      0,
      2 * Math.PI,
    );
    ctx.stroke();
    ctx.restore();
  }

  // The point nearest a place on the plotting area (CSS pixels), by the distance drawn.
  function nearest(left, top) {
    let best = 0;
    let distance = Infinity;
    shown.xs.forEach((x, k) => {
      const d = Math.hypot(chart.valToPos(x, "x") - left, chart.valToPos(shown.ys[k], "y") - top);
      if (d < distance) [best, distance] = [k, d];
    });
    return best;
  }

  // The answer on the form, or null: its b on the form, its ring and ferrite in "To build".
  function onForm() {
    const design = app.design();
    const wanted = app.ring();
    if (!design || !design.valid || !wanted.ring) return null;
    const { rings, ferrites, conditions } = app.karvesto.tables;
    const core = wanted.ring.index !== undefined ? rings[wanted.ring.index].name : wanted.ring.name;
    const material =
      ferrites[wanted.conditions[conditions.findIndex((c) => c.name === "material")]].name;
    const b = design.values[app.inputs.findIndex((row) => row.name === "b")];
    const at = shown.rows.findIndex(
      (row) => row.core === core && row.material === material && Number(row.b) === b,
    );
    return at < 0 ? null : at;
  }

  // One point in words, to four digits (the exact values are the command's): "T 63/32/16, TP5,
  // N1 3: Ve = 3.326e+04 mm³, loss 0.2493 W (Pcore 0.2211 W, Pcu 0.0282 W)".
  function pointText(k) {
    const row = shown.rows[k];
    const w = app.words().find;
    const unit = (name) => column(name)[`unit_${app.lang()}`];
    const watts = (x) => `${app.tick(x)} ${unit("Pring")}`;
    const design = `${row.core}, ${row.material}, N1 ${row.N1}`;
    const ve = `Ve = ${app.tick(shown.xs[k])} ${unit("Ve")}`;
    const split = `Pcore ${watts(Number(row.Pcore))}, Pcu ${watts(Number(row.Pcu))}`;
    return `${design}: ${ve}, ${w.loss} ${watts(shown.ys[k])} (${split})`;
  }

  function describe(k) {
    if (!shown || k === null || k === undefined) return;
    $("find-front-info").textContent = `${app.sentence(pointText(k))} ${app.words().clickToLoad}`;
  }

  function pick(k) {
    if (!shown || k === null || k === undefined) return;
    describe(k);
    choice.show(pointText(k), shown.rows[k]);
  }

  function moveTo(k) {
    chart.setCursor({
      left: chart.valToPos(shown.xs[k], "x"),
      top: chart.valToPos(shown.ys[k], "y"),
    });
  }

  function keys(event) {
    if (!shown) return;
    const idx = chart.cursor.idx ?? -1;
    if (event.key === "Enter") {
      pick(idx >= 0 ? idx : (onForm() ?? 0));
      event.preventDefault();
      return;
    }
    const move = {
      ArrowRight: 1,
      ArrowLeft: -1,
      PageUp: 10,
      PageDown: -10,
      Home: -Infinity,
      End: Infinity,
    }[event.key];
    if (move === undefined) return;
    event.preventDefault();
    const from = idx >= 0 ? idx : (onForm() ?? 0);
    moveTo(Math.max(0, Math.min(shown.xs.length - 1, from + move)));
  }

  // Dimmed, as the list is, while the requirement on the form is not the one searched.
  function stale(on) {
    for (const id of ["find-front", "find-front-note"]) $(id).classList.toggle("stale", on);
  }

  // The answer on the form is marked anew whenever the form or the ring changes.
  app.onDesign(() => chart && chart.redraw(false));
  app.onRing(() => chart && chart.redraw(false));
  window.addEventListener("resize", () => chart && chart.setSize(size()));
  // Printed at the width of the page, in the print's colours (page.js marks the page as printing).
  window.addEventListener("beforeprint", () => chart && chart.setSize({ width: 680, height: 280 }));
  window.addEventListener("afterprint", () => chart && chart.setSize(size()));

  return { show, message, clear, stale, chart: () => chart, shown: () => shown };
}
