// What a search is limited to (web/exports.h): the rings of a -core text and the ferrites of a
// -material text, read as karvesto2inv-sweep reads those options, counted or refused.
#include <cstddef>
#include <string_view>
#include <utility>

#include "options/error.h"
#include "sweep/cores.h"
#include "sweep/materials.h"
#include "web/exports.h"
#include "web/exports_shared.h"

using web::state;

namespace {

// The count of what `read` appends from `text` to a list of type List, or -1 with the reason as
// the message.
template <class List>
double counted(const char* text, std::size_t size, Error (*read)(std::string_view, List&)) {
  state.message.clear();
  List list;
  if (Error error = read(std::string_view(text, size), list)) {
    state.message = std::move(error.message);
    return -1;
  }
  return static_cast<double>(list.count());
}

}  // namespace

KARVESTO_EXPORT(karvesto_count_cores)
double karvesto_count_cores(const char* text, std::size_t size) {
  return counted<Cores>(text, size, read_cores);
}

KARVESTO_EXPORT(karvesto_count_materials)
double karvesto_count_materials(const char* text, std::size_t size) {
  return counted<Materials>(text, size, read_materials);
}
