/*
 * Turns a parsed command line into one design search and reports how it ended. run_find gathers
 * the requirement, the rings and the ferrites, has search_designs judge them, and then writes
 * rows, the nearest misses or a refusal. Candidates name their ring and ferrite by index, so the
 * two lists given to the search must stay unchanged until the last miss line or row is written.
 * The helpers before run_find only build text for standard error. Whichever way the run ends,
 * exit_status is asked last, and a nonzero answer from it replaces the status run_find would give.
 */
#include "sweep/find.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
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
using karvesto::kRingMissCount;
using karvesto::kRingMissNames;
using karvesto::limit_name;
using karvesto::Miss_margin;
using karvesto::miss_name;
using karvesto::Ring_core;
using karvesto::Ring_miss;
using karvesto::ring_section_cm2;
using karvesto::row_named;
using karvesto::Search_counts;
using karvesto::search_designs;
using karvesto::Search_refusal;
using karvesto::set_inputs;
using karvesto::winding_name;
using karvesto::Winding_role;

namespace {

// Rows go out in blocks of about this size, each ending with a whole row.
constexpr std::size_t kBlock = 64 * 1024;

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

// Why the search judged nothing: the work it would take, against the bound it keeps to
// (design_search.h, Search_bounds), and what narrows it.
std::string refusal_text(const Design_search& search) {
  const Search_counts& n = search.counts;
  const std::string narrow = "; narrow it with -core or -material";
  // Only this refusal is about pairs; any other reason falls through to the text that quotes the
  // candidates to be run.
  if (search.refused == Search_refusal::pairs) {
    return "-find refuses a search of " + std::to_string(n.pairs) +
           " rings x ferrites: it takes at most " + std::to_string(karvesto::kMostPairs) + narrow;
  }
  return "-find refuses a search that would run " + std::to_string(n.judged) + " candidates (of " +
         std::to_string(n.candidates) + " rings x ferrites x N1 in the band, " +
         std::to_string(n.pruned_copper) + " pruned by the copper): it runs at most " +
         std::to_string(karvesto::kMostJudged) + narrow +
         ", or bound the ring with -od-limit or -volume-limit";
}

// x to four significant digits, the shortest form that holds them: a figure to read, not to
// read back ("52.1", "0.6183", "1.235e+07").
std::string figure(double x) {
  // The longest text four digits can need is like "-1.235e-308", 11 characters, so 32 cannot run
  // out and the error code of to_chars is not looked at. The general form drops trailing zeros and
  // turns to an exponent from 10000 up: 12346 gives "1.235e+04".
  std::array<char, 32> text{};
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::general, 4);
  return std::string(text.data(), end.ptr);
}

// "NAME VALUE UNIT against BOUND_NAME BOUND UNIT", the names left out where empty.
std::string against(std::string_view name, double value, std::string_view bound_name, double bound,
                    std::string_view unit) {
  // The unit carries its own leading space, so that an empty unit leaves no stray one: with no
  // names and no unit, 0.42 and 0.4 give "0.42 against 0.4".
  const std::string u = unit.empty() ? "" : " " + std::string(unit);
  std::string text(name);
  if (!text.empty()) text.push_back(' ');
  text.append(figure(value)).append(u).append(" against ");
  if (!bound_name.empty()) text.append(bound_name).append(" ");
  return text.append(figure(bound)).append(u);
}

// By how much the miss `miss` missed (Miss_margin), or "" where the margin says nothing.
std::string margin_text(Ring_miss miss, const Miss_margin& m) {
  // The figures of a margin are optional, so each case tests those it reads before it dereferences
  // them. An empty result is a valid answer: miss_line then leaves out the colon too.
  const bool both = m.value && m.bound;
  const std::string winding = m.winding ? std::string(winding_name(*m.winding)) : "";
  switch (miss) {
    case Ring_miss::limit:
      if (!both) return "";
      return m.limit == Limit::supply ? against("u", *m.value, "ucm", *m.bound, "V")
                                      : against("i1", *m.value, "icm", *m.bound, "A");
    case Ring_miss::build:
      if (!both) return "";
      return "no oscillation, " + against("i1", *m.value, "the collector limit", *m.bound, "A");
    case Ring_miss::hole:
      return winding.empty() ? "" : winding + " has no room";
    case Ring_miss::fill:
      return both ? against("", *m.value, "", *m.bound, "") : "";
    case Ring_miss::insulation:
      // Without both figures the name of the winding is still worth giving, so this case and the
      // voltage case fall back to it rather than to nothing.
      if (!both) return winding;
      return winding + " " + against("no-load", *m.value, "the enamel's", *m.bound, "V");
    case Ring_miss::voltage:
      // The tolerance is a fraction, shown as a percentage. For the secondary, a value of 13.1, a
      // bound of 12.6, 12 asked and a tolerance of 0.05 give "U2L 13.1 V against 12.6 V (12 V + 5
      // %)".
      if (!both || !m.asked || !m.tolerance) return winding;
      return against(m.winding == Winding_role::secondary ? "U2L" : "U3L", *m.value, "", *m.bound,
                     "V") +
             " (" + figure(*m.asked) + " V + " + figure(*m.tolerance * 100) + " %)";
    case Ring_miss::runaway:
      if (!both || !m.at_c) return "";
      return against("dT", *m.value, "", *m.bound, "K") + " (the runaway limit " + figure(*m.at_c) +
             " °C)";
    case Ring_miss::no_loss:
      // There is nothing to compare here, so the value alone is enough and no bound is asked for.
      return m.value ? "no loss figure at " + figure(*m.value) + " °C" : "";
    case Ring_miss::stall:
      return both ? "storage and swing " + figure(*m.value) + " of the half-cycle against " +
                        figure(*m.bound)
                  : "";
    case Ring_miss::far:
      // A band has two ends, so this case needs a third figure: 1.31 with bounds 0.8 and 1.25
      // gives "f_op 1.31 f, outside 0.8 … 1.25".
      if (!both || !m.bound_high) return "";
      return "f_op " + figure(*m.value) + " f, outside " + figure(*m.bound) + " … " +
             figure(*m.bound_high);
    case Ring_miss::collector:
      return both ? against("ipk", *m.value, "icm", *m.bound, "A") : "";
    case Ring_miss::rise:
      return both ? against("dT", *m.value, "", *m.bound, "K") : "";
    case Ring_miss::reverse_base:
      return both ? against("ubr", *m.value, "ubm", *m.bound, "V") : "";
    case Ring_miss::od:
      return both ? against("OD", *m.value, "the largest", *m.bound, "mm") : "";
    case Ring_miss::volume:
      return both ? against("Ve", *m.value, "the largest", *m.bound, "mm³") : "";
    case Ring_miss::turns:
      return both ? against("N1", *m.value, "the fewest", *m.bound, "") : "";
    case Ring_miss::efficiency:
      // The value may be missing while the bound is known, and that is reported in words of its
      // own, so only the bound is required.
      if (!m.bound) return "";
      return m.value ? against("effs", *m.value, "the least", *m.bound, "")
                     : "no efficiency figure against the least " + figure(*m.bound);
  }
  // The switch has no default, so a compiler that warns of unhandled enumerators points at a newly
  // added miss. Until it has a case, it ends here and its line shows the name without a margin.
  return "";
}

// One nearest miss:
// "  T 10/6/4 N87 N1 9 -b 4107.14: rise: dT 55.3 K against 40 K (T 95.3 °C, loss 0.47 W)".
std::string miss_line(const Design_candidate& c, const std::vector<Ring_core>& rings,
                      const std::vector<const Ferrite*>& ferrites) {
  std::string line = "  ";
  line.append(rings[c.ring].name).append(" ").append(ferrites[c.ferrite]->name);
  // The turns and b go through number(), not figure(), so that they read back exactly when copied
  // into a command; the figures after them are rounded for reading.
  line.append(" N1 ").append(number(c.turns)).append(" -b ").append(number(c.b_gauss));
  line.append(": ").append(miss_name(c));
  if (c.verdict.miss && c.verdict.margin) {
    const std::string margin = margin_text(*c.verdict.miss, *c.verdict.margin);
    if (!margin.empty()) line.append(": ").append(margin);
  }
  // The loss is shown only beside a temperature; a candidate with a loss but no temperature shows
  // neither.
  if (c.verdict.temperature_c) {
    line.append(" (T ").append(figure(*c.verdict.temperature_c)).append(" °C");
    if (c.verdict.loss_w) line.append(", loss ").append(figure(*c.verdict.loss_w)).append(" W");
    line.append(")");
  }
  line.push_back('\n');
  return line;
}

// The candidates run that missed each condition, in the order of the conditions, those none
// missed left out: "misses by condition: voltage 284, hole 120".
std::string missed_text(const Search_counts& n) {
  std::string text = "misses by condition:";
  // Becomes a comma only once an entry is written, so conditions skipped at the front leave no
  // stray comma.
  const char* separator = " ";
  for (std::size_t i = 0; i < kRingMissCount; ++i) {
    if (n.missed[i] == 0) continue;
    text.append(separator).append(kRingMissNames[i]).append(" ");
    text.append(std::to_string(n.missed[i]));
    separator = ", ";
  }
  return text;
}

}  // namespace

int run_find(const Sweep_command_line& line, Sink& output, Sink& err) {
  // The requirement: the defaults, then each input's one value; the rings and the ferrites.
  Input_values values = default_inputs();
  std::vector<Ring_core> rings;
  std::vector<const Ferrite*> ferrites;
  // A dimension is a ring list, a ferrite list or a plain input, told apart by which list is
  // filled. The rings are tested first because their dimension also names an input, `a`, which
  // must not be set here: it differs by ring and is filled in for each answer.
  for (const Dimension& dimension : line.axes) {
    if (!dimension.cores.empty()) {
      rings = dimension.cores.distinct();
    } else if (!dimension.materials.empty()) {
      for (std::uint64_t i = 0; i < dimension.materials.count(); ++i) {
        ferrites.push_back(find_ferrite(dimension.materials.name(i)));
      }
    } else {
      // Index 0 is the whole axis, as a requirement has one value for each input.
      values[dimension.input] = dimension.axis.value(0);
    }
  }
  if (rings.empty()) rings.assign(kRingCatalogue.begin(), kRingCatalogue.end());
  if (ferrites.empty()) {
    // The loop variable must be a reference: its address is kept, and the address of a copy would
    // dangle after each turn.
    for (const Ferrite& ferrite : kFerrites) ferrites.push_back(&ferrite);
  }
  Karvesto_invertor requirement{};
  set_inputs(requirement, values);
  requirement.power();
  // The check depends on the requirement and not on a ring, so one failure here settles every ring
  // and the search is not started.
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

  // The progress line counts the candidates judged, of the total the search plans.
  std::optional<Progress> progress;
  const Design_search search =
      search_designs(requirement, line.conditions, rings, ferrites, *line.rank, line.find,
                     std::nullopt, [&](std::size_t done, std::size_t total) {
                       // The total is known only once the search reports it, so the progress line
                       // is made at the first call. A search that never calls back leaves it
                       // unset, hence the test before finish().
                       if (!progress) progress.emplace(total, output, err, "candidates");
                       progress->update(done);
                     });
  if (progress) progress->finish();
  // Tested before the header is written, so that a refused search leaves standard output empty.
  if (search.refused != Search_refusal::none) {
    say(err, refusal_text(search));
    const int status = exit_status(kProgramName, output, err);
    return status != 0 ? status : kSearchTooLarge;
  }

  output.write(table_header(line.format, line.columns));
  say(err, counts_text(search.counts));
  if (search.answers.empty()) {
    std::string text(kProgramName);
    text.append(": no design meets the requirement");
    // The order of these tests matters: with no candidates there are no misses either, and testing
    // the misses first would blame the copper for a band that no N1 reaches.
    if (search.counts.candidates == 0) {
      text.append(": no N1 puts f_op in the band on any ring and ferrite\n");
    } else if (search.misses.empty()) {
      text.append(
          ": every candidate in the band is pruned by the copper (the windings cannot fit the "
          "window at the fill limit)\n");
    } else {
      text.append("; the nearest misses:\n");
      for (const Design_candidate& c : search.misses) text.append(miss_line(c, rings, ferrites));
    }
    err.write(text);
    if (!search.misses.empty()) say(err, missed_text(search.counts));
    const int status = exit_status(kProgramName, output, err);
    return status != 0 ? status : kNothingMeets;
  }

  const std::vector<Design_candidate>& answers = search.answers;
  Row_writer writer(line.format, line.columns, line.conditions);
  Row_block block;
  // Ends at the shorter of the two: 3 answers with -find 5 give 3 rows, 12 answers give the best
  // 5.
  for (std::size_t i = 0; i < answers.size() && i < line.find; ++i) {
    const Design_candidate& c = answers[i];
    // Each row starts from the requirement again; only b and a are the answer's own, and f stays
    // as asked.
    Input_values row = values;
    row[kB] = c.b_gauss;
    // The same function gives a -core axis its value in Dimension::value, which keeps this row
    // equal to the one a sweep over that ring computes.
    row[kA] = ring_section_cm2(rings[c.ring]);
    writer.write(block, row, &rings[c.ring], ferrites[c.ferrite]->name);
    // Tested after a whole row, so a block can pass kBlock by less than one row and no row is
    // split between writes.
    if (block.size() >= kBlock) {
      output.write(block.bytes());
      block.clear();
    }
  }
  // Writes the rows left since the last full block.
  output.write(block.bytes());
  return exit_status(kProgramName, output, err);
}
