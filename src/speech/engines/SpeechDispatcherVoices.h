#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "speech/engines/VoiceEngine.h"

// The voices of the speech-dispatcher server (started on demand, as speech-dispatcher
// clients do), from its default output module. Each voice is listed once, without its
// variants (the eSpeak NG module alone offers thousands of voice-and-variant pairs).
//
// Starting the server and listing its voices takes seconds, and a stuck server may never
// answer at all, so nothing waits for it: the connection is opened and the list fetched on a
// thread of this engine, and the observer hears when the list has come (Ready) or the server
// has not answered (Unavailable). Until then the engine has no voices. The same thread then
// hands utterances and stops to the server, so that a server that hangs later never holds
// up the user-interface thread either. A list that was received is kept in a file for the
// next start, only to read choices saved by number alone.
class SpeechDispatcherVoices : public VoiceEngine {
 public:
  // `listFile`: where the last received list is kept (empty: nowhere).
  explicit SpeechDispatcherVoices(const QString &listFile);
  ~SpeechDispatcherVoices() override;

  QStringList voices() override;
  ListState listState() const override;
  void setListObserver(std::function<void()> observer) override;
  // The list kept from the last run that received one.
  QStringList earlierVoices() override;
  bool selectVoice(int index) override;
  void setRate(int rate) override;
  void speak(const QString &text) override;
  bool speaking() const override;
  void skipAll() override;

  // Blocks until the list has come or the server has been given up (tests).
  void waitForList();

  // Shared with the thread that reaches the server, which may outlive the engine when the
  // server hangs.
  struct State;

 private:
  std::shared_ptr<State> state_;
  QStringList earlier_;
  bool earlierRead_ = false;
  std::thread worker_;
};
