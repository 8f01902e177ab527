// The values of -material: names of the table, the whole table, lists with repeats, in order
// (their messages are tested on the real binary, in sweep_build_test.cc).
#include <gtest/gtest.h>

#include <cstdint>

#include "model/materials/ferrite.h"
#include "sweep/materials.h"

using karvesto::find_ferrite;
using karvesto::kFerrites;

namespace {

// Each "all" is the whole table in its order, between the ferrites around it; a name may repeat.
TEST(Materials, NamesAndTheWholeTableInTheOrderWritten) {
  Materials materials;
  ASSERT_FALSE(read_materials("3C90,all,N87,all,3C90", materials));
  const std::uint64_t n = kFerrites.size();
  ASSERT_EQ(materials.count(), 3 + 2 * n);
  EXPECT_EQ(materials.name(0), "3C90");
  EXPECT_EQ(materials.name(1).data(), kFerrites.front().name.data());
  EXPECT_EQ(materials.name(n), kFerrites.back().name);
  EXPECT_EQ(materials.name(n + 1), "N87");
  EXPECT_EQ(materials.name(n + 2), kFerrites.front().name);
  EXPECT_EQ(materials.name(2 * n + 1), kFerrites.back().name);
  EXPECT_EQ(materials.name(2 * n + 2), "3C90");
  // The names are the table's own, not views of the text read.
  EXPECT_EQ(materials.name(0).data(), find_ferrite("3C90")->name.data());
}

}  // namespace
