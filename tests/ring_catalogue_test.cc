// The ring catalogue compiled into the model is data/ring-cores.csv, row by row, and its lookup.
#include "model/materials/ring_catalogue.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

static_assert(kRingCatalogue.size() == 434);
static_assert(find_ring("T 2.5/1.5/1") == &kRingCatalogue[0]);
static_assert(find_ring("no such ring") == nullptr);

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
    std::vector<std::string> fields(1);
    for (char c : line) {
      if (c == ',') {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    EXPECT_EQ(fields.size(), 4u) << line;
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
    EXPECT_TRUE(kRingCatalogue[i].name.starts_with(rows[i].name));
    EXPECT_EQ(kRingCatalogue[i].od_mm, rows[i].od);
    EXPECT_EQ(kRingCatalogue[i].id_mm, rows[i].id);
    EXPECT_EQ(kRingCatalogue[i].h_mm, rows[i].h);
    EXPECT_GT(rows[i].id, 0);
    EXPECT_GT(rows[i].od, rows[i].id);
    EXPECT_GT(rows[i].h, 0);
  }
}

// Every name is unique and finds its row; the file's one name shared by two rings gives the
// second "~2".
TEST(RingCatalogue, EveryNameIsUniqueAndFindsItsRow) {
  const std::vector<Row> rows = read_csv();
  ASSERT_EQ(rows.size(), kRingCatalogue.size());
  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Ring_core& ring = kRingCatalogue[i];
    const int k = ++seen[rows[i].name];
    EXPECT_EQ(ring.name, k == 1 ? rows[i].name : rows[i].name + "~" + std::to_string(k));
    EXPECT_EQ(find_ring(ring.name), &ring) << ring.name;
  }
  EXPECT_EQ(find_ring("T 76/38/13.6")->od_mm, 75.65);
  EXPECT_EQ(find_ring("T 76/38/13.6~2")->od_mm, 75.85);
  EXPECT_EQ(find_ring("T 76/38/13.6~3"), nullptr);
  EXPECT_EQ(find_ring("t 2.5/1.5/1"), nullptr);
  EXPECT_EQ(find_ring("T 2.5/1.5/1 "), nullptr);
  EXPECT_EQ(find_ring(""), nullptr);
}

}  // namespace
