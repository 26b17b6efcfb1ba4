#include <cstdio>

#include "calculator/Calculadora.h"
#include "tools/ToolCommands.h"

// The arguments are joined with blanks, so an unquoted "2 + 3" is the line "2 + 3". Errors
// of the expression are part of the answer, as in the program, so the exit code is 0.
int toolCalc(const QStringList &args) {
  if (args.isEmpty()) {
    std::fprintf(stderr, "usage: vostrimal-tool calc TEXT\n");
    return 64;
  }
  const QByteArray answer = Calculadora::Calcular(args.join(u' ')).toUtf8() + '\n';
  std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
  return 0;
}
