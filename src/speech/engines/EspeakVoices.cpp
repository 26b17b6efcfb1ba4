/*
 * Offers the process-wide eSpeak NG engine as a queued voice set. The listing order is computed
 * once from the engine's voices, and selectVoice maps a listed position back to an engine voice.
 * The voice and the rate are kept under a mutex. speak() captures them at request time and
 * enqueues the utterance. The worker thread then calls produce(), which synthesises straight into
 * the audio sink at the engine's sample rate.
 */
#include "speech/engines/EspeakVoices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioOutput.h"
#include "speech/engines/EspeakNg.h"

EspeakVoices::EspeakVoices(AudioOutput &output, const QString &defaultLanguage,
                           const QString &fallbackLanguage)
    : QueuedVoices(output), defaultLanguage_(defaultLanguage), fallbackLanguage_(fallbackLanguage) {
  startWorker();
}

EspeakVoices::~EspeakVoices() {
  // The worker is stopped while this object is still whole, because it calls the produce override
  // defined here.
  stopWorker();
}

namespace {
QString description(const EspeakNg::Voice &voice) {
  return QStringLiteral("eSpeak NG - ") + QString::fromStdString(voice.name);
}
}  // namespace

std::vector<int> EspeakVoices::listingOrder(const QStringList &languages, const QString &language,
                                            const QString &fallback) {
  // "en-gb" becomes "en", so that voices of the same language from another country can be matched.
  const auto primary = [](const QString &tag) { return tag.section(u'-', 0, 0).toLower(); };
  // Lower rank, earlier in the list.
  const auto rank = [&](const QString &voiceLanguage) {
    int r = 0;
    for (const QString &wanted : {language, fallback}) {
      if (!wanted.isEmpty()) {
        if (voiceLanguage.compare(wanted, Qt::CaseInsensitive) == 0) return r;
        if (primary(voiceLanguage) == primary(wanted)) return r + 1;
      }
      r += 2;
    }
    return r;
  };
  std::vector<int> listed(static_cast<std::size_t>(languages.size()));
  for (std::size_t i = 0; i < listed.size(); ++i) listed[i] = static_cast<int>(i);
  // A stable sort keeps eSpeak NG's own order among voices of equal rank.
  std::stable_sort(listed.begin(), listed.end(),
                   [&](int a, int b) { return rank(languages[a]) < rank(languages[b]); });
  return listed;
}

const std::vector<int> &EspeakVoices::order() {
  // The order is computed on first use and only once, even when the UI thread and the worker call
  // this together.
  std::call_once(orderOnce_, [this] {
    QStringList languages;
    for (const EspeakNg::Voice &voice : EspeakNg::instance().voices())
      languages << QString::fromStdString(voice.language);
    order_ = listingOrder(languages, defaultLanguage_, fallbackLanguage_);
  });
  return order_;
}

QStringList EspeakVoices::voices() {
  const auto &list = EspeakNg::instance().voices();
  QStringList result;
  // Each listed position is turned back into the voice's place in the engine's list.
  for (const int i : order()) result << description(list[static_cast<std::size_t>(i)]);
  return result;
}

QStringList EspeakVoices::earlierVoices() {
  QStringList result;
  for (const EspeakNg::Voice &voice : EspeakNg::instance().voices()) result << description(voice);
  return result;
}

bool EspeakVoices::selectVoice(int index) {
  const auto &list = EspeakNg::instance().voices();
  const std::vector<int> &listed = order();
  // The index counts positions in the listed order, not in eSpeak NG's order.
  if (index < 0 || index >= static_cast<int>(listed.size())) return false;
  std::lock_guard lock(mutex_);
  voice_ = list[static_cast<std::size_t>(listed[static_cast<std::size_t>(index)])].identifier;
  return true;
}

void EspeakVoices::selectDefaultVoice() {
  std::lock_guard lock(mutex_);
  // An empty identifier makes currentVoice fall back through the languages again.
  voice_.clear();
}

void EspeakVoices::setRate(int rate) {
  std::lock_guard lock(mutex_);
  rate_ = std::clamp(rate, -10, 10);
}

int EspeakVoices::wordsPerMinute(int rate) {
  const double wpm =
      EspeakNg::kDefaultWordsPerMinute * std::pow(3.0, std::clamp(rate, -10, 10) / 10.0);
  return std::clamp(static_cast<int>(std::lround(wpm)), EspeakNg::kMinWordsPerMinute,
                    EspeakNg::kMaxWordsPerMinute);
}

std::string EspeakVoices::currentVoice() const {
  {
    std::lock_guard lock(mutex_);
    // The lock is released before the language lookup, which needs only the engine's fixed list.
    if (!voice_.empty()) return voice_;
  }
  const EspeakNg &engine = EspeakNg::instance();
  for (const QString &language : {defaultLanguage_, fallbackLanguage_}) {
    if (language.isEmpty()) continue;
    const std::string voice = engine.voiceForLanguage(language.toStdString());
    if (!voice.empty()) return voice;
  }
  return engine.voices().empty() ? std::string() : engine.voices().front().identifier;
}

void EspeakVoices::speak(const QString &text) {
  // The voice and speed are fixed when the request is made, so later changes do not alter
  // utterances already queued.
  std::string voice = currentVoice();
  int wordsPerMinute;
  {
    std::lock_guard lock(mutex_);
    wordsPerMinute = EspeakVoices::wordsPerMinute(rate_);
  }
  enqueue(std::move(voice), wordsPerMinute, text.toStdString());
}

int EspeakVoices::sampleRateAhead(const Utterance &) const {
  return EspeakNg::instance().sampleRate();
}

void EspeakVoices::produce(const Utterance &utterance, const SampleSink &sink) {
  EspeakNg &engine = EspeakNg::instance();
  // An engine that failed to initialise produces no samples, and the utterance ends silently.
  if (!engine.ready()) return;
  const int sampleRate = engine.sampleRate();
  engine.synthesize(utterance.voice, utterance.speed, utterance.text,
                    [&](const int16_t *samples, std::size_t count) {
                      // The sink's false is passed back to the engine, which stops the utterance.
                      return sink(samples, count, sampleRate);
                    });
}
