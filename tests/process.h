// Running the real karvesto2inv binary from a test, with control over how its standard streams and
// signals are set up, and capturing what a user would see: both streams and how it ended.
#ifndef KARVESTO2INV_TESTS_PROCESS_H_
#define KARVESTO2INV_TESTS_PROCESS_H_

#include <optional>
#include <string>
#include <vector>

// How the child's standard output is connected.
enum class Stdout {
  pipe,              // an ordinary pipe, read to the end
  dev_full,          // /dev/full: every write fails with ENOSPC
  closed,            // descriptor 1 closed: every write fails with EBADF
  reader_gone,       // a pipe whose reading end is closed before the child starts
  slow_nonblocking,  // a non-blocking pipe, nearly full at the start, drained slowly
  reader_leaves,     // a pipe read up to `read_limit` bytes, then closed
};

struct Process_options {
  Stdout out = Stdout::pipe;
  bool stderr_closed = false;
  bool stderr_terminal = false;   // standard error is a pseudo-terminal (raw), read to the end
  bool sigpipe_ignored = false;   // the child starts with SIGPIPE ignored
  bool no_arguments = false;      // argv is empty: not even a program name
  std::size_t read_limit = 0;     // for Stdout::reader_leaves: report bytes read before leaving
  std::optional<std::string> in;  // standard input: these bytes (at most 64 KiB), else inherited
};

struct Process_result {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or -1 when ended by a signal
  int signal = 0;   // the signal that ended it, or 0
};

// Runs the binary with `args` (args[0] is the program name as the child receives it).
Process_result run_binary(const std::vector<std::string>& args,
                          const Process_options& options = {});

// The same for the program at `path`.
Process_result run_program(const std::string& path, const std::vector<std::string>& args,
                           const Process_options& options = {});

// The path of the built binary under test.
const char* binary_path();

// Reads a file of the test data folder.
std::string read_test_data(const std::string& name);

#endif  // KARVESTO2INV_TESTS_PROCESS_H_
