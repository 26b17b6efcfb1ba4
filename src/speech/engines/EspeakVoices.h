#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "speech/engines/VoiceEngine.h"

class AudioOutput;
class AudioStream;

// The eSpeak NG voices, synthesised in this process and played through the audio layer, so
// that the first samples reach the device a few milliseconds after the request. One thread
// speaks the queued utterances in order.
class EspeakVoices : public VoiceEngine {
 public:
  // `defaultLanguage` ("ca", "es", ...): the voice used until one is selected; a language
  // eSpeak NG lacks falls back through `fallbackLanguage`, then to eSpeak NG's first voice.
  EspeakVoices(AudioOutput &output, const QString &defaultLanguage,
               const QString &fallbackLanguage = QString());
  ~EspeakVoices() override;

  // "eSpeak NG - " followed by the voice's name, one per installed voice.
  QStringList voices() override;
  bool selectVoice(int index) override;
  void setRate(int rate) override;
  void speak(const QString &text) override;
  bool speaking() const override;
  void skipAll() override;

  // The identifier of the voice the next utterance uses ("roa/ca").
  std::string currentVoice() const;
  // Words a minute for a speed of -10..10: the normal 175 at 0, three times faster or slower
  // at the ends, within what eSpeak NG can do.
  static int wordsPerMinute(int rate);

 private:
  struct Utterance {
    std::string voice;
    int wordsPerMinute;
    std::string text;
    uint64_t generation;
  };

  void run();

  AudioOutput &output_;
  QString defaultLanguage_;
  QString fallbackLanguage_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Utterance> queue_;
  bool busy_ = false;
  bool quit_ = false;
  uint64_t generation_ = 0;
  std::shared_ptr<AudioStream> current_;
  std::string voice_;
  int rate_ = 0;
  std::thread worker_;
};
