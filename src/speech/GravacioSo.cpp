/*
 * Builds RIFF WAVE files from raw samples and runs the recorder that fills the shared store. The
 * free functions turn a format code into rate, bits and channels, then into the PCM record and a
 * buffer length. `GravadorSo::Iniciar` opens the input with a callback that gathers bytes under
 * the mutex and posts whole buffers to the object's thread. There `BufferPle` copies them into the
 * store until a stop or a full store closes the device. A generation number ties each posted
 * buffer to its recording.
 */
#include "speech/GravacioSo.h"

#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioInput.h"

namespace GravacioSo {
namespace {

void afegir16(QByteArray &out, quint16 value) {
  char b[2];
  qToLittleEndian(value, b);
  out.append(b, 2);
}

void afegir32(QByteArray &out, quint32 value) {
  char b[4];
  qToLittleEndian(value, b);
  out.append(b, 4);
}

}  // namespace

FormatSo FormatDeCodi(int codi) {
  FormatSo f;
  // Example: code 7 gives 2 channels, 16 bits and 22050 Hz; code 8 gives 1 channel, 8 bits and
  // 44100 Hz.
  f.channels = codi % 2 == 1 ? 2 : 1;
  switch (codi) {
    case 2:
    case 3:
    case 6:
    case 7:
    case 10:
    case 11:
      f.bits = 16;
      break;
    default:
      f.bits = 8;
  }
  f.rate = codi <= 3 ? 11025 : codi > 7 ? 44100 : 22050;
  return f;
}

QByteArray RegistrePcm(int codi) {
  const FormatSo f = FormatDeCodi(codi);
  QByteArray out;
  afegir16(out, 1);
  afegir16(out, static_cast<quint16>(f.channels));
  afegir32(out, static_cast<quint32>(f.rate));
  afegir32(out, static_cast<quint32>(f.bits / 8 * f.rate * f.channels));
  afegir16(out, static_cast<quint16>(f.bits / 8 * f.channels));
  afegir16(out, static_cast<quint16>(f.bits));
  afegir16(out, 0);
  return out;
}

int LlargadaBuffer(const FormatSo &format) {
  int llargada = format.bits / 8 * 2048;
  if (format.rate == 22050) llargada *= 2;
  if (format.rate == 44100) llargada *= 4;
  return llargada;
}

int EscriureWav(const QString &fitxer, int codi, qint64 bytes, const char *mostres) {
  // A bad argument returns 4 before any file is opened.
  if (bytes < 0 || (bytes > 0 && mostres == nullptr) || bytes > 0xFFFFFF00LL) return 4;
  // Written to a temporary file renamed over the old one at the end: a failure never leaves a
  // half-written recording where the cell looks for it.
  QSaveFile f(fitxer);
  if (!f.open(QIODevice::WriteOnly)) return 1;
  const QByteArray text(kCopyright);
  const qint64 l2 = text.size() + text.size() % 2;
  // The 66 fixed bytes are 12 for "RIFF", its size and "WAVE"; 20 for "LIST", its size, "INFO",
  // "ICOP" and its size; 26 for "fmt ", its size and the 18-byte record; and 8 for "data" and its
  // size.
  const qint64 midaFitxer = 66 + l2 + bytes + bytes % 2;

  QByteArray capcalera("RIFF");
  afegir32(capcalera, static_cast<quint32>(midaFitxer - 8));
  capcalera += "WAVE";
  capcalera += "LIST";
  afegir32(capcalera, static_cast<quint32>(12 + l2));
  capcalera += "INFO";
  capcalera += "ICOP";
  afegir32(capcalera, static_cast<quint32>(text.size()));
  capcalera += text;
  if (text.size() % 2 == 1) capcalera += '\0';
  if (f.write(capcalera) != capcalera.size()) return 2;

  QByteArray format("fmt ");
  afegir32(format, 18);
  format += RegistrePcm(codi);
  if (f.write(format) != format.size()) return 3;

  QByteArray dades("data");
  afegir32(dades, static_cast<quint32>(bytes));
  if (f.write(dades) != dades.size()) return 4;
  if (bytes > 0 && f.write(mostres, bytes) != bytes) return 4;
  if (bytes % 2 == 1 && f.write("\0", 1) != 1) return 4;
  // Only `commit` replaces the target; an early return leaves the uncommitted temporary file to be
  // discarded.
  return f.commit() ? 0 : 4;
}

QString MissatgeEscriureWav(int resultat) {
  switch (resultat) {
    case 0:
      return {};
    case 1:
      return QStringLiteral("Imposible crear el archivo indicado");
    case 3:
      return QStringLiteral("Se produce un error durante el proceso de escritura del TPCMFormato");
    default:
      return QStringLiteral("Se produce un error durante el proceso de escritura");
  }
}

QString NomAmbExtensio(const QString &triat) {
  // Example: "carta" becomes "carta.wav", while "so.mp3" is kept as typed because a dot lies in
  // its last four characters.
  if (triat.right(4).contains(u'.')) return triat;
  return triat + QStringLiteral(".wav");
}

}  // namespace GravacioSo

using namespace GravacioSo;

GravadorSo::GravadorSo(MagatzemGravacio &magatzem, std::unique_ptr<AudioInput> input,
                       QObject *parent)
    : QObject(parent), input_(std::move(input)), magatzem_(magatzem) {}

GravadorSo::~GravadorSo() {
  if (input_) input_->stop();
}

bool GravadorSo::Iniciar() {
  if (!magatzem_.Reservat()) return false;
  if (!input_) input_ = AudioInput::create();
  // The buffer length follows the previous recording's format, as the device is opened.
  const int llargada = GravacioSo::LlargadaBuffer(formatAnterior_);
  const FormatSo format = FormatDeCodi(kCodiGravacio);
  const int bytesPerFrame = format.bits / 8 * format.channels;
  // Kept local until the device has opened, so a failed start leaves `generacio_` as it was. Once
  // it is set, buffers posted by the previous recording no longer match and are skipped.
  const int generacio = generacio_ + 1;
  {
    std::lock_guard lock(mutex_);
    pendent_.clear();
  }
  // The period is the buffer length in frames: 8192 bytes at 2 bytes per mono 16-bit frame gives
  // 4096 frames.
  const bool obert = input_->start(
      AudioFormat{format.rate, format.channels}, static_cast<std::size_t>(llargada / bytesPerFrame),
      [this, llargada, generacio, channels = format.channels](const int16_t *frames,
                                                              std::size_t frameCount) {
        std::lock_guard lock(mutex_);
        pendent_.append(reinterpret_cast<const char *>(frames),
                        static_cast<qsizetype>(frameCount * channels * sizeof(int16_t)));
        // Only whole buffers leave; a remainder waits for the next callback. Each buffer is posted
        // as its own queued call, so buffers arrive in order.
        while (pendent_.size() >= llargada) {
          QByteArray buffer = pendent_.left(llargada);
          pendent_.remove(0, llargada);
          QMetaObject::invokeMethod(
              this,
              [this, generacio, buffer = std::move(buffer)] {
                if (generacio == generacio_) BufferPle(buffer);
              },
              Qt::QueuedConnection);
        }
      });
  if (!obert) return false;
  generacio_ = generacio;
  llargadaBuffer_ = llargada;
  bytesGravats_ = 0;
  aturadaDemanada_ = false;
  aturat_ = false;
  codi_ = kCodiGravacio;
  formatAnterior_ = format;
  gravant_ = true;
  return true;
}

void GravadorSo::tancarDispositiu() {
  aturat_ = true;
  if (input_) input_->stop();
}

bool GravadorSo::Aturar() {
  if (!gravant_) return false;
  gravant_ = false;
  aturadaDemanada_ = true;
  // The device stops at once: buffers still queued belong to the stopped recording.
  tancarDispositiu();
  return true;
}

GravadorSo::Buffer GravadorSo::BufferPle(const QByteArray &buffer) {
  if (aturat_) return Buffer::Ignorat;
  if (aturadaDemanada_) {
    tancarDispositiu();
    return Buffer::Tancat;
  }
  // A buffer shorter than `llargadaBuffer_` is padded with zeros below, so every buffer takes
  // exactly `llargadaBuffer_` bytes of the store.
  const qint64 n = std::min<qint64>(llargadaBuffer_, buffer.size());
  const qint64 mida = magatzem_.Mida();
  if (bytesGravats_ + llargadaBuffer_ > mida) {
    tancarDispositiu();
    return Buffer::Ignorat;
  }
  char *dades = magatzem_.Dades();
  std::copy_n(buffer.constData(), n, dades + bytesGravats_);
  std::fill(dades + bytesGravats_ + n, dades + bytesGravats_ + llargadaBuffer_, '\0');
  bytesGravats_ += llargadaBuffer_;
  int pic = 0;
  const auto *mostres = reinterpret_cast<const int16_t *>(buffer.constData());
  for (qsizetype i = 0; i < n / 2; ++i) pic = std::max(pic, std::abs(int(mostres[i])));
  // Example: a peak of 16384 gives 16384 × 100 / 32768 = 50.
  emit nivell(pic * 100 / 32768);
  // Example: with a store of 20000 bytes and 8192-byte buffers, the check after the second buffer
  // finds 16384 + 8192 > 19999. So 16384 bytes are kept and `magatzemPle` is emitted.
  if (bytesGravats_ + llargadaBuffer_ > mida - 1) {
    tancarDispositiu();
    emit magatzemPle();
    return Buffer::Ple;
  }
  return Buffer::Copiat;
}
