// The ring core of the "to build" panel (build.js): the field it is typed in, as OD/ID/H in mm or a
// catalogue name, and the catalogue to pick it from. The ring is read by the module's one reader of
// a ring (a catalogue name, also without its blank after the T, OD/ID/H, or К40х24х16 as Russian
// engineers write it; sizes that are a catalogue ring's are that ring), and in Russian the
// catalogue's sizes are shown that way. A ring that cannot exist (a size not finite or not above
// zero, the inner diameter not below the outer) is the field's message with the module's reason.
//
// The catalogue is listed smallest first (by OD, then ID, then H: the module's order, that of the
// sweep's -core all), each ring with its sizes beside its name, which gives them only nominally
// (T 29/19/7.6 is 29.9 × 19 × 7.6 mm). Typing in the search field beside it lists only the rings
// whose name or sizes have a part that starts so ("40/24", "К40х24", "39.88"), the ring chosen
// kept; Enter there chooses the first ring listed.
//
// KarvestoRing(app, changed) returns {field, catalogue, text, sizeText, read, show, label}: field
// and catalogue the two controls; text(i) the text of catalogue ring i; sizeText(od, id, h) a
// ring's sizes as the page's language writes them; read() the field's ring, {ring} (null for
// none) or {problem, message}; show(ring) shows the ring read (as runner.js gives it, or null) as
// the catalogue's choice; label() puts the page's words on the controls. changed() is called
// after each change of the field.
"use strict";

function KarvestoRing(app, changed) {
  const { karvesto, fmt } = app;
  const { rings, ringOrder } = karvesto.tables;
  const $ = (id) => document.getElementById(id);

  // The text of catalogue ring i: its name (every name of the catalogue is unique).
  const ringText = (i) => rings[i].name;
  // The sizes of a ring as the page's language writes them: 40/24/16, or К40×24×16 in Russian.
  const sizeText = (od, id, h) =>
    app.lang() === "ru" ? `К${fmt(od)}×${fmt(id)}×${fmt(h)}` : `${fmt(od)}/${fmt(id)}/${fmt(h)}`;

  // {ring} for a text, read by the module as every face reads a ring (a catalogue name, OD/ID/H or
  // OD×ID×H in mm as engineers write them; null for ""), or {problem, message}: the page's words
  // for the kind of fault and the module's reason.
  function readRing(text) {
    const trimmed = text.trim();
    if (trimmed === "") return { ring: null };
    const read = karvesto.readRing(trimmed);
    if (read.ring) return read;
    const w = app.words().build;
    const problem =
      {
        hole_too_big: w.ringOrder,
        not_finite: w.ringSizes,
        not_positive: w.ringSizes,
        out_of_scale: w.ringScale,
      }[read.error] ?? w.ringProblem;
    return { problem, message: read.message };
  }

  // A text as the search compares it: without blanks, in lower case, without the prefix (T, К)
  // and the unit, the crosses as slashes and a decimal comma as a point.
  const searchForm = (text) =>
    text
      .toLowerCase()
      .replace(/\s+/g, "")
      .replace(/(мм|mm)$/, "")
      .replace(/^[tтkк]/, "")
      .replace(/[хx×*]/g, "/")
      .replace(/,/g, ".");
  // What each ring is found by: its name and its sizes, in the search's form.
  const keys = rings.map((r) => [searchForm(r.name), `${fmt(r.od)}/${fmt(r.id)}/${fmt(r.h)}`]);
  // Whether ring i has a part (its start, or after a slash) that starts as `query` does.
  const matches = (i, query) => keys[i].some((key) => `/${key}`.includes(`/${query}`));

  const ringField = $("ring");
  const catalogue = $("ring-catalogue");
  const search = $("ring-search");
  const count = $("ring-count");
  ringField.spellcheck = false;
  ringField.autocapitalize = "off";
  search.spellcheck = false;
  search.autocapitalize = "off";

  // The rings listed: those the search finds, smallest first, and the ring chosen.
  let listed = [];
  const choiceText = (i) => {
    const r = rings[i];
    return `${r.name} — ${sizeText(r.od, r.id, r.h)} ${app.words().build.mm}`;
  };
  function list() {
    const query = searchForm(search.value);
    const chosen = catalogue.value;
    listed = ringOrder.filter((i) => query === "" || matches(i, query));
    const kept =
      chosen === "" || listed.includes(Number(chosen))
        ? listed
        : ringOrder.filter((i) => listed.includes(i) || i === Number(chosen));
    const typed = new Option(app.words().build.typed, "");
    catalogue.replaceChildren(typed, ...kept.map((i) => new Option(choiceText(i), String(i))));
    catalogue.value = chosen;
    count.textContent =
      query === "" ? "" : app.words().build.ringsFound(listed.length, rings.length);
  }

  ringField.addEventListener("input", changed);
  catalogue.addEventListener("change", () => {
    ringField.value = catalogue.value === "" ? "" : ringText(Number(catalogue.value));
    changed();
  });
  search.addEventListener("input", list);
  search.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || !listed.length) return;
    event.preventDefault();
    ringField.value = ringText(listed[0]);
    changed();
  });
  $("ring-clear").addEventListener("click", () => {
    ringField.value = "";
    changed();
  });

  // The ring read as the catalogue's choice: its row, or the typed one for a ring typed or none.
  function show(ring) {
    const chosen = ring && ring.index !== undefined ? String(ring.index) : "";
    if (catalogue.value === chosen) return;
    catalogue.value = chosen;
    if (catalogue.value !== chosen) {
      // Listed only while chosen: the search leaves it out.
      catalogue.append(new Option("", chosen));
      catalogue.value = chosen;
      list();
    }
  }

  function label() {
    const w = app.words().build;
    ringField.placeholder = w.ringPlaceholder;
    search.placeholder = w.searchPlaceholder;
    list();
  }

  return {
    field: ringField,
    catalogue,
    text: ringText,
    sizeText,
    read: () => readRing(ringField.value),
    show,
    label,
  };
}
