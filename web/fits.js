// The rings that fit and stay cool, under the "to build" panel (build.js): every ring of the
// catalogue that fits the panel's design and stays cool (the module's verdict on every ring,
// model/construction/ring_choice.h, computed in the worker), smallest first or least loss first
// ("order=loss" in the address fragment), with its temperature and efficiency, a click choosing
// it; how many rings miss which condition, and on request which each misses. Each ring stands with
// its sizes beside its name, which gives them only nominally.
//
// KarvestoFits(app, ring, changed, panel), for the ring's controls (ring.js) and the panel's
// shown construction, panel() ({design, ring, conditions, check, noBuild, noBuildWhy, verdicts}
// or null), returns {listSoon, show, listed, label}: listSoon(wanted) asks the worker for the
// shown design's verdicts (or, not wanted, drops the request); show(verdicts, check) lists them,
// null for none; listed() is settled when the list asked last is shown or dropped; label() puts
// up the list's words. A click on a ring puts it in the ring's field and calls changed().
"use strict";

function KarvestoFits(app, ring, changed, panel) {
  const { karvesto, checks, fmt } = app;
  const { rings, conditions } = karvesto.tables;
  const $ = (id) => document.getElementById(id);
  const { sizeText } = ring;

  function text(tag, content, className) {
    const element = document.createElement(tag);
    element.textContent = content;
    if (className) element.className = className;
    return element;
  }

  // The rings that fit and stay cool are computed in the worker (each ring run to its temperature
  // takes a while), so that a key's work stays the report and the panel; the latest request wins,
  // and an answer for a panel that no longer stands is not shown.
  let asked = 0; // the latest request
  let answered = 0; // the latest request answered or dropped
  const whenListed = [];
  const settleListed = () => {
    while (whenListed.length) whenListed.shift()();
  };
  function listSoon(wanted) {
    const id = ++asked;
    const shown = panel();
    if (!wanted || !shown) {
      answered = id;
      settleListed();
      return;
    }
    const design = shown.design;
    app
      .ask({ kind: "cool", inputs: Array.from(design.values), conditions: shown.conditions })
      .then((answer) => {
        if (id !== asked) return;
        answered = id;
        const now = panel();
        if (now && now.design === design && answer.verdicts) showFits(answer.verdicts, now.check);
        settleListed();
      });
  }

  // One Tab stop for the whole list: the chosen ring's button (or the first) takes it, the arrow
  // keys, Home and End move within the list.
  const list = $("fits");
  const buttons = new Map(); // catalogue index -> button
  function button(index) {
    if (buttons.has(index)) return buttons.get(index);
    const b = document.createElement("button");
    b.type = "button";
    b.tabIndex = -1;
    b.dataset.ring = String(index);
    const name = text("span", rings[index].name, "ring-name");
    const size = text("span", "", "small");
    b.append(name, " ", size);
    // The choice is shown in the ring field; the focus stays on the button, and the button in its
    // place on the screen while the panel above it grows with the ring's rows.
    b.addEventListener("click", () => {
      const before = b.getBoundingClientRect().top;
      ring.field.value = ring.text(index);
      changed();
      window.scrollBy(0, b.getBoundingClientRect().top - before);
    });
    buttons.set(index, b);
    return b;
  }
  list.addEventListener("keydown", (event) => {
    const all = [...list.children];
    const at = all.indexOf(document.activeElement);
    if (at < 0) return;
    const next = {
      ArrowRight: at + 1,
      ArrowDown: at + 1,
      ArrowLeft: at - 1,
      ArrowUp: at - 1,
      Home: 0,
      End: all.length - 1,
    }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    const to = all[Math.max(0, Math.min(all.length - 1, next))];
    for (const b of all) b.tabIndex = b === to ? 0 : -1;
    to.focus();
  });

  // The order of the list: smallest first (the module's), or least loss first.
  const sortBy = $("fits-sort");
  sortBy.append(new Option("", "size"), new Option("", "loss"));
  sortBy.addEventListener("change", () => {
    app.keepFragment({ order: sortBy.value === "size" ? null : sortBy.value });
    const shown = panel();
    if (shown && shown.verdicts) showFits(shown.verdicts, shown.check);
  });
  if (app.fragment().order === "loss") sortBy.value = "loss";
  // Which condition each other ring misses, when asked.
  const missList = $("fits-others");
  missList.addEventListener("toggle", () => missList.open && listOthers());
  function listOthers() {
    const w = app.words().build;
    const shown = panel();
    const missed = shown && shown.verdicts ? shown.verdicts.filter((v) => v.miss !== null) : [];
    missList.querySelector("ul").replaceChildren(
      ...missed.map((v) => {
        const r = rings[v.index];
        const size = `${sizeText(r.od, r.id, r.h)} ${w.mm}`;
        return text("li", `${r.name} (${size}): ${(w.missOne || w.missWords)[v.miss]}`);
      }),
    );
  }

  // `verdicts`: every ring with the first condition it misses (the module's verdicts,
  // model/construction/ring_choice.h).
  function showFits(verdicts, check) {
    const w = app.words().build;
    const shown = panel();
    if (shown) shown.verdicts = verdicts;
    if (!verdicts) {
      $("fits-count").textContent = "";
      list.replaceChildren();
      missList.hidden = true;
      return;
    }
    let fits = verdicts.filter((v) => v.miss === null);
    const held = (name) => shown.conditions[conditions.findIndex((c) => c.name === name)];
    const limits = {
      rise: fmt(held("rise-limit")),
      fill: fmt(held("fill-limit")),
      low: fmt(held("band-low")),
      high: fmt(held("band-high")),
      tolerance: app.near(held("voltage-tolerance") * 100),
    };
    // Every condition a ring that fits meets, in the module's order of its misses.
    const passes = karvesto.tables.ringMisses.map((miss) =>
      w.pass[miss] ? w.pass[miss](limits) : miss,
    );
    let count;
    if (shown.noBuild) {
      count = w.noFitBuild(w.noBuildWhat[shown.noBuild], w.noBuildWhy[shown.noBuildWhy]);
    } else if (check && verdicts.every((v) => v.miss === "limit")) {
      count = w.noFitCheck(app.words().check[checks[check]]);
    } else {
      count = w.fitCount(fits.length, rings.length, passes);
      const counts = new Map();
      for (const v of verdicts)
        if (v.miss !== null) counts.set(v.miss, (counts.get(v.miss) || 0) + 1);
      const parts = karvesto.tables.ringMisses
        .filter((miss) => counts.has(miss))
        .map((miss) => w.causeCount(counts.get(miss), w.missWords[miss]));
      if (parts.length) count += ` ${w.fitOthers(parts)}`;
    }
    $("fits-count").textContent = count;
    missList.hidden = shown.noBuild !== null || fits.length === verdicts.length;
    if (missList.open) listOthers();
    if (shown.noBuild) fits = [];
    if (sortBy.value === "loss") fits = [...fits].sort((a, b) => a.loss - b.loss);
    const chosen = shown.ring && shown.ring.index;
    const listed = fits.map(({ index, temperature, efficiency, loss }) => {
      const b = button(index);
      const r = rings[index];
      b.dataset.size = sizeText(r.od, r.id, r.h);
      const label = w.fitLabel(
        `${b.dataset.size} ${w.mm}`,
        app.tick(temperature),
        app.tick(efficiency),
        app.tick(loss),
      );
      if (b.lastChild.textContent !== label) b.lastChild.textContent = label;
      b.dataset.temperature = String(temperature);
      b.dataset.loss = String(loss);
      const pressed = String(index === chosen);
      if (b.getAttribute("aria-pressed") !== pressed) b.setAttribute("aria-pressed", pressed);
      return b;
    });
    // The buttons are moved only when the rings listed are others than those shown.
    const same =
      listed.length === list.children.length && listed.every((b, k) => list.children[k] === b);
    const focused = list.contains(document.activeElement) ? document.activeElement : null;
    if (!same) list.replaceChildren(...listed);
    if (focused && focused !== document.activeElement && list.contains(focused))
      focused.focus({ preventScroll: true });
    const stop =
      listed.find((b) => b.tabIndex === 0 && b.getAttribute("aria-pressed") === "true") ||
      listed.find((b) => b.getAttribute("aria-pressed") === "true") ||
      listed.find((b) => b.tabIndex === 0) ||
      listed[0];
    for (const b of listed)
      if (b.tabIndex !== (b === stop ? 0 : -1)) b.tabIndex = b === stop ? 0 : -1;
  }

  function label() {
    const w = app.words().build;
    sortBy.options[0].textContent = w.sortSize;
    sortBy.options[1].textContent = w.sortLoss;
    missList.querySelector("summary").textContent = w.othersTitle;
  }

  return {
    listSoon,
    show: showFits,
    // Settled when the rings that fit are listed.
    listed: () =>
      new Promise((resolve) => (answered !== asked ? whenListed.push(resolve) : resolve())),
    label,
  };
}
