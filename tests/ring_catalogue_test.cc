// The ring catalogue compiled into the model is data/ring-cores.csv, row by row, and its lookup.
#include "model/materials/ring_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using karvesto::find_ring;
using karvesto::kRingAliases;
using karvesto::kRingCatalogue;
using karvesto::Ring_core;

namespace {

// Ties the compiled-in ring table to its CSV source and checks the lookup by name. The assertions
// here run at compile time, so a wrong row count or a broken basic lookup stops the build before a
// test runs. At run time both tests read the CSV afresh and walk it in step with the table by
// index, so row order matters as much as content. The second test also parses the sizes out of
// each name and compares them with the ring, which decides whether the file's name should have
// been kept or replaced.
static_assert(kRingCatalogue.size() == 434);
static_assert(find_ring("T 2.5/1.5/1") == &kRingCatalogue[0]);
static_assert(find_ring("no such ring") == nullptr);

// The whole text must be consumed, so a stray space or carriage return after the digits fails the
// test instead of being ignored.
double number(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

struct Row {
  std::string name;
  double od, id, h;
};

std::vector<Row> read_csv() {
  std::ifstream file(KARVESTO2INV_DATA "/ring-cores.csv");
  EXPECT_TRUE(file) << "cannot read " KARVESTO2INV_DATA "/ring-cores.csv";
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "name,od_mm,id_mm,h_mm");
  std::vector<Row> rows;
  while (std::getline(file, line)) {
    // Starting with one empty field keeps back() valid from the first character, and makes an
    // empty line count as one field, which the check below reports.
    std::vector<std::string> fields(1);
    for (char c : line) {
      if (c == ',') {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    EXPECT_EQ(fields.size(), 4u) << line;
    // The expectation above does not stop the function, so this skip keeps the indexing below
    // within bounds.
    if (fields.size() != 4) continue;
    rows.push_back({fields[0], number(fields[1]), number(fields[2]), number(fields[3])});
  }
  return rows;
}

TEST(RingCatalogue, IsTheFileRowByRow) {
  const std::vector<Row> rows = read_csv();
  ASSERT_EQ(rows.size(), 434u);
  ASSERT_EQ(kRingCatalogue.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(kRingCatalogue[i].od_mm, rows[i].od);
    EXPECT_EQ(kRingCatalogue[i].id_mm, rows[i].id);
    EXPECT_EQ(kRingCatalogue[i].h_mm, rows[i].h);
    EXPECT_GT(rows[i].id, 0);
    EXPECT_GT(rows[i].od, rows[i].id);
    EXPECT_GT(rows[i].h, 0);
  }
}

// The sizes a name "T A/B/C" gives.
Row named_sizes(std::string_view name) {
  EXPECT_TRUE(name.starts_with("T ")) << name;
  // Drops a "~2" suffix so that it is not parsed as part of the height; without a "~", find gives
  // npos and the whole name stays.
  name = name.substr(0, name.find('~'));
  std::vector<double> sizes;
  for (std::size_t at = 2; at <= name.size();) {
    const std::size_t end = std::min(name.find('/', at), name.size());
    sizes.push_back(number(std::string(name.substr(at, end - at))));
    at = end + 1;
  }
  EXPECT_EQ(sizes.size(), 3u) << name;
  // Keeps the three reads below in bounds even when the count was wrong.
  sizes.resize(3);
  return {std::string(name), sizes[0], sizes[1], sizes[2]};
}

// Whether every size a name gives is within 5 % of the ring's.
bool agrees(const Row& named, const Ring_core& ring) {
  const double pairs[3][2] = {{named.od, ring.od_mm}, {named.id, ring.id_mm}, {named.h, ring.h_mm}};
  for (const auto& [a, b] : pairs) {
    // The 5 % test without a division: a height of 13 against 12 gives 20 × 1 > 12 and disagrees,
    // while 76 against 75.65 gives 7 and agrees.
    if (20 * std::abs(a - b) > b) return false;
  }
  return true;
}

// Every name follows its ring's sizes, is unique and finds its row; the file's one name shared by
// two rings gives the second "~2"; a name of the file that contradicts its ring's sizes is shown
// as the sizes are written, and still finds the ring.
TEST(RingCatalogue, EveryNameFollowsItsSizesIsUniqueAndFindsItsRow) {
  const std::vector<Row> rows = read_csv();
  ASSERT_EQ(rows.size(), kRingCatalogue.size());
  std::map<std::string, int> seen;
  std::size_t renamed = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Ring_core& ring = kRingCatalogue[i];
    SCOPED_TRACE(ring.name);
    EXPECT_TRUE(agrees(named_sizes(ring.name), ring));
    EXPECT_EQ(find_ring(ring.name), &ring);
    // Only non-null is required here, because a name shared by two rings finds just one of them.
    EXPECT_NE(find_ring(rows[i].name), nullptr) << rows[i].name;
    std::string name = rows[i].name;
    if (!agrees(named_sizes(name), ring)) {
      ++renamed;
      EXPECT_EQ(find_ring(name), &ring);
      name = named_sizes(ring.name).name;
    }
    // Counts in table order, after any renaming, so the first ring of a name stays plain and the
    // next must end in "~2".
    const int k = ++seen[name];
    EXPECT_EQ(ring.name, k == 1 ? name : name + "~" + std::to_string(k));
  }
  EXPECT_EQ(renamed, std::size(kRingAliases));
  // T 32/19/13 is 32 × 19 × 12 (H rounded up), T 104/20/80 104 × 80 × 20 (ID and H swapped).
  struct Renamed {
    const char* file_name;
    const char* name;
  };
  for (const auto& [file_name, name] :
       {Renamed{"T 32/19/13", "T 32/19/12"}, Renamed{"T 36/21/12", "T 36.7/21.54/11.35"},
        Renamed{"T 51/13/31", "T 51/31/13"}, Renamed{"T 62/13/39", "T 62.5/39/13.5"},
        Renamed{"T 72/20/48", "T 72/48/20"}, Renamed{"T 80/20/50", "T 80/50/20"},
        Renamed{"T 96/20/70", "T 96/70/20"}, Renamed{"T 104/20/80", "T 104/80/20"}}) {
    // Without this check, two failed lookups would compare equal below and pass.
    ASSERT_NE(find_ring(name), nullptr) << name;
    EXPECT_EQ(find_ring(file_name), find_ring(name)) << file_name;
  }
  EXPECT_EQ(find_ring("T 32/19/12")->h_mm, 12);
  EXPECT_EQ(find_ring("T 104/80/20")->id_mm, 80);
  EXPECT_EQ(find_ring("T 76/38/13.6")->od_mm, 75.65);
  EXPECT_EQ(find_ring("T 76/38/13.6~2")->od_mm, 75.85);
  EXPECT_EQ(find_ring("T 76/38/13.6~3"), nullptr);
  EXPECT_EQ(find_ring("t 2.5/1.5/1"), nullptr);
  EXPECT_EQ(find_ring("T 2.5/1.5/1 "), nullptr);
  EXPECT_EQ(find_ring(""), nullptr);
}

}  // namespace
