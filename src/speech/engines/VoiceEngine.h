#pragma once

#include <QString>
#include <QStringList>

// A family of voices reached through one engine: the in-process eSpeak NG voices and the
// speech-dispatcher voices. Speaking is asynchronous and queued, as with the desktop speech
// objects these stand in for: a text spoken while another is being spoken follows it.
class VoiceEngine {
 public:
  virtual ~VoiceEngine() = default;

  // Descriptions of the voices, in the engine's order; an engine that cannot be reached has
  // none.
  virtual QStringList voices() = 0;
  // The voice of the next utterances; false when there is no such voice.
  virtual bool selectVoice(int index) = 0;
  // Speed of the next utterances, -10..10 (0 is the engine's normal speed).
  virtual void setRate(int rate) = 0;
  // Starts speaking `text` after what is already queued, and returns.
  virtual void speak(const QString &text) = 0;
  // True while something is being spoken or waits to be.
  virtual bool speaking() const = 0;
  // Stops the utterance being spoken and drops the queued ones.
  virtual void skipAll() = 0;
};
