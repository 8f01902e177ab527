// The ring core of the "to build" panel (build.js): the field it is typed in, as OD/ID/H in mm or a
// catalogue name, and the catalogue to pick it from. The ring is read by the module's one reader of
// a ring (a catalogue name, OD/ID/H, or К40х24х16 as Russian engineers write it), and in Russian
// the catalogue's sizes are shown that way. A ring that cannot exist (a size not finite or not
// above zero, the inner diameter not below the outer) is the field's message with the module's
// reason.
//
// KarvestoRing(app, changed) returns {field, catalogue, text, sizeText, read, label}: field and
// catalogue the two controls; text(i) the text of catalogue ring i; sizeText(od, id, h) a ring's
// sizes as the page's language writes them; read() the field's ring, {ring} (null for none) or
// {problem, message}; label() puts the page's words on the controls. changed() is called after
// each change of the field.
"use strict";

function KarvestoRing(app, changed) {
  const { karvesto, fmt } = app;
  const { rings } = karvesto.tables;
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

  const ringField = $("ring");
  const catalogue = $("ring-catalogue");
  catalogue.append(new Option("", ""));
  for (const ring of rings) catalogue.append(new Option(ring.name, String(ring.index)));
  ringField.spellcheck = false;
  ringField.autocapitalize = "off";

  ringField.addEventListener("input", changed);
  catalogue.addEventListener("change", () => {
    ringField.value = catalogue.value === "" ? "" : ringText(Number(catalogue.value));
    changed();
  });
  $("ring-clear").addEventListener("click", () => {
    ringField.value = "";
    changed();
  });

  function label() {
    const w = app.words().build;
    catalogue.options[0].textContent = w.typed;
    ringField.placeholder = w.ringPlaceholder;
  }

  return {
    field: ringField,
    catalogue,
    text: ringText,
    sizeText,
    read: () => readRing(ringField.value),
    label,
  };
}
