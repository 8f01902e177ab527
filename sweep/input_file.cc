/*
 * Reads bytes from a descriptor or from memory behind one read(). Held bytes are given first, and
 * the descriptor is used only once they run out and the whole file is not held. open() decides
 * whether the file can seek back, and hold() can make up for it by keeping the bytes.
 */
#include "sweep/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "sweep/shown.h"

InputFile::~InputFile() {
  if (close_) ::close(fd_);
}

Error InputFile::failure() const {
  const int error = errno;  // before anything below can change it
  return Error(ErrorCode::cannot_read, "cannot read " + name_ + ": " + std::strerror(error));
}

Error InputFile::open(std::string_view path) {
  if (path == "-") {
    fd_ = STDIN_FILENO;
  } else {
    name_ = shown_name(path);
    fd_ = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return failure();
    close_ = true;
  }
  struct stat status;
  if (::fstat(fd_, &status) != 0) return failure();
  if (S_ISREG(status.st_mode)) {
    // Standard input may arrive already partly read, so its current offset is kept as the start.
    // If lseek fails, the file counts as readable once.
    start_ = ::lseek(fd_, 0, SEEK_CUR);
    regular_ = start_ >= 0;
  }
  block_.reset(new char[kBlockBytes]);
  return {};
}

Error InputFile::hold(std::size_t limit) {
  if (regular_ || whole_) return {};
  for (;;) {
    std::string_view bytes;
    if (Error error = read(bytes)) return error;
    if (bytes.empty()) {
      whole_ = true;
      break;
    }
    // Memory follows what was read: the room doubles as it fills, but never beyond the bound and
    // one read, which is all that holding can need.
    if (holding_.size() + bytes.size() > holding_.capacity()) {
      holding_.reserve(std::min(std::max(2 * holding_.capacity(), holding_.size() + bytes.size()),
                                limit + kBlockBytes));
    }
    holding_.insert(holding_.end(), bytes.begin(), bytes.end());
    // Exactly `limit` bytes do not stop the loop: the next read may find the end, and then the
    // file is held whole.
    if (holding_.size() > limit) break;
  }
  // Set only after the loop: until then held_ is empty, which makes read() use the descriptor, and
  // growing holding_ would leave a view dangling.
  held_ = {holding_.data(), holding_.size()};
  return {};
}

Error InputFile::read(std::string_view& bytes) {
  if (at_ < held_.size()) {
    bytes = held_.substr(at_, piece_);
    at_ += bytes.size();
    return {};
  }
  bytes = {};
  if (whole_) return {};
  for (;;) {
    const ssize_t n = ::read(fd_, block_.get(), kBlockBytes);
    if (n >= 0) {
      bytes = {block_.get(), static_cast<std::size_t>(n)};
      return {};
    }
    // A read interrupted by a signal before it got any bytes is tried again.
    if (errno != EINTR) return failure();
  }
}

Error InputFile::start_over() {
  at_ = 0;
  if (whole_) return {};
  if (::lseek(fd_, static_cast<off_t>(start_), SEEK_SET) < 0) return failure();
  return {};
}
