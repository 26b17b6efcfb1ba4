#include "speech/engines/EspeakVoices.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "speech/engines/EspeakNg.h"

EspeakVoices::EspeakVoices(AudioOutput &output, const QString &defaultLanguage,
                           const QString &fallbackLanguage)
    : output_(output), defaultLanguage_(defaultLanguage), fallbackLanguage_(fallbackLanguage) {
  worker_ = std::thread([this] { run(); });
}

EspeakVoices::~EspeakVoices() {
  skipAll();
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

QStringList EspeakVoices::voices() {
  QStringList result;
  for (const EspeakNg::Voice &voice : EspeakNg::instance().voices())
    result << QStringLiteral("eSpeak NG - ") + QString::fromStdString(voice.name);
  return result;
}

bool EspeakVoices::selectVoice(int index) {
  const auto &list = EspeakNg::instance().voices();
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  std::lock_guard lock(mutex_);
  voice_ = list[static_cast<std::size_t>(index)].identifier;
  return true;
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
  const std::string voice = currentVoice();
  std::lock_guard lock(mutex_);
  queue_.push_back(Utterance{voice, wordsPerMinute(rate_), text.toStdString(), generation_});
  wake_.notify_all();
}

bool EspeakVoices::speaking() const {
  std::lock_guard lock(mutex_);
  return busy_ || !queue_.empty();
}

void EspeakVoices::skipAll() {
  std::shared_ptr<AudioStream> playing;
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
    ++generation_;
    playing = current_;
  }
  if (playing) playing->abort();
}

void EspeakVoices::run() {
  EspeakNg &engine = EspeakNg::instance();
  for (;;) {
    Utterance utterance;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
      if (quit_) return;
      utterance = std::move(queue_.front());
      queue_.pop_front();
      if (utterance.generation != generation_) continue;
      busy_ = true;
    }
    std::shared_ptr<AudioStream> stream;
    if (engine.ready()) stream = output_.open(AudioFormat{engine.sampleRate(), 1}, "speech");
    if (stream) {
      {
        std::lock_guard lock(mutex_);
        current_ = stream;
        // A skip that came while the stream was being opened.
        if (utterance.generation != generation_) stream->abort();
      }
      engine.synthesize(utterance.voice, utterance.wordsPerMinute, utterance.text,
                        [&stream](const int16_t *samples, std::size_t count) {
                          return stream->write(samples, count);
                        });
      stream->waitUntilPlayed();
    }
    std::lock_guard lock(mutex_);
    current_.reset();
    stream.reset();
    busy_ = false;
  }
}
