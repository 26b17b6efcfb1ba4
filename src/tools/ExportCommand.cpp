// vostrimal-tool export: the exports of the dialogs, without a window.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "export/Exportacio.h"
#include "export/SonsExportacio.h"
#include "platform/ProgramFolder.h"
#include "tools/ToolCommands.h"

int toolExport(const QStringList &args) {
  // The first positional word is looked up here. A word not in the table leaves `tipus` null,
  // which gives exit 64.
  static const std::pair<const char *, TipusExportacio> kTipus[] = {
      {"web", TipusExportacio::Web},
      {"android", TipusExportacio::Android},
      {"java", TipusExportacio::Java},
      {"mac", TipusExportacio::Mac},
  };
  OpcionsExportacio opcions;
  QString veu = QStringLiteral("ca");
  QStringList posicionals;
  // Flags may come before, between or after the two positionals. "--voice" takes the next argument
  // only when one follows. A trailing "--voice" becomes a third positional, so "export web dir
  // --voice" fails the count check with 64.
  for (int i = 0; i < args.size(); ++i) {
    const QString &a = args[i];
    if (a == QLatin1String("--html4"))
      opcions.html5 = false;
    else if (a == QLatin1String("--wav"))
      opcions.mp3 = false;
    else if (a == QLatin1String("--small"))
      opcions.lletraPetita = true;
    else if (a == QLatin1String("--voice") && i + 1 < args.size())
      veu = args[++i];
    else
      posicionals << a;
  }
  if (posicionals.size() != 2) {
    std::fprintf(stderr,
                 "usage: vostrimal-tool export web|android|java|mac FOLDER "
                 "[--html4] [--wav] [--small] [--voice V|festival:NAME]\n");
    return 64;
  }
  // `tipus` points into the static table, so it stays valid after the loop.
  const TipusExportacio *tipus = nullptr;
  for (const auto &[nom, t] : kTipus)
    if (posicionals[0] == QLatin1String(nom)) tipus = &t;
  if (!tipus) {
    std::fprintf(stderr, "unknown export: %s\n", qPrintable(posicionals[0]));
    return 64;
  }

  // The settings the dialog "Paràmetres AndroidVostrimal" keeps in the program folder.
  opcions.parametresAndroid = ProgramFolder::resolve(QCoreApplication::applicationDirPath()) +
                              QStringLiteral("AndroidVostrimal.ini");
  QTextStream out(stdout);
  Exportacio exportacio;
  // One line per board; the texts spoken for it are not listed.
  exportacio.progres = [&](const ProgresExportacio &p) {
    if (p.linia.isEmpty())
      out << QStringLiteral("[%1/%2] %3").arg(p.index).arg(p.total).arg(p.fitxer) << Qt::endl;
  };
  // The synthesizer is owned here for the whole export, so the raw pointer given to `exportar`
  // stays valid until it returns.
  const std::unique_ptr<SonsExportacio::Sintetitzador> sintetitzador =
      SonsExportacio::crearSintetitzador(veu, 0);
  const ResultatExportacio r =
      exportacio.exportar(*tipus, posicionals[1], opcions, sintetitzador.get());
  // An unreadable folder ends with 1 before anything is written to standard output.
  if (!r.carpetaLlegible) {
    std::fprintf(stderr, "cannot read the folder %s, or make its export folder in it\n",
                 qPrintable(posicionals[1]));
    return 1;
  }
  out << QStringLiteral("written to %1").arg(r.carpetaDesti) << Qt::endl;
  for (const QString &f : r.fallits) std::fprintf(stderr, "%s\n", qPrintable(f));
  // The destination line is printed even when some files failed. Each failure is one line on
  // standard error, and any failure makes the exit code 5.
  return r.fallits.isEmpty() ? 0 : 5;
}
