#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "speech/engines/VoiceEngine.h"

// The voices of the speech-dispatcher server (started on demand, as speech-dispatcher
// clients do), from its default output module. Each voice is listed once, without its
// variants (the eSpeak NG module alone offers thousands of voice-and-variant pairs).
//
// Starting the server and listing its voices takes a second or more, too long for start-up.
// The list of the last run is therefore kept in a file and shown at once; a fresh list is
// fetched in the background and saved for the next start. Only the very first run, with no
// file yet, waits for the server. With no server answering, the list is empty.
class SpeechDispatcherVoices : public VoiceEngine {
 public:
  // `listFile`: where the list is kept between runs (empty: always wait for the server).
  explicit SpeechDispatcherVoices(const QString &listFile);
  ~SpeechDispatcherVoices() override;

  QStringList voices() override;
  bool selectVoice(int index) override;
  void setRate(int rate) override;
  void speak(const QString &text) override;
  bool speaking() const override;
  void skipAll() override;

  // Blocks until the fresh list has been fetched and saved (tests, and orderly shut-down).
  void waitForRefresh();

 private:
  struct Voice {
    QString name;
    QString language;
  };

  void connectAndList();
  bool waitForConnection();
  static QList<Voice> readList(const QString &path, bool *found);
  static void writeList(const QString &path, const QList<Voice> &voices);

 public:
  // Called from speech-dispatcher's thread when a message has ended or was cancelled.
  void messageEnded(int messageId);

 private:
  QString listFile_;
  std::thread worker_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool connectionTried_ = false;
  bool listed_ = false;
  void *connection_ = nullptr;  // SPDConnection
  QList<Voice> fresh_;
  QList<Voice> shown_;
  bool shownFixed_ = false;
  QString selectedName_;
  int rate_ = 0;
  std::set<int> pending_;
  std::set<int> endedEarly_;
  // When the last message was said or ended: a server that has gone sends no end, and a wait
  // for speech must not last for ever.
  std::chrono::steady_clock::time_point lastEvent_;
};
