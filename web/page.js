// The page: a form of the design's inputs, the report karvesto2inv writes for them, the equivalent
// shell command, and a plot of results over one input, all computed by the WebAssembly module
// (runner.js). Everything the module writes is shown as text, never parsed as HTML.
//
// The design is the query string: its pairs, in order, are the arguments, "name=value" standing
// for "-name=value" and a bare "name" for "-name". Editing a field changes the last pair of that
// name (or appends one) and brings the address up to date.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);

  const moduleText = $("module").textContent.trim();
  const moduleBytes = Uint8Array.from(atob(moduleText), (c) => c.charCodeAt(0));
  const runner = KarvestoRunner.create(new WebAssembly.Module(moduleBytes));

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
        return at < 0 ? [decode(part), null] : [decode(part.slice(0, at)), decode(part.slice(at + 1))];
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
    const parts = pairs.map(([name, value]) => (value === null ? encode(name) : `${encode(name)}=${encode(value)}`));
    return parts.length ? `?${parts.join("&")}` : "";
  }

  const argument = ([name, value]) => (value === null ? `-${name}` : `-${name}=${value}`);

  // A word the shell takes literally, in single quotes where needed.
  function shellQuote(word) {
    if (/^[A-Za-z0-9_.,:\/=+%@-]+$/.test(word)) return word;
    return `'${word.replace(/'/g, "'\\''")}'`;
  }

  let pairs = pairsFromQuery(location.search);

  function lastValue(name) {
    for (let i = pairs.length - 1; i >= 0; --i) {
      if (pairs[i][0] === name) return pairs[i][1];
    }
    return undefined;
  }

  function setValue(name, value) {
    for (let i = pairs.length - 1; i >= 0; --i) {
      if (pairs[i][0] === name) {
        pairs[i] = [name, value];
        return;
      }
    }
    pairs.push([name, value]);
  }

  // ---- The form ----

  const inputs = runner.inputs();
  const inputNames = new Set(inputs.map((input) => input.name));
  // Options of the usage listing that are not inputs (the help switch): name and usage text.
  const others = [];
  for (const match of runner.report(["-h"]).stderr.matchAll(/^ {2}-(\S+) (\S+)\n {4}\t(.*)$/gm)) {
    if (!inputNames.has(match[1])) others.push({ name: match[1], value: "", label: match[3].replace(/ \(default .*\)$/, "") });
  }
  const fields = new Map();

  function addField(form, { name, value, label }) {
    const row = document.createElement("div");
    row.className = "field";
    const caption = document.createElement("label");
    caption.htmlFor = `input-${name}`;
    const code = document.createElement("code");
    code.textContent = `-${name}`;
    caption.append(label, " ", code);
    const field = document.createElement("input");
    field.id = `input-${name}`;
    field.name = name;
    field.spellcheck = false;
    field.dataset.default = value;
    const message = document.createElement("div");
    message.className = "message";
    message.id = `message-${name}`;
    field.setAttribute("aria-describedby", message.id);
    field.addEventListener("input", () => {
      setValue(name, field.value);
      update();
    });
    row.append(caption, field, message);
    form.append(row);
    fields.set(name, { field, message });
  }

  const form = $("inputs");
  for (const input of inputs) addField(form, input);
  for (const other of others) addField(form, other);
  form.addEventListener("submit", (event) => event.preventDefault());

  function fillFields() {
    for (const [name, { field }] of fields) {
      const value = lastValue(name);
      const shown = value === undefined ? field.dataset.default : value === null ? "" : value;
      if (field.value !== shown) field.value = shown;
    }
  }

  // The option an error message is about, when it names one: "... for flag -NAME: ..." or
  // "flag needs an argument: -NAME".
  function flagOfMessage(line) {
    const at = line.lastIndexOf(" for flag -");
    if (at >= 0) return line.slice(at + 11).split(":")[0];
    const needs = /^flag needs an argument: -(.*)$/.exec(line);
    return needs ? needs[1] : null;
  }

  // ---- The report ----

  function showReport(text) {
    const report = $("report");
    const nodes = [];
    let plain = "";
    for (const line of text.split(/(?<=\n)/)) {
      if (line.startsWith("  !!! ")) {
        if (plain) nodes.push(document.createTextNode(plain));
        plain = "";
        const mark = document.createElement("strong");
        mark.className = "limit";
        mark.textContent = line;
        nodes.push(mark);
      } else {
        plain += line;
      }
    }
    if (plain) nodes.push(document.createTextNode(plain));
    report.replaceChildren(...nodes);
  }

  let plotTimer = 0;
  let addressTimer = 0;

  function keepAddress() {
    const query = queryFromPairs(pairs);
    if (query !== location.search) history.replaceState(null, "", `${location.pathname}${query}${location.hash}`);
  }

  function update() {
    const args = pairs.map(argument);
    const run = runner.report(args);
    showReport(run.stdout);
    const firstError = run.stderr === "" ? "" : run.stderr.slice(0, run.stderr.indexOf("\n") >>> 0);
    $("error").textContent = firstError;
    const flag = firstError ? flagOfMessage(firstError) : null;
    for (const [name, { field, message }] of fields) {
      const bad = name === flag;
      field.setAttribute("aria-invalid", bad ? "true" : "false");
      message.textContent = bad ? firstError : "";
    }
    $("command").value = ["karvesto2inv", ...args].map(shellQuote).join(" ");
    // The address and the plot follow a moment later, so that typing stays quick: replacing the
    // address costs about as much as the whole recomputation.
    clearTimeout(addressTimer);
    addressTimer = setTimeout(keepAddress, 100);
    clearTimeout(plotTimer);
    plotTimer = setTimeout(plot, 150);
    return run;
  }

  $("reset").addEventListener("click", () => {
    pairs = [];
    fillFields();
    update();
  });

  $("copy").addEventListener("click", async () => {
    const command = $("command");
    try {
      await navigator.clipboard.writeText(command.value);
    } catch {
      command.select();
      document.execCommand("copy");
    }
  });

  // ---- The plot ----

  const plotInput = $("plot-input");
  for (const { name, label } of inputs) {
    const option = document.createElement("option");
    option.value = name;
    option.textContent = `${name} — ${label}`;
    plotInput.append(option);
  }

  // The result columns of the sweep's table: its header less the inputs and the check.
  const header = runner.sweep([`-${inputs[0].name}=${inputs[0].value}`]).stdout.split("\n")[0].split(",");
  const resultNames = header.filter((name) => !inputNames.has(name) && name !== "check");
  const checks = new Map();
  const preferred = new Set(["nu", "n1", "n2", "n3"]);
  for (const name of resultNames) {
    const label = document.createElement("label");
    const box = document.createElement("input");
    box.type = "checkbox";
    box.value = name;
    box.checked = preferred.has(name);
    label.append(box, name);
    $("plot-results").append(label);
    checks.set(name, box);
  }

  function setRange(name) {
    const value = Number(inputs.find((input) => input.name === name).value);
    $("plot-from").value = value > 0 ? String(value / 100) : "0";
    $("plot-to").value = value > 0 ? String(value) : "1";
  }
  plotInput.value = inputNames.has("f") ? "f" : inputs[0].name;
  setRange(plotInput.value);
  plotInput.addEventListener("change", () => {
    setRange(plotInput.value);
    plot();
  });
  $("plot-form").addEventListener("input", (event) => {
    if (event.target !== plotInput) plot();
  });
  $("plot-form").addEventListener("submit", (event) => event.preventDefault());

  // `count` values from `from` to `to`, evenly spaced, or evenly on a log scale.
  function grid(from, to, count, log) {
    const values = [];
    for (let k = 0; k < count; ++k) {
      const t = count === 1 ? 0 : k / (count - 1);
      values.push(k === count - 1 ? to : log ? from * Math.pow(to / from, t) : from + (to - from) * t);
    }
    return values;
  }

  let chart = null;

  function plot() {
    const error = $("plot-error");
    const box = $("plot");
    const name = plotInput.value;
    const from = Number($("plot-from").value);
    const to = Number($("plot-to").value);
    const count = Number($("plot-points").value);
    const chosen = resultNames.filter((result) => checks.get(result).checked);
    let problem = "";
    if (!Number.isFinite(from) || !Number.isFinite(to) || from === to) problem = "from and to must be two different finite numbers";
    else if (!Number.isInteger(count) || count < 2 || count > 100000) problem = "points must be a whole number from 2 to 100000";
    else if (chosen.length === 0) problem = "choose at least one result";
    if (problem) {
      error.textContent = problem;
      return null;
    }
    const logX = from > 0 && to > 0 && Math.max(from / to, to / from) >= 100;
    const xs = grid(Math.min(from, to), Math.max(from, to), count, logX);
    const args = [];
    for (const input of inputs) {
      const value = lastValue(input.name);
      if (input.name !== name && typeof value === "string") args.push(`-${input.name}=${value}`);
    }
    // Only the plotted columns: rendering the others would cost most of the time.
    args.push(`-${name}=${xs.map(String).join(",")}`, "-format=csv", `-columns=${[name, ...chosen].join(",")}`);
    const run = runner.sweep(args);
    error.textContent = run.stderr === "" ? "" : run.stderr.slice(0, run.stderr.indexOf("\n") >>> 0);
    if (run.status !== 0) return null;

    // The table's columns are the input, then the chosen results, in that order.
    const lines = run.stdout.split("\n");
    const data = [[], ...chosen.map(() => [])];
    for (let i = 1; i < lines.length; ++i) {
      if (lines[i] === "") continue;
      const cells = lines[i].split(",");
      data[0].push(Number(cells[0]));
      for (let j = 1; j < cells.length; ++j) {
        const y = Number(cells[j]);
        data[j].push(Number.isFinite(y) ? y : null);
      }
    }
    // Log scale when every value is positive and they span two decades or more. A loop, not
    // Math.max(...ys): hundreds of thousands of arguments overflow the stack.
    let low = Infinity, high = -Infinity, positive = true;
    for (let j = 1; j < data.length; ++j) {
      for (const y of data[j]) {
        if (y === null) continue;
        if (y <= 0) positive = false;
        if (y < low) low = y;
        if (y > high) high = y;
      }
    }
    const logY = positive && low <= high && high / low >= 100;
    const colours = ["#1f5fbf", "#c0392b", "#2e8b57", "#8e44ad", "#d35400", "#16a085", "#7f8c8d", "#b8860b"];
    const label = inputs.find((input) => input.name === name).label;
    const options = {
      width: Math.max(280, box.clientWidth),
      height: 320,
      scales: { x: { time: false, distr: logX ? 3 : 1 }, y: { distr: logY ? 3 : 1 } },
      axes: [{ label: `${name}: ${label}` }, { size: 70 }],
      series: [
        { label: name },
        ...chosen.map((result, j) => ({ label: result, stroke: colours[j % colours.length], width: 1.5, points: { show: false } })),
      ],
      legend: { live: true },
      padding: [8, 44, 0, 0],
    };
    // The same axes, scales and series as the chart on screen: only its data change.
    const shape = JSON.stringify([name, chosen, logX, logY, options.width]);
    if (chart && chart.shape === shape) {
      chart.setData(data);
    } else {
      if (chart) chart.destroy();
      chart = new uPlot(options, data, box);
      chart.shape = shape;
    }
    box.dataset.points = String(data[0].length);
    return data[0].length;
  }

  window.addEventListener("resize", () => {
    if (chart) chart.setSize({ width: Math.max(280, $("plot").clientWidth), height: 320 });
  });

  // For the benchmark script: one recomputation of the report, and one plot.
  window.karvestoPage = { update, plot, runner };

  fillFields();
  update();
  clearTimeout(plotTimer);
  plot();
})();
