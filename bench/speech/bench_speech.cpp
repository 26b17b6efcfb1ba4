// From activation's entry for a cell (PlafonsSHaClicat) to the first non-silent sample handed to
// the audio device: the choice, the token chain, the speaking rule, eSpeak NG in this process,
// and the machine's default PortAudio output (on CI a PulseAudio null sink). Twenty choices in
// a fresh process, the first utterance after start included (it loads the voice), each of a
// different cell; prints the median and the slowest.
//
// Then the same twenty choices with Festival's natural Catalan voice, where it is installed:
// once as a user meets them after a board load (the board's readings made ahead in the
// background, which the load starts), and once with nothing made ahead (the synthesis time a
// user would otherwise wait, as a baseline); and Festival's real-time factor on a sentence of
// about three seconds.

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
#include "activation/TextsLectura.h"
#include "speech/engines/EspeakVoices.h"
#ifdef VOSTRIMAL_HAVE_FESTIVAL
#include "speech/engines/FestivalNg.h"
#include "speech/engines/FestivalVoices.h"
#endif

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

void figure(const std::string &name, double value, const char *target) {
  std::printf("%s %.1f ms target %s\n", name.c_str(), value, target);
}

void unmeasured(const std::string &prefix, const char *reason, const char *medianTarget = "50") {
  std::printf("%s_median_ms unmeasured (%s) ms target %s\n", prefix.c_str(), reason, medianTarget);
  std::printf("%s_max_ms unmeasured (%s) ms target 50\n", prefix.c_str(), reason);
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

// When the first non-silent speech sample reaches the device.
struct Ear {
  std::mutex mutex;
  std::condition_variable heard;
  std::optional<Clock::time_point> audible;
};

// Twenty choices, each of a different cell: from activation's entry to the first sound.
std::optional<std::vector<double>> choose(Activacio &activacio, HostAmbParla &host, Parla &parla,
                                          VoiceEngine &engine, Ear &ear) {
  std::vector<double> ms;
  for (int i = 0; i < 20; ++i) {
    {
      std::lock_guard lock(ear.mutex);
      ear.audible.reset();
    }
    host.ara += 5000;  // well past the minimum interval between choices
    const auto start = Clock::now();
    activacio.PlafonsSHaClicat(i % 5 + 1, i / 5 + 1);
    std::unique_lock lock(ear.mutex);
    if (!ear.heard.wait_for(lock, std::chrono::seconds(10),
                            [&] { return ear.audible.has_value(); }))
      return std::nullopt;
    ms.push_back(std::chrono::duration<double, std::milli>(*ear.audible - start).count());
    lock.unlock();
    parla.CallarAsync();
    while (engine.speaking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ms;
}

void report(const std::string &prefix, const std::vector<double> &ms, const char *medianTarget) {
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  const double median = (sorted[9] + sorted[10]) / 2;
  std::fprintf(stderr, "%s: first choice %.1f ms; all:", prefix.c_str(), ms.front());
  for (const double v : ms) std::fprintf(stderr, " %.1f", v);
  std::fprintf(stderr, "\n");
  figure(prefix + "_median_ms", median, medianTarget);
  figure(prefix + "_max_ms", sorted.back(), "50");
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir home;
  FitxerConfiguracio config;
  config.Obrir(home.filePath(QStringLiteral("vostrimal.ini")));
  PortAudioOutput output;
  if (!output.available()) {
    unmeasured("speech_click_to_sound", "no sound output device");
    return 0;
  }
  Ear ear;
  output.setFirstAudibleObserver([&](const std::string &label) {
    if (label != "speech") return;
    std::lock_guard lock(ear.mutex);
    if (!ear.audible) ear.audible = Clock::now();
    ear.heard.notify_all();
  });

  Parla::Motors motors;
  auto voices = std::make_unique<EspeakVoices>(output, QStringLiteral("ca"));
  EspeakVoices &engine = *voices;
  motors.msp = std::move(voices);
#ifdef VOSTRIMAL_HAVE_FESTIVAL
  FestivalVoices *festival = nullptr;
  if (FestivalNg::instance().hasVoice("upc_ca_ona_hts")) {
    auto festivalVoices = std::make_unique<FestivalVoices>(output);
    festival = festivalVoices.get();
    motors.festival = std::move(festivalVoices);
  }
#endif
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

  if (const auto ms = choose(activacio, host, parla, engine, ear))
    report("speech_click_to_sound", *ms, "50");
  else
    unmeasured("speech_click_to_sound", "no sound reached the device within 10 s");

#ifdef VOSTRIMAL_HAVE_FESTIVAL
  const std::string prefix = "speech_click_to_sound_ms_festival";
  if (festival == nullptr) {
    unmeasured(prefix, "Festival's Catalan voice is not installed", "20");
    return 0;
  }
  FestivalNg &synthesiser = FestivalNg::instance();
  parla.TriarVeu(static_cast<int>(
      parla.Llista().Entrades().indexOf(QStringLiteral("Festival - upc_ca_ona_hts"))));
  // Nothing made ahead: what a user would wait for without it (a baseline, same choices).
  parla.AplicarVelocitat(1);
  if (const auto ms = choose(activacio, host, parla, *festival, ear))
    report(prefix + "_not_made_ahead", *ms, "-");
  // After a load: the board's readings are made in the background (at another speed, so that
  // nothing of the baseline's is reused), then the user chooses.
  parla.AplicarVelocitat(0);
  parla.PrepararLectures(TextsLectura::LecturesDelPlafo(plafo));
  for (uint64_t before = ~0ull; before != synthesiser.phrasesMade();) {
    before = synthesiser.phrasesMade();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  const uint64_t made = synthesiser.phrasesMade();
  if (const auto ms = choose(activacio, host, parla, *festival, ear))
    report(prefix, *ms, "20");
  else
    unmeasured(prefix, "no sound reached the device within 10 s", "20");
  std::fprintf(stderr, "festival: phrases made while choosing after the load: %llu\n",
               static_cast<unsigned long long>(synthesiser.phrasesMade() - made));

  // Real-time factor: synthesis time over the sound's length, for a sentence of about three
  // seconds, at a speed not used above (so it is really made).
  const std::string sentence = "Avui fa sol i vull anar a passejar pel parc amb els meus amics";
  std::size_t samples = 0;
  int rate = 0;
  const auto start = Clock::now();
  synthesiser.synthesize("upc_ca_ona_hts", 0.95, sentence,
                         [&](const int16_t *, std::size_t count, int sampleRate) {
                           samples += count;
                           rate = sampleRate;
                           return true;
                         });
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (rate > 0 && samples > 0)
    std::printf("festival_synthesis_rtf %.3f ratio target - (%.2f s of sound)\n",
                seconds / (static_cast<double>(samples) / rate),
                static_cast<double>(samples) / rate);
#endif
  return 0;
}
