#include "model/physics/thermal.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "numeric/elementary.h"

namespace karvesto {

double wound_ring_surface_cm2(double od_mm, double id_mm, double h_mm, double build_mm) {
  const double od = od_mm + 2.0 * build_mm;
  const double id = id_mm - 2.0 * build_mm;
  const double h = h_mm + 2.0 * build_mm;
  const double area_mm2 =
      std::numbers::pi / 2.0 * (od * od - id * id) + std::numbers::pi * (od + id) * h;
  return area_mm2 / 100.0;
}

namespace {

// The rise's fit (Magnetics, Inc., ferrite cores catalogue, transformer design section:
// "temperature rise = (total power dissipated in mW / surface area in cm²)^0.833"): its exponent,
// and its power in milliwatts.
constexpr double kRiseExponent = 0.833;
constexpr double kMilliwattsPerWatt = 1000.0;

}  // namespace

double toroid_temperature_rise_k(double loss_w, double surface_cm2) {
  return elementary::pow(kMilliwattsPerWatt * loss_w / surface_cm2, kRiseExponent);
}

double runaway_limit_c(double curie_c) { return std::fmin(kRunawayTemperatureC, curie_c); }

namespace {

// One evaluation of g at t: the loss, its rise and g, or no value.
struct Point {
  double t;
  bool valid;  // the losses and the rise have a value at t
  double loss_w, rise_k, g;
};

// The search's state: the evaluations made and how the search ends.
struct Search {
  double ambient_c, surface_cm2;
  const Loss_at_temperature& loss_w_at;
  int steps = 0;
  double last_loss_w = 0.0, last_rise_k = 0.0;

  Point at(double t) {
    ++steps;
    const std::optional<double> loss = loss_w_at(t);
    if (!loss || !(*loss >= 0.0)) return {t, false, 0.0, 0.0, 0.0};
    const double rise = toroid_temperature_rise_k(*loss, surface_cm2);
    const double g = (ambient_c + rise) - t;
    if (std::isnan(g)) return {t, false, 0.0, 0.0, 0.0};
    last_loss_w = *loss;
    last_rise_k = rise;
    return {t, true, *loss, rise, g};
  }
  Ring_temperature settled(const Point& p) const {
    return {Temperature_outcome::settled, p.t, p.t - ambient_c, p.loss_w, steps};
  }
  Ring_temperature runaway(const Point& p) const {
    return {Temperature_outcome::runaway, p.t, p.rise_k, p.loss_w, steps};
  }
  Ring_temperature no_loss(double t) const {
    return {Temperature_outcome::no_loss, t, last_rise_k, last_loss_w, steps};
  }
};

// Brent's zero of g on [lo, hi], g(lo) > 0 > g(hi) (Brent 1973, ch. 4; Numerical Recipes § 9.3),
// to kSettledWithinK.
Ring_temperature refine(Search& search, Point lo, Point hi) {
  Point a = lo, b = hi, c = lo;
  double d = b.t - a.t, e = d;
  while (true) {
    if ((b.g > 0.0) == (c.g > 0.0)) {
      c = a;
      d = b.t - a.t;
      e = d;
    }
    if (std::fabs(c.g) < std::fabs(b.g)) {
      a = b;
      b = c;
      c = a;
    }
    const double tol =
        2.0 * std::numeric_limits<double>::epsilon() * std::fabs(b.t) + 0.5 * kSettledWithinK;
    const double middle = 0.5 * (c.t - b.t);
    if (std::fabs(middle) <= tol || b.g == 0.0) return search.settled(b);
    if (std::fabs(e) >= tol && std::fabs(a.g) > std::fabs(b.g)) {
      const double s = b.g / a.g;
      double p = 0.0, q = 0.0;
      if (a.t == c.t) {  // two points: the secant
        p = 2.0 * middle * s;
        q = 1.0 - s;
      } else {  // three: inverse quadratic interpolation
        const double qa = a.g / c.g, r = b.g / c.g;
        p = s * (2.0 * middle * qa * (qa - r) - (b.t - a.t) * (r - 1.0));
        q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      const double min1 = 3.0 * middle * q - std::fabs(tol * q);
      const double min2 = std::fabs(e * q);
      if (2.0 * p < std::fmin(min1, min2)) {
        e = d;
        d = p / q;
      } else {
        d = middle;
        e = d;
      }
    } else {
      d = middle;
      e = d;
    }
    a = b;
    const double next = std::fabs(d) > tol ? b.t + d : b.t + std::copysign(tol, middle);
    b = search.at(next);
    if (!b.valid) return search.no_loss(next);
  }
}

}  // namespace

Ring_temperature settle_temperature(double ambient_c, double limit_c, double surface_cm2,
                                    const Loss_at_temperature& loss_w_at) {
  const double limit = std::fmin(limit_c, kRunawayTemperatureC);  // a NaN limit: 200 °C
  Search search{ambient_c, surface_cm2, loss_w_at};
  if (ambient_c > limit) {
    return {Temperature_outcome::runaway, ambient_c, 0.0, 0.0, 0};
  }
  Point lo = search.at(ambient_c);
  if (!lo.valid) return search.no_loss(ambient_c);
  if (lo.g <= 0.0) return search.settled(lo);
  std::optional<Point> before;  // the point of the scan before lo
  while (true) {
    if (lo.t >= limit) return search.runaway(lo);
    double step = lo.g;
    if (before) {
      const double slope = (lo.g - before->g) / (lo.t - before->t);
      step = slope < 0.0 ? kStepPastPrediction * (lo.g / -slope) : kLongestStepK;
    }
    step = std::fmax(std::fmin(step, kLongestStepK), 0.5 * kSettledWithinK);
    const double t = std::fmin(lo.t + step, limit);
    const Point next = search.at(t);
    if (!next.valid) {
      // The losses end between lo and t: bisect to where, unless g changes sign before it.
      double bad = t;
      while (bad - lo.t > kSettledWithinK) {
        const Point middle = search.at(lo.t + 0.5 * (bad - lo.t));
        if (!middle.valid) {
          bad = middle.t;
        } else if (middle.g <= 0.0) {
          if (middle.g == 0.0) return search.settled(middle);
          return refine(search, lo, middle);
        } else {
          lo = middle;
        }
      }
      return search.no_loss(bad);
    }
    if (next.g == 0.0) return search.settled(next);
    if (next.g < 0.0) return refine(search, lo, next);
    before = lo;
    lo = next;
  }
}

bool stays_cool(const Ring_temperature& temperature, double rise_limit_k) {
  return temperature.outcome == Temperature_outcome::settled && temperature.rise_k <= rise_limit_k;
}

}  // namespace karvesto
