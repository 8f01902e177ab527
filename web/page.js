// The page: a form of the design's inputs, the report karvesto2inv writes for them, the equivalent
// shell command, what to build on a ring core (build.js), a plot of results over one input
// (plot.js) and a feasibility map over two (map.js), all computed by the WebAssembly module
// (runner.js): one instance here for the form and the report, one in a worker (worker.js) for grids
// and tables. Everything the module writes is shown as text, never parsed as HTML, and nothing the
// module knows is read back from its text.
//
// The design is the query string: its pairs, in order, are the arguments, "name=value" standing for
// "-name=value" and a bare "name" for "-name". The fields show what the program reads from them;
// editing a field changes the pair the program read that input from (or adds one where the options
// end) and brings the address up to date at once. The fragment holds what is the page's own, never
// the program's: parts joined by "&", the language ("en" or "ru"; without it, the browser's), the
// "to build" panel's ring, conditions and order (fragment.js, fits.js), and the view of the plot
// and the map once changed (plot.js, map.js), as "#en&core=40/24/15&colour=n1". Edits replace the
// history's entry; loading a picked design (app.load) and Reset add one, so Back returns the design
// they replaced.
"use strict";

(async () => {
  const $ = (id) => document.getElementById(id);

  // ---- The module: one instance here, one in the worker ----

  const packed = Uint8Array.from(atob($("module").textContent.trim()), (c) => c.charCodeAt(0));
  const unpacked = await new Response(
    new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip")),
  ).arrayBuffer();
  const compiled = await WebAssembly.compile(unpacked);
  const karvesto = KarvestoModule.create(compiled);
  const { inputs, results, options, checks } = karvesto.tables;
  const fmt = (x) => karvesto.formatNumber(x);

  const worker = new Worker(
    URL.createObjectURL(new Blob([$("worker-source").textContent], { type: "text/javascript" })),
  );
  worker.postMessage({ module: compiled });
  let asked = 0;
  const waiting = new Map();
  worker.onmessage = ({ data }) => {
    const done = waiting.get(data.id);
    waiting.delete(data.id);
    if (done) done(data);
  };
  // One request to the worker; the answer as a promise.
  function ask(message) {
    const id = ++asked;
    return new Promise((resolve) => {
      waiting.set(id, resolve);
      worker.postMessage({ id, ...message });
    });
  }

  // ---- Language ----

  let lang = "en";
  function chooseLanguage() {
    const asked = fragment().lang;
    if (asked) return asked;
    for (const tag of navigator.languages || [navigator.language || "en"]) {
      const base = String(tag).toLowerCase().split("-")[0];
      if (base === "ru" || base === "en") return base;
    }
    return "en";
  }
  const words = () => KarvestoWords[lang];
  const nameOf = (row) => row[lang];
  const unitOf = (row) => row[`unit_${lang}`];
  // "name, unit" of an input or a result, in the page's language.
  const caption = (row) => (unitOf(row) ? `${nameOf(row)}, ${unitOf(row)}` : nameOf(row));
  // A text as a sentence: a full stop at its end, unless it ends in one ("12 вит.").
  const sentence = (text) => (text.endsWith(".") ? text : `${text}.`);
  // A value with its unit: "24 V".
  const withUnit = (x, row) => (unitOf(row) ? `${fmt(x)} ${unitOf(row)}` : fmt(x));
  // A number as an engineer reads it: a whole number as it is, else to four significant digits
  // (1.2619565217391304 reads 1.262, 19905.358527674864 reads 19910), by the number rule; the
  // exact value is fmt's.
  const near = (x) =>
    Number.isInteger(x) || !Number.isFinite(x) ? fmt(x) : fmt(Number(x.toPrecision(4)));
  // A value with its unit as near reads it: "1.262 A".
  const nearUnit = (x, row) => (unitOf(row) ? `${near(x)} ${unitOf(row)}` : near(x));
  // A number on an axis: four significant digits, an exponent outside 0.001 to 99999; never a
  // bare 0 for a value that is not zero.
  function tick(x) {
    if (x === null || x === undefined) return "";
    if (x === 0 || !Number.isFinite(x)) return fmt(x);
    const magnitude = Math.abs(x);
    if (magnitude >= 1e-3 && magnitude < 1e5) return String(Number(x.toPrecision(4)));
    const [mantissa, exponent] = x.toExponential(3).split("e");
    const e = Number(exponent);
    const sign = e < 0 ? "-" : "+";
    return `${String(Number(mantissa))}e${sign}${String(Math.abs(e)).padStart(2, "0")}`;
  }
  // The labels of one axis's ticks in one notation: all plain, or all with an exponent when any
  // needs one.
  function ticks(values) {
    const exponent = values.some(
      (x) => Number.isFinite(x) && x !== 0 && (Math.abs(x) < 1e-3 || Math.abs(x) >= 1e5),
    );
    return values.map((x) => {
      if (x === null || x === undefined) return "";
      if (!exponent || x === 0 || !Number.isFinite(x))
        return x === 0 || !Number.isFinite(x) ? fmt(x) : String(Number(x.toPrecision(4)));
      const [mantissa, e] = x.toExponential(3).split("e");
      const sign = Number(e) < 0 ? "-" : "+";
      return `${String(Number(mantissa))}e${sign}${String(Math.abs(Number(e))).padStart(2, "0")}`;
    });
  }
  // Round values between low and high for an axis's ticks, at most about `most` and at least two:
  // 1, 2 or 5 times a power of ten apart on a linear axis; powers of ten on a logarithmic one (with
  // 2 and 5 times them where a decade or less is shown, and a linear axis's where even those are
  // fewer than two).
  function roundTicks(low, high, log, most) {
    if (!(Number.isFinite(low) && Number.isFinite(high)) || low === high) return [];
    if (low > high) [low, high] = [high, low];
    const clean = (x) => Number(x.toPrecision(12));
    if (log && low > 0) {
      const first = Math.ceil(Math.log10(low) - 1e-9);
      const last = Math.floor(Math.log10(high) + 1e-9);
      const every = Math.max(1, Math.ceil((last - first + 1) / most));
      const found = [];
      for (let e = first; e <= last; e += every) found.push(clean(Math.pow(10, e)));
      if (found.length >= 2) return found;
      const more = [];
      for (let e = first - 1; e <= last; ++e) {
        for (const m of [1, 2, 5]) {
          const x = clean(m * Math.pow(10, e));
          if (x >= low * (1 - 1e-12) && x <= high * (1 + 1e-12)) more.push(x);
        }
      }
      if (more.length >= 2) return more;
    }
    // A linear axis, or a logarithmic one whose range holds fewer than two of 1, 2 and 5 times a
    // power of ten: the round values of a linear axis, as readable over so short a range.
    const raw = (high - low) / Math.max(1, most);
    const power = Math.pow(10, Math.floor(Math.log10(raw)));
    const steps = [0.1, 0.2, 0.5, 1, 2, 5, 10].map((m) => m * power);
    let at = steps.findIndex((x) => x >= raw * (1 - 1e-9));
    // A step so wide that fewer than two of its values fall in the range gives way to the next
    // smaller one: every axis gets at least two round labels.
    for (; at >= 0; --at) {
      const step = steps[at];
      const found = [];
      for (let k = Math.ceil(low / step - 1e-9); k * step <= high + step * 1e-9; ++k)
        found.push(clean(k * step));
      if (found.length >= 2 || at === 0) return found;
    }
    return [];
  }
  // Whether a scale of values from low to high is logarithmic: all above zero, over two decades.
  const spansDecades = (low, high) => low > 0 && high / low >= 100;
  // uPlot's splits of a chart's axis on round values, about one per 60 pixels.
  function roundSplits(u, axisIndex, min, max) {
    const scale = axisIndex === 0 ? "x" : "y";
    const log = u.scales[scale].distr === 3;
    const room = axisIndex === 0 ? u.bbox.width : u.bbox.height;
    const found = roundTicks(min, max, log, Math.max(2, Math.floor(room / devicePixelRatio / 60)));
    return found.length >= 2 ? found : [min, max];
  }
  const languageListeners = [];
  const designListeners = [];
  const addressListeners = [];

  // ---- The arguments and the address ----

  function decode(text) {
    try {
      return decodeURIComponent(text);
    } catch {
      return text;
    }
  }

  // [[name, value or null], ...] from a query string such as "?f=50000&a=1.2".
  function pairsFromQuery(query) {
    return query
      .replace(/^\?/, "")
      .split("&")
      .filter((part) => part !== "")
      .map((part) => {
        const at = part.indexOf("=");
        return at < 0
          ? [decode(part), null]
          : [decode(part.slice(0, at)), decode(part.slice(at + 1))];
      });
  }

  // Percent-encoding that leaves the characters a query may hold as they are, except "+", which
  // many readers take for a blank.
  function encode(text) {
    return encodeURIComponent(text).replace(/%(3A|2F|3F|2C|40|21|2A|27|28|29)/g, (m, hex) =>
      String.fromCharCode(parseInt(hex, 16)),
    );
  }

  function queryFromPairs(pairs) {
    const parts = pairs.map(([name, value]) =>
      value === null ? encode(name) : `${encode(name)}=${encode(value)}`,
    );
    return parts.length ? `?${parts.join("&")}` : "";
  }

  // ---- The fragment: the page's own state ----

  // {lang, ...}: the language, or null when the fragment has none, and the text of every other
  // part "key=value" by its key.
  function fragment() {
    const parts = { lang: null };
    for (const part of location.hash.replace(/^#/, "").split("&")) {
      const at = part.indexOf("=");
      if (part === "en" || part === "ru") parts.lang = part;
      else if (at > 0) parts[decode(part.slice(0, at))] = decode(part.slice(at + 1));
    }
    return parts;
  }
  // The fragment of the language and of `parts` ({key: text or null (left out)}, in their order).
  function fragmentText(language, parts) {
    const texts = language ? [language] : [];
    for (const [key, value] of Object.entries(parts))
      if (value !== null && value !== undefined) texts.push(`${encode(key)}=${encode(value)}`);
    return texts.length ? `#${texts.join("&")}` : "";
  }
  // The parts of the fragment named in `parts` take their texts (null leaves one out), in the
  // order of `parts`; the others follow as they were, and the language links keep them all.
  function keepFragment(parts) {
    const { lang: language, ...kept } = fragment();
    parts = { ...parts };
    for (const [key, value] of Object.entries(kept)) if (!(key in parts)) parts[key] = value;
    const hash = fragmentText(language, parts);
    if (hash !== location.hash && !(hash === "" && location.hash === "#")) {
      history.replaceState(null, "", `${location.pathname}${location.search}${hash}`);
    }
    for (const link of document.querySelectorAll("#languages a")) {
      link.setAttribute("href", fragmentText(link.hreflang, parts));
    }
  }

  const argument = ([name, value]) => (value === null ? `-${name}` : `-${name}=${value}`);

  // A word the shell takes literally, in single quotes where needed.
  function shellQuote(word) {
    if (/^[A-Za-z0-9_.,:\/=+%@-]+$/.test(word)) return word;
    return `'${word.replace(/'/g, "'\\''")}'`;
  }

  let pairs = pairsFromQuery(location.search);
  let reading = null; // karvesto2inv's reading of the arguments of `pairs`

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  // The text of option o's value as the program read it, or undefined when not read.
  function readText(o) {
    const source = reading.options[o];
    if (source.argument < 0) return undefined;
    const bytes = encoder.encode(argument(pairs[source.argument]));
    return decoder.decode(bytes.subarray(source.offset, source.offset + source.size));
  }

  // The pair option o's value comes from: read by the program, or else (after an error ended the
  // reading) the last pair of that name. -1 when none.
  function pairOf(o) {
    const source = reading.options[o].argument;
    if (source >= 0) return source;
    const name = options[o].name;
    for (let i = pairs.length - 1; i >= 0; --i) if (pairs[i][0] === name) return i;
    return -1;
  }

  // Option o takes the value `value`: in the pair it was read from, or a new pair where the
  // options end.
  function setValue(o, value) {
    const name = options[o].name;
    const at = pairOf(o);
    const source = reading.options[o];
    if (at >= 0 && source.argument === at && source.offset === 0 && at > 0) {
      // The value was an argument of its own after a bare "-name": the two become one.
      pairs.splice(at - 1, 2, [pairs[at - 1][0], value]);
    } else if (at >= 0) {
      pairs[at] = [pairs[at][0], value];
    } else {
      const end = reading.outcome === "ok" ? reading.end : pairs.length;
      pairs.splice(end, 0, [name, value]);
    }
  }

  function keepAddress() {
    const query = queryFromPairs(pairs);
    if (query !== location.search)
      history.replaceState(null, "", `${location.pathname}${query}${location.hash}`);
  }

  // Whether `text` may be a whole number with commas between its thousands ("2,000", "1,000,000"):
  // a comma there is no decimal point to be read silently.
  const mayGroupThousands = (text) => /^[+-]?[1-9]\d*(,\d{3})+$/.test(text);

  // The words for a number typed as `text` whose commas may group thousands: the number written
  // without them, and with a decimal point where a single comma is.
  function thousandsFix(text) {
    const point = text.indexOf(",") === text.lastIndexOf(",") ? text.replace(",", ".") : null;
    return words().fix.thousands(text, text.replaceAll(",", ""), point);
  }

  // Sets the text of `field`, of the same length, its caret kept.
  function retype(field, text) {
    const caret = field.selectionStart;
    field.value = text;
    if (caret !== null) field.setSelectionRange(caret, caret);
  }

  // A decimal comma typed into a number field is a decimal point when it is the only separator
  // and cannot group thousands: 0,5 -> 0.5, but 2,000 stays as typed. A point so made comes back
  // to a comma when the text with it turns out to be a separator of thousands ("2," then "000")
  // or a second point follows ("1,000.5"); the field then gets the program's message for it.
  function pointForComma(field) {
    const text = field.value;
    const before = field.dataset.comma; // the text before the comma made a point, if one was
    if (before !== undefined && text.startsWith(`${before}.`)) {
      const typed = `${before},${text.slice(before.length + 1)}`;
      if (text.indexOf(".") !== text.lastIndexOf(".") || mayGroupThousands(typed)) {
        retype(field, typed);
        delete field.dataset.comma;
      }
      return;
    }
    delete field.dataset.comma;
    const comma = text.indexOf(",");
    if (comma < 0 || text.indexOf(",", comma + 1) >= 0 || text.includes(".")) return;
    if (mayGroupThousands(text)) return;
    retype(field, `${text.slice(0, comma)}.${text.slice(comma + 1)}`);
    field.dataset.comma = text.slice(0, comma);
  }

  // ---- The form ----

  const fields = []; // by option index: {field, message, label}

  function addField(form, option) {
    const row = document.createElement("div");
    row.className = "field";
    const label = document.createElement("label");
    label.htmlFor = `input-${option.name}`;
    const text = document.createElement("span");
    const code = document.createElement("code");
    code.textContent = `-${option.name}`;
    label.append(text, " ", code);
    const field = document.createElement("input");
    field.id = `input-${option.name}`;
    field.name = option.name;
    field.spellcheck = false;
    field.autocapitalize = "off";
    field.inputMode = option.index < inputs.length ? "decimal" : "text";
    field.dir = "ltr";
    const message = document.createElement("div");
    message.className = "message";
    message.id = `message-${option.name}`;
    field.setAttribute("aria-describedby", message.id);
    field.addEventListener("input", () => {
      // Blanks around a typed number are not part of it (an address keeps its arguments exactly).
      if (option.index < inputs.length) pointForComma(field);
      setValue(option.index, option.index < inputs.length ? field.value.trim() : field.value);
      update();
    });
    row.append(label, field, message);
    form.append(row);
    fields[option.index] = { field, message, label: text };
  }

  const form = $("inputs");
  for (const option of options) addField(form, option);
  form.addEventListener("submit", (event) => event.preventDefault());

  function labelFields() {
    options.forEach((option, o) => {
      fields[o].label.textContent = o < inputs.length ? caption(inputs[o]) : words().docLabel;
      fields[o].field.title = o < inputs.length ? "" : words().docHint;
    });
  }

  // `all`: also the field being typed in (after the address changed under it).
  function fillFields(all = false) {
    options.forEach((option, o) => {
      const { field } = fields[o];
      let shown = readText(o);
      if (shown === undefined) {
        const at = pairOf(o);
        shown = at >= 0 ? (pairs[at][1] ?? "") : o < inputs.length ? fmt(inputs[o].value) : "";
      }
      if (field.value !== shown && (all || document.activeElement !== field)) field.value = shown;
    });
  }

  // ---- The report ----

  let lastValid = "";
  let statusTimer = 0;

  // The report's text, the line of a failed limit check (the last the report has) marked.
  function showReport(element, text, limitLine) {
    if (!limitLine) {
      element.textContent = text;
      return;
    }
    const cut = text.lastIndexOf("\n", text.length - 2) + 1;
    const mark = document.createElement("strong");
    mark.className = "limit";
    mark.textContent = text.slice(cut);
    element.replaceChildren(document.createTextNode(text.slice(0, cut)), mark);
  }

  // The design the program reads: {valid, values, given (by input), check}.
  let design = null;

  function update() {
    const args = pairs.map(argument);
    reading = karvesto.readArguments(args);
    const run = karvesto.report(args);
    const valid = reading.outcome === "ok" && run.status === 0;
    const isReport = valid && !reading.help;
    const check = isReport ? karvesto.compute(reading.values).check : 0;
    showReport($("report"), run.stdout, check !== 0);
    $("error").textContent =
      run.stderr === "" ? "" : run.stderr.slice(0, run.stderr.indexOf("\n") >>> 0);
    if (isReport) lastValid = run.stdout;
    const showLast = run.status !== 0 && lastValid !== "";
    $("last-valid").hidden = !showLast;
    if (showLast && $("last-report").textContent !== lastValid)
      $("last-report").textContent = lastValid;

    options.forEach((option, o) => {
      const { field, message } = fields[o];
      const bad = reading.outcome === "error" && reading.concerns === o;
      if (field.getAttribute("aria-invalid") !== String(bad))
        field.setAttribute("aria-invalid", String(bad));
      if (!bad) {
        if (message.firstChild) message.replaceChildren();
        return;
      }
      const value = readText(o);
      const fix = document.createElement("span");
      fix.textContent =
        value === ""
          ? words().fix.empty
          : value !== undefined && mayGroupThousands(value)
            ? thousandsFix(value)
            : value !== undefined && value.includes(",")
              ? words().fix.comma
              : words().fix[reading.valueError];
      const theirs = document.createElement("span");
      theirs.lang = "en";
      theirs.className = "theirs";
      theirs.textContent = reading.message;
      // The program's message is English; in Russian it stands quoted as the program's.
      message.replaceChildren(fix, " ", ...words().programSays(theirs));
    });
    fillFields();
    $("command").value = ["karvesto2inv", ...args].map(shellQuote).join(" ");
    design = {
      valid: reading.outcome === "ok",
      // The field the program's message is about, or -1 when it is about no field.
      concerns: reading.outcome === "error" ? reading.concerns : -1,
      values: reading.values,
      given: inputs.map((input, i) => reading.options[i].argument >= 0),
      check,
    };
    // The address, the plot, the map and the spoken line follow in a microtask: after this event's
    // handler, before any other task, so that leaving the page cannot lose the edit.
    if (!following) {
      following = true;
      queueMicrotask(follow);
    }
    return run;
  }

  let following = false;
  function follow() {
    following = false;
    keepAddress();
    // The line said for an earlier design goes at once; the new one follows when the edits rest.
    $("status").textContent = "";
    clearTimeout(statusTimer);
    statusTimer = setTimeout(announce, 1000);
    for (const listener of designListeners) listener(design);
  }

  // A short line for a screen reader, a moment after the last edit: never the whole report.
  function announce() {
    const w = words();
    let text;
    if (reading.outcome === "error") {
      text =
        reading.concerns >= 0
          ? w.status.error(`-${options[reading.concerns].name}`)
          : w.status.failed;
    } else if (reading.outcome === "help_request" || reading.help) {
      text = w.status.other;
    } else if (design.check !== 0) {
      text = w.status.report(w.check[checks[design.check]]);
    } else {
      const power = results.findIndex((r) => r.name === "p_full");
      const { results: values } = karvesto.compute(design.values);
      text = w.status.report(
        `${nameOf(results[power])} ${withUnit(values[power], results[power])}`,
      );
    }
    $("status").textContent = text;
  }

  // Loads `values` ({input index: number}) into the form, as a user would type them: a deliberate
  // act, so a new entry of the history, and Back returns the design it replaced.
  function load(values) {
    history.pushState(null, "", location.href);
    for (const [i, x] of Object.entries(values)) setValue(Number(i), fmt(x));
    update();
    for (const [i] of Object.entries(values)) fields[Number(i)].field.value = fmt(values[i]);
  }

  // Back from the defaults returns the design they replaced: a new entry of the history, as a load.
  $("reset").addEventListener("click", () => {
    history.pushState(null, "", location.href);
    pairs = [];
    for (const { field } of fields) field.value = "";
    reading = karvesto.readArguments([]);
    fillFields();
    update();
  });

  $("copy").addEventListener("click", async () => {
    const command = $("command");
    let done = false;
    try {
      await navigator.clipboard.writeText(command.value);
      done = true;
    } catch {
      command.select();
      done = document.execCommand("copy");
    }
    $("copy-status").textContent = done
      ? `${words().copied}: ${command.value}`
      : words().copyFailed;
    $("copy").textContent = done ? `${words().copied} ✓` : words().copy;
    $("copy").dataset.copied = done ? "true" : "false";
    setTimeout(() => {
      $("copy").textContent = words().copy;
      $("copy").dataset.copied = "false";
    }, 2000);
  });

  // ---- Language, applied ----

  function applyLanguage() {
    lang = chooseLanguage();
    document.documentElement.lang = lang;
    document.title = words().title;
    for (const element of document.querySelectorAll("[data-word]"))
      element.textContent = words()[element.dataset.word];
    document.querySelector("#schematic img").alt = words().schematicAlt;
    $("report").setAttribute("aria-label", words().reportText);
    for (const link of document.querySelectorAll("#languages a")) {
      if (link.hreflang === lang) link.setAttribute("aria-current", "true");
      else link.removeAttribute("aria-current");
    }
    labelFields();
    for (const listener of languageListeners) listener();
    if (reading) update();
  }
  window.addEventListener("hashchange", applyLanguage);

  // Back and Forward: the page shows what the address it returns to says, design and language.
  window.addEventListener("popstate", () => {
    pairs = pairsFromQuery(location.search);
    reading = karvesto.readArguments(pairs.map(argument));
    fillFields(true);
    applyLanguage();
    for (const listener of addressListeners) listener();
  });

  // While the page prints, it is drawn in the print's colours whatever the screen's scheme
  // (page.css): the mark goes first, before the charts redraw for the print.
  window.addEventListener("beforeprint", () => {
    document.documentElement.dataset.printing = "true";
  });
  window.addEventListener("afterprint", () => {
    delete document.documentElement.dataset.printing;
  });

  // ---- Startup ----

  reading = karvesto.readArguments(pairs.map(argument));
  const app = {
    karvesto,
    inputs,
    results,
    checks,
    fmt,
    tick,
    ticks,
    roundTicks,
    roundSplits,
    spansDecades,
    ask,
    caption,
    nameOf,
    unitOf,
    withUnit,
    near,
    nearUnit,
    pointForComma,
    sentence,
    words,
    load,
    fragment,
    keepFragment,
    // Why the charts and the panel have nothing to show for an invalid design: a marked field to
    // mend, or the program's message above the report.
    designProblem: () =>
      design && design.concerns >= 0 ? words().plotProblem.design : words().plotProblem.designArgs,
    lang: () => lang,
    design: () => design,
    onDesign: (listener) => designListeners.push(listener),
    onLanguage: (listener) => languageListeners.push(listener),
    onAddress: (listener) => addressListeners.push(listener),
  };
  const build = KarvestoBuild(app);
  app.ring = build.ring;
  app.onRing = build.onRing;
  const plot = KarvestoPlot(app);
  const map = KarvestoMap(app);
  const find = KarvestoFind(app, build);
  applyLanguage();
  update();

  // For the tests and the benchmark script.
  window.karvestoPage = { update, plot, map, build, find, karvesto, app };
  document.documentElement.dataset.ready = "true";
})();
