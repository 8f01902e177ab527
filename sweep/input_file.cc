/*
 * Gives a file's bytes in blocks through one buffer, which read_file() fills anew at each call.
 * read() takes bytes from three places in turn: the text in memory, the blocks hold() kept, then
 * the descriptor. So after a hold() that stopped at its limit, reading goes on in the file just
 * where the kept blocks end.
 */
#include "sweep/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "sweep/shown.h"

Input_file::~Input_file() {
  if (close_) ::close(fd_);
}

Error Input_file::failure() const {
  const int error = errno;  // before anything below can change it
  return Error(Error_code::cannot_read, "cannot read " + name_ + ": " + std::strerror(error));
}

Error Input_file::open(std::string_view path) {
  if (path == "-") {
    fd_ = STDIN_FILENO;
  } else {
    name_ = shown_name(path);
    fd_ = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return failure();
    // Set only once the open has succeeded, so the destructor leaves standard input open and still
    // closes the file when fstat() below fails.
    close_ = true;
  }
  struct stat status;
  if (::fstat(fd_, &status) != 0) return failure();
  if (S_ISREG(status.st_mode)) {
    // Standard input may already be partly read, so the start is the offset found here, not 0.
    start_ = ::lseek(fd_, 0, SEEK_CUR);
    regular_ = start_ >= 0;
  }
  block_.reset(new char[kBlockBytes]);
  return {};
}

Error Input_file::hold(std::size_t limit) {
  if (regular_ || whole_) return {};
  std::size_t held = 0;
  // Exactly limit bytes held still leads to one more read: a file of just that length then shows
  // its end and counts as whole.
  while (held <= limit) {
    std::string_view bytes;
    if (Error error = read_file(bytes)) return error;
    if (bytes.empty()) {
      whole_ = true;
      break;
    }
    held += bytes.size();
    // Into the last block while it has room, then into a new one: a writer that gives a byte at a
    // time takes no more memory than one that gives a block.
    while (!bytes.empty()) {
      if (holding_.empty() || holding_.back().size() == kBlockBytes) {
        holding_.emplace_back().reserve(kBlockBytes);
      }
      std::string& block = holding_.back();
      const std::size_t n = std::min(bytes.size(), kBlockBytes - block.size());
      block.append(bytes.substr(0, n));
      bytes.remove_prefix(n);
    }
  }
  return {};
}

Error Input_file::read(std::string_view& bytes) {
  if (at_ < held_.size()) {
    bytes = held_.substr(at_, piece_);
    at_ += bytes.size();
    return {};
  }
  if (next_block_ < holding_.size()) {
    bytes = holding_[next_block_++];
    return {};
  }
  bytes = {};
  if (whole_) return {};
  return read_file(bytes);
}

Error Input_file::read_file(std::string_view& bytes) {
  for (;;) {
    const ssize_t n = ::read(fd_, block_.get(), kBlockBytes);
    if (n >= 0) {
      bytes = {block_.get(), static_cast<std::size_t>(n)};
      return {};
    }
    if (errno != EINTR) return failure();
  }
}

Error Input_file::start_over() {
  at_ = 0;
  next_block_ = 0;
  if (whole_) return {};
  if (::lseek(fd_, static_cast<off_t>(start_), SEEK_SET) < 0) return failure();
  return {};
}
