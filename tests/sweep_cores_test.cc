// The values of -core: typed rings in both forms, catalogue names, the whole catalogue, lists, and
// the errors, those of rings that cannot exist among them.
#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "model/materials/ring_catalogue.h"
#include "model/materials/ring_core.h"
#include "sweep/cores.h"

using karvesto::find_ring;
using karvesto::find_ring_sized;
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

// Each "all" is the whole catalogue smallest first (by OD, then ID, then H), between the rings
// around it; the catalogue itself keeps the data file's order (T 40/24/16 before T 40/24/14.5).
TEST(Cores, AllIsTheWholeCatalogueSmallestFirst) {
  Cores cores;
  ASSERT_FALSE(read_cores("12/6/4,all,T 10/6/3,all", cores));
  const std::uint64_t n = kRingCatalogue.size();
  ASSERT_EQ(cores.count(), 2 + 2 * n);
  EXPECT_EQ(cores.ring(0).name, "12/6/4");
  EXPECT_EQ(cores.ring(n + 1).name, "T 10/6/3");
  const auto sizes = [](const Ring_core& r) { return std::tuple(r.od_mm, r.id_mm, r.h_mm); };
  for (const std::uint64_t begin : {std::uint64_t{1}, n + 2}) {
    std::set<const Ring_core*> seen;
    for (std::uint64_t i = begin; i < begin + n; ++i) {
      const Ring_core& ring = cores.ring(i);
      ASSERT_GE(&ring, kRingCatalogue.data());
      ASSERT_LT(&ring, kRingCatalogue.data() + n);
      seen.insert(&ring);
      if (i > begin) {
        EXPECT_LT(sizes(cores.ring(i - 1)), sizes(ring)) << ring.name;
      }
    }
    EXPECT_EQ(seen.size(), n);
  }
  EXPECT_EQ(cores.ring(1).name, "T 1.78/0.89/0.76");
  EXPECT_EQ(cores.ring(n).name, "T 202/153/25");
  EXPECT_LT(find_ring("T 40/24/16"), find_ring("T 40/24/14.5"));
  std::vector<std::string_view> forties;
  for (std::uint64_t i = 1; i <= n; ++i) {
    if (cores.ring(i).name.starts_with("T 40/24/")) forties.push_back(cores.ring(i).name);
  }
  // By the sizes, not the names: T 40/24/18.0 is 39.88 × 24.13 × 18.03.
  EXPECT_EQ(forties, (std::vector<std::string_view>{"T 40/24/14.5", "T 40/24/18.0", "T 40/24/16"}));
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
      {"К40х24х15", 40, 24, 15},     {"к40х24х15", 40, 24, 15},    {"K40x24x15", 40, 24, 15},
      {"k40X24X15", 40, 24, 15},     {"К40Х24Х15", 40, 24, 15},    {"К 40 х 24 х 15", 40, 24, 15},
      {" К40 x 24х15 ", 40, 24, 15}, {"К40х24x15", 40, 24, 15},    {"К1.5х0.5х1e1", 1.5, 0.5, 10},
      {"К40×24×15", 40, 24, 15},     {"40х24х15", 40, 24, 15},     {"40x24x15", 40, 24, 15},
      {"40 × 24 × 15", 40, 24, 15},  {"К16х10х4,5", 16, 10, 4.5},  {"К16×10×4,5", 16, 10, 4.5},
      {"16,5х10х4", 16.5, 10, 4},    {"40/24/15 мм", 40, 24, 15},  {"40/24/15мм", 40, 24, 15},
      {"40/24/15 mm", 40, 24, 15},   {"К40х24х15 мм", 40, 24, 15}, {"40 / 24 / 15", 40, 24, 15},
      {"16/10/4,5", 16, 10, 4.5},    {"0x1p3/4/2.5", 8, 4, 2.5},   {"10/6/3.5mm", 10, 6, 3.5},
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

// Sizes typed in any form that are exactly a catalogue ring's are that ring, named by the
// catalogue (its name a view of the catalogue's own); sizes a rounding step away are not.
TEST(Cores, TypedSizesOfACatalogueRingAreThatRing) {
  struct Case {
    const char* text;
    const char* ring;  // the catalogue's, or nullptr: the ring typed
  };
  const Case cases[] = {
      {"К40х24х16", "T 40/24/16"},
      {"К40×24×16", "T 40/24/16"},
      {"k 40 x 24 x 16", "T 40/24/16"},
      {"40х24х16", "T 40/24/16"},
      {"40/24/16", "T 40/24/16"},
      {"40/24/16 мм", "T 40/24/16"},
      {"0x1.4p5/24/16", "T 40/24/16"},
      {"40.0/24/1.6e1", "T 40/24/16"},
      {"39.88/24.13/14.48", "T 40/24/14.5"},
      {"К39,88х24,13х14,48", "T 40/24/14.5"},
      {"29.9/19/7.6", "T 29/19/7.6"},
      {"10/6/3mm", "T 10/6/3"},
      {"104/80/20", "T 104/80/20"},
      {"75.85/37.6/13.6", "T 76/38/13.6~2"},
      {"40/24/15", nullptr},
      {"40/16/24", nullptr},
      {"29/19/7.6", nullptr},  // the size T 29/19/7.6 names, not the one it has
      {"40/24/16.000000000000004", nullptr},
  };
  for (const Case& c : cases) {
    Ring_core ring{};
    ASSERT_FALSE(read_ring(c.text, ring)) << c.text;
    if (c.ring == nullptr) {
      EXPECT_EQ(ring.name, c.text);
      EXPECT_EQ(find_ring_sized(ring.od_mm, ring.id_mm, ring.h_mm), nullptr) << c.text;
      continue;
    }
    const Ring_core* named = find_ring(c.ring);
    ASSERT_NE(named, nullptr) << c.ring;
    EXPECT_EQ(ring.name.data(), named->name.data()) << c.text;
    EXPECT_EQ(ring.od_mm, named->od_mm) << c.text;
    EXPECT_EQ(ring.id_mm, named->id_mm) << c.text;
    EXPECT_EQ(ring.h_mm, named->h_mm) << c.text;
  }
  // Every ring of the catalogue typed by its sizes is itself.
  const auto digits = [](double x) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
  };
  for (const Ring_core& named : kRingCatalogue) {
    const std::string text =
        digits(named.od_mm) + "/" + digits(named.id_mm) + "/" + digits(named.h_mm);
    Ring_core ring{};
    ASSERT_FALSE(read_ring(text, ring)) << text;
    EXPECT_EQ(ring.name.data(), named.name.data()) << text;
  }
}

// A catalogue name with other blanks, or none, after its T, which may be the Cyrillic Т: the
// ring of that name. Only the catalogue's names read so.
TEST(Cores, ANameMayBeWrittenWithoutItsBlank) {
  struct Case {
    const char* text;
    const char* ring;
  };
  const Case cases[] = {
      {"T40/24/16", "T 40/24/16"},         {"Т40/24/16", "T 40/24/16"},
      {"T  40/24/16", "T 40/24/16"},       {"T 40 / 24 / 16", "T 40/24/16"},
      {" T40/24/16 ", "T 40/24/16"},       {"Т 40/24/14.5", "T 40/24/14.5"},
      {"T76/38/13.6~2", "T 76/38/13.6~2"}, {"T32/19/13", "T 32/19/12"},
      {"T104/20/80", "T 104/80/20"},
  };
  for (const Case& c : cases) {
    Ring_core ring{};
    ASSERT_FALSE(read_ring(c.text, ring)) << c.text;
    EXPECT_EQ(ring.name, c.ring) << c.text;
    EXPECT_EQ(&*find_ring(ring.name), find_ring(c.ring)) << c.text;
  }
  for (const char* text : {"T40/24/17", "t40/24/16", "т40/24/16", "T", "TT40/24/16", "T-40/24/16",
                           "T40x24x16", "T40/24/16 мм"}) {
    Ring_core ring{};
    EXPECT_TRUE(read_ring(text, ring)) << text;
  }
  // In a list, as an item of its own.
  Cores cores;
  ASSERT_FALSE(read_cores("T40/24/16,Т10/6/3", cores));
  ASSERT_EQ(cores.count(), 2u);
  EXPECT_EQ(cores.ring(0).name, "T 40/24/16");
  EXPECT_EQ(cores.ring(1).name, "T 10/6/3");
}

// The sizes of two rings alike find the first: the rule the catalogue's lookup keeps, though no
// two of its rings have the same sizes.
TEST(Cores, SizesOfTwoRingsFindTheFirst) {
  const Ring_core two[] = {{"A", 10, 6, 3}, {"B", 10, 6, 3}, {"C", 10, 6, 4}};
  EXPECT_EQ(find_ring_sized(10, 6, 3, two), &two[0]);
  EXPECT_EQ(find_ring_sized(10, 6, 4, two), &two[2]);
  EXPECT_EQ(find_ring_sized(10, 6, 5, two), nullptr);
  std::set<std::tuple<double, double, double>> sizes;
  for (const Ring_core& r : kRingCatalogue) sizes.insert({r.od_mm, r.id_mm, r.h_mm});
  EXPECT_EQ(sizes.size(), kRingCatalogue.size());
}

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
  // English, so its examples are Latin.
  const std::string not_a_ring =
      "not a ring: a name of the catalogue (T 40/24/16), or OD/ID/H in mm as 40/24/16, 40x24x16, "
      "K40x24x16 or 40/24/16 mm";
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
