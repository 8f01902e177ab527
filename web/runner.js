// karvesto2inv's WebAssembly module (web/exports.h) as one instance kept for the life of its
// caller, with its exports as JavaScript functions: the tables, one design, one value, the reading
// of an argument list, the two programs byte for byte, and grids of designs as numbers.
//
// The module is a WASI reactor; the programs write into texts in memory, and this is the small
// part of WASI that its C library may still ask for:
//   fd_write          descriptors 1 and 2 take everything and keep nothing; any other is EBADF
//   fd_fdstat_get     0, 1 and 2 are open, of unknown type (so not a terminal); any other is EBADF
//   fd_prestat_get    no directory is open to the module: EBADF (ends the C library's search)
//   proc_exit         ends the call with that status (the instance is then made anew)
//   clock_time_get    the real-time clock, in nanoseconds
// Every other import (files, polling) is answered with ENOSYS, so a module that grows an import
// still loads, and a run that reaches one reports the error as the program would.
//
// The same file serves the page and its worker (a classic script: it defines KarvestoModule) and
// node (a CommonJS module exporting it).
"use strict";

const KarvestoModule = (() => {
  const ERRNO_SUCCESS = 0;
  const ERRNO_BADF = 8;
  const ERRNO_NOSYS = 52;
  const encoder = new TextEncoder();
  const decoder = new TextDecoder("utf-8");

  class ProcessExit extends Error {
    constructor(status) {
      super(`exit status ${status}`);
      this.status = status;
    }
  }

  // `module` is a compiled WebAssembly.Module of web/exports.cc, built to import its memory.
  function create(module) {
    const imported = WebAssembly.Module.imports(module);
    let memory = null;
    let exports = null;
    let scratch = 0;  // inputs, results and a few more binary64 numbers

    const wasi = {
      fd_fdstat_get(fd, stat) {
        if (fd > 2) return ERRNO_BADF;
        const view = new DataView(memory.buffer);
        for (let i = 0; i < 24; i += 4) view.setUint32(stat + i, i >= 8 ? 0xffffffff : 0, true);
        return ERRNO_SUCCESS;
      },
      fd_prestat_get: () => ERRNO_BADF,
      proc_exit(status) {
        throw new ProcessExit(status);
      },
      clock_time_get(id, precision, time) {
        new DataView(memory.buffer).setBigUint64(time, BigInt(Math.round(Date.now() * 1e6)), true);
        return ERRNO_SUCCESS;
      },
      fd_write(fd, iovs, count, written) {
        if (fd < 1 || fd > 2) return ERRNO_BADF;
        const view = new DataView(memory.buffer);
        let total = 0;
        for (let i = 0; i < count; ++i) total += view.getUint32(iovs + 8 * i + 4, true);
        view.setUint32(written, total, true);
        return ERRNO_SUCCESS;
      },
    };

    // The instance; the first try finds out how much memory the module needs at the start.
    function instantiate() {
      memory = new WebAssembly.Memory({ initial: 2 });
      const imports = {};
      for (const { module: space, name: field, kind } of imported) {
        imports[space] = imports[space] || {};
        if (kind === "memory") imports[space][field] = memory;
        else imports[space][field] = space === "wasi_snapshot_preview1" && wasi[field] ? wasi[field] : () => ERRNO_NOSYS;
      }
      for (;;) {
        try {
          exports = new WebAssembly.Instance(module, imports).exports;
          break;
        } catch (error) {
          if (!(error instanceof WebAssembly.LinkError) || memory.buffer.byteLength >= 1 << 28) throw error;
          memory.grow(memory.buffer.byteLength >>> 16);
        }
      }
      exports._initialize();
      scratch = exports.karvesto_alloc(8 * (exports.karvesto_input_count() + exports.karvesto_result_count() + 2));
    }
    instantiate();

    // Calls `body` with the exports; an instance that trapped or exited is made anew afterwards.
    function guarded(body) {
      try {
        return body(exports);
      } catch (error) {
        instantiate();
        throw error;
      }
    }

    const bytes = () => new Uint8Array(memory.buffer);
    const view = () => new DataView(memory.buffer);
    function textBytes(at) {
      const data = view().getUint32(at, true);
      const size = view().getUint32(at + 4, true);
      return bytes().slice(data, data + size);
    }
    const text = (at) => decoder.decode(textBytes(at));

    // Copies `list` (texts) into one block: the pointers, a null pointer, the sizes, then the
    // texts, each ended by a zero byte. Returns {block, table, sizes}; free(block) when done.
    function layout(list) {
      const texts = list.map((item) => encoder.encode(String(item)));
      const table = 4 * (texts.length + 1);
      const size = texts.reduce((sum, t) => sum + t.length + 1, 2 * table);
      const block = exports.karvesto_alloc(size);
      const v = view();
      const b = bytes();
      let at = block + 2 * table;
      texts.forEach((t, i) => {
        v.setUint32(block + 4 * i, at, true);
        v.setUint32(block + table + 4 * i, t.length, true);
        b.set(t, at);
        b[at + t.length] = 0;
        at += t.length + 1;
      });
      v.setUint32(block + 4 * texts.length, 0, true);
      return { block, table: block, sizes: block + table, count: texts.length };
    }

    function withTexts(list, body) {
      const laid = layout(list);
      try {
        return body(laid);
      } finally {
        exports.karvesto_free(laid.block);
      }
    }

    // Room for the numbers of one design and its results, made once per instance.
    function withDoubles(count, body) {
      return body(scratch);
    }

    const doubles = (at, count) => new Float64Array(memory.buffer, at, count);

    // One run of a program: its status and the bytes it wrote to standard output and error.
    function program(name, args) {
      return guarded((x) => {
        let status;
        try {
          status = withTexts(args, ({ table, count }) => x[name](count, table));
        } catch (error) {
          if (!(error instanceof ProcessExit)) throw error;
          instantiate();
          return { status: error.status, stdout: new Uint8Array(), stderr: new Uint8Array() };
        }
        return { status, stdout: textBytes(x.karvesto_output(1)), stderr: textBytes(x.karvesto_output(2)) };
      });
    }
    const decoded = (run) => ({ status: run.status, stdout: decoder.decode(run.stdout), stderr: decoder.decode(run.stderr) });

    // ---- The tables, read once ----
    const inputCount = exports.karvesto_input_count();
    const resultCount = exports.karvesto_result_count();
    const tables = {
      inputs: Array.from({ length: inputCount }, (_, i) => ({
        index: i,
        name: text(exports.karvesto_input_text(i, 0)),
        usage: text(exports.karvesto_input_text(i, 1)),
        echo: text(exports.karvesto_input_text(i, 2)),
        unit_ru: text(exports.karvesto_input_text(i, 3)),
        unit_en: text(exports.karvesto_input_text(i, 4)),
        ru: text(exports.karvesto_input_text(i, 5)),
        en: text(exports.karvesto_input_text(i, 6)),
        value: exports.karvesto_input_default(i),
      })),
      results: Array.from({ length: resultCount }, (_, r) => ({
        index: r,
        name: text(exports.karvesto_result_text(r, 0)),
        unit_ru: text(exports.karvesto_result_text(r, 1)),
        unit_en: text(exports.karvesto_result_text(r, 2)),
        ru: text(exports.karvesto_result_text(r, 3)),
        en: text(exports.karvesto_result_text(r, 4)),
        report: text(exports.karvesto_result_text(r, 5)),
      })),
      checks: [0, 1, 2].map((limit) => text(exports.karvesto_check_name(limit))),
      options: Array.from({ length: exports.karvesto_option_count() }, (_, o) => ({
        index: o,
        name: text(exports.karvesto_option_text(o, 0)),
        argument: text(exports.karvesto_option_text(o, 1)),
        usage: text(exports.karvesto_option_text(o, 2)),
      })),
    };

    return {
      tables,

      // x by the report's number rule.
      formatNumber: (x) => guarded((e) => text(e.karvesto_format_number(x))),

      // The results and the check of the design `inputs` (table order).
      compute: (inputs) =>
        guarded((e) =>
          withDoubles(inputCount + resultCount, (block) => {
            doubles(block, inputCount).set(inputs);
            const check = e.karvesto_compute(block, block + 8 * inputCount);
            return { results: doubles(block + 8 * inputCount, resultCount).slice(), check };
          }),
        ),

      // Input i's option value `value`: {value} or {error: 1 syntax | 2 out of range, message}.
      parseValue: (i, value) =>
        guarded((e) =>
          withTexts([value], ({ table, sizes }) =>
            withDoubles(1, (out) => {
              const v = view();
              const error = e.karvesto_parse_value(i, v.getUint32(table, true), v.getUint32(sizes, true), out);
              return error === 0 ? { value: doubles(out, 1)[0] } : { error, message: text(e.karvesto_message()) };
            }),
          ),
        ),

      // karvesto2inv's reading of `args` (after the program name); see web/exports.h.
      readArguments: (args) =>
        guarded((e) =>
          withTexts(args, ({ table, count }) => {
            const outcome = e.karvesto_read_arguments(count, table);
            return {
              outcome,
              message: text(e.karvesto_message()),
              concerns: e.karvesto_reading_concerns(),
              valueError: e.karvesto_reading_value_error(),
              end: e.karvesto_reading_end(),
              help: e.karvesto_reading_help() === 1,
              options: tables.options.map((o) => ({
                argument: e.karvesto_reading_argument(o.index),
                offset: e.karvesto_reading_offset(o.index),
                size: e.karvesto_reading_size(o.index),
              })),
              values: Float64Array.from({ length: inputCount }, (_, i) => e.karvesto_reading_value(i)),
            };
          }),
        ),

      // karvesto2inv with `args` after the program name: {status, stdout, stderr} as text.
      report: (args) => decoded(program("karvesto_run", ["karvesto2inv", ...args])),
      // karvesto2inv-sweep with `args` after the program name, as text, and as bytes.
      sweep: (args) => decoded(program("karvesto_sweep", ["karvesto2inv-sweep", ...args])),
      sweepBytes: (args) => program("karvesto_sweep", ["karvesto2inv-sweep", ...args]),

      // The number of values of input i's axis `text`: {count} or {message}.
      axis: (i, axisText) =>
        guarded((e) =>
          withTexts([axisText], ({ table, sizes }) => {
            const v = view();
            const count = e.karvesto_axis(i, v.getUint32(table, true), v.getUint32(sizes, true));
            return count > 0 ? { count } : { message: text(e.karvesto_message()) };
          }),
        ),

      // The designs of `base` (inputs in table order) with `axes` ([{input, text}], the first
      // slowest); per row the cells of `columns` ("f,n1,check"): {rows, width, cells} or {message}.
      grid: (base, axes, columns) =>
        guarded((e) =>
          withTexts([...axes.map((a) => a.text), columns], (laid) =>
            withDoubles(inputCount + 1, (block) => {
              doubles(block, inputCount).set(base);
              const inputs = e.karvesto_alloc(4 * Math.max(1, axes.length));
              try {
                axes.forEach((a, k) => view().setInt32(inputs + 4 * k, a.input, true));
                const v = view();
                const columnsAt = v.getUint32(laid.table + 4 * axes.length, true);
                const columnsSize = v.getUint32(laid.sizes + 4 * axes.length, true);
                const rowsAt = block + 8 * inputCount;
                const first = e.karvesto_grid(block, axes.length, inputs, laid.table, laid.sizes, columnsAt, columnsSize, rowsAt);
                if (first === 0) return { message: text(e.karvesto_message()) };
                const rows = doubles(rowsAt, 1)[0];
                const width = columns.split(",").length;
                return { rows, width, cells: doubles(first, rows * width).slice() };
              } finally {
                e.karvesto_free(inputs);
              }
            }),
          ),
        ),
    };
  }

  return { create };
})();

if (typeof module !== "undefined") module.exports = KarvestoModule;
