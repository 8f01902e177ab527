// The built page in headless Chromium, opened from disk as a user would: designs given by the
// address and typed into the form must show the report and the message of the native program;
// the plot must have the asked number of points; the page must make no network request and
// break none of its own security policy. Screenshots at 1280 and 360 pixels are left for a look.
//
// Usage: node browser_test.js PAGE.html KARVESTO2INV CHROMIUM NODE_MODULES SCREENSHOT_DIR
"use strict";

const assert = require("node:assert/strict");
const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");

const [pagePath, nativeProgram, chromiumPath, nodeModules, screenshotDir] = process.argv.slice(2);
const { chromium } = require(path.resolve(nodeModules, "playwright-core"));
const pageUrl = pathToFileURL(path.resolve(pagePath)).href;

function native(args) {
  const run = spawnSync(nativeProgram, args, { argv0: "karvesto2inv", encoding: "utf8" });
  if (run.error) throw run.error;
  return { report: run.stdout, error: run.stderr.split("\n")[0] };
}

let failures = 0;
let checks = 0;
async function check(what, body) {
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
    args: [
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ],
  });
  // Every request but the page itself is a fault, and is stopped.
  const requests = [];
  await context.route("**/*", (route) => {
    const url = route.request().url();
    if (url.split("?")[0] === pageUrl) return route.continue();
    requests.push(url);
    return route.abort();
  });
  const problems = [];
  const page = context.pages()[0] || (await context.newPage());
  page.on("request", (request) => {
    const url = request.url();
    if (url.split("?")[0] !== pageUrl && !url.startsWith("data:")) requests.push(url);
  });
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));

  const shown = () =>
    page.evaluate(() => ({
      report: document.getElementById("report").textContent,
      error: document.getElementById("error").textContent,
    }));
  const open = async (query) => {
    await page.goto(pageUrl + query);
    await page.waitForFunction(() => document.getElementById("report").childNodes.length > 0 ||
                                      document.getElementById("error").textContent !== "");
  };

  // ---- Designs given by the address ----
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
  ];
  for (const [query, args] of byAddress) {
    await check(`the address ${query}`, async () => {
      await open(query);
      assert.deepEqual(await shown(), native(args));
      assert.equal(await page.$eval("#command", (e) => e.value.split(" ")[0]), "karvesto2inv");
    });
  }

  await check("a value with markup stays text", async () => {
    await open(`?f=${encodeURIComponent(tricky)}`);
    assert.equal(await page.$$eval("#report b, #error b, .message b", (found) => found.length), 0);
    assert.equal(await page.$eval("#input-f", (e) => e.getAttribute("aria-invalid")), "true");
    assert.equal(await page.$eval("#input-f", (e) => e.value), tricky);
    assert.equal(await page.$eval("#command", (e) => e.value), `karvesto2inv '-f=<b>&amp;"'\\''x'`);
  });

  await check("the limit checks are marked", async () => {
    await open("?u=40");
    assert.equal(await page.$eval("#report .limit", (e) => e.textContent), "  !!! max напряжение транзистора < питания:  40\n");
    await open("?icm=2");
    assert.match(await page.$eval("#report .limit", (e) => e.textContent), /^ {2}!!! max ток коллектора/);
    await open("");
    assert.equal(await page.$$eval("#report .limit", (found) => found.length), 0);
  });

  // ---- Designs typed into the form ----
  const typed = [
    [[["u", "40"]], ["-u=40"]],
    [[["icm", "2"]], ["-icm=2"]],
    [[["f", "50000"], ["a", "1.2"], ["b", "2000"], ["u", "24"], ["ucm", "60"]],
     ["-f=50000", "-a=1.2", "-b=2000", "-u=24", "-ucm=60"]],
    [[["f", "12x"]], ["-f=12x"]],
    [[["f", ""]], ["-f="]],
    [[["i2", tricky]], [`-i2=${tricky}`]],
    [[["doc", "?"]], ["-doc=?"]],
    [[["a", "1e400"]], ["-a=1e400"]],
  ];
  for (const [edits, args] of typed) {
    await check(`typing ${JSON.stringify(edits)}`, async () => {
      await open("");
      for (const [name, value] of edits) await page.fill(`#input-${name}`, value);
      assert.deepEqual(await shown(), native(args));
      const expected = edits.map(([name, value]) => `${name}=${encodeURIComponent(value)}`).join("&");
      await page.waitForFunction((query) => decodeURIComponent(location.search) === query,
                                 decodeURIComponent(`?${expected}`), { timeout: 5000 });
      const bad = native(args).error;
      const marked = await page.$$eval('input[aria-invalid="true"]', (found) => found.map((e) => e.name));
      assert.deepEqual(marked, bad.includes(" for flag -") ? [edits.at(-1)[0]] : []);
    });
  }

  await check("reloading the address that typing made shows the same design", async () => {
    await open("");
    await page.fill("#input-u", "24");
    await page.fill("#input-f", "50000");
    await page.waitForFunction(() => location.search === "?u=24&f=50000");
    const url = await page.evaluate(() => location.href);
    await page.goto(url);
    assert.equal(await page.$eval("#input-f", (e) => e.value), "50000");
    assert.deepEqual(await shown(), native(["-u=24", "-f=50000"]));
  });

  // ---- The plot ----
  // 100000 is the most the form allows: four curves of that many values each.
  for (const points of [2, 1000, 100000]) {
    await check(`a plot of ${points} points`, async () => {
      await open("?a=1.2");
      await page.fill("#plot-points", String(points));
      await page.waitForFunction((n) => document.getElementById("plot").dataset.points === String(n), points);
      assert.equal(await page.$eval("#plot-error", (e) => e.textContent), "");
      assert.ok((await page.$$("#plot canvas")).length > 0);
    });
  }
  await check("a plot over a design that is wrong shows the sweep's message", async () => {
    await open("?a=x");
    await page.fill("#plot-points", "50");
    await page.waitForFunction(() => document.getElementById("plot-error").textContent !== "");
    assert.match(await page.$eval("#plot-error", (e) => e.textContent), /invalid value "x" for flag -a/);
  });

  // ---- Screenshots, and nothing wider than a narrow screen ----
  fs.mkdirSync(screenshotDir, { recursive: true });
  for (const width of [1280, 360]) {
    await check(`the layout at ${width} pixels`, async () => {
      await page.setViewportSize({ width, height: 800 });
      await open("?u=40");
      await page.waitForTimeout(300);
      await page.screenshot({ path: path.join(screenshotDir, `page-${width}.png`), fullPage: true });
      assert.ok(await page.evaluate((w) => document.documentElement.scrollWidth <= w, width));
    });
  }

  await check("no network request, no error, no policy violation", async () => {
    assert.deepEqual(requests, []);
    assert.deepEqual(problems, []);
  });

  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  console.log(`${checks - failures} of ${checks} checks passed`);
  process.exit(failures === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
