// The values of the sweep's -core option: the ring cores of one axis of the grid.
//
// The text is a list of items separated by ",", each one of
//   OD/ID/H     a ring typed by its outer diameter, inner diameter and height in millimetres, each
//               in the number syntax of options/number_syntax.h ("40/24/15", "0x1p3/4/2.5");
//               its name is the item as typed
//   NAME        the ring of the catalogue (model/ring_catalogue.h) with exactly that name,
//               e.g. "T 10/6/3"
//   all         every ring of the catalogue, in the catalogue's order
// The rings keep the order written; an item may repeat. Errors (the reason alone; the command
// line adds the option and the value):
//   "empty item"                                       ",," or a "," at either end
//   "ITEM is neither a ring of the catalogue nor OD/ID/H"  ITEM quoted
//   "OD/ID/H: value out of range"                      a typed size beyond binary64
// Sizes are not checked: like every input, an odd ring gives what the formulas give.
#ifndef KARVESTO2INV_SWEEP_CORES_H_
#define KARVESTO2INV_SWEEP_CORES_H_

#include <string_view>
#include <vector>

#include "model/ring_core.h"
#include "options/error.h"

// Appends the rings of `text` to `rings`. The names of typed rings are views of `text`.
// REQUIRES: `text` outlives `rings`.
Error read_cores(std::string_view text, std::vector<Ring_core>& rings);

#endif  // KARVESTO2INV_SWEEP_CORES_H_
