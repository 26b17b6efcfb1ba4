#include "calculator/Calculadora.h"

#include <QLatin1String>
#include <QStringView>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "base/Tools.h"
#include "calculator/CalcFunctions.h"
#include "calculator/TokenList.h"

namespace Calculadora {
namespace {

using CalcFunctions::DinsDelLimit;
using CalcFunctions::Resultat;

// Working limits of the text.
constexpr qsizetype kMaxBracketedLength = 203;  // the line in its parentheses stays below this
constexpr qsizetype kMaxPreparedLength = 255;   // and so does the prepared text
constexpr qsizetype kMaxNumberLength = 19;
constexpr qsizetype kMaxAnswerBytes = 255;  // the answer, in Windows-1252 bytes

constexpr char16_t kBlank = u' ';

// Preparation step 5 tests these at each position, in this order. A constant is written as the
// six-decimal text that the answers and the degree conversions also use.
struct Substitucio {
  QLatin1String from;
  QLatin1String to;
  bool constant;
};
constexpr Substitucio kSubstitucions[] = {
    {QLatin1String("EXP("), QLatin1String("ALN("), false},
    {QLatin1String("PI"), QLatin1String("3.141593"), true},
    {QLatin1String("P"), QLatin1String("3.141593"), true},
    {QLatin1String("NE"), QLatin1String("2.718282"), true},
    {QLatin1String(" "), QLatin1String(""), false},
    {QLatin1String("SEN("), QLatin1String("SIN("), false},
    {QLatin1String("ASE("), QLatin1String("ASI("), false},
    {QLatin1String("SEG("), QLatin1String("SIG("), false},
    {QLatin1String(","), QLatin1String("."), false},
    {QLatin1String("'"), QLatin1String("."), false},
};

bool EsUnDe(QChar c, QStringView set) {
  return set.contains(c);
}
bool EsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}
bool EsOperador(QChar c) {
  return EsUnDe(c, u"+-*/^");
}
bool EsVariable(QChar c) {
  return EsUnDe(c, u"XYZUV");
}
bool EsLletraProhibida(QChar c) {
  return EsUnDe(c, u"YZUV");
}
// The first letters of the function names.
bool EsInicialDeFuncio(QChar c) {
  return EsUnDe(c, u"SCTAL");
}
bool EsLletra(QChar c) {
  return c >= u'A' && c <= u'Z';
}

// The first position at or after `from` that holds no blank.
qsizetype SaltarBlancs(const QString &t, qsizetype from) {
  while (from < t.size() && t[from] == kBlank) ++from;
  return from;
}

// The prepared text, or nullopt for an analysis error.
std::optional<QString> Preparar(const QString &line) {
  // 1. Upper case (a-z only) and the enclosing parentheses.
  QString t = QLatin1Char('(') + Tools::MajusculesAscii(line) + QLatin1Char(')');

  // 2. Variables other than X are not available.
  for (const QChar c : t) {
    if (EsLletraProhibida(c)) return std::nullopt;
  }

  // 3. Too long, or nothing to calculate.
  if (t.size() >= kMaxBracketedLength || t == u"()") return std::nullopt;

  // 4. A number times a constant: "2PI" is 2*PI. Blanks in between do not matter, so "2 PI"
  //    does not become the number 23.141593 once step 5 drops the blank.
  {
    QString out;
    out.reserve(t.size() * 2);
    for (qsizetype i = 0; i < t.size(); ++i) {
      out += t[i];
      if (!EsDigit(t[i])) continue;
      const qsizetype next = SaltarBlancs(t, i + 1);
      if (next < t.size() && (t[next] == u'P' || t[next] == u'N')) out += QLatin1Char('*');
    }
    t = out;
  }

  // 5. One pass: other names, constants, blanks, decimal separators.
  {
    QString out;
    out.reserve(t.size() * 8);
    qsizetype i = 0;
    while (i < t.size()) {
      const QStringView rest = QStringView(t).mid(i);
      const Substitucio *found = nullptr;
      for (const Substitucio &s : kSubstitucions) {
        if (rest.startsWith(s.from)) {
          found = &s;
          break;
        }
      }
      if (!found) {
        out += t[i++];
        continue;
      }
      i += found->from.size();
      // A constant followed by digits would run into one number ("PI2" as 3.1415932);
      // refuse it, as "X2" is refused.
      if (found->constant) {
        const qsizetype next = SaltarBlancs(t, i);
        if (next < t.size() && (EsDigit(t[next]) || EsUnDe(t[next], u".,'"))) return std::nullopt;
      }
      out += found->to;
    }
    t = out;
  }

  // 6. Implicit multiplication: after a digit before "(", X or a function, and after X before
  //    a function.
  {
    QString out;
    out.reserve(t.size() * 2);
    for (qsizetype i = 0; i < t.size(); ++i) {
      out += t[i];
      if (i + 1 >= t.size()) break;
      const QChar next = t[i + 1];
      if (EsDigit(t[i]) && (next == u'(' || next == u'X' || EsInicialDeFuncio(next)))
        out += QLatin1Char('*');
      else if (t[i] == u'X' && EsInicialDeFuncio(next))
        out += QLatin1Char('*');
    }
    t = out;
  }

  // 7. The Windows edition held the prepared text in 255 characters; a text that fills them
  //    has been cut there, and a longer one would be.
  if (t.size() >= kMaxPreparedLength) return std::nullopt;
  return t;
}

// The checks on pairs of characters. Position i runs from the second character to the one
// before the added ")", which is therefore never the current character.
bool SintaxiCorrecta(const QString &t) {
  for (qsizetype i = 1; i + 1 < t.size(); ++i) {
    const QChar p = t[i - 1];
    const QChar c = t[i];
    const QChar n = t[i + 1];
    // 1. Two operators, or an operator before ")".
    if (EsOperador(p) && (EsOperador(c) || c == u')')) return false;
    // 2. "(" before anything but a sign or an operand.
    if (p == u'(' && EsUnDe(c, u"*/^)")) return false;
    // 3. A variable before a variable, a digit or a point.
    if (EsVariable(p) && (EsVariable(c) || EsDigit(c) || c == u'.')) return false;
    // 4. An operand before a variable, "(" or a function.
    if ((EsDigit(p) || p == u'.' || EsVariable(p)) &&
        (EsVariable(c) || c == u'(' || EsInicialDeFuncio(c)))
      return false;
    // 5. ")" before an operand or a function.
    if (p == u')' && (EsDigit(c) || c == u'.' || EsInicialDeFuncio(c) || EsVariable(c)))
      return false;
    // 6. A point with no digit beside it, after another point, or the second of one number.
    if (c == u'.') {
      if (!EsDigit(p) && !EsDigit(n)) return false;
      if (p == u'.') return false;
      int points = 0;
      for (qsizetype k = i; k >= 0 && (EsDigit(t[k]) || t[k] == u'.'); --k) {
        if (t[k] == u'.') ++points;
      }
      if (points >= 2) return false;
    }
  }
  return true;
}

std::optional<double> LlegirNombre(QStringView digits) {
  const std::string text = digits.toLatin1().toStdString();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads the prepared text into tokens. False: an analysis error (an unknown letter or
// character, a function name without its "(", unbalanced parentheses, a bad or over-long
// number, or more tokens than the list holds).
bool LlegirTokens(const QString &t, TokenList &tokens) {
  int open = 0;
  qsizetype i = 0;
  while (i < t.size()) {
    const QChar c = t[i];
    Token token;
    if (EsDigit(c) || c == u'.') {
      qsizetype end = i;
      while (end < t.size() && (EsDigit(t[end]) || t[end] == u'.')) ++end;
      if (end - i > kMaxNumberLength) return false;
      const std::optional<double> value = LlegirNombre(QStringView(t).mid(i, end - i));
      if (!value) return false;
      token = Token::number(*value);
      i = end;
    } else if (EsOperador(c)) {
      token = Token::oper(c.unicode());
      ++i;
    } else if (c == u'(') {
      ++open;
      token = Token::open();
      ++i;
    } else if (c == u')') {
      --open;
      // The added parentheses must be the outermost pair.
      if (open < 0 || (open == 0 && i != t.size() - 1)) return false;
      token = Token::close();
      ++i;
    } else if (c == u'X') {
      token = Token::variable();
      ++i;
    } else if (EsLletra(c)) {
      const QStringView rest = QStringView(t).mid(i);
      const CalcFunctions::NomDeFuncio *found = nullptr;
      for (const CalcFunctions::NomDeFuncio &f : CalcFunctions::Funcions()) {
        const QLatin1String nom(f.nom);
        if (rest.startsWith(nom) && rest.size() > nom.size() && rest[nom.size()] == u'(') {
          found = &f;
          break;
        }
      }
      if (!found) return false;
      token = Token::function(found->funcio);
      i += QLatin1String(found->nom).size();
    } else {
      return false;
    }
    if (!tokens.append(token)) return false;
  }
  return open == 0;
}

// The checks on neighbouring tokens, and the signs after "(": "(+" drops the "+", and "(-"
// becomes "(", -1, "*". False: an analysis error (also when the -1 finds no room).
bool ComprovarTokens(TokenList &tokens) {
  for (int k = 0; k < tokens.size(); ++k) {
    const Token &token = tokens[k];
    const Token *next = k + 1 < tokens.size() ? &tokens[k + 1] : nullptr;
    if (token.kind == Token::Kind::Operator && next &&
        (next->kind == Token::Kind::Close || next->isOperator(u'+') || next->isOperator(u'-') ||
         next->isOperator(u'*') || next->isOperator(u'/')))
      return false;
    if (token.kind != Token::Kind::Open) continue;
    if (next &&
        (next->isOperator(u'*') || next->isOperator(u'/') || next->kind == Token::Kind::Close))
      return false;
    if (k > 0 && tokens[k - 1].kind == Token::Kind::Close) return false;
    if (next && next->isOperator(u'+')) {
      tokens.remove(k + 1);
    } else if (next && next->isOperator(u'-')) {
      tokens[k + 1] = Token::number(-1);
      if (!tokens.insert(k + 2, Token::oper(u'*'))) return false;
    }
  }
  return true;
}

struct Avaluacio {
  enum class Outcome { Value, AnalysisError, CalculationError };
  Outcome outcome = Outcome::Value;
  double value = 0;

  static Avaluacio valor(double v) { return {Outcome::Value, v}; }
  static Avaluacio errorDAnalisi() { return {Outcome::AnalysisError, 0}; }
  static Avaluacio errorDeCalcul() { return {Outcome::CalculationError, 0}; }
};

// The value of a group without parentheses: every "^", then every "*" and "/", then every
// "+" and "-", each kind in one pass from left to right.
Avaluacio AvaluarGrup(const TokenList &tokens, int first, int last) {
  struct Terme {
    bool isOperator;
    char16_t op;
    double value;
  };
  std::vector<Terme> termes;
  for (int k = first; k <= last; ++k) {
    const Token &token = tokens[k];
    const bool operand = termes.size() % 2 == 0;
    if (operand && token.kind == Token::Kind::Number) {
      termes.push_back({false, 0, token.value});
    } else if (operand && token.kind == Token::Kind::Variable) {
      termes.push_back({false, 0, 0.0});  // X is always 0
    } else if (!operand && token.kind == Token::Kind::Operator) {
      termes.push_back({true, token.op, 0});
    } else {
      return Avaluacio::errorDAnalisi();  // the checks before leave no other shape
    }
  }
  if (termes.size() % 2 == 0) return Avaluacio::errorDAnalisi();
  for (const Terme &terme : termes) {
    if (!terme.isOperator && !DinsDelLimit(terme.value)) return Avaluacio::errorDeCalcul();
  }

  const QStringView levels[] = {u"^", u"*/", u"+-"};
  for (const QStringView level : levels) {
    for (std::size_t k = 1; k < termes.size();) {
      if (!level.contains(QChar(termes[k].op))) {
        k += 2;
        continue;
      }
      const Resultat r =
          CalcFunctions::Operar(termes[k].op, termes[k - 1].value, termes[k + 1].value);
      if (!r || !DinsDelLimit(*r)) return Avaluacio::errorDeCalcul();
      termes[k - 1].value = *r;
      termes.erase(termes.begin() + static_cast<std::ptrdiff_t>(k),
                   termes.begin() + static_cast<std::ptrdiff_t>(k + 2));
    }
  }
  return Avaluacio::valor(termes.front().value);
}

// Evaluates the innermost group (the last "(" before the first ")") until no parentheses
// remain; a function before a group is applied to the group's value.
Avaluacio Avaluar(TokenList &tokens) {
  while (true) {
    int close = -1;
    for (int k = 0; k < tokens.size() && close < 0; ++k) {
      if (tokens[k].kind == Token::Kind::Close) close = k;
    }
    if (close < 0) break;
    int open = close - 1;
    while (open >= 0 && tokens[open].kind != Token::Kind::Open) --open;
    if (open < 0) return Avaluacio::errorDAnalisi();

    const Avaluacio group = AvaluarGrup(tokens, open + 1, close - 1);
    if (group.outcome != Avaluacio::Outcome::Value) return group;
    double value = group.value;
    int first = open;
    if (open > 0 && tokens[open - 1].kind == Token::Kind::Function) {
      const Resultat r = tokens[open - 1].funcio(value);
      if (!r || !DinsDelLimit(*r)) return Avaluacio::errorDeCalcul();
      value = *r;
      first = open - 1;
    }
    tokens.replace(first, close, Token::number(value));
  }
  if (tokens.size() != 1 || tokens[0].kind != Token::Kind::Number)
    return Avaluacio::errorDAnalisi();
  if (!DinsDelLimit(tokens[0].value)) return Avaluacio::errorDeCalcul();
  return Avaluacio::valor(tokens[0].value);
}

QString Resposta(const QString &line) {
  const std::optional<QString> prepared = Preparar(line);
  if (!prepared || !SintaxiCorrecta(*prepared)) return ErrorDAnalisi();
  TokenList tokens;
  if (!LlegirTokens(*prepared, tokens) || !ComprovarTokens(tokens)) return ErrorDAnalisi();
  const Avaluacio result = Avaluar(tokens);
  switch (result.outcome) {
    case Avaluacio::Outcome::Value:
      return FormatarResultat(result.value);
    case Avaluacio::Outcome::AnalysisError:
      return ErrorDAnalisi();
    case Avaluacio::Outcome::CalculationError:
      return ErrorDeCalcul();
  }
  return ErrorDeCalcul();
}

// The longest start of `text` that takes at most kMaxAnswerBytes in Windows-1252, never
// splitting a surrogate pair. The characters themselves are kept as they were typed.
QString RetallarResposta(const QString &text) {
  // The code page never needs more than one byte for each UTF-16 unit.
  if (text.size() <= kMaxAnswerBytes) return text;
  qsizetype bytes = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype length =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const qsizetype characterBytes = TextEncoding::toWindows1252(text.mid(i, length)).size();
    if (bytes + characterBytes > kMaxAnswerBytes) break;
    bytes += characterBytes;
    i += length;
  }
  return text.left(i);
}

}  // namespace

QString ErrorDAnalisi() {
  return QStringLiteral("ERROR D'ANÀLISIS");
}
QString ErrorDeCalcul() {
  return QStringLiteral("ERROR DE CÀLCUL");
}

QString FormatarResultat(double x) {
  // 1. Above 100000 only the whole part is shown.
  if (x > 100000) x = std::trunc(x);

  // 2. Whole numbers without decimals. The Windows edition rounded into a 32-bit range, so
  //    values beyond ±2000000000 never count as whole here and step 3 writes them instead.
  const double rounded = std::clamp(std::round(x), -2000000000.0, 2000000000.0);
  if (x == rounded) return QString::number(static_cast<qint64>(rounded));

  // 3. Six decimals, trailing zeros and a bare point dropped, a decimal comma.
  QString text = QString::number(x, 'f', 6);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  if (text == u"-0") text = QStringLiteral("0");  // a tiny negative value rounds to plain 0
  text.replace(u'.', u',');
  return text;
}

QString Calcular(const QString &text) {
  return RetallarResposta(text + QLatin1String(" = ") + Resposta(text));
}

}  // namespace Calculadora
