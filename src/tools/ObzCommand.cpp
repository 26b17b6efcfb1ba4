// vostrimal-tool obz export|import: boards to and from the Open Board Format.
#include <QFileInfo>
#include <cstdio>

#include "obf/ObfExport.h"
#include "obf/ObfImport.h"
#include "tools/ToolCommands.h"

namespace {

void line(FILE *out, const QString &text) {
  std::fprintf(out, "%s\n", text.toLocal8Bit().constData());
}

int usage() {
  line(stderr, QStringLiteral("usage: vostrimal-tool obz export BOARD OUT.obz [--locale CODE]\n"
                              "       vostrimal-tool obz import IN.obz|IN.obf OUTDIR"));
  return 64;
}

// Returns `code` unchanged so callers can report and return in one statement. The error comes
// first, then each warning on its own line.
int report(int code, const QString &error, const QStringList &warnings) {
  if (!error.isEmpty()) line(stderr, QStringLiteral("vostrimal-tool: ") + error);
  for (const QString &w : warnings) line(stderr, QStringLiteral("warning: ") + w);
  return code;
}

}  // namespace

int toolObz(const QStringList &args) {
  // Export takes exactly 3 or 5 arguments, and with 5 the fourth must be "--locale". For example,
  // "export b.pla o.obz --locale" has 4 and prints usage.
  if (args.size() >= 3 && args[0] == QLatin1String("export")) {
    ObfExport::Opcions opcions;
    if (args.size() == 5 && args[3] == QLatin1String("--locale"))
      opcions.locale = args[4];
    else if (args.size() != 3)
      return usage();
    const ObfExport::Resultat r = ObfExport::exportar(args[1], args[2], opcions);
    // Codes 0 and 5 both mean a package was written, so the count line comes before any warnings.
    if (r.codi == 0 || r.codi == 5)
      line(stdout, QStringLiteral("%1 boards written to %2").arg(r.plafons).arg(args[2]));
    return report(r.codi, r.error, r.avisos);
  }
  if (args.size() == 3 && args[0] == QLatin1String("import")) {
    const ObfImport::Resultat r = ObfImport::importar(args[1], args[2]);
    // The first board on standard output, for scripts that open it.
    if (r.codi == 0 || r.codi == 5) line(stdout, r.arrel);
    return report(r.codi, r.error, r.avisos);
  }
  // An unknown verb, or import with a wrong argument count, ends here.
  return usage();
}
