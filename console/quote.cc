#include "console/quote.h"

// Placeholder until the full escaping lands.
std::string quote(std::string_view bytes) {
  std::string out = "\"";
  out.append(bytes);
  out.push_back('"');
  return out;
}
