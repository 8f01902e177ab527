// The command line of karvesto2inv-sweep, declared in one option table (kSweepOptions below, in
// the shape of options/option_table.h) and read in the option syntax of options/flags.h:
//   -NAME VALUES     one per input of the input table, VALUES as sweep/axis.h reads them; each
//                    becomes an axis of the grid, in the order given
//   -in FILE         designs from a CSV file, "-" for standard input (sweep/design_table.h)
//   -format F        csv (the default), jsonl, or spice: the netlist of the grid's one design
//                    (sweep/netlist.h) in place of a table
//   -columns A,B,C   only these columns of the table, in this order (sweep/rows.h)
//   -shard K/N       only the K-th of N contiguous blocks of rows, 1 <= K <= N <= 10^18
//   -core RINGS      ring cores as one axis of the grid (sweep/cores.h), in the order given among
//                    the other axes; each ring's section takes the place of the input a, so -core
//                    and -a are not given together
//   -material NAMES  the ferrites as one axis of the grid (sweep/materials.h), in the order given
//                    among the other axes; without it every row is on the default of
//                    model/construction/conditions.h
//   -NAME VALUE      one per condition of the table of model/construction/conditions.h
//                    (-ambient, -rise-limit, ...; sweep/conditions.h), with the default and the
//                    bounds declared there; a value outside its bounds (NaN and the infinities
//                    among them, and a number beyond binary64) is rejected with the bounds, e.g.
//                    "want a number above 0 and at most 1"
//   -build           a switch: the build columns after the others (sweep/rows.h), whether it
//                    stands before or after -columns; a switch is given bare, "-build=" and
//                    "-build=true" alike are errors
//   -find N          the designs that meet the requirement the inputs give (sweep/find.h): N
//                    answers, best first, with the build columns unless -columns names some;
//                    every input one value, no -b, -a, -in, -shard or -format spice
//   -rank R          how -find ranks: a rank of karvesto::kRanks, by default loss
//   -h, -help        the usage listing
// Every option may be given once; the sweep takes no operands, so an argument that is not an
// option is an error. The first error ends parsing; its message is one line without the program
// name, e.g. `invalid value "0:1:0" for flag -b: STEP is zero`, that shows the text it was given
// as sweep/shown.h does: a value quoted and cut, an option name bare only when it prints as it is.
//
// Adding an option is one row of kSweepOptions and its setter, a condition one row of the
// conditions' table: the scanner, the usage listing, the completions, the page's exports and the
// manual page's check follow from the row.
#ifndef KARVESTO2INV_SWEEP_COMMAND_LINE_H_
#define KARVESTO2INV_SWEEP_COMMAND_LINE_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/construction/conditions.h"
#include "model/construction/construction.h"
#include "model/construction/design_search.h"
#include "options/flags.h"
#include "options/joined_text.h"
#include "options/option_table.h"
#include "sweep/conditions.h"
#include "sweep/grid.h"
#include "sweep/rows.h"

// The rank of -find's answers without -rank: least loss.
inline constexpr const karvesto::Design_rank& kDefaultRank = karvesto::kRanks[0];

// -rank's argument ("loss|size|..."), its usage in English and Russian, and the words of its
// refusal ("want loss, size, ... or pareto"), made from the rank table.
inline constexpr auto kRankArgument = joined_text(
    [] { return list_pieces(karvesto::kRanks, &karvesto::Design_rank::name, "", "|", "|"); });
inline constexpr auto kRankUsageEn = joined_text([] {
  return list_pieces(karvesto::kRanks, &karvesto::Design_rank::en,
                     "how -find ranks its answers: ", ", ", ", or ");
});
inline constexpr auto kRankUsageRu = joined_text([] {
  return list_pieces(karvesto::kRanks, &karvesto::Design_rank::ru,
                     "как -find упорядочивает ответы: ", ", ", " или ");
});
inline constexpr auto kRankWant = joined_text([] {
  return list_pieces(karvesto::kRanks, &karvesto::Design_rank::name, "want ", ", ", " or ");
});

struct Sweep_command_line {
  Scan scan;                    // ok, help request or the error
  std::vector<Dimension> axes;  // in the order given
  bool has_in = false;
  bool has_columns = false;  // -columns given
  bool has_shard = false;    // -shard given
  std::string_view in;       // the -in FILE
  Table_format format = Table_format::csv;
  Columns columns = all_columns();      // with the build columns once parsed, if -build
  bool build = false;                   // -build
  std::uint64_t shard = 1, shards = 1;  // -shard K/N
  karvesto::Conditions conditions;      // the conditions' options (sweep/conditions.h); the
                                        // material of -material is on its axis
  std::uint64_t find = 0;               // -find N: the answers to keep; 0 without -find
  bool has_rank = false;                // -rank given
  const karvesto::Design_rank* rank = &kDefaultRank;  // -rank: a row of karvesto::kRanks
};

// The most answers -find keeps.
inline constexpr std::uint64_t kMaxFind = 1'000'000;

// The most blocks -shard divides the rows into.
inline constexpr std::uint64_t kMaxShards = 1'000'000'000'000'000'000;

// The setters of the table's rows: each stores its value, or returns the reason it is rejected.
namespace sweep_option {
Error axis(std::size_t input, std::string_view value, Sweep_command_line& line);
Error in(std::string_view value, Sweep_command_line& line);
Error format(std::string_view value, Sweep_command_line& line);
Error columns(std::string_view value, Sweep_command_line& line);
Error shard(std::string_view value, Sweep_command_line& line);
Error core(std::string_view value, Sweep_command_line& line);
Error material(std::string_view value, Sweep_command_line& line);
Error build(std::string_view value, Sweep_command_line& line);
Error find(std::string_view value, Sweep_command_line& line);
Error rank(std::string_view value, Sweep_command_line& line);
}  // namespace sweep_option

// The own rows: the hand-written ones, the material's from its texts, then one per condition of
// the conditions' table.
inline constexpr auto kSweepOwnOptions = joined(
    std::to_array<Option<Sweep_command_line>>({
        {"in", "FILE", "designs from a CSV file with a header of input names, - for standard input",
         "расчёты из файла CSV с заголовком из имён входных данных, - для стандартного ввода",
         no_default(), false, sweep_option::in},
        {"format", "csv|jsonl|spice",
         "the table's format, or spice: the SPICE netlist of a grid's one design on a ring",
         "формат таблицы или spice: SPICE-схема единственного расчёта сетки на кольце",
         text_default("csv"), false, sweep_option::format},
        {"columns", "A,B,C",
         "only these columns, in this order (by default the inputs, the results and check)",
         "только эти столбцы, в этом порядке (по умолчанию входные данные, результаты и check)",
         no_default(), false, sweep_option::columns},
        {"shard", "K/N", "only the K-th of N equal contiguous blocks of rows",
         "только K-й из N равных сплошных блоков строк", no_default(), false, sweep_option::shard},
        {"core", "RINGS",
         "ring cores as an axis, in place of -a: OD/ID/H in mm, a catalogue name (\"T 10/6/3\"), "
         "all, or a list",
         "кольцевые сердечники как ось, вместо -a: OD/ID/H в мм, имя по каталогу (\"T 10/6/3\"), "
         "all или список",
         no_default(), false, sweep_option::core},
        {karvesto::kMaterialCondition.name, karvesto::kMaterialCondition.argument,
         karvesto::kMaterialCondition.usage_en, karvesto::kMaterialCondition.usage_ru,
         text_default(karvesto::Conditions{}.material), false, sweep_option::material},
    }),
    condition_options<Sweep_command_line>(),
    std::to_array<Option<Sweep_command_line>>({
        {"build", "",
         "add the build columns: whole turns, voltages as built, standard wires and parts, the "
         "ring's fill",
         "добавить столбцы конструкции: целые витки, получаемые напряжения, стандартные провода и "
         "детали, заполнение окна кольца",
         no_default(), true, sweep_option::build},
        {"find", "N",
         "find the designs that meet the requirement the inputs give (one value each, -f the "
         "frequency asked, no -b or -a): N answers, best first, on every ring of the catalogue "
         "(or of -core) and every ferrite (or of -material), with the build columns unless "
         "-columns "
         "names some",
         "найти конструкции, отвечающие требованиям из входных данных (по одному значению, -f — "
         "заданная частота, без -b и -a): N ответов, лучшие первыми, на всех кольцах каталога (или "
         "-core) и всех ферритах (или -material), со столбцами конструкции, если -columns не "
         "называет "
         "их",
         no_default(), false, sweep_option::find},
        {"rank", kRankArgument.view(), kRankUsageEn.view(), kRankUsageRu.view(),
         text_default(kDefaultRank.name), false, sweep_option::rank},
    }));

inline constexpr Option_table<Sweep_command_line, kSweepOwnOptions.size()> kSweepOptions = {
    "VALUES", sweep_option::axis, kSweepOwnOptions};

static_assert(kSweepOptions.sound());

// Parses `args`, the process arguments after the program name.
Sweep_command_line parse_sweep_command_line(std::span<const char* const> args);

#endif  // KARVESTO2INV_SWEEP_COMMAND_LINE_H_
