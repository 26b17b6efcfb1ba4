#pragma once

#include <QString>
#include <QStringList>

#include "speech/engines/upctv/upctv.h"

// A UPCTV speech-engine library loaded at run time with dlopen. The program ships one built
// on eSpeak NG ("libupctv.so" beside the executable); another library with the same exports
// may take its place. Libraries are looked for only in the given places, never in the current
// directory, which is the folder of whatever board is open.
class UpcTvLibrary {
 public:
  // `candidates`: full paths tried in order.
  explicit UpcTvLibrary(QStringList candidates);
  ~UpcTvLibrary();
  UpcTvLibrary(const UpcTvLibrary &) = delete;
  UpcTvLibrary &operator=(const UpcTvLibrary &) = delete;

  // The standard places: beside the executable, then the installed library folder.
  static QStringList standardCandidates(const QString &executableFolder);

  // Loads the first candidate that opens and looks its exports up; true when one was loaded.
  bool Load();
  void Unload();
  bool loaded() const { return handle_ != nullptr; }
  // How many times a library was loaded (a voice change reloads it).
  int loadCount() const { return loadCount_; }
  const QString &path() const { return path_; }

  // The exports; each returns -1, without calling anything, when the library or that export
  // is missing.
  int Read(const QString &text);
  int Stop();
  int SetLanguage(int code);
  int SetSpeed(int value);
  int SetSpeaker(int number);
  int Status();
  // Texts likely to be read soon; -1 when the library has no such export.
  int Prepare(const QStringList &texts);

 private:
  QStringList candidates_;
  void *handle_ = nullptr;
  QString path_;
  int loadCount_ = 0;
  UpcTvReadFunction read_ = nullptr;
  UpcTvNoArgumentFunction stop_ = nullptr;
  UpcTvIntegerFunction setLanguage_ = nullptr;
  UpcTvIntegerFunction setSpeed_ = nullptr;
  UpcTvIntegerFunction setSpeaker_ = nullptr;
  UpcTvIntegerFunction status_ = nullptr;
  // Looked up as the original program does, never called.
  UpcTvNoArgumentFunction about_ = nullptr;
  UpcTvReadFunction readFile_ = nullptr;
  UpcTvNoArgumentFunction pause_ = nullptr;
  UpcTvNoArgumentFunction resume_ = nullptr;
  UpcTvReadFunction prepare_ = nullptr;
};
