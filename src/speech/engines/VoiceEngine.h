#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A family of voices reached through one engine: the in-process eSpeak NG voices and the
// speech-dispatcher voices. Speaking is asynchronous and queued, as with the desktop speech
// objects these stand in for: a text spoken while another is being spoken follows it.
class VoiceEngine {
 public:
  // Whether the engine's voices are known. An engine behind a server learns them in the
  // background; nothing here ever waits for it.
  enum class ListState { Waiting, Ready, Unavailable };

  virtual ~VoiceEngine() = default;

  // Descriptions of the voices, in the engine's order; an engine that cannot be reached, or
  // has not answered yet, has none. Never blocks.
  virtual QStringList voices() = 0;
  virtual ListState listState() const { return ListState::Ready; }
  // Called, from any thread, when voices() or listState() has changed.
  virtual void setListObserver(std::function<void()> observer) { (void)observer; }
  // The list as an earlier run numbered it, for a choice saved only by its number.
  virtual QStringList earlierVoices() { return voices(); }

  // The voice of the next utterances; false when there is no such voice.
  virtual bool selectVoice(int index) = 0;
  // Back to the engine's own voice (for eSpeak NG, the interface language's).
  virtual void selectDefaultVoice() {}
  // Speed of the next utterances, -10..10 (0 is the engine's normal speed).
  virtual void setRate(int rate) = 0;
  // Starts speaking `text` after what is already queued, and returns.
  virtual void speak(const QString &text) = 0;
  // True while something is being spoken or waits to be.
  virtual bool speaking() const = 0;
  // Stops the utterance being spoken and drops the queued ones.
  virtual void skipAll() = 0;

  // Texts likely to be spoken soon (a board's cells, after a load) in the current voice and
  // speed: an engine that is slow to synthesise makes them ahead, so they play at once.
  virtual void prepare(const QStringList &texts) { (void)texts; }
  // Why some of the engine's voices cannot be used, in one line; empty when all is well.
  virtual QString problem() const { return {}; }
};
