/*
 * Writes synthesized and converted sound through libsndfile, and puts the two speech engines
 * behind Sintetitzador. escriure and convertirAMp3 both write to the path plus ".part" and then
 * call acabar. acabar moves the finished file over the final name, or deletes the partial one.
 * crearSintetitzador picks the engine from the voice string. sintetitzar fills samples and a rate
 * in the form escriure takes.
 */
#include "export/SonsExportacio.h"

#include <sndfile.h>

#include <QFile>
#include <QFileInfo>

#include "speech/engines/EspeakNg.h"
#include "speech/engines/EspeakVoices.h"
#ifdef VOSTRIMAL_HAVE_FESTIVAL
#include "speech/engines/FestivalNg.h"
#include "speech/engines/FestivalVoices.h"
#endif

namespace SonsExportacio {
namespace {

QString temporal(const QString &path) {
  return path + QStringLiteral(".part");
}

bool acabar(const QString &tmp, const QString &path, bool ok) {
  if (ok) {
    // The old file is removed first because QFile::rename does not overwrite. If the rename still
    // fails, the partial file is removed below.
    QFile::remove(path);
    ok = QFile::rename(tmp, path);
  }
  if (!ok) QFile::remove(tmp);
  return ok;
}

int format(bool mp3) {
  return mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

}  // namespace

bool potEscriureMp3() {
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = 1;
  info.format = format(true);
  // Asks libsndfile whether it accepts the MP3 format for a sample setup of 22050 Hz mono; no file
  // is opened.
  return sf_format_check(&info) != 0;
}

bool escriure(const QString &path, const std::vector<int16_t> &mostres, int sampleRate, bool mp3) {
  const QString tmp = temporal(path);
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = format(mp3);
  SNDFILE *f = sf_open(QFile::encodeName(tmp).constData(), SFM_WRITE, &info);
  if (!f) return false;
  // The sound is mono, so the sample count is also the frame count.
  const auto n = static_cast<sf_count_t>(mostres.size());
  bool ok = sf_write_short(f, mostres.data(), n) == n;
  // The result of closing counts too, so a file that fails on close is not renamed into place.
  ok = sf_close(f) == 0 && ok;
  return acabar(tmp, path, ok);
}

bool convertirAMp3(const QString &origen, const QString &desti) {
  SF_INFO in{};
  SNDFILE *src = sf_open(QFile::encodeName(origen).constData(), SFM_READ, &in);
  if (!src) return false;
  SF_INFO out{};
  out.samplerate = in.samplerate;
  out.channels = in.channels;
  out.format = format(true);
  const QString tmp = temporal(desti);
  SNDFILE *dst = sf_open(QFile::encodeName(tmp).constData(), SFM_WRITE, &out);
  if (!dst) {
    sf_close(src);
    return false;
  }
  // The buffer holds 4096 frames of every channel. Reading stops at the end, or on any read that
  // returns no frames.
  std::vector<float> buf(4096 * static_cast<size_t>(in.channels));
  bool ok = true;
  for (;;) {
    const sf_count_t frames = sf_readf_float(src, buf.data(), 4096);
    if (frames <= 0) break;
    if (sf_writef_float(dst, buf.data(), frames) != frames) {
      ok = false;
      break;
    }
  }
  sf_close(src);
  ok = sf_close(dst) == 0 && ok;
  return acabar(tmp, desti, ok);
}

SintetitzadorEspeak::SintetitzadorEspeak(QString veu, int paraulesPerMinut)
    : veu_(std::move(veu)), paraulesPerMinut_(paraulesPerMinut) {}

bool SintetitzadorEspeak::sintetitzar(const QString &text, std::vector<int16_t> &mostres,
                                      int &sampleRate) {
  EspeakNg &e = EspeakNg::instance();
  if (!e.ready()) return false;
  mostres.clear();
  // The rate is the engine's own, and the callback appends the samples chunk by chunk after the
  // cleared buffer.
  sampleRate = e.sampleRate();
  return e.synthesize(veu_.toStdString(), paraulesPerMinut_, text.toStdString(),
                      [&](const int16_t *s, std::size_t n) {
                        mostres.insert(mostres.end(), s, s + n);
                        return true;
                      });
}

#ifdef VOSTRIMAL_HAVE_FESTIVAL
SintetitzadorFestival::SintetitzadorFestival(std::string veu, double velocitat)
    : veu_(std::move(veu)), velocitat_(velocitat) {}

bool SintetitzadorFestival::sintetitzar(const QString &text, std::vector<int16_t> &mostres,
                                        int &sampleRate) {
  mostres.clear();
  sampleRate = 0;
  const bool ok = FestivalNg::instance().synthesize(
      veu_, velocitat_, text.toStdString(), [&](const int16_t *s, std::size_t n, int rate) {
        // Phrases of one voice share its rate.
        sampleRate = rate;
        mostres.insert(mostres.end(), s, s + n);
        return true;
      });
  // Nothing to say (a text of symbols only) still gives a file, as eSpeak NG does.
  if (ok && sampleRate == 0) sampleRate = 16000;
  return ok;
}
#endif

std::unique_ptr<Sintetitzador> crearSintetitzador(const QString &veu, int velocitat) {
  if (veu.startsWith(QStringLiteral("festival:"))) {
#ifdef VOSTRIMAL_HAVE_FESTIVAL
    // mid(9) drops the nine-character "festival:" prefix.
    return std::make_unique<SintetitzadorFestival>(veu.mid(9).toStdString(),
                                                   FestivalVoices::speedOf(velocitat));
#else
    return std::make_unique<SintetitzadorEspeak>(QStringLiteral("ca"),
                                                 EspeakVoices::wordsPerMinute(velocitat));
#endif
  }
  return std::make_unique<SintetitzadorEspeak>(veu, EspeakVoices::wordsPerMinute(velocitat));
}

}  // namespace SonsExportacio
