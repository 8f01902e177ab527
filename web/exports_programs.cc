// The programs, byte for byte (web/exports.h): karvesto2inv and karvesto2inv-sweep, each writing
// its two streams into texts in memory.
#include <cstddef>
#include <span>
#include <string_view>

#include "console/run.h"
#include "report/sink.h"
#include "sweep/run.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using web::hand;
using web::state;

namespace {

// `program` run on `argv`, its two streams written into the texts of `state`: its status.
template <class Program>
int run_program(Program program, int argc, const char* const* argv) {
  state.out_text.clear();
  state.err_text.clear();
  Sink out(state.out_text), err(state.err_text);
  return program(std::span<const char* const>(argv, static_cast<std::size_t>(argc)), out, err);
}

}  // namespace

KARVESTO_EXPORT(karvesto_run) int karvesto_run(int argc, const char* const* argv) {
  return run_program(run, argc, argv);
}

KARVESTO_EXPORT(karvesto_sweep) int karvesto_sweep(int argc, const char* const* argv) {
  return run_program(run_sweep, argc, argv);
}

KARVESTO_EXPORT(karvesto_output) const Text* karvesto_output(int stream) {
  return hand(stream == 1 ? state.out_text : stream == 2 ? state.err_text : std::string_view());
}
