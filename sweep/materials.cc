/*
 * Turns a -material list into runs of ferrites and finds the name at an index of the axis. Each
 * item keeps the running count at its end, so the ends rise along the list and name() can find an
 * index by bisection, without writing the table out for each "all".
 */
#include "sweep/materials.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "sweep/shown.h"
#include "sweep/split.h"

using karvesto::Ferrite;
using karvesto::Ferrite_left_out;
using karvesto::find_ferrite;
using karvesto::kFerrites;
using karvesto::kFerritesLeftOut;

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_but_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

// Why `item` names no ferrite of the table.
Error unknown(std::string_view item) {
  for (const Ferrite_left_out& left_out : kFerritesLeftOut) {
    if (left_out.name == item) {
      return Error(std::string(item) +
                   " is left out of the ferrite table: " + std::string(left_out.reason));
    }
  }
  std::string message = "no ferrite " + shown_value(item);
  for (const Ferrite& ferrite : kFerrites) {
    if (same_but_case(ferrite.name, item)) {
      return Error(message.append("; did you mean ").append(ferrite.name).append("?"));
    }
  }
  message.append("; want all or some of ");
  for (std::size_t i = 0; i < kFerrites.size(); ++i) {
    message.append(i == 0 ? "" : ", ").append(kFerrites[i].name);
  }
  return Error(message);
}

}  // namespace

std::string_view Materials::name(std::uint64_t i) const {
  // The first item whose end is above i holds ferrite i. For "N87,all" the ends are 1 and 1 + T, T
  // the size of the table: i = 0 falls in the first item, i = 1 in the second, which begins at 1
  // and so gives kFerrites[0].
  const auto item = std::upper_bound(items_.begin(), items_.end(), i,
                                     [](std::uint64_t k, const Item& x) { return k < x.end; });
  if (item->ferrite != nullptr) return item->ferrite->name;
  const std::uint64_t begin = item == items_.begin() ? 0 : (item - 1)->end;
  return kFerrites[i - begin].name;
}

void Materials::add_ferrite(const Ferrite& ferrite) { items_.push_back({count() + 1, &ferrite}); }
void Materials::add_table() { items_.push_back({count() + kFerrites.size(), nullptr}); }

Error read_materials(std::string_view text, Materials& materials) {
  for (const std::string_view item : split(text, ',')) {
    if (item.empty()) return Error("empty item");
    if (item == "all") {
      materials.add_table();
    } else if (const Ferrite* ferrite = find_ferrite(item)) {
      materials.add_ferrite(*ferrite);
    } else {
      // The items before the bad one have already been added to materials and stay there.
      return unknown(item);
    }
  }
  return {};
}
