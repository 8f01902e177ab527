// The bytes of the -in FILE, a block at a time: a path, or "-" for standard input; or, for the
// tests, a text in memory.
//
// A regular file (standard input too, when it is one) can be read again from where reading began
// (start_over()), as often as asked. Any other file (a pipe, a terminal, a device) is read once;
// hold() reads ahead and keeps what it read in memory, up to a bound, so that a file that ended
// within the bound can be read again as well.
//
// Errors are Error_code::cannot_read, "cannot read NAME: <reason>", NAME the path as a message
// shows a name (sweep/shown.h) or <stdin>, the reason the system's words for errno; they carry no
// line.
#ifndef KARVESTO2INV_SWEEP_INPUT_FILE_H_
#define KARVESTO2INV_SWEEP_INPUT_FILE_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "options/error.h"

class Input_file {
 public:
  // The most bytes one read() gives from a file.
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  Input_file() = default;
  // A file whose bytes are `text`, which can be read again, `piece` bytes a read (all at once by
  // default). REQUIRES: `text` outlives it; piece > 0.
  explicit Input_file(std::string_view text, std::size_t piece = std::string_view::npos)
      : held_(text), whole_(true), piece_(piece) {}
  Input_file(const Input_file&) = delete;
  Input_file& operator=(const Input_file&) = delete;
  ~Input_file();

  // Opens `path`; "-" is standard input.
  Error open(std::string_view path);

  // The name messages give the file: the path as shown in a message, or <stdin>.
  const std::string& name() const { return name_; }

  // Whether start_over() can start reading again.
  bool can_start_over() const { return regular_ || whole_; }

  // Reads ahead until the end or until more than `limit` bytes are held, and keeps them; after
  // it, can_start_over() says whether the whole file was held. The memory it takes grows with
  // what it read, up to `limit` and one read, in blocks of kBlockBytes that stay where they are:
  // nothing is copied as it grows (a room that doubled as it filled would hold what was read
  // twice while it was copied, 128 MiB for a bound of 64 MiB). REQUIRES: nothing read yet.
  Error hold(std::size_t limit);

  // The next bytes, at most kBlockBytes of a file; empty at the end. They stay valid until the
  // next call.
  Error read(std::string_view& bytes);

  // Reading starts again where it began. REQUIRES: can_start_over().
  Error start_over();

 private:
  // The error of the system call that just failed, from errno.
  Error failure() const;
  // The next bytes of the file itself, at most kBlockBytes; empty at its end.
  Error read_file(std::string_view& bytes);

  int fd_ = -1;
  bool close_ = false;    // the descriptor is ours
  bool regular_ = false;  // a regular file: it can be read again
  long long start_ = 0;   // its offset where reading began
  std::string name_ = "<stdin>";
  // What hold() read, in blocks of kBlockBytes but the last, each reserved no larger.
  std::vector<std::string> holding_;
  std::size_t next_block_ = 0;                  // the next block of holding_ to give
  std::string_view held_;                       // the text in memory
  bool whole_ = false;                          // the whole file is held
  std::size_t at_ = 0;                          // the next byte of held_ to give
  std::size_t piece_ = std::string_view::npos;  // the most bytes of held_ a read gives
  std::unique_ptr<char[]> block_;
};

#endif  // KARVESTO2INV_SWEEP_INPUT_FILE_H_
