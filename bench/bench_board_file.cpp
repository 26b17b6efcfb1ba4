// Board and configuration files:
//   board_serialize_21x21_ms    building the text of a full 21 x 21 board
//   board_write_vs_plain_write  the whole EscriurePla (text, temporary file, flush to disk,
//                               rename) over writing the same bytes once with one write()
//   board_read_21x21_ms         reading the same board into the model
//   ini_read_80000_sections_ms  parsing a configuration of 80,000 sections and reading its last
//                               key
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/IniDocument.h"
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

void BM_TextPla21x21(benchmark::State &state) {
  Fixture &f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(BoardFile::TextPla(f.plafo).constData());
}
BENCHMARK(BM_TextPla21x21)->Unit(benchmark::kMicrosecond);

// The baseline: the same bytes written once, with one write(), over the old file.
void BM_PlainWrite(benchmark::State &state) {
  Fixture &f = fixture();
  const QByteArray path = QFile::encodeName(f.copyPath);
  for (auto _ : state) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, f.bytes.constData(), size_t(f.bytes.size())));
    ::close(fd);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

void BM_Ini80000Sections(benchmark::State &state) {
  QString text;
  for (int n = 1; n <= 80000; ++n) text += QStringLiteral("[Section %1]\r\nKey=%1\r\n\r\n").arg(n);
  for (auto _ : state) {
    const IniDocument doc = IniDocument::parse(text);
    benchmark::DoNotOptimize(doc.find(QStringLiteral("section 80000"), QStringLiteral("key")));
  }
}
BENCHMARK(BM_Ini80000Sections)->Unit(benchmark::kMillisecond);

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
