#include "sweep/find.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/construction/design_search.h"
#include "model/inputs.h"
#include "model/materials/ferrite.h"
#include "model/materials/ring_catalogue.h"
#include "model/results.h"
#include "model/table_column.h"
#include "report/format_number.h"
#include "sweep/grid.h"
#include "sweep/program.h"
#include "sweep/progress.h"
#include "sweep/rows.h"

using karvesto::default_inputs;
using karvesto::Design_candidate;
using karvesto::Design_search;
using karvesto::Ferrite;
using karvesto::find_ferrite;
using karvesto::Input_values;
using karvesto::kFerrites;
using karvesto::kInputs;
using karvesto::kRingCatalogue;
using karvesto::limit_name;
using karvesto::miss_name;
using karvesto::Ring_core;
using karvesto::ring_section_cm2;
using karvesto::row_named;
using karvesto::Search_counts;
using karvesto::search_designs;
using karvesto::set_inputs;

namespace {

// The rows of the inputs b and a in the input table.
constexpr std::size_t kB = row_named(kInputs, "b"), kA = row_named(kInputs, "a");

// The shortest text that reads back to x (report/format_number.h).
std::string number(double x) { return std::string(format_number(x).view()); }

// "karvesto2inv-sweep: " and `text`, a line of its own.
void say(Sink& err, std::string_view text) {
  std::string line(kProgramName);
  line.append(": ").append(text).push_back('\n');
  err.write(line);
}

// The note that counts what the search did.
std::string counts_text(const Search_counts& n) {
  return "note: -find searched " + std::to_string(n.pairs) + " rings x ferrites (" +
         std::to_string(n.pairs_no_turns) + " with no N1 that can run in the band); of " +
         std::to_string(n.candidates) + " rings x ferrites x N1 in the band, " +
         std::to_string(n.pruned_copper) + " pruned by the copper and " + std::to_string(n.run) +
         " run; " + std::to_string(n.met) + " meet the requirement";
}

// One nearest miss: "  T 10/6/4 N87 N1 9 -b 4107.14: rise (T 95.3 °C, loss 0.47 W)".
std::string miss_line(const Design_candidate& c, const std::vector<Ring_core>& rings,
                      const std::vector<const Ferrite*>& ferrites) {
  std::string line = "  ";
  line.append(rings[c.ring].name).append(" ").append(ferrites[c.ferrite]->name);
  line.append(" N1 ").append(number(c.turns)).append(" -b ").append(number(c.b_gauss));
  line.append(": ").append(miss_name(c));
  if (c.verdict.temperature_c) {
    line.append(" (T ").append(number(*c.verdict.temperature_c)).append(" °C");
    if (c.verdict.loss_w) line.append(", loss ").append(number(*c.verdict.loss_w)).append(" W");
    line.append(")");
  }
  line.push_back('\n');
  return line;
}

}  // namespace

int run_find(const Sweep_command_line& line, Sink& output, Sink& err) {
  // The requirement: the defaults, then each input's one value; the rings and the ferrites.
  Input_values values = default_inputs();
  std::vector<Ring_core> rings;
  std::vector<const Ferrite*> ferrites;
  for (const Dimension& dimension : line.axes) {
    if (!dimension.cores.empty()) {
      for (std::uint64_t i = 0; i < dimension.cores.count(); ++i) {
        rings.push_back(dimension.cores.ring(i));
      }
    } else if (!dimension.materials.empty()) {
      for (std::uint64_t i = 0; i < dimension.materials.count(); ++i) {
        ferrites.push_back(find_ferrite(dimension.materials.name(i)));
      }
    } else {
      values[dimension.input] = dimension.axis.value(0);
    }
  }
  if (rings.empty()) rings.assign(kRingCatalogue.begin(), kRingCatalogue.end());
  if (ferrites.empty()) {
    for (const Ferrite& ferrite : kFerrites) ferrites.push_back(&ferrite);
  }
  Karvesto_invertor requirement{};
  set_inputs(requirement, values);
  requirement.power();
  if (const Limit limit = requirement.limit(); limit != Limit::ok) {
    output.write(table_header(line.format, line.columns));
    say(err,
        "no design meets the requirement: it fails the calculation's limit check on every "
        "ring (" +
            std::string(limit_name(limit)) +
            (limit == Limit::supply ? ": u above ucm)" : ": i1 above icm)"));
    const int status = exit_status(kProgramName, output, err);
    return status != 0 ? status : kNothingMeets;
  }

  Progress progress(rings.size(), output, err, "rings");
  const Design_search search = search_designs(
      requirement, line.conditions, rings, ferrites, *line.rank, line.find, std::nullopt,
      [&progress](std::size_t done, std::size_t) { progress.update(done); });
  progress.finish();

  output.write(table_header(line.format, line.columns));
  say(err, counts_text(search.counts));
  if (search.answers.empty()) {
    std::string text(kProgramName);
    text.append(": no design meets the requirement");
    if (search.misses.empty()) {
      text.append(": no ring and ferrite can run in the band with any N1\n");
    } else {
      text.append("; the nearest misses:\n");
      for (const Design_candidate& c : search.misses) text.append(miss_line(c, rings, ferrites));
    }
    err.write(text);
    const int status = exit_status(kProgramName, output, err);
    return status != 0 ? status : kNothingMeets;
  }

  const std::vector<Design_candidate>& answers = search.answers;
  Row_writer writer(line.format, line.columns, line.conditions);
  Row_block block;
  for (std::size_t i = 0; i < answers.size() && i < line.find; ++i) {
    const Design_candidate& c = answers[i];
    Input_values row = values;
    row[kB] = c.b_gauss;
    row[kA] = ring_section_cm2(rings[c.ring]);
    writer.write(block, row, &rings[c.ring], ferrites[c.ferrite]->name);
  }
  output.write(block.bytes());
  return exit_status(kProgramName, output, err);
}
