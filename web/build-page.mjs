// Assembles the page: one HTML file that holds everything it needs inline (the WebAssembly module
// gzip-compressed in base64, the scripts, the worker's script as text, the styles, the schematic as
// an SVG data: address), with a Content-Security-Policy that allows exactly those inline parts, a
// worker made by the page from its own text, and no request at all.
//
// Usage: node build-page.mjs OUTPUT.html MODULE.wasm SCHEMATIC.svg NODE_MODULES
//   SCHEMATIC.svg is pdftocairo's rendering of the schematic; it is optimised here with svgo.
// The page's own scripts are minified with terser and its styles with csso (comments and blanks
// out, local names shortened; the names the tests and the benchmark reach, properties and
// globals, are kept): the sources stay readable and the page small.
// The output depends only on the inputs' bytes: the same inputs give the same page.
import { createHash } from "node:crypto";
import { gzipSync } from "node:zlib";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const [output, modulePath, schematicPath, nodeModules] = process.argv.slice(2);
if (!nodeModules) {
  console.error("usage: node build-page.mjs OUTPUT.html MODULE.wasm SCHEMATIC.svg NODE_MODULES");
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const source = (name) => readFileSync(join(here, name), "utf8");
const dependency = (path) => readFileSync(join(nodeModules, path), "utf8");

const { optimize } = await import(createRequire(join(nodeModules, "x")).resolve("svgo"));
const svg = optimize(readFileSync(schematicPath, "utf8"), { multipass: true }).data;
// As a data: address in a double-quoted attribute: only what a URL or the attribute cannot hold
// literally is escaped, which keeps it smaller than base64.
const escaped = (c) => `%${c.charCodeAt(0).toString(16).toUpperCase().padStart(2, "0")}`;
const schematic = `data:image/svg+xml,${svg.replace(/[%#"&\n\r\t]/g, escaped)}`;

const require = createRequire(join(nodeModules, "x"));
const { minify } = await import(require.resolve("terser"));
const { minify: minifyStyle } = await import(require.resolve("csso"));
// Scripts joined as classic scripts share their top-level names: those are kept.
const small = async (names) =>
  (
    await minify(names.map(source).join("\n"), {
      ecma: 2020,
      compress: { passes: 2 },
      mangle: true,
    })
  ).code;
const style = [dependency("uplot/dist/uPlot.min.css"), minifyStyle(source("page.css")).css].join(
  "\n",
);
const script = [
  dependency("uplot/dist/uPlot.iife.min.js"),
  await small([
    "runner.js",
    "words.js",
    "latest.js",
    "axis.js",
    "ring.js",
    "conditions.js",
    "fragment.js",
    "fits.js",
    "netlist.js",
    "build.js",
    "pick.js",
    "plot.js",
    "map.js",
    "front.js",
    "find.js",
    "page.js",
  ]),
].join("\n");
const worker = await small(["runner.js", "worker.js"]);
for (const [text, end] of [
  [style, "</style"],
  [script, "</script"],
  [worker, "</script"],
]) {
  if (text.toLowerCase().includes(end)) throw new Error(`an inline part contains ${end}`);
}
// The gzip header has no time and no name: the same module gives the same bytes.
const wasm = gzipSync(readFileSync(modulePath), { level: 9 }).toString("base64");

const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
const csp = [
  "default-src 'none'",
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  "img-src data:",
  "worker-src blob:",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");

const parts = {
  CSP: csp,
  STYLE: style,
  SCRIPT: script,
  WORKER: worker,
  MODULE: wasm,
  SCHEMATIC: schematic,
};
const page = source("page.html").replace(
  /@(CSP|STYLE|SCRIPT|WORKER|MODULE|SCHEMATIC)@/g,
  (m, name) => parts[name],
);
writeFileSync(output, page);
const sizes = [
  `module ${wasm.length}`,
  `schematic ${schematic.length}`,
  `scripts ${script.length}`,
  `worker ${worker.length}`,
];
console.log(`${output}: ${Buffer.byteLength(page)} bytes (${sizes.join(", ")})`);
