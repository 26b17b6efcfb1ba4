// Writing a full 21 x 21 board against copying the same number of bytes.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"

namespace {

TPlafo fullBoard() {
  TPlafo plafo;
  plafo.Columns = TPlafo::kMaxGrid;
  plafo.Rows = TPlafo::kMaxGrid;
  for (int n = 1; n <= plafo.Columns * plafo.Rows; ++n) {
    TCasella &cell = plafo.casellaNumero(n);
    cell.Picture = QStringLiteral("pictograma_%1.png").arg(n);
    cell.Caption = QStringLiteral("Casella|%1").arg(n);
    cell.Read = QStringLiteral("el text que es llegeix a la casella %1").arg(n);
    cell.Link = n % 7 == 0 ? QStringLiteral("altre.pla") : QString();
    cell.SpecialFunction = n % 11 == 0 ? QStringLiteral("<INICI>") : QString();
    cell.FrameCellColor = 255 * (n % 3);
    cell.Font.name = QStringLiteral("DejaVu Sans");
    cell.Font.size = 14;
    cell.Visible = QStringLiteral("true");
  }
  return plafo;
}

struct Fixture {
  QTemporaryDir dir;
  TPlafo plafo = fullBoard();
  QString boardPath = dir.filePath(QStringLiteral("board.pla"));
  QString copyPath = dir.filePath(QStringLiteral("copy.pla"));
  QByteArray bytes;

  Fixture() {
    FitxerIniPla file;
    BoardFile::EscriurePla(plafo, file, boardPath);
    QFile in(boardPath);
    in.open(QIODevice::ReadOnly);
    bytes = in.readAll();
  }
};

Fixture &fixture() {
  static Fixture f;
  return f;
}

void BM_EscriurePla21x21(benchmark::State &state) {
  Fixture &f = fixture();
  FitxerIniPla file;
  for (auto _ : state) BoardFile::EscriurePla(f.plafo, file, f.boardPath);
  state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}
BENCHMARK(BM_EscriurePla21x21)->Unit(benchmark::kMicrosecond);

// The baseline writes the same bytes the same safe way (temporary file, then rename), so the
// ratio measures what building the board text costs on top of the unavoidable write.
void BM_CopySameBytes(benchmark::State &state) {
  Fixture &f = fixture();
  for (auto _ : state) {
    QSaveFile out(f.copyPath);
    out.open(QIODevice::WriteOnly);
    out.write(f.bytes);
    out.commit();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}
BENCHMARK(BM_CopySameBytes)->Unit(benchmark::kMicrosecond);

void BM_LlegirPla21x21(benchmark::State &state) {
  Fixture &f = fixture();
  FitxerIniPla file;
  TPlafo plafo;
  for (auto _ : state) {
    BoardFile::LlegirPla(plafo, file, f.boardPath);
    plafo.Carregant = false;
  }
}
BENCHMARK(BM_LlegirPla21x21)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
