// Texts joined while compiling, for a usage line made from a table: the pieces a constexpr
// function returns, copied into one array of characters that lives as long as the program.
//
//   inline constexpr auto kText = joined_text([] { return std::array<std::string_view, 3>{
//       "a", "|", "b"}; });
//   kText.view()  // "a|b"
#ifndef KARVESTO2INV_OPTIONS_JOINED_TEXT_H_
#define KARVESTO2INV_OPTIONS_JOINED_TEXT_H_

#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t N>
struct Joined_text {
  std::array<char, N> bytes;
  constexpr std::string_view view() const { return {bytes.data(), N}; }
};

// The pieces `Pieces{}()` returns, one after another. `Pieces` is a lambda without captures.
template <class Pieces>
consteval auto joined_text(Pieces) {
  constexpr auto pieces = Pieces{}();
  constexpr std::size_t size = [&] {
    std::size_t n = 0;
    for (const std::string_view piece : pieces) n += piece.size();
    return n;
  }();
  Joined_text<size> text{};
  std::size_t at = 0;
  for (const std::string_view piece : pieces) {
    for (const char c : piece) text.bytes[at++] = c;
  }
  return text;
}

// The pieces of a list of K texts read by `text` from `rows`: each after the one before with
// `separator`, the last with `last` ("a, b or c"); `head` before them all.
template <class Row, std::size_t K>
constexpr std::array<std::string_view, 2 * K> list_pieces(const std::array<Row, K>& rows,
                                                          std::string_view Row::*text,
                                                          std::string_view head,
                                                          std::string_view separator,
                                                          std::string_view last) {
  std::array<std::string_view, 2 * K> pieces{};
  for (std::size_t i = 0; i < K; ++i) {
    pieces[2 * i] = i == 0 ? head : i + 1 == K ? last : separator;
    pieces[2 * i + 1] = rows[i].*text;
  }
  return pieces;
}

#endif  // KARVESTO2INV_OPTIONS_JOINED_TEXT_H_
