#pragma once

#include <QChar>
#include <array>
#include <cstdint>

#include "calculator/CalcFunctions.h"

// One item of an expression: a number, the variable X, an operator, a parenthesis or a
// function name (which is always followed by its "(").
struct Token {
  enum class Kind : std::uint8_t { Number, Variable, Operator, Open, Close, Function };

  Kind kind = Kind::Number;
  char16_t op = 0;                         // Operator: one of + - * / ^
  double value = 0;                        // Number
  CalcFunctions::Funcio funcio = nullptr;  // Function

  static Token number(double v) { return {Kind::Number, 0, v, nullptr}; }
  static Token variable() { return {Kind::Variable, 0, 0, nullptr}; }
  static Token oper(char16_t c) { return {Kind::Operator, c, 0, nullptr}; }
  static Token open() { return {Kind::Open, 0, 0, nullptr}; }
  static Token close() { return {Kind::Close, 0, 0, nullptr}; }
  static Token function(CalcFunctions::Funcio f) { return {Kind::Function, 0, 0, f}; }

  bool isOperator(char16_t c) const { return kind == Kind::Operator && op == c; }
};

// The tokens of one line, in a fixed room of 200: a line that needs more is refused by the
// caller, and nothing is ever written past the room.
class TokenList {
 public:
  static constexpr int kCapacity = 200;

  int size() const { return size_; }
  bool isEmpty() const { return size_ == 0; }
  const Token &operator[](int i) const { return tokens_[static_cast<std::size_t>(i)]; }
  Token &operator[](int i) { return tokens_[static_cast<std::size_t>(i)]; }

  // False, and the list unchanged, when the room is full.
  bool append(const Token &token);
  bool insert(int index, const Token &token);
  void remove(int index, int count = 1);
  // Tokens first..last (inclusive) become the one token.
  void replace(int first, int last, const Token &token);

 private:
  std::array<Token, kCapacity> tokens_{};
  int size_ = 0;
};
