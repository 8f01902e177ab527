// karvesto2inv's WebAssembly module (web/exports.h) as one instance kept for the life of its
// caller, with its exports as JavaScript functions: the tables, one design, one value, the reading
// of an argument list, the two programs byte for byte, grids of designs as numbers, and what to
// build on a ring core with the catalogue of rings.
//
// A ring is given as null (none), {index} (a row of the catalogue) or {od, id, h, name} (typed,
// mm); with a ring, a design is computed on the ring's section in place of its input a. The
// conditions a design is built in are an array of numbers in the order of tables.conditions (the
// material as its row of tables.ferrites); left out, the defaults.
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
    let scratch = 0; // room for binary64 numbers, grown as a call asks for more
    let scratchSize = 0;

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
        else
          imports[space][field] =
            space === "wasi_snapshot_preview1" && wasi[field] ? wasi[field] : () => ERRNO_NOSYS;
      }
      for (;;) {
        try {
          exports = new WebAssembly.Instance(module, imports).exports;
          break;
        } catch (error) {
          if (!(error instanceof WebAssembly.LinkError) || memory.buffer.byteLength >= 1 << 28)
            throw error;
          memory.grow(memory.buffer.byteLength >>> 16);
        }
      }
      exports._initialize();
      scratch = 0;
      scratchSize = 0;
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

    // Room in module memory for binary64 numbers laid out by name: `parts` is {name: count}, the
    // result {name: address} in that order. The room is kept for the instance and grown when a
    // call asks for more; the addresses hold until the next call of doublesAt.
    function doublesAt(parts) {
      const total = Object.values(parts).reduce((sum, count) => sum + count, 0);
      if (total > scratchSize) {
        if (scratch) exports.karvesto_free(scratch);
        scratch = exports.karvesto_alloc(8 * total);
        scratchSize = total;
      }
      const at = {};
      let next = scratch;
      for (const [name, count] of Object.entries(parts)) {
        at[name] = next;
        next += 8 * count;
      }
      return at;
    }

    // A list of names the module hands as one text, "a,b,c".
    const names = (at) => text(at).split(",");

    const doubles = (at, count) => new Float64Array(memory.buffer, at, count);

    // A ring as the exports take it: [ring, OD/ID/H] (web/exports.h). An index that is not a
    // whole number of a catalogue row throws (the module's int would take NaN as row 0); the
    // module refuses a typed ring that cannot exist.
    function ringArguments(ring) {
      if (!ring) return [-1, [0, 0, 0]];
      if (ring.index === undefined) return [-2, [ring.od, ring.id, ring.h]];
      const last = tables.rings.length - 1;
      if (!Number.isInteger(ring.index) || ring.index < 0 || ring.index > last)
        throw new Error(
          `no ring ${String(ring.index)} in the catalogue: a ring index is a whole number ` +
            `from 0 to ${last}`,
        );
      return [ring.index, [0, 0, 0]];
    }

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
        return {
          status,
          stdout: textBytes(x.karvesto_output(1)),
          stderr: textBytes(x.karvesto_output(2)),
        };
      });
    }
    const decoded = (run) => ({
      status: run.status,
      stdout: decoder.decode(run.stdout),
      stderr: decoder.decode(run.stderr),
    });

    // ---- The tables, read once ----
    const inputCount = exports.karvesto_input_count();
    const resultCount = exports.karvesto_result_count();
    // Row `row` of a table with its text fields by the names the module gives them.
    const row = (fields, textAt, index) =>
      Object.fromEntries([
        ["index", index],
        ...fields.map((field, f) => [field, text(textAt(index, f))]),
      ]);
    const rows = (count, fieldsAt, textAt) => {
      const fields = names(fieldsAt());
      return Array.from({ length: count }, (_, i) => row(fields, textAt, i));
    };
    // An option of either program: its texts, "switch" as a boolean, and `value` the number it
    // defaults to (null when its default is none or no number).
    const options = (count, textAt, defaultAt) =>
      rows(count, exports.karvesto_option_fields, textAt).map((o) => {
        const value = defaultAt(o.index);
        return { ...o, switch: o.switch === "yes", value: Number.isNaN(value) ? null : value };
      });
    const tables = {
      inputs: rows(inputCount, exports.karvesto_input_fields, exports.karvesto_input_text).map(
        (input) => ({
          ...input,
          value: exports.karvesto_input_default(input.index),
        }),
      ),
      results: rows(resultCount, exports.karvesto_result_fields, exports.karvesto_result_text),
      checks: Array.from({ length: exports.karvesto_check_count() }, (_, limit) =>
        text(exports.karvesto_check_name(limit)),
      ),
      build: rows(
        exports.karvesto_build_count(),
        exports.karvesto_build_fields,
        exports.karvesto_build_text,
      ),
      cellKinds: names(exports.karvesto_cell_kinds()),
      ringMisses: names(exports.karvesto_ring_misses()),
      ringReadFaults: names(exports.karvesto_ring_read_faults()),
      // The kinds of an error and the outcomes of reading a command line, by the module's names.
      errorCodes: names(exports.karvesto_error_codes()),
      outcomes: names(exports.karvesto_reading_outcomes()),
      rings: (() => {
        const count = exports.karvesto_ring_count();
        const sizes = new Float64Array(
          memory.buffer,
          exports.karvesto_ring_sizes(),
          3 * count,
        ).slice();
        return Array.from({ length: count }, (_, i) => ({
          index: i,
          name: text(exports.karvesto_ring_name(i)),
          od: sizes[3 * i],
          id: sizes[3 * i + 1],
          h: sizes[3 * i + 2],
        }));
      })(),
      // The rows of the catalogue smallest first (by OD, then ID, then H), as -core all takes it.
      ringOrder: Array.from(
        new Float64Array(
          memory.buffer,
          exports.karvesto_ring_order(),
          exports.karvesto_ring_count(),
        ),
      ),
      // The conditions a design is built in (the material, then the numbers), each with its texts
      // (name, unit_en, label_en, noun_en, bounds_en and the same in Russian), its default and,
      // for a number, its bounds {value, open} (±Infinity where none); and the ferrites.
      conditions: rows(
        exports.karvesto_condition_count(),
        exports.karvesto_condition_fields,
        exports.karvesto_condition_text,
      ).map((condition) => {
        const bound = (end) => {
          const { open } = doublesAt({ open: 1 });
          const value = exports.karvesto_condition_bound(condition.index, end, open);
          return Number.isNaN(value) ? null : { value, open: view().getInt32(open, true) === 1 };
        };
        return {
          ...condition,
          value: exports.karvesto_condition_default(condition.index),
          low: bound(0),
          high: bound(1),
        };
      }),
      ferrites: rows(
        exports.karvesto_ferrite_count(),
        exports.karvesto_ferrite_fields,
        exports.karvesto_ferrite_text,
      ),
      // karvesto2inv's options (the inputs, then its own) and karvesto2inv-sweep's.
      options: options(
        exports.karvesto_option_count(),
        exports.karvesto_option_text,
        exports.karvesto_option_default,
      ),
      sweepOptions: options(
        exports.karvesto_sweep_option_count(),
        exports.karvesto_sweep_option_text,
        exports.karvesto_sweep_option_default,
      ),
      // The most answers the sweep's -find N takes, and the ranks of its answers (name, en, ru,
      // front, figure: the build column of what it compares first), the first -rank's default.
      findMost: exports.karvesto_find_most(),
      ranks: rows(
        exports.karvesto_rank_count(),
        exports.karvesto_rank_fields,
        exports.karvesto_rank_text,
      ),
    };
    // What the export `name` counts in the text `value`: {count} or {message}.
    const counted = (name, value) =>
      guarded((e) =>
        withTexts([value], ({ table, sizes }) => {
          const v = view();
          const count = e[name](v.getUint32(table, true), v.getUint32(sizes, true));
          return count >= 0 ? { count } : { message: text(e.karvesto_message()) };
        }),
      );
    const conditionCount = tables.conditions.length;
    const defaultConditions = tables.conditions.map((c) => c.value);
    // The conditions as the module takes them, laid into `at`.
    const setConditions = (at, conditions) =>
      doubles(at, conditionCount).set(conditions || defaultConditions);

    return {
      tables,

      // x by the report's number rule.
      formatNumber: (x) => guarded((e) => text(e.karvesto_format_number(x))),

      // The results and the check of the design `inputs` (table order).
      compute: (inputs) =>
        guarded((e) => {
          const at = doublesAt({ inputs: inputCount, results: resultCount });
          doubles(at.inputs, inputCount).set(inputs);
          const check = e.karvesto_compute(at.inputs, at.results);
          return { results: doubles(at.results, resultCount).slice(), check };
        }),

      // Input i's option value `value`: {value}, or {error, message} with the error
      // "number_syntax" or "out_of_range".
      parseValue: (i, value) =>
        guarded((e) =>
          withTexts([value], ({ table, sizes }) => {
            const { out } = doublesAt({ out: 1 });
            const v = view();
            const error = e.karvesto_parse_value(
              i,
              v.getUint32(table, true),
              v.getUint32(sizes, true),
              out,
            );
            const code = tables.errorCodes[error];
            return code === "none"
              ? { value: doubles(out, 1)[0] }
              : { error: code, message: text(e.karvesto_message()) };
          }),
        ),

      // karvesto2inv's reading of `args` (after the program name); see web/exports.h. The outcome
      // ("ok", "help_request", "error") and valueError (a code, "none" without one) by name.
      readArguments: (args) =>
        guarded((e) =>
          withTexts(args, ({ table, count }) => {
            const outcome = e.karvesto_read_arguments(count, table);
            return {
              outcome: tables.outcomes[outcome],
              message: text(e.karvesto_message()),
              concerns: e.karvesto_reading_concerns(),
              valueError: tables.errorCodes[e.karvesto_reading_value_error()],
              end: e.karvesto_reading_end(),
              help: e.karvesto_reading_help() === 1,
              options: tables.options.map((o) => ({
                argument: e.karvesto_reading_argument(o.index),
                offset: e.karvesto_reading_offset(o.index),
                size: e.karvesto_reading_size(o.index),
              })),
              values: Float64Array.from({ length: inputCount }, (_, i) =>
                e.karvesto_reading_value(i),
              ),
            };
          }),
        ),

      // karvesto2inv with `args` after the program name: {status, stdout, stderr} as text.
      report: (args) => decoded(program("karvesto_run", ["karvesto2inv", ...args])),
      // karvesto2inv-sweep with `args` after the program name, as text, and as bytes.
      sweep: (args) => decoded(program("karvesto_sweep", ["karvesto2inv-sweep", ...args])),
      sweepBytes: (args) => program("karvesto_sweep", ["karvesto2inv-sweep", ...args]),

      // The ring `value` names, read as every face reads one: {ring} as the exports take it, or
      // {error, message}: error names the fault (tables.ringReadFaults: "unreadable", "not_finite",
      // "not_positive", "hole_too_big", "out_of_scale").
      readRing: (value) =>
        guarded((e) =>
          withTexts([value], ({ table, sizes }) => {
            const { out } = doublesAt({ out: 4 });
            const v = view();
            const error = e.karvesto_read_ring(
              v.getUint32(table, true),
              v.getUint32(sizes, true),
              out,
            );
            if (error !== 0)
              return { error: tables.ringReadFaults[error], message: text(e.karvesto_message()) };
            const [index, od, id, h] = doubles(out, 4);
            return { ring: index >= 0 ? { index } : { od, id, h, name: value } };
          }),
        ),

      // Condition c typed as `value`: {value} or {error, message}: the kind of the sweep's refusal
      // of its option (tables.errorCodes: "number_syntax", "out_of_range", "invalid" for a value
      // outside its bounds or no such ferrite) and the sweep's message.
      readCondition: (c, value) =>
        guarded((e) =>
          withTexts([value], ({ table, sizes }) => {
            const { out } = doublesAt({ out: 1 });
            const v = view();
            const error = e.karvesto_read_condition(
              c,
              v.getUint32(table, true),
              v.getUint32(sizes, true),
              out,
            );
            return error === 0
              ? { value: doubles(out, 1)[0] }
              : { error: tables.errorCodes[error], message: text(e.karvesto_message()) };
          }),
        ),

      // The rings of the -core text `value` and the ferrites of the -material text, as the sweep
      // reads those options: {count} or {message}, the sweep's reason.
      countCores: (value) => counted("karvesto_count_cores", value),
      countMaterials: (value) => counted("karvesto_count_materials", value),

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
      // slowest); per row the cells of `columns` ("f,n1,check", or a build row's name: its number,
      // a flag 1 or 0, another word 2, NaN for none), on `ring` in `conditions`:
      // {rows, width, cells} or {message} (a typed ring that cannot exist among the refusals; a
      // ring index that is no row of the catalogue throws).
      grid: (base, axes, columns, ring = null, conditions = null) =>
        guarded((e) =>
          withTexts([...axes.map((a) => a.text), columns], (laid) => {
            const at = doublesAt({
              base: inputCount,
              size: 3,
              conditions: conditionCount,
              rows: 1,
            });
            setConditions(at.conditions, conditions);
            doubles(at.base, inputCount).set(base);
            const inputs = e.karvesto_alloc(4 * Math.max(1, axes.length));
            try {
              axes.forEach((a, k) => view().setInt32(inputs + 4 * k, a.input, true));
              const v = view();
              const columnsAt = v.getUint32(laid.table + 4 * axes.length, true);
              const columnsSize = v.getUint32(laid.sizes + 4 * axes.length, true);
              const [ringIndex, size] = ringArguments(ring);
              doubles(at.size, 3).set(size);
              const first = e.karvesto_grid(
                at.base,
                axes.length,
                inputs,
                laid.table,
                laid.sizes,
                columnsAt,
                columnsSize,
                ringIndex,
                at.size,
                at.conditions,
                at.rows,
              );
              if (first === 0) return { message: text(e.karvesto_message()) };
              const rows = doubles(at.rows, 1)[0];
              const width = columns.split(",").length;
              return { rows, width, cells: doubles(first, rows * width).slice() };
            } finally {
              e.karvesto_free(inputs);
            }
          }),
        ),

      // What to build for the design `inputs` on `ring` in `conditions`: {results, check} of the
      // design (on the ring's section) and per build row its cell,
      // {kind: "none" | "number" | "word", value}. Throws for a ring index that is no row of the
      // catalogue, and with the module's reason for a typed ring that cannot exist.
      construct: (inputs, ring, conditions = null) =>
        guarded((e) => {
          const [ringIndex, size] = ringArguments(ring);
          return withTexts(
            [ring && ring.name !== undefined && ring.index === undefined ? ring.name : ""],
            ({ table, sizes }) => {
              const at = doublesAt({
                inputs: inputCount,
                size: 3,
                conditions: conditionCount,
                results: resultCount,
                cells: 2 * tables.build.length,
              });
              doubles(at.inputs, inputCount).set(inputs);
              setConditions(at.conditions, conditions);
              doubles(at.size, 3).set(size);
              const v = view();
              const check = e.karvesto_construct(
                at.inputs,
                ringIndex,
                at.size,
                v.getUint32(table, true),
                v.getUint32(sizes, true),
                at.conditions,
                at.results,
                at.cells,
              );
              if (check < 0) throw new Error(text(e.karvesto_message()));
              const raw = doubles(at.cells, 2 * tables.build.length).slice();
              const cells = tables.build.map((row, r) => {
                const kind = tables.cellKinds[raw[2 * r]];
                return {
                  kind,
                  value:
                    kind === "number"
                      ? raw[2 * r + 1]
                      : kind === "word"
                        ? text(e.karvesto_construction_word(r))
                        : null,
                };
              });
              return { results: doubles(at.results, resultCount).slice(), check, cells };
            },
          );
        }),

      // Every catalogue ring, smallest first, with the design `inputs` built on it and run on the
      // bench in `conditions`: [{index, miss, temperature, efficiency, loss}], miss the name of
      // the first condition it misses (tables.ringMisses) or null when it fits and stays cool,
      // the numbers null where there are none.
      ringsThatStayCool: (inputs, conditions = null) =>
        guarded((e) => {
          const at = doublesAt({ inputs: inputCount, conditions: conditionCount, count: 1 });
          doubles(at.inputs, inputCount).set(inputs);
          setConditions(at.conditions, conditions);
          const first = e.karvesto_rings_that_stay_cool(at.inputs, at.conditions, at.count);
          const count = doubles(at.count, 1)[0];
          const cells = doubles(first, 5 * count);
          const number = (x) => (Number.isNaN(x) ? null : x);
          return Array.from({ length: count }, (_, k) => ({
            index: cells[5 * k],
            miss: cells[5 * k + 1] < 0 ? null : tables.ringMisses[cells[5 * k + 1]],
            temperature: number(cells[5 * k + 2]),
            efficiency: number(cells[5 * k + 3]),
            loss: number(cells[5 * k + 4]),
          }));
        }),
    };
  }

  return { create };
})();

if (typeof module !== "undefined") module.exports = KarvestoModule;
