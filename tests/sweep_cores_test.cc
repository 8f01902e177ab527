// The values of -core: typed rings in both forms, catalogue names, the whole catalogue, lists, and
// the errors, those of rings that cannot exist among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/materials/ring_catalogue.h"
#include "model/materials/ring_core.h"
#include "sweep/cores.h"

using karvesto::find_ring;
using karvesto::kRingCatalogue;
using karvesto::Ring_core;
using karvesto::Ring_fault;
using karvesto::ring_fault;

namespace {

std::vector<Ring_core> rings_of(const Cores& cores) {
  std::vector<Ring_core> rings;
  for (std::uint64_t i = 0; i < cores.count(); ++i) rings.push_back(cores.ring(i));
  return rings;
}

TEST(Cores, ReadsTypedRingsNamesAndListsInOrder) {
  Cores cores;
  ASSERT_FALSE(read_cores("40/24/15,T 10/6/3,0x1p3/4/2.5,40/24/15", cores));
  const std::vector<Ring_core> rings = rings_of(cores);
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

// Each "all" is the whole catalogue in its order, between the rings around it.
TEST(Cores, AllIsTheWholeCatalogueInItsOrder) {
  Cores cores;
  ASSERT_FALSE(read_cores("12/6/4,all,T 10/6/3,all", cores));
  const std::uint64_t n = kRingCatalogue.size();
  ASSERT_EQ(cores.count(), 2 + 2 * n);
  EXPECT_EQ(cores.ring(0).name, "12/6/4");
  EXPECT_EQ(&cores.ring(1), &kRingCatalogue.front());
  EXPECT_EQ(&cores.ring(n), &kRingCatalogue.back());
  EXPECT_EQ(cores.ring(n + 1).name, "T 10/6/3");
  EXPECT_EQ(&cores.ring(n + 2), &kRingCatalogue.front());
  EXPECT_EQ(&cores.ring(2 * n + 1), &kRingCatalogue.back());
}

// Rings as engineers write them: the crossed form with or without К (Cyrillic or Latin, either
// case), crosses х, x or × (as the page shows a ring in Russian), blanks or none, a decimal comma,
// the unit мм or mm; the slash form with blanks, a decimal comma and the unit too.
TEST(Cores, ReadsRingsAsEngineersWriteThem) {
  struct Case {
    const char* text;
    double od, id, h;
  };
  const Case cases[] = {
      {"К40х24х16", 40, 24, 16},     {"к40х24х16", 40, 24, 16},    {"K40x24x16", 40, 24, 16},
      {"k40X24X16", 40, 24, 16},     {"К40Х24Х16", 40, 24, 16},    {"К 40 х 24 х 16", 40, 24, 16},
      {" К40 x 24х16 ", 40, 24, 16}, {"К40х24x16", 40, 24, 16},    {"К1.5х0.5х1e1", 1.5, 0.5, 10},
      {"К40×24×16", 40, 24, 16},     {"40х24х16", 40, 24, 16},     {"40x24x16", 40, 24, 16},
      {"40 × 24 × 16", 40, 24, 16},  {"К16х10х4,5", 16, 10, 4.5},  {"К16×10×4,5", 16, 10, 4.5},
      {"16,5х10х4", 16.5, 10, 4},    {"40/24/16 мм", 40, 24, 16},  {"40/24/16мм", 40, 24, 16},
      {"40/24/16 mm", 40, 24, 16},   {"К40х24х16 мм", 40, 24, 16}, {"40 / 24 / 16", 40, 24, 16},
      {"16/10/4,5", 16, 10, 4.5},    {"0x1p3/4/2.5", 8, 4, 2.5},   {"10/6/3mm", 10, 6, 3},
  };
  for (const Case& c : cases) {
    Ring_core ring{};
    ASSERT_FALSE(read_ring(c.text, ring)) << c.text;
    EXPECT_EQ(ring.name, c.text);
    EXPECT_EQ(ring.od_mm, c.od) << c.text;
    EXPECT_EQ(ring.id_mm, c.id) << c.text;
    EXPECT_EQ(ring.h_mm, c.h) << c.text;
  }
}

// In a list, a "," between digits is a decimal comma unless what follows is an item of its own.
TEST(Cores, ADecimalCommaInAList) {
  Cores cores;
  ASSERT_FALSE(read_cores("16,5/10/4,К16х10х4,5,40/24/16,5,К16х10х4,5х3х2,16/10/4,20/10/5", cores));
  const std::vector<Ring_core> rings = rings_of(cores);
  ASSERT_EQ(rings.size(), 7u);
  const char* names[] = {"16,5/10/4", "К16х10х4,5", "40/24/16,5", "К16х10х4",
                         "5х3х2",     "16/10/4",    "20/10/5"};
  const double heights[] = {4, 4.5, 16.5, 4, 2, 4, 5};
  for (std::size_t i = 0; i < rings.size(); ++i) {
    EXPECT_EQ(rings[i].name, names[i]);
    EXPECT_EQ(rings[i].h_mm, heights[i]) << names[i];
  }
}

TEST(Cores, RejectsWhatIsNotARingOrCannotExist) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string not_a_ring =
      "not a ring: a name of the catalogue (T 40/24/16), or OD/ID/H in mm as 40/24/16, 40х24х16, "
      "К40×24×16, К16х10х4,5 or 40/24/16 мм";
  const Case cases[] = {
      {"", "empty item"},
      {"T 10/6/3,", "empty item"},
      {",T 10/6/3", "empty item"},
      {"T 10/6/3,,all", "empty item"},
      {"T 10/6/9", not_a_ring},
      {"t 10/6/3", not_a_ring},
      {"10/6", not_a_ring},
      {"10/6/3/1", not_a_ring},
      {"10/6/3 cm", not_a_ring},
      {"10/6/3 мм мм", not_a_ring},
      {"10//3", not_a_ring},
      {"ALL", not_a_ring},
      {"x\n/1/1", not_a_ring},
      {"К40х24", not_a_ring},
      {"К40х24х16х1", not_a_ring},
      {"Ж40х24х16", not_a_ring},
      {"К40хх16", not_a_ring},
      {"КК40х24х16", not_a_ring},
      {"К40*24*16", not_a_ring},
      {"К16х10х4,,5", "empty item"},
      {"К16х10х4.5,5", "\"5\": " + not_a_ring},  // "4.5,5" is no number: two items
      {"К0x10х4х2", not_a_ring},                 // sizes of this form are decimal
      {"1e999/6/3", "value out of range"},
      // Rings that cannot exist.
      {"10/12/5", "ID must be below OD"},
      {"10/10/5", "ID must be below OD"},
      {"К10х12х5", "ID must be below OD"},
      {"10/6/0", "sizes must be above zero"},
      {"10/-6/3", "sizes must be above zero"},
      {"0/0/0", "sizes must be above zero"},
      {"10/6/-0", "sizes must be above zero"},
      {"inf/6/3", "sizes must be finite"},
      {"-1/inf/nan", "sizes must be finite"},
      {"10/6/nan", "sizes must be finite"},
      // Sizes whose section overflows (1e308 / 2 × 1e308) or vanishes.
      {"1e308/1e-308/1e308", "sizes must be from 0.001 to 1000000 mm"},
      {"1000000.1/24/16", "sizes must be from 0.001 to 1000000 mm"},
      {"40/24/0.0009", "sizes must be from 0.001 to 1000000 mm"},
      {"1e-300/0.5e-300/1e-300", "sizes must be from 0.001 to 1000000 mm"},
      // In a list, the reason names its item.
      {"40/24/15,T 10/6/9", "\"T 10/6/9\": " + not_a_ring},
      {"all,10/12/5", "\"10/12/5\": ID must be below OD"},
      {"1e999/6/3,all", "\"1e999/6/3\": value out of range"},
      {"К10х16х4,5,all", "\"К10х16х4,5\": ID must be below OD"},
  };
  for (const Case& c : cases) {
    Cores cores;
    EXPECT_EQ(read_cores(c.text, cores).message, c.message) << c.text;
  }
  // The rings at the ends of the range can exist.
  for (const char* text : {"1000000/0.001/1000000", "0.0010000000000000002/0.001/0.001"}) {
    Ring_core ring{};
    EXPECT_FALSE(read_ring(text, ring)) << text;
  }
}

// A name of the data file that contradicts its ring's sizes still finds the ring.
TEST(Cores, TheDataFilesNameFindsItsRing) {
  Ring_core ring{};
  ASSERT_FALSE(read_ring("T 104/20/80", ring));
  EXPECT_EQ(ring.name, "T 104/80/20");
  EXPECT_EQ(ring.id_mm, 80);
}

// A refused ring that reads holds its sizes, so its fault can be asked of it; a text that is no
// ring leaves the ring as it was.
TEST(Cores, ARefusedRingHoldsTheSizesItRead) {
  struct Case {
    const char* text;
    Ring_fault fault;
  };
  const Case cases[] = {{"10/12/5", Ring_fault::hole_too_big},
                        {"К40х24х0", Ring_fault::not_positive},
                        {"40/24/inf", Ring_fault::not_finite},
                        {"1e308/1e-308/1e308", Ring_fault::out_of_scale}};
  for (const Case& c : cases) {
    Ring_core ring{{}, 2, 1, 1};
    EXPECT_TRUE(read_ring(c.text, ring)) << c.text;
    EXPECT_EQ(ring_fault(ring), c.fault) << c.text;
  }
  Ring_core untouched{{}, 2, 1, 1};
  EXPECT_TRUE(read_ring("40/24", untouched));
  EXPECT_EQ(untouched.od_mm, 2);
  EXPECT_EQ(untouched.id_mm, 1);
  EXPECT_EQ(untouched.h_mm, 1);
}

// One ring is read as -core reads its text: a text -core refuses is refused with -core's reason, a
// list of rings or all with its own; a ring -core takes is the same ring, sizes and name.
TEST(Cores, OneRingIsReadAsCoreReadsIt) {
  const char* const refused[] = {"40/24/,16",   "40/,24/16",  "40/24/16,", "40,/24/16",
                                 ",40/24/16",   "К16х10х4,",  "16,х10х4",  "40/24/16, мм",
                                 "40,50/24/16", "40/24/16,,", "40/24",     "10/12/5,40/24/16"};
  for (const char* text : refused) {
    Cores cores;
    const Error theirs = read_cores(text, cores);
    ASSERT_TRUE(theirs) << text;
    Ring_core ring{{}, 2, 1, 1};
    EXPECT_EQ(read_one_ring(text, ring).message, theirs.message) << text;
  }
  const std::string not_one = "not one ring: a list of rings (items separated by \",\") or all";
  for (const char* text : {"all", "T 10/6/3,T 40/24/16", "40/24/16,20/10/5", "К16х10х4,5х3х2"}) {
    Cores cores;
    ASSERT_FALSE(read_cores(text, cores)) << text;
    Ring_core ring{{}, 2, 1, 1};
    EXPECT_EQ(read_one_ring(text, ring).message, not_one) << text;
    EXPECT_EQ(ring_fault(ring), Ring_fault::none) << text;
  }
  for (const char* text :
       {"40/24/16", "T 40/24/16", "К16х10х4,5", "16,5/10/4", "40/24,5/16,5 мм", "T 104/20/80"}) {
    Cores cores;
    ASSERT_FALSE(read_cores(text, cores)) << text;
    ASSERT_EQ(cores.count(), 1u) << text;
    Ring_core ring{};
    ASSERT_FALSE(read_one_ring(text, ring)) << text;
    EXPECT_EQ(ring.name, cores.ring(0).name) << text;
    EXPECT_EQ(ring.od_mm, cores.ring(0).od_mm) << text;
    EXPECT_EQ(ring.id_mm, cores.ring(0).id_mm) << text;
    EXPECT_EQ(ring.h_mm, cores.ring(0).h_mm) << text;
  }
  // The item refused in a list holds its sizes, so its fault can be asked of it.
  Ring_core ring{{}, 2, 1, 1};
  EXPECT_EQ(read_one_ring("all,40/24/nan", ring).message, "\"40/24/nan\": sizes must be finite");
  EXPECT_EQ(ring_fault(ring), Ring_fault::not_finite);
}

}  // namespace
