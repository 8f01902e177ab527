#include "sweep/cores.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <tuple>

#include "model/construction/ring_choice.h"
#include "model/materials/ring_catalogue.h"
#include "options/number_syntax.h"
#include "sweep/shown.h"
#include "sweep/split.h"

using karvesto::find_ring;
using karvesto::find_ring_sized;
using karvesto::kLargestRingSize_mm;
using karvesto::kRingCatalogue;
using karvesto::kSmallestRingSize_mm;
using karvesto::Ring_core;
using karvesto::Ring_fault;
using karvesto::ring_fault;
using karvesto::rings_smallest_first;

namespace {

constexpr std::string_view kNotOneRing =
    "not one ring: a list of rings (items separated by \",\") or all";

// The program's messages are English, and so are their examples: the Latin forms alone.
constexpr std::string_view kNotARing =
    "not a ring: a name of the catalogue (T 40/24/16), or OD/ID/H in mm as 40/24/16, 40x24x16, "
    "K40x24x16 or 40/24/16 mm";

// The prefix and the separators of the crossed form, Cyrillic (UTF-8), Latin, and the sign ×.
constexpr std::array<std::string_view, 4> kPrefixes = {"К", "к", "K", "k"};
constexpr std::array<std::string_view, 5> kCrosses = {"х", "Х", "x", "X", "×"};
// The T of a catalogue name, Latin or the Cyrillic one that looks the same.
constexpr std::array<std::string_view, 2> kNamePrefixes = {"T", "Т"};
// The unit that may follow the sizes.
constexpr std::array<std::string_view, 2> kUnits = {"мм", "mm"};

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

template <std::size_t N>
const std::string_view* starting(std::string_view text,
                                 const std::array<std::string_view, N>& words) {
  const auto word = std::find_if(words.begin(), words.end(),
                                 [&](std::string_view w) { return text.starts_with(w); });
  return word == words.end() ? nullptr : &*word;
}

// The texts of the three sizes of "OD/ID/H" or of "[К]ODхIDхH", with the unit after them taken
// off, each trimmed; an empty vector when the text is neither.
std::vector<std::string_view> size_texts(std::string_view text) {
  text = trimmed(text);
  for (const std::string_view unit : kUnits) {
    if (text.ends_with(unit)) text = trimmed(text.substr(0, text.size() - unit.size()));
  }
  std::vector<std::string_view> sizes = split(text, '/');
  if (sizes.size() != 3) {
    if (const std::string_view* prefix = starting(text, kPrefixes)) {
      text.remove_prefix(prefix->size());
    }
    sizes.clear();
    for (std::size_t begin = 0, at = 0; at <= text.size();) {
      const std::string_view* cross = starting(text.substr(at), kCrosses);
      if (at == text.size() || cross != nullptr) {
        sizes.push_back(text.substr(begin, at - begin));
        if (at == text.size()) break;
        at += cross->size();
        begin = at;
      } else {
        ++at;
      }
    }
  }
  if (sizes.size() != 3) return {};
  for (std::string_view& size : sizes) size = trimmed(size);
  return sizes;
}

// The ring of the catalogue that `text` names as "T" and the rest of a name, with other blanks or
// none ("T40/24/16", "Т 40 / 24 / 16"), or nullptr.
const Ring_core* catalogue_name(std::string_view text) {
  text = trimmed(text);
  const std::string_view* prefix = starting(text, kNamePrefixes);
  if (prefix == nullptr) return nullptr;
  std::string name = "T ";
  for (const char c : text.substr(prefix->size())) {
    if (c != ' ') name.push_back(c);
  }
  return find_ring(name);
}

// A size's text with a decimal comma read as the point.
Parsed_number parse_size(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return parse_number(text);
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  return parse_number(pointed);
}

// Whether `text` is an item of its own: "all" or a ring that can exist.
bool stands_alone(std::string_view text) {
  Ring_core ring{};
  return text == "all" || !read_ring(text, ring);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether `text` has the form of a typed ring: three sizes that read as numbers.
bool typed_form(std::string_view text) {
  const std::vector<std::string_view> texts = size_texts(text);
  return !texts.empty() && std::all_of(texts.begin(), texts.end(), [](std::string_view size) {
    return parse_size(size).code == Error_code::none;
  });
}

// The text from the start of `first` to the end of `last`, two views into one text.
std::string_view joined(std::string_view first, std::string_view last) {
  return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
}

// The items of the -core text `text`: its pieces between commas, a piece joined to the one before
// it where the comma between them is a decimal comma (sweep/cores.h).
std::vector<std::string_view> core_items(std::string_view text) {
  const std::vector<std::string_view> pieces = split(text, ',');
  // A "," between two digits may be a decimal comma: an item runs on over the most pieces (at
  // most three commas, one a size) that together have a typed ring's form, each piece after a
  // comma between digits and no item of its own (a ring that can exist, or all). "К16х10х4,5" and
  // "16,5/10/4" are one ring; "40/24/16,20/10/5" and "К16х10х4,5х3х2" two.
  std::vector<std::string_view> items;
  for (std::size_t i = 0; i < pieces.size();) {
    std::size_t last = i;
    for (std::size_t j = i + 1; j < pieces.size() && j <= i + 3; ++j) {
      const std::string_view before = pieces[j - 1], after = pieces[j];
      if (before.empty() || !is_digit(before.back()) || after.empty() || !is_digit(after.front()) ||
          stands_alone(after)) {
        break;
      }
      if (typed_form(joined(pieces[i], after))) last = j;
    }
    items.push_back(joined(pieces[i], pieces[last]));
    i = last + 1;
  }
  return items;
}

// Reads item `item` of a list of `count` items as a ring; a refusal names the item in a list.
Error read_item(std::string_view item, std::size_t count, Ring_core& ring) {
  if (item.empty()) return Error("empty item");
  Error error = read_ring(item, ring);
  if (error && count > 1) error.message = shown_value(item) + ": " + error.message;
  return error;
}

}  // namespace

std::string_view ring_fault_reason(Ring_fault fault) {
  switch (fault) {
    case Ring_fault::not_finite:
      return "sizes must be finite";
    case Ring_fault::not_positive:
      return "sizes must be above zero";
    case Ring_fault::hole_too_big:
      return "ID must be below OD";
    case Ring_fault::out_of_scale:
      return "sizes must be from 0.001 to 1000000 mm";
    case Ring_fault::none:
      break;
  }
  return {};
}
static_assert(kSmallestRingSize_mm == 0.001 && kLargestRingSize_mm == 1000000,
              "the reason of Ring_fault::out_of_scale names the range");

const Ring_core& Cores::ring(std::uint64_t i) const {
  const auto item = std::upper_bound(items_.begin(), items_.end(), i,
                                     [](std::uint64_t k, const Item& x) { return k < x.end; });
  if (!item->catalogue) return item->ring;
  const std::uint64_t begin = item == items_.begin() ? 0 : (item - 1)->end;
  return kRingCatalogue[rings_smallest_first()[i - begin]];
}

std::vector<Ring_core> Cores::distinct() const {
  std::vector<Ring_core> rings;
  std::set<std::tuple<std::string_view, double, double, double>> seen;
  const auto take = [&](const Ring_core& ring) {
    if (seen.insert({ring.name, ring.od_mm, ring.id_mm, ring.h_mm}).second) rings.push_back(ring);
  };
  bool catalogue = false;
  for (const Item& item : items_) {
    if (!item.catalogue) {
      take(item.ring);
    } else if (!catalogue) {
      catalogue = true;
      for (const Ring_core& ring : kRingCatalogue) take(ring);
    }
  }
  return rings;
}

// count() is read before the item goes in, so the ends rise along the list, as the binary search
// in ring() requires.
void Cores::add_ring(const Ring_core& ring) { items_.push_back({count() + 1, ring, false}); }

void Cores::add_catalogue() { items_.push_back({count() + kRingCatalogue.size(), {}, true}); }

Error read_ring(std::string_view text, Ring_core& ring) {
  if (const Ring_core* named = find_ring(text)) {
    ring = *named;
    return {};
  }
  if (const Ring_core* named = catalogue_name(text)) {
    ring = *named;
    return {};
  }
  const std::vector<std::string_view> texts = size_texts(text);
  if (texts.empty()) return Error(std::string(kNotARing));
  std::array<double, 3> sizes{};
  for (std::size_t k = 0; k < 3; ++k) {
    const Parsed_number number = parse_size(texts[k]);
    if (number.code == Error_code::out_of_range) return number.error();
    if (number.code != Error_code::none) return Error(number.code, std::string(kNotARing));
    sizes[k] = number.value;
  }
  ring = {text, sizes[0], sizes[1], sizes[2]};
  if (const Ring_fault fault = ring_fault(ring); fault != Ring_fault::none) {
    return Error(std::string(ring_fault_reason(fault)));
  }
  if (const Ring_core* same = find_ring_sized(ring.od_mm, ring.id_mm, ring.h_mm)) ring = *same;
  return {};
}

Error read_cores(std::string_view text, Cores& cores) {
  const std::vector<std::string_view> items = core_items(text);
  for (const std::string_view item : items) {
    if (item == "all") {
      cores.add_catalogue();
      continue;
    }
    Ring_core ring{};
    if (Error error = read_item(item, items.size(), ring)) return error;
    cores.add_ring(ring);
  }
  return {};
}

Error read_one_ring(std::string_view text, Ring_core& ring) {
  const std::vector<std::string_view> items = core_items(text);
  for (const std::string_view item : items) {
    if (item == "all") continue;
    Ring_core read = ring;
    if (Error error = read_item(item, items.size(), read)) {
      ring = read;
      return error;
    }
  }
  if (items.size() != 1 || items.front() == "all") return Error(std::string(kNotOneRing));
  return read_ring(items.front(), ring);
}
