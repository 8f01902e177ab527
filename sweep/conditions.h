// The conditions' options of karvesto2inv-sweep, one per row of the conditions' table
// (model/construction/conditions.h): their rows of the option table, each value read within its
// bounds, and the bounds as a message states them.
#ifndef KARVESTO2INV_SWEEP_CONDITIONS_H_
#define KARVESTO2INV_SWEEP_CONDITIONS_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "model/construction/conditions.h"
#include "options/error.h"
#include "options/option_table.h"

// The bounds of `condition` as a message states them, each number by the report's number rule and
// each end's reason in brackets: "a finite number above 0", "a number above 0 and at most 1",
// "конечное число больше 0".
std::string condition_bounds(const karvesto::Condition& condition, Usage_language language);

// Reads `value` in the number syntax into `to` when it lies within the bounds of `condition`; else
// the reason, "want " and the bounds (code number_syntax with the syntax's words for a text that is
// no number; out_of_range for a number beyond binary64; invalid for one outside the bounds).
Error read_condition(const karvesto::Condition& condition, std::string_view value, double& to);

// The option rows of the conditions, in the table's order: each reads its value into its member
// of `Line::conditions`, its default that member's initialiser.
template <class Line>
constexpr std::array<Option<Line>, karvesto::kConditions.size()> condition_options();

// ---- Implementation ----

namespace condition_option {
template <class Line, std::size_t C>
Error set(std::string_view value, Line& line) {
  return read_condition(karvesto::kConditions[C], value,
                        line.conditions.*karvesto::kConditions[C].member);
}
}  // namespace condition_option

template <class Line>
constexpr std::array<Option<Line>, karvesto::kConditions.size()> condition_options() {
  return []<std::size_t... C>(std::index_sequence<C...>) {
    return std::array<Option<Line>, sizeof...(C)>{{
        {karvesto::kConditions[C].name, karvesto::kConditions[C].argument,
         karvesto::kConditions[C].usage_en, karvesto::kConditions[C].usage_ru,
         number_default(karvesto::default_of(karvesto::kConditions[C])), false,
         condition_option::set<Line, C>}...,
    }};
  }
  (std::make_index_sequence<karvesto::kConditions.size()>());
}

#endif  // KARVESTO2INV_SWEEP_CONDITIONS_H_
