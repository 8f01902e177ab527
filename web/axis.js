// One axis of a grid as the page's controls: an input, its scale, from, to and the points per
// decade (logarithmic) or the step (linear). It reads as the value of one option of
// karvesto2inv-sweep, "dec:FROM:TO:N" or "lin:FROM:TO:STEP", and the module counts its points.
// Its range starts around the design on the form: a decade each side of a positive value on a
// logarithmic scale, else from zero to twice the value.
//
// KarvestoAxis(app, box, id, {input, onChange, most, caption}) builds the controls in `box`, with
// ids `${id}-input`, `${id}-scale`, `${id}-from`, `${id}-to`, `${id}-step`, `${id}-count`; the
// choice of the input is captioned by the page's word `caption`, and each of its fields is named
// for a screen reader with the page's word `title` (which chart, which axis) before its own
// caption. text() is the axis as the address keeps it, "f:log:5000:500000:50"; setText(text) shows
// such a text, false when it names no input.
"use strict";

function KarvestoAxis(app, box, id, { input, onChange, most, caption, title }) {
  const { inputs, karvesto, fmt } = app;

  function control(tag, key, extra) {
    const label = document.createElement("label");
    const word = document.createElement("span");
    const element = document.createElement(tag);
    element.id = `${id}-${key}`;
    Object.assign(element, extra);
    label.append(word, element);
    box.append(label);
    return { label, word, element };
  }
  const choice = control("select", "input", {});
  const scale = control("select", "scale", {});
  const textField = { spellcheck: false, inputMode: "decimal", autocapitalize: "off", dir: "ltr" };
  const from = control("input", "from", textField);
  const to = control("input", "to", textField);
  const step = control("input", "step", textField);
  const count = document.createElement("output");
  count.id = `${id}-count`;
  count.className = "small";
  box.append(count);

  for (const row of inputs) choice.element.append(new Option("", String(row.index)));
  for (const value of ["log", "lin"]) scale.element.append(new Option("", value));
  choice.element.value = String(input);

  // A decimal text times ten to the `shift`: "0.7" and -1 give "0.07".
  function shifted(x, shift) {
    const [mantissa, exponent] = fmt(x).split("e");
    return fmt(Number(`${mantissa}e${Number(exponent || 0) + shift}`));
  }
  // A round step near `span` / 200: 1, 2 or 5 times a power of ten.
  function roundStep(span) {
    const raw = Math.abs(span) / 200;
    const power = Math.pow(10, Math.floor(Math.log10(raw)));
    const m = raw / power;
    const nice = m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10;
    return fmt(Number(`${nice}e${Math.round(Math.log10(power))}`));
  }

  // The range around the design's value of the chosen input.
  function reset() {
    const i = Number(choice.element.value);
    const design = app.design();
    const value = design ? design.values[i] : inputs[i].value;
    if (value > 0 && Number.isFinite(value)) {
      scale.element.value = "log";
      from.element.value = shifted(value, -1);
      to.element.value = shifted(value, 1);
      step.element.value = "50";
    } else {
      scale.element.value = "lin";
      const top = Number.isFinite(value) && value !== 0 ? Math.abs(value) * 2 : 1;
      from.element.value = Number.isFinite(value) && value < 0 ? fmt(-top) : "0";
      to.element.value = fmt(top);
      step.element.value = roundStep(top);
    }
  }

  function label() {
    const w = app.words();
    choice.word.textContent = w[caption];
    scale.word.textContent = w.scale;
    from.word.textContent = w.from;
    to.word.textContent = w.to;
    step.word.textContent = scale.element.value === "log" ? w.perDecade : w.step;
    for (const part of [choice, scale, from, to, step])
      part.element.setAttribute("aria-label", `${w[title]}: ${part.word.textContent}`);
    for (const option of choice.element.options) {
      const row = inputs[Number(option.value)];
      // The option and its unit first: on a narrow screen only the end of the name is cut.
      option.textContent = app.unitOf(row)
        ? `${row.name}, ${app.unitOf(row)} — ${app.nameOf(row)}`
        : `${row.name} — ${app.nameOf(row)}`;
    }
    scale.element.options[0].textContent = w.log;
    scale.element.options[1].textContent = w.linear;
  }

  // {input, text, count, from, to, log} or {problem}, with `many` where the axis is sound but has
  // more points than `most`.
  function read() {
    const w = app.words();
    const i = Number(choice.element.value);
    const log = scale.element.value === "log";
    const numbers = [];
    for (const [field, what] of [
      [from.element, w.from],
      [to.element, w.to],
    ]) {
      if (field.value.trim() === "") return { problem: w.plotProblem.empty(what) };
      const parsed = karvesto.parseValue(i, field.value);
      if (parsed.error) return { problem: w.plotProblem.number(what) };
      numbers.push(parsed.value);
    }
    if (numbers[0] === numbers[1]) return { problem: w.plotProblem.same };
    if (log && !(numbers[0] > 0 && numbers[1] > 0)) return { problem: w.plotProblem.positive };
    if (step.element.value.trim() === "")
      return { problem: w.plotProblem.empty(log ? w.perDecade : w.step) };
    const range = `${from.element.value}:${to.element.value}:${step.element.value}`;
    const text = `${log ? "dec" : "lin"}:${range}`;
    const axis = karvesto.axis(i, text);
    // The module's message is English: in Russian it stands quoted as the program's.
    if (axis.message !== undefined) {
      const theirs = w.programSays(axis.message).join("");
      return { problem: log ? `${w.plotProblem.count} (${theirs})` : theirs };
    }
    if (axis.count < 2) return { problem: w.plotProblem.few };
    if (axis.count > most) return { problem: w.plotProblem.many(most), many: true };
    return { input: i, text, count: axis.count, from: numbers[0], to: numbers[1], log };
  }

  function showCount(axis) {
    count.value = axis.count ? app.words().points(axis.count) : "";
  }

  choice.element.addEventListener("change", () => {
    reset();
    label();
    onChange();
  });
  scale.element.addEventListener("change", () => {
    const i = Number(choice.element.value);
    const low = karvesto.parseValue(i, from.element.value).value;
    const high = karvesto.parseValue(i, to.element.value).value;
    if (scale.element.value === "log") step.element.value = "50";
    else if (Number.isFinite(low) && Number.isFinite(high) && low !== high)
      step.element.value = roundStep(high - low);
    label();
    onChange();
  });
  for (const { element } of [from, to, step]) {
    element.addEventListener("input", () => {
      app.pointForComma(element);
      onChange();
    });
  }
  app.onLanguage(label);

  // The axis as the address keeps it: the input's name, the scale, from, to and the step.
  const text = () =>
    [
      inputs[Number(choice.element.value)].name,
      scale.element.value,
      from.element.value,
      to.element.value,
      step.element.value,
    ].join(":");
  function setText(kept) {
    const [name, scaleText, ...numbers] = kept.split(":");
    const i = inputs.findIndex((row) => row.name === name);
    if (i < 0 || numbers.length !== 3 || !["log", "lin"].includes(scaleText)) return false;
    choice.element.value = String(i);
    scale.element.value = scaleText;
    [from.element.value, to.element.value, step.element.value] = numbers;
    label();
    return true;
  }

  return {
    read,
    text,
    setText,
    reset,
    label,
    showCount,
    input: () => Number(choice.element.value),
    setInput(i) {
      choice.element.value = String(i);
      reset();
      label();
    },
  };
}
