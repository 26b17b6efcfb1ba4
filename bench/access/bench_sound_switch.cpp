// From a sound at the microphone to the scan's choice reaching activation: a WAV file heard in
// real time through the audio layer's source (the same path as a device's buffers), measured
// on the audio thread, the press crossing to the event loop, and automatic scanning choosing
// the highlighted cell. The clap starts at a different place within a buffer on each run, so
// the runs cover the wait for the buffer to fill, which is the floor (1024 samples at 11025
// per second, 92.9 ms). The click the real program sends through the X server between the
// press and the scan is not in this path.
#include <QCoreApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include "access/EntradaDeSo.h"
#include "access/ScanController.h"
#include "platform/MousePointer.h"
#include "platform/audio/WavFileAudioInput.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 11025;

class Window final : public ScanWindow {
 public:
  Window() {
    plafo.Columns = 3;
    plafo.Rows = 3;
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 3; ++r) plafo.casella(c, r).Caption = QStringLiteral("x");
  }
  ScanInputs inputs() const override {
    ScanInputs in;
    in.plafo = &plafo;
    in.geometria.AmpladaCasella = 100;
    in.geometria.AlcadaCasella = 80;
    in.geometria.amplePanelLinea = 33;
    return in;
  }
  QPoint toScreen(const QPoint &client) const override { return client; }
  void highlightChanged() override {}
  void beep() override {}
  void bringToFront() override {}
  void PlafonsSHaClicat(int, int) override {
    activated = Clock::now();
    ++activations;
  }
  void PlafonsSHaClicatForaDelPlafo() override {}
  void runButton(int) override {}
  void MenuLlegirMissatgeClick() override {}
  void applyToggle(const ScanToggle &) override {}
  void CalcularGrandariaPlafons() override {}
  void installHooks() override {}
  void switchOffDirectedModes() override {}
  void bringExternalWindowToTop() override {}
  void openCellEditor(int, int) override {}

  TPlafo plafo;
  Clock::time_point activated;
  int activations = 0;
};

class Silent final : public ScanSpeech {
 public:
  bool EsticLlegint() const override { return false; }
  void ReproduirOLlegir(const QString &) override {}
};

class Pointer final : public MousePointer {
 public:
  QPoint posicio() const override { return {}; }
  void moure(const QPoint &) override {}
  bool botoDretPremut() const override { return false; }
};

void writeWav(const QString &path, const std::vector<int16_t> &samples) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  QDataStream out(&file);
  out.setByteOrder(QDataStream::LittleEndian);
  const quint32 data = static_cast<quint32>(samples.size() * 2);
  out.writeRawData("RIFF", 4);
  out << quint32(36 + data);
  out.writeRawData("WAVEfmt ", 8);
  out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2)
      << quint16(2) << quint16(16);
  out.writeRawData("data", 4);
  out << data;
  for (int16_t s : samples) out << qint16(s);
}

// One run: the latency in milliseconds, or a negative number when nothing was chosen.
double run(const QString &path, int clapAt) {
  std::vector<int16_t> samples(static_cast<std::size_t>(clapAt + kRate / 2), 0);
  for (int i = 0; i < kRate / 10; ++i)
    samples[static_cast<std::size_t>(clapAt + i)] =
        static_cast<int16_t>(20000 * std::sin(2 * M_PI * 1000.0 * (i + 0.25) / kRate));
  writeWav(path, samples);

  Window window;
  Silent speech;
  Pointer pointer;
  QTimer timer;
  ScanController scan(window, speech, pointer, &timer);
  scan.ActivarEscaneigAutomatic();
  timer.stop();  // the steps are made here: the highlight waits on the first cell
  scan.CanviLlocEscaneig();
  scan.ClickEnEscaneigAutomatic();
  scan.CanviLlocEscaneig();

  EntradaDeSo entrada([path] { return std::make_unique<WavFileAudioInput>(path.toStdString()); });
  QEventLoop loop;
  QObject::connect(&entrada, &EntradaDeSo::clic, &loop, [&] {
    scan.ClickEnEscaneigAutomatic();
    loop.quit();
  });
  QTimer::singleShot(3000, &loop, &QEventLoop::quit);
  // The source's clock starts when it is opened: its first sample is heard then.
  const Clock::time_point heardFrom = Clock::now();
  if (!entrada.Obrir(EntradaDeSo::Tipus::Nivell)) return -1;
  loop.exec();
  entrada.Tancar(EntradaDeSo::Tipus::Nivell);
  if (window.activations != 1) return -1;
  const auto clap = heardFrom + std::chrono::duration<double>(double(clapAt) / kRate);
  return std::chrono::duration<double, std::milli>(window.activated - clap).count();
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("clap.wav"));
  constexpr int kRuns = 16;
  std::vector<double> latencies;
  std::vector<double> aboveFill;  // what the path adds to the wait for the clap's buffer
  for (int k = 0; k < kRuns; ++k) {
    // Spread over one buffer, after three buffers of silence.
    const int clapAt = 3 * 1024 + k * 1024 / kRuns;
    const double ms = run(path, clapAt);
    if (ms < 0) {
      std::fprintf(stderr, "run %d: the clap chose nothing\n", k);
      return 1;
    }
    latencies.push_back(ms);
    aboveFill.push_back(ms - (1024 - clapAt % 1024) * 1000.0 / kRate);
    std::fprintf(stderr, "run %d at %d: %.1f ms\n", k, clapAt % 1024, ms);
  }
  std::sort(latencies.begin(), latencies.end());
  std::sort(aboveFill.begin(), aboveFill.end());
  const double mean = std::accumulate(latencies.begin(), latencies.end(), 0.0) / kRuns;
  const double floorMs = 1024.0 * 1000 / kRate;
  std::printf(
      "sound_switch_latency_ms %.1f ms target 100 (mean of %d claps spread over a buffer; "
      "max %.1f, min %.1f; floor: a buffer of %.1f ms must fill before it is measured, %.1f ms "
      "on average; beyond the buffer's filling, median %.1f ms)\n",
      mean, kRuns, latencies.back(), latencies.front(), floorMs, floorMs / 2,
      aboveFill[aboveFill.size() / 2]);
  return 0;
}
