// The designs the grid crosses with its axes: those of the -in FILE, read as the rows need them,
// or without -in one design that sets nothing.
//
// A file is read twice when it can be, so that every line is checked, and the designs counted,
// before the first row: a regular file always; a file that is not (standard input from a pipe, a
// FIFO, a device) when it ends within kLookahead bytes, which are held in memory for it. A longer
// one is read once, as the rows are written: an error in it ends the run after the rows of the
// designs before the faulty line, and the count of rows is not known ahead. With -shard the count
// is needed: such a file is then held whole, up to kShardHold bytes, and a longer one is refused.
#ifndef KARVESTO2INV_SWEEP_DESIGNS_H_
#define KARVESTO2INV_SWEEP_DESIGNS_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "options/error.h"
#include "sweep/design_table.h"
#include "sweep/input_file.h"

inline constexpr std::size_t kLookahead = 1 << 20;
inline constexpr std::size_t kShardHold = 64 << 20;

class Designs {
 public:
  // One design that sets nothing.
  Designs() = default;

  // Opens the -in file `path` and reads its header; when the file can be read twice, also checks
  // and counts every design, then starts over. `counted` asks for a count whatever it takes.
  // REQUIRES: called at most once, first.
  Error open(std::string_view path, bool counted);

  // Whether the number of designs is known, and that number.
  bool counted() const { return counted_; }
  std::uint64_t count() const { return count_; }

  // The inputs each design sets: column c sets kInputs[columns()[c]].
  const std::vector<std::size_t>& columns() const { return columns_; }

  // The next design's values, columns().size() of them (none without -in); `more` is false after
  // the last. REQUIRES: as many calls as designs, or fewer, and one after the last at most.
  Error next(const double*& values, bool& more);

  // The name messages give the file.
  const std::string& name() const { return file_.name(); }

  // An error as a message: "FILE:LINE:COLUMN: <message>" when it has a place in the file.
  std::string message(const Error& error) const;

 private:
  Error check_and_count();

  Input_file file_;
  std::unique_ptr<Design_reader> reader_;
  std::vector<std::size_t> columns_;
  std::vector<double> values_;
  bool counted_ = true;
  std::uint64_t count_ = 1;
  std::uint64_t given_ = 0;  // designs handed out by next()
};

#endif  // KARVESTO2INV_SWEEP_DESIGNS_H_
