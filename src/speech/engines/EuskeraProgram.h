#pragma once

#include <QProcess>
#include <QString>

// The outside Basque speech program: the text goes into "vostrimaleuskera.txt" in an
// exchange folder, the program is started there and speaks it, and the caller waits for the
// program to end while the user interface keeps running.
class EuskeraProgram {
 public:
  // `program`: the program's path; `exchangeFolder`: where the text file is written (the
  // program runs with it as its working directory).
  EuskeraProgram(QString program, QString exchangeFolder);

  static QString standardProgram(const QString &executableFolder);

  // The program exists and may be run.
  bool present() const;

  // Waits for an earlier run to end, writes the text, runs the program, waits for it, and
  // removes the exchange files. Nothing is spoken when the file cannot be written.
  void Parlar(const QString &text);
  bool running() const { return process_.state() != QProcess::NotRunning; }

  static constexpr const char *kTextFile = "vostrimaleuskera.txt";
  static constexpr const char *kSoundFile = "vozsinte.wav";

 private:
  void waitWhileRunning();

  QString program_;
  QString exchangeFolder_;
  QProcess process_;
};
