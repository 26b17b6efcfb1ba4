/*
 * Implements the calculator's numeric operations: the binary operators, the power rule and the
 * unary functions handed out through Funcions(). Each one returns nullopt where no real or bounded
 * result exists, such as a divisor near zero, the logarithm of a non-positive number or an
 * exponent beyond ±88. The degree variants convert with the same six-decimal π the text uses.
 */
#include "calculator/CalcFunctions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace CalcFunctions {
namespace {

// exp() of anything outside (-88, 88) is refused, as the Windows edition did.
constexpr double kExpLimit = 88;
// π/2 as arcsin(±1) and arccos(0) give it.
constexpr double kQuarterTurn = 1.5707965;

// Because kPi is rounded, SIG(180) is the sine of 3.141593, about -3.5e-7, not exactly 0.
double ToRadians(double degrees) {
  return degrees / 180 * kPi;
}
double ToDegrees(double radians) {
  return radians * 180 / kPi;
}

Resultat Sin(double v) {
  return std::sin(v);
}
Resultat Cos(double v) {
  return std::cos(v);
}
Resultat Tan(double v) {
  // Refuses the poles, where the cosine is within kTiny of zero.
  if (std::abs(std::cos(v)) <= kTiny) return std::nullopt;
  return std::tan(v);
}
Resultat SinG(double v) {
  return Sin(ToRadians(v));
}
Resultat CosG(double v) {
  return Cos(ToRadians(v));
}
Resultat TanG(double v) {
  return Tan(ToRadians(v));
}

Resultat ArcSin(double v) {
  // Computed as atan(v / sqrt(1 - v²)); ±1 would divide by zero, so they are answered directly,
  // and |v| > 1 makes the root's argument negative.
  if (v == 1) return kQuarterTurn;
  if (v == -1) return -kQuarterTurn;
  const double rest = 1 - v * v;
  if (rest < 0) return std::nullopt;
  return std::atan(v / std::sqrt(rest));
}
Resultat ArcSinG(double v) {
  if (v == 1) return 90.0;
  if (v == -1) return -90.0;
  const double rest = 1 - v * v;
  if (rest < 0) return std::nullopt;
  return ToDegrees(std::atan(v / std::sqrt(rest)));
}
Resultat ArcCos(double v) {
  if (v == 0) return kQuarterTurn;
  const double rest = 1 - v * v;
  if (rest < 0) return std::nullopt;
  // The arctangent lies in (-π/2, π/2); adding π for a negative v moves it to (π/2, π). For v =
  // -0.5: atan(-1.732) = -1.047, plus 3.141593 gives 2.094.
  return std::atan(std::sqrt(rest) / v) + (v < 0 ? kPi : 0);
}
Resultat ArcCosG(double v) {
  if (v == 0) return 90.0;
  const double rest = 1 - v * v;
  if (rest < 0) return std::nullopt;
  return ToDegrees(std::atan(std::sqrt(rest) / v)) + (v < 0 ? 180 : 0);
}
Resultat ArcTan(double v) {
  return std::atan(v);
}
Resultat ArcTanG(double v) {
  return ToDegrees(std::atan(v));
}

Resultat Abs(double v) {
  return std::abs(v);
}
Resultat Ln(double v) {
  if (v <= 0) return std::nullopt;
  return std::log(v);
}
Resultat Log(double v) {
  if (v <= 0) return std::nullopt;
  // The base-10 logarithm as a ratio of natural logarithms.
  return std::log(v) / std::log(10.0);
}
Resultat Alo(double v) {
  return Potencia(10, v);
}
Resultat Aln(double v) {
  if (v <= -kExpLimit || v >= kExpLimit) return std::nullopt;
  return std::exp(v);
}

constexpr std::array<NomDeFuncio, 17> kFuncions = {{
    {"SIN", Sin},
    {"SIG", SinG},
    {"ASI", ArcSin},
    {"ASG", ArcSinG},
    {"COS", Cos},
    {"COG", CosG},
    {"ACO", ArcCos},
    {"ACG", ArcCosG},
    {"TAN", Tan},
    {"TAG", TanG},
    {"ATA", ArcTan},
    {"ATG", ArcTanG},
    {"ABS", Abs},
    {"LOG", Log},
    {"ALO", Alo},
    {"ALN", Aln},
    {"LN", Ln},
}};

bool IsWhole(double v) {
  return v == std::trunc(v);
}

}  // namespace

std::span<const NomDeFuncio> Funcions() {
  return kFuncions;
}

bool DinsDelLimit(double v) {
  return std::isfinite(v) && std::abs(v) < kLimit;
}

// Any other operator character falls through to nullopt.
Resultat Operar(char16_t op, double a, double b) {
  switch (op) {
    case u'+':
      return a + b;
    case u'-':
      return a - b;
    case u'*':
      return a * b;
    case u'/':
      if (std::abs(b) <= kTiny) return std::nullopt;
      return a / b;
    case u'^':
      return Potencia(a, b);
  }
  return std::nullopt;
}

Resultat Potencia(double base, double exponent) {
  if (!std::isfinite(base) || !std::isfinite(exponent)) return std::nullopt;
  // 1. Whole exponents below 100: repeated products, exact for the small powers people write.
  if (IsWhole(exponent) && exponent != 0 && std::abs(exponent) < 100) {
    if (std::abs(base) > kLimit) return std::nullopt;
    const int times = static_cast<int>(std::abs(exponent));
    double product = 1;
    for (int k = 0; k < times; ++k) {
      product *= base;
      // Checked after each product so a large power stops early, before it can reach infinity.
      if (std::abs(product) > kLimit) return std::nullopt;
    }
    if (exponent > 0) return product;
    // A negative product divides like a positive one: (-2)^-1 is -0.5.
    if (std::abs(product) <= kTiny) return std::nullopt;
    return 1 / product;
  }

  // 2. Any other exponent.
  if (base > 0) {
    const double power = exponent * std::log(base);
    // The comparison is negated so that a NaN power is refused as well.
    if (!(power > -kExpLimit && power < kExpLimit)) return std::nullopt;
    return std::exp(power);
  }
  if (base == 0) {
    if (exponent <= 0) return std::nullopt;
    return 0.0;
  }
  // A negative base has a real power only when some angle e·(2h+1)·π is a whole number of
  // half turns: then |b|^e · cos(that angle) is the real root, as (-8)^(1/3) = -2.
  const double power = exponent * std::log(-base);
  if (!(power > -kExpLimit && power < kExpLimit)) return std::nullopt;
  // The search uses the exact π, not the rounded kPi.
  constexpr double pi = std::numbers::pi;
  for (long h = 0;; ++h) {
    // Traced for (-8)^(1/3): power = ln 2. At h = 0 the angle is π/3 and its sine is not near 0.
    // At h = 1 the angle is π, so the result is 2 · cos π = -2. For (-4)^0.5 the angles are 0.5π,
    // 1.5π and then 2.5π, which passes 2π and is refused.
    const double angle = exponent * static_cast<double>(h) * 2 * pi + exponent * pi;
    if (std::abs(std::sin(angle)) < 0.00001) return std::exp(power) * std::cos(angle);
    if (std::abs(angle) > 2 * pi) return std::nullopt;
  }
}

}  // namespace CalcFunctions
