// From activation's entry for a cell (PlafonsSHaClicat) to the first non-silent sample handed to
// the audio device: the choice, the token chain, the speaking rule, eSpeak NG in this process,
// and the machine's default PortAudio output (on CI a PulseAudio null sink). Twenty choices in
// a fresh process, the first utterance after start included (it loads the voice), each of a
// different cell; prints the median and the slowest.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "../../tests/activation/HostDeProva.h"
#include "activation/Activacio.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "platform/audio/PortAudioOutput.h"
#include "speech/Parla.h"
#include "speech/engines/EspeakVoices.h"

namespace {

using Clock = std::chrono::steady_clock;

// The main window's speech and sound calls, sent to the speech service as the main window does.
class HostAmbParla : public HostDeProva {
 public:
  explicit HostAmbParla(Parla &parla) : parla_(parla) {}
  void LlegirSync(const QString &text) override { parla_.LlegirSync(text); }
  void LlegirAsync(const QString &text) override { parla_.LlegirAsync(text); }
  void AturarSo() override { parla_.AturarSo(); }

 private:
  Parla &parla_;
};

void figure(const char *name, double value) {
  std::printf("%s %.1f ms target 50\n", name, value);
}

void unmeasured(const char *reason) {
  std::printf("speech_click_to_sound_median_ms unmeasured (%s) ms target 50\n", reason);
  std::printf("speech_click_to_sound_max_ms unmeasured (%s) ms target 50\n", reason);
}

const char *const kPhrases[] = {
    "vull beure aigua",
    "tinc gana",
    "bon dia",
    "estic cansat",
    "vull anar al lavabo",
    "em fa mal el cap",
    "gràcies",
    "vull sortir a passejar",
    "tinc fred",
    "tinc calor",
    "no ho sé",
    "sí, si us plau",
    "vull escoltar música",
    "truca a la mare",
    "fins demà",
    "estic content",
    "vull jugar",
    "tanca la finestra",
    "obre la porta",
    "bona nit",
};

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir home;
  FitxerConfiguracio config;
  config.Obrir(home.filePath(QStringLiteral("vostrimal.ini")));
  PortAudioOutput output;
  if (!output.available()) {
    unmeasured("no sound output device");
    return 0;
  }
  std::mutex mutex;
  std::condition_variable heard;
  std::optional<Clock::time_point> audible;
  output.setFirstAudibleObserver([&](const std::string &label) {
    if (label != "speech") return;
    std::lock_guard lock(mutex);
    if (!audible) audible = Clock::now();
    heard.notify_all();
  });

  Parla::Motors motors;
  auto voices = std::make_unique<EspeakVoices>(output, QStringLiteral("ca"));
  EspeakVoices &engine = *voices;
  motors.msp = std::move(voices);
  Parla parla(config, home.path() + u'/', output, std::move(motors));
  parla.ConstruirLlista();

  HostAmbParla host(parla);
  host.marcats.remove(QStringLiteral("MenuEscriureElMissatge"));
  TPlafo &plafo = host.plafo();
  plafo.Columns = 5;
  plafo.Rows = 4;
  for (int i = 0; i < 20; ++i) {
    TCasella &cell = plafo.casella(i % 5 + 1, i / 5 + 1);
    cell.Caption = QString::fromUtf8(kPhrases[i]);
    cell.Read = QString::fromUtf8(kPhrases[i]);
  }
  TBarraMissatges barra(plafo);
  QTimer timer;
  Activacio activacio(host, barra, timer);

  std::vector<double> ms;
  for (int i = 0; i < 20; ++i) {
    {
      std::lock_guard lock(mutex);
      audible.reset();
    }
    host.ara += 5000;  // well past the minimum interval between choices
    const auto start = Clock::now();
    activacio.PlafonsSHaClicat(i % 5 + 1, i / 5 + 1);
    std::unique_lock lock(mutex);
    if (!heard.wait_for(lock, std::chrono::seconds(5), [&] { return audible.has_value(); })) {
      lock.unlock();
      unmeasured("no sound reached the device within 5 s");
      return 0;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(*audible - start).count());
    lock.unlock();
    parla.CallarAsync();
    while (engine.speaking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  const double median = (sorted[9] + sorted[10]) / 2;
  std::fprintf(stderr, "speech: first choice %.1f ms; all:", ms.front());
  for (const double v : ms) std::fprintf(stderr, " %.1f", v);
  std::fprintf(stderr, "\n");
  figure("speech_click_to_sound_median_ms", median);
  figure("speech_click_to_sound_max_ms", sorted.back());
  return 0;
}
