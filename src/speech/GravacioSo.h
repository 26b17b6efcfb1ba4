#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <mutex>

#include "platform/audio/AudioInput.h"
#include "speech/MagatzemGravacio.h"

// Recording a spoken message from the microphone into a RIFF WAVE file: the format codes, the
// file writer and the recorder's state. No display: the cell editor shows the buttons, the
// level and the save dialog.
namespace GravacioSo {

// The sample rate, sample size and channels a format code (`TipusFormatSo`, 0..11) stands for:
// odd codes are stereo; 2, 3, 6, 7, 10 and 11 are 16-bit; up to 3 is 11025 Hz, above 7 is
// 44100 Hz, the rest 22050 Hz.
struct FormatSo {
  int rate = 22050;
  int bits = 16;
  int channels = 1;
  bool operator==(const FormatSo &) const = default;
};
FormatSo FormatDeCodi(int codi);

// Recordings are always made in code 6: 22050 Hz, 16-bit, mono.
constexpr int kCodiGravacio = 6;

// The 18-byte PCM format record of a code, little-endian: tag 1, channels, rate, bytes per
// second, block alignment, bits, extra size 0.
QByteArray RegistrePcm(int codi);

// Bytes handed over per capture buffer: (bits / 8) x 2048, doubled at 22050 Hz and four times
// at 44100 Hz (8192 for code 6), so that a buffer lasts about a tenth of a second.
int LlargadaBuffer(const FormatSo &format);

// The text of the "ICOP" chunk.
inline constexpr char kCopyright[] = "Vostrimal recording";

// Writes `bytes` samples of code `codi` as a RIFF WAVE file: "RIFF", "WAVE", a "LIST" "INFO"
// chunk holding "ICOP", "fmt " with the 18-byte record, "data"; odd chunks padded with a zero.
// An existing file is replaced, and only once the whole file is written, so a failed write
// leaves the old file (or none). Returns 0 on success; 1 when the file cannot be created, 2
// when the copyright chunk, 3 when the format record and 4 when the samples cannot be written.
int EscriureWav(const QString &fitxer, int codi, qint64 bytes, const char *mostres);
// The message shown for a failure code of `EscriureWav` (empty for 0).
QString MissatgeEscriureWav(int resultat);

// The name a chosen save name is written under: ".wav" is added when its last four characters
// hold no ".".
QString NomAmbExtensio(const QString &triat);

}  // namespace GravacioSo

// The recorder of a cell editor. The microphone's buffers arrive on an audio thread; they are
// gathered into buffers of `LlargadaBuffer` bytes and handed, in order, to the user-interface
// thread, where `BufferPle` copies them into the store. The store is the program's one
// `MagatzemGravacio`, shared with every other recorder (only one records at a time); a
// recording stops when the next buffer would not fit in it.
class GravadorSo : public QObject {
  Q_OBJECT

 public:
  // `input` null: the input the environment asks for (`AudioInput::create`), made at the first
  // recording, so that nothing touches the audio device before the user records.
  // `magatzem` (reserved) outlives the recorder.
  explicit GravadorSo(MagatzemGravacio &magatzem, std::unique_ptr<AudioInput> input = nullptr,
                      QObject *parent = nullptr);
  ~GravadorSo() override;

  // Opens the input in code 6 and starts capturing; false, changing nothing, when the device
  // cannot be opened (or there is no store).
  bool Iniciar();
  // Stops the capture and closes the device. True when a recording was running: the caller
  // saves what was gathered. A partly filled buffer is dropped, as every buffer counts whole.
  bool Aturar();

  bool Gravant() const { return gravant_; }
  bool AturadaDemanada() const { return aturadaDemanada_; }
  bool Aturat() const { return aturat_; }
  int CodiFormat() const { return codi_; }
  int LlargadaBuffer() const { return llargadaBuffer_; }
  qint64 BytesGravats() const { return bytesGravats_; }
  // The samples gathered so far: `BytesGravats` bytes of the shared store.
  const char *Magatzem() const { return magatzem_.Dades(); }

  // One filled buffer (a notice of the device), on the user-interface thread.
  enum class Buffer {
    Ignorat,  // the device is closed
    Tancat,   // a stop was asked: the device is closed now, the buffer dropped
    Copiat,   // copied into the store; capture goes on
    Ple,      // copied, and the store has no room for another: the device is closed
  };
  Buffer BufferPle(const QByteArray &buffer);

 signals:
  // The loudest sample of each buffer, 0..100, so the user sees that the microphone hears.
  void nivell(int percent);
  // The store is full: the editor stops as its stop button does, then says so.
  void magatzemPle();

 private:
  void tancarDispositiu();

  std::unique_ptr<AudioInput> input_;
  MagatzemGravacio &magatzem_;
  int codi_ = GravacioSo::kCodiGravacio;
  // Computed from the previous recording's format (16 bits, 22050 Hz before the first).
  GravacioSo::FormatSo formatAnterior_;
  int llargadaBuffer_ = 8192;
  qint64 bytesGravats_ = 0;
  bool gravant_ = false;
  bool aturadaDemanada_ = false;
  bool aturat_ = true;
  // Buffers of an earlier recording still queued for this thread are ignored.
  int generacio_ = 0;
  std::mutex mutex_;
  QByteArray pendent_;  // audio-thread bytes not yet making a whole buffer
};
