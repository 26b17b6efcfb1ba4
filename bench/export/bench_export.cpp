// The web export of the sample boards, as the user waits for it: every board's page, its
// pictures and its spoken sounds (eSpeak NG into MP3). Two baselines say where the time goes:
// the same export without sounds, and the synthesis of the same texts alone (no files).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "activation/TextsLectura.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "export/Exportacio.h"
#include "export/SonsExportacio.h"

namespace {

// A fresh copy of the sample boards and their pictures.
struct Samples {
  QTemporaryDir tmp;
  QString folder;
  int boards = 0;
  Samples() {
    folder = QDir(tmp.path()).filePath(QStringLiteral("Casa"));
    QDir().mkpath(folder);
    const QDir src(QStringLiteral(VOSTRIMAL_SAMPLES_DIR));
    for (const QString &f : src.entryList({"*.pla", "*.png"}, QDir::Files)) {
      QFile::copy(src.filePath(f), QDir(folder).filePath(f));
      if (f.endsWith(QLatin1String(".pla"))) ++boards;
    }
  }
};

void exportar(benchmark::State &state, bool sons) {
  Samples s;
  SonsExportacio::SintetitzadorEspeak veu(QStringLiteral("ca"), 175);
  for (auto _ : state) {
    Exportacio e;
    const ResultatExportacio r =
        e.exportar(TipusExportacio::Web, s.folder, OpcionsExportacio{}, sons ? &veu : nullptr);
    if (r.escrits.size() != s.boards) state.SkipWithError("not every board was written");
  }
  state.counters["boards"] = s.boards;
}

void BM_WebExport(benchmark::State &state) {
  exportar(state, true);
}
void BM_WebExportSenseSons(benchmark::State &state) {
  exportar(state, false);
}

// The texts the export speaks, synthesized to memory only.
void BM_SintesiSola(benchmark::State &state) {
  Samples s;
  QStringList textos;
  for (const QString &f : QDir(s.folder).entryList({"*.pla"}, QDir::Files)) {
    TPlafo p;
    FitxerIniPla fitxer;
    if (BoardFile::LlegirPla(p, fitxer, QDir(s.folder).filePath(f)) != BoardFile::ReadResult::Read)
      continue;
    for (int row = 1; row <= p.Rows; ++row)
      for (int col = 1; col <= p.Columns; ++col) {
        const TCasella &c = p.casella(col, row);
        const QString r = TextsLectura::TreureClaus(c.Read);
        if (c.Link.isEmpty() && !TextsLectura::EsWav(r) && !TextsLectura::EsMp3(r) &&
            !Tools::TreureFinsA(r).isEmpty())
          textos << Tools::SaltsAEspais(r);
      }
  }
  SonsExportacio::SintetitzadorEspeak veu(QStringLiteral("ca"), 175);
  for (auto _ : state) {
    for (const QString &t : textos) {
      std::vector<int16_t> mostres;
      int rate = 0;
      veu.sintetitzar(t, mostres, rate);
      benchmark::DoNotOptimize(mostres.data());
    }
  }
  state.counters["texts"] = textos.size();
}

}  // namespace

BENCHMARK(BM_WebExport)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WebExportSenseSons)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SintesiSola)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
