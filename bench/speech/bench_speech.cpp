// From LlegirAsync to the first sample of the utterance handed to the audio device: eSpeak NG
// in this process, the machine's default PortAudio output (on CI a PulseAudio null sink).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "base/FitxerConfiguracio.h"
#include "platform/audio/PortAudioOutput.h"
#include "speech/Parla.h"
#include "speech/engines/EspeakVoices.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_SpeechFirstSample(benchmark::State &state) {
  QTemporaryDir home;
  FitxerConfiguracio config;
  config.Obrir(QDir(home.path()).filePath(QStringLiteral("vostrimal.ini")));
  PortAudioOutput output;
  if (!output.available()) {
    state.SkipWithError("no sound output device");
    return;
  }
  std::mutex mutex;
  std::condition_variable handed;
  std::optional<Clock::time_point> first;
  output.setFirstFrameObserver([&](const std::string &label) {
    if (label != "speech") return;
    std::lock_guard lock(mutex);
    if (!first) first = Clock::now();
    handed.notify_all();
  });
  Parla::Motors motors;
  auto voices = std::make_unique<EspeakVoices>(output, QStringLiteral("ca"));
  EspeakVoices &engine = *voices;
  motors.msp = std::move(voices);
  Parla parla(config, home.path() + u'/', output, std::move(motors));
  parla.ConstruirLlista();

  auto speakOnce = [&]() -> double {
    {
      std::lock_guard lock(mutex);
      first.reset();
    }
    const auto start = Clock::now();
    parla.LlegirAsync(QStringLiteral("bon dia, com estàs?"));
    std::unique_lock lock(mutex);
    handed.wait_for(lock, std::chrono::seconds(5), [&] { return first.has_value(); });
    const double seconds = first ? std::chrono::duration<double>(*first - start).count() : 5.0;
    lock.unlock();
    parla.CallarAsync();
    while (engine.speaking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return seconds;
  };

  // The voice's first use loads its dictionary; a running program has done that already.
  speakOnce();
  for (auto _ : state) state.SetIterationTime(speakOnce());
}
BENCHMARK(BM_SpeechFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
