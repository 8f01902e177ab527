#include "sweep/input_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

InputFile read_input_file(std::string_view path) {
  InputFile file;
  const bool standard_input = path == "-";
  std::FILE* stream = standard_input ? stdin : std::fopen(std::string(path).c_str(), "rb");
  if (stream == nullptr) {
    file.error = std::strerror(errno);
    return file;
  }
  char block[65536];
  for (;;) {
    const std::size_t n = std::fread(block, 1, sizeof block, stream);
    file.text.append(block, n);
    if (n < sizeof block) break;
  }
  if (std::ferror(stream)) file.error = std::strerror(errno);
  if (!standard_input) std::fclose(stream);
  return file;
}

std::string_view input_file_name(std::string_view path) { return path == "-" ? "<stdin>" : path; }
