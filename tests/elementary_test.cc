// The model's own elementary functions: exact and special values in a table, then the accuracy
// against the x87 long double functions of the C library over random arguments of each domain the
// model uses (and wider), in units in the last place of the double result; each test prints its
// worst error.
#include "numeric/elementary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Same value, and the same sign for zeros; any NaN equals any NaN.
bool same(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

TEST(Elementary, ExactAndSpecialValues) {
  struct Case {
    const char* what;
    double got, expected;
  };
  const Case cases[] = {
      {"exp(0)", elementary::exp(0.0), 1.0},
      {"exp(-0)", elementary::exp(-0.0), 1.0},
      {"exp(+inf)", elementary::exp(kInf), kInf},
      {"exp(-inf)", elementary::exp(-kInf), 0.0},
      {"exp(NaN)", elementary::exp(kNaN), kNaN},
      {"exp(710) overflows", elementary::exp(710.0), kInf},
      {"exp(-746) underflows", elementary::exp(-746.0), 0.0},
      {"exp(-745) is the least subnormal", elementary::exp(-745.0), 4.9406564584124654e-324},
      {"exp(709.78) is finite", elementary::exp(709.78), 1.7928227943945155e308},
      {"exp(1)", elementary::exp(1.0), std::numbers::e},
      {"log(1)", elementary::log(1.0), 0.0},
      {"log(0)", elementary::log(0.0), -kInf},
      {"log(-0)", elementary::log(-0.0), -kInf},
      {"log(-1)", elementary::log(-1.0), kNaN},
      {"log(+inf)", elementary::log(kInf), kInf},
      {"log(NaN)", elementary::log(kNaN), kNaN},
      {"log(e)", elementary::log(std::numbers::e), 1.0},
      {"log(2)", elementary::log(2.0), std::numbers::ln2},
      {"log(10)", elementary::log(10.0), std::numbers::ln10},
      {"log of the least subnormal", elementary::log(4.9406564584124654e-324), -744.4400719213812},
      {"log of the largest double", elementary::log(1.7976931348623157e308), 709.782712893384},
      {"pow(2, 2)", elementary::pow(2.0, 2.0), 4.0},
      {"pow(3, 5)", elementary::pow(3.0, 5.0), 243.0},
      {"pow(10, 22)", elementary::pow(10.0, 22.0), 1e22},
      {"pow(10, -3)", elementary::pow(10.0, -3.0), 1e-3},
      {"pow(-2, 3)", elementary::pow(-2.0, 3.0), -8.0},
      {"pow(-2, -2)", elementary::pow(-2.0, -2.0), 0.25},
      // 9801^25 (n² of the 99th harmonic, to the 25th power) correctly rounded: squaring in
      // double-double keeps it exact to the last bit.
      {"pow(9801, 25)", elementary::pow(9801.0, 25.0), 6.050060671375366e99},
      {"pow(4, 0.5)", elementary::pow(4.0, 0.5), 2.0},
      {"pow(8, 1/3 rounded)", elementary::pow(8.0, 1.0 / 3.0), 2.0},
      {"pow(x, 0) for NaN x", elementary::pow(kNaN, 0.0), 1.0},
      {"pow(1, y) for NaN y", elementary::pow(1.0, kNaN), 1.0},
      {"pow(NaN, 1)", elementary::pow(kNaN, 1.0), kNaN},
      {"pow(2, NaN)", elementary::pow(2.0, kNaN), kNaN},
      {"pow(-2, 0.5)", elementary::pow(-2.0, 0.5), kNaN},
      {"pow(+0, -3)", elementary::pow(0.0, -3.0), kInf},
      {"pow(-0, -3)", elementary::pow(-0.0, -3.0), -kInf},
      {"pow(-0, -2)", elementary::pow(-0.0, -2.0), kInf},
      {"pow(-0, 3)", elementary::pow(-0.0, 3.0), -0.0},
      {"pow(-0, 0.5)", elementary::pow(-0.0, 0.5), 0.0},
      {"pow(-0, -0.5)", elementary::pow(-0.0, -0.5), kInf},
      {"pow(-0, 65)", elementary::pow(-0.0, 65.0), -0.0},
      {"pow(-1, +inf)", elementary::pow(-1.0, kInf), 1.0},
      {"pow(0.5, +inf)", elementary::pow(0.5, kInf), 0.0},
      {"pow(0.5, -inf)", elementary::pow(0.5, -kInf), kInf},
      {"pow(2, +inf)", elementary::pow(2.0, kInf), kInf},
      {"pow(2, -inf)", elementary::pow(2.0, -kInf), 0.0},
      {"pow(+inf, -1.5)", elementary::pow(kInf, -1.5), 0.0},
      {"pow(-inf, 3)", elementary::pow(-kInf, 3.0), -kInf},
      {"pow(-inf, 65)", elementary::pow(-kInf, 65.0), -kInf},
      {"pow(-inf, -65)", elementary::pow(-kInf, -65.0), -0.0},
      {"pow(-inf, 0.5)", elementary::pow(-kInf, 0.5), kInf},
      {"pow(-2, 65)", elementary::pow(-2.0, 65.0), -36893488147419103232.0},
      {"pow(10, 400) overflows", elementary::pow(10.0, 400.0), kInf},
      {"pow(10, -400) underflows", elementary::pow(10.0, -400.0), 0.0},
      {"pow(1e300, 1e300) overflows", elementary::pow(1e300, 1e300), kInf},
      {"sin(0)", elementary::sin(0.0), 0.0},
      {"sin(-0)", elementary::sin(-0.0), -0.0},
      {"sin(1e-300)", elementary::sin(1e-300), 1e-300},
      {"cos(0)", elementary::cos(0.0), 1.0},
      {"sin(+inf)", elementary::sin(kInf), kNaN},
      {"cos(-inf)", elementary::cos(-kInf), kNaN},
      {"sin(NaN)", elementary::sin(kNaN), kNaN},
      {"sin(pi/2 rounded)", elementary::sin(std::numbers::pi / 2.0), 1.0},
      {"cos(pi rounded)", elementary::cos(std::numbers::pi), -1.0},
      // sin of the double nearest π is π minus that double: 1.2246467991473532e-16.
      {"sin(pi rounded)", elementary::sin(std::numbers::pi), 1.2246467991473532e-16},
      {"Γ(x+½)/Γ(x+1) at -½", elementary::gamma_half_ratio(-0.5), kNaN},
      {"Γ(x+½)/Γ(x+1) at +inf", elementary::gamma_half_ratio(kInf), 0.0},
      {"Γ(x+½)/Γ(x+1) at NaN", elementary::gamma_half_ratio(kNaN), kNaN},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(same(c.got, c.expected)) << c.what << ": " << c.got << " instead of " << c.expected;
  }
}

// The gamma ratio at half-integers, where it is a rational multiple of √π or of 1/√π (values
// correctly rounded from 50 digits): within the 2 ulp the header states.
TEST(Elementary, GammaRatioAtHalfIntegers) {
  struct Case {
    double x, expected;
  };
  constexpr Case cases[] = {
      {0.0, 1.772453850905516},   // Γ(½)/Γ(1) = √π
      {0.5, 1.1283791670955126},  // Γ(1)/Γ(3/2) = 2/√π
      {1.0, 0.886226925452758},   // Γ(3/2)/Γ(2) = √π/2
      {1.5, 0.7522527780636751},  // Γ(2)/Γ(5/2) = 4/(3√π)
  };
  for (const Case& c : cases) {
    const double got = elementary::gamma_half_ratio(c.x);
    EXPECT_LE(std::fabs(got - c.expected), 2.0 * (std::nextafter(c.expected, kInf) - c.expected))
        << "x = " << c.x << ": " << got;
  }
}

// |got − exact| in units of the last place of the double nearest the exact value.
double ulps(double got, long double exact) {
  const double rounded = static_cast<double>(exact);
  if (got == rounded) return 0.0;
  int e = 0;
  (void)std::frexp(rounded, &e);
  const long double ulp = std::ldexp(1.0L, std::max(e - 53, -1074));
  return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / ulp);
}

struct Domain {
  const char* what;
  std::function<double(std::mt19937_64&)> argument;
  std::function<double(double)> ours;
  std::function<long double(double)> exact;
  double bound_ulp;
};

// Random arguments of a domain: the worst error in ulp, printed, and held within the bound.
void check_domains(const Domain* domains, std::size_t count) {
  constexpr int kDraws = 200000;
  for (std::size_t d = 0; d < count; ++d) {
    const Domain& domain = domains[d];
    std::mt19937_64 random(20261215 + d);
    double worst = 0.0;
    double worst_at = 0.0;
    for (int i = 0; i < kDraws; ++i) {
      const double x = domain.argument(random);
      const double error = ulps(domain.ours(x), domain.exact(x));
      if (error > worst) {
        worst = error;
        worst_at = x;
      }
    }
    std::printf("%-44s worst %.3f ulp at %.17g\n", domain.what, worst, worst_at);
    EXPECT_LE(worst, domain.bound_ulp) << domain.what << " at " << worst_at;
  }
}

std::function<double(std::mt19937_64&)> uniform(double from, double to) {
  return [=](std::mt19937_64& random) {
    return std::uniform_real_distribution<double>(from, to)(random);
  };
}
// log-uniform over [from, to], both positive.
std::function<double(std::mt19937_64&)> decades(double from, double to) {
  return [=](std::mt19937_64& random) {
    return std::exp2(
        std::uniform_real_distribution<double>(std::log2(from), std::log2(to))(random));
  };
}

TEST(Elementary, ExpLogSinCosWithinOneUlp) {
  const auto exp = [](double x) { return elementary::exp(x); };
  const auto exp_exact = [](double x) { return std::exp(static_cast<long double>(x)); };
  const auto log = [](double x) { return elementary::log(x); };
  const auto log_exact = [](double x) { return std::log(static_cast<long double>(x)); };
  const auto sin = [](double x) { return elementary::sin(x); };
  const auto sin_exact = [](double x) { return std::sin(static_cast<long double>(x)); };
  const auto cos = [](double x) { return elementary::cos(x); };
  const auto cos_exact = [](double x) { return std::cos(static_cast<long double>(x)); };
  const Domain domains[] = {
      {"exp on [-1, 1]", uniform(-1.0, 1.0), exp, exp_exact, 1.0},
      {"exp on [1.5, 50] (Dowell's Δ)", uniform(1.5, 50.0), exp, exp_exact, 1.0},
      {"exp on [-708, 709.7]", uniform(-708.0, 709.7), exp, exp_exact, 1.0},
      {"exp to subnormals, on [-745, -708]", uniform(-745.0, -708.0), exp, exp_exact, 1.0},
      {"log on [0.5, 2]", uniform(0.5, 2.0), log, log_exact, 1.0},
      {"log on [1, 10] (a ring's OD/ID)", uniform(1.0, 10.0), log, log_exact, 1.0},
      {"log on [1e-300, 1e300]", decades(1e-300, 1e300), log, log_exact, 1.0},
      {"log of subnormals", decades(4.9406564584124654e-324, 2.2250738585072014e-308), log,
       log_exact, 1.0},
      {"sin on [1.5, 50]", uniform(1.5, 50.0), sin, sin_exact, 1.0},
      {"cos on [1.5, 50]", uniform(1.5, 50.0), cos, cos_exact, 1.0},
      {"sin on [-1e5, 1e5]", uniform(-1e5, 1e5), sin, sin_exact, 1.0},
      {"cos on [-1e5, 1e5]", uniform(-1e5, 1e5), cos, cos_exact, 1.0},
      {"sin on [-1, 1]", uniform(-1.0, 1.0), sin, sin_exact, 1.0},
  };
  check_domains(domains, std::size(domains));
}

// x^y against powl, for x and y drawn together from one random word.
TEST(Elementary, PowWithinOneAndAHalfUlp) {
  struct Pow_domain {
    const char* what;
    std::function<double(std::mt19937_64&)> x, y;
    double bound_ulp;
  };
  const Pow_domain domains[] = {
      {"pow: f^α, f in [1, 1e7], α in [1, 3]", decades(1.0, 1e7), uniform(1.0, 3.0), 1.5},
      {"pow: B^β, B in [1e-3, 1], β in [2, 3]", decades(1e-3, 1.0), uniform(2.0, 3.0), 1.5},
      {"pow: x^0.833, x in [1e-3, 1e6]", decades(1e-3, 1e6), [](std::mt19937_64&) { return 0.833; },
       1.5},
      {"pow: x in [1e-300, 1e300], y in [-2, 2]", decades(1e-300, 1e300), uniform(-2.0, 2.0), 1.5},
      {"pow: x in [0.5, 2], y in [-1000, 1000]", uniform(0.5, 2.0), uniform(-1000.0, 1000.0), 1.5},
      {"pow: x in [1, 1e4], integer y in [-64, 64]", uniform(1.0, 1e4),
       [](std::mt19937_64& random) {
         return std::floor(std::uniform_real_distribution<double>(-64.0, 65.0)(random));
       },
       1.0},
  };
  constexpr int kDraws = 200000;
  for (std::size_t d = 0; d < std::size(domains); ++d) {
    const Pow_domain& domain = domains[d];
    std::mt19937_64 random(20261216 + d);
    double worst = 0.0;
    double worst_x = 0.0;
    double worst_y = 0.0;
    for (int i = 0; i < kDraws; ++i) {
      const double x = domain.x(random);
      const double y = domain.y(random);
      const long double exact = std::pow(static_cast<long double>(x), static_cast<long double>(y));
      if (!std::isfinite(static_cast<double>(exact)) || std::fabs(exact) < 0x1p-1022L) continue;
      const double error = ulps(elementary::pow(x, y), exact);
      if (error > worst) {
        worst = error;
        worst_x = x;
        worst_y = y;
      }
    }
    std::printf("%-44s worst %.3f ulp at %.17g^%.17g\n", domain.what, worst, worst_x, worst_y);
    EXPECT_LE(worst, domain.bound_ulp) << domain.what << " at " << worst_x << "^" << worst_y;
  }
}

TEST(Elementary, GammaRatioWithinTwoUlp) {
  const auto ours = [](double x) { return elementary::gamma_half_ratio(x); };
  const auto exact = [](double x) {
    const long double lx = x;
    return std::exp(std::lgamma(lx + 0.5L) - std::lgamma(lx + 1.0L));
  };
  const Domain domains[] = {
      {"Γ(x+½)/Γ(x+1), x = α/2 in [0.25, 2]", uniform(0.25, 2.0), ours, exact, 2.0},
      {"Γ(x+½)/Γ(x+1), x in [0, 100]", uniform(0.0, 100.0), ours, exact, 2.0},
  };
  check_domains(domains, std::size(domains));
}

}  // namespace

namespace {

// sin_cos is sin and cos from one reduction: the same bits as each alone, in every quadrant, for
// tiny arguments (sin keeps x and its sign) and beyond the accurate range.
TEST(Elementary, SinCosIsSinAndCos) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> wide(-1e6, 1e6);
  std::vector<double> xs = {0.0,
                            -0.0,
                            1e-300,
                            -1e-20,
                            0x1p-26,
                            -0x1p-26,
                            0.7853981633974483,
                            1.5707963267948966,
                            3.141592653589793,
                            -4.71238898038469,
                            1e22,
                            kInf,
                            -kInf,
                            kNaN};
  for (int i = 0; i < 100000; ++i) xs.push_back(wide(random));
  for (int i = 0; i < 1000; ++i) xs.push_back(wide(random) * 1e-12);
  for (const double x : xs) {
    const elementary::Sin_cos both = elementary::sin_cos(x);
    ASSERT_TRUE(same(both.sin, elementary::sin(x))) << x;
    ASSERT_TRUE(same(both.cos, elementary::cos(x))) << x;
  }
}

}  // namespace
