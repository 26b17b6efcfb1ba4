#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The process's one eSpeak NG synthesiser. eSpeak NG keeps its state in globals (voice, rate,
// output callback) and cannot be initialised twice, yet three parts of the program speak with
// it: the in-process voices, the UPCTV-compatible library loaded at run time and the Basque
// speech program. They all go through this object, built as a shared library so that the
// program and a library it loads share one instance; utterances are serialised.
class EspeakNg {
 public:
  struct Voice {
    std::string name;        // "Catalan", "English (Great Britain)"
    std::string identifier;  // "roa/ca", "gmw/en"
    std::string language;    // "ca", "en-gb"
  };
  // Receives the samples of an utterance as they are made (mono, sampleRate()); returning
  // false stops the utterance.
  using Sink = std::function<bool(const int16_t *samples, std::size_t count)>;

  static constexpr int kDefaultWordsPerMinute = 175;
  static constexpr int kMinWordsPerMinute = 80;
  static constexpr int kMaxWordsPerMinute = 450;

  // Initialises eSpeak NG on first use.
  static EspeakNg &instance();

  bool ready() const { return sampleRate_ > 0; }
  int sampleRate() const { return sampleRate_; }
  // Every installed voice, in eSpeak NG's order (by language).
  const std::vector<Voice> &voices() const { return voices_; }
  // The identifier of the voice whose language is `language`, else of the first whose
  // language starts with `language` + "-"; empty when there is none.
  std::string voiceForLanguage(const std::string &language) const;

  // Speaks `text` (UTF-8, read as plain text: no markup is interpreted) with `voice`, a voice
  // identifier or a language, optionally followed by "+" and a variant ("roa/ca", "es+f3"),
  // at `wordsPerMinute` (clamped to the engine's range). Returns when the utterance has been
  // made or the sink stopped it; false when the voice is unknown or synthesis failed.
  bool synthesize(const std::string &voice, int wordsPerMinute, const std::string &text,
                  const Sink &sink);

 private:
  EspeakNg();

  int sampleRate_ = 0;
  std::vector<Voice> voices_;
  std::mutex mutex_;
};
