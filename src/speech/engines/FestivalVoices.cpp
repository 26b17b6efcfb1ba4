/*
 * Adapts the shared FestivalNg synthesiser to the queued-voice engine. The user-interface side
 * records the chosen voice name and rate under mutex_, and speak snapshots both into an utterance.
 * produce then runs on the speaking thread and passes Festival's samples to the sink. Voice
 * indices refer to usableVoices(), which leaves out voices FestivalNg reports broken, so indices
 * can shift after a failure. The observer tells the list's owner when that happens. When Festival
 * fails without making any sound, eSpeak NG says the text instead.
 */
#include "speech/engines/FestivalVoices.h"

#include <algorithm>
#include <cmath>

#include "speech/engines/EspeakNg.h"
#include "speech/engines/EspeakVoices.h"
#include "speech/engines/FestivalNg.h"

namespace {
const QString kPrefix = QStringLiteral("Festival - ");

// Rebuilt on every call, so a voice that broke since the last call is gone and the ones after it
// move down one index.
std::vector<FestivalNg::Voice> usableVoices() {
  FestivalNg &engine = FestivalNg::instance();
  std::vector<FestivalNg::Voice> usable;
  for (const FestivalNg::Voice &voice : engine.voices())
    if (!engine.broken(voice.name)) usable.push_back(voice);
  return usable;
}
}  // namespace

FestivalVoices::FestivalVoices(AudioOutput &output) : QueuedVoices(output) {
  startWorker();
}

FestivalVoices::~FestivalVoices() {
  stopWorker();
}

QStringList FestivalVoices::voices() {
  QStringList list;
  for (const FestivalNg::Voice &voice : usableVoices())
    list << kPrefix + QString::fromStdString(voice.name);
  return list;
}

void FestivalVoices::setListObserver(std::function<void()> observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

bool FestivalVoices::selectVoice(int index) {
  const std::vector<FestivalNg::Voice> usable = usableVoices();
  if (index < 0 || index >= static_cast<int>(usable.size())) return false;
  const std::string name = usable[static_cast<std::size_t>(index)].name;
  {
    std::lock_guard lock(mutex_);
    voice_ = name;
  }
  FestivalNg::instance().warmUp(name);
  return true;
}

void FestivalVoices::setRate(int rate) {
  std::lock_guard lock(mutex_);
  rate_ = std::clamp(rate, -10, 10);
}

// Maps the rate to a power of two. For example, 0 gives 1.0, 5 gives 2^0.5 ≈ 1.41, and -10 gives
// 0.5. Out-of-range rates are clamped first, so 15 gives 2.0.
double FestivalVoices::speedOf(int rate) {
  return std::pow(2.0, std::clamp(rate, -10, 10) / 10.0);
}

std::string FestivalVoices::espeakLanguage(const std::string &festivalLanguage) {
  static const std::pair<const char *, const char *> kLanguages[] = {
      {"catalan", "ca"}, {"spanish", "es"}, {"english", "en"}, {"basque", "eu"},
      {"french", "fr"},  {"italian", "it"}, {"german", "de"},  {"portuguese", "pt"},
      {"welsh", "cy"},   {"finnish", "fi"}, {"czech", "cs"},   {"russian", "ru"}};
  for (const auto &[folder, code] : kLanguages)
    if (festivalLanguage == folder) return code;
  // Any folder not in the table is treated as English.
  return "en";
}

void FestivalVoices::speak(const QString &text) {
  std::string voice;
  int rate;
  {
    std::lock_guard lock(mutex_);
    voice = voice_;
    rate = rate_;
  }
  // The rate is queued as -10..10 and only becomes a Festival speed in produce. Because it is
  // copied under the lock, a later setRate does not change an utterance already queued.
  enqueue(std::move(voice), rate, text.toStdString());
}

void FestivalVoices::prepare(const QStringList &texts) {
  std::string voice;
  int rate;
  {
    std::lock_guard lock(mutex_);
    voice = voice_;
    rate = rate_;
  }
  // With no voice chosen yet there is nothing to make ahead.
  if (voice.empty()) return;
  std::vector<std::string> utf8;
  utf8.reserve(static_cast<std::size_t>(texts.size()));
  for (const QString &text : texts) utf8.push_back(text.toStdString());
  FestivalNg::instance().prepare(voice, speedOf(rate), utf8);
}

QString FestivalVoices::problem() const {
  return QString::fromStdString(FestivalNg::instance().problem());
}

void FestivalVoices::produce(const Utterance &utterance, const SampleSink &sink) {
  FestivalNg &engine = FestivalNg::instance();
  // Records whether any samples reached the sink. When some phrases were heard before a failure,
  // the text is not said again by eSpeak NG.
  bool spoken = false;
  const bool ok = engine.synthesize(utterance.voice, speedOf(utterance.speed), utterance.text,
                                    [&](const int16_t *samples, std::size_t count, int rate) {
                                      spoken = true;
                                      return sink(samples, count, rate);
                                    });
  if (ok || spoken) return;
  // The voice could not be loaded: eSpeak NG says it in the voice's language, and the list
  // loses the voice.
  std::string language = "en";
  // If the voice is no longer listed, language stays "en".
  for (const FestivalNg::Voice &voice : engine.voices())
    if (voice.name == utterance.voice) language = espeakLanguage(voice.language);
  EspeakNg &espeak = EspeakNg::instance();
  if (espeak.ready()) {
    std::string espeakVoice = espeak.voiceForLanguage(language);
    // With no eSpeak NG voice for the language, the first installed one is used.
    if (espeakVoice.empty() && !espeak.voices().empty())
      espeakVoice = espeak.voices().front().identifier;
    const int sampleRate = espeak.sampleRate();
    espeak.synthesize(espeakVoice, EspeakVoices::wordsPerMinute(utterance.speed), utterance.text,
                      [&](const int16_t *samples, std::size_t count) {
                        return sink(samples, count, sampleRate);
                      });
  }
  // Copied under the lock and called after releasing it, so the observer runs without mutex_ held.
  std::function<void()> observer;
  {
    std::lock_guard lock(mutex_);
    observer = observer_;
  }
  if (observer) observer();
}
