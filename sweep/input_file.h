// Reading the whole of the -in FILE: a path, or "-" for standard input.
#ifndef KARVESTO2INV_SWEEP_INPUT_FILE_H_
#define KARVESTO2INV_SWEEP_INPUT_FILE_H_

#include <string>
#include <string_view>

struct InputFile {
  std::string text;
  std::string error;  // empty when read; else the reason, e.g. "No such file or directory"
};

InputFile read_input_file(std::string_view path);

// The name a message gives the file: the path, or "<stdin>" for "-".
std::string_view input_file_name(std::string_view path);

#endif  // KARVESTO2INV_SWEEP_INPUT_FILE_H_
