#include "sweep/shown.h"

#include "options/quote.h"

namespace {

// The first kShownBytes bytes of `text` or fewer, ending before a UTF-8 continuation byte.
// REQUIRES: text.size() > kShownBytes.
std::string_view cut(std::string_view text) {
  std::size_t end = kShownBytes;
  // A continuation byte is 10xxxxxx; a character has at most three of them.
  for (int back = 0; back < 3 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80; ++back) {
    --end;
  }
  return text.substr(0, end);
}

}  // namespace

std::string shown_value(std::string_view text) {
  if (text.size() <= kShownBytes) return quote(text);
  return quote(cut(text)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string shown_name(std::string_view text) {
  if (text.size() > kShownBytes) return shown_value(text);
  std::string quoted = quote(text);
  if (!text.empty() && quoted.size() == text.size() + 2) return std::string(text);
  return quoted;
}

std::string shown_start(std::string_view text) {
  return quote(text.size() <= kShownBytes ? text : cut(text)) + "...";
}
