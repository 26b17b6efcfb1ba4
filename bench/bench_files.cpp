// What keeping files safe costs: one configuration key written under the lock (read the file
// on disk, change the key, replace it) against the plain replace it used to be; and the legacy
// conversion of boards followed by many empty lines, whose time must grow with the file.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/AtomicWrite.h"
#include "base/FitxerConfiguracio.h"
#include "board/FitxerIniPla.h"
#include "board/LegacyBoardReader.h"
#include "board/TPlafo.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

// A configuration as the program leaves it: some 84 keys.
QByteArray configuracio() {
  QByteArray text = "[vostrimal]\r\n";
  for (int k = 0; k < 70; ++k) text += "Clau de prova " + QByteArray::number(k) + "=SI\r\n";
  text += "\r\n[Font]\r\n";
  for (int k = 0; k < 14; ++k) text += "Clau " + QByteArray::number(k) + "=0\r\n";
  return text;
}

void BM_ConfiguracioEscriureUnaClau(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("vostrimal.ini"));
  AtomicWrite::replaceFile(path, configuracio());
  FitxerConfiguracio config;
  config.Obrir(path);
  bool on = false;
  for (auto _ : state) {
    on = !on;
    config.Escriure(QStringLiteral("vostrimal"), QStringLiteral("BEEP"),
                    on ? QStringLiteral("SÍ") : QStringLiteral("NO"));
  }
}
BENCHMARK(BM_ConfiguracioEscriureUnaClau)->Unit(benchmark::kMicrosecond);

// The baseline: the same file replaced as it is, without the lock or the read.
void BM_ConfiguracioCopiaMateixosBytes(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("vostrimal.ini"));
  const QByteArray bytes = configuracio();
  for (auto _ : state) AtomicWrite::replaceFile(path, bytes);
}
BENCHMARK(BM_ConfiguracioCopiaMateixosBytes)->Unit(benchmark::kMicrosecond);

const char kLegacy[] =
    "\xEF\xBB\xBFVOSTRIMAL (C)Quimbort - Projecte MORVEK 2013 - 682\r\nCOLUMNES=2\r\nFILES=1\r\n"
    "COLOR=2\r\nPICTURE=\"sol.gif\" CAPTION=\"Sol\" READ=\"fa sol\" LINK=\"\" MC=\"4\"\r\n"
    "PICTURE=\"\" CAPTION=\"Lluna\" READ=\"lluna\" LINK=\"nit.pla\" MC=\"1\"\r\n";

// Argument: megabytes of empty lines after the cells.
void BM_ConversioLegacyAmbLiniesBuides(benchmark::State &state) {
  RecordingMessageBoxes boxes;
  const QByteArray bytes = QByteArray(kLegacy) + QByteArray("\r\n").repeated(state.range(0) << 19);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("vell.pla"));
  for (auto _ : state) {
    state.PauseTiming();
    AtomicWrite::replaceFile(path, bytes);
    TPlafo plafo;
    FitxerIniPla file;
    state.ResumeTiming();
    LegacyBoardReader reader(plafo, file);
    benchmark::DoNotOptimize(reader.CarregarDadesFitxerAntic(path));
  }
}
BENCHMARK(BM_ConversioLegacyAmbLiniesBuides)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
