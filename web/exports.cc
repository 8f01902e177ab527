#include "web/exports.h"

#include <cstdlib>
#include <string>

#include "console/run.h"
#include "model/inputs.h"
#include "report/format_number.h"
#include "report/sink.h"
#include "sweep/run.h"

#define KARVESTO_EXPORT(name) __attribute__((export_name(#name)))

KARVESTO_EXPORT(karvesto_alloc) void* karvesto_alloc(std::size_t size) {
  return std::malloc(size);
}

KARVESTO_EXPORT(karvesto_run) int karvesto_run(int argc, const char* const* argv) {
  Sink out(1), err(2);
  return run({argv, static_cast<std::size_t>(argc)}, out, err);
}

KARVESTO_EXPORT(karvesto_sweep) int karvesto_sweep(int argc, const char* const* argv) {
  Sink out(1), err(2);
  return run_sweep({argv, static_cast<std::size_t>(argc)}, out, err);
}

KARVESTO_EXPORT(karvesto_inputs) int karvesto_inputs() {
  std::string table;
  for (const Input& input : kInputs) {
    table.append(input.name).push_back('\t');
    table.append(format_number(input.value).view()).push_back('\t');
    table.append(input.usage).push_back('\n');
  }
  Sink out(1);
  out.write(table);
  return out.error() != 0 ? 1 : 0;
}
