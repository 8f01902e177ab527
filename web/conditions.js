// The conditions the "to build" panel's design is built in (build.js): one field per condition of
// the module's table (the ferrite, picked from the module's ferrite table, the ambient
// temperature, the limit of the temperature rise, the current density and the fill limit), each
// read by the module as karvesto2inv-sweep reads its option of that name. A condition the module
// refuses is the field's message with the module's words.
//
// KarvestoConditions(app, changed) returns {all, caption, textOf, defaultText, show, read, args,
// chooseMaterial, label}: all the fields, each {condition, field, caption, key} (key its part of
// the address fragment); caption(condition) its caption in the page's language; textOf(c) the text
// of field c and defaultText(condition) the default's; show(c, typed) puts a text in field c;
// read() the conditions as the module takes them, {conditions} or {problem, message, field};
// args(skip) the sweep's options of the fields that are not their defaults, but those named in
// `skip`; chooseMaterial(name) picks the ferrite; label() puts up the captions. changed() is
// called after each edit of a field.
"use strict";

function KarvestoConditions(app, changed) {
  const { karvesto, fmt } = app;
  const { conditions, ferrites } = karvesto.tables;
  const $ = (id) => document.getElementById(id);

  // The conditions' fields, one per condition of the module's table: the ferrite a choice of the
  // ferrite table, the others numbers. Each keeps its text in the fragment under its key.
  const MATERIAL = "material";
  const keyOf = (condition) => (condition.name === "fill-limit" ? "fill" : condition.name);
  const defaultText = (condition) =>
    condition.name === MATERIAL ? ferrites[condition.value].name : fmt(condition.value);
  const unknownMaterial = { text: null };
  // A condition's caption in the page's language: its label and its unit, as the module has them.
  const conditionCaption = (condition) => {
    const lang = app.lang();
    const unit = condition[`unit_${lang}`];
    return unit === "" ? condition[`label_${lang}`] : `${condition[`label_${lang}`]}, ${unit}`;
  };
  const conditionFields = conditions.map((condition) => {
    const label = document.createElement("label");
    const caption = document.createElement("span");
    let field;
    if (condition.name === MATERIAL) {
      field = document.createElement("select");
      for (const ferrite of ferrites)
        field.append(new Option(`${ferrite.name} (${ferrite.maker})`, ferrite.name));
    } else {
      field = document.createElement("input");
      field.inputMode = "decimal";
      field.dir = "ltr";
      field.spellcheck = false;
      field.autocapitalize = "off";
    }
    field.id = condition.name === "fill-limit" ? "fill-limit" : `condition-${condition.name}`;
    label.append(caption, " ", field);
    $("conditions").append(label);
    field.addEventListener(condition.name === MATERIAL ? "change" : "input", () => {
      if (condition.name === MATERIAL) unknownMaterial.text = null;
      else app.pointForComma(field);
      changed();
    });
    return { condition, field, caption, key: keyOf(condition) };
  });
  // The text of a condition's field; a ferrite the fragment names that the table has not is kept
  // as its text until another is chosen.
  const fieldText = ({ condition, field }) =>
    condition.name === MATERIAL && field.value === "" && unknownMaterial.text !== null
      ? unknownMaterial.text
      : field.value;
  // `typed` in the field of c, kept as its text when it names a ferrite the table has not.
  function show(c, typed) {
    c.field.value = typed;
    if (c.condition.name === MATERIAL)
      unknownMaterial.text = c.field.value === typed ? null : typed;
  }

  // The conditions as the module takes them, or {problem}: the field's words and the module's.
  function readConditions() {
    const w = app.words().build;
    const values = [];
    for (const c of conditionFields) {
      const typed = fieldText(c);
      const read = karvesto.readCondition(
        c.condition.index,
        c.condition.name === MATERIAL ? typed : typed.trim(),
      );
      if (read.value === undefined) {
        const lang = app.lang();
        const fallback = c.condition.name === MATERIAL ? null : defaultText(c.condition);
        const noun = c.condition[`noun_${lang}`];
        const problem = w.conditionProblem(
          noun.charAt(0).toUpperCase() + noun.slice(1),
          c.condition[`bounds_${lang}`],
          read.error,
          fallback,
        );
        return { problem, message: read.message, field: c.condition.name };
      }
      values.push(read.value);
    }
    return { conditions: values };
  }

  // The sweep's options of the conditions on the fields that are not their defaults, but those
  // named in `skip`.
  function conditionArgs(skip = []) {
    const args = [];
    for (const c of conditionFields) {
      const typed = fieldText(c).trim();
      if (typed !== defaultText(c.condition) && !skip.includes(c.condition.name))
        args.push(`-${c.condition.name}=${typed}`);
    }
    return args;
  }

  // The ferrite named `material` on its field, as if chosen there.
  function chooseMaterial(material) {
    const ferrite = conditionFields.find((c) => c.condition.name === MATERIAL);
    ferrite.field.value = material;
    unknownMaterial.text = null;
  }

  function label() {
    for (const c of conditionFields) c.caption.textContent = conditionCaption(c.condition);
  }

  return {
    all: conditionFields,
    caption: conditionCaption,
    textOf: fieldText,
    defaultText,
    show,
    read: readConditions,
    args: conditionArgs,
    chooseMaterial,
    label,
  };
}
