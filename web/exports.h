// The WebAssembly module of the page: a WASI reactor (no main; the host calls _initialize once,
// then any of these exports for as long as it keeps the instance). The page keeps one instance for
// its life (and its worker one more); nothing a call leaves behind changes what a later call gives.
//
// Texts go out as a pointer to a Text {data, size} (two 32-bit words) that stays valid until the
// next call of the same export; texts come in as (pointer, size) of UTF-8 bytes the host copied
// into a block from karvesto_alloc. Numbers go both ways as binary64 arrays in module memory.
// Each group of exports below is one file, web/exports_*.cc, named at its head; what they share
// (the state handed out, karvesto_alloc and karvesto_free) is web/exports_shared.*.
//
// The tables (exports_tables.cc; model/inputs.h, model/results.h, the option tables of
// console/command_line.h and sweep/command_line.h; the build table is with what to build below).
// Each table hands the names of its text fields, separated by commas, in the order its *_text
// export numbers them; a host reads the fields by those names, never by a number of its own:
//   karvesto_input_count()                    every input of the input table
//   karvesto_input_fields()                   "name,usage,echo,unit_ru,unit_en,ru,en"
//   karvesto_input_text(i, field)             that field of input i
//   karvesto_input_default(i)                 its built-in default
//   karvesto_result_count()                   every result of the results table
//   karvesto_result_fields(), karvesto_result_text(r, field)
//   karvesto_check_count()                    the outcomes of the limit checks
//   karvesto_check_name(limit)                "ok", "supply", "current", in the order of Limit
//   karvesto_option_fields()                  "name,argument,usage,default,switch" (default as
//                                             the usage listing shows it; switch "yes" or "")
//   karvesto_option_count(), karvesto_option_text(o, field), karvesto_option_default(o)
//                                             karvesto2inv's options: the inputs, then the rest;
//                                             the default as a number, NaN when it is none
//   karvesto_sweep_option_count(), karvesto_sweep_option_text(o, field),
//   karvesto_sweep_option_default(o)          the same for karvesto2inv-sweep's options (usage
//                                             in English, as its listing shows it)
//   karvesto_find_most()                      the most answers -find N takes (N's bound)
//   karvesto_rank_count(), karvesto_rank_fields() ("name,en,ru,front,figure"),
//   karvesto_rank_text(r, f)                  the ranks -rank takes, the first its default;
//                                             front "yes" where it keeps the Pareto front
//                                             (model/construction/design_search.h); figure the
//                                             build column of what its first order compares
//                                             (Pring the loss, eff the efficiency, od the ring's
//                                             outer diameter), "" for an order of none
//
// One design, one number (exports_design.cc):
//   karvesto_compute(inputs, results)         every input in table order -> every result in
//                                             table order; returns the Limit of the checks
//   karvesto_format_number(x)                 x by the report's number rule
//   karvesto_parse_value(i, text, size, out)  the value of input i's option: the code of its error
//                                             (0, "none", and *out set when accepted;
//                                             "number_syntax" or "out_of_range" when rejected,
//                                             and karvesto_message() karvesto2inv's message for it)
//   karvesto_error_codes()                    "none,invalid,...": the kinds of an error, in the
//                                             order of Error_code (options/error.h); a code the
//                                             module hands is its place in this list
//
// karvesto2inv's command line read as the program reads it (exports_reading.cc;
// karvesto_read_arguments(argc, argv), argv without the program name), then asked about with the
// karvesto_reading_* exports:
//   outcome()        its place in outcomes(), "ok,help_request,error": the report, the usage
//                    listing (a help request), or an error (message())
//   concerns()       with an error about one option's value: that option, else -1
//   value_error()    with it: the code of the value's error (its place in karvesto_error_codes())
//   end()            without an error: the index of the first argument after the options
//   help()           1 when the help switch asks for the note on the circuit instead of the report
//   argument(o)      the argument option o's value was last read from, or -1 (not given)
//   offset(o), size(o)  where that value stands in that argument
//   value(i)         input i as the program reads it (the default when not given)
//
// The programs, byte for byte (exports_programs.cc): karvesto_run(argc, argv) is karvesto2inv and
// karvesto_sweep(argc, argv) karvesto2inv-sweep (argv[0] the program name); each writes into two
// texts in memory what the native program writes to standard output and standard error, and
// returns its status; karvesto_output(1) and karvesto_output(2) are those texts.
//
// What to build (model/construction/construction.h) and the ring catalogue
// (model/materials/ring_catalogue.h): the conditions and the ferrites in exports_conditions.cc, the
// build table and the construction in exports_construction.cc, the catalogue and the ring reader in
// exports_rings.cc, the rings that fit and stay cool in exports_ring_choice.cc.
// A ring is named by `ring`: -1 none, -2 the ring of `size` (OD, ID, H in mm; its name the text
// `name`), or row `ring` of the catalogue. With a ring, a design is computed on the ring's section
// in place of its input a. The conditions it is built in (model/construction/conditions.h) are
// `conditions`, one number per condition in the order below: the material as its row of the
// ferrite table, then the numbers of the conditions' table.
//   karvesto_condition_count()                the conditions: the material, then the table's rows
//   karvesto_condition_fields()               "name,unit_en,unit_ru,label_en,label_ru,noun_en,
//                                             noun_ru,bounds_en,bounds_ru": the option's name,
//                                             the unit, the caption of a field, the noun a message
//                                             names it by, and what a value must be, e.g. "a
//                                             number above 0 and at most 1" (the material's: "one
//                                             ferrite of the table"), in English and Russian
//   karvesto_condition_text(c, field)         that field of condition c
//   karvesto_condition_default(c)             its default (the material's row for the material)
//   karvesto_condition_bound(c, end, open)    its low (end 0) or high (end 1) bound, ±infinity
//                                             where none, with *open 1 when the bound itself is
//                                             refused; NaN for the material
//   karvesto_read_condition(c, text, size, out)
//                                             the value of condition c typed as `text`, read as
//                                             karvesto2inv-sweep reads its option of that name
//                                             (the material: one ferrite): 0 and *out set when
//                                             accepted, else the code of its error (its place in
//                                             karvesto_error_codes(): number_syntax for no
//                                             number, out_of_range beyond binary64, invalid
//                                             outside the bounds or not one ferrite of the
//                                             table), with karvesto_message() the sweep's message
//   karvesto_ferrite_count(), karvesto_ferrite_fields() ("name,maker"), karvesto_ferrite_text(i, f)
//                                             the ferrite table (model/materials/ferrite.h)
//   karvesto_build_count()                    every row of the build table
//   karvesto_build_fields(), karvesto_build_text(r, field)
//                                             its texts, and what each column declares: kind
//                                             (number, word, flag), needs (nothing, ring), at
//                                             (build, run, bench)
//   karvesto_cell_kinds()                     "none,number,word": the kinds of a build cell, in
//                                             the order of Build_cell::Kind
//   karvesto_ring_count()                     the rows of the catalogue
//   karvesto_ring_name(i)                     the name of catalogue row i
//   karvesto_ring_sizes()                     OD, ID, H of every row, three numbers a row
//   karvesto_ring_order()                     every row once, smallest first: by OD, then ID,
//                                             then H (rings_smallest_first(), the order -core all
//                                             takes), one number a row
//   karvesto_read_ring(text, size, ring)      the ring `text` names, read exactly as the sweep's
//                                             -core reads it (sweep/cores.h, read_one_ring(): a
//                                             list or all is refused): a catalogue name,
//                                             OD/ID/H or OD×ID×H in its spellings. 0 when it is
//                                             one, ring[0] its row of the catalogue (a data name,
//                                             a name without its blank after T, or sizes typed
//                                             that are a catalogue ring's give its row too) or -2
//                                             (typed), ring[1..3] OD,
//                                             ID, H; else 1 + its Ring_fault
//                                             (model/materials/ring_core.h): 1 not a ring, 2 a size
//                                             not finite, 3 a size not above zero, 4 ID not below
//                                             OD, 5 a size out of 0.001…1e6 mm, with the reason as
//                                             karvesto_message()
//   karvesto_ring_read_faults()               "none,unreadable,not_finite,not_positive,
//                                             hole_too_big,out_of_scale": karvesto_read_ring's
//                                             outcomes named, in the order of its result
//   karvesto_construct(inputs, ring, size, name, name_size, conditions, results, cells)
//                                             the design of the inputs (on the ring, run on the
//                                             bench to its temperature,
//                                             model/construction/on_the_bench.h): all its results;
//                                             per build row two numbers, the cell's kind (its place
//                                             in karvesto_cell_kinds()) and its number; returns the
//                                             Limit of the checks, or -1 with the reason as
//                                             karvesto_message() when the ring is refused (no such
//                                             row, or a typed ring that cannot exist).
//                                             karvesto_construction_word(r) is row r's word
//   karvesto_ring_misses()                    "limit,build,hole,fill,insulation,rise,runaway,
//                                             no_loss": the conditions a ring misses,
//                                             in the order of Ring_miss
//                                             (model/construction/ring_choice.h)
//   karvesto_rings_that_stay_cool(inputs, conditions, count)
//                                             every catalogue ring, smallest first, run on the
//                                             bench (model/construction/ring_choice.h) in the
//                                             conditions: five numbers a ring, its catalogue row,
//                                             the Ring_miss it misses first (-1: it fits and stays
//                                             cool), and its temperature °C, efficiency and loss
//                                             W (NaN where none); *count is the number of rings
//
// What a search is limited to (exports_find.cc), read as karvesto2inv-sweep reads -core and
// -material (sweep/cores.h, sweep/materials.h):
//   karvesto_count_cores(text, size)      the number of rings of the -core text `text`, or -1
//                                         with the reason as karvesto_message()
//   karvesto_count_materials(text, size)  the number of ferrites of the -material text, or -1
//                                         likewise
//
// A grid of designs, computed by the sweep's core (exports_grid.cc):
//   karvesto_axis(i, text, size)      the number of values of input i's axis as karvesto2inv-sweep
//                                     reads `text` (VALUE, A,B,C, lin:FROM:TO:STEP,
//                                     dec:FROM:TO:N); 0 when rejected, with its message
//   karvesto_grid(base, count, inputs, texts, sizes, columns, columns_size, ring, ring_size,
//                 conditions, rows)
//                                     the designs of `base` (every input) with `count` inputs
//                                     (inputs[k]) taking the values of their axes (texts[k],
//                                     sizes[k]), the first varying slowest; per row, in row order,
//                                     the cells of `columns` ("f,n1,check": the sweep's column
//                                     names; check as its Limit; or a build row's name: its
//                                     number, a flag as 1 ("yes") or 0 ("no"), any other word
//                                     as 2, NaN where the cell is none). With a ring (see above;
//                                     ring_size its OD, ID, H) every design is on its section;
//                                     every build is run on the bench in `conditions`.
//                                     Returns the first cell and sets *rows, or null with the
//                                     message when an axis, a column or the ring is rejected
//                                     (the ring as karvesto_construct() rejects it).
#ifndef KARVESTO2INV_WEB_EXPORTS_H_
#define KARVESTO2INV_WEB_EXPORTS_H_

#include <cstddef>

struct Text {
  const char* data;
  std::size_t size;
};

extern "C" {
// exports_shared.cc
void* karvesto_alloc(std::size_t size);
void karvesto_free(void* block);

// exports_tables.cc
int karvesto_input_count();
const Text* karvesto_input_fields();
const Text* karvesto_input_text(int input, int field);
double karvesto_input_default(int input);
int karvesto_result_count();
const Text* karvesto_result_fields();
const Text* karvesto_result_text(int result, int field);
int karvesto_check_count();
const Text* karvesto_check_name(int limit);
const Text* karvesto_option_fields();
int karvesto_option_count();
const Text* karvesto_option_text(int option, int field);
double karvesto_option_default(int option);
int karvesto_sweep_option_count();
const Text* karvesto_sweep_option_text(int option, int field);
double karvesto_sweep_option_default(int option);
double karvesto_find_most();
int karvesto_rank_count();
const Text* karvesto_rank_fields();
const Text* karvesto_rank_text(int rank, int field);

// exports_design.cc
int karvesto_compute(const double* inputs, double* results);
const Text* karvesto_format_number(double x);
int karvesto_parse_value(int input, const char* text, std::size_t size, double* value);
const Text* karvesto_error_codes();
const Text* karvesto_message();

// exports_reading.cc
int karvesto_read_arguments(int argc, const char* const* argv);
int karvesto_reading_outcome();
const Text* karvesto_reading_outcomes();
int karvesto_reading_concerns();
int karvesto_reading_value_error();
int karvesto_reading_end();
int karvesto_reading_help();
int karvesto_reading_argument(int option);
int karvesto_reading_offset(int option);
int karvesto_reading_size(int option);
double karvesto_reading_value(int input);

// exports_programs.cc
int karvesto_run(int argc, const char* const* argv);
int karvesto_sweep(int argc, const char* const* argv);
const Text* karvesto_output(int stream);

// exports_construction.cc
int karvesto_build_count();
const Text* karvesto_build_fields();
const Text* karvesto_build_text(int row, int field);
const Text* karvesto_cell_kinds();
int karvesto_construct(const double* inputs, int ring, const double* size, const char* name,
                       std::size_t name_size, const double* conditions, double* results,
                       double* build_cells);
const Text* karvesto_construction_word(int row);

// exports_rings.cc
int karvesto_ring_count();
const Text* karvesto_ring_name(int ring);
const double* karvesto_ring_sizes();
const double* karvesto_ring_order();
int karvesto_read_ring(const char* text, std::size_t size, double* ring);
const Text* karvesto_ring_read_faults();

// exports_ring_choice.cc
const Text* karvesto_ring_misses();
const double* karvesto_rings_that_stay_cool(const double* inputs, const double* conditions,
                                            double* count);

// exports_conditions.cc
int karvesto_condition_count();
const Text* karvesto_condition_fields();
const Text* karvesto_condition_text(int condition, int field);
double karvesto_condition_default(int condition);
double karvesto_condition_bound(int condition, int end, int* open);
int karvesto_read_condition(int condition, const char* text, std::size_t size, double* value);
int karvesto_ferrite_count();
const Text* karvesto_ferrite_fields();
const Text* karvesto_ferrite_text(int ferrite, int field);

// exports_find.cc
double karvesto_count_cores(const char* text, std::size_t size);
double karvesto_count_materials(const char* text, std::size_t size);

// exports_grid.cc
double karvesto_axis(int input, const char* text, std::size_t size);
const double* karvesto_grid(const double* base, int count, const int* inputs,
                            const char* const* texts, const std::size_t* sizes, const char* columns,
                            std::size_t columns_size, int ring, const double* ring_size,
                            const double* conditions, double* rows);
}

#endif  // KARVESTO2INV_WEB_EXPORTS_H_
