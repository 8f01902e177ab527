// What the files of the module's exports (web/exports.h) share: the state a call leaves behind for
// the host, how a text is handed out of it, and how a call's ring, inputs and conditions are read.
#ifndef KARVESTO2INV_WEB_EXPORTS_SHARED_H_
#define KARVESTO2INV_WEB_EXPORTS_SHARED_H_

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "console/command_line.h"
#include "model/construction/conditions.h"
#include "model/construction/on_the_bench.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ring_core.h"
#include "options/error.h"
#include "web/exports.h"

#define KARVESTO_EXPORT(name) __attribute__((export_name(#name)))

namespace web {

// karvesto2inv's options: the inputs', then its own, as console/command_line.h declares them.
constexpr std::size_t kOptionCount = kOptions.size();

inline Text text_of(std::string_view text) { return {text.data(), text.size()}; }

inline bool in_range(int i, std::size_t count) {
  return i >= 0 && static_cast<std::size_t>(i) < count;
}

// The text fields of a table's rows, by name, in the order the *_text exports number them.
template <class Row>
struct Text_field {
  std::string_view name;
  std::string_view Row::*member;
};

// The names of `fields`, separated by commas.
template <class Fields>
std::string field_names(const Fields& fields) {
  using Field = std::remove_cvref_t<decltype(*std::begin(fields))>;
  std::string names;
  for (const Field& field : fields) {
    if constexpr (std::is_same_v<Field, std::string_view>) {
      names.append(names.empty() ? "" : ",").append(field);
    } else {
      names.append(names.empty() ? "" : ",").append(field.name);
    }
  }
  return names;
}

// The last reading of karvesto2inv's command line.
struct Reading {
  int outcome = 0;
  int concerns = -1;
  int value_error = 0;
  int end = 0;
  bool help = false;
  std::array<int, kOptionCount> argument{}, offset{}, size{};
  std::array<double, karvesto::kInputCount> values{};
};

// Everything a call leaves behind for the host to read, until the next call of the same export:
// the module's one piece of state.
struct Handed {
  Text text;                       // the Text every text export hands out
  std::string message;             // the last rejection's message
  std::string made;                // a text made for one export (a number, a list of names)
  Reading reading;                 // the last reading of karvesto2inv's command line
  std::vector<double> cells;       // the last grid
  std::string out_text, err_text;  // what the last program run wrote to its two streams
  std::string typed_name;          // the name of the last typed ring
  karvesto::Construction built{};  // the last construction, whose words are handed out
  std::vector<double> fitting;     // the last rings that fit
};
extern Handed state;

// `text` handed out as the one Text, valid until the next text is handed.
inline const Text* hand(std::string_view text) {
  state.text = text_of(text);
  return &state.text;
}

// A text made here, kept until the next one is made.
inline const Text* hand_made(std::string text) {
  state.made = std::move(text);
  return hand(state.made);
}

// The ring a call names (web/exports.h) as `core`, none for -1, its name kept in
// `state.typed_name` when typed; refused, with the reason, when `ring` is none of -1, -2 and the
// catalogue's rows, or a typed ring cannot exist (ring_fault(), as the ring reader refuses it).
Error ring_of(int ring, const double* size, std::string_view name,
              std::optional<karvesto::Ring_core>& core);

// The design of `inputs`, on the ring's section when there is a ring.
Karvesto_invertor design_of(const karvesto::Input_values& inputs,
                            const std::optional<karvesto::Ring_core>& ring);

// The inputs in table order, from the host's array of them.
karvesto::Input_values input_values(const double* inputs);

// The conditions a design is built in (model/construction/conditions.h), in the order the exports
// number them: the material (a row of the ferrite table), then the rows of the conditions' table.
constexpr std::size_t kConditionCount = 1 + karvesto::kConditions.size();

// Condition c's row of the conditions' table; null for the material.
const karvesto::Condition* condition_row(std::size_t c);

// The conditions of `values`, one number per condition (the material as its row of the ferrite
// table; no material of the table when out of range).
karvesto::Conditions conditions_of(const double* values);

}  // namespace web

#endif  // KARVESTO2INV_WEB_EXPORTS_SHARED_H_
