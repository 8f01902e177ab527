// The usage listing of karvesto2inv-sweep, written to standard error on -h and -help:
//   Usage of karvesto2inv-sweep [options]:
//     -a VALUES
//       \t<usage text of the input table> (default 0.5625)     (four blanks, then a tab)
//   ... one such pair per option, sorted byte-wise by name, the inputs' made from the input table,
//   then a line that names the forms of VALUES and one that says how many rows a grid makes and
//   what a row costs in bytes and time (measured as docs/karvesto2inv-sweep.1 says, SIZE).
#ifndef KARVESTO2INV_SWEEP_USAGE_H_
#define KARVESTO2INV_SWEEP_USAGE_H_

#include <string>

std::string sweep_usage_listing();

#endif  // KARVESTO2INV_SWEEP_USAGE_H_
