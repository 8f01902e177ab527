// What the fuzz targets share: reporting a failed property. The message names the property and
// shows the input with every byte outside printable ASCII as \xHH, then the process aborts, so
// that libFuzzer saves the input as a crash file.
#ifndef KARVESTO2INV_FUZZ_PROPERTY_H_
#define KARVESTO2INV_FUZZ_PROPERTY_H_

#include <cstdio>
#include <cstdlib>
#include <string_view>

// Writes `bytes` to standard error in double quotes, escaping everything but printable ASCII.
inline void print_bytes(std::string_view bytes) {
  std::fputc('"', stderr);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
      std::fputc(byte, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", byte);
    }
  }
  std::fputc('"', stderr);
}

// Reports that `property` does not hold for `input` (with one more labelled text, if given) and
// aborts.
[[noreturn]] inline void violated(const char* property, std::string_view input,
                                  const char* label = nullptr, std::string_view detail = {}) {
  std::fprintf(stderr, "\nPROPERTY VIOLATED: %s\n  input (%zu bytes): ", property, input.size());
  print_bytes(input);
  if (label != nullptr) {
    std::fprintf(stderr, "\n  %s (%zu bytes): ", label, detail.size());
    print_bytes(detail);
  }
  std::fputc('\n', stderr);
  std::abort();
}

#endif  // KARVESTO2INV_FUZZ_PROPERTY_H_
