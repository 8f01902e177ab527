// The values of -core: typed rings, catalogue names, the whole catalogue, lists, and the errors.
#include "sweep/cores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/ring_catalogue.h"

namespace {

TEST(Cores, ReadsTypedRingsNamesAndListsInOrder) {
  std::vector<Ring_core> rings;
  ASSERT_FALSE(read_cores("40/24/15,T 10/6/3,0x1p3/4/2.5,40/24/15", rings));
  ASSERT_EQ(rings.size(), 4u);
  EXPECT_EQ(rings[0].name, "40/24/15");
  EXPECT_EQ(rings[0].od_mm, 40);
  EXPECT_EQ(rings[0].id_mm, 24);
  EXPECT_EQ(rings[0].h_mm, 15);
  EXPECT_EQ(rings[1].name, "T 10/6/3");
  EXPECT_EQ(rings[1].od_mm, find_ring("T 10/6/3")->od_mm);
  EXPECT_EQ(rings[2].od_mm, 8);
  EXPECT_EQ(rings[2].h_mm, 2.5);
  EXPECT_EQ(rings[3].name, "40/24/15");
}

TEST(Cores, AllIsTheWholeCatalogueInItsOrder) {
  std::vector<Ring_core> rings;
  ASSERT_FALSE(read_cores("12/6/4,all", rings));
  ASSERT_EQ(rings.size(), 1 + kRingCatalogue.size());
  EXPECT_EQ(rings[1].name, kRingCatalogue.front().name);
  EXPECT_EQ(rings.back().name, kRingCatalogue.back().name);
}

// Sizes are inputs like any other: nothing is checked, odd values flow into the formulas.
TEST(Cores, OddSizesAreNotRejected) {
  std::vector<Ring_core> rings;
  ASSERT_FALSE(read_cores("10/20/0,-1/inf/nan", rings));
  EXPECT_EQ(rings[0].id_mm, 20);
  EXPECT_TRUE(std::isinf(rings[1].id_mm));
  EXPECT_TRUE(std::isnan(rings[1].h_mm));
}

TEST(Cores, RejectsWhatIsNeitherANameNorThreeSizes) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"", "empty item"},
      {"T 10/6/3,", "empty item"},
      {",T 10/6/3", "empty item"},
      {"T 10/6/3,,all", "empty item"},
      {"T 10/6/9", "\"T 10/6/9\" is neither a ring of the catalogue nor OD/ID/H"},
      {"t 10/6/3", "\"t 10/6/3\" is neither a ring of the catalogue nor OD/ID/H"},
      {"10/6", "\"10/6\" is neither a ring of the catalogue nor OD/ID/H"},
      {"10/6/3/1", "\"10/6/3/1\" is neither a ring of the catalogue nor OD/ID/H"},
      {"10/6/3mm", "\"10/6/3mm\" is neither a ring of the catalogue nor OD/ID/H"},
      {"10//3", "\"10//3\" is neither a ring of the catalogue nor OD/ID/H"},
      {"ALL", "\"ALL\" is neither a ring of the catalogue nor OD/ID/H"},
      {"1e999/6/3", "OD/ID/H: value out of range"},
      {"x\n/1/1", "\"x\\n/1/1\" is neither a ring of the catalogue nor OD/ID/H"},
  };
  for (const Case& c : cases) {
    std::vector<Ring_core> rings;
    EXPECT_EQ(read_cores(c.text, rings).message, c.message) << c.text;
  }
}

}  // namespace
