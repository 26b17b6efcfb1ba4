/*
 * Plays sound files and generated tones on three named channels of one audio output: wave, media
 * and beep. Names are resolved against the current directory before playing. If a wave file cannot
 * be played, a generated chime plays in its place; a missing media file only returns false.
 * AturarSo stops the media channel first, then the wave channel.
 */
#include "speech/ReproduccioSo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Tools.h"
#include "board/FileNames.h"

namespace {

// The platform's default sound: a short two-tone chime that fades out.
std::vector<int16_t> defaultSound(int sampleRate) {
  // 35 hundredths of a second: at 22050 Hz, 771750 / 100 gives 7717 frames.
  const int frames = sampleRate * 35 / 100;
  std::vector<int16_t> samples(static_cast<std::size_t>(frames));
  const double pi = std::acos(-1.0);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // The first third of the frames plays the higher tone and the rest the lower, while the
    // exponential envelope fades both.
    const double frequency = i < frames / 3 ? 1318.5 : 987.8;
    const double envelope = std::exp(-6.0 * t);
    samples[static_cast<std::size_t>(i)] =
        static_cast<int16_t>(9000.0 * envelope * std::sin(2.0 * pi * frequency * t));
  }
  return samples;
}

constexpr int kDefaultSoundRate = 22050;

}  // namespace

ReproduccioSo::ReproduccioSo(AudioOutput &output)
    : wave_(output, "wave"), media_(output, "media"), beep_(output, "beep") {}

void ReproduccioSo::Xiulet() {
  // 880 Hz for a tenth of a second, with short ramps so that it does not click.
  const int frames = kDefaultSoundRate / 10;
  // At 22050 Hz this gives 2205 frames with a 110-frame ramp. Taking the minimum fades both ends,
  // so the first and last samples are 0.
  const int ramp = kDefaultSoundRate / 200;
  std::vector<int16_t> samples(static_cast<std::size_t>(frames));
  const double pi = std::acos(-1.0);
  for (int i = 0; i < frames; ++i) {
    const double envelope = std::min({1.0, double(i) / ramp, double(frames - 1 - i) / ramp});
    samples[static_cast<std::size_t>(i)] = static_cast<int16_t>(
        8000.0 * envelope * std::sin(2.0 * pi * 880.0 * i / kDefaultSoundRate));
  }
  beep_.playSamples(std::move(samples), AudioFormat{kDefaultSoundRate, 1});
}

bool ReproduccioSo::EsWav(const QString &text) {
  // The size check keeps right(4) meaningful. Upper-casing makes ".wav" and ".Wav" match alike.
  return text.size() > 3 && Tools::MajusculesAscii(text.right(4)) == QLatin1String(".WAV");
}

bool ReproduccioSo::EsMp3(const QString &text) {
  return text.size() > 3 && Tools::MajusculesAscii(text.right(4)) == QLatin1String(".MP3");
}

QString ReproduccioSo::Resoldre(const QString &nom) {
  return FileNames::resolve(nom, QDir::currentPath());
}

void ReproduccioSo::ReproduirWave(const QString &nom, bool esperar) {
  const QString path = Resoldre(nom);
  // When the file cannot be played, the chime replaces it, and waitUntilDone then waits for the
  // chime.
  if (!wave_.playFile(QFile::encodeName(path).toStdString()))
    wave_.playSamples(defaultSound(kDefaultSoundRate), AudioFormat{kDefaultSoundRate, 1});
  if (esperar) wave_.waitUntilDone();
}

void ReproduccioSo::AturarWave() {
  wave_.stop();
}

bool ReproduccioSo::ReproduirMedia(const QString &nom, bool esperar) {
  const QString path = Resoldre(nom);
  // A missing file returns early without stopping what the media channel is playing.
  if (!QFileInfo(path).isFile()) return false;
  // Close, then open the new file and play it; a file that cannot be decoded is skipped.
  media_.stop();
  // Returns true even when the file cannot be decoded. The wait happens only for a file that
  // started playing.
  if (media_.playFile(QFile::encodeName(path).toStdString()) && esperar) media_.waitUntilDone();
  return true;
}

void ReproduccioSo::TancarMedia() {
  media_.stop();
}

void ReproduccioSo::AturarSo() {
  TancarMedia();
  AturarWave();
}
