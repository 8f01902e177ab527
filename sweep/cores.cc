#include "sweep/cores.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "model/materials/ring_catalogue.h"
#include "options/number_syntax.h"
#include "sweep/shown.h"
#include "sweep/split.h"

namespace {

constexpr std::string_view kNotARing = "not a ring of the catalogue, OD/ID/H or КODхIDхH";

// The prefix and the separators of the Russian form, Cyrillic (UTF-8) and Latin.
constexpr std::array<std::string_view, 4> kPrefixes = {"К", "к", "K", "k"};
constexpr std::array<std::string_view, 4> kCrosses = {"х", "Х", "x", "X"};

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The texts of the three sizes of "OD/ID/H" or of "КODхIDхH", or an empty vector when the text
// is neither.
std::vector<std::string_view> size_texts(std::string_view text) {
  std::vector<std::string_view> sizes = split(text, '/');
  if (sizes.size() == 3) return sizes;
  text = trimmed(text);
  const auto prefix = std::find_if(kPrefixes.begin(), kPrefixes.end(),
                                   [&](std::string_view p) { return text.starts_with(p); });
  if (prefix == kPrefixes.end()) return {};
  text.remove_prefix(prefix->size());
  sizes.clear();
  for (std::size_t begin = 0, at = 0; at <= text.size();) {
    const auto cross = std::find_if(kCrosses.begin(), kCrosses.end(), [&](std::string_view c) {
      return text.substr(at).starts_with(c);
    });
    if (at == text.size() || cross != kCrosses.end()) {
      sizes.push_back(trimmed(text.substr(begin, at - begin)));
      if (at == text.size()) break;
      at += cross->size();
      begin = at;
    } else {
      ++at;
    }
  }
  if (sizes.size() != 3) sizes.clear();
  return sizes;
}

std::string_view fault_reason(Ring_fault fault) {
  switch (fault) {
    case Ring_fault::not_finite:
      return "sizes must be finite";
    case Ring_fault::not_positive:
      return "sizes must be above zero";
    case Ring_fault::hole_too_big:
      return "ID must be below OD";
    case Ring_fault::none:
      break;
  }
  return {};
}

}  // namespace

const Ring_core& Cores::ring(std::uint64_t i) const {
  const auto item = std::upper_bound(items_.begin(), items_.end(), i,
                                     [](std::uint64_t k, const Item& x) { return k < x.end; });
  if (!item->catalogue) return item->ring;
  const std::uint64_t begin = item == items_.begin() ? 0 : (item - 1)->end;
  return kRingCatalogue[i - begin];
}

void Cores::add_ring(const Ring_core& ring) { items_.push_back({count() + 1, ring, false}); }

void Cores::add_catalogue() { items_.push_back({count() + kRingCatalogue.size(), {}, true}); }

Error read_ring(std::string_view text, Ring_core& ring) {
  if (const Ring_core* named = find_ring(text)) {
    ring = *named;
    return {};
  }
  const std::vector<std::string_view> texts = size_texts(text);
  if (texts.empty()) return Error(std::string(kNotARing));
  std::array<double, 3> sizes{};
  for (std::size_t k = 0; k < 3; ++k) {
    const ParsedNumber number = parse_number(texts[k]);
    if (number.code == ErrorCode::out_of_range) return number.error();
    if (number.code != ErrorCode::none) return Error(number.code, std::string(kNotARing));
    sizes[k] = number.value;
  }
  ring = {text, sizes[0], sizes[1], sizes[2]};
  if (const Ring_fault fault = ring_fault(ring); fault != Ring_fault::none) {
    return Error(std::string(fault_reason(fault)));
  }
  return {};
}

Error read_cores(std::string_view text, Cores& cores) {
  const std::vector<std::string_view> items = split(text, ',');
  for (const std::string_view item : items) {
    if (item.empty()) return Error("empty item");
    if (item == "all") {
      cores.add_catalogue();
      continue;
    }
    Ring_core ring{};
    if (Error error = read_ring(item, ring)) {
      if (items.size() > 1) error.message = shown_value(item) + ": " + error.message;
      return error;
    }
    cores.add_ring(ring);
  }
  return {};
}
