// The values of the sweep's -core option, the ring cores of one axis of the grid, and the one
// reader of a ring that every face taking a ring uses (the page's module calls read_one_ring(),
// which reads its text exactly as -core reads it and takes it when it is one ring).
//
// A ring is one of
//   NAME          the ring of the catalogue (model/materials/ring_catalogue.h) with exactly that
//                 name, e.g. "T 10/6/3", or with the name the catalogue's data gave it where the
//                 shown name differs ("T 32/19/13" is T 32/19/12)
//   TNAME         the same name with other blanks or none after its T, which may also be the
//                 Cyrillic Т that looks the same: "T40/24/16", "T 40 / 24 / 16" and "Т40/24/16"
//                 are T 40/24/16. Only a name of the catalogue reads so ("T40/24/17" is no ring),
//                 and the T is a capital ("t 40/24/16" is none either)
//   OD/ID/H       typed by its outer diameter, inner diameter and height in millimetres, each in
//                 the number syntax of options/number_syntax.h ("40/24/15", "0x1p3/4/2.5")
//   [К]ODхIDхH    the same sizes as engineers write them: "К40х24х16", "К40×24×16" (as the page
//                 shows a ring in Russian) and "40х24х16" are 40/24/16. The prefix К or к
//                 (Cyrillic) or K or k (Latin) may be left out; the separators are х or Х
//                 (Cyrillic), x or X (Latin) or ×. The sizes are decimal here: a hexadecimal one
//                 would hold an x.
// In both typed forms blanks may stand around the prefix, the separators and the sizes
// ("К 40 х 24 х 16"), a size may have a decimal comma for its point ("К16х10х4,5"), and the unit
// мм or mm may follow ("40/24/16 мм"). A typed ring must be able to exist
// (model/materials/ring_core.h, ring_fault()): its sizes finite, above zero, ID below OD, and each
// from 0.001 to 1,000,000 mm. A typed ring whose three sizes are exactly those of a ring of the
// catalogue is that ring, with its name: "К40х24х16" and "40/24/16" are T 40/24/16, and
// "39.88/24.13/14.48" is T 40/24/14.5; no two rings of the catalogue have the same sizes, and were
// two to have them, the first in the catalogue's order would be taken (find_ring_sized()). Any
// other typed ring's name is the text as given. The catalogue gives a ring's sizes alone, so a
// ring read holds no ferrite: the ferrite is -material's.
//
// The text of -core is a list of items separated by ",", each a ring or
//   all           every ring of the catalogue, smallest first: by outer diameter, then inner
//                 diameter, then height (model/construction/ring_choice.h,
//                 rings_smallest_first()), the catalogue's order where all three are equal
// A "," between two digits is a decimal comma when what follows it up to the next "," is not an
// item of its own (a ring that can exist, or all): "К16х10х4,5" and "16,5/10/4" are one ring,
// "К16х10х4,5х3х2" two. The rings keep the order
// written; an item may repeat. What a list takes in memory follows its text, not the rings it
// stands for: "all" is one entry, however often it is written.
//
// Errors are the reason alone (the command line adds the option and the value). In a list of more
// than one item the reason names the item first: "T 10/6/9": not a ring ...
//   empty item                                  ",," or a "," at either end
//   not a ring: a name of the catalogue (T 40/24/16), or OD/ID/H in mm as 40/24/16, 40x24x16,
//   K40x24x16 or 40/24/16 mm                    none of the forms above (the program's messages
//                                               are English, and so are their examples)
//   value out of range                          a typed size beyond binary64
//   sizes must be finite                        a size is inf or nan
//   sizes must be above zero                    a size is zero or negative
//   ID must be below OD                         the hole is not inside the ring
//   sizes must be from 0.001 to 1000000 mm      a size beyond the range of rings
#ifndef KARVESTO2INV_SWEEP_CORES_H_
#define KARVESTO2INV_SWEEP_CORES_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/materials/ring_core.h"
#include "options/error.h"

// The rings of one -core axis, as runs: each item of the list is one ring or the whole catalogue.
class Cores {
 public:
  // The number of rings.
  std::uint64_t count() const { return items_.empty() ? 0 : items_.back().end; }
  bool empty() const { return items_.empty(); }

  // Ring `i` of the axis. REQUIRES: i < count().
  const karvesto::Ring_core& ring(std::uint64_t i) const;

  void add_ring(const karvesto::Ring_core& ring);
  void add_catalogue();

  // Each ring of the axis once (name and sizes), in the order it first comes: what a search over
  // the rings takes, in memory of the rings it holds however often the list repeats them.
  std::vector<karvesto::Ring_core> distinct() const;

 private:
  struct Item {
    std::uint64_t end;         // the count of rings up to and including this item
    karvesto::Ring_core ring;  // unless `catalogue`
    bool catalogue;            // the whole catalogue
  };
  std::vector<Item> items_;
};

// Reads one ring: a catalogue name or a typed ring, a typed ring with a catalogue ring's sizes
// being that ring. The name of any other typed ring is a view of `text`.
// A typed ring that reads but cannot exist is refused with ring_fault()'s reason, and `ring` then
// holds the sizes read, so that a caller can ask ring_fault(ring) which fault it was (the page's
// module does); a text that is no ring leaves `ring` as it was.
// REQUIRES: `text` outlives `ring`.
Error read_ring(std::string_view text, karvesto::Ring_core& ring);

// Appends the rings of the -core text `text` to `cores`. REQUIRES: `text` outlives `cores`.
Error read_cores(std::string_view text, Cores& cores);

// Reads `text` as -core reads it and takes it when it is one ring. Else it is refused with -core's
// reason, `ring` as read_ring() leaves it for the item refused; a list of more than one ring, or
// all, with the reason: not one ring: a list of rings (items separated by ",") or all.
// So "40/24/,16" is refused ("40/24/": not a ring ...) and "К16х10х4,5" is К16×10×4.5.
// REQUIRES: `text` outlives `ring`.
Error read_one_ring(std::string_view text, karvesto::Ring_core& ring);

// The reason a typed ring with `fault` is refused ("ID must be below OD"); empty for none.
std::string_view ring_fault_reason(karvesto::Ring_fault fault);

#endif  // KARVESTO2INV_SWEEP_CORES_H_
