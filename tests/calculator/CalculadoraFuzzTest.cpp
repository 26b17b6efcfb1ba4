// Random lines, long and strange, fed to the evaluator: every answer must be the line, " = "
// and a number or an error text, cut at 255 characters; none may crash or hang it (the test
// build runs with AddressSanitizer and UndefinedBehaviorSanitizer). Deterministic and quick.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <array>
#include <random>
#include <utility>

#include "calculator/Calculadora.h"

namespace {

using Calculadora::Calcular;

const QString kAnalysis = QStringLiteral("ERROR D'ANÀLISIS");
const QString kCalculation = QStringLiteral("ERROR DE CÀLCUL");

// Longest result: a sign and 19 digits, or a fraction with six decimals.
constexpr qsizetype kLongestResult = 20;

bool IsResult(const QString &tail) {
  static const QRegularExpression number(QStringLiteral("^-?[0-9]+(,[0-9]{0,5}[1-9])?$"));
  return tail == kAnalysis || tail == kCalculation || number.match(tail).hasMatch();
}

// The answer for `line`, checked for its shape; returns what follows " = " (or an empty
// text when the cut left no room for it).
QString CheckedTail(const QString &line) {
  const QString answer = Calcular(line);
  EXPECT_LE(answer.size(), 255);
  const QString head = line + QStringLiteral(" = ");
  if (head.size() + kLongestResult > 255) {
    const qsizetype shared = std::min(answer.size(), head.size());
    EXPECT_EQ(answer.left(shared), head.left(shared)) << line.toStdString();
    return QString();
  }
  EXPECT_TRUE(answer.startsWith(head)) << line.toStdString();
  const QString tail = answer.mid(head.size());
  EXPECT_TRUE(IsResult(tail)) << line.toStdString() << " -> " << tail.toStdString();
  return tail;
}

const std::array<const char *, 64> kPieces = {
    "0",    "1",    "2",    "3",    "5",    "7",    "9",    "00",   "12",   "999999999",
    ".",    ",",    "'",    "+",    "-",    "*",    "/",    "^",    "(",    ")",
    " ",    "x",    "X",    "p",    "pi",   "ne",   "e",    "sin(", "sen(", "seg(",
    "cos(", "tan(", "tag(", "asi(", "ase(", "asg(", "aco(", "acg(", "ata(", "atg(",
    "abs(", "ln(",  "log(", "alo(", "aln(", "exp(", "y",    "\t",   "#",    "a",
    "s",    "l",    "sin",  "2x",   "1/3",  "^0,5", "(-",   "^(-",  "(-8)", "9999999999999999999",
    "é",    "😀",    "))",   "((("};

// Makes lines of the calculator's language, most of them valid, some of them damaged.
class LineMaker {
 public:
  explicit LineMaker(unsigned seed) : random_(seed) {}

  QString expression(int depth) {
    QString out = term(depth);
    for (int k = pick(4); k > 0; --k)
      out += blank() + QChar(u"+-*/^"[pick(5)]) + blank() + term(depth);
    return out;
  }

  // One to three random insertions, deletions or swaps.
  QString damage(QString line) {
    for (int k = 1 + pick(3); k > 0; --k) {
      const int at = pick(static_cast<int>(line.size()) + 1);
      switch (pick(3)) {
        case 0:
          line.insert(
              at, QString::fromUtf8(
                      kPieces[static_cast<std::size_t>(pick(static_cast<int>(kPieces.size())))]));
          break;
        case 1:
          if (at < line.size()) line.remove(at, 1);
          break;
        default:
          if (at + 1 < line.size()) std::swap(line[at], line[at + 1]);
      }
    }
    return line;
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

 private:
  QString blank() { return pick(5) == 0 ? QStringLiteral(" ") : QString(); }

  QString number() {
    QString out;
    for (int k = 1 + pick(4); k > 0; --k) out += QChar(u'0' + pick(10));
    if (pick(3) == 0) {
      out += QChar(u",.'"[pick(3)]);
      for (int k = 1 + pick(3); k > 0; --k) out += QChar(u'0' + pick(10));
    }
    return out;
  }

  QString term(int depth) {
    static const char *const functions[] = {"sin", "sen", "sig", "seg", "cos", "cog", "tan",
                                            "tag", "asi", "ase", "asg", "aco", "acg", "ata",
                                            "atg", "abs", "ln",  "log", "alo", "aln", "exp"};
    static const char *const constants[] = {"pi", "p", "ne"};
    switch (depth > 0 ? pick(8) : pick(4)) {
      case 0:
        return number();
      case 1:
        return QStringLiteral("x");
      case 2:
        return QString::fromUtf8(constants[pick(3)]);
      case 3:
        return number() + QString::fromUtf8(pick(2) ? "x" : constants[pick(3)]);
      case 4:
        return QStringLiteral("(") + expression(depth - 1) + QStringLiteral(")");
      case 5:
        return QStringLiteral("(-") + expression(depth - 1) + QStringLiteral(")");
      default:
        return QString::fromUtf8(functions[pick(21)]) + QStringLiteral("(") +
               expression(depth - 1) + QStringLiteral(")");
    }
  }

  std::mt19937 random_;
};

TEST(CalcularFuzz, RandomLinesOfTheLanguage) {
  LineMaker maker(20240609u);
  int values = 0;
  int calculationErrors = 0;
  for (int round = 0; round < 6000; ++round) {
    QString line = maker.expression(3);
    if (maker.pick(3) == 0) line = maker.damage(line);
    const QString tail = CheckedTail(line);
    if (tail == kCalculation)
      ++calculationErrors;
    else if (!tail.isEmpty() && tail != kAnalysis)
      ++values;
    // Letter case never matters.
    ASSERT_EQ(tail.toStdString(), CheckedTail(line.toUpper()).toStdString()) << line.toStdString();
  }
  // The lines are meant to reach the evaluator, not only the checks before it.
  EXPECT_GT(values, 1000);
  EXPECT_GT(calculationErrors, 100);
}

TEST(CalcularFuzz, RandomCharacters) {
  std::mt19937 random(7u);
  const QString extra = QStringLiteral("\u00e9\u20ac\u00c0\u0000\r\n\uFFFD\u03c0");
  std::uniform_int_distribution<int> ascii(0x20, 0x7e);
  std::uniform_int_distribution<int> choice(0, 9);
  std::uniform_int_distribution<int> length(0, 300);
  for (int round = 0; round < 5000; ++round) {
    QString line;
    for (int k = length(random); k > 0; --k) {
      const int c = choice(random);
      if (c == 0)
        line += extra[random() % extra.size()];
      else if (c == 1)
        line += QString::fromUtf8("😀");
      else
        line += QChar(ascii(random));
    }
    CheckedTail(line);
  }
}

TEST(CalcularFuzz, LongAndDeepLines) {
  const QStringList lines = {
      QString(100000, u'('),
      QString(100000, u')'),
      QString(5000, u'1'),
      QStringLiteral("p").repeated(5000),
      QStringLiteral("(").repeated(99) + QStringLiteral("1") + QStringLiteral(")").repeated(99),
      QStringLiteral("(").repeated(100) + QStringLiteral("1") + QStringLiteral(")").repeated(100),
      QStringLiteral("sin(").repeated(40) + QStringLiteral("1") + QStringLiteral(")").repeated(40),
      QStringLiteral("-(").repeated(60) + QStringLiteral("1") + QStringLiteral(")").repeated(60),
      QStringLiteral("9^9^9^9^9^9^9^9"),
      QStringLiteral("aln(aln(aln(aln(3))))"),
      QStringLiteral(" ").repeated(199),
      QStringLiteral(" ").repeated(100000),
      QString(300, QChar(0xD83D)),  // lone high surrogates
  };
  for (const QString &line : lines) CheckedTail(line);
}

TEST(CalcularFuzz, SlowestPowerSearchesEnd) {
  // Exponents just too large for the first angle to pass: the odd-root search runs its
  // longest before it gives up.
  for (const char *line : {"(-2)^0,000004", "(-2)^(-0,000004)", "(-2)^0,0000032",
                           "(-9)^0,0000032*(-9)^0,0000033*(-9)^0,0000034"}) {
    const QString tail = CheckedTail(QString::fromUtf8(line));
    EXPECT_FALSE(tail.isEmpty()) << line;
  }
}

}  // namespace
