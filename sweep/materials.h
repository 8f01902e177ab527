// The values of the sweep's -material option: the ferrites of one axis of the grid.
//
// The text is a list of items separated by ",", each one of
//   NAME   the ferrite of the table (model/materials/ferrite.h) with exactly that name, case
//   included,
//          e.g. "N87", "3C90"
//   all    every ferrite of the table, in the table's order
// The ferrites keep the order written; an item may repeat. What a list takes in memory follows
// its text, not the ferrites it stands for: "all" is one entry, however often it is written.
//
// Errors (the reason alone; the command line adds the option and the value):
//   "empty item"                                         ",," or a "," at either end
//   "3F3 is left out of the ferrite table: REASON"       a ferrite of the data that the build's
//                                                        checks left out, with their reason
//   "no ferrite "n87"; did you mean N87?"                a name that differs from one of the
//                                                        table only in the case of its letters
//   "no ferrite "X"; want all or some of N27, N30, ..."  any other item, quoted, with every name
//                                                        of the table in its order
#ifndef KARVESTO2INV_SWEEP_MATERIALS_H_
#define KARVESTO2INV_SWEEP_MATERIALS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/materials/ferrite.h"
#include "options/error.h"

// The ferrites of one -material axis, as runs: each item of the list is one ferrite or the whole
// table.
class Materials {
 public:
  // The number of ferrites.
  std::uint64_t count() const { return items_.empty() ? 0 : items_.back().end; }
  bool empty() const { return items_.empty(); }

  // The name of ferrite `i` of the axis, a view of the table's own. REQUIRES: i < count().
  std::string_view name(std::uint64_t i) const;

  void add_ferrite(const karvesto::Ferrite& ferrite);
  void add_table();

 private:
  struct Item {
    std::uint64_t end;                 // the count of ferrites up to and including this item
    const karvesto::Ferrite* ferrite;  // null: the whole table
  };
  std::vector<Item> items_;
};

// Appends the ferrites of the -material text `text` to `materials`.
Error read_materials(std::string_view text, Materials& materials);

#endif  // KARVESTO2INV_SWEEP_MATERIALS_H_
