/*
 * Gathers up to three notes into one string, for rings, ferrites and changed conditions, and
 * leaves the writing to the caller.
 */
#include "sweep/notes.h"

#include <string_view>

#include "sweep/program.h"
#include "sweep/rows.h"

using karvesto::Conditions;

namespace {

constexpr std::string_view kWithout = " without a build column (-build, or one named in -columns)";

// The shared phrase lands between the two parts, so `what` must read on into it and `why` brings
// its own punctuation.
void note(std::string& notes, std::string_view what, std::string_view why) {
  notes.append(kProgramName).append(": note: ").append(what).append(kWithout).append(why);
  notes.push_back('\n');
}

}  // namespace

std::string unseen_option_notes(const Sweep_command_line& line) {
  std::string notes;
  // Needs the columns still in place: run() calls this before moving them into the Row_writer.
  if (line.format == Table_format::spice || has_build_column(line.columns)) return notes;
  bool cores = false, materials = false;
  for (const Dimension& dimension : line.axes) {
    cores = cores || !dimension.cores.empty();
    materials = materials || !dimension.materials.empty();
  }
  if (cores) {
    note(notes, "-core sets only each row's a, its ring's section,",
         ": no column says which ring a row is on");
  }
  if (materials) {
    note(notes, "-material changes no column", ": the rows of its ferrites are alike");
  }
  const Conditions given = line.conditions, defaults{};
  std::string conditions;
  int count = 0;
  // With ambient and fill limit changed, the calls build "-ambient, -fill-limit" and leave count
  // at 2, which picks the plural " change" below.
  const auto add = [&](bool differs, std::string_view name) {
    if (!differs) return;
    conditions.append(count++ == 0 ? "-" : ", -").append(name);
  };
  add(given.ambient_c != defaults.ambient_c, "ambient");
  add(given.rise_limit_k != defaults.rise_limit_k, "rise-limit");
  add(given.current_density_a_mm2 != defaults.current_density_a_mm2, "current-density");
  add(given.fill_limit != defaults.fill_limit, "fill-limit");
  if (count > 0) note(notes, conditions + (count == 1 ? " changes" : " change") + " no column", "");
  return notes;
}
