// Names of parameterised test cases, made from what a case holds, so that a case keeps its name
// however the cases around it are added, removed or moved.
//
// spelled_case(pieces) spells the pieces (a case's arguments, its text) in the characters a test
// name may hold: each piece's letters and digits as they are, every run of other bytes as one "_",
// the pieces joined by "_", leading and trailing "_" dropped, cut to kMaxCaseName characters:
//   {"-b", "1.5"}  b_1_5      {"-in", "-"} and "f\n1"  in_f_1      {"-5"}  n5      {}  none
// Different cases can spell alike ("-b=1" and "-b 1"). Case_names names each case of a table by
// its spelling, and the cases whose spellings meet in the table by their spelling cut shorter
// and six hexadecimal digits of a hash of the whole content: so the names are unique, and a name
// changes only when a case of the same spelling is added or removed, never with a case's place.
#ifndef KARVESTO2INV_TESTS_CASE_NAME_H_
#define KARVESTO2INV_TESTS_CASE_NAME_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// At most 36 characters: the longest instantiation and test names (63 characters with the
// locale's prefix "ru_RU.") leave a whole test name within 100.
inline constexpr std::size_t kMaxCaseName = 36;

using Case_pieces = std::vector<std::string_view>;

inline std::string spelled_case(const Case_pieces& pieces, std::size_t most = kMaxCaseName) {
  if (pieces.empty()) return "none";
  const auto alnum = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  std::string spelled;
  for (const std::string_view piece : pieces) {
    for (const char c : piece) {
      if (spelled.size() >= most) break;
      if (alnum(c)) {
        spelled.push_back(c);
      } else if (!spelled.empty() && spelled.back() != '_') {
        spelled.push_back('_');
      }
    }
    if (!spelled.empty() && spelled.back() != '_') spelled.push_back('_');
  }
  // A spelling that starts with a digit gets an "n" before it, so that no name looks like the
  // number of a case.
  if (!spelled.empty() && spelled[0] >= '0' && spelled[0] <= '9') spelled.insert(0, "n");
  spelled.resize(std::min(spelled.size(), most));
  while (!spelled.empty() && spelled.back() == '_') spelled.pop_back();
  return spelled.empty() ? "x" : spelled;
}

// Six hexadecimal digits of a hash of the pieces, each with its size so that no two lists of
// pieces run together alike.
inline std::string case_hash(const Case_pieces& pieces) {
  std::string content;
  for (const std::string_view piece : pieces) {
    content.append(std::to_string(piece.size())).append(":").append(piece);
  }
  char hash[8];
  std::snprintf(hash, sizeof hash, "%06zx", std::hash<std::string>{}(content)&0xffffff);
  return hash;
}

// The name generator of an instantiation over `table`, whose cases `pieces_of` spells. REQUIRES:
// `table` outlives the generator (a table of the test file).
template <class Case, class Pieces_of>
class Case_names {
 public:
  Case_names(const std::vector<Case>& table, Pieces_of pieces_of)
      : table_(&table), pieces_of_(std::move(pieces_of)) {}

  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    const Case_pieces own = pieces_of_(info.param);
    const std::string spelled = spelled_case(own);
    const auto alike = std::count_if(table_->begin(), table_->end(), [&](const Case& c) {
      return spelled_case(pieces_of_(c)) == spelled;
    });
    if (alike == 1) return spelled;
    const std::string shorter = spelled_case(own, kMaxCaseName - 7);
    return shorter + "_" + case_hash(own);
  }

 private:
  const std::vector<Case>* table_;
  Pieces_of pieces_of_;
};

#endif  // KARVESTO2INV_TESTS_CASE_NAME_H_
