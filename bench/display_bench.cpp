// Board display figures:
//   board_load_vs_decode  loading a 21 x 21 board of 441 pictures of 500 x 500 (JPEG and PNG)
//                         until it is painted, over decoding the same files one by one
//   layout_21x21_ms       one layout of a 21 x 21 board with captions, word wrap on, after a
//                         resize (so every caption is measured again)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

#include "base/FitxerConfiguracio.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "display/DecodificadorJpeg.h"
#include "display/DecodificadorPng.h"
#include "display/LayoutPlafo.h"
#include "display/MesuraCaptionsQt.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

constexpr int kGrid = 21;

struct Fixture {
  QTemporaryDir dir;
  QStringList files;
  QString board;

  Fixture() {
    // Photographs compress worse than flat drawings: a gradient with shapes and noise.
    TPlafo plafo;
    plafo.Columns = kGrid;
    plafo.Rows = kGrid;
    for (int n = 1; n <= kGrid * kGrid; ++n) {
      QImage image(500, 500, QImage::Format_RGB32);
      QPainter p(&image);
      QLinearGradient g(0, 0, 500, 500);
      g.setColorAt(0, QColor::fromHsv(n * 7 % 360, 200, 250));
      g.setColorAt(1, QColor::fromHsv(n * 13 % 360, 120, 90));
      p.fillRect(image.rect(), g);
      p.setBrush(Qt::white);
      p.drawEllipse(QPoint(250, 250), 120 + n % 50, 90);
      p.end();
      for (int y = 0; y < 500; y += 3)
        for (int x = (y * 7) % 5; x < 500; x += 5)
          image.setPixel(x, y, image.pixel(x, y) ^ ((x * y + n) & 0x0F0F0F));
      const QString name = QStringLiteral("p%1.%2").arg(n).arg(n % 2 ? "jpg" : "png");
      image.save(dir.filePath(name), n % 2 ? "JPG" : "PNG", n % 2 ? 85 : -1);
      files << dir.filePath(name);
      TCasella &cell = plafo.casellaNumero(n);
      cell.Picture = name;
      cell.Caption = QStringLiteral("Casella %1").arg(n);
      cell.Visible = QStringLiteral("true");
    }
    board = dir.filePath(QStringLiteral("gran.pla"));
    FitxerIniPla file;
    BoardFile::EscriurePla(plafo, file, board);
  }
};

Fixture &fixture() {
  static Fixture f;
  return f;
}

void BM_Decode441SingleThread(benchmark::State &state) {
  const QStringList &files = fixture().files;
  for (auto _ : state) {
    for (const QString &path : files) {
      QFile file(path);
      file.open(QIODevice::ReadOnly);
      const QByteArray bytes = file.readAll();
      const QImage image = path.endsWith(u"png")
                               ? DecodificadorPng::decodificar(bytes)
                               : DecodificadorJpeg::decodificar(bytes, false).imatge;
      benchmark::DoNotOptimize(image.constBits());
    }
  }
}
BENCHMARK(BM_Decode441SingleThread)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Load441AndPaint(benchmark::State &state) {
  QTemporaryDir home;
  FitxerConfiguracio config;
  config.Obrir(QDir(home.path()).filePath(QStringLiteral("vostrimal.ini")));
  TFormPrincipal form(config, home.path() + u'/');
  form.resize(1280, 1000);
  form.show();
  QApplication::processEvents();
  QImage target(form.PanelVostrimal->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    form.CarregarDades(fixture().board);
    QApplication::processEvents();
    form.PanelVostrimal->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_Load441AndPaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Layout21x21(benchmark::State &state) {
  TPlafo plafo;
  plafo.Columns = kGrid;
  plafo.Rows = kGrid;
  MidesImatges mides{};
  for (int n = 1; n <= kGrid * kGrid; ++n) {
    TCasella &cell = plafo.casellaNumero(n);
    cell.Picture = QStringLiteral("x.png");
    cell.Caption = QStringLiteral("Paraula %1\rllarga").arg(n);
    mides[TPlafo::ColumnaDeNumero(n, kGrid)][TPlafo::FilaDeNumero(n, kGrid)] = QSize(500, 400);
  }
  MesuraCaptionsQt mesura(plafo);
  EntradaLayout in;
  in.plafo = &plafo;
  in.midesImatges = &mides;
  in.opcions.WordWrap = true;
  in.barraMissatgesVisible = true;
  int width = 1280;
  for (auto _ : state) {
    width = width == 1280 ? 1200 : 1280;  // a resize: every wrapped caption is measured again
    in.client = QSize(width, 900);
    benchmark::DoNotOptimize(CalcularGrandariaPlafons(in, mesura).AlcadaCasella);
  }
}
BENCHMARK(BM_Layout21x21)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's real time per iteration, in milliseconds.
class Recorder : public benchmark::ConsoleReporter {
 public:
  Recorder() : ConsoleReporter(OO_None) {}  // no colours: the figure lines follow the table
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs)
      ms[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                 benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                 benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> ms;
};

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RecordingMessageBoxes boxes;
  benchmark::Initialize(&argc, argv);
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  const double decode = recorder.ms["BM_Decode441SingleThread/min_time:2.000"];
  const double load = recorder.ms["BM_Load441AndPaint/min_time:2.000"];
  const double layout = recorder.ms["BM_Layout21x21"];
  if (decode > 0 && load > 0)
    std::printf("board_load_vs_decode %.2f ratio target 1.5\n", load / decode);
  if (layout > 0) std::printf("layout_21x21_ms %.3f ms target 2\n", layout);
  return 0;
}
