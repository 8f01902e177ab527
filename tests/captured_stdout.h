// A test fixture piece: while it lives, standard output goes to an anonymous file, and text()
// returns what has been written so far. Lets a test check that code writes nothing there.
#ifndef KARVESTO2INV_TESTS_CAPTURED_STDOUT_H_
#define KARVESTO2INV_TESTS_CAPTURED_STDOUT_H_

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// Everything the file open at `fd` holds, read from its start without moving its offset.
inline std::string file_text(int fd) {
  std::string bytes;
  char buffer[4096];
  off_t offset = 0;
  for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, offset)) > 0; offset += n) {
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

class Captured_stdout {
 public:
  Captured_stdout() : saved_(::dup(STDOUT_FILENO)), file_(::memfd_create("stdout", 0)) {
    if (saved_ < 0 || file_ < 0 || ::dup2(file_, STDOUT_FILENO) < 0) std::abort();
  }
  ~Captured_stdout() {
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    ::close(file_);
  }
  Captured_stdout(const Captured_stdout&) = delete;
  Captured_stdout& operator=(const Captured_stdout&) = delete;

  std::string text() const { return file_text(file_); }

 private:
  int saved_;
  int file_;
};

#endif  // KARVESTO2INV_TESTS_CAPTURED_STDOUT_H_
