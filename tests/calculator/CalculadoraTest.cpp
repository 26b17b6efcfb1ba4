#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>

#include "QtPrinters.h"
#include "calculator/Calculadora.h"

namespace {

using Calculadora::Calcular;
using Calculadora::FormatarResultat;

constexpr const char *A = "ERROR D'ANÀLISIS";
constexpr const char *C = "ERROR DE CÀLCUL";

struct Case {
  const char *line;    // as typed, UTF-8
  const char *result;  // what follows " = "
};

void ExpectAnswers(std::initializer_list<Case> cases) {
  for (const Case &c : cases) {
    const QString line = QString::fromUtf8(c.line);
    EXPECT_EQ(Calcular(line).toStdString(),
              (line + QStringLiteral(" = ") + QString::fromUtf8(c.result)).toStdString())
        << "line: \"" << c.line << "\"";
  }
}

QString Repeat(const char *piece, int times) {
  return QString::fromUtf8(piece).repeated(times);
}

TEST(Calcular, CasesOfTheCalculatorCell) {
  ExpectAnswers({
      {"2+3*4", "14"},
      {"(2+3)*4", "20"},
      {"2^3^2", "64"},
      {"2pi", "6,283186"},
      {"sen(30)", "-0,988032"},
      {"sin(30)", "-0,988032"},
      {"seg(30)", "0,5"},
      {"3,5+1", "4,5"},
      {"-5+2", "-3"},
      {"1/0", C},
      {"2++3", A},
      {"y+1", A},
      {"log(100)", "2"},
      {"ln(0)", C},
      {"", A},
      {"(2)(3)", A},
      {"1.2.3", A},
      {"(*2)", A},
      {"2.x", A},
      {"2x", "0"},
  });
}

TEST(Calcular, PrecedenceAndOrder) {
  ExpectAnswers({
      {"2+3*4-6/2", "11"},
      {"2*3^2", "18"},
      {"10-4-3", "3"},
      {"100/10/5", "2"},
      {"8/4*2", "4"},
      {"(2^3)^2", "64"},
      {"2^(3^2)", "512"},
      {"-2^2", "-4"},
      {"(-2)^2", "4"},
      {"+5", "5"},
      {"2*(3+4)*2", "28"},
      {"((((1))))", "1"},
      {"1-(2-(3-(4)))", "-2"},
      {"2^(-1)", "0,5"},
      {"2^-1", A},  // a sign only after "("
      {"2*-3", A},
  });
}

TEST(Calcular, ImplicitMultiplicationAndTheVariable) {
  ExpectAnswers({
      {"x", "0"},
      {"X+1", "1"},
      {"3(2+1)", "9"},
      {"2abs(-3)", "6"},
      {"2 abs(-3)", "6"},
      {"2sin(0)+1", "1"},
      {"xabs(5)", "0"},
      {"x^2", "0"},
      {"2^x", "1"},
      {"x^x", C},  // 0^0
      {"x(2)", A},
      {"x2", A},
      {"xx", A},
  });
}

TEST(Calcular, Constants) {
  ExpectAnswers({
      {"pi", "3,141593"},
      {"PI", "3,141593"},
      {"p", "3,141593"},
      {"2p", "6,283186"},
      {"ne", "2,718282"},
      {"2ne", "5,436564"},
      {"pi*ne", "8,539736"},
      {"e", A},
      {"2e3", A},
      {"exp(1)", "2,718282"},
      // A blank between a number and a constant still multiplies, and digits after a
      // constant are refused rather than glued onto its decimals.
      {"2 pi", "6,283186"},
      {"2 ne", "5,436564"},
      {"pi2", A},
      {"pi 2", A},
      {"ne5", A},
      {"p,5", A},
  });
}

TEST(Calcular, DecimalSeparatorsOnInput) {
  ExpectAnswers({
      {"3,5+1", "4,5"},
      {"3'5+1", "4,5"},
      {"3.5+1", "4,5"},
      {",5+,5", "1"},
      {"5,+1", "6"},
      {"1,25*4", "5"},
      {"2,5", "2,5"},
      {"1,2,3", A},
  });
}

TEST(Calcular, FunctionsAndTheirDomains) {
  ExpectAnswers({
      {"sin(30)", "-0,988032"},
      {"cos(1)", "0,540302"},
      {"tan(1)", "1,557408"},
      {"tan(0)", "0"},
      {"sig(30)", "0,5"},
      {"cog(60)", "0,5"},
      {"tag(45)", "1"},

      {"asi(1)", "1,570796"},
      {"asi(-1)", "-1,570796"},
      {"asi(0,5)", "0,523599"},
      {"ase(0,5)", "0,523599"},
      {"asi(2)", C},
      {"asi(-1,5)", C},
      {"asg(1)", "90"},
      {"asg(-1)", "-90"},
      {"asg(0,5)", "29,999997"},
      {"asg(2)", C},

      {"aco(0)", "1,570796"},
      {"aco(1)", "0"},
      {"aco(-1)", "3,141593"},
      {"aco(0,5)", "1,047198"},
      {"aco(-0,5)", "2,094395"},
      {"aco(2)", C},
      {"acg(0)", "90"},
      {"acg(1)", "0"},
      {"acg(-1)", "180"},
      {"acg(0,5)", "59,999993"},
      {"acg(-0,5)", "120,000007"},
      {"acg(-2)", C},

      {"ata(1)", "0,785398"},
      {"ata(0)", "0"},
      {"atg(1)", "44,999995"},
      {"abs(-2,5)", "2,5"},
      {"abs(3)", "3"},

      {"ln(1)", "0"},
      {"ln(2)", "0,693147"},
      {"ln(ne)", "1"},
      {"ln(0)", C},
      {"ln(-1)", C},
      {"log(100)", "2"},
      {"log(2)", "0,30103"},
      {"log(0)", C},
      {"log(-10)", C},

      {"alo(2)", "100"},
      {"alo(-2)", "0,01"},
      {"alo(0)", "1"},
      {"alo(0,5)", "3,162278"},
      {"alo(18)", "1000000000000000000"},
      {"alo(19)", C},
      {"aln(0)", "1"},
      {"aln(1)", "2,718282"},
      {"EXP(1)", "2,718282"},
      {"aln(-87)", "0"},
      {"aln(88)", C},
      {"aln(-88)", C},
      {"aln(44)", C},  // 1.3e19: beyond the limit of every result

      {"sin(cos(0))", "0,841471"},
      {"abs(-abs(-2))", "2"},
      {"sin (0)", "0"},  // blanks go before names are read
      {"sin 30", A},
      {"abs", A},
      {"log10", A},
      {"cosh(1)", A},
      {"sinus(1)", A},  // U is a forbidden letter
  });
}

TEST(Calcular, PowerRule) {
  ExpectAnswers({
      // 1. Whole exponents: repeated products.
      {"2^10", "1024"},
      {"2^(-2)", "0,25"},
      {"(-2)^3", "-8"},
      {"(-2)^(-2)", "0,25"},
      {"(-2)^(-3)", "-0,125"},  // a negative product divides like any other
      {"2^63", "9223372036854775808"},
      {"2^64", C},
      {"10^19", C},
      {"0^2", "0"},
      {"0^(-1)", C},
      {"0,1^99", "0"},
      // 2. Other exponents, a positive base: exp(e ln b) within ±88.
      {"0,1^100", C},
      {"4^0,5", "2"},
      {"2^0,5", "1,414214"},
      {"2^(-0,5)", "0,707107"},
      {"4^1,5", "8"},
      {"2^0", "1"},
      {"2,25^0,5", "1,5"},
      // A zero base.
      {"0^0", C},
      {"0^0,5", "0"},
      {"0^(-0,5)", C},
      // A negative base: the odd-root search.
      {"(-8)^(1/3)", "-2"},
      {"(-27)^(1/3)", "-3"},
      {"(-32)^0,2", "-2"},
      {"(-8)^(5/3)", "-32"},
      {"(-2)^0", "1"},
      {"(-1,01)^100", "2,704814"},
      {"(-8)^0,5", C},
      {"(-1)^0,25", C},
      {"(-2)^100", C},  // 1.3e30
  });
}

TEST(Calcular, ResultFormatting) {
  ExpectAnswers({
      {"10/4", "2,5"},
      {"1/3", "0,333333"},
      {"2/3", "0,666667"},
      {"1/3*3", "1"},
      {"0,1+0,2", "0,3"},
      {"123456,78", "123456"},
      {"-123456,78", "-123456,78"},
      {"100000,5", "100000"},
      {"99999,5", "99999,5"},
      {"2000000000", "2000000000"},
      {"3000000000", "3000000000"},
      {"3000000000,5", "3000000000"},
      {"-3000000000", "-3000000000"},
      {"-3000000000,25", "-3000000000,25"},
      {"0,0000004", "0"},
      {"0,0000006", "0,000001"},
      {"-0", "0"},
      // Tiny negative values come out as 0, not "-0".
      {"-0,0000001", "0"},
      {"sin(pi)", "0"},
  });
}

TEST(FormatarResultat, Steps) {
  EXPECT_EQ(FormatarResultat(14).toStdString(), "14");
  EXPECT_EQ(FormatarResultat(-0.0).toStdString(), "0");
  EXPECT_EQ(FormatarResultat(2.5).toStdString(), "2,5");
  EXPECT_EQ(FormatarResultat(2.9999999).toStdString(), "3");
  EXPECT_EQ(FormatarResultat(100000.5).toStdString(), "100000");
  EXPECT_EQ(FormatarResultat(-100000.5).toStdString(), "-100000,5");
  EXPECT_EQ(FormatarResultat(2e9).toStdString(), "2000000000");
  EXPECT_EQ(FormatarResultat(-2e9).toStdString(), "-2000000000");
  EXPECT_EQ(FormatarResultat(3e9).toStdString(), "3000000000");
  EXPECT_EQ(FormatarResultat(1e18).toStdString(), "1000000000000000000");
  EXPECT_EQ(FormatarResultat(-1e18 - 0.0).toStdString(), "-1000000000000000000");
  EXPECT_EQ(FormatarResultat(-1e-7).toStdString(), "0");
  EXPECT_EQ(FormatarResultat(1e-7).toStdString(), "0");
}

// The checks on pairs of characters, one group per rule.
TEST(Calcular, SyntaxChecks) {
  ExpectAnswers({
      // 1. An operator before an operator or ")".
      {"2+*3", A},
      {"2*/3", A},
      {"2^^3", A},
      {"2-+3", A},
      {"(2+)", A},
      {"(2-)", A},
      // 2. "(" before * / ^ or ")"; a sign may follow it.
      {"(*2)", A},
      {"(/2)", A},
      {"(^2)", A},
      {"()", A},
      {"2*()", A},
      {"*2", A},
      {"(+2)", "2"},
      {"(-2)", "-2"},
      // 3. A variable before a variable, a digit or a point.
      {"x2", A},
      {"xx", A},
      {"x.5", A},
      {"x,5", A},
      // 4. A point or a variable before a variable, "(" or a function.
      {"2.(3)", A},
      {"2.x", A},
      {"x(2)", A},
      {"2.sin(1)", A},
      {"5.abs(1)", A},
      // 5. ")" before a number, a point, a function or a variable.
      {"(2)3", A},
      {"(2).5", A},
      {"(2)x", A},
      {"(2)sin(1)", A},
      {"(1)pi", A},
      // 6. Points.
      {".", A},
      {"1..2", A},
      {"1.2.3", A},
      {"(.)", A},
      {"+.", A},
      {".5", "0,5"},
      {"5.", "5"},
  });
}

TEST(Calcular, TokenChecks) {
  ExpectAnswers({
      // Letters that are neither X nor a function name before "(".
      {"b+1", A},
      {"n", A},
      {"sin", A},
      {"ln(1)x", A},
      // Characters outside the language.
      {"2#3", A},
      {"2\t+3", A},
      {"2=3", A},
      {"2%", A},
      {"2€", A},
      {"2é", A},
      {"2😀", A},
      {"[2]", A},
      {"2;3", A},
      {"ERROR D'ANÀLISIS", A},
      // Unbalanced parentheses, also when the added pair would not be the outermost.
      {"(2+3", A},
      {"2+3)", A},
      {"((2)", A},
      {"2)+(3", A},
      // Neighbouring tokens.
      {"(2)(3)", A},
      {"2+", A},
      {"2*", A},
      {"2^", A},
      // Numbers of up to 19 characters.
      {"0000000000000000001", "1"},
      {"00000000000000000001", A},
      {"0,00000000000000001", "0"},
      {"0,000000000000000001", A},
  });
}

TEST(Calcular, LimitOfEveryValue) {
  ExpectAnswers({
      {"9999999999999999999", C},  // 1e19 as a double
      {"9999999999999999999-1", C},
      {"-9999999999999999999", C},
      {"1/9999999999999999999", C},
      {"9999999999*9999999999", C},
      {"4611686018427387904*2", "9223372036854775808"},
      {"0/5", "0"},
      {"5/0,0", C},
      {"1/aln(87)", C},  // aln(87) is 6e37, beyond the limit before it divides
  });
}

TEST(Calcular, LengthOfTheLine) {
  // The line in its added parentheses must stay below 203 characters.
  const QString fits = QStringLiteral("1") + QString(199, u' ');
  EXPECT_EQ(Calcular(fits), fits + QStringLiteral(" = 1"));
  const QString tooLong = QStringLiteral("1") + QString(200, u' ');
  EXPECT_EQ(Calcular(tooLong), tooLong + QStringLiteral(" = ERROR D'ANÀLISIS"));
}

TEST(Calcular, LengthOfThePreparedText) {
  // Each P becomes 3.141593: 28 of them joined by "*" make 253 characters with the
  // parentheses, and the text must stay below 255.
  const QString p28 = Repeat("p*", 27) + QStringLiteral("p");
  EXPECT_EQ(Calcular(p28), p28 + QStringLiteral(" = 83214263988050"));
  const QString grown254 = Repeat("p*", 26) + QStringLiteral("p+123456789");
  EXPECT_EQ(Calcular(grown254), grown254 + QStringLiteral(" = 26488043434981"));
  const QString grown255 = Repeat("p*", 28) + QStringLiteral("1");
  EXPECT_EQ(Calcular(grown255), grown255 + QStringLiteral(" = ERROR D'ANÀLISIS"));
  const QString grownMore = Repeat("p*", 40) + QStringLiteral("1");
  EXPECT_EQ(Calcular(grownMore), grownMore + QStringLiteral(" = ERROR D'ANÀLISIS"));
}

TEST(Calcular, TokenListHoldsTwoHundred) {
  const QString ones99 = Repeat("1+", 98) + QStringLiteral("1");  // 199 tokens
  EXPECT_EQ(Calcular(ones99), ones99 + QStringLiteral(" = 99"));
  const QString ones100 = Repeat("1+", 99) + QStringLiteral("1");  // 201 tokens
  EXPECT_EQ(Calcular(ones100), ones100 + QStringLiteral(" = ERROR D'ANÀLISIS"));
  // 200 tokens as read; the dropped "+" leaves 199.
  const QString plus = Repeat("+1", 99);
  EXPECT_EQ(Calcular(plus), plus + QStringLiteral(" = 99"));
  // 200 tokens as read; the sign becomes -1 and "*", which needs a 201st.
  const QString minus = QStringLiteral("-") + Repeat("1+", 98) + QStringLiteral("1");
  EXPECT_EQ(Calcular(minus), minus + QStringLiteral(" = ERROR D'ANÀLISIS"));
  // Each "2x" is read as 2, "*", X.
  const QString products49 = Repeat("2x+", 48) + QStringLiteral("2x");  // 197 tokens
  EXPECT_EQ(Calcular(products49), products49 + QStringLiteral(" = 0"));
  const QString products50 = Repeat("2x+", 49) + QStringLiteral("2x");  // 201 tokens
  EXPECT_EQ(Calcular(products50), products50 + QStringLiteral(" = ERROR D'ANÀLISIS"));
}

TEST(Calcular, AnswerKeepsTheLineAsTyped) {
  ExpectAnswers({
      {"  2 + 3 ", "5"},
      {"Sin(0)", "0"},
      {"2 3", "23"},  // blanks are dropped, also between digits
      {"1 000 000/4", "250000"},
  });
}

TEST(Calcular, AnswerIsCutAt255CharactersOfTheCodePage) {
  const QString line250 = QString(250, u'a');
  EXPECT_EQ(Calcular(line250), line250 + QStringLiteral(" = ER"));
  const QString line252 = QString(252, u'a');
  EXPECT_EQ(Calcular(line252), line252 + QStringLiteral(" = "));
  const QString line1000 = QString(1000, u'1');
  EXPECT_EQ(Calcular(line1000), line1000.left(255));
  // Letters of Windows-1252 take one byte each; the line comes back with them intact.
  const QString accents = QString(300, QChar(u'é'));
  EXPECT_EQ(Calcular(accents), accents.left(255));
  const QString euros = QString(300, QChar(u'€'));
  EXPECT_EQ(Calcular(euros), euros.left(255));
  // A character outside the code page is never split in half.
  const QString emoji = Repeat("😀", 200);
  const QString answer = Calcular(emoji);
  EXPECT_EQ(answer, emoji.left(254));
  EXPECT_FALSE(answer.back().isHighSurrogate());
}

}  // namespace
