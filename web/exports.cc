#include "web/exports.h"

#include <cstdlib>
#include <string>

#include "console/run.h"
#include "model/inputs.h"
#include "report/format_number.h"
#include "report/output.h"
#include "sweep/run.h"

#define KARVESTO_EXPORT(name) __attribute__((export_name(#name)))

KARVESTO_EXPORT(karvesto_alloc) void* karvesto_alloc(std::size_t size) {
  return std::malloc(size);
}

KARVESTO_EXPORT(karvesto_run) int karvesto_run(int argc, const char* const* argv) {
  return run(argc, argv);
}

KARVESTO_EXPORT(karvesto_sweep) int karvesto_sweep(int argc, const char* const* argv) {
  return run_sweep(argc, argv);
}

KARVESTO_EXPORT(karvesto_inputs) int karvesto_inputs() {
  std::string table;
  for (const Input& input : kInputs) {
    table.append(input.name).push_back('\t');
    table.append(format_number(input.value).view()).push_back('\t');
    table.append(input.usage).push_back('\n');
  }
  write_stdout(table);
  return output_failed() ? 1 : 0;
}
