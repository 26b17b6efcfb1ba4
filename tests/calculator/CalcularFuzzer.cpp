// libFuzzer entry: any bytes, read as UTF-8, must give an answer of at most 255 characters
// that begins with the line, without crashing or hanging.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "calculator/Calculadora.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QString line =
      QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const QString answer = Calculadora::Calcular(line);
  if (answer.size() > 255) __builtin_trap();
  const qsizetype shared = std::min(answer.size(), line.size());
  if (answer.left(shared) != line.left(shared)) __builtin_trap();
  return 0;
}
