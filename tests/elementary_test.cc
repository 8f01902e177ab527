// The model's own elementary functions: exact and special values in a table, the golden bits of
// every function, then the accuracy against the x87 long double functions of the C library over
// random arguments of each domain the model uses (and wider), in units in the last place of the
// double result; each test prints its worst error.
#include "numeric/elementary.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ios>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace elementary = karvesto::elementary;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Same value, and the same sign for zeros; any NaN equals any NaN.
bool same(double a, double b) {
  // NaN compares unequal to itself, so a plain == would fail each row that expects NaN. A NaN
  // against a number returns false here, because both sides have to be NaN.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  // The == alone takes 0.0 and -0.0 as equal. The sign test is what makes rows such as pow(-0, 65)
  // = -0.0 fail on a positive zero.
  return a == b && std::signbit(a) == std::signbit(b);
}

// The comparison has no tolerance: a result off by one unit in the last place fails its row. New
// rows therefore need an expected literal that reads as exactly the double wanted.
TEST(Elementary, ExactAndSpecialValues) {
  struct Case {
    const char* what;
    double got, expected;
  };
  // All the calls run while the array is being filled, before the first comparison, so a call that
  // crashes or hangs does so before any row name is printed.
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
  // An expectation that does not stop the loop lets one run show all the wrong rows. The stream
  // prints six significant digits by default, so a row wrong only in its last bits shows two
  // numbers that look the same.
  for (const Case& c : cases) {
    EXPECT_TRUE(same(c.got, c.expected)) << c.what << ": " << c.got << " instead of " << c.expected;
  }
}

// Golden bits: the exact binary64 results of each function as hex floats, at arguments from the
// model's ranges (exp and sin/cos: Dowell's Δ, then wider; log: a ring's OD/ID, then wider; pow:
// f^α, B^β, x^0.833, (2π)^(α−1), n^(2k); the gamma ratio: α/2, then wider): first random ones,
// then ones whose result a build with fused multiply-adds rounds the other way, where the value
// before its last rounding lies near a rounding boundary and the smallest change of the method or
// of its compilation shows. The page's module is compared with the native sweep only where its
// toolchain is; these fail natively on any change of a bit. A row marked "not correctly rounded"
// is one where the correctly rounded result (MPFR) differs in the last bit: a correctly rounding
// library would change it. A change here changes outputs: regenerate the expected texts, the page
// and this table together, on purpose.
TEST(Elementary, GoldenBits) {
  struct One {
    double x, result;
  };
  struct Two {
    double x, y, result;
  };
  struct Both {
    double x, sin, cos;
  };
  constexpr One kExp[] = {
      {0x1.009cb89d77df2p+9, 0x1.58008b4c3398ep+740},
      {0x1.7e40b4c27f845p+3, 0x1.2cfd35fb78acdp+17},
      {0x1.78486d84be6e8p+7, 0x1.591257917218dp+271},
      {0x1.9b05334a52135p+2, 0x1.33ace4d9938b8p+9},  // not correctly rounded
      {0x1.597786fc5fb58p+6, 0x1.8440580da1f32p+124},
      {0x1.c25fde4460baap-7, 0x1.038af7afde01dp+0},
      {0x1.b59a851de654p+7, 0x1.95b309f27a018p+315},
      {0x1.7e71c87588e55p+0, 0x1.1d172ce5984cap+2},
      {0x1.ab24efc999948p+8, 0x1.2e1cb1839703cp+616},
      {0x1.912734184f832p-2, 0x1.7ac50fb86a958p+0},  // not correctly rounded
      {-0x1.dc262168cd7a8p+7, 0x1.71effc26d36e2p-344},
      {0x1.205f8157fd869p+1, 0x1.307e6501da558p+3},
      {-0x1.bbe8ecde33182p+8, 0x1.7cf200ec57c33p-641},
      {0x1.5bd2c41b6fbd4p+9, 0x1.859e09819486dp+1003},
      {-0x1.a8d05646d88d8p+7, 0x1.79d5609ea70dbp-307},
      {0x1.f408975e01cfcp-2, 0x1.a12b450259aacp+0},  // not correctly rounded
      {-0x1.b52f7e1c2efacp+7, 0x1.8e3074fbfbd87p-316},
      {0x1.862f1d7177471p+3, 0x1.81a60ddcddaefp+17},
      {-0x1.187d2ee1cd5f8p+9, 0x1.9a198a87ed81ap-810},  // not correctly rounded
      {0x1.a4ac769d0609ap-3, 0x1.3a5fd64e7ca42p+0},     // not correctly rounded
      {0x1.fae0fc268d653p-2, 0x1.a3f79253ecdf4p+0},     // not correctly rounded
      {-0x1.3afdcc370db88p+8, 0x1.7a5296037e083p-455},
      {-0x1.f35cfbb506394p+8, 0x1.7c5855938a2adp-721},
      {-0x1.98efc6963db78p+6, 0x1.6bdf6ba5db7cfp-148},
  };
  constexpr One kLog[] = {
      {0x1.369f30613c70bp+38, 0x1.a887223722df2p+4},
      {0x1.0f0262980edeep+3, 0x1.11761f3b39474p+1},
      {0x1.783f6f72a60a9p-541, -0x1.769b88ab9a70dp+8},
      {0x1.8c2cf30b910e9p+2, 0x1.d2ae73a60bff2p+0},
      {0x1.d18184037736fp-413, -0x1.1dabfd969a5a9p+8},
      {0x1.3b0a2dec8932fp+3, 0x1.24bb33c96d908p+1},
      {0x1.ed29410d0efabp-18, -0x1.7a458e49d94eap+3},
      {0x1.322cfa19dbaa3p+3, 0x1.211402d42222cp+1},
      {0x1.89a2a622e97f6p+872, 0x1.2e6d632be04cp+9},
      {0x1.3832c1bed1e92p+2, 0x1.95b2874f929d3p+0},
      {0x1.81ed8f53d77b2p+266, 0x1.7193435d538d6p+7},
      {0x1.7a44bea1c25c1p+1, 0x1.15651c7fd5b36p+0},
      {0x1.4eaf5a9222d17p+2, 0x1.a780a3bf842c1p+0},
      {0x1.71c2e9feb3852p+1, 0x1.0f92662aa6887p+0},
      {0x1.815a753c46971p+1, 0x1.1a25388a2569bp+0},
      {0x1.99e7f189aba83p+0, 0x1.e20c6ac1eda42p-2},  // not correctly rounded
      {0x1.73277f13eddcp+2, 0x1.c1fae78fcb2cfp+0},   // not correctly rounded
      {0x1.67716ae5645dcp+2, 0x1.b9c5ae7c5ad27p+0},  // not correctly rounded
      {0x1.72b01aeb16548p+2, 0x1.c1a880fa89da1p+0},
  };
  constexpr Two kPow[] = {
      {0x1.3a8ed71eb189ap+20, 0x1.096b7d08e92fbp+1, 0x1.101e4babfd5efp+42},
      {0x1.de442bd25de9fp-6, 0x1.6e048f7cc0667p+1, 0x1.56ceaa8be7096p-15},  // not correctly rounded
      {0x1.6c78ea7f9659p+3, 0x1.aa7ef9db22d0ep-1, 0x1.e593495d42298p+2},
      {0x1.921fb54442d18p+2, 0x1.fa9d56f4bd452p+0, 0x1.2fd97f23161b7p+5},
      {0x1.962p+11, 0x1p+1, 0x1.4224c2p+23},
      {0x1.6c0e9d750d70ap+19, 0x1.67315131b0648p+1,
       0x1.ac8876fe420d2p+54},  // not correctly rounded
      {0x1.0ead5fdcaf441p-5, 0x1.3e200fbebd24dp+1, 0x1.b57f3a7b829f6p-13},
      {0x1.642e0fe0f2bc7p-2, 0x1.aa7ef9db22d0ep-1, 0x1.a8dfe3ead7bd7p-2},
      {0x1.921fb54442d18p+2, 0x1.eda86dfb4d9c2p+0, 0x1.14dc506f14782p+5},
      {0x1.564p+12, 0x1p+2, 0x1.98e80b89708p+49},
      {0x1.281362bdaf34p+19, 0x1.04dc777e05854p+1, 0x1.1be44fd00d367p+39},
      {0x1.e4d7c77d9c092p-4, 0x1.54cfe12f2b06ep+1, 0x1.be9bd59363adfp-9},
      {0x1.60cc42079d816p+8, 0x1.aa7ef9db22d0ep-1, 0x1.08ec344ec11d5p+7},
      {0x1.921fb54442d18p+2, 0x1.d3971a4c3fc5p-4, 0x1.3bc2cccd611fbp+0},
      {0x1.ce4p+12, 0x1.cp+2, 0x1.f4aaa9f662fddp+89},
      {0x1.8cdd9f0d80bdfp+22, 0x1.ec56b13ed1258p+0, 0x1.70d2eaf047bd3p+43},
      {0x1.07a879ca18d73p-8, 0x1.aa7ef9db22d0ep-1, 0x1.4b2b368981f18p-7},  // not correctly rounded
      {0x1.921fb54442d18p+2, 0x1.34e8302d72ae4p+0, 0x1.25f5b88583691p+3},
      {0x1.e99bec8fa3141p+17, 0x1.b86f07501b25ap+0, 0x1.cfaf81b77e177p+30},
      {0x1.23e1bed5d3c3dp+10, 0x1.aa7ef9db22d0ep-1, 0x1.66f31721a7f45p+8},
      {0x1.921fb54442d18p+2, 0x1.bb2181a4b4942p+0, 0x1.8142703e4410fp+4},
      {0x1.2d0abe43a8216p+9, 0x1.3bd3e5380d639p+0, 0x1.4fe029e3184b2p+11},  // not correctly rounded
      {0x1.02ded9b011e03p+8, 0x1.f3112793d1a7ep+0, 0x1.8b68ebc5d9e9bp+15},
      {0x1.040d379b88dcap+21, 0x1.c857883780609p+0, 0x1.63bd927370ab9p+37},
      {0x1.d52b466c8612ep+13, 0x1.1df8d7da9510ep+0,
       0x1.699d03980914ep+15},  // not correctly rounded
      {0x1.1aee8402fcaa6p+10, 0x1.aa7ef9db22d0ep-1, 0x1.5dc1dcb64ad49p+8},
      {0x1.2e22282a7d7dcp-7, 0x1.61a39effb15c8p+1, 0x1.3fbf2ab6ffc1p-19},  // not correctly rounded
      {0x1.d0ef8f2f4645p+11, 0x1.6874f54cfc8cfp+0, 0x1.a00773b62e26p+16},  // not correctly rounded
      {0x1.7a24e8d9da231p-4, 0x1.315dc99fe41f6p+1, 0x1.bdb42a6e995afp-9},  // not correctly rounded
      {0x1.20ac0e658fcbdp-2, 0x1.3b2fd73ac03fp+1, 0x1.6a8497aa2e7f9p-5},
  };
  constexpr Both kSinCos[] = {
      {-0x1.ff989527fbe14p+14, -0x1.cd097ee56d226p-2, 0x1.c92bbdcf6cb1p-1},
      {0x1.1b7cb08046d7fp+1, 0x1.9976922cb193ep-1, -0x1.3361e239137e7p-1},
      {0x1.2820f63785f6bp+3, 0x1.5c0205c88536ep-3, -0x1.f88dcd9455b1bp-1},
      {-0x1.1ae4295d07ee5p+15, -0x1.57194a70964cp-4, 0x1.fe335c0094efap-1},
      {0x1.721f17e89bbd9p+0, 0x1.fc012deac0b2cp-1, 0x1.feb4b0fd9863p-4},
      {0x1.e68c5fcd533ep-3, 0x1.e1fc00970425bp-3, 0x1.f19e78364dcd3p-1},
      {0x1.75a48c7aaf1d6p+16, -0x1.d65680b24a0dp-2, -0x1.c6cbd26745b15p-1},
      {0x1.c99367f0d9e66p+0, 0x1.f40915f76363dp-1, -0x1.b82797386e4b7p-3},
      {0x1.fe9fc1a6ae4f9p-7, 0x1.fe9a774ff07cdp-7, 0x1.fff016116db89p-1},
      {-0x1.6f712516fa248p+14, 0x1.fd26078428191p-1, -0x1.afaf6989beb6bp-4},
      {0x1.476afd68adff8p-6, 0x1.47656936c3d91p-6, 0x1.ffe5d4111399fp-1},
      {0x1.5432f28398811p+3, -0x1.de639d6f977a7p-1, -0x1.6ce62f3822e1dp-2},
      {0x1.9fb6d677a0cb5p-1, 0x1.7385143b135abp-1, 0x1.604d6ca470b04p-1},
      {-0x1.1534dc4dcea65p+16, -0x1.16d358e278dadp-1, -0x1.ad6b26accbcc6p-1},
      {0x1.3bad8b9fc2a42p+1, 0x1.401744c3140d6p-1, -0x1.8f9b69bf1638fp-1},
      {0x1.169df395d434p+0, 0x1.c58fa4012c63dp-1, 0x1.db15a4f18cb6ep-2},  // not correctly rounded
      {-0x1.99d161ed53cfcp+14, -0x1.73572b940610fp-1,
       -0x1.607dd010886ap-1},                                              // not correctly rounded
      {0x1.dadeaa6025878p+3, 0x1.86c4ce8e0fb0ep-1, -0x1.4ad2a6cb4e44p-1},  // not correctly rounded
      {0x1.3f6241e168ce7p+5, 0x1.96a45bc06d4dap-1, -0x1.371adb3842f8dp-1},
      {-0x1.56738bfefc4efp+16, 0x1.f8e1ebd9069ecp-1,
       -0x1.544c338841fdcp-3},  // not correctly rounded
      {0x1.82f582beebafp+4, -0x1.9fd02a614a72p-1, 0x1.2abc83a7887bbp-1},
      {-0x1.746918df7c69ep+16, -0x1.74a14abbbc69p-1, -0x1.5f20c25e22c79p-1},
      {0x1.df6a5c4daefbap+2, 0x1.de9d72ca1781cp-1, 0x1.6bb65614b7bcap-2},  // not correctly rounded
      {0x1.94e1fce13b1ep+15, 0x1.eab8fe9cbcd2cp-1, 0x1.2421d34ed32cp-2},   // not correctly rounded
  };
  constexpr One kGammaRatio[] = {
      {0x1.501b30c15424bp+5, 0x1.3b0651121da85p-3}, {0x1.3032ea5ea74aap+0, 0x1.a7e8e763004e7p-1},
      {0x1.73e81c4041a38p+0, 0x1.865b691cf6e7cp-1}, {0x1.e50a0c6bbb31cp+4, 0x1.726f198b1c342p-3},
      {0x1.3b9e93ce425e4p+0, 0x1.a1a682cf6c3e7p-1}, {0x1.e49afd17174a2p-1, 0x1.cf6bec05a39b5p-1},
      {0x1.e6366394f1624p+5, 0x1.06294f738dc2ap-3}, {0x1.24fa63aebad9ap+0, 0x1.ae5668af140f1p-1},
      {0x1.c90d29ab2cf6ap+4, 0x1.7d82d28069852p-3}, {0x1.8eb3e643fca54p+0, 0x1.7b188808c62fbp-1},
      {0x1.8d5a6adebbb8ap-2, 0x1.36eac0cf2f952p+0}, {0x1.9ef6a005c0bcep+0, 0x1.74b707e1e3ecbp-1},
      {0x1.c88815bfb409cp+0, 0x1.65c0449435a12p-1}, {0x1.cd3b645dc0179p-1, 0x1.d82c1655f8994p-1},
      {0x1.5d524067b9cffp+6, 0x1.b5add842cd515p-4}, {0x1.e2503f58ec287p+0, 0x1.5d524f4b02a09p-1},
  };
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  for (const One& c : kExp)
    EXPECT_EQ(bits(elementary::exp(c.x)), bits(c.result)) << "exp " << std::hexfloat << c.x;
  for (const One& c : kLog)
    EXPECT_EQ(bits(elementary::log(c.x)), bits(c.result)) << "log " << std::hexfloat << c.x;
  for (const Two& c : kPow) {
    EXPECT_EQ(bits(elementary::pow(c.x, c.y)), bits(c.result))
        << "pow " << std::hexfloat << c.x << " " << c.y;
  }
  for (const Both& c : kSinCos) {
    EXPECT_EQ(bits(elementary::sin(c.x)), bits(c.sin)) << "sin " << std::hexfloat << c.x;
    EXPECT_EQ(bits(elementary::cos(c.x)), bits(c.cos)) << "cos " << std::hexfloat << c.x;
  }
  for (const One& c : kGammaRatio) {
    EXPECT_EQ(bits(elementary::gamma_half_ratio(c.x)), bits(c.result))
        << "gamma ratio " << std::hexfloat << c.x;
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
    // The unit is the gap from the expected value to the next double above it. For 1.7724 in [1,
    // 2) it is 2^-52, so 2^-51 is allowed; for 0.8862 in [0.5, 1) the gap and the allowance are
    // half as large.
    EXPECT_LE(std::fabs(got - c.expected), 2.0 * (std::nextafter(c.expected, kInf) - c.expected))
        << "x = " << c.x << ": " << got;
  }
}

// |got − exact| in units of the last place of the double nearest the exact value.
double ulps(double got, long double exact) {
  // The conversion rounds the long double reference to the nearest double, which is the best
  // answer a double function can give.
  const double rounded = static_cast<double>(exact);
  // A correctly rounded result counts as 0, not as the fraction of an ulp that rounding itself
  // costs. Equal infinities and equal zeros also leave here, before the subtraction and the
  // exponent below.
  if (got == rounded) return 0.0;
  int e = 0;
  (void)std::frexp(rounded, &e);
  // frexp gives rounded = m·2^e with m in [0.5, 1), and a double holds 53 bits, so the last one is
  // worth 2^(e-53): for 1.0, e is 1 and the unit 2^-52. Subnormals all share the spacing 2^-1074,
  // so for 2^-1060 the exponent -1112 is raised to -1074.
  const long double ulp = std::ldexp(1.0L, std::max(e - 53, -1074));
  // The difference is taken in long double, since rounding the reference to double first would
  // lose the fraction of a unit that is being measured.
  return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / ulp);
}

// One row of an accuracy table: argument draws an x from the generator, and ours and exact are
// both evaluated at that same x. std::function lets lambdas of different types stand in one array.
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
    // The constant seed makes a failure repeat on the next run, and adding d gives each row its
    // own sequence. Moving a row changes its arguments. The generator's output is set by the C++
    // standard, but the distribution's mapping is not, so another library may draw other values.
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
    // Printed on success too, so a loss of accuracy that stays within the bound can still be seen.
    // Seventeen digits are enough to read the argument back to the same double and repeat the
    // case.
    std::printf("%-44s worst %.3f ulp at %.17g\n", domain.what, worst, worst_at);
    // One expectation for the whole domain, after the loop, keeps a broken function from reporting
    // thousands of draws.
    EXPECT_LE(worst, domain.bound_ulp) << domain.what << " at " << worst_at;
  }
}

std::function<double(std::mt19937_64&)> uniform(double from, double to) {
  // The bounds are captured by value because the returned function outlives this call's
  // parameters. The generator comes in by reference so that its state advances from draw to draw.
  return [=](std::mt19937_64& random) {
    return std::uniform_real_distribution<double>(from, to)(random);
  };
}
// log-uniform over [from, to], both positive.
std::function<double(std::mt19937_64&)> decades(double from, double to) {
  // The exponent is drawn evenly and then raised, so each factor of two gets the same share: [1,
  // 1e7] becomes exponents 0 to about 23.25. An even draw over [1e-300, 1e300] would land above
  // 1e298 about 99 times in 100 and hardly test small arguments. Both bounds must be positive for
  // log2.
  return [=](std::mt19937_64& random) {
    return std::exp2(
        std::uniform_real_distribution<double>(std::log2(from), std::log2(to))(random));
  };
}

TEST(Elementary, ExpLogSinCosWithinOneUlp) {
  const auto exp = [](double x) { return elementary::exp(x); };
  // The cast selects the long double overload; without it the reference would be computed in
  // double. With the 64-bit significand of x87 one unit of a double is 2048 units of the
  // reference, so the reference's own error hardly shows in the result.
  const auto exp_exact = [](double x) { return std::exp(static_cast<long double>(x)); };
  const auto log = [](double x) { return elementary::log(x); };
  const auto log_exact = [](double x) { return std::log(static_cast<long double>(x)); };
  const auto sin = [](double x) { return elementary::sin(x); };
  const auto sin_exact = [](double x) { return std::sin(static_cast<long double>(x)); };
  const auto cos = [](double x) { return elementary::cos(x); };
  const auto cos_exact = [](double x) { return std::cos(static_cast<long double>(x)); };
  // The exp rows split where the result changes kind: from -708 to 709.7 it stays a normal finite
  // double, while below about -708.4 it is subnormal and ulps measures it in steps of 2^-1074.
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
  // Only the last row, with integer exponents, is held to 1 ulp; the others may reach 1.5.
  const Pow_domain domains[] = {
      {"pow: f^α, f in [1, 1e7], α in [1, 3]", decades(1.0, 1e7), uniform(1.0, 3.0), 1.5},
      {"pow: B^β, B in [1e-3, 1], β in [2, 3]", decades(1e-3, 1.0), uniform(2.0, 3.0), 1.5},
      {"pow: x^0.833, x in [1e-3, 1e6]", decades(1e-3, 1e6), [](std::mt19937_64&) { return 0.833; },
       1.5},
      {"pow: x in [1e-300, 1e300], y in [-2, 2]", decades(1e-300, 1e300), uniform(-2.0, 2.0), 1.5},
      {"pow: x in [0.5, 2], y in [-1000, 1000]", uniform(0.5, 2.0), uniform(-1000.0, 1000.0), 1.5},
      {"pow: x in [1, 1e4], integer y in [-64, 64]", uniform(1.0, 1e4),
       [](std::mt19937_64& random) {
         // The upper bound is 65 so that 64 gets a whole unit interval like the other integers:
         // 64.7 becomes 64. With 64 as the bound it would not be drawn.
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
      // x is drawn before y from the same generator, so the order of these two lines is part of
      // what the seed reproduces.
      const double x = domain.x(random);
      const double y = domain.y(random);
      const long double exact = std::pow(static_cast<long double>(x), static_cast<long double>(y));
      // Results that overflow a double or fall below its normal range are left out of this bound:
      // 1e300^1.5 is 1e450, finite in x87 long double but infinite after the cast. Skipped draws
      // are not replaced, so such a row compares fewer than kDraws pairs.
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
    // Widening x first makes the additions below happen in long double, where adding a half to a
    // small x loses far less than in double.
    const long double lx = x;
    // The quotient is formed as a difference of logarithms. At x = 0 that is lgamma(0.5) -
    // lgamma(1) = 0.57236 - 0, and exp gives 1.77245, which is √π. lgamma drops the sign of Γ,
    // which does no harm here because both arguments are positive.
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
  // The decimals are π/4, π/2, π and −3π/2 rounded to double, where the choice of quadrant is
  // closest to changing. Infinities and NaN are listed because the random draws below do not
  // produce them.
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
  // A span of 1e6 on each side covers more than 600000 quarter turns, so the four quadrants are
  // met many times with both signs.
  for (int i = 0; i < 100000; ++i) xs.push_back(wide(random));
  // The factor shrinks the draw to at most 1e-6 in size, a range that the wide draw would almost
  // never reach.
  for (int i = 0; i < 1000; ++i) xs.push_back(wide(random) * 1e-12);
  for (const double x : xs) {
    const elementary::Sin_cos both = elementary::sin_cos(x);
    // The assertion stops at the first argument that differs, so one broken path does not print a
    // hundred thousand failures.
    ASSERT_TRUE(same(both.sin, elementary::sin(x))) << x;
    ASSERT_TRUE(same(both.cos, elementary::cos(x))) << x;
  }
}

}  // namespace

namespace {

// exp_sin_cos_pair is exp and sin_cos of each lane, bit for bit: the two lanes side by side where
// both are ordinary (Dowell's Δ √n among them), each alone where either is special or at an edge
// of the paired range; every argument paired with ordinary and special partners.
TEST(Elementary, PairIsOneAtATime) {
  std::mt19937_64 random(20260314);
  std::uniform_real_distribution<double> wide(-746.0, 711.0);
  std::uniform_real_distribution<double> dowell(1.5, 50.0);
  std::vector<double> xs = {0.0,   -0.0,   1e-300, -1e-20, 0x1p-26, -0x1p-26, 1.0,    1.5,
                            50.0,  -708.0, 709.0,  -708.5, 709.5,   -745.5,   -746.5, 710.0,
                            710.5, 1e15,   -1e15,  1e22,   kInf,    -kInf,    kNaN,   0x1p-60};
  // Just below 2^−26, π/4, π/2, π, −3π/2, a multiple of π/2 near 700 and just below 1e15.
  for (const double x :
       {0x1.fffffffffffffp-27, 0.7853981633974483, 1.5707963267948966, 3.141592653589793,
        -4.71238898038469, 703.7167544041137, 0x1.c6bf52633ffffp+49}) {
    xs.push_back(x);
  }
  for (int i = 0; i < 20000; ++i) {
    xs.push_back(wide(random));
    xs.push_back(dowell(random));
    xs.push_back(wide(random) * 1e-6);
  }
  const auto lane_is = [](const elementary::Exp_sin_cos& both, int lane, double x) {
    const elementary::Sin_cos alone = elementary::sin_cos(x);
    return same(both.exp[lane], elementary::exp(x)) && same(both.sin[lane], alone.sin) &&
           same(both.cos[lane], alone.cos);
  };
  for (std::size_t i = 0; i < xs.size(); ++i) {
    for (const double other : {xs[(i * 7919 + 3) % xs.size()], 2.5, xs[i]}) {
      const elementary::Exp_sin_cos both =
          elementary::exp_sin_cos_pair(karvesto::Two{xs[i], other});
      ASSERT_TRUE(lane_is(both, 0, xs[i])) << std::hexfloat << xs[i] << " with " << other;
      ASSERT_TRUE(lane_is(both, 1, other)) << std::hexfloat << other << " with " << xs[i];
    }
  }
}

}  // namespace
