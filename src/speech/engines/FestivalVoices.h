#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "speech/engines/QueuedVoices.h"

class AudioOutput;

// The Festival voices, synthesised in this process (`FestivalNg`) and played through the audio
// layer. A voice that cannot be loaded leaves the list, and what was asked of it is spoken by
// eSpeak NG in the voice's language.
class FestivalVoices : public QueuedVoices {
 public:
  explicit FestivalVoices(AudioOutput &output);
  ~FestivalVoices() override;

  // "Festival - " followed by the voice's name, for every installed voice that loads.
  QStringList voices() override;
  void setListObserver(std::function<void()> observer) override;
  bool selectVoice(int index) override;
  void setRate(int rate) override;
  void speak(const QString &text) override;
  void prepare(const QStringList &texts) override;
  QString problem() const override;

  // Festival's speed for a speed of -10..10: normal at 0, twice as fast or as slow at the ends
  // (beyond that a natural voice breaks up).
  static double speedOf(int rate);
  // The eSpeak NG language of a Festival voice's language folder ("catalan" -> "ca").
  static std::string espeakLanguage(const std::string &festivalLanguage);

 protected:
  void produce(const Utterance &utterance, const SampleSink &sink) override;

 private:
  std::string voice_;  // guarded by mutex_
  int rate_ = 0;
  std::function<void()> observer_;
};
