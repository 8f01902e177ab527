/*
 * Gives a WebAssembly host the converter model, its tables of texts and defaults, the two
 * command-line programs and the sweep's grid as plain functions over numbers and pointers. The
 * host learns the field and code names from the name-list exports, then asks for entries by
 * position. Results go into arrays the host supplies or stay in the one `state` object, whose
 * contents are overwritten by later calls, so what a pointer shows must be read before the call
 * that replaces it. Reading a command line, building a construction and refusing a text are each
 * followed by smaller exports that read back what the call left there.
 */
#include "web/exports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "console/command_line.h"
#include "console/run.h"
#include "console/usage.h"
#include "model/construction/build_results.h"
#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/construction/on_the_bench.h"
#include "model/construction/ring_choice.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ferrite.h"
#include "model/materials/ring_catalogue.h"
#include "model/materials/ring_core.h"
#include "model/results.h"
#include "options/flags.h"
#include "options/number_syntax.h"
#include "options/option_table.h"
#include "report/format_number.h"
#include "report/sink.h"
#include "sweep/axis.h"
#include "sweep/command_line.h"
#include "sweep/conditions.h"
#include "sweep/cores.h"
#include "sweep/grid.h"
#include "sweep/rows.h"
#include "sweep/run.h"

// The attribute exports the function from the WebAssembly module under exactly the spelling given,
// since #name turns the argument into a string; renaming one here renames it for the host.
#define KARVESTO_EXPORT(name) __attribute__((export_name(#name)))

using karvesto::Build_cell;
using karvesto::Build_result;
using karvesto::built;
using karvesto::Condition;
using karvesto::Condition_bound;
using karvesto::Condition_texts;
using karvesto::Conditions;
using karvesto::Construction;
using karvesto::default_of;
using karvesto::Ferrite;
using karvesto::find_ring;
using karvesto::Input;
using karvesto::Input_values;
using karvesto::kBuildResultCount;
using karvesto::kBuildResults;
using karvesto::kConditions;
using karvesto::kFerrites;
using karvesto::kInputCount;
using karvesto::kInputs;
using karvesto::kMaterialCondition;
using karvesto::kResultCount;
using karvesto::kResults;
using karvesto::kRingCatalogue;
using karvesto::kRingMissNames;
using karvesto::limit_name;
using karvesto::no_build;
using karvesto::on_the_bench;
using karvesto::Result;
using karvesto::Ring_core;
using karvesto::Ring_fault;
using karvesto::ring_fault;
using karvesto::ring_section_cm2;
using karvesto::Ring_verdict;
using karvesto::rings_that_stay_cool;
using karvesto::set_inputs;

namespace {

// karvesto2inv's options: the inputs', then its own, as console/command_line.h declares them.
constexpr std::size_t kOptionCount = kOptions.size();
constexpr std::size_t kSweepOptionCount = kSweepOptions.size();

// Copies no characters: the Text points into the string given, so that string must live as long as
// the host may read it.
Text text_of(std::string_view text) { return {text.data(), text.size()}; }

// Checks the host's signed numbers before they become subscripts. With a count of 3, 2 passes
// while 3 and -1 are refused.
bool in_range(int i, std::size_t count) { return i >= 0 && static_cast<std::size_t>(i) < count; }

// The text fields of a table's rows, by name, in the order the *_text exports number them.
template <class Row>
struct Text_field {
  // The name the host sees in the comma-separated list of fields; it need not be unique across
  // tables, as each table has its own list.
  std::string_view name;
  // A pointer to member, applied as row.*member, so that one short table of fields serves all rows
  // of a table.
  std::string_view Row::*member;
};
// A field's number is its place here: "usage" is 1 and "en" is 6. The list of names and the text
// lookup both read this array, so they cannot disagree, but a host that has stored numbers breaks
// when the order changes.
constexpr Text_field<Input> kInputFields[] = {
    {"name", &Input::name},       {"usage", &Input::usage},     {"echo", &Input::echo},
    {"unit_ru", &Input::unit_ru}, {"unit_en", &Input::unit_en}, {"ru", &Input::ru},
    {"en", &Input::en},
};
constexpr Text_field<Result> kResultFields[] = {
    {"name", &Result::name}, {"unit_ru", &Result::unit_ru}, {"unit_en", &Result::unit_en},
    {"ru", &Result::ru},     {"en", &Result::en},           {"report", &Result::report},
};
constexpr Text_field<Build_result> kBuildFields[] = {
    {"name", &Build_result::name},       {"unit_ru", &Build_result::unit_ru},
    {"unit_en", &Build_result::unit_en}, {"ru", &Build_result::ru},
    {"en", &Build_result::en},
};
constexpr Text_field<Ferrite> kFerriteFields[] = {
    {"name", &Ferrite::name},
    {"maker", &Ferrite::maker},
};
// The fields of an option of either program; "switch" is "yes" or "".
constexpr std::string_view kOptionFields[] = {"name", "argument", "usage", "default", "switch"};
// The kinds of a build cell, in the order of Build_cell::Kind.
constexpr std::string_view kCellKinds[] = {"none", "number", "word"};
// Compares lengths only: a kind inserted before `word` without a name here stops the build, but
// the order of the names has to be kept by hand.
static_assert(std::size(kCellKinds) == static_cast<std::size_t>(Build_cell::Kind::word) + 1);
// The kinds of an error, in the order of Error_code (options/error.h).
constexpr std::string_view kErrorCodes[] = {
    "none",          "invalid",         "bad_option_syntax",   "unknown_option",
    "missing_value", "repeated_option", "unexpected_argument", "conflict",
    "number_syntax", "out_of_range",    "cannot_read",
};
static_assert(std::size(kErrorCodes) == static_cast<std::size_t>(Error_code::cannot_read) + 1);
// The outcomes of reading a command line, in the order of Scan::Outcome.
constexpr std::string_view kOutcomes[] = {"ok", "help_request", "error"};
static_assert(std::size(kOutcomes) == static_cast<std::size_t>(Scan::Outcome::error) + 1);

// The names of `fields`, separated by commas.
template <class Fields>
std::string field_names(const Fields& fields) {
  using Field = std::remove_cvref_t<decltype(*std::begin(fields))>;
  std::string names;
  for (const Field& field : fields) {
    // The lists come in two shapes, bare names and Text_field rows. The branch that doesn't fit is
    // discarded at compile time, as a string_view has no `name` to append.
    if constexpr (std::is_same_v<Field, std::string_view>) {
      // The comma goes in front of each name after the first, so two names a and b give "a,b" with
      // nothing to trim at the end.
      names.append(names.empty() ? "" : ",").append(field);
    } else {
      names.append(names.empty() ? "" : ",").append(field.name);
    }
  }
  return names;
}

// The last reading of karvesto2inv's command line.
struct Reading {
  // A place in kOutcomes, from Scan::Outcome.
  int outcome = 0;
  // The number of the option the scan's outcome is about, or -1 when the scan names none; 0 is a
  // real option, so it cannot stand for none.
  int concerns = -1;
  // The Error_code of the first input value that is not a number, 0 when there was none. It is
  // found by the second pass over the arguments, apart from `outcome`.
  int value_error = 0;
  // The index of the first argument left over after the options. It is set only when the outcome
  // is ok and stays 0 otherwise.
  int end = 0;
  bool help = false;
  // Where each option's value stands: which argument, the byte where it begins there and its
  // length in bytes. An `argument` of -1 means the scan did not reach a value for that option, and
  // the other two are then 0.
  std::array<int, kOptionCount> argument{}, offset{}, size{};
  std::array<double, kInputCount> values{};
};

// Everything a call leaves behind for the host to read, until the next call of the same export:
// the module's one piece of state.
struct Handed {
  Text text;                       // the Text every text export hands out
  std::string message;             // the last rejection's message
  std::string made;                // a text made for one export (a number, a list of names)
  Reading reading;                 // the last reading of karvesto2inv's command line
  std::vector<double> cells;       // the last grid
  std::string out_text, err_text;  // what the last program run wrote to its two streams
  std::string typed_name;          // the name of the last typed ring
  Construction built{};            // the last construction, whose words are handed out
  std::vector<double> fitting;     // the last rings that fit
};
// A single instance with separate members for separate kinds of result: asking for a text between
// two steps replaces `text`, but leaves the message, the reading, the cells and the construction
// as they were.
Handed state;

const Text* hand(std::string_view text) {
  // The address returned is the same on each call, so a second text overwrites the pointer and
  // size of the first. The host has to take the characters out before asking for another.
  state.text = text_of(text);
  return &state.text;
}

// A text made here, kept until the next one is made.
const Text* hand_made(std::string text) {
  // The parameter dies when this function returns, so its characters are moved into `state` before
  // they are handed out; a view of `text` itself would dangle.
  state.made = std::move(text);
  return hand(state.made);
}

// Field `field` of option `option` of `table`.
template <class Line, std::size_t N>
const Text* option_text(const Option_table<Line, N>& table, int option, int field,
                        Usage_language language) {
  // An option or field out of range gives an empty text, not a null pointer, so the host can read
  // the answer the same way in both cases.
  if (!in_range(option, table.size()) || !in_range(field, std::size(kOptionFields)))
    return hand({});
  const auto o = static_cast<std::size_t>(option);
  // Null for an option that belongs to an input. The number then indexes kInputs directly, which
  // holds because the inputs' options stand first in the table.
  const auto* row = table.own_row(o);
  const std::string_view name = kOptionFields[static_cast<std::size_t>(field)];
  if (name == "name") return hand(row ? row->name : kInputs[o].name);
  if (name == "argument") return hand(row ? row->argument : table.input_argument);
  if (name == "usage") {
    // An input has a single usage text, so the language matters only for the program's own
    // options.
    if (!row) return hand(kInputs[o].usage);
    return hand(language == Usage_language::en ? row->usage_en : row->usage_ru);
  }
  if (name == "default") {
    // Composed on each call, hence hand_made(); the other fields are views of the tables. An
    // input's default is a bare number and is wrapped first, so that both kinds are written by the
    // same function.
    return hand_made(default_text(row ? row->fallback : number_default(kInputs[o].value)));
  }
  // What remains is the "switch" field; an input's option takes a value, so without a row of its
  // own the answer is empty.
  return hand(row && row->is_switch ? "yes" : "");
}

// The number option `option` of `table` defaults to, NaN when its default is no number.
template <class Line, std::size_t N>
double option_default(const Option_table<Line, N>& table, int option) {
  // NaN also covers a number out of range, so the host cannot take a missing default for a default
  // of 0.
  if (!in_range(option, table.size())) return std::nan("");
  const auto o = static_cast<std::size_t>(option);
  const auto* row = table.own_row(o);
  if (!row) return kInputs[o].value;
  return row->fallback.kind == Option_default::Kind::number ? row->fallback.number : std::nan("");
}

}  // namespace

// The host calls this for room inside the module's own memory, where it places arguments and finds
// results. The pointer is null when malloc fails, and the block is the host's until it passes it
// to karvesto_free.
KARVESTO_EXPORT(karvesto_alloc) void* karvesto_alloc(std::size_t size) { return std::malloc(size); }
// Takes only blocks from karvesto_alloc, or null, which does nothing. Pointers that other exports
// return belong to `state` or to static storage and must not be passed here.
KARVESTO_EXPORT(karvesto_free) void karvesto_free(void* block) { std::free(block); }

// ---- The tables ----

KARVESTO_EXPORT(karvesto_input_count) int karvesto_input_count() { return kInputCount; }

KARVESTO_EXPORT(karvesto_input_fields) const Text* karvesto_input_fields() {
  return hand_made(field_names(kInputFields));
}

KARVESTO_EXPORT(karvesto_input_text) const Text* karvesto_input_text(int input, int field) {
  if (!in_range(input, kInputCount) || !in_range(field, std::size(kInputFields))) return hand({});
  return hand(kInputs[static_cast<std::size_t>(input)].*kInputFields[field].member);
}

KARVESTO_EXPORT(karvesto_input_default) double karvesto_input_default(int input) {
  // An input out of range reads as 0 here, while the option defaults answer NaN; the host has to
  // check the number against karvesto_input_count itself.
  return in_range(input, kInputCount) ? kInputs[static_cast<std::size_t>(input)].value : 0;
}

KARVESTO_EXPORT(karvesto_result_count) int karvesto_result_count() { return kResultCount; }

KARVESTO_EXPORT(karvesto_result_fields) const Text* karvesto_result_fields() {
  return hand_made(field_names(kResultFields));
}

KARVESTO_EXPORT(karvesto_result_text) const Text* karvesto_result_text(int result, int field) {
  if (!in_range(result, kResultCount) || !in_range(field, std::size(kResultFields)))
    return hand({});
  return hand(kResults[static_cast<std::size_t>(result)].*kResultFields[field].member);
}

KARVESTO_EXPORT(karvesto_check_count) int karvesto_check_count() {
  // The checks are numbered from 0, so the count is the last one's value plus one. This relies on
  // Limit::current being last, and karvesto_check_name uses the same end.
  return static_cast<int>(Limit::current) + 1;
}

KARVESTO_EXPORT(karvesto_check_name) const Text* karvesto_check_name(int limit) {
  if (limit < 0 || limit > static_cast<int>(Limit::current)) return hand({});
  return hand(limit_name(static_cast<Limit>(limit)));
}

KARVESTO_EXPORT(karvesto_option_fields) const Text* karvesto_option_fields() {
  return hand_made(field_names(kOptionFields));
}

KARVESTO_EXPORT(karvesto_option_count) int karvesto_option_count() { return kOptionCount; }

KARVESTO_EXPORT(karvesto_option_text) const Text* karvesto_option_text(int option, int field) {
  // This program's own options are described in Russian and the sweep's, below, in English; the
  // inputs' options read the same through both.
  return option_text(kOptions, option, field, Usage_language::ru);
}

KARVESTO_EXPORT(karvesto_option_default) double karvesto_option_default(int option) {
  return option_default(kOptions, option);
}

KARVESTO_EXPORT(karvesto_sweep_option_count) int karvesto_sweep_option_count() {
  return kSweepOptionCount;
}

KARVESTO_EXPORT(karvesto_sweep_option_text)
const Text* karvesto_sweep_option_text(int option, int field) {
  return option_text(kSweepOptions, option, field, Usage_language::en);
}

KARVESTO_EXPORT(karvesto_sweep_option_default) double karvesto_sweep_option_default(int option) {
  return option_default(kSweepOptions, option);
}

KARVESTO_EXPORT(karvesto_find_most) double karvesto_find_most() {
  return static_cast<double>(kMaxFind);
}

// ---- One design, one number ----

KARVESTO_EXPORT(karvesto_compute) int karvesto_compute(const double* inputs, double* results) {
  Karvesto_invertor design{};
  Input_values values;
  // Reads exactly kInputCount numbers, in the order of kInputs, so the host's array must be at
  // least that long.
  std::copy(inputs, inputs + kInputCount, values.begin());
  set_inputs(design, values);
  design.compute();
  // Results are read only after compute(), and fill kResultCount places in the order of kResults.
  // The number returned after them is the limit, which karvesto_check_name turns into a name.
  for (std::size_t r = 0; r < kResultCount; ++r) results[r] = kResults[r].value(design);
  return static_cast<int>(design.limit());
}

KARVESTO_EXPORT(karvesto_format_number) const Text* karvesto_format_number(double x) {
  // The characters are copied into a string because format_number()'s own result is a temporary
  // that ends with this statement.
  return hand_made(std::string(format_number(x).view()));
}

KARVESTO_EXPORT(karvesto_parse_value)
int karvesto_parse_value(int input, const char* text, std::size_t size, double* value) {
  const std::string_view value_text(text, size);
  const Parsed_number parsed = parse_number(value_text);
  // Cleared before the outcome is known, so a message left from an earlier refusal cannot be taken
  // for one from this call.
  state.message.clear();
  if (parsed.code == Error_code::none) {
    *value = parsed.value;
    return 0;
  }
  // The message names the input, so it can be made only for a real one. For a number out of range
  // the error code is still returned, with an empty message, and `value` is not written.
  if (in_range(input, kInputCount)) {
    state.message = invalid_value(value_text, kInputs[static_cast<std::size_t>(input)].name,
                                  parsed.error().message);
  }
  return static_cast<int>(parsed.code);
}

KARVESTO_EXPORT(karvesto_error_codes) const Text* karvesto_error_codes() {
  return hand_made(field_names(kErrorCodes));
}

// Reads the message left by the last call that sets or clears it; calls that only hand out texts
// in between do not disturb it.
KARVESTO_EXPORT(karvesto_message) const Text* karvesto_message() { return hand(state.message); }

// ---- karvesto2inv's command line ----

KARVESTO_EXPORT(karvesto_read_arguments)
int karvesto_read_arguments(int argc, const char* const* argv) {
  // A negative count is taken as no arguments, since the cast to an unsigned size would make -1 a
  // huge length.
  const Text_list args(argv, static_cast<std::size_t>(argc > 0 ? argc : 0));
  state.reading = Reading{};
  // -1 marks an option as not found. The zeros Reading starts with would claim a value in argument
  // 0.
  state.reading.argument.fill(-1);

  // What the program reads, and its message.
  const Command_line line = parse_command_line(args);
  state.reading.values = line.values;
  state.message = line.scan.error.message;
  state.reading.outcome = static_cast<int>(line.scan.outcome);
  state.reading.help = is_help_switch(line.doc);
  if (line.scan.outcome == Scan::Outcome::ok) {
    // The leftovers are a view into `args`, so the distance between the two starts is an index:
    // with five arguments and two left over it is 3.
    state.reading.end = static_cast<int>(line.scan.leftovers.data() - args.data());
  }
  // Filled only when the scan names an option; otherwise the -1 from the reset stands.
  if (line.scan.concerns) state.reading.concerns = static_cast<int>(*line.scan.concerns);

  // Where each value comes from: the same scanner over the same names, value by value.
  Flag_scanner scanner(args, kOptionNames);
  // Ends at the first flag that is not an option, be it the end or an error; options after that
  // point keep their -1.
  for (Flag flag = scanner.next(); flag.kind == Flag::Kind::option; flag = scanner.next()) {
    for (std::size_t a = 0; a < args.size(); ++a) {
      const std::string_view arg = args[a];
      // Finds the argument by address, as the scanner's value is a view into it. The end is
      // included because an empty value may start at the terminator: in "-x=" it would lie at
      // offset 3 with size 0. The next string begins after that terminator, so no other argument
      // matches.
      if (flag.value.data() < arg.data() || flag.value.data() > arg.data() + arg.size()) continue;
      state.reading.argument[*flag.option] = static_cast<int>(a);
      state.reading.offset[*flag.option] = static_cast<int>(flag.value.data() - arg.data());
      state.reading.size[*flag.option] = static_cast<int>(flag.value.size());
      break;
    }
    // Only the first kInputCount options are inputs, whose values must be numbers; the program's
    // own options may take words and are not tried here.
    if (*flag.option < kInputCount) {
      if (const Error_code code = parse_number(flag.value).code; code != Error_code::none) {
        // The position was stored before this test, so the host can point at the offending value.
        // The scan stops here, and later options stay unplaced.
        state.reading.value_error = static_cast<int>(code);
        break;
      }
    }
  }
  return state.reading.outcome;
}

KARVESTO_EXPORT(karvesto_reading_outcome) int karvesto_reading_outcome() {
  return state.reading.outcome;
}
KARVESTO_EXPORT(karvesto_reading_outcomes) const Text* karvesto_reading_outcomes() {
  return hand_made(field_names(kOutcomes));
}
KARVESTO_EXPORT(karvesto_reading_concerns) int karvesto_reading_concerns() {
  return state.reading.concerns;
}
KARVESTO_EXPORT(karvesto_reading_value_error) int karvesto_reading_value_error() {
  return state.reading.value_error;
}
KARVESTO_EXPORT(karvesto_reading_end) int karvesto_reading_end() { return state.reading.end; }
KARVESTO_EXPORT(karvesto_reading_help) int karvesto_reading_help() {
  return state.reading.help ? 1 : 0;
}
KARVESTO_EXPORT(karvesto_reading_argument) int karvesto_reading_argument(int option) {
  return in_range(option, kOptionCount) ? state.reading.argument[static_cast<std::size_t>(option)]
                                        : -1;
}
KARVESTO_EXPORT(karvesto_reading_offset) int karvesto_reading_offset(int option) {
  return in_range(option, kOptionCount) ? state.reading.offset[static_cast<std::size_t>(option)]
                                        : 0;
}
KARVESTO_EXPORT(karvesto_reading_size) int karvesto_reading_size(int option) {
  return in_range(option, kOptionCount) ? state.reading.size[static_cast<std::size_t>(option)] : 0;
}
KARVESTO_EXPORT(karvesto_reading_value) double karvesto_reading_value(int input) {
  return in_range(input, kInputCount) ? state.reading.values[static_cast<std::size_t>(input)] : 0;
}

// ---- The programs ----

namespace {

template <class Program>
int run_program(Program program, int argc, const char* const* argv) {
  // Both streams are emptied first, so karvesto_output shows one run only. karvesto_run and
  // karvesto_sweep share these strings: running either discards what the other wrote.
  state.out_text.clear();
  state.err_text.clear();
  Sink out(state.out_text), err(state.err_text);
  // The program's own return value goes to the host unchanged.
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
  // Stream 1 is the output and 2 the errors, as in a shell; other numbers give an empty text.
  return hand(stream == 1 ? state.out_text : stream == 2 ? state.err_text : std::string_view());
}

// ---- What to build, and the rings ----

namespace {

// The ring a call names (web/exports.h), its name kept in `state.typed_name` when typed.
std::optional<Ring_core> ring_of(int ring, const double* size, std::string_view name) {
  // A number from the catalogue wins and ignores `size` and `name`, which may then hold nothing
  // useful.
  if (in_range(ring, kRingCatalogue.size())) return kRingCatalogue[static_cast<std::size_t>(ring)];
  // -2 stands for a ring the user typed, the number karvesto_read_ring gives such a ring. Other
  // numbers outside the catalogue, -1 for one, mean no ring at all.
  if (ring != -2) return std::nullopt;
  // Copied so that the ring's name does not depend on the host's bytes, which may be freed once
  // the call returns. `size` must hold three numbers from here on.
  state.typed_name = name;
  return Ring_core{state.typed_name, size[0], size[1], size[2]};
}

// The design of `inputs`, on the ring's section when there is a ring.
Karvesto_invertor design_of(const Input_values& inputs, const std::optional<Ring_core>& ring) {
  Karvesto_invertor design{};
  set_inputs(design, inputs);
  // Stands between set_inputs() and compute(): the ring's section replaces whatever section the
  // inputs gave, and the results are then computed from it.
  if (ring) design.a_sm2 = ring_section_cm2(*ring);
  design.compute();
  return design;
}

Input_values input_values(const double* inputs) {
  Input_values values;
  std::copy(inputs, inputs + kInputCount, values.begin());
  return values;
}

// The conditions a design is built in (model/construction/conditions.h), in the order the exports
// number them: the material (a row of the ferrite table), then the rows of the conditions' table.
constexpr std::size_t kConditionCount = 1 + kConditions.size();

// Condition c's row of the conditions' table; null for the material.
const Condition* condition_row(std::size_t c) { return c == 0 ? nullptr : &kConditions[c - 1]; }

// Condition c's texts.
const Condition_texts& condition_texts(std::size_t c) {
  // The cast names the base both kinds of row share, so the conditional yields a reference into
  // the tables and not to a temporary copy.
  return c == 0 ? static_cast<const Condition_texts&>(kMaterialCondition) : kConditions[c - 1];
}

// The text fields of a condition, by name, in the order karvesto_condition_text numbers them; the
// bounds are made from the numbers (the material's: what a design takes).
constexpr Text_field<Condition_texts> kConditionFields[] = {
    {"name", &Condition_texts::name},         {"unit_en", &Condition_texts::unit_en},
    {"unit_ru", &Condition_texts::unit_ru},   {"label_en", &Condition_texts::label_en},
    {"label_ru", &Condition_texts::label_ru}, {"noun_en", &Condition_texts::noun_en},
    {"noun_ru", &Condition_texts::noun_ru},
};
// Numbered on from kConditionFields: after its seven texts, "bounds_en" is field 7 and "bounds_ru"
// field 8.
constexpr std::string_view kConditionBoundsFields[] = {"bounds_en", "bounds_ru"};

// The row of the ferrite table called `name`, or -1.
int ferrite_index(std::string_view name) {
  for (std::size_t i = 0; i < kFerrites.size(); ++i) {
    if (kFerrites[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The conditions of `values`, one number per condition (the material as its row of the ferrite
// table; no material of the table when out of range).
Conditions conditions_of(const double* values) {
  Conditions conditions;
  // The range is tested on the double, before the cast, because casting a negative, huge or NaN
  // value to an index is undefined; NaN fails both comparisons. A fraction is cut off, so 2.7
  // means row 2.
  conditions.material = values[0] >= 0 && values[0] < static_cast<double>(kFerrites.size())
                            ? kFerrites[static_cast<std::size_t>(values[0])].name
                            : std::string_view();
  // Values 1 and up go to the members named by the conditions' table, value 1 to its first row, so
  // the array must hold kConditionCount numbers.
  for (std::size_t c = 1; c < kConditionCount; ++c)
    conditions.*condition_row(c)->member = values[c];
  return conditions;
}

}  // namespace

KARVESTO_EXPORT(karvesto_build_count) int karvesto_build_count() { return kBuildResultCount; }

KARVESTO_EXPORT(karvesto_build_fields) const Text* karvesto_build_fields() {
  return hand_made(field_names(kBuildFields));
}

KARVESTO_EXPORT(karvesto_build_text) const Text* karvesto_build_text(int row, int field) {
  if (!in_range(row, kBuildResultCount) || !in_range(field, std::size(kBuildFields)))
    return hand({});
  return hand(kBuildResults[static_cast<std::size_t>(row)].*kBuildFields[field].member);
}

KARVESTO_EXPORT(karvesto_cell_kinds) const Text* karvesto_cell_kinds() {
  return hand_made(field_names(kCellKinds));
}

KARVESTO_EXPORT(karvesto_ring_count) int karvesto_ring_count() { return kRingCatalogue.size(); }

KARVESTO_EXPORT(karvesto_ring_name) const Text* karvesto_ring_name(int ring) {
  return hand(in_range(ring, kRingCatalogue.size())
                  ? kRingCatalogue[static_cast<std::size_t>(ring)].name
                  : std::string_view());
}

KARVESTO_EXPORT(karvesto_ring_sizes) const double* karvesto_ring_sizes() {
  // Built at the first call and not changed afterwards, so this pointer, unlike those into
  // `state`, stays good. Three numbers per ring: ring 2 starts at index 6.
  static const std::vector<double> sizes = [] {
    std::vector<double> all;
    for (const Ring_core& ring : kRingCatalogue)
      all.insert(all.end(), {ring.od_mm, ring.id_mm, ring.h_mm});
    return all;
  }();
  return sizes.data();
}

KARVESTO_EXPORT(karvesto_read_ring)
int karvesto_read_ring(const char* text, std::size_t size, double* ring) {
  state.message.clear();
  const std::string_view typed(text, size);
  // A catalogue name is tried first, so it is answered with its row and never reaches the parser
  // of typed sizes.
  if (const Ring_core* named = find_ring(typed)) {
    // find_ring() returns a pointer into the catalogue, so the distance from its start is the
    // ring's number, as the other exports take it.
    ring[0] = static_cast<double>(named - kRingCatalogue.data());
    ring[1] = named->od_mm;
    ring[2] = named->id_mm;
    ring[3] = named->h_mm;
    return 0;
  }
  // read_ring() holds the sizes it read when it refuses a ring that cannot exist, so the fault
  // is asked of them; a text it could not read leaves this ring, which can exist.
  Ring_core read{{}, 2, 1, 1};
  if (Error error = read_ring(typed, read)) {
    state.message = std::move(error.message);
    // One more than the fault, to number kRingReadFaults. Unreadable text leaves the starting
    // ring, whose fault is none, 0, and gives 1, "unreadable"; a size that is not positive is
    // fault 2 and gives 3. The four numbers of `ring` are not written.
    return 1 + static_cast<int>(ring_fault(read));
  }
  // Passed back as the ring's number, this makes ring_of() use the three sizes that follow.
  ring[0] = -2;
  ring[1] = read.od_mm;
  ring[2] = read.id_mm;
  ring[3] = read.h_mm;
  return 0;
}

KARVESTO_EXPORT(karvesto_construct)
int karvesto_construct(const double* inputs, int ring, const double* size, const char* name,
                       std::size_t name_size, const double* conditions, double* results,
                       double* build_cells) {
  const std::optional<Ring_core> core = ring_of(ring, size, {name, name_size});
  const Karvesto_invertor design = design_of(input_values(inputs), core);
  // Kept in `state` and not in a local, because the build cells leave here as numbers only;
  // karvesto_construction_word reads the words from it afterwards.
  state.built = on_the_bench(design, core, conditions_of(conditions));
  for (std::size_t r = 0; r < kResultCount; ++r) results[r] = kResults[r].value(design);
  for (std::size_t r = 0; r < kBuildResultCount; ++r) {
    const Build_cell cell = kBuildResults[r].cell(state.built);
    // Two numbers per row, the kind's place in kCellKinds and then the number: row 3 fills places
    // 6 and 7. The number means something only when the kind is "number", so the host looks at the
    // kind first.
    build_cells[2 * r] = static_cast<double>(cell.kind);
    build_cells[2 * r + 1] = cell.number;
  }
  return static_cast<int>(design.limit());
}

KARVESTO_EXPORT(karvesto_construction_word) const Text* karvesto_construction_word(int row) {
  if (!in_range(row, kBuildResultCount)) return hand({});
  // Makes the cell again from the last karvesto_construct; karvesto_grid works on constructions of
  // its own and does not change it. The word must view text that outlives this temporary cell,
  // since its characters are not copied.
  return hand(kBuildResults[static_cast<std::size_t>(row)].cell(state.built).word);
}

// Why a ring typed cannot be read: its text is no ring ("unreadable"), or the ring it names cannot
// exist (model/materials/ring_core.h's faults, in their order).
constexpr std::string_view kRingReadFaults[] = {"none",         "unreadable",   "not_finite",
                                                "not_positive", "hole_too_big", "out_of_scale"};
// Two more than the last fault: one because faults count from 0, one for "unreadable", which
// ring_fault() does not know.
static_assert(std::size(kRingReadFaults) == static_cast<std::size_t>(Ring_fault::out_of_scale) + 2);

KARVESTO_EXPORT(karvesto_ring_read_faults) const Text* karvesto_ring_read_faults() {
  return hand_made(field_names(kRingReadFaults));
}

KARVESTO_EXPORT(karvesto_ring_misses) const Text* karvesto_ring_misses() {
  return hand_made(field_names(kRingMissNames));
}

KARVESTO_EXPORT(karvesto_rings_that_stay_cool)
const double* karvesto_rings_that_stay_cool(const double* inputs, const double* conditions,
                                            double* count) {
  // Carries the inputs only: no ring's section is set and compute() is not called here, as the
  // search below tries rings itself.
  Karvesto_invertor design{};
  set_inputs(design, input_values(inputs));
  const std::vector<Ring_verdict> verdicts =
      rings_that_stay_cool(design, conditions_of(conditions));
  // Marks a figure the verdict does not have, so that it cannot be mistaken for a real 0.
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  state.fitting.clear();
  for (const Ring_verdict& v : verdicts) {
    // Five numbers per verdict: the ring, its miss or -1 for none, then temperature, efficiency
    // and loss. Verdict 2 starts at index 10. Rings with a miss are listed too, so the host has to
    // look at the second number.
    state.fitting.insert(
        state.fitting.end(),
        {static_cast<double>(v.ring), v.miss ? static_cast<double>(*v.miss) : -1.0,
         v.temperature_c.value_or(kNone), v.efficiency.value_or(kNone), v.loss_w.value_or(kNone)});
  }
  *count = static_cast<double>(verdicts.size());
  // Taken after the loop because an insertion may move the vector's storage. It holds until the
  // next call of this export, and `count` is in verdicts, not in numbers.
  return state.fitting.data();
}

// ---- The conditions and the ferrites ----

KARVESTO_EXPORT(karvesto_condition_count) int karvesto_condition_count() { return kConditionCount; }

KARVESTO_EXPORT(karvesto_condition_fields) const Text* karvesto_condition_fields() {
  // The two lists are joined in the order karvesto_condition_text counts them, texts before
  // bounds.
  return hand_made(field_names(kConditionFields) + "," + field_names(kConditionBoundsFields));
}

KARVESTO_EXPORT(karvesto_condition_text)
const Text* karvesto_condition_text(int condition, int field) {
  constexpr std::size_t kTexts = std::size(kConditionFields);
  if (!in_range(condition, kConditionCount) ||
      !in_range(field, kTexts + std::size(kConditionBoundsFields)))
    return hand({});
  const std::size_t c = static_cast<std::size_t>(condition);
  const std::size_t f = static_cast<std::size_t>(field);
  // Fields 0 to 6 are texts stored in the tables. What is left is 7 for the English bounds and 8
  // for the Russian.
  if (f < kTexts) return hand(condition_texts(c).*kConditionFields[f].member);
  const Usage_language language = f == kTexts ? Usage_language::en : Usage_language::ru;
  // A numeric condition's bounds are composed at each call and need a place to live; the material
  // has no numeric range, and its fixed wording is handed out directly.
  if (const Condition* row = condition_row(c)) return hand_made(condition_bounds(*row, language));
  return hand(language == Usage_language::en ? kMaterialCondition.want_en
                                             : kMaterialCondition.want_ru);
}

KARVESTO_EXPORT(karvesto_condition_default) double karvesto_condition_default(int condition) {
  if (!in_range(condition, kConditionCount)) return std::nan("");
  const Condition* row = condition_row(static_cast<std::size_t>(condition));
  // The material's default is given as its row of the ferrite table, the same form conditions_of()
  // takes back; -1 would mean that the table has no ferrite of that name.
  return row != nullptr ? default_of(*row) : ferrite_index(Conditions{}.material);
}

KARVESTO_EXPORT(karvesto_condition_bound)
double karvesto_condition_bound(int condition, int end, int* open) {
  const Condition* row = in_range(condition, kConditionCount)
                             ? condition_row(static_cast<std::size_t>(condition))
                             : nullptr;
  // The material has no row and so no numeric bounds; it is answered like a condition or an end
  // out of range. `open` is left unwritten in these cases.
  if (row == nullptr || !in_range(end, 2)) return std::nan("");
  // End 0 is the lower bound and 1 the upper.
  const Condition_bound& bound = end == 0 ? row->low : row->high;
  *open = bound.open ? 1 : 0;
  return bound.value;
}

KARVESTO_EXPORT(karvesto_read_condition)
int karvesto_read_condition(int condition, const char* text, std::size_t size, double* value) {
  state.message.clear();
  // No name is known to build a message from, so the call fails with an empty one.
  if (!in_range(condition, kConditionCount)) return 1;
  const std::size_t c = static_cast<std::size_t>(condition);
  const std::string_view name = condition_texts(c).name;
  const std::string_view typed(text, size);
  // Read as karvesto2inv-sweep reads its option of that name, and refused with its message.
  const std::string arg = "-" + std::string(name) + "=" + std::string(typed);
  // The parser sees a command line of this one argument. `arg` is a named string so that its
  // characters outlive the parsing and whatever views the result keeps into them.
  const char* args[] = {arg.c_str()};
  const Sweep_command_line line = parse_sweep_command_line(args);
  if (line.scan.outcome != Scan::Outcome::ok) {
    state.message = line.scan.error.message;
    return static_cast<int>(line.scan.error.code);
  }
  // Picks out the one member this option sets; the other conditions of the parsed line are
  // ignored.
  if (const Condition* row = condition_row(c)) {
    *value = line.conditions.*row->member;
    return 0;
  }
  // The sweep's -material takes a list or all; a design here is built on one ferrite.
  const int found = ferrite_index(typed);
  if (found < 0) {
    state.message = invalid_value(typed, name, "want " + std::string(kMaterialCondition.want_en));
    return static_cast<int>(Error_code::invalid);
  }
  *value = found;
  return 0;
}

KARVESTO_EXPORT(karvesto_ferrite_count) int karvesto_ferrite_count() { return kFerrites.size(); }

KARVESTO_EXPORT(karvesto_ferrite_fields) const Text* karvesto_ferrite_fields() {
  return hand_made(field_names(kFerriteFields));
}

KARVESTO_EXPORT(karvesto_ferrite_text) const Text* karvesto_ferrite_text(int ferrite, int field) {
  if (!in_range(ferrite, kFerrites.size()) || !in_range(field, std::size(kFerriteFields)))
    return hand({});
  return hand(kFerrites[static_cast<std::size_t>(ferrite)].*kFerriteFields[field].member);
}

// ---- Grids ----

namespace {

// The axis of input `input` from `text`, or the sweep's message.
Error read_axis(int input, std::string_view text, Axis& axis) {
  // Comes before the input's name is looked up for the message; karvesto_grid also relies on it
  // before using the number as a subscript.
  if (!in_range(input, kInputCount)) return Error("no input " + std::to_string(input));
  if (Error error = parse_axis(text, axis)) {
    // Adds the text typed and the input's name to the parser's reason, so the host can show the
    // message as it is.
    return Error(invalid_value(text, kInputs[static_cast<std::size_t>(input)].name, error.message));
  }
  return {};
}

}  // namespace

KARVESTO_EXPORT(karvesto_axis) double karvesto_axis(int input, const char* text, std::size_t size) {
  state.message.clear();
  Axis axis;
  if (Error error = read_axis(input, {text, size}, axis)) {
    state.message = std::move(error.message);
    return 0;
  }
  // An accepted axis answers with its number of values; 0 is what a refusal returns, with the
  // reason in the message.
  return static_cast<double>(axis.count);
}

// The sweep's columns: the inputs, the results, the check, then the build rows.
constexpr std::size_t kCheckColumn = kInputCount + kResultCount;

// A build cell as a number: a flag 1 for "yes" and 0 for "no", 2 for any other word, NaN where
// there is none.
double build_number(const Build_cell& cell) {
  if (cell.kind == Build_cell::Kind::number) return cell.number;
  if (cell.kind == Build_cell::Kind::none) return std::nan("");
  if (cell.word == "yes") return 1;
  if (cell.word == "no") return 0;
  return 2;
}

KARVESTO_EXPORT(karvesto_grid)
const double* karvesto_grid(const double* base, int count, const int* inputs,
                            const char* const* texts, const std::size_t* sizes, const char* columns,
                            std::size_t columns_size, int ring, const double* ring_size,
                            const double* conditions, double* rows) {
  state.message.clear();
  *rows = 0;
  std::vector<Dimension> grid;
  // Marks the inputs that have an axis, so that the loop below gives a fixed value only to the
  // others.
  std::array<bool, kInputCount> on_axis{};
  std::vector<Dimension> axes;
  for (int k = 0; k < count; ++k) {
    Axis axis;
    if (Error error = read_axis(inputs[k], {texts[k], sizes[k]}, axis)) {
      state.message = std::move(error.message);
      return nullptr;
    }
    // read_axis() has already refused numbers out of range, so this subscript is within the array.
    on_axis[static_cast<std::size_t>(inputs[k])] = true;
    axes.push_back({static_cast<std::size_t>(inputs[k]), std::move(axis), {}});
  }
  // Each input without an axis becomes a dimension of one value from `base`. It leaves the number
  // of rows alone, and `base` is not read for inputs on an axis.
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (on_axis[i]) continue;
    Axis fixed;
    fixed.count = 1;
    fixed.values = {base[i]};
    grid.push_back({i, std::move(fixed), {}});
  }
  // The axes follow the fixed inputs in the order the host gave them, which is the order the walk
  // over the grid receives.
  for (Dimension& dimension : axes) grid.push_back(std::move(dimension));

  Columns chosen;
  if (Error error = read_columns({columns, columns_size}, chosen)) {
    state.message = invalid_value({columns, columns_size}, "columns", error.message);
    return nullptr;
  }
  // The build columns chosen, if any; when `nobuild` is the only one (the map asks it of every
  // cell), the model's first rule answers without building the design.
  constexpr std::size_t kNoBuildColumn = [] {
    // Runs at compile time. Were the row renamed or removed, the index would pass the end of the
    // table, which a constant expression does not allow, so the build would stop.
    std::size_t i = 0;
    while (kBuildResults[i].name != "nobuild") ++i;
    // One is added to step over the check's own column, after which the build rows begin.
    return kCheckColumn + 1 + i;
  }();
  const bool build = std::any_of(chosen.begin(), chosen.end(), [](std::size_t c) {
    return c > kCheckColumn && c != kNoBuildColumn;
  });
  // The grid hands out numbers only, so a typed ring needs no name here.
  const std::optional<Ring_core> core = ring_of(ring, ring_size, {});
  const Conditions in = conditions_of(conditions);
  std::uint64_t total = 0;
  // Tested before any memory is taken, and covers a product combinations() cannot give as well as
  // one too large. Two axes of 4096 values make 16777216 rows and pass; 4096 by 4097 is refused.
  if (combinations(grid, total) || total > (std::uint64_t{1} << 24)) {
    state.message = "the grid has more than 16777216 rows";
    return nullptr;
  }

  // Sized in full beforehand so that `out` can write straight through without the storage moving.
  // Row by row: with three columns, row 2 starts at cell 6.
  state.cells.assign(total * chosen.size(), 0);
  Grid_walk walk(grid, 0);
  double* out = state.cells.data();
  for (std::uint64_t row = 0; row < total; ++row) {
    // The walk already stands on the first combination, so stepping before row 0 would skip it.
    if (row != 0) walk.next();
    const Karvesto_invertor design = design_of(walk.inputs(), core);
    Construction c{};
    if (build) {
      c = on_the_bench(design, core, in);
    } else {
      // Fills only the member the `nobuild` column needs. The other build columns would read a
      // blank construction, which is why choosing one of them sets `build`.
      c.build.no_build = no_build(design);
    }
    // The cells follow the order in which the columns were asked for. Column numbers run through
    // the inputs, the results, the check and the build rows, so each branch takes off the length
    // of what precedes it: kCheckColumn + 1 is build row 0.
    for (const std::size_t i : chosen) {
      if (i < kInputCount) {
        *out++ = walk.inputs()[i];
      } else if (i < kCheckColumn) {
        *out++ = kResults[i - kInputCount].value(design);
      } else if (i == kCheckColumn) {
        *out++ = static_cast<double>(design.limit());
      } else {
        *out++ = build_number(kBuildResults[i - kCheckColumn - 1].cell(c));
      }
    }
  }
  *rows = static_cast<double>(total);
  // Good until the next grid, whose assign() may move or overwrite the cells. `rows` is set only
  // at this point, so a refused grid reports 0 rows along with its null pointer.
  return state.cells.data();
}
