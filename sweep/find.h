// karvesto2inv-sweep -find N: from a requirement to designs (model/construction/design_search.h).
//
// The requirement is the inputs as the options give them, one value each (the defaults of the
// input table for the rest): the supply, windings II and III, the transistor, and -f the
// frequency asked; the conditions are the conditions' options. The search runs over the rings of
// -core (by default every ring of the catalogue) and the ferrites of -material (by default every
// ferrite of the table). Each answer is a row of the table -build writes, on its b, f, a, ring and
// ferrite, so that
//   karvesto2inv-sweep -b B -f F ... -core RING -material M -build
// writes the same row. The answers, best first by -rank (loss, size, efficiency; pareto: the
// answers on the front of ring volume against loss, by volume), at most N of them:
//   answers      the header and the rows on standard output, one line on standard error that
//                counts what the search did, status 0
//   none         the header alone (csv), the count and the N nearest misses on standard error,
//                one line each (ring, ferrite, N1, b, the condition it misses and by how much, its
//                temperature and loss where it has them), then the misses counted by condition;
//                where none was run, whether no N1 can run in the band or the copper pruned
//                every candidate in it; status 3
//   limit fails  the requirement fails the calculation's limit check (u above ucm, or i1 above
//                icm) on every ring: said on standard error, status 3
//   too large    the search would take more rings x ferrites or run more candidates than its
//                bounds (karvesto::Search_bounds): one line on standard error that says so, with
//                the count, and nothing on standard output, status 2
// A ring or ferrite given more than once is searched once. A progress line counts the candidates
// run, of the total the search planned, as the sweep's rows (sweep/progress.h).
#ifndef KARVESTO2INV_SWEEP_FIND_H_
#define KARVESTO2INV_SWEEP_FIND_H_

#include "report/sink.h"
#include "sweep/command_line.h"

// The status of a requirement that no design meets.
inline constexpr int kNothingMeets = 3;

// The status of a search refused for the work it would take (an option error's).
inline constexpr int kSearchTooLarge = 2;

// Runs -find for `line`, parsed without error with line.find != 0.
int run_find(const Sweep_command_line& line, Sink& out, Sink& err);

#endif  // KARVESTO2INV_SWEEP_FIND_H_
