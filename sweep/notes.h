// What the sweep says on standard error, before the table, about options that the table it writes
// cannot show: without a build column (-build, or one named in -columns) the rings of -core give
// each row only its section a, no column says which ring or ferrite a row is on, and the ferrites
// of -material and the conditions (-ambient, -rise-limit, -current-density, -fill-limit, each
// where it differs from its default) change no column. One line a note, each
//   karvesto2inv-sweep: note: -core sets only each row's a, its ring's section, without a build
//   column (-build, or one named in -columns): no column says which ring a row is on
// A netlist (-format spice) is built on its ring and ferrite in its conditions: no note.
// The notes change nothing else: the table and the exit status are those without them.
#ifndef KARVESTO2INV_SWEEP_NOTES_H_
#define KARVESTO2INV_SWEEP_NOTES_H_

#include <string>

#include "sweep/command_line.h"

// The notes on `line`, each line with its line feed; empty when there is nothing to say.
std::string unseen_option_notes(const Sweep_command_line& line);

#endif  // KARVESTO2INV_SWEEP_NOTES_H_
