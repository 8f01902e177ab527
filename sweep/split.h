// The pieces of a text between separators: split("a,,b", ',') is {"a", "", "b"}; an empty text is
// one empty piece, and a separator at either end gives an empty piece there. The pieces are views
// of the text. The one way the sweep cuts its lists (A,B,C), ranges (FROM:TO:STEP), ring sizes
// (OD/ID/H) and column names.
#ifndef KARVESTO2INV_SWEEP_SPLIT_H_
#define KARVESTO2INV_SWEEP_SPLIT_H_

#include <cstddef>
#include <string_view>
#include <vector>

inline std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

#endif  // KARVESTO2INV_SWEEP_SPLIT_H_
