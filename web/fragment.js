// The "to build" panel's part of the address fragment (build.js; page.js keeps the fragment):
// "core=" a catalogue ring by its name ("T 40/24/16", "T 76/38/13.6~2") or a typed one as typed
// ("40/24/15", "К40х24х16"); "fill=" the fill limit and each other condition by its name
// ("material=N97", "ambient=25"), each only when it is not the default. The order of the rings
// that fit, "order=loss", is the list's (fits.js).
//
// KarvestoBuildFragment(app, ring, conditions, changed), for the ring's controls (ring.js) and the
// conditions' fields (conditions.js), returns {read, keep}: read() puts the fragment's texts in the
// fields, keep() the fields' texts in the fragment. When the address changes to texts other than
// the fields', they are read and changed() is called.
"use strict";

function KarvestoBuildFragment(app, ring, conditions, changed) {
  const ringField = ring.field;
  const { defaultText, textOf: fieldText } = conditions;

  // The state: the texts of the fields, as the fragment has them.
  function fromFragment() {
    const parts = app.fragment();
    ringField.value = parts.core ?? "";
    for (const c of conditions.all) conditions.show(c, parts[c.key] ?? defaultText(c.condition));
  }
  function toFragment() {
    const parts = { core: ringField.value.trim() === "" ? null : ringField.value.trim() };
    for (const c of conditions.all) {
      const typed = fieldText(c);
      parts[c.key] = typed.trim() === defaultText(c.condition) ? null : typed;
    }
    app.keepFragment(parts);
  }

  function followFragment() {
    const parts = app.fragment();
    const same =
      (parts.core ?? "") === ringField.value.trim() &&
      conditions.all.every((c) => (parts[c.key] ?? defaultText(c.condition)) === fieldText(c));
    if (same) return;
    fromFragment();
    changed();
  }
  window.addEventListener("hashchange", followFragment);
  app.onAddress(followFragment);

  return { read: fromFragment, keep: toFragment };
}
