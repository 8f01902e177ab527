// Runs the functions of karvesto2inv's WebAssembly module (web/exports.h) like programs: each call
// gets a fresh instance of the compiled module, its arguments as a C argument vector, and returns
// its exit status and the bytes it wrote to standard output and standard error, as text.
//
// The module is a WASI reactor, and this is the small part of WASI it uses:
//   fd_write          descriptors 1 and 2 are collected here; any other is EBADF
//   fd_fdstat_get     0, 1 and 2 are open, of unknown type (so not a terminal); any other is EBADF
//   fd_prestat_get    no directory is open to the module: EBADF (ends the C library's search)
//   proc_exit         ends the call with that status
//   clock_time_get    the real-time clock, in nanoseconds
// Every other import (files, polling) is answered with ENOSYS, so a module that grows an import
// still loads, and a run that reaches one reports the error as the program would.
//
// The same file serves the page (a classic script: it defines KarvestoRunner) and node (a
// CommonJS module exporting it).
"use strict";

const KarvestoRunner = (() => {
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

  function concat(chunks) {
    let size = 0;
    for (const chunk of chunks) size += chunk.length;
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  // `module` is a compiled WebAssembly.Module of web/exports.cc, built to import its memory.
  function create(module) {
    const imported = WebAssembly.Module.imports(module);
    // One memory for all the instances, zeroed before each: a fresh instance on zeroed memory
    // starts exactly as a new process would (the data segments are written anew on
    // instantiation), and costs a tenth of one that creates its own memory.
    const memory = new WebAssembly.Memory({ initial: 2 });

    // One call of the export `name` with the argument vector `args` (argv[0] included), or with
    // no arguments at all when `args` is null.
    function call(name, args) {
      const streams = { 1: [], 2: [] };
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
          const view = new DataView(memory.buffer);
          if (!streams[fd]) return ERRNO_BADF;
          let total = 0;
          for (let i = 0; i < count; ++i) {
            const base = view.getUint32(iovs + 8 * i, true);
            const length = view.getUint32(iovs + 8 * i + 4, true);
            streams[fd].push(new Uint8Array(memory.buffer, base, length).slice());
            total += length;
          }
          view.setUint32(written, total, true);
          return ERRNO_SUCCESS;
        },
      };
      const imports = {};
      for (const { module: space, name: field, kind } of imported) {
        imports[space] = imports[space] || {};
        if (kind === "memory") imports[space][field] = memory;
        else imports[space][field] = space === "wasi_snapshot_preview1" && wasi[field] ? wasi[field] : () => ERRNO_NOSYS;
      }
      new Uint8Array(memory.buffer).fill(0);
      const instance = instantiate(imports);

      let status;
      try {
        status = invoke(instance.exports, name, args);
      } catch (error) {
        if (!(error instanceof ProcessExit)) throw error;
        status = error.status;
      }
      return {
        status,
        stdout: decoder.decode(concat(streams[1])),
        stderr: decoder.decode(concat(streams[2])),
      };
    }

    // A new instance; the first one finds out how much memory the module needs at the start.
    function instantiate(imports) {
      for (;;) {
        try {
          return new WebAssembly.Instance(module, imports);
        } catch (error) {
          if (!(error instanceof WebAssembly.LinkError) || memory.buffer.byteLength >= 1 << 28) throw error;
          memory.grow(memory.buffer.byteLength >>> 16);
        }
      }
    }

    // Initialises the fresh instance, lays out the argument vector in its memory (the pointers,
    // a null pointer, then the texts, each ended by a zero byte) and calls the export.
    function invoke(exports, name, args) {
      exports._initialize();
      if (args === null) return exports[name]();
      const texts = args.map((arg) => encoder.encode(String(arg)));
      const table = 4 * (texts.length + 1);
      const size = texts.reduce((sum, text) => sum + text.length + 1, table);
      const block = exports.karvesto_alloc(size);
      const view = new DataView(memory.buffer);
      const bytes = new Uint8Array(memory.buffer);
      let at = block + table;
      texts.forEach((text, i) => {
        view.setUint32(block + 4 * i, at, true);
        bytes.set(text, at);
        bytes[at + text.length] = 0;
        at += text.length + 1;
      });
      view.setUint32(block + table - 4, 0, true);
      return exports[name](texts.length, block);
    }

    return {
      // karvesto2inv with `args` after the program name.
      report: (args) => call("karvesto_run", ["karvesto2inv", ...args]),
      // karvesto2inv-sweep with `args` after the program name.
      sweep: (args) => call("karvesto_sweep", ["karvesto2inv-sweep", ...args]),
      // [{name, value, label}] of the fifteen inputs, in the input table's order.
      inputs: () =>
        call("karvesto_inputs", null)
          .stdout.split("\n")
          .filter((line) => line !== "")
          .map((line) => {
            const [name, value, label] = line.split("\t");
            return { name, value, label };
          }),
      // The raw call, for tests: any export, any argument vector (null: none).
      call,
    };
  }

  return { create };
})();

if (typeof module !== "undefined") module.exports = KarvestoRunner;
