// Board display figures:
//   board_load_vs_decode          a first load of a 21 x 21 board of 441 JPEG photographs of
//                                 1600 x 1200 until it is painted, over reading and decoding the
//                                 same files to the same reduced sizes on as many threads as the
//                                 load uses (measured in turns, so both see the same machine)
//   board_reload_cached_vs_first  loading the same board again (as following a link back to it)
//                                 over its first load
//   layout_first_21x21_ms         a new board's first layout, every caption measured
//   layout_21x21_ms               laying the board out again after a resize
//   peak_rss_mb_441_large_pictures  the most memory a process that shows that board ever takes
//                                 (a child process that only starts, loads and paints it)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "base/FitxerConfiguracio.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "display/CacheImatges.h"
#include "display/DecodificadorJpeg.h"
#include "display/LayoutPlafo.h"
#include "display/MesuraCaptionsQt.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

constexpr int kGrid = 21;
constexpr int kWidth = 1600, kHeight = 1200;

// 441 different photographs: a gradient, shapes and fine noise, as a camera's pictures compress.
void escriureFotos(const QString &folder) {
  QImage soroll(kWidth, kHeight, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < kHeight; ++y) {
    auto *line = reinterpret_cast<quint32 *>(soroll.scanLine(y));
    for (int x = 0; x < kWidth; ++x) line[x] = random.generate() & 0x1F1F1F;
  }
  TPlafo plafo;
  plafo.Columns = kGrid;
  plafo.Rows = kGrid;
  for (int n = 1; n <= kGrid * kGrid; ++n) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, kWidth, kHeight);
    g.setColorAt(0, QColor::fromHsv(n * 7 % 360, 200, 250));
    g.setColorAt(1, QColor::fromHsv(n * 13 % 360, 120, 90));
    p.fillRect(image.rect(), g);
    p.setBrush(QColor::fromHsv(n * 29 % 360, 90, 240));
    p.drawEllipse(QPoint(kWidth / 2 + n % 200, kHeight / 2), 300 + n % 150, 250);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(QPoint(-(n % 64), -(n % 32)), soroll);
    p.end();
    const QString name = QStringLiteral("foto%1.jpg").arg(n);
    image.save(QDir(folder).filePath(name), "JPG", 85);
    TCasella &cell = plafo.casellaNumero(n);
    cell.Picture = name;
    cell.Caption = QStringLiteral("Casella %1").arg(n);
    cell.Visible = QStringLiteral("true");
  }
  FitxerIniPla file;
  BoardFile::EscriurePla(plafo, file, QDir(folder).filePath(QStringLiteral("gran.pla")));
}

struct Fixture {
  QTemporaryDir dir;
  QString board = dir.filePath(QStringLiteral("gran.pla"));
  QStringList files;
  Fixture() {
    escriureFotos(dir.path());
    for (int n = 1; n <= kGrid * kGrid; ++n)
      files << dir.filePath(QStringLiteral("foto%1.jpg").arg(n));
  }
};

Fixture &fixture() {
  static Fixture f;
  return f;
}

// The main window as the program has it, showing the board at a usual size.
struct Finestra {
  QTemporaryDir home;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
  QImage target;
  Finestra() {
    config.Obrir(QDir(home.path()).filePath(QStringLiteral("vostrimal.ini")));
    form = std::make_unique<TFormPrincipal>(config, home.path() + u'/');
    form->resize(1280, 1000);
    form->show();
    QApplication::processEvents();
  }
  void carregarIPintar(const QString &board) {
    form->CarregarDades(board);
    QApplication::processEvents();
    if (target.size() != form->PanelVostrimal->size())
      target = QImage(form->PanelVostrimal->size(), QImage::Format_RGB32);
    form->PanelVostrimal->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
};

// Closed in main(), while the application still exists.
std::unique_ptr<Finestra> laFinestra;

Finestra &finestra() {
  if (!laFinestra) laFinestra = std::make_unique<Finestra>();
  return *laFinestra;
}

int filsDelPrograma() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The baseline: only reading and decoding the same files, at the reduced size the load decodes
// them at, on as many threads as the load decodes with.
void decodificarSols(const QStringList &files, QSize limit) {
  std::atomic<int> next{0};
  auto treballar = [&] {
    for (int i = next.fetch_add(1); i < files.size(); i = next.fetch_add(1)) {
      QFile file(files[i]);
      file.open(QIODevice::ReadOnly);
      const QImage image = DecodificadorJpeg::decodificar(file.readAll(), false, limit).imatge;
      benchmark::DoNotOptimize(image.constBits());
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < filsDelPrograma(); ++t) threads.emplace_back(treballar);
  for (std::thread &t : threads) t.join();
}

// Each round decodes the pictures alone and then loads the board with nothing decoded before,
// one right after the other, so that both see the same machine (other programs' load comes and
// goes). The time is the load's; the counter "decode_ms" is the baseline's.
void BM_FirstLoadAgainstDecode441(benchmark::State &state) {
  Finestra &f = finestra();
  f.carregarIPintar(fixture().board);  // the limit follows the board's grid; files read once
  const QSize limit = f.form->PanelVostrimal->limitImatges();
  double decode = 0;
  bool decodeFirst = true;
  for (auto _ : state) {
    // The two take turns at going first, so that neither always follows the other.
    double decodeMs = 0;
    auto timedDecode = [&] {
      const auto t0 = std::chrono::steady_clock::now();
      decodificarSols(fixture().files, limit);
      decodeMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    if (decodeFirst) timedDecode();
    CacheImatges::compartida().buidar();  // no picture decoded before
    const auto t2 = std::chrono::steady_clock::now();
    f.carregarIPintar(fixture().board);
    const auto t3 = std::chrono::steady_clock::now();
    if (!decodeFirst) timedDecode();
    decodeFirst = !decodeFirst;
    decode += decodeMs;
    state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
  }
  state.counters["decode_ms"] = benchmark::Counter(decode, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstLoadAgainstDecode441)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6)
    ->UseManualTime();

void BM_CachedReload441(benchmark::State &state) {
  Finestra &f = finestra();
  f.carregarIPintar(fixture().board);
  for (auto _ : state) f.carregarIPintar(fixture().board);
}
BENCHMARK(BM_CachedReload441)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Every caption has words of its own (two lines, three words), as the cells of a real board do:
// nothing measured for one cell helps another.
TPlafo plafoDeCaptions(int salt = 0) {
  TPlafo plafo;
  plafo.Columns = kGrid;
  plafo.Rows = kGrid;
  auto paraula = [](int n, int salt) {
    static const char *sil[] = {"ca", "sa", "men", "jar", "bo", "ti", "ga", "llum", "pa", "re"};
    QString w;
    for (int k = n * 7 + salt; w.size() < 5 || k > 0; k /= 10) w += QLatin1String(sil[k % 10]);
    return w;
  };
  for (int n = 1; n <= kGrid * kGrid; ++n) {
    TCasella &cell = plafo.casellaNumero(n);
    cell.Picture = QStringLiteral("x.png");
    cell.Caption =
        paraula(n, 1 + salt) + u' ' + paraula(n, 3 + salt) + u'\r' + paraula(n, 5 + salt);
  }
  return plafo;
}

MidesImatges midesDeProva() {
  MidesImatges mides{};
  for (int n = 1; n <= kGrid * kGrid; ++n)
    mides[TPlafo::ColumnaDeNumero(n, kGrid)][TPlafo::FilaDeNumero(n, kGrid)] = QSize(500, 400);
  return mides;
}

// A new board's first layout in the panel, which has just shown another board: every caption
// is new, so each is measured.
void BM_LayoutFirst21x21(benchmark::State &state) {
  const TPlafo boards[2] = {plafoDeCaptions(0), plafoDeCaptions(1)};
  TPlafo plafo = boards[0];
  const MidesImatges mides = midesDeProva();
  MesuraCaptionsQt mesura(plafo);  // the panel's, as it lives with the window
  EntradaLayout in;
  in.plafo = &plafo;
  in.midesImatges = &mides;
  in.opcions.WordWrap = true;
  in.barraMissatgesVisible = true;
  in.client = QSize(1280, 900);
  int next = 1;
  for (auto _ : state) {
    state.PauseTiming();
    plafo = boards[next];  // the load
    next = 1 - next;
    state.ResumeTiming();
    benchmark::DoNotOptimize(CalcularGrandariaPlafons(in, mesura).AlcadaCasella);
  }
}
BENCHMARK(BM_LayoutFirst21x21)->Unit(benchmark::kMillisecond);

void BM_Layout21x21(benchmark::State &state) {
  const TPlafo plafo = plafoDeCaptions();
  const MidesImatges mides = midesDeProva();
  MesuraCaptionsQt mesura(plafo);
  EntradaLayout in;
  in.plafo = &plafo;
  in.midesImatges = &mides;
  in.opcions.WordWrap = true;
  in.barraMissatgesVisible = true;
  int width = 1280;
  for (auto _ : state) {
    width = width == 1280 ? 1200 : 1280;  // a resize: every wrapped caption is laid out again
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
    for (const Run &run : runs) {
      std::string name = run.benchmark_name();
      name = name.substr(0, name.find('/'));
      ms[name] = run.GetAdjustedRealTime() *
                 benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                 benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto &[counter, value] : run.counters) ms[name + "." + counter] = value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> ms;
};

// The child process of the memory figure: starts the main window, loads and paints the board,
// and prints its peak resident size in megabytes.
int pic(const QString &board) {
  Finestra f;
  f.carregarIPintar(board);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%.1f\n", usage.ru_maxrss / 1024.0);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RecordingMessageBoxes boxes;
  if (argc == 3 && QByteArray(argv[1]) == "--peak-rss") return pic(QString::fromLocal8Bit(argv[2]));

  benchmark::Initialize(&argc, argv);
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  laFinestra.reset();
  auto figure = [&](const char *name, double value, const char *unit, const char *target) {
    if (value > 0)
      std::printf("%s %.3f %s target %s\n", name, value, unit, target);
    else
      std::printf("%s not-measured %s target %s\n", name, unit, target);
  };
  const double decode = recorder.ms["BM_FirstLoadAgainstDecode441.decode_ms"];
  const double first = recorder.ms["BM_FirstLoadAgainstDecode441"];
  const double again = recorder.ms["BM_CachedReload441"];
  figure("board_load_vs_decode", decode > 0 && first > 0 ? first / decode : 0, "ratio", "1.2");
  figure("board_reload_cached_vs_first", first > 0 && again > 0 ? again / first : 0, "ratio",
         "0.1");
  figure("layout_first_21x21_ms", recorder.ms["BM_LayoutFirst21x21"], "ms", "2");
  figure("layout_21x21_ms", recorder.ms["BM_Layout21x21"], "ms", "2");

  // Measured in a process of its own, so that nothing this one did counts.
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--peak-rss"), fixture().board});
  double mb = 0;
  if (child.waitForFinished(120000) && child.exitCode() == 0)
    mb = child.readAllStandardOutput().trimmed().toDouble();
  figure("peak_rss_mb_441_large_pictures", mb, "MB", "150");
  std::fflush(stdout);
  return 0;
}
