// The built page in headless Chromium, opened from disk as a user would: designs given by the
// address and typed into the form must show the report and the message of the native program; the
// plot must draw what the native sweep computes, without the designs that fail a check, and
// download the bytes of the sweep command it shows; the map's cells must have the native program's
// checks; both languages, the decimal comma, print, a phone's width and the dark scheme must work;
// the page must make no network request and break none of its own security policy. Screenshots
// and a print to PDF are left for a look.
//
// Usage: node browser_test.js PAGE.html KARVESTO2INV CHROMIUM NODE_MODULES OUTPUT_DIR \
//          KARVESTO2INV_SWEEP
"use strict";

const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");

const [pagePath, nativeProgram, chromiumPath, nodeModules, outputDir, nativeSweep] =
  process.argv.slice(2);
const { chromium } = require(path.resolve(nodeModules, "playwright-core"));
const pageUrl = pathToFileURL(path.resolve(pagePath)).href;

function run(program, name, args) {
  const result = spawnSync(program, args, { argv0: name, maxBuffer: 1 << 28 });
  if (result.error) throw result.error;
  return result;
}
function native(args) {
  const result = run(nativeProgram, "karvesto2inv", args);
  return {
    report: result.stdout.toString("utf8"),
    error: result.stderr.toString("utf8").split("\n")[0],
  };
}
// The check karvesto2inv makes for a design: the report's last line tells.
function nativeCheck(args) {
  const lines = native(args).report.trimEnd().split("\n");
  const last = lines[lines.length - 1];
  return last.startsWith("  !!! max напряжение")
    ? "supply"
    : last.startsWith("  !!! max ток")
      ? "current"
      : "ok";
}

// KARVESTO_ONLY=PATTERN runs only the checks whose names match it.
const only = process.env.KARVESTO_ONLY ? new RegExp(process.env.KARVESTO_ONLY) : null;
let failures = 0;
let checks = 0;
async function check(what, body) {
  if (only && !only.test(what)) return;
  ++checks;
  try {
    await body();
  } catch (error) {
    ++failures;
    console.error(`FAIL ${what}\n${error.stack}\n`);
  }
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "karvesto2inv-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    acceptDownloads: true,
    locale: "en-GB",
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  // Every request but the page itself and what it makes in memory is a fault, and is stopped.
  const requests = [];
  const local = (url) =>
    url.split(/[?#]/)[0] === pageUrl || url.startsWith("data:") || url.startsWith("blob:");
  await context.route("**/*", (route) => {
    const url = route.request().url();
    if (local(url)) return route.continue();
    requests.push(url);
    return route.abort();
  });
  // Every breach of the page's policy is recorded by the page itself.
  await context.addInitScript(() => {
    window.karvestoViolations = [];
    document.addEventListener("securitypolicyviolation", (event) =>
      window.karvestoViolations.push(`${event.violatedDirective} ${event.blockedURI}`),
    );
  });
  // A second browser, started once, for the checks that need a context of their own (a phone, a
  // browser language): each opens its page in a fresh context of it.
  let other = null;
  const otherBrowser = async () =>
    (other ??= await chromium.launch({
      executablePath: chromiumPath,
      headless: true,
      args: ["--no-sandbox", "--disable-gpu"],
    }));
  const problems = [];
  const page = context.pages()[0] || (await context.newPage());
  page.on("request", (request) => {
    if (!local(request.url())) requests.push(request.url());
  });
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));
  const violations = [];

  const shown = () =>
    page.evaluate(() => ({
      report: document.getElementById("report").textContent,
      error: document.getElementById("error").textContent,
    }));
  const value = (selector) => page.$eval(selector, (e) => e.value);
  const text = (selector) => page.$eval(selector, (e) => e.textContent);
  // The page at `query`, its report shown and its first plot settled.
  const open = async (query) => {
    if (page.url().startsWith(pageUrl))
      violations.push(...(await page.evaluate(() => window.karvestoViolations)));
    await page.goto(pageUrl + query);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    await plotted();
  };
  // The plot's next drawing (or its message) for what the form asks now.
  const plotted = () => page.evaluate(() => window.karvestoPage.plot.plotted());
  const setPlot = async ({ input, scale, from, to, step, results }) => {
    await page.evaluate(
      (plan) => {
        const set = (id, v) => {
          const e = document.getElementById(id);
          e.value = v;
          e.dispatchEvent(
            new Event(e.tagName === "SELECT" ? "change" : "input", { bubbles: true }),
          );
        };
        if (plan.input !== undefined)
          set(
            "plot-input",
            String(window.karvestoPage.app.inputs.findIndex((i) => i.name === plan.input)),
          );
        if (plan.scale !== undefined) set("plot-scale", plan.scale);
        if (plan.from !== undefined) set("plot-from", plan.from);
        if (plan.to !== undefined) set("plot-to", plan.to);
        if (plan.step !== undefined) set("plot-step", plan.step);
        if (plan.results) {
          for (const box of document.querySelectorAll("#plot-results input"))
            box.checked = plan.results.includes(box.value);
          document.getElementById("plot-results").dispatchEvent(new Event("change"));
        }
      },
      { input, scale, from, to, step, results },
    );
    await plotted();
  };
  const plotCanvases = () => page.$$eval("#plot canvas", (found) => found.length);

  // ---- Designs given by the address: the program's report and message ----
  const tricky = `<b>&amp;"'x`;
  const byAddress = [
    ["", []],
    ["?f=50000&a=1.2&b=2000&u=24&ucm=60", ["-f=50000", "-a=1.2", "-b=2000", "-u=24", "-ucm=60"]],
    ["?u=40", ["-u=40"]],
    ["?icm=2", ["-icm=2"]],
    ["?doc=?", ["-doc=?"]],
    ["?doc=%D1%82", ["-doc=т"]],
    ["?f=abc", ["-f=abc"]],
    [`?f=${encodeURIComponent(tricky)}`, [`-f=${tricky}`]],
    ["?zz=1", ["-zz=1"]],
    ["?f", ["-f"]],
    ["?f=1e%2B6&f=2e5&a=0x1.8p1", ["-f=1e+6", "-f=2e5", "-a=0x1.8p1"]],
    ["?a=1e400", ["-a=1e400"]],
    ["?uce=0,5", ["-uce=0,5"]],
    ["?-u=40", ["--u=40"]],
  ];
  for (const [query, args] of byAddress) {
    await check(`the address ${query}`, async () => {
      await open(query);
      assert.deepEqual(await shown(), native(args));
      assert.equal((await value("#command")).split(" ")[0], "karvesto2inv");
    });
  }

  await check("a value with markup stays text", async () => {
    await open(`?f=${encodeURIComponent(tricky)}`);
    assert.equal(await page.$$eval("#report b, #error b, .message b", (found) => found.length), 0);
    assert.equal(await page.$eval("#input-f", (e) => e.getAttribute("aria-invalid")), "true");
    assert.equal(await value("#input-f"), tricky);
    assert.equal(await value("#command"), `karvesto2inv '-f=<b>&amp;"'\\''x'`);
  });

  await check("the limit checks are marked", async () => {
    await open("?u=40");
    assert.equal(await text("#report .limit"), "  !!! max напряжение транзистора < питания:  40\n");
    await open("?icm=2");
    assert.match(await text("#report .limit"), /^ {2}!!! max ток коллектора/);
    await open("?u=40&doc=?");
    assert.equal(await page.$$eval("#report .limit", (found) => found.length), 0);
    await open("");
    assert.equal(await page.$$eval("#report .limit", (found) => found.length), 0);
  });

  // ---- Designs typed into the form ----
  const typed = [
    [[["u", "40"]], ["-u=40"]],
    [[["icm", "2"]], ["-icm=2"]],
    [
      [
        ["f", "50000"],
        ["a", "1.2"],
        ["b", "2000"],
        ["u", "24"],
        ["ucm", "60"],
      ],
      ["-f=50000", "-a=1.2", "-b=2000", "-u=24", "-ucm=60"],
    ],
    [[["f", "12x"]], ["-f=12x"]],
    [[["f", ""]], ["-f="]],
    [[["i2", tricky]], [`-i2=${tricky}`]],
    [[["doc", "?"]], ["-doc=?"]],
    [[["a", "1e400"]], ["-a=1e400"]],
  ];
  for (const [edits, args] of typed) {
    await check(`typing ${JSON.stringify(edits)}`, async () => {
      await open("");
      for (const [name, v] of edits) await page.fill(`#input-${name}`, v);
      assert.deepEqual(await shown(), native(args));
      const expected = edits.map(([name, v]) => `${name}=${encodeURIComponent(v)}`).join("&");
      assert.equal(
        await page.evaluate(() => decodeURIComponent(location.search)),
        decodeURIComponent(`?${expected}`),
      );
      const bad = native(args).error;
      const marked = await page.$$eval('input[aria-invalid="true"]', (found) =>
        found.map((e) => e.name),
      );
      assert.deepEqual(marked, bad.includes(" for flag -") ? [edits.at(-1)[0]] : []);
    });
  }

  // An option given last without its value: the program's message names it, and so does the form.
  for (const [query, name] of [
    ["?u=24&f", "f"],
    ["?doc", "doc"],
  ]) {
    await check(`an address ending in a bare ${name} marks its field`, async () => {
      await open(query);
      assert.equal(await text("#error"), `flag needs an argument: -${name}`);
      const marked = await page.$$eval('input[aria-invalid="true"]', (found) =>
        found.map((e) => e.name),
      );
      assert.deepEqual(marked, [name]);
    });
  }

  await check("reloading the address that typing made shows the same design", async () => {
    await open("");
    await page.fill("#input-u", "24");
    await page.fill("#input-f", "50000");
    assert.equal(await page.evaluate(() => location.search), "?u=24&f=50000");
    await open(await page.evaluate(() => location.search));
    assert.equal(await value("#input-f"), "50000");
    assert.deepEqual(await shown(), native(["-u=24", "-f=50000"]));
  });

  // ---- Fault 1: a decimal comma ----
  await check(
    "a decimal comma typed into a field is a point, and the plot stays one design",
    async () => {
      await open("");
      await page.focus("#input-uce");
      await page.keyboard.press("Control+A");
      await page.keyboard.type("0,5");
      await plotted();
      assert.equal(await value("#input-uce"), "0.5");
      assert.equal(await page.evaluate(() => location.search), "?uce=0.5");
      assert.equal(await value("#command"), "karvesto2inv -uce=0.5");
      assert.deepEqual(await shown(), native(["-uce=0.5"]));
      assert.equal(
        await page.$eval("#plot", (e) => e.dataset.points),
        await page.$eval("#plot-count", (e) => e.value.replace(/\D/g, "")),
      );
      assert.match(await text("#plot-command"), / -uce=0\.5 /);
    },
  );
  await check("a comma from the address gets the program's message and no plot", async () => {
    await open("?uce=0,5");
    assert.equal(await value("#input-uce"), "0,5");
    assert.equal(await page.$eval("#input-uce", (e) => e.getAttribute("aria-invalid")), "true");
    assert.match(await text("#message-uce"), /invalid value "0,5" for flag -uce: parse error/);
    assert.notEqual(await text("#plot-error"), "");
    assert.equal(await plotCanvases(), 0);
  });

  // A comma that may group thousands is no decimal point: typed, it stays as typed and the field
  // says how to write the number; the design and its report stay the last valid one.
  const before = ["-f=50000", "-b=2000", "-u=24", "-ucm=60"];
  for (const [lang, name, typed, fix] of [
    ["en", "b", "2,000", "2,000: a comma here may group thousands; write 2000 or 2.000."],
    ["en", "f", "50,000", "50,000: a comma here may group thousands; write 50000 or 50.000."],
    ["en", "b", "1,000,000", "1,000,000: a comma here may group thousands; write 1000000."],
    ["ru", "b", "2,000", "2,000: здесь запятая может разделять тысячи; пишите 2000 или 2.000."],
    [
      "ru",
      "f",
      "-50,000",
      "-50,000: здесь запятая может разделять тысячи; пишите -50000 или -50.000.",
    ],
  ]) {
    await check(`${typed} typed into ${name} in ${lang} is no decimal point`, async () => {
      await open(`?f=50000&b=2000&u=24&ucm=60#${lang}`);
      const field = `#input-${name}`;
      const args = before.map((arg) => (arg.startsWith(`-${name}=`) ? `-${name}=${typed}` : arg));
      // As the page shows it: the text as typed, marked, the message, the last valid report.
      const refused = async (lastValid) => {
        await plotted();
        assert.equal(await value(field), typed);
        assert.equal(await page.$eval(field, (e) => e.getAttribute("aria-invalid")), "true");
        const message = await text(`#message-${name}`);
        assert.ok(message.startsWith(`${fix} `), message);
        assert.match(message, new RegExp(`invalid value "${typed}" for flag -${name}: parse`));
        assert.deepEqual(await shown(), native(args));
        assert.equal(await page.$eval("#last-valid", (e) => e.hidden), false);
        assert.equal(await text("#last-report"), native(lastValid).report);
        assert.equal(await page.evaluate(() => window.karvestoPage.app.design().valid), false);
        assert.equal(
          await page.evaluate(() => decodeURIComponent(location.search)),
          `?${args.map((arg) => arg.slice(1)).join("&")}`,
        );
      };
      // Pasted at once: the design before stays the last valid one.
      await page.focus(field);
      await page.keyboard.press("Control+A");
      await page.keyboard.insertText(typed);
      await refused(before);
      // Typed key by key: the last valid design is the one of the digits before the comma.
      await page.keyboard.press("Control+A");
      await page.keyboard.type(typed);
      const lead = typed.slice(0, typed.indexOf(","));
      await refused(before.map((arg) => (arg.startsWith(`-${name}=`) ? `-${name}=${lead}` : arg)));
    });
  }
  // A comma that cannot group thousands is the decimal point; a point made of a comma turns back
  // when the digits after it make it a separator of thousands, and a point typed stays one.
  for (const [lang, keys, shownText, args] of [
    ["en", ["2,5"], "2.5", ["-b=2.5"]],
    ["ru", ["2,5"], "2.5", ["-b=2.5"]],
    ["en", ["0,125"], "0.125", ["-b=0.125"]],
    ["ru", ["2,0005"], "2.0005", ["-b=2.0005"]],
    ["en", ["2,0005", "Backspace"], "2,000", ["-b=2,000"]],
    ["en", ["2,5", "Backspace", "000"], "2,000", ["-b=2,000"]],
    ["ru", ["2,5", { fill: "3.000" }], "3.000", ["-b=3.000"]],
  ]) {
    await check(`${JSON.stringify(keys)} typed into b in ${lang} reads ${shownText}`, async () => {
      await open(`#${lang}`);
      await page.focus("#input-b");
      await page.keyboard.press("Control+A");
      for (const key of keys)
        if (key.fill !== undefined) await page.fill("#input-b", key.fill);
        else if (key === "Backspace") await page.keyboard.press(key);
        else await page.keyboard.type(key);
      await plotted();
      assert.equal(await value("#input-b"), shownText);
      assert.deepEqual(await shown(), native(args));
      const bad = shownText.includes(",");
      assert.equal(
        await page.$eval("#input-b", (e) => e.getAttribute("aria-invalid")),
        String(bad),
      );
      if (bad) assert.match(await text("#message-b"), /^2,000: /);
    });
  }

  // ---- Fault 2: designs that fail a limit check ----
  const checkNames = ["ok", "supply", "current"];
  for (const [name, from, to, step, kind] of [
    ["ucm", "0.3", "30", "0.3", "supply"],
    ["i2", "0.1", "10", "0.1", "current"],
  ]) {
    await check(`the ${kind} check over ${name} is shaded, not drawn`, async () => {
      await open("?f=50000&a=1.2&b=2000&u=24&ucm=60");
      await setPlot({ input: name, scale: "lin", from, to, step, results: ["n1", "n3", "i1"] });
      const drawn = await page.evaluate(() => {
        const { shown } = window.karvestoPage.plot;
        const s = shown();
        return { xs: Array.from(s.xs), check: Array.from(s.check), base: s.plan.args };
      });
      assert.equal(drawn.xs.length, 100);
      const args = ["-f=50000", "-a=1.2", "-b=2000", "-u=24", "-ucm=60"];
      for (const k of [0, 17, 18, 19, 50, 99]) {
        const design = [...args, `-${name}=${drawn.xs[k]}`];
        assert.equal(checkNames[drawn.check[k]], nativeCheck(design), `${name}=${drawn.xs[k]}`);
      }
      assert.ok(drawn.check.includes(checkNames.indexOf(kind)));
      // The legend and the line under the chart at a failing design.
      const failing = drawn.check.indexOf(checkNames.indexOf(kind));
      await page.focus("#plot .chart");
      await page.keyboard.press("Home");
      for (let k = 0; k < failing; ++k) await page.keyboard.press("ArrowRight");
      const legend = await page.$$eval("#plot .chart .u-series .u-value", (found) =>
        found.map((e) => e.textContent),
      );
      assert.deepEqual(
        legend.slice(1),
        legend.slice(1).map(() => "—"),
      );
      assert.match(
        await text("#plot-info"),
        kind === "supply"
          ? /the supply check fails: the supply 24 V is above/
          : /the collector-current check fails: the primary current/,
      );
    });
  }
  // ---- Fault 3: a stale chart ----
  await check("a chart whose inputs become invalid is taken away", async () => {
    await open("");
    assert.ok((await plotCanvases()) > 0);
    await setPlot({ to: await value("#plot-from") });
    assert.equal(await text("#plot-error"), "from and to must differ");
    assert.equal(await plotCanvases(), 0);
    await open("");
    await page.fill("#input-b", "2000 Гс");
    await plotted();
    assert.notEqual(await text("#plot-error"), "");
    assert.equal(await plotCanvases(), 0);
    assert.equal(await page.$eval("#map-canvas", (e) => e.dataset.cells), "0");
  });

  // ---- Fault 4: an empty from or to ----
  for (const field of ["from", "to"]) {
    await check(`an empty or blank ${field} is a message`, async () => {
      for (const blank of ["", "  "]) {
        await open("");
        await setPlot({ [field]: blank });
        assert.equal(await text("#plot-error"), `${field}: type a number`);
        assert.equal(await plotCanvases(), 0);
      }
    });
  }

  // ---- Fault 5: no value that is not zero shows as 0 ----
  await check("small numbers keep their digits on the axes and in the legend", async () => {
    await open("");
    await setPlot({
      input: "i3",
      scale: "log",
      from: "0.0001",
      to: "0.001",
      step: "20",
      results: ["d3", "p3"],
    });
    // The tick labels uPlot drew on its canvases.
    const labels = await page.evaluate(() =>
      window.karvestoPage.plot.charts().flatMap((c) => c.axes.flatMap((a) => a._values || [])),
    );
    assert.ok(labels.length > 4);
    assert.deepEqual(
      labels.filter((label) => label === "0"),
      [],
    );
    await page.focus("#plot .chart");
    await page.keyboard.press("Home");
    const legend = await page.$$eval("#plot .chart .u-series .u-value", (found) =>
      found.map((e) => e.textContent),
    );
    assert.deepEqual(
      legend.filter((v) => v === "0"),
      [],
    );
    assert.ok(legend.includes("0.0001"), legend.join(" "));
  });

  // ---- Fault 7: languages, and the language of every text ----
  const languageOfTexts = () =>
    page.evaluate(() => {
      const wrong = [];
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const element = node.parentElement;
        if (!element || element.closest("script, style") || !element.getClientRects().length)
          continue;
        const lang = element.closest("[lang]").lang;
        if (/[а-яё]/i.test(node.textContent) && lang !== "ru")
          wrong.push(`${lang}: ${node.textContent.trim().slice(0, 40)}`);
      }
      for (const option of document.querySelectorAll("option")) {
        if (/[а-яё]/i.test(option.textContent) && option.closest("[lang]").lang !== "ru")
          wrong.push(`option: ${option.textContent}`);
      }
      return wrong;
    });
  await check("English: labels from the tables, the report marked Russian", async () => {
    await open("?u=24#en");
    assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
    assert.equal(await text("label[for=input-u] span"), "supply voltage, V");
    assert.equal(await page.$eval("#report", (e) => e.lang), "ru");
    assert.equal(await page.$eval("#error", (e) => e.lang), "en");
    assert.deepEqual(await languageOfTexts(), []);
  });
  await check(
    "Russian: chosen by the fragment, switched by the link, the query untouched",
    async () => {
      await open("?u=24#ru");
      assert.equal(await page.evaluate(() => document.documentElement.lang), "ru");
      assert.equal(await text("label[for=input-u] span"), "напряжение питания, В");
      assert.equal(
        await page.$eval("#plot-input", (e) => e.selectedOptions[0].textContent),
        "f, Гц — частота",
      );
      assert.deepEqual(await languageOfTexts(), []);
      await page.click("#languages a[hreflang=en]");
      await page.waitForFunction(() => document.documentElement.lang === "en");
      assert.equal(await page.evaluate(() => location.search + location.hash), "?u=24#en");
      assert.equal(await text("label[for=input-u] span"), "supply voltage, V");
      assert.equal(
        await page.$eval("#plot-input", (e) => e.selectedOptions[0].textContent),
        "f, Hz — switching frequency",
      );
    },
  );

  // ---- Fault 8: a phone, and the widths where the report was cut ----
  for (const width of [360, 900, 1280]) {
    await check(`nothing is cut or scrolls sideways at ${width} pixels`, async () => {
      await page.setViewportSize({ width, height: 800 });
      await open("?icm=2#core=T%2025/15/10");
      const sizes = await page.evaluate(() => {
        const probe = document.createElement("canvas").getContext("2d");
        const report = document.getElementById("report");
        // Every choice of an input or a result, measured in its select's font.
        const cut = [];
        for (const select of document.querySelectorAll(
          "#plot-input, #map-x-input, #map-y-input, #map-colour",
        )) {
          probe.font = getComputedStyle(select).font;
          for (const option of select.options) {
            if (probe.measureText(option.textContent).width + 24 > select.clientWidth)
              cut.push(option.textContent);
          }
        }
        return {
          page: document.documentElement.scrollWidth,
          report: [report.scrollWidth, report.clientWidth],
          cut,
        };
      });
      assert.ok(sizes.page <= width, `page ${sizes.page}`);
      assert.ok(sizes.report[0] <= sizes.report[1], `report ${sizes.report}`);
      assert.deepEqual(sizes.cut, []);
    });
  }
  await page.setViewportSize({ width: 1280, height: 800 });

  // ---- Fault 9: the address and the form agree ----
  await check("the form shows what the program reads", async () => {
    await open("?-u=40");
    assert.equal(await value("#input-u"), "40");
    assert.match(await text("#plot-command"), / -u=40 /);
    await page.fill("#input-u", "41");
    assert.equal(await page.evaluate(() => location.search), "?-u=41");
    assert.deepEqual(await shown(), native(["--u=41"]));
    await open("?f&a=1");
    assert.equal(await value("#input-f"), "-a=1");
    await open("?u=30&-&u=40");
    assert.equal(await value("#input-u"), "30");
  });

  // ---- Fault 10: an edit is in the address at once ----
  await check("an edit is in the address before the page can be left", async () => {
    await open("");
    // Read before any other task can run: the handler and the microtasks it queued have.
    const search = await page.evaluate(async () => {
      const field = document.getElementById("input-u");
      field.value = "33";
      field.dispatchEvent(new Event("input"));
      await null;
      return location.search;
    });
    assert.equal(search, "?u=33");
    await page.fill("#input-f", "7e5");
    await page.goto("about:blank");
    await page.goBack();
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    assert.equal(await value("#input-f"), "7e5");
  });

  // ---- Fault 11 and the worker: typing never waits for the grid ----
  await check(
    "the largest plot is computed in the worker while the report follows every key",
    async () => {
      await open("?a=1.2");
      await setPlot({
        input: "f",
        scale: "lin",
        from: "1000",
        to: "100000000",
        step: "1000",
        results: await page.$$eval("#plot-results input", (found) => found.map((e) => e.value)),
      });
      assert.equal(await page.$eval("#plot", (e) => e.dataset.points), "100000");
      assert.equal(await text("#plot-error"), "");
      const during = await page.evaluate(async () => {
        const field = document.getElementById("input-u");
        const seen = [];
        for (const key of ["2", "24", "24.", "24.5"]) {
          const before = window.karvestoPage.plot.shown();
          field.value = key;
          field.dispatchEvent(new Event("input"));
          seen.push([
            document
              .getElementById("report")
              .textContent.includes(`   ${key.replace(/\.$/, "")} напряжение питания`),
            window.karvestoPage.plot.shown() === before,
          ]);
        }
        await window.karvestoPage.plot.plotted();
        return seen;
      });
      // Each key: the report at once, the plot not yet (its grid is computed in the worker).
      assert.deepEqual(
        during,
        during.map(() => [true, true]),
      );
      assert.match(await text("#plot-command"), / -u=24\.5 /);
      assert.equal(await page.$eval("#plot", (e) => e.dataset.points), "100000");
    },
  );
  for (const points of [2, 1000]) {
    await check(`a plot of ${points} points`, async () => {
      await open("?a=1.2");
      await setPlot({
        input: "f",
        scale: "lin",
        from: "1000",
        to: String(1000 * points),
        step: "1000",
      });
      assert.equal(await page.$eval("#plot", (e) => e.dataset.points), String(points));
      assert.equal(await text("#plot-error"), "");
      assert.ok((await plotCanvases()) > 0);
    });
  }

  // ---- The plot: its range, its marks, its table, its download ----
  await check(
    "the plot starts from the design and loads a clicked point by its button",
    async () => {
      await open("?f=50000");
      assert.deepEqual(
        [
          await value("#plot-input"),
          await value("#plot-scale"),
          await value("#plot-from"),
          await value("#plot-to"),
        ],
        ["1", "log", "5000", "500000"],
      );
      const over = page.locator("#plot .chart .u-over").first();
      const box = await over.boundingBox();
      await over.click({ position: { x: box.width * 0.75, y: box.height / 2 } });
      assert.equal(await value("#input-f"), "50000");
      assert.match(await text("#plot-pick"), /^Chosen: f = \S+ Hz: nu = /);
      await page.click("#plot-load");
      const loaded = await value("#input-f");
      assert.notEqual(loaded, "50000");
      assert.ok(Number(loaded) > 50000 && Number(loaded) < 500000, loaded);
      assert.equal(await page.evaluate(() => location.search), `?f=${loaded}`);
    },
  );
  await check("the chart's numbers without a pointer: keys and the table", async () => {
    await open("?f=50000");
    await page.focus("#plot .chart");
    await page.keyboard.press("Home");
    assert.match(await text("#plot-info"), /^f = 5000 Hz: nu = /);
    await page.click("#plot-table summary");
    await page.waitForFunction(() => document.querySelector("#plot-table tbody"));
    const rows = await page.$$eval("#plot-table tbody tr", (found) => found.length);
    assert.equal(rows, 101);
    assert.equal(
      await page.$eval("#plot-table thead tr", (e) => e.textContent),
      "f, Hznu, turnsn1, turnsn2, turnsn3, turnscheck",
    );
  });
  await check("the download is what the command shown writes", async () => {
    await open("?f=50000&a=1.2&b=2000&u=24&ucm=60");
    await setPlot({
      input: "ucm",
      scale: "lin",
      from: "0.3",
      to: "30",
      step: "0.3",
      results: ["n1", "cbc", "p_full"],
    });
    const command = await text("#plot-command");
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#download")]);
    const bytes = fs.readFileSync(await download.path());
    const args = command.split(" ");
    assert.equal(args[0], "karvesto2inv-sweep");
    const theirs = run(nativeSweep, "karvesto2inv-sweep", args.slice(1));
    assert.equal(theirs.status, 0);
    assert.ok(bytes.equals(theirs.stdout), "the bytes differ");
    assert.equal(bytes.toString().split("\n").length, 102);
  });
  await check("the SPICE netlist is what the sweep writes for the design on its ring", async () => {
    await open("?f=50000&b=2000&u=24&ucm=60#en&core=T%2025/15/10&ambient=25");
    assert.equal(
      await text("#netlist-command"),
      "karvesto2inv-sweep -b=2000 -f=50000 -u=24 -ucm=60 '-core=T 25/15/10' -ambient=25 -format=spice",
    );
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#netlist")]);
    const bytes = fs.readFileSync(await download.path());
    const theirs = run(nativeSweep, "karvesto2inv-sweep", [
      "-b=2000",
      "-f=50000",
      "-u=24",
      "-ucm=60",
      "-core=T 25/15/10",
      "-ambient=25",
      "-format=spice",
    ]);
    assert.equal(theirs.status, 0);
    assert.ok(bytes.equals(theirs.stdout), "the bytes differ");
    // Without a ring there is no netlist to ask for.
    await open("?f=50000&b=2000&u=24&ucm=60#en");
    assert.equal(await page.$eval("#netlist", (e) => e.disabled), true);
  });

  // ---- The map ----
  await check(
    "the map's cells have the native program's checks; a click loads the design",
    async () => {
      await open("?f=50000&a=1.2&b=2000&u=24&ucm=60");
      await page.evaluate(async () => {
        const set = (id, v) => {
          const e = document.getElementById(id);
          e.value = v;
          e.dispatchEvent(
            new Event(e.tagName === "SELECT" ? "change" : "input", { bubbles: true }),
          );
        };
        const index = (name) =>
          String(window.karvestoPage.app.inputs.findIndex((i) => i.name === name));
        set("map-x-input", index("u"));
        set("map-x-scale", "lin");
        set("map-x-from", "10");
        set("map-x-to", "40");
        set("map-x-step", "0.5");
        set("map-y-input", index("icm"));
        set("map-y-scale", "lin");
        set("map-y-from", "0.5");
        set("map-y-to", "3");
        set("map-y-step", "0.05");
        set("map-colour", "n1");
        await window.karvestoPage.map.mapped();
      });
      assert.equal(await text("#map-error"), "");
      assert.equal(await page.$eval("#map-canvas", (e) => e.dataset.cells), String(61 * 51));
      const seen = new Set();
      for (let k = 0; k < 40; ++k) {
        const [column, row] = [(k * 37) % 61, (k * 23) % 51];
        const cell = await page.evaluate(
          ([c, r]) => window.karvestoPage.map.cell(c, r),
          [column, row],
        );
        assert.equal(
          cell.check,
          nativeCheck([
            "-f=50000",
            "-a=1.2",
            "-b=2000",
            `-u=${cell.x}`,
            "-ucm=60",
            `-icm=${cell.y}`,
          ]),
          JSON.stringify(cell),
        );
        seen.add(cell.check);
      }
      assert.deepEqual([...seen].sort(), ["current", "ok"]);
      // The keys' cursor starts at the design (u = 24, icm = its default, 3 A, the top row).
      await page.focus("#map-canvas");
      assert.match(await text("#map-info"), /^u = 24 V, icm = 3 A: /);
      for (let k = 0; k < 28; ++k) await page.keyboard.press("ArrowLeft");
      for (let k = 0; k < 50; ++k) await page.keyboard.press("ArrowDown");
      await page.keyboard.press("ArrowRight");
      assert.match(
        await text("#map-info"),
        /^u = 10\.5 V, icm = 0\.5 A: the collector-current check fails: the primary current/,
      );
      await page.keyboard.press("Enter");
      assert.equal(await value("#input-u"), "24");
      assert.match(await text("#map-pick"), /^Chosen: u = 10\.5 V, icm = 0\.5 A: /);
      await page.click("#map-load");
      assert.equal(await value("#input-u"), "10.5");
      assert.equal(await value("#input-icm"), "0.5");
      assert.deepEqual(
        await shown(),
        native(["-f=50000", "-a=1.2", "-b=2000", "-u=10.5", "-ucm=60", "-icm=0.5"]),
      );
    },
  );

  // ---- What to build ----
  // The panel's rows as shown, and the module's construction of the same design, as the panel
  // should show it.
  // Every cell the panel shows (a row or a cell of the windings' table): [build row, its text].
  // A table whose cells all have no value is one line of why, for all its rows ([data-names]).
  const panel = () =>
    page.$$eval("#build-rows [data-name], #build-rows [data-names]", (found) =>
      found.flatMap((e) =>
        (e.dataset.names ? e.dataset.names.split(" ") : [e.dataset.name]).map((name) => [
          name,
          e.querySelector(".value").textContent,
        ]),
      ),
    );
  // The panel's cells as the module hands them: the exact number (the title's), the strands of a
  // wire, the word; [build row, {exact, strands, word}], "none" where the panel says there is none.
  const panelCells = () =>
    page.$$eval("#build-rows [data-name], #build-rows [data-names]", (found) =>
      found.flatMap((e) => {
        const value = e.querySelector(".value");
        return (e.dataset.names ? e.dataset.names.split(" ") : [e.dataset.name]).map((name) => [
          name,
          value.classList.contains("none") ? "none" : (value.dataset.exact ?? value.dataset.word),
          value.dataset.strands ?? null,
          e.tagName,
        ]);
      }),
    );
  // The module's construction of the design on the form, as the panel should show it.
  const expectedPanel = () =>
    page.evaluate(() => {
      const { karvesto, app, build } = window.karvestoPage;
      const wanted = build.ring();
      const built = karvesto.construct(app.design().values, wanted.ring, wanted.conditions);
      return karvesto.tables.build.flatMap((row, r) => {
        const cell = built.cells[r];
        // A row the build table says needs a ring (model/construction/build_results.h).
        const onRing = row.needs === "ring";
        if ((onRing && !wanted.ring) || /^s[u123]$/.test(row.name) || row.name === "nobuild")
          return [];
        if (cell.kind === "number") return [[row.name, app.withUnit(cell.value, row), cell.value]];
        return [[row.name, cell.kind === "word" ? cell.value : null]];
      });
    });
  // A number as the panel shows it: a whole number as it is, else four significant digits, a
  // capacitance in pF below 1 nF and in µF from 1000 nF; the exact value in its title.
  const prefixed = { nF: ["pF", "nF", "µF"], нФ: ["пФ", "нФ", "мкФ"] };
  const workshop = (exact, x) => {
    const unit = exact.split(" ")[1];
    const near = (v) => String(Number.isInteger(v) ? v : Number(v.toPrecision(4)));
    if (prefixed[unit] && x !== 0 && Number.isFinite(x)) {
      const prefix = Math.abs(x) >= 1000 ? 2 : Math.abs(x) < 1 ? 0 : 1;
      return `${near([x * 1000, x, x / 1000][prefix])} ${prefixed[unit][prefix]}`;
    }
    return Number.isInteger(x) ? exact : exact.replace(/^\S+/, near(x));
  };
  // Every build row is shown (the strands within their wire, the reason of no build as the
  // panel's flag), each number as an engineer reads it with the module's exact value a hover away.
  const sameAsModule = async () => {
    const shownRows = Object.fromEntries(await panel());
    const cells = Object.fromEntries(
      (await panelCells()).map(([name, exact, strands, tag]) => [name, { exact, strands, tag }]),
    );
    const expected = await expectedPanel();
    assert.deepEqual(Object.keys(shownRows).sort(), expected.map(([name]) => name).sort());
    for (const [name, want, x] of expected) {
      const shownText = shownRows[name];
      if (name === "core")
        assert.ok(
          shownText.replace(/^К/, "").replace(/×/g, "/").startsWith(want),
          `${name}: ${shownText}`,
        );
      else if (want === null) assert.match(shownText, /^(no value|нет значения)(: .+)?$/, name);
      else if (x === undefined) assert.equal(cells[name].exact, want, name);
      else {
        const strands = cells[name].strands;
        // The windings' table has the unit in its head.
        const number =
          cells[name].tag === "TD" ? workshop(want, x).split(" ")[0] : workshop(want, x);
        assert.equal(
          shownText,
          `${strands && strands !== "1" ? `${strands} × ` : ""}${number}`,
          name,
        );
        assert.equal(cells[name].exact, want.split(" ")[0], name);
      }
    }
  };
  const panelDesigns = [
    [
      "?f=50000&b=2000&u=24&ucm=60#en&core=40/24/15",
      {
        N1: "3",
        material: "N87",
        dw1: "2 × 0.63",
        R1E24: "1100 Ω",
        C1E12: "100 nF",
        fill_ok: "yes, within 0.3",
        fits: "yes",
      },
    ],
    ["#en&core=T%2025/15/10&fill=0.00001", { core: "T 25/15/10 (", fill_ok: "no, over " }],
    ["?i2=1000#en", { fop: undefined, fill: undefined, core: undefined, stage: "no oscillation" }],
    ["?icm=0.1#en&core=T%2025/15/10", { stage: "no oscillation", fop: "no value: no oscillation" }],
    ["?u=40#en&core=10/6/4", {}],
    ["?a=0#en", { N1: "no value: the core section is zero or negative" }],
    [
      "?f=50000&b=2000&u=24&ucm=60#ru&core=40/24/15",
      { N1: "3", material: "N87", fill_ok: "да, не больше 0.3", ends: "транзистор" },
    ],
  ];
  for (const [query, cells] of panelDesigns) {
    await check(`the panel of ${query} is the module's construction`, async () => {
      await open(query);
      await sameAsModule();
      const shownRows = Object.fromEntries(await panel());
      for (const [name, want] of Object.entries(cells)) {
        if (want === undefined) assert.equal(shownRows[name], undefined, name);
        else assert.ok(shownRows[name].startsWith(want), `${name}: ${shownRows[name]}`);
      }
      // The report is karvesto2inv's own for the query, which knows no ring.
      const args = (await page.evaluate(() => location.search))
        .replace(/^\?/, "")
        .split("&")
        .filter(Boolean)
        .map((p) => `-${decodeURIComponent(p)}`);
      assert.deepEqual(await shown(), native(args));
    });
  }
  // Every cell the panel shows is the native sweep's for the same design on the same ring: the
  // exact number behind each, a wire's strands, each word, and "none" where the sweep has none.
  const sweptDesigns = [
    ["?f=50000&b=2000&u=24&ucm=60", "T 40/24/16"],
    ["?f=50000&b=2000&u=24&ucm=60", "T 10/6/7"],
    ["?f=50000&b=2000&u=24&ucm=60&i2=20", "40/24/15"],
    ["?f=20000&u=70&ucm=60&b=2000", "К25х15х10"],
    ["?icm=0.1", "T 25/15/10"],
    ["?u=-24", "T 40/24/16"],
    ["?f=1e6&i3=3", "T 58/41/18"],
    [
      "?f=50000&b=2000&u=24&ucm=60",
      "T 25/15/10",
      "&material=N97&ambient=25&rise-limit=30&current-density=5&fill=0.25",
    ],
    ["?f=50000&b=2000&u=24&ucm=60", "T 10/6/7", "&material=3C90&ambient=-10"],
  ];
  for (const [query, core, conditions = ""] of sweptDesigns) {
    await check(`the panel of ${query} on ${core}${conditions} is the sweep's build`, async () => {
      await open(`${query}#en&core=${encodeURIComponent(core)}${conditions}`);
      const args = query
        .replace(/^\?/, "")
        .split("&")
        .map((p) => `-${p}`);
      const held = conditions
        .split("&")
        .filter(Boolean)
        .map((p) => `-${p.replace(/^fill=/, "fill-limit=")}`);
      const swept = run(nativeSweep, "karvesto2inv-sweep", [
        ...args,
        ...held,
        `-core=${core}`,
        "-build",
      ])
        .stdout.toString()
        .trim()
        .split("\n");
      assert.equal(swept.length, 2);
      const header = swept[0].split(",");
      const row = swept[1].split(",");
      const cell = (name) => row[header.indexOf(name)];
      const shownCells = await panelCells();
      assert.ok(shownCells.length > 30, String(shownCells.length));
      for (const [name, exact, strands] of shownCells) {
        if (name === "core") continue; // the ring's name as shown
        assert.equal(exact, cell(name), name);
        if (strands !== null)
          assert.equal(strands, cell(name.replace(/^dw/, "s")), `strands of ${name}`);
      }
      assert.equal(
        await page.$eval("#build-check", (e) => e.textContent !== ""),
        cell("nobuild") !== "none" || cell("check") !== "ok",
      );
    });
  }
  // How the stage runs, said in words from the module's cells.
  const stages = [
    // With an ideal switch (ts = tsw = 0), the figures tests/bench_test.cc works.
    [
      "?f=50000&b=2000&u=24&ucm=60#en&core=T%2040/24/16&ts=0&tsw=0",
      /^On N87 at 58\.54 °C the stage runs at 41710 Hz, 0\.834 × the f asked\. Each half-cycle ends when the collector current i1 \+ Im reaches what the base drive carries, h21e × ib = 2\.846 A \(icm 3 A\), at Bop = 1800 G with Im = 1\.465 A, before the core saturates\./,
      false,
    ],
    // The same stage with a band from 0.9 f: far from the f asked, said so.
    [
      "?f=50000&b=2000&u=24&ucm=60#en&core=T%2040/24/16&band-low=0.9&ts=0&tsw=0",
      /^On N87 at 58\.54 °C the stage runs at 41710 Hz, 0\.834 × the f asked: far from it, .* Each half-cycle ends when the collector current i1 \+ Im reaches what the base drive carries, h21e × ib = 2\.846 A \(icm 3 A\), at Bop = 1800 G/,
      true,
    ],
    [
      "?f=50000&b=2000&u=24&ucm=60#en&core=T%2025/15/10",
      /^On N87 at \S+ °C the stage runs at \S+ Hz, \S+ × the f asked: far from it, .* Each half-cycle ends when the core saturates, at Bop = /,
      true,
    ],
    [
      "?f=50000&b=2000&u=24&ucm=60#ru&core=T%2025/15/10",
      /^На N87 при \S+ °C каскад работает на частоте \S+ Гц, .*насыщением сердечника/,
      true,
    ],
    [
      "?icm=0.1#en&core=T%2025/15/10",
      /^No oscillation to speak of: the primary current i1 = \S+ A is not below what the base drive carries \(icm = 0\.1 A\)/,
      true,
    ],
    ["?f=50000#en", /^Choose a ring: how the stage runs depends on its ferrite/, false],
  ];
  for (const [query, said, warned] of stages) {
    await check(`how the stage runs on ${query}`, async () => {
      await open(query);
      const summary = await page.$eval(".stage-summary", (e) => [
        e.textContent,
        e.classList.contains("warn"),
      ]);
      assert.match(summary[0], said);
      assert.equal(summary[1], warned);
      const rows = Object.fromEntries(await panel());
      if (rows.fop !== undefined && !/^(no value|нет значения)/.test(rows.fop))
        assert.ok(summary[0].includes(rows.fop), `${rows.fop} in ${summary[0]}`);
    });
  }
  await check(
    "the ferrite and the conditions are the fragment, each refused with the module's reason",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en&core=T%2025/15/10");
      const before = Object.fromEntries(await panel());
      await page.selectOption("#condition-material", "N97");
      await page.fill("#condition-ambient", "80");
      await page.fill("#condition-current-density", "2,5");
      assert.equal(await value("#condition-current-density"), "2.5");
      assert.equal(
        await page.evaluate(() => location.hash),
        "#en&core=T%2025/15/10&material=N97&ambient=80&current-density=2.5",
      );
      const after = Object.fromEntries(await panel());
      assert.equal(after.material, "N97");
      assert.notEqual(after.Bop, before.Bop);
      await sameAsModule();
      // Reloaded, and through the language links, the same.
      await open(
        "?f=50000&b=2000&u=24&ucm=60#en&core=T%2025/15/10&material=N97&ambient=80&current-density=2.5",
      );
      assert.deepEqual(
        [
          await value("#condition-material"),
          await value("#condition-ambient"),
          await value("#condition-current-density"),
        ],
        ["N97", "80", "2.5"],
      );
      assert.deepEqual(Object.fromEntries(await panel()), after);
      await page.click("#languages a[hreflang=ru]");
      await page.waitForFunction(() => document.documentElement.lang === "ru");
      assert.equal(
        await page.evaluate(() => location.hash),
        "#ru&core=T%2025/15/10&material=N97&ambient=80&current-density=2.5",
      );
      // Back to the defaults: out of the fragment.
      await page.selectOption("#condition-material", "N87");
      await page.fill("#condition-ambient", "40");
      await page.fill("#condition-current-density", "4");
      assert.equal(await page.evaluate(() => location.hash), "#ru&core=T%2025/15/10");
      // A ferrite the table has not: the field's message, and no panel from it.
      await open("?f=50000#en&material=N999");
      assert.match(
        await text("#ring-error"),
        /^The ferrite: one ferrite of the table\. invalid value "N999" for flag -material: no ferrite "N999"; want all or some of N27, N30, /,
      );
      assert.equal(await page.$$eval("#build-rows [data-name]", (found) => found.length), 0);
      assert.equal(await page.evaluate(() => location.hash), "#en&material=N999");
      await page.selectOption("#condition-material", "3C90");
      assert.equal(await text("#ring-error"), "");
      assert.equal(Object.fromEntries(await panel()).material, "3C90");
    },
  );
  await check("a ring with -a: the panel says which section it uses", async () => {
    await open("?a=1.5#en&core=40/24/15");
    assert.match(
      await text("#build-note"),
      /^The report, the plot and the map are for -a = 1\.5 cm², not for this ring's section 1\.2 cm²\./,
    );
    await open("#en&core=40/24/15");
    assert.match(
      await text("#build-note"),
      /^The report, the plot and the map are for -a = 0\.5625 cm², not for this ring's section 1\.2 cm²\./,
    );
    await open("?a=1.2#en&core=40/24/15");
    assert.match(await text("#build-note"), /^The ring's section 1\.2 cm² is the design's -a/);
    await open("?a=1.2#en");
    assert.match(await text("#build-note"), /^No ring chosen/);
  });
  await check(
    "the ring and the limit are the fragment: typed, reloaded, kept by the language links",
    async () => {
      await open("?u=24#ru");
      await page.fill("#ring", "T 40/24/16");
      await page.fill("#fill-limit", "0,25");
      assert.equal(await value("#fill-limit"), "0.25");
      assert.equal(
        await page.evaluate(() => location.search + location.hash),
        "?u=24#ru&core=T%2040/24/16&fill=0.25",
      );
      // The catalogue's choice shows the ring's sizes beside its name, in Russian as Russian
      // engineers write them.
      assert.equal(
        await page.$eval("#ring-catalogue", (e) => e.selectedOptions[0].textContent),
        "T 40/24/16 — К40×24×16 мм",
      );
      const before = await panel();
      await open("?u=24#ru&core=T%2040/24/16&fill=0.25");
      assert.deepEqual([await value("#ring"), await value("#fill-limit")], ["T 40/24/16", "0.25"]);
      assert.deepEqual(await panel(), before);
      await page.click("#languages a[hreflang=en]");
      await page.waitForFunction(() => document.documentElement.lang === "en");
      assert.equal(
        await page.evaluate(() => location.search + location.hash),
        "?u=24#en&core=T%2040/24/16&fill=0.25",
      );
      assert.equal(await value("#ring"), "T 40/24/16");
      // The catalogue's choice, a typed ring, a mistake, none.
      await page.selectOption("#ring-catalogue", { label: "T 10/6/4 — 10/6/4 mm" });
      assert.equal(await page.evaluate(() => location.hash), "#en&core=T%2010/6/4&fill=0.25");
      await page.fill("#ring", "40/24/x");
      assert.match(await text("#ring-error"), /^The ring: three numbers/);
      await page.fill("#ring", " 40/24/15 ");
      assert.equal(await text("#ring-error"), "");
      await sameAsModule();
      await page.click("#ring-clear");
      assert.equal(
        await page.evaluate(() => location.search + location.hash),
        "?u=24#en&fill=0.25",
      );
      await page.fill("#fill-limit", "0.3");
      assert.equal(await page.evaluate(() => location.search + location.hash), "?u=24#en");
    },
  );
  await check("the second of two rings of one name keeps its place", async () => {
    await open("#en");
    const second = await page.evaluate(
      () =>
        window.karvestoPage.karvesto.tables.rings.find((r) => r.name === "T 76/38/13.6~2").index,
    );
    await page.selectOption("#ring-catalogue", String(second));
    assert.equal(await page.evaluate(() => location.hash), "#en&core=T%2076/38/13.6~2");
    await open("#en&core=T%2076/38/13.6~2");
    assert.equal(await value("#ring-catalogue"), String(second));
    assert.match(Object.fromEntries(await panel()).core, /\(75\.85\/37\.6\/13\.6 mm\)$/);
  });
  await check(
    "the catalogue is listed smallest first, each ring with its sizes, and a search filters it",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en");
      const options = () =>
        page.$$eval("#ring-catalogue option", (found) =>
          found.slice(1).map((o) => [o.value, o.textContent]),
        );
      const rings = await page.evaluate(() => window.karvestoPage.karvesto.tables.rings);
      const all = await options();
      assert.equal(all.length, 434);
      // By OD, then ID, then H: T 40/24/14.5 (39.88 mm) and T 40/24/18.0 before T 40/24/16.
      const sizes = all.map(([i]) => rings[Number(i)]);
      for (let k = 1; k < sizes.length; ++k) {
        const [a, b] = [sizes[k - 1], sizes[k]];
        assert.ok(
          a.od < b.od || (a.od === b.od && (a.id < b.id || (a.id === b.id && a.h < b.h))),
          `${a.name} before ${b.name}`,
        );
      }
      const names = all.map(([, label]) => label.split(" — ")[0]);
      assert.ok(names.indexOf("T 40/24/14.5") < names.indexOf("T 40/24/16"));
      assert.equal(new Set(names).size, 434);
      // Each with the sizes the calculation takes, which its name gives only nominally.
      for (const [name, label] of [
        ["T 29/19/7.6", "T 29/19/7.6 — 29.9/19/7.6 mm"],
        ["T 29/19/15", "T 29/19/15 — 29.9/19/15 mm"],
        ["T 30/20/12", "T 30/20/12 — 30.5/20/12.5 mm"],
        ["T 34/19/12", "T 34/19/12 — 33.66/19.4/11.5 mm"],
        ["T 28/14/24", "T 28/14/24 — 27.99/13.5/23.62 mm"],
      ])
        assert.equal(all[names.indexOf(name)][1], label);
      await page.selectOption("#ring-catalogue", { label: "T 29/19/7.6 — 29.9/19/7.6 mm" });
      const chosen = Object.fromEntries(await panel());
      assert.deepEqual(
        [chosen.core, chosen.od, chosen.id, chosen.h],
        ["T 29/19/7.6 (29.9/19/7.6 mm)", "29.9 mm", "19 mm", "7.6 mm"],
      );
      // Typing filters: the rings with a part of the name or the sizes that starts so, in any of
      // the spellings; the ring chosen stays listed.
      for (const [typed, wanted] of [
        ["40/24", ["T 40/24/14.5", "T 40/24/18.0", "T 40/24/16"]],
        ["К40х24х16", ["T 40/24/16"]],
        ["T 40/24/1", ["T 40/24/14.5", "T 40/24/18.0", "T 40/24/16"]],
        ["39.88/24.13", ["T 40/24/14.5", "T 40/24/18.0"]],
        ["29,9", ["T 29/19/7.6", "T 29/19/15"]],
      ]) {
        await page.fill("#ring-search", typed);
        const listed = (await options()).map(([, label]) => label.split(" — ")[0]);
        for (const name of wanted) assert.ok(listed.includes(name), `${typed}: ${name}`);
        assert.ok(listed.length < 40, `${typed}: ${listed.length}`);
        assert.ok(listed.includes("T 29/19/7.6"), `${typed}: the ring chosen`);
        assert.equal(await value("#ring-catalogue"), all[names.indexOf("T 29/19/7.6")][0]);
        assert.equal(
          await text("#ring-count"),
          `${listed.length - (wanted.includes("T 29/19/7.6") ? 0 : 1)} of 434 rings listed`,
        );
      }
      // Enter chooses the first ring listed.
      await page.fill("#ring-search", "К40х24х16");
      await page.press("#ring-search", "Enter");
      assert.equal(await value("#ring"), "T 40/24/16");
      assert.equal(Object.fromEntries(await panel()).core, "T 40/24/16 (40/24/16 mm)");
      await page.fill("#ring-search", "");
      assert.equal((await options()).length, 434);
      assert.equal(await text("#ring-count"), "");
      // In Russian the sizes as Russian engineers write them.
      await open("?f=50000&b=2000&u=24&ucm=60#ru");
      const russian = await options();
      assert.equal(
        russian.find(([, label]) => label.startsWith("T 29/19/7.6 "))[1],
        "T 29/19/7.6 — К29.9×19×7.6 мм",
      );
      await page.fill("#ring-search", "К29,9х19");
      assert.equal(await text("#ring-count"), "в списке колец: 2 из 434");
      assert.deepEqual(await languageOfTexts(), []);
    },
  );
  await check(
    "rings that fit and stay cool: the module's, sorted, each with its temperature, a click choosing one",
    async () => {
      const listedNow = () => page.evaluate(() => window.karvestoPage.build.listed());
      // The worked example with ube = 3 V, a 30 % voltage tolerance and a band from 0.5 f: some
      // tens of rings pass every condition. (Winding II under load is 21 % over its 6.3 V on the
      // rings whose stage runs near 50 kHz, so a 20 % tolerance passes none.)
      await open(
        "?f=50000&b=2000&u=24&ucm=60&ube=3#en&fill=0.2&band-low=0.5&voltage-tolerance=0.3",
      );
      await listedNow();
      const listed = await page.$$eval("#fits button", (found) =>
        found.map((b) => [
          Number(b.dataset.ring),
          Number(b.dataset.temperature),
          Number(b.dataset.loss),
        ]),
      );
      const verdicts = await page.evaluate(() => {
        const { karvesto, app, build } = window.karvestoPage;
        return karvesto.ringsThatStayCool(app.design().values, build.ring().conditions);
      });
      const passing = verdicts.filter((v) => v.miss === null);
      assert.ok(listed.length > 10, String(listed.length));
      assert.deepEqual(
        listed,
        passing.map((v) => [v.index, v.temperature, v.loss]),
      );
      // The count, and how many rings miss which condition: together the catalogue.
      const said = await text("#fits-count");
      const match = /^(\d+) of 434 rings: .* The others: (.*)\.$/.exec(said);
      assert.ok(match, said);
      const counts = [...match[2].matchAll(/(\d+) [a-z]/g)].map((m) => Number(m[1]));
      assert.equal(Number(match[1]) + counts.reduce((a, b) => a + b, 0), 434, said);
      assert.match(said, / \d+ fill the window over the limit/);
      // Least loss first.
      await page.selectOption("#fits-sort", "loss");
      const byLoss = await page.$$eval("#fits button", (found) =>
        found.map((b) => Number(b.dataset.loss)),
      );
      assert.deepEqual(
        byLoss,
        [...passing.map((v) => v.loss)].sort((a, b) => a - b),
      );
      // Which condition each other ring misses, when asked.
      await page.click("#fits-others summary");
      // The list is made when the details open, on their toggle event, a task later.
      await page.waitForFunction(() => document.querySelectorAll("#fits-others li").length > 0);
      const missed = await page.$$eval("#fits-others li", (found) =>
        found.map((e) => e.textContent),
      );
      assert.equal(missed.length, 434 - passing.length);
      const first = verdicts.find((v) => v.miss !== null);
      // Each ring with its sizes beside its name.
      const firstName = await page.evaluate((i) => {
        const r = window.karvestoPage.karvesto.tables.rings[i];
        return `${r.name} (${r.od}/${r.id}/${r.h} mm)`;
      }, first.index);
      const firstMiss = await page.evaluate(
        (miss) => window.karvestoPage.app.words().build.missOne[miss],
        first.miss,
      );
      assert.ok(missed.includes(`${firstName}: ${firstMiss}`), missed[0]);
      await page.selectOption("#fits-sort", "size");
      await page.click("#fits button:nth-child(3)");
      await listedNow();
      const name = await page.evaluate(
        (index) => window.karvestoPage.karvesto.tables.rings[index].name,
        listed[2][0],
      );
      assert.equal(await value("#ring"), name);
      assert.equal(
        await page.evaluate(() => decodeURIComponent(location.hash)),
        `#en&core=${name}&fill=0.2&band-low=0.5&voltage-tolerance=0.3`,
      );
      assert.equal(
        await page.$eval("#fits button:nth-child(3)", (b) => b.getAttribute("aria-pressed")),
        "true",
      );
      assert.ok(Object.fromEntries(await panel()).core.startsWith(name));
      assert.equal(
        Object.fromEntries(await panelCells().then((c) => c.map(([n, exact]) => [n, exact]))).T,
        String(listed[2][1]),
      );
      await open("?u=40#en");
      await listedNow();
      assert.equal(await text("#fits-count"), "None: the supply check fails, whatever the ring.");
      assert.equal(await page.$$eval("#fits button", (found) => found.length), 0);
    },
  );
  await check(
    "does it stay cool: the losses, the rise against its limit, the efficiency",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en&core=T%2040/24/16");
      const rows = Object.fromEntries(await panel());
      const summary = await page.$eval(".build-heatGroup .stage-summary", (e) => [
        e.textContent,
        e.classList.contains("warn"),
      ]);
      assert.match(
        summary[0],
        new RegExp(
          `^It stays cool: the core's ${rows.Pcore} and the copper's ${rows.Pcu} warm the ring by ${rows.dT} to ${rows.T}, within the rise limit 40 K; the efficiency is ${rows.eff}\\.$`,
        ),
      );
      assert.equal(summary[1], false);
      assert.equal(rows.cool, "yes");
      assert.match(
        await page.$eval(".build-dT .fill-bar", (e) => e.getAttribute("aria-label")),
        /^temperature rise \S+ K against the limit 40 K$/,
      );
      await sameAsModule();
      // A rise limit below the rise: too hot, flagged.
      await page.fill("#condition-rise-limit", "1");
      const hot = await page.$eval(".build-heatGroup .stage-summary", (e) => [
        e.textContent,
        e.classList.contains("warn"),
      ]);
      assert.match(hot[0], /^Too hot: .* over the rise limit 1 K;/);
      assert.equal(hot[1], true);
      assert.equal(Object.fromEntries(await panel()).cool, "no");
    },
  );
  await check("the map coloured by the fill of the chosen ring", async () => {
    await open("?f=50000&b=2000&u=24&ucm=60#en");
    const setMap = (values) =>
      page.evaluate(async (values) => {
        for (const [id, v] of Object.entries(values)) {
          const e = document.getElementById(id);
          e.value = id.endsWith("-input")
            ? String(window.karvestoPage.app.inputs.findIndex((i) => i.name === v))
            : v;
          e.dispatchEvent(
            new Event(e.tagName === "SELECT" ? "change" : "input", { bubbles: true }),
          );
        }
        await window.karvestoPage.map.mapped();
      }, values);
    await setMap({
      "map-x-input": "f",
      "map-x-scale": "log",
      "map-x-from": "10000",
      "map-x-to": "100000",
      "map-x-step": "10",
      "map-y-input": "i2",
      "map-y-scale": "lin",
      "map-y-from": "0.1",
      "map-y-to": "3",
      "map-y-step": "0.1",
      "map-colour": "fill",
    });
    assert.equal(
      await text("#map-error"),
      "Colouring by the copper fill of the window needs a ring: choose one under “To build”.",
    );
    // The ring chosen, and the drawing that follows it waited for in the same task.
    await page.evaluate(async () => {
      const ring = document.getElementById("ring");
      ring.value = "T 16/9.6/6.3";
      ring.dispatchEvent(new Event("input"));
      await window.karvestoPage.map.mapped(false);
    });
    assert.equal(await text("#map-error"), "");
    assert.equal(await page.$eval("#map-canvas", (e) => e.dataset.cells), String(11 * 30));
    const cells = await page.evaluate(() => {
      const { map, karvesto, app } = window.karvestoPage;
      const index = (name) => app.inputs.findIndex((i) => i.name === name);
      const fillAt = karvesto.tables.build.findIndex((r) => r.name === "fill");
      const ring = { index: karvesto.tables.rings.findIndex((r) => r.name === "T 16/9.6/6.3") };
      const out = [];
      for (let k = 0; k < 30; ++k) {
        const c = map.cell((k * 7) % 11, (k * 13) % 30);
        const design = Float64Array.from(app.design().values);
        design[index("f")] = c.x;
        design[index("i2")] = c.y;
        out.push([c.value, karvesto.construct(design, ring).cells[fillAt].value]);
      }
      return out;
    });
    for (const [ours, theirs] of cells) assert.equal(ours, theirs);
    assert.ok(
      cells.some(([fill]) => fill > 0.3) && cells.some(([fill]) => fill <= 0.3),
      JSON.stringify(cells),
    );
    assert.deepEqual(
      await page.$$eval("#map-legend > div", (found) => found.map((e) => e.className)),
      ["map-scale", "swatch swatch-over", "swatch swatch-supply", "swatch swatch-current"],
    );
    assert.equal(await text("#map-legend .swatch-over"), "fill over the limit 0.3");
    await page.focus("#map-canvas");
    await page.keyboard.press("ArrowRight");
    assert.match(await text("#map-info"), /; fill = \S+ on the ring T 16\/9\.6\/6\.3/);
    // An axis over a is the ring's section: no map by the fill.
    await setMap({ "map-y-input": "a" });
    assert.equal(
      await text("#map-error"),
      "With a ring, its section replaces a: choose another input than a.",
    );
  });
  await check("the rules, in both languages", async () => {
    await open("#en");
    await page.click("#rules summary");
    assert.match(await text("#rules-text"), /Whole turns\. The primary gets N1 = max\(1, ⌈n1⌉\)/);
    await open("#ru");
    await page.click("#rules summary");
    assert.match(await text("#rules-text"), /Целые витки\./);
    assert.deepEqual(await languageOfTexts(), []);
  });

  // ---- The page as it is used: history, keyboard, print, one design on every panel ----
  const listedNow = () => page.evaluate(() => window.karvestoPage.build.listed());
  const visibleText = (selector) =>
    page.$eval(selector, (e) => (e.getClientRects().length ? e.textContent : ""));
  const example = ["-f=50000", "-u=24", "-ucm=60", "-b=2000"];
  await check("Back and Forward show the design and the language of the address", async () => {
    await open("?f=50000&u=24&ucm=60&b=2000#en");
    await page.click("#languages a[hreflang=ru]");
    await page.waitForFunction(() => document.documentElement.lang === "ru");
    await page.fill("#input-f", "60000");
    assert.equal(
      await page.evaluate(() => location.search + location.hash),
      "?f=60000&u=24&ucm=60&b=2000#ru",
    );
    await page.goBack();
    await page.waitForFunction(() => location.hash === "#en");
    await page.waitForFunction(() => document.documentElement.lang === "en", null, {
      timeout: 5000,
    });
    assert.equal(await page.evaluate(() => location.search), "?f=50000&u=24&ucm=60&b=2000");
    assert.equal(await value("#input-f"), "50000");
    assert.deepEqual(await shown(), native(example));
    await page.goForward();
    await page.waitForFunction(() => document.documentElement.lang === "ru", null, {
      timeout: 5000,
    });
    assert.equal(await value("#input-f"), "60000");
    assert.deepEqual(await shown(), native(["-f=60000", ...example.slice(1)]));
    assert.match(await value("#command"), /-f=60000/);
  });
  await check("rings that fit are one Tab stop, the arrow keys move within them", async () => {
    // Some tens of rings that fit: a 30 % tolerance for winding II's voltage under load.
    await open("?f=50000&b=2000&u=24&ucm=60&ube=3#en&band-low=0.5&voltage-tolerance=0.3");
    await listedNow();
    const buttons = await page.$$eval("#fits button", (found) =>
      found.map((b) => [b.dataset.ring, b.tabIndex]),
    );
    assert.ok(buttons.length > 10, String(buttons.length));
    assert.deepEqual(
      buttons.filter(([, tab]) => tab >= 0).map(([ring]) => ring),
      [buttons[0][0]],
    );
    // From the ring field to the plot's controls in a handful of Tabs.
    await page.focus("#ring");
    let tabs = 0;
    while (
      tabs < 40 &&
      !(await page.evaluate(() => Boolean(document.activeElement.closest("#sweep"))))
    ) {
      await page.keyboard.press("Tab");
      ++tabs;
    }
    // The ring's controls, the conditions, the list, its order and the rules.
    const conditionFields = await page.$$eval(
      "#conditions input, #conditions select",
      (found) => found.length,
    );
    assert.ok(tabs < 11 + conditionFields, `${tabs} Tabs from the ring field to the plot`);
    await page.focus(`#fits button[data-ring="${buttons[0][0]}"]`);
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.evaluate(() => document.activeElement.dataset.ring), buttons[1][0]);
    await page.keyboard.press("End");
    assert.equal(await page.evaluate(() => document.activeElement.dataset.ring), buttons.at(-1)[0]);
    await page.keyboard.press("Enter");
    const name = await page.evaluate(
      (index) => window.karvestoPage.karvesto.tables.rings[index].name,
      Number(buttons.at(-1)[0]),
    );
    assert.equal(await value("#ring"), name);
  });
  // ---- Find designs ----
  // The search the panel runs is the sweep's -find, its command shown: the rows are the native
  // sweep's, and "Load" loads one as a new entry of the history.
  const found = async () => {
    await page.click("#find-go");
    await page.evaluate(() => window.karvestoPage.find.found());
  };
  await check(
    "find designs: the rank choices are the native sweep's -rank, in its order",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en");
      const listing = run(nativeSweep, "karvesto2inv-sweep", ["-h"]).stderr.toString("utf8");
      const [, argument] = listing.match(/^  -rank (\S+)$/m);
      const choices = await page.$eval("#find-rank", (e) =>
        [...e.options].map((o) => [o.value, o.textContent]),
      );
      assert.deepEqual(
        choices.map(([value]) => value),
        argument.split("|"),
      );
      for (const [value, label] of choices) assert.ok(label !== "", value);
    },
  );
  await check(
    "find designs: the native sweep's answers, and Load as a new history entry",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60&ube=3#en&voltage-tolerance=0.2");
      const command = await text("#find-command");
      assert.equal(
        command,
        "karvesto2inv-sweep -f=50000 -u=24 -ube=3 -ucm=60 -voltage-tolerance=0.2 -find=10 -rank=loss -columns=core,material,N1,b,Pring,Ve,fop,T,effs,a_core",
      );
      await found();
      const args = command.split(" ").slice(1);
      const theirs = run(nativeSweep, "karvesto2inv-sweep", args);
      assert.equal(theirs.status, 0);
      const rows = await page.$$eval("#find-table tbody tr", (found) =>
        found.map((tr) => tr.dataset.csv),
      );
      assert.deepEqual(rows, theirs.stdout.toString().trim().split("\n").slice(1));
      assert.equal(rows.length, 10);
      assert.match(await text("#find-state"), /^10 designs found\. note: -find searched /);
      // The list shows what it is ranked by, the ring's loss, and the ring's volume, each ring with
      // its sizes beside its name.
      const heads = await page.$$eval("#find-table th", (found) =>
        found.map((e) => [e.textContent, e.dataset.figure ?? ""]),
      );
      assert.deepEqual(
        heads.map(([head]) => head),
        [
          "ring",
          "ferrite",
          "N1",
          "b, G",
          "loss, W",
          "ring volume, mm³",
          "f_op, Hz",
          "T, °C",
          "efficiency",
          "",
        ],
      );
      assert.deepEqual(
        heads.filter(([, figure]) => figure === "true").map(([head]) => head),
        ["loss, W"],
      );
      const [core, material, , b, loss, volume, , , , a] = rows[0].split(",");
      const cells = await page.$$eval("#find-table tbody tr:first-child td", (found) =>
        found.map((e) => [e.textContent, e.title]),
      );
      // Four significant digits, a large number without an exponent.
      const ticked = (x) =>
        Number(x) >= 1e5
          ? String(Number(Number(x).toPrecision(4)))
          : page.evaluate((at) => window.karvestoPage.app.tick(at), Number(x));
      assert.deepEqual(cells[4], [await ticked(loss), loss]);
      assert.deepEqual(cells[5], [await ticked(volume), volume]);
      assert.ok(Number(cells[4][0]) < Number(rows[1].split(",")[4]) * 1.001, cells[4][0]);
      const sizes = await page.evaluate((name) => {
        const r = window.karvestoPage.karvesto.tables.rings.find((x) => x.name === name);
        return `${r.od}/${r.id}/${r.h} mm`;
      }, core);
      assert.equal(cells[0][0], `${core} (${sizes})`);
      // Load: b and the ring's section into the form, the ring and the ferrite into the panel.
      const before = await page.evaluate(() => location.search + location.hash);
      await page.click("#find-table tbody tr:first-child button");
      await plotted();
      assert.equal(await value("#input-b"), b);
      assert.equal(await value("#input-a"), a);
      assert.equal(await value("#ring"), core);
      assert.equal(await value("#condition-material"), material);
      assert.deepEqual(
        await shown(),
        native(["-f=50000", `-b=${b}`, "-u=24", "-ucm=60", "-ube=3", `-a=${a}`]),
      );
      const kept = await page.evaluate(() => window.karvestoPage.app.fragment());
      assert.deepEqual(
        [kept.core, kept.material ?? material, kept["voltage-tolerance"]],
        [core, material, "0.2"],
      );
      await page.goBack();
      await page.waitForFunction((address) => location.search + location.hash === address, before, {
        timeout: 5000,
      });
      assert.equal(await value("#input-b"), "2000");
      assert.equal(await value("#ring"), "");
    },
  );
  // The front: the native sweep's -rank pareto rows for the command shown under it, each point
  // chosen by a key or a click and loaded as the list's Load loads an answer.
  const frontRows = () =>
    page.evaluate(() => window.karvestoPage.find.front.shown().rows.map((row) => row.line));
  // The place of front point k on the page, in CSS pixels.
  const frontPoint = (k) =>
    page.evaluate((at) => {
      const { front } = window.karvestoPage.find;
      const chart = front.chart();
      const box = chart.over.getBoundingClientRect();
      return {
        x: box.left + chart.valToPos(front.shown().xs[at], "x"),
        y: box.top + chart.valToPos(front.shown().ys[at], "y"),
      };
    }, k);
  await check(
    "find designs: the Pareto front, the native sweep's, chosen by key and by click and loaded",
    async () => {
      // A 30 % tolerance for winding II's voltage under load: some tens of answers, a front of
      // more than a handful (with 20 %, four points).
      await open("?f=50000&b=2000&u=24&ucm=60&ube=3#en&voltage-tolerance=0.3");
      await found();
      const command = await text("#find-front-command");
      assert.equal(
        command,
        "karvesto2inv-sweep -f=50000 -u=24 -ube=3 -ucm=60 -voltage-tolerance=0.3 -find=1000000 -rank=pareto -columns=core,material,N1,b,a_core,Ve,Pring,Pcore,Pcu",
      );
      const theirs = run(nativeSweep, "karvesto2inv-sweep", command.split(" ").slice(1));
      assert.equal(theirs.status, 0);
      const native = theirs.stdout.toString().trim().split("\n").slice(1);
      const rows = await frontRows();
      assert.deepEqual(rows, native);
      assert.ok(rows.length >= 5, `${rows.length} points on the front`);
      assert.equal(await page.$eval("#find-front", (e) => e.dataset.points), String(rows.length));
      // A front: the ring grows and the loss falls from point to point, as drawn.
      const { xs, ys } = await page.evaluate(() => window.karvestoPage.find.front.shown());
      for (let k = 1; k < xs.length; ++k)
        assert.ok(xs[k] >= xs[k - 1] && ys[k] < ys[k - 1], `point ${k}`);
      const cells = (k) =>
        Object.fromEntries(
          ["core", "material", "N1", "b", "a_core"].map((name, c) => [name, rows[k].split(",")[c]]),
        );
      assert.match(
        await text("#find-front-note"),
        new RegExp(`^${rows.length} answers on the front`),
      );
      // By key: End is the front's least loss, Enter shows it, the button loads it.
      await page.focus("#find-front figure");
      await page.keyboard.press("End");
      await page.keyboard.press("Enter");
      const last = cells(rows.length - 1);
      assert.match(
        await text("#find-pick span"),
        new RegExp(`^Chosen: ${last.core}, ${last.material}, N1 ${last.N1}: Ve = `),
      );
      const before = await page.evaluate(() => location.search + location.hash);
      await page.click("#find-load");
      await plotted();
      assert.equal(await page.$eval("#find-pick", (e) => e.hidden), true);
      assert.deepEqual(
        [
          await value("#input-b"),
          await value("#input-a"),
          await value("#ring"),
          await value("#condition-material"),
        ],
        [last.b, last.a_core, last.core, last.material],
      );
      await page.goBack();
      await page.waitForFunction((address) => location.search + location.hash === address, before, {
        timeout: 5000,
      });
      assert.equal(await value("#input-b"), "2000");
      // By click: the point under it, the smallest ring; the front stays, as the requirement does.
      const point = await frontPoint(0);
      await page.mouse.click(point.x, point.y);
      const first = cells(0);
      assert.match(
        await text("#find-pick span"),
        new RegExp(`^Chosen: ${first.core}, ${first.material}, N1 ${first.N1}: `),
      );
      await page.click("#find-load");
      await plotted();
      assert.deepEqual([await value("#input-b"), await value("#ring")], [first.b, first.core]);
      assert.equal(await page.$eval("#find-front", (e) => e.classList.contains("stale")), false);
      // The list by the front's rank: its first rows are the front's.
      await page.selectOption("#find-rank", "pareto");
      assert.match(await text("#find-command"), / -find=10 -rank=pareto /);
      await found();
      const listed = await page.$$eval("#find-table tbody tr", (found) =>
        found.map((tr) => tr.dataset.csv.split(",").slice(0, 4).join(",")),
      );
      assert.deepEqual(
        listed,
        rows.slice(0, 10).map((row) => row.split(",").slice(0, 4).join(",")),
      );
      // In Russian, and printed with the list.
      await page.click("#languages a[hreflang=ru]");
      await page.waitForFunction(() => document.documentElement.lang === "ru");
      assert.equal(await text("#find-front figcaption"), "Фронт Парето: объём кольца и потери");
      assert.match(
        await text("#find-front-note"),
        new RegExp(`^Вариантов на фронте: ${rows.length}\\.`),
      );
      assert.equal(
        await page.$eval("#find-rank", (e) => e.selectedOptions[0].textContent),
        "фронт Парето объёма кольца против потерь",
      );
      assert.deepEqual(await languageOfTexts(), []);
      await page.emulateMedia({ media: "print" });
      try {
        assert.equal(
          await visibleText("#find-front figcaption"),
          "Фронт Парето: объём кольца и потери",
        );
        assert.equal(await visibleText("#find-front-command"), "");
      } finally {
        await page.emulateMedia({ media: "screen" });
      }
      // A changed requirement dims the front.
      await page.fill("#input-u", "25");
      assert.equal(await page.$eval("#find-front", (e) => e.classList.contains("stale")), true);
    },
  );
  await check(
    "find designs: none meets the worked example without the base diode, the nearest misses a table in the page's words",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en&base-diode=inf");
      await found();
      assert.match(await text("#find-state"), /^No design meets the requirement\. Of those run, /);
      const theirs = run(
        nativeSweep,
        "karvesto2inv-sweep",
        (await text("#find-command")).split(" ").slice(1),
      );
      assert.equal(theirs.status, 3);
      const stderr = theirs.stderr.toString();
      const lines = stderr
        .split("\n")
        .filter((line) => line.startsWith("  "))
        .map((line) => line.trim());
      assert.ok(lines.length > 0);
      // A row a miss, in the native sweep's order; none of the sweep's own lines pasted raw.
      const rows = () =>
        page.$$eval("#find-misses tbody tr", (found) =>
          found.map((tr) => ({
            line: tr.dataset.line,
            cells: Object.fromEntries(
              [...tr.querySelectorAll("td[data-name]")].map((td) => [
                td.dataset.name,
                [td.textContent, td.title, td.dataset.miss ?? "", td.lang],
              ]),
            ),
            margin: [...tr.querySelectorAll(".margin")].map((e) => [e.textContent, e.lang]),
            load: tr.querySelectorAll("button").length,
          })),
        );
      const shownMisses = await rows();
      assert.deepEqual(
        shownMisses.map((row) => row.line),
        lines,
      );
      assert.ok(!(await text("#find-state")).includes("-b "));
      assert.ok(!(await text("#find-state")).includes("misses by condition"));
      // The misses by condition, in words: the counts the sweep gives.
      const counted = /misses by condition: (.*)$/m.exec(stderr)[1].split(", ");
      const state = await text("#find-state");
      for (const part of counted) {
        const [name, n] = part.split(" ");
        const words = await page.evaluate(
          (miss) => window.karvestoPage.app.words().build.missWords[miss],
          name,
        );
        assert.ok(state.includes(`${n} ${words}`), `${part} in ${state}`);
      }
      // Each row: the ring with its sizes, the condition in words, by how much with few digits,
      // the temperature and the loss as figures with the sweep's number a hover away, and Load.
      const first = shownMisses[0];
      const [, core, material, n1, b, miss, margin, t, loss] =
        /^(.+?) (\S+) N1 (\S+) -b (\S+): (\w+): (.*?) \(T (\S+) °C, loss (\S+) W\)$/.exec(
          first.line,
        );
      const ring = await page.evaluate(
        (name) => window.karvestoPage.karvesto.tables.rings.find((r) => r.name === name),
        core,
      );
      assert.equal(first.cells.core[0], `${core} (${ring.od}/${ring.id}/${ring.h} mm)`);
      assert.deepEqual(
        [first.cells.material[0], first.cells.N1[0], first.cells.b[1]],
        [material, n1, b],
      );
      assert.ok(first.cells.b[0].replace(/\D/g, "").length <= 4, first.cells.b[0]);
      const missWords = await page.evaluate(
        (name) => window.karvestoPage.app.words().build.missOne[name],
        miss,
      );
      assert.deepEqual(first.cells.miss.slice(0, 3), [`${missWords}: ${margin}`, "", miss]);
      assert.deepEqual(first.margin, [[margin, "en"]]);
      assert.deepEqual(first.cells.T.slice(0, 2), [t, t]);
      assert.deepEqual(first.cells.loss.slice(0, 2), [loss, loss]);
      for (const row of shownMisses) {
        assert.equal(row.load, 1, row.line);
        for (const [name, [shownText]] of Object.entries(row.cells))
          if (name !== "b")
            assert.ok(!/\d\.\d{5,}/.test(shownText), `${name}: ${shownText} in ${row.line}`);
      }
      assert.equal(await page.$$eval("#find-table tr", (found) => found.length), 0);
      assert.equal(await text("#find-front-note"), "No answer, so no Pareto front.");
      assert.equal(await page.$eval("#find-front", (e) => e.dataset.points), "0");
      // In Russian: the conditions and the counts in Russian, the sweep's figures marked English.
      await page.click("#languages a[hreflang=ru]");
      await page.waitForFunction(() => document.documentElement.lang === "ru");
      assert.match(
        await text("#find-state"),
        /^Ни один вариант не удовлетворяет требованию\. Из проверенных: /,
      );
      assert.equal(await text("#find-go"), "Найти");
      assert.deepEqual(await languageOfTexts(), []);
      const russian = (await rows())[0].cells;
      const russianWords = await page.evaluate(
        (name) => window.karvestoPage.app.words().build.missWords[name],
        miss,
      );
      assert.equal(russian.miss[0], `${russianWords}: ${margin}`);
      assert.match(russian.miss[0], /[а-я]/);
      assert.equal(russian.core[0], `${core} (К${ring.od}×${ring.id}×${ring.h} мм)`);
      assert.deepEqual(
        await page.$$eval("#find-misses th", (found) => found.map((e) => e.textContent)),
        ["кольцо", "феррит", "N1", "b, Гс", "промах и насколько", "T, °C", "потери, Вт", ""],
      );
      // Load: the miss's b and its ring's section into the form, its ring and ferrite into the
      // panel, as a new entry of the history.
      await page.click("#find-misses tbody tr:first-child button");
      await plotted();
      assert.equal(await value("#input-b"), b);
      assert.equal(await value("#ring"), core);
      assert.equal(await value("#condition-material"), material);
      const section = await page.evaluate(() => {
        const { build } = window.karvestoPage;
        return build.shown().cells[
          window.karvestoPage.karvesto.tables.build.findIndex((r) => r.name === "a_core")
        ].value;
      });
      assert.equal(Number(await value("#input-a")), section);
      assert.equal(Object.fromEntries(await panel()).N1, n1);
      // Answers for a requirement that no longer stands are dimmed.
      await page.goBack();
      await page.waitForFunction(() => document.querySelector("#input-b").value === "2000");
      assert.equal(await page.$eval("#find-misses", (e) => e.classList.contains("stale")), false);
      await page.fill("#input-u", "25");
      assert.equal(await page.$eval("#find-misses", (e) => e.classList.contains("stale")), true);
    },
  );
  await check(
    "find designs: limited to the rings and ferrites on hand, as -core and -material take them",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60&ube=3#en&voltage-tolerance=0.3");
      await page.fill("#find-core", "T40/24/16, К25х15х10");
      await page.fill("#find-material", "N87,3C90");
      const command = await text("#find-command");
      assert.equal(
        command,
        "karvesto2inv-sweep -f=50000 -u=24 -ube=3 -ucm=60 -voltage-tolerance=0.3 '-core=T40/24/16, К25х15х10' -material=N87,3C90 -find=10 -rank=loss -columns=core,material,N1,b,Pring,Ve,fop,T,effs,a_core",
      );
      await found();
      const args = [
        "-f=50000",
        "-u=24",
        "-ube=3",
        "-ucm=60",
        "-voltage-tolerance=0.3",
        "-core=T40/24/16, К25х15х10",
        "-material=N87,3C90",
        "-find=10",
        "-rank=loss",
        "-columns=core,material,N1,b,Pring,Ve,fop,T,effs,a_core",
      ];
      const theirs = run(nativeSweep, "karvesto2inv-sweep", args);
      const rows = await page.$$eval("#find-table tbody tr", (found) =>
        found.map((tr) => tr.dataset.csv),
      );
      assert.equal(theirs.status, 0, theirs.stderr.toString());
      assert.deepEqual(rows, theirs.stdout.toString().trim().split("\n").slice(1));
      assert.ok(rows.length > 0);
      for (const row of rows) {
        const [core, material] = row.split(",");
        assert.ok(["T 40/24/16", "T 25/15/10"].includes(core), row);
        assert.ok(["N87", "3C90"].includes(material), row);
      }
      // The front is searched on the same rings and ferrites.
      assert.match(
        await text("#find-front-command"),
        / '-core=T40\/24\/16, К25х15х10' -material=N87,3C90 /,
      );
      // What the sweep would refuse is the field's message, with the sweep's reason, and no search.
      await page.fill("#find-core", "T 40/24/99");
      assert.match(await text("#find-error"), /^The rings: a list as -core takes it/);
      assert.ok(
        (await text("#find-error")).endsWith(
          "not a ring: a name of the catalogue (T 40/24/16), or OD/ID/H in mm as 40/24/16, 40x24x16, K40x24x16 or 40/24/16 mm",
        ),
      );
      assert.equal(await page.$eval("#find-core", (e) => e.getAttribute("aria-invalid")), "true");
      assert.equal(await page.$eval("#find-go", (e) => e.disabled), true);
      assert.equal(await text("#find-command"), "");
      await page.fill("#find-core", "");
      await page.fill("#find-material", "n87");
      assert.match(
        await text("#find-error"),
        /^The ferrites: .* no ferrite "n87"; did you mean N87\?$/,
      );
      await page.fill("#find-material", "");
      assert.equal(await text("#find-error"), "");
      assert.equal(await page.$eval("#find-go", (e) => e.disabled), false);
    },
  );
  await check(
    "find designs: the rank, the count and the rings and ferrites are in the address, and restored",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60&ube=3#en&voltage-tolerance=0.3");
      await page.selectOption("#find-rank", "size");
      await page.fill("#find-count", "3");
      await page.fill("#find-core", "T 40/24/16,T 25/15/10");
      await page.fill("#find-material", "N87");
      const address = await page.evaluate(() => location.search + location.hash);
      assert.ok(
        address.includes("&rank=size&count=3&rings=T%2040/24/16,T%2025/15/10&ferrites=N87"),
        address,
      );
      const parts = await page.evaluate(() => window.karvestoPage.app.fragment());
      assert.deepEqual(
        [
          parts.lang,
          parts["voltage-tolerance"],
          parts.rank,
          parts.count,
          parts.rings,
          parts.ferrites,
        ],
        ["en", "0.3", "size", "3", "T 40/24/16,T 25/15/10", "N87"],
      );
      // The size rank's figure is the ring's outer diameter.
      assert.match(
        await text("#find-command"),
        / -find=3 -rank=size -columns=core,material,N1,b,od,Ve,fop,T,effs,a_core$/,
      );
      const command = await text("#find-command");
      await open(address);
      assert.deepEqual(
        [
          await value("#find-rank"),
          await value("#find-count"),
          await value("#find-core"),
          await value("#find-material"),
        ],
        ["size", "3", "T 40/24/16,T 25/15/10", "N87"],
      );
      assert.equal(await text("#find-command"), command);
      // The language links keep them; the defaults leave the address.
      await page.click("#languages a[hreflang=ru]");
      await page.waitForFunction(() => document.documentElement.lang === "ru");
      assert.ok((await page.evaluate(() => location.hash)).includes("&rank=size&count=3&"));
      await page.selectOption("#find-rank", "efficiency");
      assert.match(
        await text("#find-command"),
        / -rank=efficiency -columns=core,material,N1,b,eff,Ve,/,
      );
      await page.selectOption("#find-rank", "loss");
      await page.fill("#find-count", "10");
      await page.fill("#find-core", "");
      await page.fill("#find-material", "");
      assert.equal(
        await page.evaluate(() => location.search + location.hash),
        "?f=50000&b=2000&u=24&ucm=60&ube=3#ru&voltage-tolerance=0.3",
      );
      // Back to an address with them: the fields follow it.
      await page.evaluate(
        (at) => (location.hash = at),
        "#ru&voltage-tolerance=0.3&rank=pareto&count=5",
      );
      await page.waitForFunction(() => document.querySelector("#find-rank").value === "pareto");
      assert.equal(await value("#find-count"), "5");
      assert.match(await text("#find-command"), / -find=5 -rank=pareto /);
    },
  );
  await check("a printed panel carries a failed check as the screen does", async () => {
    await open("?f=50000&u=70&ucm=60&b=2000#en&core=T%2010/6/7");
    assert.equal(await visibleText("#build-check"), "the supply check fails");
    await page.emulateMedia({ media: "print" });
    try {
      assert.equal(await visibleText("#build-check"), "the supply check fails");
      assert.match(await visibleText("#report .limit"), /!!! max напряжение/);
      assert.equal(await page.$eval("#build-check", (e) => getComputedStyle(e).fontWeight), "700");
    } finally {
      await page.emulateMedia({ media: "screen" });
    }
  });
  await check("a ring's section made the design's -a: one design on every panel", async () => {
    await open("?f=50000&u=24&ucm=60&b=2000#en&core=40/24/15");
    assert.equal(
      await text("#report-note"),
      "This report is for -a = 0.5625 cm²; “To build” is on the ring 40/24/15 of section 1.2 cm².",
    );
    await page.click("#use-section");
    await plotted();
    assert.equal(
      await page.evaluate(() => location.search + location.hash),
      "?f=50000&u=24&ucm=60&b=2000&a=1.2#en&core=40/24/15",
    );
    assert.deepEqual(await shown(), native([...example, "-a=1.2"]));
    assert.equal(await text("#report-note"), "");
    assert.match(await text("#build-note"), /^The ring's section 1\.2 cm² is the design's -a/);
    assert.match(await text("#plot-command"), / -a=1\.2 /);
    // The report's primary turns, rounded up, are the panel's.
    const n1 = Number(/ I {3}= (\S+)/.exec(await text("#report"))[1]);
    assert.equal(Object.fromEntries(await panel()).N1, `${Math.ceil(n1)}`);
  });
  for (const [field, bad, clear] of [
    ["#fill-limit", "0.3x", true],
    ["#ring", "40/24/15/", false],
    ["#ring", "40/24/,16", false],
  ]) {
    await check(`a panel kept while ${field} is ${bad} is marked stale`, async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en&core=40/24/15");
      assert.equal(await page.$eval("#build-stale", (e) => e.hidden), true);
      await page.fill(field, bad);
      if (clear) await page.click("#ring-clear");
      assert.notEqual(await text("#ring-error"), "");
      assert.equal(await page.$eval("#build-stale", (e) => e.hidden), false);
      const what = field === "#ring" ? "ring core" : "fill limit";
      assert.equal(
        await text("#build-stale"),
        `Last valid panel, shown until “${what}” is valid again:`,
      );
      assert.ok(Number(await page.$eval("#build-rows", (e) => getComputedStyle(e).opacity)) < 1);
      await page.fill(field, field === "#ring" ? "40/24/15" : "0.3");
      assert.equal(await page.$eval("#build-stale", (e) => e.hidden), true);
      assert.equal(await page.$eval("#build-rows", (e) => getComputedStyle(e).opacity), "1");
    });
  }
  await check("a ring or a fill limit that cannot be is the field's message", async () => {
    await open("?f=50000&b=2000&u=24&ucm=60#en");
    // The ambient within the temperatures the model answers for.
    // The page's words for a text that is no ring, and the forms the sweep names in its reason:
    // English, so with Latin examples.
    const notARing =
      "The ring: three numbers in mm, OD/ID/H or OD×ID×H, as 40/24/15, 40x24x15, K40x24x15 or 40/24/15 mm, or a name of the catalogue (T 40/24/16).";
    const sweepForms =
      "a name of the catalogue (T 40/24/16), or OD/ID/H in mm as 40/24/16, 40x24x16, K40x24x16 or 40/24/16 mm";
    assert.ok(!/[а-яё]/i.test(notARing + sweepForms));
    const ambientBounds =
      "a number not below -60 (the lowest temperature of the ferrite data) and at most 200 (the runaway limit)";
    const cases = [
      [
        "#ring",
        "10/12/5",
        "The ring: the inner diameter must be below the outer one. ID must be below OD",
      ],
      [
        "#ring",
        "24/24/10",
        "The ring: the inner diameter must be below the outer one. ID must be below OD",
      ],
      ["#ring", "40/24/0", "The ring: every size is a number above zero. sizes must be above zero"],
      [
        "#ring",
        "40/-24/15",
        "The ring: every size is a number above zero. sizes must be above zero",
      ],
      ["#ring", "40/24/inf", "The ring: every size is a number above zero. sizes must be finite"],
      [
        "#ring",
        "1e308/1e-308/1e308",
        "The ring: every size from 0.001 to 1,000,000 mm. sizes must be from 0.001 to 1000000 mm",
      ],
      // A comma that -core reads as two items, and a list of two rings: not one ring, refused with
      // -core's reason.
      ["#ring", "40/24/,16", `${notARing} "40/24/": not a ring: ${sweepForms}`],
      ["#ring", "40,/24/16", `${notARing} "40": not a ring: ${sweepForms}`],
      ["#ring", "40/24/16,", `${notARing} empty item`],
      [
        "#ring",
        "T 10/6/3,T 40/24/16",
        `${notARing} not one ring: a list of rings (items separated by ",") or all`,
      ],
      ["#ring", "К16х10х4,5", ""],
      ["#ring", "40/24/15", ""],
      [
        "#fill-limit",
        "nan",
        `The fill limit: a number above 0 and at most 1, as 0.3. invalid value "nan" for flag -fill-limit: want a number above 0 and at most 1`,
      ],
      [
        "#fill-limit",
        "inf",
        `The fill limit: a number above 0 and at most 1, as 0.3. invalid value "inf" for flag -fill-limit: want a number above 0 and at most 1`,
      ],
      [
        "#fill-limit",
        "0",
        `The fill limit: a number above 0 and at most 1, as 0.3. invalid value "0" for flag -fill-limit: want a number above 0 and at most 1`,
      ],
      [
        "#fill-limit",
        "-0.1",
        `The fill limit: a number above 0 and at most 1, as 0.3. invalid value "-0.1" for flag -fill-limit: want a number above 0 and at most 1`,
      ],
      [
        "#fill-limit",
        "1.5",
        `The fill limit: a number above 0 and at most 1, as 0.3. invalid value "1.5" for flag -fill-limit: want a number above 0 and at most 1`,
      ],
      ["#fill-limit", "1", ""],
      [
        "#fill-limit",
        "0.3x",
        `The fill limit: a number, as 0.3. invalid value "0.3x" for flag -fill-limit: parse error`,
      ],
      ["#fill-limit", "0.3", ""],
      [
        "#condition-ambient",
        "x",
        `The ambient temperature: a number, as 40. invalid value "x" for flag -ambient: parse error`,
      ],
      [
        "#condition-ambient",
        "-inf",
        `The ambient temperature: ${ambientBounds}, as 40. invalid value "-inf" for flag -ambient: want ${ambientBounds}`,
      ],
      [
        "#condition-ambient",
        "-300",
        `The ambient temperature: ${ambientBounds}, as 40. invalid value "-300" for flag -ambient: want ${ambientBounds}`,
      ],
      [
        "#condition-ambient",
        "250",
        `The ambient temperature: ${ambientBounds}, as 40. invalid value "250" for flag -ambient: want ${ambientBounds}`,
      ],
      ["#condition-ambient", "-20", ""],
      [
        "#condition-rise-limit",
        "0",
        `The rise limit: a finite number above 0, as 40. invalid value "0" for flag -rise-limit: want a finite number above 0`,
      ],
      ["#condition-rise-limit", "30", ""],
      [
        "#condition-current-density",
        "1e400",
        `The current density: a finite number above 0, as 4. invalid value "1e400" for flag -current-density: want a finite number above 0`,
      ],
      ["#condition-current-density", "5", ""],
    ];
    for (const [field, typed, message] of cases) {
      await page.fill(field, typed);
      assert.equal(await text("#ring-error"), message, `${field} ${typed}`);
    }
    // In Russian, the caption and the bounds are the module's Russian texts.
    await open("?f=50000&b=2000&u=24&ucm=60#ru");
    await page.fill("#condition-ambient", "250");
    assert.equal(
      await text("#ring-error"),
      "Температура среды: число не ниже -60 (самая низкая температура в данных ферритов) и не больше 200 (предел теплового разгона), например 40.",
    );
    assert.equal(
      await page.$eval("#condition-ambient", (e) => e.parentElement.textContent.trim()),
      "окружающая среда, °C",
    );
  });
  // A value that is not a number builds nothing as one not above zero does, and is said to be so.
  const low = "is zero or negative";
  const nan = "is not a number";
  for (const [query, what, row, why] of [
    ["?u=-24", "the supply voltage", "N1", low],
    ["?b=-2000", "the saturation flux density b", "fop", low],
    ["?f=0", "the frequency", "N1", low],
    ["?a=-1", "the core section", "N1", low],
    ["?u=nan", "the supply voltage", "N1", nan],
    ["?b=NaN", "the saturation flux density b", "fop", nan],
    ["?f=nan", "the frequency", "N1", nan],
    ["?a=nan", "the core section", "N1", nan],
    ["?b=nan&u=-24", "the supply voltage", "N1", low],
  ]) {
    await check(`${query}: no build, and the panel says why`, async () => {
      await open(`${query}#en${query.startsWith("?a=") ? "" : "&core=40/24/15"}`);
      await listedNow();
      assert.equal(await text("#build-check"), `No build: ${what} ${why}.`);
      assert.equal(Object.fromEntries(await panel())[row], `no value: ${what} ${why}`);
      assert.equal(await text("#fits-count"), `None: ${what} ${why}.`);
      assert.equal(await page.$$eval("#fits button", (found) => found.length), 0);
    });
  }
  await check("a NaN typed into a field is not a number in Russian, a zero is zero", async () => {
    await open("?f=50000&b=2000&u=24&ucm=60#ru&core=40/24/15");
    await page.fill("#input-b", "nan");
    await listedNow();
    assert.equal(await text("#build-check"), "Не построить: индукция насыщения b — не число.");
    assert.equal(await text("#fits-count"), "Нет: индукция насыщения b — не число.");
    await page.fill("#input-b", "0");
    await listedNow();
    assert.equal(
      await text("#build-check"),
      "Не построить: индукция насыщения b — ноль или меньше.",
    );
  });
  const setMapAxes = (values) =>
    page.evaluate(async (values) => {
      for (const [id, v] of Object.entries(values)) {
        const e = document.getElementById(id);
        e.value = id.endsWith("-input")
          ? String(window.karvestoPage.app.inputs.findIndex((i) => i.name === v))
          : v;
        e.dispatchEvent(new Event(e.tagName === "SELECT" ? "change" : "input", { bubbles: true }));
      }
      await window.karvestoPage.map.mapped();
    }, values);
  await check("the map coloured by the ring's temperature, the efficiency or f_op", async () => {
    await open("?f=50000&b=2000&u=24&ucm=60#en&core=T%2040/24/16&ambient=30");
    for (const colour of ["T", "eff", "fop"]) {
      await setMapAxes({
        "map-x-input": "f",
        "map-x-scale": "log",
        "map-x-from": "20000",
        "map-x-to": "200000",
        "map-x-step": "10",
        "map-y-input": "i2",
        "map-y-scale": "lin",
        "map-y-from": "0.1",
        "map-y-to": "2",
        "map-y-step": "0.1",
        "map-colour": colour,
      });
      assert.equal(await text("#map-error"), "", colour);
      const cells = await page.evaluate((colour) => {
        const { map, karvesto, app, build } = window.karvestoPage;
        const index = (name) => app.inputs.findIndex((i) => i.name === name);
        const at = karvesto.tables.build.findIndex((r) => r.name === colour);
        const wanted = build.ring();
        const out = [];
        for (let k = 0; k < 12; ++k) {
          const c = map.cell((k * 5) % 11, (k * 7) % 20);
          if (c.check !== "ok") continue;
          const design = Float64Array.from(app.design().values);
          design[index("f")] = c.x;
          design[index("i2")] = c.y;
          const cell = karvesto.construct(design, wanted.ring, wanted.conditions).cells[at];
          out.push([c.value, cell.kind === "number" ? cell.value : null]);
        }
        return out;
      }, colour);
      assert.ok(cells.length > 3, colour);
      for (const [ours, theirs] of cells)
        assert.ok(
          ours === theirs || (Number.isNaN(ours) && theirs === null),
          `${colour}: ${ours} ${theirs}`,
        );
      assert.match(
        await page.$eval("#map-legend .map-scale", (e) => e.firstChild.textContent),
        colour === "T" ? /^ring temperature, °C$/ : /./,
      );
    }
  });
  await check(
    "an infinite value is a gap, named in the legend, the scales from the finite values",
    async () => {
      await open("#en");
      // ubm = 0 gives an infinite bound for C1.
      await setPlot({
        input: "ubm",
        scale: "lin",
        from: "0",
        to: "10",
        step: "0.1",
        results: ["cbc"],
      });
      const chart = await page.evaluate(() => {
        const [u] = window.karvestoPage.plot.charts();
        return {
          max: u.scales.y.max,
          labels: u.axes[1]._values,
          legend: [...u.root.querySelectorAll(".u-series th")].map((e) => e.textContent),
        };
      });
      assert.ok(Number.isFinite(chart.max), String(chart.max));
      assert.ok(chart.labels.length >= 2, JSON.stringify(chart.labels));
      assert.ok(
        chart.legend.some((label) => /^cbc .*\(1 infinite or undefined value: gaps\)$/.test(label)),
        chart.legend.join(" | "),
      );
      await setMapAxes({
        "map-x-input": "ubm",
        "map-x-scale": "lin",
        "map-x-from": "0",
        "map-x-to": "10",
        "map-x-step": "1",
        "map-y-input": "f",
        "map-y-scale": "log",
        "map-y-from": "1e5",
        "map-y-to": "1e6",
        "map-y-step": "10",
        "map-colour": "cbc",
      });
      assert.equal(await text("#map-legend .swatch-gap"), "11 infinite or undefined values: gaps");
      const high = await page.$eval("#map-legend .map-scale", (e) => e.children[1].textContent);
      assert.ok(Number.isFinite(Number(high)), high);
    },
  );
  await check("what has no build is not feasible on the map or the plot", async () => {
    await open("?f=50000&a=1.2&b=2000&ucm=60#en");
    await setMapAxes({
      "map-x-input": "u",
      "map-x-scale": "lin",
      "map-x-from": "-10",
      "map-x-to": "40",
      "map-x-step": "1",
      "map-y-input": "icm",
      "map-y-scale": "lin",
      "map-y-from": "0.5",
      "map-y-to": "3",
      "map-y-step": "0.5",
      "map-colour": "",
    });
    const cells = await page.evaluate(() =>
      [0, 10, 11, 40].map((c) => window.karvestoPage.map.cell(c, 5)),
    );
    assert.deepEqual(
      cells.map((c) => [c.x, c.check === "none"]),
      [
        [-10, true],
        [0, true],
        [1, false],
        [30, false],
      ],
    );
    assert.equal(
      await text("#map-legend .swatch-none"),
      "no build: the supply, b, f or the section is zero, negative or not a number",
    );
    await setPlot({ input: "u", scale: "lin", from: "-50", to: "50", step: "1", results: ["n1"] });
    const drawn = await page.evaluate(() => {
      const s = window.karvestoPage.plot.shown();
      const ys = window.karvestoPage.plot.charts()[0].data[1];
      return Array.from(s.xs).map((x, k) => [x, ys[k] !== null]);
    });
    assert.deepEqual(
      drawn.filter(([x, valid]) => valid && x <= 0),
      [],
    );
    assert.ok(drawn.some(([x, valid]) => valid && x > 0));
  });
  for (const [query, cause] of [
    ["?i2=20&icm=100#en", "have nothing to build or run"],
    ["?f=50000&b=2000&u=24&ucm=60#en&fill=0.2", "fill the window over the limit"],
  ]) {
    await check(`the rings that fit of ${query} name the cause`, async () => {
      await open(query);
      await listedNow();
      const said = await text("#fits-count");
      const match = /^(\d+) of 434 rings: .* The others: (.*)\.$/.exec(said);
      assert.ok(match, said);
      const counts = [...match[2].matchAll(/(\d+) ([^;]+)/g)];
      assert.equal(Number(match[1]) + counts.reduce((sum, m) => sum + Number(m[1]), 0), 434, said);
      assert.ok(
        counts.some((m) => m[2] === cause),
        said,
      );
    });
  }
  await check(
    "print: A4, headings with what follows, the report from the first page, legends in colour",
    async () => {
      await open("?f=50000&a=1.2&b=2000&u=24&ucm=60#en");
      await page.evaluate(() => window.karvestoPage.map.mapped());
      await page.emulateMedia({ media: "print" });
      try {
        const style = await page.evaluate(() => {
          const pages = [...document.styleSheets]
            .flatMap((sheet) => [...sheet.cssRules])
            .flatMap((rule) => (rule.cssRules ? [...rule.cssRules] : [rule]))
            .filter((rule) => rule instanceof CSSPageRule)
            .map((rule) => rule.style.getPropertyValue("size"));
          const swatch = document.querySelector("#map-legend .swatch");
          return {
            pages,
            heading: getComputedStyle(document.getElementById("output-title")).breakAfter,
            report: getComputedStyle(document.getElementById("report")).breakInside,
            swatch: swatch && getComputedStyle(swatch, "::before").printColorAdjust,
            values: [...document.querySelectorAll("#plot .u-legend .u-value")].filter(
              (e) => e.getClientRects().length,
            ).length,
          };
        });
        style.pages = style.pages.map((size) => size.toUpperCase());
        assert.deepEqual(style, {
          pages: ["A4"],
          heading: "avoid",
          report: "auto",
          swatch: "exact",
          values: 0,
        });
        const pdf = path.join(outputDir, "page-print-default.pdf");
        fs.mkdirSync(outputDir, { recursive: true });
        await page.pdf({ path: pdf, preferCSSPageSize: true });
        const first = spawnSync("pdftotext", ["-f", "1", "-l", "1", pdf, "-"]).stdout.toString();
        assert.match(first, /Входные данные/);
      } finally {
        await page.emulateMedia({ media: "screen" });
      }
    },
  );
  await check(
    "a phone: the map as wide as its column, the command broken between words",
    async () => {
      await page.setViewportSize({ width: 360, height: 800 });
      try {
        await open("?f=50000#en");
        await page.evaluate(() => window.karvestoPage.map.mapped());
        const widths = await page.evaluate(() => [
          document.getElementById("map-canvas").getBoundingClientRect().width,
          document.getElementById("map-box").clientWidth,
        ]);
        assert.ok(widths[0] >= widths[1] - 2 && widths[0] <= widths[1], JSON.stringify(widths));
        assert.ok(widths[1] > 300, JSON.stringify(widths));
        const broken = await page.$$eval("#plot-command .word", (found) =>
          found.filter((e) => e.getClientRects().length > 1).map((e) => e.textContent),
        );
        assert.deepEqual(broken, []);
        assert.equal(await page.$$eval("#plot-command .word", (found) => found.length), 3);
      } finally {
        await page.setViewportSize({ width: 1280, height: 800 });
      }
    },
  );
  await check("a tap on the plot shows the point under it, and its button loads it", async () => {
    const phone = await (
      await otherBrowser()
    ).newPage({ viewport: { width: 360, height: 800 }, hasTouch: true, isMobile: true });
    try {
      await phone.goto(`${pageUrl}?f=50000#en`);
      await phone.waitForFunction(() => document.documentElement.dataset.ready === "true");
      await phone.evaluate(() => window.karvestoPage.plot.plotted());
      const over = phone.locator("#plot .chart .u-over").first();
      await over.scrollIntoViewIfNeeded();
      const box = await over.boundingBox();
      await over.tap({ position: { x: box.width * 0.75, y: box.height / 2 } });
      await phone.waitForFunction(() => !document.getElementById("plot-pick").hidden, null, {
        timeout: 5000,
      });
      assert.equal(await phone.$eval("#input-f", (e) => e.value), "50000");
      await phone.tap("#plot-load");
      await phone.waitForFunction(
        () => document.getElementById("input-f").value !== "50000",
        null,
        { timeout: 5000 },
      );
      const loaded = Number(await phone.$eval("#input-f", (e) => e.value));
      assert.ok(loaded > 50000 && loaded < 500000, String(loaded));
    } finally {
      await phone.context().close();
    }
  });
  await check(
    "small things: the map's keys, the choices' captions, blanks, a comma of thousands",
    async () => {
      await open("#en");
      await page.evaluate(() => window.karvestoPage.map.mapped());
      assert.match(
        await page.$eval("#map-canvas", (e) => e.getAttribute("aria-label")),
        /Arrow keys move from cell to cell/,
      );
      assert.equal(
        await page.$eval("#plot-input", (e) => e.labels[0].textContent.replace(e.textContent, "")),
        "Over the input",
      );
      assert.equal(
        await page.$eval("#map-x-input", (e) => e.labels[0].textContent.replace(e.textContent, "")),
        "input",
      );
      await page.fill("#input-u", " 5");
      assert.equal(await page.$eval("#input-u", (e) => e.getAttribute("aria-invalid")), "false");
      assert.equal(await page.evaluate(() => location.search), "?u=5");
      assert.deepEqual(await shown(), native(["-u=5"]));
      await page.fill("#input-u", "");
      await page.focus("#input-u");
      await page.keyboard.type("1,000.5");
      assert.equal(await value("#input-u"), "1,000.5");
      assert.equal(await page.$eval("#input-u", (e) => e.getAttribute("aria-invalid")), "true");
      assert.match(
        await text("#message-u"),
        /^A comma is a decimal point only when it is the number's only separator/,
      );
    },
  );
  await check("ticks on round values, one notation per axis", async () => {
    await open("?f=50000#en");
    const labels = await page.evaluate(() =>
      window.karvestoPage.plot.charts().flatMap((c) => c.axes.map((a) => a._values || [])),
    );
    for (const axis of labels) {
      const exponent = axis.filter((label) => label.includes("e"));
      assert.ok(exponent.length === 0 || exponent.length === axis.length, axis.join(" "));
    }
    await setMapAxes({
      "map-x-input": "f",
      "map-x-scale": "log",
      "map-x-from": "5000",
      "map-x-to": "500000",
      "map-x-step": "50",
      "map-y-input": "ucm",
      "map-y-scale": "lin",
      "map-y-from": "0.3",
      "map-y-to": "60",
      "map-y-step": "0.3",
      "map-colour": "",
    });
    const { x, y } = await page.evaluate(() => window.karvestoPage.map.shown().ticks);
    assert.deepEqual(x, ["1e+04", "1e+05"]);
    // Evenly spaced on a step of 1, 2 or 5 times a power of ten, each a multiple of it.
    const values = y.map(Number);
    const step = values[1] - values[0];
    assert.match(step.toExponential(), /^[125]e/);
    assert.ok(
      values.every((v) => Math.abs(v / step - Math.round(v / step)) < 1e-9),
      y.join(" "),
    );
  });
  await check("rings written К40х24х16 are read, and shown so in Russian", async () => {
    await open("?f=50000&b=2000&u=24&ucm=60#en");
    const t40 = await page.evaluate(() =>
      String(window.karvestoPage.karvesto.tables.rings.findIndex((r) => r.name === "T 40/24/16")),
    );
    // Sizes typed that are a catalogue ring's are that ring, chosen in the catalogue; so is its
    // name without the blank after T.
    for (const typed of [
      "К40х24х16",
      "K40x24x16",
      "к 40 х 24 х 16",
      "K 40 x 24 x 16",
      "К40×24×16",
      "40х24х16",
      "40/24/16 мм",
      "40/24/16",
      "T40/24/16",
      "Т40/24/16",
    ]) {
      await page.fill("#ring", typed);
      assert.equal(await text("#ring-error"), "", typed);
      assert.equal(Object.fromEntries(await panel()).core, "T 40/24/16 (40/24/16 mm)", typed);
      assert.equal(await value("#ring-catalogue"), t40, typed);
    }
    // Sizes that are no catalogue ring's stay the ring typed.
    await page.fill("#ring", "К40х24х15");
    assert.equal(Object.fromEntries(await panel()).core, "40/24/15 mm");
    assert.equal(await value("#ring-catalogue"), "");
    await page.fill("#ring", "T40/24/17");
    assert.match(await text("#ring-error"), /^The ring: three numbers/);
    await page.fill("#ring", "К16х10х4,5");
    assert.equal(await text("#ring-error"), "");
    assert.equal(Object.fromEntries(await panel()).core, "16/10/4.5 mm");
    // Rings that fit listed in Russian: a 30 % tolerance for winding II's voltage under load.
    await open(
      "?f=50000&b=2000&u=24&ucm=60&ube=3#ru&core=T%2040/24/16&band-low=0.5&voltage-tolerance=0.3",
    );
    await listedNow();
    assert.equal(Object.fromEntries(await panel()).core, "T 40/24/16 (К40×24×16 мм)");
    assert.match(
      await page.$eval("#fits button", (b) => b.textContent),
      /^T \S+ К[\d.]+×[\d.]+×[\d.]+ мм, /,
    );
    // The form the Russian page shows, copied back, is the same ring; a refusal shows the forms in
    // Russian.
    await page.fill("#ring", "К16×10×4,5");
    assert.equal(await text("#ring-error"), "");
    assert.match(Object.fromEntries(await panel()).core, /^К16×10×4[,.]5 мм$/);
    await page.fill("#ring", "К16 на 10");
    assert.match(
      await text("#ring-error"),
      /^Кольцо: три числа в мм, Dнар\/Dвн\/H или Dнар×Dвн×H, как 40\/24\/15, 40х24х15, К40×24×15, К16х10х4,5 или 40\/24\/15 мм/,
    );
  });
  await check(
    "the panel's numbers as an engineer reads them, the exact value a hover or a copy away",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en&core=10/6/4");
      const rows = Object.fromEntries(await panel());
      assert.deepEqual([rows.window, rows.R1E24], ["28.27 mm²", "1100 Ω"]);
      assert.ok(/^\d+$/.test(rows.N1), rows.N1);
      assert.equal(
        await page.$eval(".build-window .value", (e) => e.title),
        "28.274333882308138 mm²",
      );
      const copied = await page.evaluate(async () => {
        const value = document.querySelector(".build-window .value");
        getSelection().selectAllChildren(value);
        document.execCommand("copy");
        return navigator.clipboard.readText();
      });
      assert.equal(copied, "28.274333882308138");
    },
  );

  // ---- The last valid report, the live region, the copy ----
  await check(
    "while a field is invalid the last valid report stays, dimmed, in its own element",
    async () => {
      await open("?u=24");
      await page.fill("#input-f", "5O000");
      assert.deepEqual(await shown(), native(["-u=24", "-f=5O000"]));
      assert.equal(await page.$eval("#last-valid", (e) => e.hidden), false);
      assert.equal(await text("#last-report"), native(["-u=24"]).report);
      assert.ok(Number(await page.$eval("#last-valid", (e) => getComputedStyle(e).opacity)) < 1);
      assert.match(
        await text("#message-f"),
        /^Not a number\. .* invalid value "5O000" for flag -f: parse error$/,
      );
      await page.fill("#input-f", "50000");
      assert.equal(await page.$eval("#last-valid", (e) => e.hidden), true);
    },
  );
  await check("the live region says a line, not the report", async () => {
    await open("");
    assert.equal(await page.$eval("#report", (e) => e.getAttribute("aria-live")), null);
    // The line for the design at load comes first, as it does when the next edit is slow to come:
    // the line waited for after the edit is the edit's.
    await page.waitForFunction(() => document.getElementById("status").textContent !== "");
    await page.fill("#input-u", "40");
    await page.waitForFunction(() => document.getElementById("status").textContent !== "");
    assert.equal(await text("#status"), "Report updated: the supply check fails.");
  });
  await check("copying the command says so", async () => {
    await open("?u=24");
    await page.click("#copy");
    await page.waitForFunction(() => document.getElementById("copy-status").textContent !== "");
    assert.equal(await text("#copy-status"), "Copied: karvesto2inv -u=24");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "karvesto2inv -u=24");
  });

  // ---- The page as it is used: a chosen point, a stale button, a dark print, a shared view ----
  // A design whose ring runs away thermally at 500 kHz (its windings fit; the model's heat is
  // "runaway").
  const RUNAWAY = "?f=500000&u=24&ucm=100&b=2000&i2=0.5";
  const RUNAWAY_RING = "T%2012.5/7.5/4.1";
  await check(
    "a click on the plot or the map shows the point; its button loads it, and Back returns the typed design",
    async () => {
      await open("?f=50000&u=24#en");
      await page.fill("#input-f", "60000");
      await plotted();
      const over = page.locator("#plot .chart .u-over").first();
      const box = await over.boundingBox();
      await over.click({ position: { x: box.width * 0.25, y: box.height / 2 } });
      assert.equal(await value("#input-f"), "60000");
      assert.equal(await page.evaluate(() => location.search), "?f=60000&u=24");
      assert.equal(await page.$eval("#plot-pick", (e) => e.hidden), false);
      await page.click("#plot-load");
      const loaded = await value("#input-f");
      assert.ok(Number(loaded) < 60000, loaded);
      assert.equal(await page.evaluate(() => location.search), `?f=${loaded}&u=24`);
      await page.goBack();
      await page.waitForFunction(() => location.search === "?f=60000&u=24", null, {
        timeout: 5000,
      });
      await page.waitForFunction(() => document.getElementById("input-f").value === "60000", null, {
        timeout: 5000,
      });
      assert.deepEqual(await shown(), native(["-f=60000", "-u=24"]));
      // The map: a click shows the cell, the design stays until its button loads it.
      await page.evaluate(() => window.karvestoPage.map.mapped());
      const canvas = await page.locator("#map-canvas").boundingBox();
      await page
        .locator("#map-canvas")
        .click({ position: { x: canvas.width * 0.3, y: canvas.height * 0.4 } });
      assert.equal(await value("#input-f"), "60000");
      assert.match(await text("#map-pick"), /^Chosen: f = /);
      await page.click("#map-load");
      assert.notEqual(await value("#input-f"), "60000");
      await page.goBack();
      await page.waitForFunction(() => document.getElementById("input-f").value === "60000", null, {
        timeout: 5000,
      });
    },
  );
  await check(
    "the ring's section button: the ring's real section, and only on a panel that stands",
    async () => {
      // u = 0: the design builds nothing, but the ring 40/24/15 has its section,
      // 8 mm × 15 mm = 1.2 cm².
      await open("?u=0&f=50000&b=2000&ucm=60#en&core=40/24/15");
      assert.match(await text("#build-note"), /this ring's section 1\.2 cm²/);
      await page.click("#use-section");
      assert.equal(await value("#input-a"), "1.2");
      await open("?f=50000&u=24&ucm=60&b=2000#en&core=40/24/15");
      assert.equal(await page.$$eval("#use-section", (found) => found.length), 1);
      await page.fill("#ring", "40/24/15/");
      assert.equal(await page.$eval("#build-stale", (e) => e.hidden), false);
      assert.equal(await page.$$eval("#use-section", (found) => found.length), 0);
    },
  );
  await check("printed from a dark screen, the sheet is in print colours", async () => {
    await open("?f=50000&u=70&ucm=60&b=2000#en&core=T%2010/6/7");
    await page.emulateMedia({ media: "print", colorScheme: "dark" });
    try {
      const colours = await page.evaluate(() => ({
        body: [
          getComputedStyle(document.body).color,
          getComputedStyle(document.body).backgroundColor,
        ],
        flag: [
          getComputedStyle(document.getElementById("build-check")).color,
          getComputedStyle(document.getElementById("build-check")).backgroundColor,
        ],
        limit: getComputedStyle(document.querySelector("#report .limit")).backgroundColor,
      }));
      assert.deepEqual(colours, {
        body: ["rgb(0, 0, 0)", "rgb(255, 255, 255)"],
        flag: ["rgb(0, 0, 0)", "rgb(253, 236, 234)"],
        limit: "rgb(253, 236, 234)",
      });
    } finally {
      await page.emulateMedia({ media: "screen", colorScheme: "light" });
    }
  });
  await check(
    "a shared address brings back the plot, the map and the list's order; a design outside them is said",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en");
      await setPlot({
        input: "i2",
        scale: "lin",
        from: "0.1",
        to: "10",
        step: "0.1",
        results: ["n1", "n2"],
      });
      await page.evaluate(async () => {
        const set = (id, v) => {
          const e = document.getElementById(id);
          e.value = v;
          e.dispatchEvent(
            new Event(e.tagName === "SELECT" ? "change" : "input", { bubbles: true }),
          );
        };
        set("map-x-from", "10000");
        set("map-colour", "n1");
        set("fits-sort", "loss");
        await window.karvestoPage.map.mapped();
      });
      const address = await page.evaluate(() => location.href);
      const view = () =>
        page.evaluate(() => ({
          plot: [
            "plot-input",
            "plot-scale",
            "plot-from",
            "plot-to",
            "plot-step",
            "map-x-from",
            "map-x-to",
            "map-y-from",
            "map-colour",
            "fits-sort",
          ].map((id) => document.getElementById(id).value),
          results: [...document.querySelectorAll("#plot-results input:checked")].map(
            (e) => e.value,
          ),
        }));
      const before = await view();
      await page.goto("about:blank");
      await open(address.slice(pageUrl.length));
      assert.deepEqual(await view(), before);
      assert.deepEqual(before.results, ["n1", "n2"]);
      assert.equal(await text("#plot-outside"), "");
      // A design outside the plot's range and the map's: said under each.
      await page.fill("#input-i2", "20");
      await plotted();
      await page.evaluate(() => window.karvestoPage.map.mapped());
      assert.match(
        await text("#plot-outside"),
        /^The design on the form, i2 = 20 A, lies outside this range \(0\.1 A … 10 A\)/,
      );
      await page.fill("#input-f", "1000");
      await page.evaluate(() => window.karvestoPage.map.mapped());
      assert.match(
        await text("#map-outside"),
        /^The design on the form, f = 1000 Hz, lies outside this range/,
      );
    },
  );
  await check(
    "keys: choosing a ring keeps the focus and the place; the cursors start at the design",
    async () => {
      // Rings that fit to choose from: a 30 % tolerance for winding II's voltage under load.
      await open("?f=50000&b=2000&u=24&ucm=60&ube=3#en&band-low=0.5&voltage-tolerance=0.3");
      await listedNow();
      const ring = await page.$eval("#fits button:nth-child(3)", (b) => b.dataset.ring);
      await page.focus(`#fits button[data-ring="${ring}"]`);
      const before = await page.evaluate(() => document.activeElement.getBoundingClientRect().top);
      await page.keyboard.press("Enter");
      await listedNow();
      assert.equal(
        await value("#ring"),
        await page.evaluate(
          (index) => window.karvestoPage.karvesto.tables.rings[index].name,
          Number(ring),
        ),
      );
      assert.equal(await page.evaluate(() => document.activeElement.dataset.ring), ring);
      // The chosen ring's button stays where it was on the screen.
      const after = await page.evaluate(() => document.activeElement.getBoundingClientRect().top);
      assert.ok(Math.abs(after - before) < 2, `${before} ${after}`);
      await page.focus("#plot .chart");
      const at = Number(/^f = (\S+) Hz/.exec(await text("#plot-info"))[1]);
      assert.ok(Math.abs(at / 50000 - 1) < 0.03, String(at));
      await page.evaluate(() => window.karvestoPage.map.mapped());
      await page.focus("#map-canvas");
      const cell = /^f = (\S+) Hz, ucm = (\S+) V/.exec(await text("#map-info"));
      assert.ok(
        cell &&
          Math.abs(Number(cell[1]) / 50000 - 1) < 0.03 &&
          Math.abs(Number(cell[2]) / 60 - 1) < 0.03,
        await text("#map-info"),
      );
    },
  );
  await check("a value that is missing reads as missing, with its reason", async () => {
    await open(`${RUNAWAY}#ru&core=${RUNAWAY_RING}&ts=0&tsw=0`);
    const pcore = await page.$eval('#build-rows [data-name="Pcore"] .value', (e) => e.textContent);
    assert.equal(pcore, "нет значения: тепловой разгон");
    assert.equal(
      await page.$eval('#build-rows [data-names~="Pcuu"] .value', (e) => e.textContent),
      "нет значения: тепловой разгон",
    );
    await sameAsModule();
    assert.equal(
      await page.$eval('#build-rows [data-name="fits"] .value', (e) => e.textContent),
      "да",
    );
  });
  await check("the windings' table is whole in Russian at 1101 to 1920 pixels", async () => {
    try {
      for (const width of [1101, 1280, 1500, 1920]) {
        await page.setViewportSize({ width, height: 900 });
        await open("?f=50000&b=2000&u=24&ucm=60#ru&core=T%2040/24/16");
        const boxes = await page.$$eval(".build-windings", (found) =>
          found.map((e) => [e.scrollWidth, e.clientWidth]),
        );
        assert.ok(
          boxes.length === 2 && boxes.every(([scroll, client]) => scroll <= client),
          `${width}: ${JSON.stringify(boxes)}`,
        );
      }
    } finally {
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });
  await check(
    "the map's legend in round numbers; runaway cells in a colour of their own",
    async () => {
      await open(`${RUNAWAY}#en&core=${RUNAWAY_RING}`);
      await setMapAxes({
        "map-x-input": "f",
        "map-x-scale": "log",
        "map-x-from": "1e4",
        "map-x-to": "1e6",
        "map-x-step": "10",
        "map-y-input": "u",
        "map-y-scale": "lin",
        "map-y-from": "5",
        "map-y-to": "30",
        "map-y-step": "1",
        "map-colour": "T",
      });
      const numbers = await page.$eval("#map-legend .map-scale", (e) => [
        e.children[1].textContent,
        e.children[3].textContent,
      ]);
      for (const number of numbers) assert.ok(number.replace(/[^0-9]/g, "").length <= 5, number);
      assert.match(
        await text("#map-legend .swatch-hot"),
        /^\d+ without a temperature: thermal runaway/,
      );
    },
  );
  await check(
    "the stale caption names the field to mend; the ferrite has no empty choice",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en&core=40/24/15");
      await page.fill("#condition-ambient", "x");
      assert.equal(
        await text("#build-stale"),
        "Last valid panel, shown until “ambient, °C” is valid again:",
      );
      assert.equal(
        await page.$$eval(
          "#condition-material option",
          (found) => found.filter((o) => o.value === "").length,
        ),
        0,
      );
    },
  );
  await check(
    "Russian: the program's English message stands quoted, the schematic's notes translated",
    async () => {
      await open("?f=abc#ru");
      assert.match(await text("#message-f"), /^Это не число\..*сообщение программы: «.*»$/);
      assert.match(await text("#schematic figcaption"), /^Надписи схемы по-русски/);
      await open("?f=50000#ru");
      await setPlot({ step: "2.5" });
      assert.match(
        await text("#plot-error"),
        /^точек на декаду: целое число от 1 \(сообщение программы: «.+»\)$/,
      );
      await open("?f=abc#en");
      assert.equal(await page.$eval("#schematic figcaption", (e) => e.getClientRects().length), 0);
    },
  );
  await check("an argument that is no field's asks to mend no field", async () => {
    await open("?zzz=1#en");
    assert.equal(await page.$$eval('input[aria-invalid="true"]', (found) => found.length), 0);
    assert.equal(
      await text("#plot-error"),
      "the arguments are not valid: the program's message stands above the report",
    );
  });
  await check("each other ring's miss is said of one ring", async () => {
    await open("#en");
    await listedNow();
    await page.click("#fits-others summary");
    // The list is filled by the toggle event, which comes after the click.
    await page.waitForSelector("#fits-others li");
    const misses = await page.$$eval("#fits-others li", (found) => found.map((e) => e.textContent));
    const plural = /: (have|fail|fill|warm|run|do) /;
    assert.ok(
      misses.length > 0 && misses.every((line) => !plural.test(line)),
      misses.find((line) => plural.test(line)),
    );
  });
  await check("the report, the windings' box and the axes' fields have names", async () => {
    await open("?f=50000&b=2000&u=24&ucm=60#en&core=40/24/15");
    assert.equal(
      await page.getByRole("region", { name: "The report's text", exact: true }).count(),
      1,
    );
    assert.equal(await page.getByRole("region", { name: "Windings", exact: true }).count(), 1);
    for (const [id, name] of [
      ["plot-from", "Plot: from"],
      ["map-x-to", "Across: to"],
      ["map-y-from", "Up: from"],
    ]) {
      assert.equal(await page.getByLabel(name, { exact: true }).getAttribute("id"), id);
    }
  });
  await check("a phone's checkboxes, lists and buttons are at least 24 pixels", async () => {
    await page.setViewportSize({ width: 360, height: 800 });
    try {
      await open("?f=50000&b=2000&u=24&ucm=60#en");
      await listedNow();
      const small = await page.evaluate(() =>
        [...document.querySelectorAll('input[type="checkbox"], select, button')]
          .filter((e) => e.getClientRects().length)
          .map((e) => [e.id || e.textContent, e.getBoundingClientRect().height])
          .filter(([, h]) => h < 24),
      );
      assert.deepEqual(small, []);
    } finally {
      await page.setViewportSize({ width: 1280, height: 800 });
    }
  });

  // ---- The plot's keys, the chosen line, the panels' words, marks and layout, the print ----
  const workedExample = "?f=50000&a=1.2&b=2000&u=24&ucm=60";
  const allResults = () => page.$$eval("#plot-results input", (found) => found.map((e) => e.value));
  // The exact value of the input a "Chosen" line names first, from its title.
  const chosenExact = () =>
    page.$eval("#plot-pick span", (e) => e.title.match(/^Chosen: \S+ = (\S+) /)[1]);
  await check("one chart a unit, however the answers and the drawings overlap", async () => {
    await open(`${workedExample}#en&core=T%2040/24/16`);
    // A second answer while the charts of the first are still being made, one a task: it is
    // asked as the first of them appears.
    await page.evaluate(
      () =>
        new Promise((resolve) => {
          const plot = document.getElementById("plot");
          const first = new MutationObserver(() => {
            if (plot.querySelectorAll(".chart").length !== 1) return;
            first.disconnect();
            window.karvestoPage.plot.request();
            resolve();
          });
          first.observe(plot, { childList: true });
          for (const box of document.querySelectorAll("#plot-results input")) box.checked = true;
          document.getElementById("plot-results").dispatchEvent(new Event("change"));
        }),
    );
    await plotted();
    // Any charts still being made, one a task, are made by then.
    await page.waitForTimeout(500);
    // One chart a unit, each once, however the answers and the drawings overlap.
    const captions = await page.$$eval("#plot figcaption", (found) =>
      found.map((e) => e.textContent),
    );
    assert.equal(new Set(captions).size, captions.length, captions.join(" | "));
    assert.equal(captions.length, 8, captions.join(" | "));
  });
  await check(
    "the plot's keys after a click and a scroll move from the point chosen, Enter chooses one",
    async () => {
      await page.setViewportSize({ width: 1280, height: 800 });
      await open(`${workedExample}#en&core=T%2040/24/16`);
      await setPlot({ results: await allResults() });
      const captions = await page.$$eval("#plot figcaption", (found) =>
        found.map((e) => e.textContent),
      );
      const k = captions.findIndex((caption) => caption.startsWith("nu, n1, n2, n3"));
      const chart = page.locator("#plot .chart").nth(k);
      const over = chart.locator(".u-over");
      await over.scrollIntoViewIfNeeded();
      const box = await over.boundingBox();
      await page.mouse.click(box.x + box.width * 0.3, box.y + box.height / 2);
      const xs = await page.evaluate(() => Array.from(window.karvestoPage.plot.shown().xs));
      const at = await page.evaluate(
        ([c, left]) => window.karvestoPage.plot.charts()[c].posToIdx(left),
        [k, box.width * 0.3],
      );
      assert.ok(at > 0 && at < xs.length - 2, `${at}`);
      const fmt = (x) => page.evaluate((v) => window.karvestoPage.app.fmt(v), x);
      const loaded = async () => {
        await page.click("#plot-load");
        return page.evaluate(() => new URLSearchParams(location.search).get("f"));
      };
      // The page scrolls under the pointer, the pointer leaves the charts, the chart is focused
      // again: Enter chooses the point clicked, and Load loads it.
      const again = async () => {
        await page.mouse.wheel(0, 300);
        await page.waitForFunction(() => window.scrollY > 0);
        await page.mouse.move(2, 2);
        await chart.focus();
        await page.keyboard.press("Tab");
        await page.keyboard.press("Shift+Tab");
        assert.equal(await chart.evaluate((e) => e === document.activeElement), true);
      };
      await again();
      await page.keyboard.press("Enter");
      assert.equal(await loaded(), await fmt(xs[at]));
      // The arrow keys move on from it, Enter chooses where they are, in true words.
      await again();
      await page.keyboard.press("ArrowRight");
      await page.keyboard.press("ArrowRight");
      assert.match(await text("#plot-info"), /^f = \S+ Hz: p2 = /);
      await page.keyboard.press("Enter");
      const chosen = await text("#plot-pick span");
      assert.match(chosen, /^Chosen: f = \d\S* Hz: p2 = /);
      assert.doesNotMatch(chosen, /NaN|undefined/);
      assert.equal(await loaded(), await fmt(xs[at + 2]));
    },
  );
  await check("the chosen point's line stands over its chart, in view", async () => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await open(`${workedExample}#en&core=T%2040/24/16`);
    await setPlot({ results: await allResults() });
    const chart = page.locator("#plot .chart").nth(3);
    const over = chart.locator(".u-over");
    await over.scrollIntoViewIfNeeded();
    const box = await over.boundingBox();
    const before = await chart.evaluate((e) => e.getBoundingClientRect().top);
    await page.mouse.click(box.x + box.width * 0.6, box.y + box.height / 2);
    const place = await page.evaluate(() => {
      const line = document.getElementById("plot-pick").getBoundingClientRect();
      return { top: line.top, bottom: line.bottom, height: innerHeight };
    });
    assert.ok(place.top >= 0 && place.bottom <= place.height, JSON.stringify(place));
    assert.equal(
      await page.$eval(
        "#plot-pick",
        (e) => e.nextElementSibling === document.querySelectorAll("#plot .chart")[3],
      ),
      true,
    );
    // The chart clicked stays where it was, give or take the line's room.
    const after = await chart.evaluate((e) => e.getBoundingClientRect().top);
    assert.ok(Math.abs(after - before) < 80, `${before} ${after}`);
    // Numbers to four digits, the exact ones on hover; the legend's too.
    const longest = (words) =>
      Math.max(
        ...(words.match(/\d+\.\d+/g) || []).map(
          (n) => n.replace(".", "").replace(/^0+/, "").length,
        ),
      );
    assert.ok(longest(await text("#plot-pick span")) <= 4, await text("#plot-pick span"));
    assert.match(await page.$eval("#plot-pick span", (e) => e.title), /\d\.\d{8}/);
    await page.mouse.move(box.x + box.width * 0.4, box.y + box.height / 2);
    const legend = await chart.evaluate((e) =>
      [...e.querySelectorAll(".u-series .u-value")].map((v) => [v.textContent, v.title]),
    );
    assert.ok(legend.length > 1);
    for (const [shownValue, exact] of legend) {
      assert.ok(longest(shownValue) <= 4, shownValue);
      assert.equal(
        Number(shownValue),
        Number(Number(exact).toPrecision(4)),
        `${shownValue} ${exact}`,
      );
    }
    // A rebuilt plot takes the line back to its place, and a new drawing goes on from it.
    await setPlot({ results: ["n1"] });
    assert.equal(await page.$eval("#plot-pick", (e) => e.hidden), true);
    assert.equal(await page.$eval("#plot-pick", (e) => e.nextElementSibling.id), "plot");
  });
  await check("every chart's axes have at least two round labels", async () => {
    await open(`${workedExample}#en&core=T%2040/24/16`);
    await setPlot({ results: await allResults() });
    await setPlot({ scale: "lin", from: "10000", to: "100000", step: "1000" });
    const axes = await page.evaluate(() =>
      window.karvestoPage.plot
        .charts()
        .flatMap((c) =>
          c.axes.map((a) => [
            c.root.querySelector(".u-title, figcaption")?.textContent,
            a._values || [],
          ]),
        ),
    );
    // Round: 1, 2 or 5 times a power of ten, or a multiple of a step that is.
    const round = (v) => /^[125]e/.test(v.toExponential());
    for (const [, labels] of axes) {
      const values = labels.map(Number);
      assert.ok(values.length >= 2, labels.join(" "));
      const step = values[1] - values[0];
      const evenly =
        round(Number(step.toPrecision(6))) &&
        values.every((v) => Math.abs(v / step - Math.round(v / step)) < 1e-6);
      assert.ok(evenly || values.every(round), labels.join(" "));
    }
  });
  await check(
    "the rings that fit: the headline states every condition, with the conditions' values",
    async () => {
      for (const lang of ["en", "ru"]) {
        await open(
          `${workedExample}#${lang}&core=T%2040/24/16&voltage-tolerance=0.2&band-low=0.7&rise-limit=35`,
        );
        await page.evaluate(() => window.karvestoPage.build.listed());
        const missing = await page.evaluate((language) => {
          const headline = document.getElementById("fits-count").textContent;
          const pass = KarvestoWords[language].build.pass || {};
          const held = { fill: "0.3", rise: "35", low: "0.7", high: "1.25", tolerance: "20" };
          return window.karvestoPage.karvesto.tables.ringMisses.filter(
            (miss) => typeof pass[miss] !== "function" || !headline.includes(pass[miss](held)),
          );
        }, lang);
        assert.deepEqual(missing, [], lang);
      }
      assert.match(await text("#fits-count"), /не больше чем на 20 %.*от 0\.7 до 1\.25/);
    },
  );
  await check("Russian: the panel's words and a condition's problem are Russian", async () => {
    await open(`${workedExample}#ru&core=T%2040/24/16`);
    assert.equal(
      await page.$eval('#build-rows [data-name="data"] .value', (e) => e.textContent),
      "в пределах кривых",
    );
    const untranslated = await page.$$eval(".build-row .value[data-word]", (found) =>
      found
        .filter((e) => !["core", "material"].includes(e.closest(".build-row").dataset.name))
        .filter((e) => !/[а-яё]/i.test(e.textContent))
        .map((e) => `${e.closest(".build-row").dataset.name}: ${e.textContent}`),
    );
    assert.deepEqual(untranslated, []);
    for (const [field, typed] of [
      ["#condition-ambient", "250"],
      ["#fill-limit", "x"],
      ["#condition-band-high", "0.5"],
    ]) {
      await page.fill(field, typed);
      const said = await text("#ring-error");
      assert.match(said, /^[А-Я]/, said);
      assert.doesNotMatch(said, /[a-z]{3}/i, said);
      await page.fill(
        field,
        field === "#condition-ambient" ? "40" : field === "#fill-limit" ? "0.3" : "1.25",
      );
    }
    // A ring's message is the program's, quoted as such.
    await page.fill("#ring", "10/12/5");
    assert.match(await text("#ring-error"), /сообщение программы: «ID must be below OD»/);
  });
  await check(
    "Reset is a new entry of the history: Back returns the design it replaced",
    async () => {
      await open("?f=50000&u=24#en");
      await page.click("#reset");
      assert.equal(await page.evaluate(() => location.search), "");
      assert.equal(
        await value("#input-f"),
        await page.evaluate(() => window.karvestoPage.app.fmt(1e6)),
      );
      await page.goBack();
      await page.waitForFunction(() => location.search === "?f=50000&u=24", null, {
        timeout: 5000,
      });
      assert.equal(await value("#input-f"), "50000");
      assert.deepEqual(await shown(), native(["-f=50000", "-u=24"]));
    },
  );
  await check(
    "a condition or a ring that cannot be is marked as a field of the form is",
    async () => {
      await open("?f=50000&b=2000&u=24&ucm=60#en&core=T%2040/24/16");
      const mark = (id) =>
        page.$eval(id, (e) => [
          e.getAttribute("aria-invalid"),
          e.getAttribute("aria-describedby"),
          getComputedStyle(e).borderTopColor,
        ]);
      await page.fill("#input-u", "x");
      const [, , bad] = await mark("#input-u");
      await page.fill("#input-u", "24");
      for (const [id, typed, fixed] of [
        ["#fill-limit", "2", "0.3"],
        ["#condition-ambient", "x", "40"],
        ["#condition-voltage-tolerance", "-1", "0.1"],
        ["#ring", "10/12/5", "T 40/24/16"],
      ]) {
        await page.fill(id, typed);
        assert.deepEqual(await mark(id), ["true", "ring-error", bad], id);
        await page.fill(id, fixed);
        const [invalid, described, colour] = await mark(id);
        assert.deepEqual([invalid, described], ["false", null], id);
        assert.notEqual(colour, bad, id);
      }
    },
  );
  await check("too many points keep the last plot and map, dimmed, with the message", async () => {
    await open("?f=50000#en");
    await setPlot({ scale: "lin", from: "1", to: "1e9", step: "1" });
    assert.match(await text("#plot-error"), /^more than 100000 points/);
    assert.ok((await plotCanvases()) > 0);
    assert.ok(Number(await page.$eval("#plot", (e) => getComputedStyle(e).opacity)) < 1);
    await setPlot({ step: "10000000" });
    assert.equal(await text("#plot-error"), "");
    assert.equal(await page.$eval("#plot", (e) => getComputedStyle(e).opacity), "1");
    await page.evaluate(() => window.karvestoPage.map.mapped());
    await setMapAxes({
      "map-x-scale": "lin",
      "map-x-from": "1",
      "map-x-to": "1e6",
      "map-x-step": "1",
    });
    assert.match(await text("#map-error"), /^more than/);
    assert.equal(await page.$eval("#map-canvas", (e) => e.hidden), false);
    assert.ok(Number(await page.$eval("#map-canvas", (e) => getComputedStyle(e).opacity)) < 1);
    // A plot whose inputs cannot be is still taken away.
    await setPlot({ to: "1" });
    assert.equal(await plotCanvases(), 0);
  });
  await check('capacitors in pF, nF or µF; "To build" across a wide screen', async () => {
    await page.setViewportSize({ width: 1280, height: 800 });
    for (const [lang, micro, pico] of [
      ["en", "33 µF", "470 pF"],
      ["ru", "33 мкФ", "470 пФ"],
    ]) {
      await open(`${workedExample}#${lang}&core=T%2040/24/16`);
      const capacitor = (name) =>
        page.$eval(`#build-rows [data-name="${name}"] .value`, (e) => [e.textContent, e.title]);
      assert.deepEqual(await capacitor("C23b"), [micro, lang === "en" ? "33000 nF" : "33000 нФ"]);
      assert.equal((await capacitor("C1b"))[0], pico);
      assert.equal((await capacitor("C1E12"))[0], lang === "en" ? "100 nF" : "100 нФ");
    }
    const widths = await page.evaluate(() => ({
      build: document.getElementById("build").getBoundingClientRect().width,
      main: document.querySelector("main").clientWidth,
      columns: getComputedStyle(document.getElementById("build-rows")).columnCount,
    }));
    assert.ok(widths.build > 0.9 * widths.main, JSON.stringify(widths));
    assert.equal(widths.columns, "2");
  });
  await check("a passed flag's green reads at 4.5:1 or more, light and dark", async () => {
    try {
      for (const scheme of ["light", "dark"]) {
        await page.emulateMedia({ colorScheme: scheme });
        await open("?f=50000&b=2000&u=24&ucm=60#en&core=T%2040/24/16");
        const ratios = await page.$$eval(".value.ok", (found) => {
          const rgb = (text) =>
            text
              .match(/[\d.]+/g)
              .slice(0, 3)
              .map(Number);
          const luminance = (c) =>
            c
              .map((v) => v / 255)
              .map((v) => (v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4))
              .reduce((sum, v, k) => sum + v * [0.2126, 0.7152, 0.0722][k], 0);
          return found.map((e) => {
            const ink = luminance(rgb(getComputedStyle(e).color));
            const paper = luminance(rgb(getComputedStyle(e.closest("section")).backgroundColor));
            return (Math.max(ink, paper) + 0.05) / (Math.min(ink, paper) + 0.05);
          });
        });
        assert.ok(ratios.length > 0);
        assert.ok(
          ratios.every((r) => r >= 4.5),
          `${scheme}: ${ratios.map((r) => r.toFixed(2))}`,
        );
      }
    } finally {
      await page.emulateMedia({ colorScheme: "light" });
    }
  });
  await check("on a phone: the tables reflow and the chosen front point is in view", async () => {
    const phone = await (
      await otherBrowser()
    ).newPage({ viewport: { width: 360, height: 800 }, hasTouch: true, isMobile: true });
    try {
      for (const lang of ["en", "ru"]) {
        await phone.goto(
          `${pageUrl}?f=50000&b=2000&u=24&ucm=60&ube=3#${lang}&voltage-tolerance=0.3&core=T%2040/24/16`,
        );
        await phone.waitForFunction(() => document.documentElement.dataset.ready === "true");
        await phone.click("#find-go");
        await phone.evaluate(() => window.karvestoPage.find.found());
        assert.ok((await phone.$$eval("#find-table tbody tr", (found) => found.length)) > 0);
        const cut = await phone.$$eval(
          "section, .build-windings, .table-box, #find-table",
          (found) =>
            found
              .filter((e) => e.getClientRects().length && e.scrollWidth > e.clientWidth)
              .map((e) => `${e.id || e.className} ${e.scrollWidth} > ${e.clientWidth}`),
        );
        assert.deepEqual(cut, [], lang);
        const over = phone.locator("#find-front .u-over");
        await over.scrollIntoViewIfNeeded();
        const box = await over.boundingBox();
        await over.tap({ position: { x: box.width * 0.3, y: box.height * 0.85 } });
        await phone.waitForFunction(() => !document.getElementById("find-pick").hidden);
        const place = await phone.$eval("#find-pick", (e) => [
          e.getBoundingClientRect().top,
          e.getBoundingClientRect().bottom,
          innerHeight,
        ]);
        assert.ok(place[0] >= 0 && place[1] <= place[2], `${lang} ${place}`);
      }
    } finally {
      await phone.context().close();
    }
  });
  await check(
    "print: the rings that fit, the commands under their names, the map's labels",
    async () => {
      await page.setViewportSize({ width: 1280, height: 800 });
      await open("?f=50000&b=2000&u=24&ucm=60&ube=3#en&voltage-tolerance=0.3&core=T%2040/24/16");
      await page.evaluate(() => window.karvestoPage.build.listed());
      await page.evaluate(() => window.karvestoPage.map.mapped());
      await page.click("#find-go");
      await page.evaluate(() => window.karvestoPage.find.found());
      await page.emulateMedia({ media: "print" });
      try {
        await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
        const printed = await page.evaluate(() => {
          const visible = (e) => e.getClientRects().length > 0 && e.textContent.trim() !== "";
          const canvas = document.getElementById("map-canvas");
          return {
            shown: [
              "#fits-title",
              "#fits-count",
              "#fits",
              ".download .print-only",
              "#netlist-command",
              "#find-command",
            ].filter((id) => !visible(document.querySelector(id))),
            netlist: document.getElementById("netlist").closest(".download").innerText,
            // The map's labels keep their size: it is shown at the width it was painted for.
            map: canvas.getBoundingClientRect().width / (canvas.width / devicePixelRatio),
          };
        });
        assert.deepEqual(printed.shown, []);
        assert.match(printed.netlist, /^SPICE netlist\s+the stage on this ring for ngspice -b/);
        assert.ok(printed.map > 0.97, `the map at ${printed.map} of its size`);
      } finally {
        await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
        await page.emulateMedia({ media: "screen" });
      }
    },
  );

  // ---- Fault 6: print; and pictures of every width, dark, and the print ----
  fs.mkdirSync(outputDir, { recursive: true });
  await check("print: no controls, the charts and the report within the page", async () => {
    await page.setViewportSize({ width: 1280, height: 800 });
    await open("?f=50000&a=1.2&b=2000&u=24&ucm=60#en&core=T%2025/15/10");
    await setPlot({
      input: "i2",
      scale: "lin",
      from: "0.1",
      to: "10",
      step: "0.1",
      results: ["n1", "n2", "d1", "d2"],
    });
    await page.emulateMedia({ media: "print" });
    await page.setViewportSize({ width: 718, height: 1000 });
    const layout = await page.evaluate(() => {
      const visible = (e) =>
        e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
      const right = document.documentElement.clientWidth;
      return {
        controls: [
          ...document.querySelectorAll("button, select, #plot-form, #map-form, #languages"),
        ].filter(visible).length,
        wide: [
          ...document.querySelectorAll("#plot canvas, #map-canvas, #report, #build-rows"),
        ].filter((e) => visible(e) && e.getBoundingClientRect().right > right + 1).length,
        charts: [...document.querySelectorAll("#plot canvas")].filter(visible).length,
        report: parseFloat(getComputedStyle(document.getElementById("report")).fontSize),
      };
    });
    assert.deepEqual([layout.controls, layout.wide], [0, 0]);
    assert.ok(layout.charts > 0);
    assert.ok(layout.report >= 11, `the report's font ${layout.report}px`);
    await page.pdf({
      path: path.join(outputDir, "page-print.pdf"),
      format: "A4",
      printBackground: true,
    });
    await page.emulateMedia({ media: "screen" });
  });
  for (const [width, scheme] of [
    [1280, "light"],
    [360, "light"],
    [1280, "dark"],
  ]) {
    await check(`a picture at ${width} pixels, ${scheme}`, async () => {
      await page.setViewportSize({ width, height: 800 });
      await page.emulateMedia({ colorScheme: scheme });
      await open("?f=50000&a=1.2&b=2000&u=24&ucm=60#en&core=T%2025/15/10");
      await setPlot({
        input: "i2",
        scale: "lin",
        from: "0.1",
        to: "10",
        step: "0.1",
        results: ["n1", "n2", "d1", "d2"],
      });
      await page.screenshot({
        path: path.join(outputDir, `page-${width}-${scheme}.png`),
        fullPage: true,
      });
      const ground = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      assert.equal(scheme === "dark", ground === "rgb(18, 21, 25)", ground);
    });
  }
  await page.emulateMedia({ colorScheme: "light" });

  await check("the browser's language chooses the page's", async () => {
    const russian = await (await otherBrowser()).newPage({ locale: "ru-RU" });
    try {
      await russian.goto(pageUrl);
      await russian.waitForFunction(() => document.documentElement.dataset.ready === "true");
      assert.equal(await russian.evaluate(() => document.documentElement.lang), "ru");
    } finally {
      await russian.context().close();
    }
  });

  await check("no network request, no error, no policy violation", async () => {
    violations.push(...(await page.evaluate(() => window.karvestoViolations)));
    assert.deepEqual(requests, []);
    assert.deepEqual(problems, []);
    assert.deepEqual(violations, []);
  });

  if (other) await other.close();
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  console.log(`${checks - failures} of ${checks} checks passed`);
  process.exit(failures === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
