#pragma once

#include <optional>
#include <span>

// The calculator's arithmetic: the operators, the power rule and the function table.
// A result that cannot be computed is std::nullopt, the calculation error.
namespace CalcFunctions {

using Resultat = std::optional<double>;
using Funcio = Resultat (*)(double);

// π as the calculator writes it into the text; the degree conversions use the same value.
inline constexpr double kPi = 3.141593;
// Every operand and every intermediate result must stay below this in absolute value.
inline constexpr double kLimit = 1e19;
// A divisor (or the product under a negative power) this close to 0 is refused.
inline constexpr double kTiny = 1e-19;

struct NomDeFuncio {
  const char *nom;  // upper case, as in the prepared text
  Funcio funcio;
};

// Every function name the tokenizer accepts. Preparation turns EXP(, SEN(, ASE( and SEG( into
// ALN(, SIN(, ASI( and SIG( before the names are read.
std::span<const NomDeFuncio> Funcions();

// Finite and below kLimit in absolute value.
bool DinsDelLimit(double v);

// a op b for op in + - * / ^; the operands are already checked with DinsDelLimit.
Resultat Operar(char16_t op, double a, double b);

// base ^ exponent: repeated products for whole exponents below 100, exp(e ln b) otherwise,
// and for a negative base an odd root found by searching for a real angle.
Resultat Potencia(double base, double exponent);

}  // namespace CalcFunctions
