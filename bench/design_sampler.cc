// Designs of the kind people build, drawn at random with a fixed seed, for measuring the tool's
// model of the stage against a simulator (bench/run-simulation-check): one design a line, as the
// arguments of karvesto2inv-sweep, each kept only where the tool builds and runs it on its ring.
//
//   design_sampler [--count N] [--seed S]        (default 200 designs, seed 1)
//
// Each design: the supply u 9–320 V and the transistor's rating ucm = u × 1.2–3; 1–60 W of
// load shared at random between windings II and III, each at 3.3–300 V, its current the power
// over the voltage; the transistor's gain h21e 15–120, its rating icm 0.5–15 A and its base
// voltage ube 0.6–3 V; f 10–200 kHz and b 1500–4500 G; a ring of the catalogue, a ferrite of
// the table and the ambient 0–60 °C, each at random; the transistor's storage time ts 0.1–3 µs
// and its rise plus fall time tsw 0.05–1.5 µs (from fast small switching transistors to the
// MJE13005's and MJE13007's datasheet figures). A range that spans a decade or near it (u,
// the load, the voltages, h21e, icm, f) is drawn log-uniform, the others uniform; every number
// is rounded to three significant digits, as a person writes it. A design is kept where the
// limit checks pass, the windings fit the ring's hole, the stage runs (near f or far from it)
// and the ring's temperature settles (model/construction/on_the_bench.h); the count of each
// reason for leaving one out goes to standard error. The draws are the bits of std::mt19937_64
// (its sequence is the standard's) through the model's own exp and log, so a seed gives the same
// designs everywhere. The ring's name, which holds a blank, is in single quotes.
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "model/construction/build_results.h"
#include "model/construction/conditions.h"
#include "model/construction/on_the_bench.h"
#include "model/inputs.h"
#include "model/karvesto_invertor.h"
#include "model/materials/ferrite.h"
#include "model/materials/ring_catalogue.h"
#include "model/materials/ring_core.h"
#include "numeric/elementary.h"
#include "report/format_number.h"

using karvesto::Conditions;
using karvesto::Construction;
using karvesto::heat_word;
using karvesto::Input;
using karvesto::kFerrites;
using karvesto::kInputs;
using karvesto::kRingCatalogue;
using karvesto::on_the_bench;
using karvesto::Ring_core;
using karvesto::ring_section_cm2;
using karvesto::stage_word;

namespace {

// The draws of one seed.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : bits_(seed) {}
  // A number in [0, 1): the top 53 bits of the next draw.
  double unit() { return static_cast<double>(bits_() >> 11) * 0x1p-53; }
  double uniform(double low, double high) { return low + (high - low) * unit(); }
  double log_uniform(double low, double high) {
    return karvesto::elementary::exp(
        uniform(karvesto::elementary::log(low), karvesto::elementary::log(high)));
  }
  // An index below n.
  std::size_t index(std::size_t n) { return static_cast<std::size_t>(unit() * n); }

 private:
  std::mt19937_64 bits_;
};

// x to three significant digits.
double rounded(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", x);
  double value = 0;
  std::from_chars(text, text + std::char_traits<char>::length(text), value);
  return value;
}

// One drawn design: the values of its inputs by name, its ring, ferrite and ambient.
struct Drawn {
  std::array<std::pair<std::string_view, double>, 11> inputs;
  const Ring_core* ring;
  std::string_view material;
  double ambient_c;
  double storage_us, switching_us;
};

Drawn draw(Draws& d) {
  const double u = rounded(d.log_uniform(9, 320));
  const double ucm = rounded(u * d.uniform(1.2, 3));
  const double load_w = d.log_uniform(1, 60);
  const double share2 = d.unit();
  const double u2 = rounded(d.log_uniform(3.3, 300));
  const double u3 = rounded(d.log_uniform(3.3, 300));
  const double i2 = rounded(load_w * share2 / u2);
  const double i3 = rounded(load_w * (1 - share2) / u3);
  const double h21e = rounded(d.log_uniform(15, 120));
  const double icm = rounded(d.log_uniform(0.5, 15));
  const double ube = rounded(d.uniform(0.6, 3));
  const double f = rounded(d.log_uniform(10000, 200000));
  const double b = rounded(d.uniform(1500, 4500));
  const Ring_core* ring = &kRingCatalogue[d.index(kRingCatalogue.size())];
  const std::string_view material = kFerrites[d.index(kFerrites.size())].name;
  const double ambient = rounded(d.uniform(0, 60));
  const double ts = rounded(d.log_uniform(0.1, 3));
  const double tsw = rounded(d.log_uniform(0.05, 1.5));
  return {{{{"b", b},
            {"f", f},
            {"u", u},
            {"ucm", ucm},
            {"u2", u2},
            {"i2", i2},
            {"u3", u3},
            {"i3", i3},
            {"h21e", h21e},
            {"ube", ube},
            {"icm", icm}}},
          ring,
          material,
          ambient,
          ts,
          tsw};
}

// Why a drawn design is left out.
enum class Miss { limit, fit, stage, heat, count };
constexpr std::array<std::string_view, static_cast<std::size_t>(Miss::count)> kMissNames = {
    "limit", "fit", "stage", "heat"};

// The reason `drawn` is left out, or none where the tool builds, runs and settles it.
std::optional<Miss> miss(const Drawn& drawn) {
  Karvesto_invertor record{};
  for (const Input& input : kInputs) record.*input.field = input.value;
  for (const auto& [name, value] : drawn.inputs) {
    for (const Input& input : kInputs) {
      if (input.name == name) record.*input.field = value;
    }
  }
  record.a_sm2 = ring_section_cm2(*drawn.ring);
  record.compute();
  if (record.limit() != Limit::ok) return Miss::limit;
  Conditions conditions;
  conditions.material = drawn.material;
  conditions.ambient_c = drawn.ambient_c;
  conditions.storage_us = drawn.storage_us;
  conditions.switching_us = drawn.switching_us;
  const Construction c = on_the_bench(record, *drawn.ring, conditions);
  if (c.build.windings_fit != true) return Miss::fit;
  const std::string_view stage = stage_word(c);
  if (stage != "runs" && stage != "far") return Miss::stage;
  if (heat_word(c) != "settled" || karvesto::settled(c) == nullptr) return Miss::heat;
  return std::nullopt;
}

// The design's line of arguments; the ring's name, which holds a blank, in single quotes.
std::string line_of(const Drawn& drawn) {
  std::string line;
  for (const auto& [name, value] : drawn.inputs) {
    line.append("-").append(name).append(" ").append(format_number(value).view()).append(" ");
  }
  line.append("-core '").append(drawn.ring->name).append("' -material ").append(drawn.material);
  line.append(" -ambient ").append(format_number(drawn.ambient_c).view());
  line.append(" -ts ").append(format_number(drawn.storage_us).view());
  line.append(" -tsw ").append(format_number(drawn.switching_us).view());
  return line;
}

// The whole number `text` at least `low`, or none.
std::optional<std::uint64_t> count_of(std::string_view text, std::uint64_t low) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t count = 200, seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::optional<std::uint64_t> value;
    if ((arg == "--count" || arg == "--seed") && i + 1 < argc) {
      value = count_of(argv[++i], arg == "--count" ? 1 : 0);
    }
    if (!value) {
      std::fprintf(stderr, "usage: design_sampler [--count N] [--seed S]\n");
      return 2;
    }
    (arg == "--count" ? count : seed) = *value;
  }
  Draws draws(seed);
  std::array<std::uint64_t, kMissNames.size()> misses{};
  std::uint64_t kept = 0, drawn_count = 0;
  // About one draw in three is kept; a bound on the draws ends a run that keeps none.
  const std::uint64_t most = count * 100000;
  while (kept < count && drawn_count < most) {
    const Drawn drawn = draw(draws);
    ++drawn_count;
    if (const std::optional<Miss> why = miss(drawn)) {
      ++misses[static_cast<std::size_t>(*why)];
      continue;
    }
    std::printf("%s\n", line_of(drawn).c_str());
    ++kept;
  }
  std::fprintf(stderr, "design_sampler: seed %llu: %llu designs kept of %llu drawn; left out:",
               static_cast<unsigned long long>(seed), static_cast<unsigned long long>(kept),
               static_cast<unsigned long long>(drawn_count));
  for (std::size_t m = 0; m < kMissNames.size(); ++m) {
    std::fprintf(stderr, " %.*s %llu", static_cast<int>(kMissNames[m].size()), kMissNames[m].data(),
                 static_cast<unsigned long long>(misses[m]));
  }
  std::fprintf(stderr, "\n");
  return kept == count ? 0 : 1;
}
