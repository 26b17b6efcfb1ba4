#pragma once

#include <QString>

#include "platform/audio/SoundChannel.h"

class AudioOutput;

// Recorded sounds named in cells: the wave channel plays ".wav" files and the media channel
// ".mp3" files, one sound at a time each. Names are taken as the board wrote them: relative
// to the current directory (the board's folder), "\" or "/" between folders, letter case
// looked up when the name does not exist as written.
class ReproduccioSo {
 public:
  explicit ReproduccioSo(AudioOutput &output);

  // The text's last four characters, upper-cased, are ".WAV" / ".MP3".
  static bool EsWav(const QString &text);
  static bool EsMp3(const QString &text);

  // Wave channel: plays the file, replacing the sound playing; waits for its end when asked.
  // A file that cannot be found or decoded plays the short default sound instead.
  void ReproduirWave(const QString &nom, bool esperar);
  void AturarWave();

  // Media channel: only when the file exists, closes what is open and plays it; waits for
  // its end when asked. A missing file does nothing and gives false.
  bool ReproduirMedia(const QString &nom, bool esperar);
  void TancarMedia();

  // Both channels stop.
  void AturarSo();

  // A short beep on a channel of its own (scanning's step, the pointer modes' signals): heard
  // on any desktop, unlike the X bell, and never cutting a cell's sound.
  void Xiulet();
  bool XiuletSonant() const { return beep_.playing(); }

  bool WaveSonant() const { return wave_.playing(); }
  bool MediaSonant() const { return media_.playing(); }

  // The existing file a name refers to, or the name joined to the current directory.
  static QString Resoldre(const QString &nom);

 private:
  SoundChannel wave_;
  SoundChannel media_;
  SoundChannel beep_;
};
