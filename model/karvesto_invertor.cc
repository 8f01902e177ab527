#include "model/karvesto_invertor.h"

namespace {
// Static storage: zero-initialised by the loader, so creating the record costs nothing at start-up.
Karvesto_invertor record;
}  // namespace

Karvesto_invertor* const p = &record;

const char VERSION[] = "0-1.1";

Limit Karvesto_invertor::limit() const {
  if (u > uc_max) return Limit::supply;
  if (i1 > ic_max) return Limit::current;
  return Limit::ok;
}

void Karvesto_invertor::compute() {
  power();
  formator();
  invertor();
}
