// The WebAssembly module of the page: a WASI reactor (no main; the host calls _initialize once per
// instance, then one of these exports) whose functions the page's script calls. Each run writes
// to standard output and standard error through WASI's fd_write exactly what the program of the
// same name writes, and returns its exit status.
//
//   karvesto_alloc(size)          a block of `size` bytes for the argument vector and its texts
//   karvesto_run(argc, argv)      karvesto2inv's run(): the report, messages, the usage listing
//   karvesto_sweep(argc, argv)    karvesto2inv-sweep's run_sweep(): the rows of a sweep
//   karvesto_inputs()             the input table, one line per input in table order:
//                                 "<name>\t<default by the number rule>\t<usage text>\n"
//
// A run keeps state in the instance (the design record, the sticky failure of standard output):
// the page calls one run per fresh instance of the compiled module. The module imports its memory
// (env.memory), so that the page can give every instance the same memory, zeroed.
#ifndef KARVESTO2INV_WEB_EXPORTS_H_
#define KARVESTO2INV_WEB_EXPORTS_H_

#include <cstddef>

extern "C" {
void* karvesto_alloc(std::size_t size);
int karvesto_run(int argc, const char* const* argv);
int karvesto_sweep(int argc, const char* const* argv);
int karvesto_inputs();
}

#endif  // KARVESTO2INV_WEB_EXPORTS_H_
