// The bash completions of both programs, made at build time from the programs' tables:
//
//   generate_completion TEMPLATE OUTPUT
//
// copies the completion script TEMPLATE to OUTPUT with each placeholder replaced by a list of
// names separated by blanks:
//   @INPUTS@          the input options, in the order of the input table (model/inputs.h)
//   @OPTIONS@         the options of karvesto2inv after the inputs' (console/command_line.h)
//   @SWEEP_OPTIONS@   the options of karvesto2inv-sweep after the inputs' (sweep/command_line.h)
//   @SWEEP_SWITCHES@  those of them that are switches, taking no value
//   @COLUMNS@         the columns of karvesto2inv-sweep's table, in their order (sweep/rows.h)
//   @MATERIALS@       the ferrites -material takes, in their order (model/materials/ferrite.h)
//   @RANKS@           the ranks -rank takes, in their order (model/construction/design_search.h)
// A placeholder is "@", capital letters or "_", "@"; one not listed here is an error, so that a
// misspelt one fails the build instead of completing nothing. Everything else, the shell's own
// "$@" and "${a[@]}" included, is copied as it is. Status 0, or 1 with one line on standard
// error.
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>

#include "console/command_line.h"
#include "model/construction/design_search.h"
#include "model/inputs.h"
#include "model/materials/ferrite.h"
#include "sweep/command_line.h"
#include "sweep/rows.h"

using karvesto::Ferrite;
using karvesto::Input;
using karvesto::kFerrites;
using karvesto::kInputs;

namespace {

std::string inputs() {
  std::string names;
  for (const Input& input : kInputs) names.append(names.empty() ? "" : " ").append(input.name);
  return names;
}

// The names of a table's own options, all or only the switches.
enum class Which { all, switches };
template <class Table>
std::string own_options(const Table& table, Which which) {
  std::string names;
  for (const auto& option : table.own) {
    if (which == Which::switches && !option.is_switch) continue;
    names.append(names.empty() ? "" : " ").append(option.name);
  }
  return names;
}

// The header of a one-column table is that column's name and a line feed.
std::string columns() {
  std::string names;
  Columns every = all_columns();
  add_build_columns(every);
  for (std::size_t column : every) {
    const std::string header = table_header(Table_format::csv, Columns{column});
    names.append(names.empty() ? "" : " ").append(header, 0, header.size() - 1);
  }
  return names;
}

std::string materials() {
  std::string names;
  for (const Ferrite& ferrite : kFerrites)
    names.append(names.empty() ? "" : " ").append(ferrite.name);
  return names;
}

std::string ranks() {
  std::string names;
  for (const karvesto::Design_rank& rank : karvesto::kRanks)
    names.append(names.empty() ? "" : " ").append(rank.name);
  return names;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "generate_completion: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: generate_completion TEMPLATE OUTPUT");
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) return fail(std::string("cannot read ") + argv[1]);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  const std::regex placeholder("@[A-Z_]+@");
  std::string script;
  std::size_t copied = 0;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder);
       match != std::sregex_iterator(); ++match) {
    const std::string name = match->str();
    script.append(text, copied, match->position() - copied);
    copied = match->position() + match->length();
    if (name == "@INPUTS@") {
      script += inputs();
    } else if (name == "@OPTIONS@") {
      script += own_options(kOptions, Which::all);
    } else if (name == "@SWEEP_OPTIONS@") {
      script += own_options(kSweepOptions, Which::all);
    } else if (name == "@SWEEP_SWITCHES@") {
      script += own_options(kSweepOptions, Which::switches);
    } else if (name == "@COLUMNS@") {
      script += columns();
    } else if (name == "@MATERIALS@") {
      script += materials();
    } else if (name == "@RANKS@") {
      script += ranks();
    } else {
      return fail(std::string(argv[1]) + ": unknown placeholder " + name);
    }
  }
  script.append(text, copied);

  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << script;
  out.close();
  if (!out) return fail(std::string("cannot write ") + argv[2]);
  return 0;
}
