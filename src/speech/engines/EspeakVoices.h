#pragma once

#include <QString>
#include <mutex>
#include <string>
#include <vector>

#include "speech/engines/QueuedVoices.h"

class AudioOutput;

// The eSpeak NG voices, synthesised in this process and played through the audio layer, so
// that the first samples reach the device a few milliseconds after the request. One thread
// speaks the queued utterances in order.
class EspeakVoices : public QueuedVoices {
 public:
  // `defaultLanguage` ("ca", "es", ...): the voice used until one is selected; a language
  // eSpeak NG lacks falls back through `fallbackLanguage`, then to eSpeak NG's first voice.
  EspeakVoices(AudioOutput &output, const QString &defaultLanguage,
               const QString &fallbackLanguage = QString());
  ~EspeakVoices() override;

  // "eSpeak NG - " followed by the voice's name, one per installed voice: those of the
  // default language first, then the others in eSpeak NG's order.
  QStringList voices() override;
  // eSpeak NG's own order, which choices saved by number alone refer to.
  QStringList earlierVoices() override;
  bool selectVoice(int index) override;
  void selectDefaultVoice() override;
  void setRate(int rate) override;
  void speak(const QString &text) override;

  // The identifier of the voice the next utterance uses ("roa/ca").
  std::string currentVoice() const;
  // Words a minute for a speed of -10..10: the normal 175 at 0, three times faster or slower
  // at the ends, within what eSpeak NG can do.
  static int wordsPerMinute(int rate);
  // The order in which voices are listed, as indexes into `languages` (each voice's language,
  // in eSpeak NG's order): the voices of `language` first (the same language, then the same
  // language of another country), then those of `fallback`, then the rest as they came. A
  // new user thus finds the interface language's voice at the top, where it is highlighted.
  static std::vector<int> listingOrder(const QStringList &languages, const QString &language,
                                       const QString &fallback);

 protected:
  void produce(const Utterance &utterance, const SampleSink &sink) override;
  int sampleRateAhead(const Utterance &utterance) const override;

 private:
  // Where each listed voice is in eSpeak NG's list.
  const std::vector<int> &order();

  QString defaultLanguage_;
  QString fallbackLanguage_;
  std::once_flag orderOnce_;
  std::vector<int> order_;
  std::string voice_;
  int rate_ = 0;
};
