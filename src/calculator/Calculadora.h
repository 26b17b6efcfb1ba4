#pragma once

#include <QString>

// The calculator of "<CALCULAR>": evaluates one written line as an arithmetic expression.
//
// The language: numbers with a decimal point or comma, + - * / ^ (powers taken left to right,
// before * and /, which come before + and -), parentheses, the variable X (always 0), the
// constants PI (also a lone P) and NE, and the functions SIN COS TAN (radians), SIG COG TAG
// (degrees), ASI ASG ACO ACG ATA ATG (inverse, radians or degrees), ABS, LN, LOG, ALO (10 to
// the power), ALN (e to the power); SEN, ASE, SEG and EXP are other names for SIN, ASI, SIG
// and ALN. Letters may be written in either case.
namespace Calculadora {

// The text "is not a valid expression" and "cannot be computed" answers.
QString ErrorDAnalisi();
QString ErrorDeCalcul();

// Returns `text` as it was typed, then " = " and the result with a decimal comma, or one of
// the two error texts. Never fails. The whole answer is cut to 255 characters as counted in
// Windows-1252, the room the line had in the Windows edition.
QString Calcular(const QString &text);

// How a value is written in the answer: whole numbers without decimals, others with up to six
// (trailing zeros dropped) and a decimal comma; above 100000 the fraction is dropped.
QString FormatarResultat(double x);

}  // namespace Calculadora
