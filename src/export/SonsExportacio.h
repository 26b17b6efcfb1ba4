#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// Sound files of the web export: texts spoken into files, and WAV files encoded as MP3.
// Every file is written beside its final name and renamed only when complete.
namespace SonsExportacio {

// Mono 16-bit samples written as WAV, or as MP3 (libsndfile's MPEG layer III) when `mp3`.
bool escriure(const QString &path, const std::vector<int16_t> &mostres, int sampleRate, bool mp3);
// Reads any sound libsndfile knows and writes it again as MP3; the source stays.
bool convertirAMp3(const QString &origen, const QString &desti);
// True when this libsndfile can write MP3.
bool potEscriureMp3();

// Turns a text into samples; the export's synthesiser is replaceable in tests that count.
class Sintetitzador {
 public:
  virtual ~Sintetitzador() = default;
  virtual bool sintetitzar(const QString &text, std::vector<int16_t> &mostres, int &sampleRate) = 0;
};

// eSpeak NG in-process, with a voice identifier or a language ("ca", "roa/ca", "es+f3").
class SintetitzadorEspeak : public Sintetitzador {
 public:
  SintetitzadorEspeak(QString veu, int paraulesPerMinut);
  bool sintetitzar(const QString &text, std::vector<int16_t> &mostres, int &sampleRate) override;

 private:
  QString veu_;
  int paraulesPerMinut_;
};

#ifdef VOSTRIMAL_HAVE_FESTIVAL
// A Festival voice in-process, by its name ("upc_ca_ona_hts"), at a speed factor (1 normal).
class SintetitzadorFestival : public Sintetitzador {
 public:
  SintetitzadorFestival(std::string veu, double velocitat);
  bool sintetitzar(const QString &text, std::vector<int16_t> &mostres, int &sampleRate) override;

 private:
  std::string veu_;
  double velocitat_;
};
#endif

// The synthesiser of `veu`: "festival:NAME" for a Festival voice (eSpeak NG's Catalan when
// Festival is not built in), else an eSpeak NG voice identifier or language; at the speech
// window's speed `velocitat` (-10..10) mapped as each engine speaks it.
std::unique_ptr<Sintetitzador> crearSintetitzador(const QString &veu, int velocitat);

}  // namespace SonsExportacio
