// Sound recording: the format codes, the RIFF WAVE layout byte for byte, and the recorder's
// store, fed by a microphone double at the device boundary.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QtEndian>
#include <cmath>

#include "SoundFiles.h"
#include "TestSupport.h"
#include "speech/GravacioSo.h"

using namespace GravacioSo;

namespace {

// Reads a little-endian field at a byte offset, as stored in a RIFF file.
quint32 u32(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray &b, qsizetype at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}

// The microphone: hands the recorder whatever the test says it heard, in pieces of any size.
class MicrofonProva : public AudioInput {
 public:
  // Fails when obre is false; otherwise it records the format and buffer size the recorder asked
  // for, so tests can check them.
  bool start(const AudioFormat &f, std::size_t frames, Callback cb) override {
    if (!obre) return false;
    format = f;
    framesPerBuffer = frames;
    callback = std::move(cb);
    return true;
  }
  void stop() override { callback = nullptr; }
  void sentir(const std::vector<int16_t> &mostres, std::size_t tros = 1000) {
    // Delivers the samples in pieces of tros, the last one shorter; the loop stops early if stop
    // has cleared the callback.
    for (std::size_t i = 0; i < mostres.size() && callback; i += tros)
      callback(mostres.data() + i, std::min(tros, mostres.size() - i));
    // Lets queued signals, such as the level and store-full signals, reach the spies.
    QCoreApplication::processEvents();
  }
  bool obre = true;
  AudioFormat format;
  std::size_t framesPerBuffer = 0;
  Callback callback;
};

std::vector<int16_t> to(double seconds) {
  // seconds × 22050 samples of a 440 Hz sine at amplitude 12000; the added i % 7 (0 to 6) makes
  // successive periods differ, so a misplaced buffer would show in the comparison.
  std::vector<int16_t> out(static_cast<std::size_t>(seconds * 22050));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440 * double(i) / 22050) +
                                  static_cast<double>(i % 7));
  return out;
}

}  // namespace

TEST(GravacioSo, FormatCodes) {
  struct Case {
    int codi, rate, bits, channels, bytesPerSecond, align, buffer;
  };
  // Codes 0–3 are 11025 Hz, 4–7 22050 Hz and 8–11 44100 Hz; within each group odd codes are stereo
  // and codes 2, 3 (mod 4) are 16-bit. Bytes per second = rate × bytes per sample × channels (code
  // 7: 22050 × 2 × 2 = 88200). The buffer size depends only on rate and bits.
  const Case cases[] = {
      {0, 11025, 8, 1, 11025, 1, 2048},    {1, 11025, 8, 2, 22050, 2, 2048},
      {2, 11025, 16, 1, 22050, 2, 4096},   {3, 11025, 16, 2, 44100, 4, 4096},
      {4, 22050, 8, 1, 22050, 1, 4096},    {5, 22050, 8, 2, 44100, 2, 4096},
      {6, 22050, 16, 1, 44100, 2, 8192},   {7, 22050, 16, 2, 88200, 4, 8192},
      {8, 44100, 8, 1, 44100, 1, 8192},    {9, 44100, 8, 2, 88200, 2, 8192},
      {10, 44100, 16, 1, 88200, 2, 16384}, {11, 44100, 16, 2, 176400, 4, 16384},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.codi);
    const FormatSo f = FormatDeCodi(c.codi);
    EXPECT_EQ(f, (FormatSo{c.rate, c.bits, c.channels}));
    EXPECT_EQ(LlargadaBuffer(f), c.buffer);
    // The 18 bytes are the format tag 1, channels, rate, bytes per second, block align, bits and a
    // zero extra size.
    const QByteArray r = RegistrePcm(c.codi);
    ASSERT_EQ(r.size(), 18);
    EXPECT_EQ(u16(r, 0), 1);
    EXPECT_EQ(u16(r, 2), c.channels);
    EXPECT_EQ(u32(r, 4), quint32(c.rate));
    EXPECT_EQ(u32(r, 8), quint32(c.bytesPerSecond));
    EXPECT_EQ(u16(r, 12), c.align);
    EXPECT_EQ(u16(r, 14), c.bits);
    EXPECT_EQ(u16(r, 16), 0);
  }
}

// Every field at its offset, for even and odd sample counts (an odd chunk gets a zero pad).
TEST(GravacioSo, EscriureWavLayout) {
  TestSupport::TempFolder tmp;
  const QByteArray icop(kCopyright);
  const qsizetype l2 = icop.size() + icop.size() % 2;
  for (const int codi : {0, 3, 6, 11}) {
    for (const QByteArray &mostres :
         {QByteArray(), QByteArray("\x01\x02\x03\x04"), QByteArray("\x7f\x80\x81", 3)}) {
      SCOPED_TRACE(codi);
      SCOPED_TRACE(mostres.size());
      const QString path = tmp.path(QStringLiteral("s.wav"));
      ASSERT_EQ(EscriureWav(path, codi, mostres.size(), mostres.constData()), 0);
      const QByteArray b = TestSupport::readBytes(path);
      const qsizetype n = mostres.size();
      // The 66 fixed bytes are the RIFF header (12), the LIST header with "INFO" (12), the ICOP
      // header (8), the fmt header (8) with its 18-byte record, and the data header (8); for
      // example, 3 samples add 3 + 1 pad.
      ASSERT_EQ(b.size(), 66 + l2 + n + n % 2);
      EXPECT_EQ(b.mid(0, 4), "RIFF");
      EXPECT_EQ(u32(b, 4), quint32(b.size() - 8));
      EXPECT_EQ(b.mid(8, 4), "WAVE");
      EXPECT_EQ(b.mid(12, 4), "LIST");
      // The LIST size covers "INFO", the ICOP header and its padded text: 4 + 8 + l2.
      EXPECT_EQ(u32(b, 16), quint32(12 + l2));
      EXPECT_EQ(b.mid(20, 4), "INFO");
      EXPECT_EQ(b.mid(24, 4), "ICOP");
      EXPECT_EQ(u32(b, 28), quint32(icop.size()));
      EXPECT_EQ(b.mid(32, icop.size()), icop);
      if (l2 != icop.size()) EXPECT_EQ(b.at(32 + icop.size()), '\0');
      EXPECT_EQ(b.mid(32 + l2, 4), "fmt ");
      EXPECT_EQ(u32(b, 36 + l2), 18u);
      EXPECT_EQ(b.mid(40 + l2, 18), RegistrePcm(codi));
      EXPECT_EQ(b.mid(58 + l2, 4), "data");
      // The data size is the number of sample bytes, without the pad byte.
      EXPECT_EQ(u32(b, 62 + l2), quint32(n));
      EXPECT_EQ(b.mid(66 + l2, n), mostres);
      if (n % 2) EXPECT_EQ(b.back(), '\0');
    }
  }
}

TEST(GravacioSo, EscriureWavFailuresAndReplacing) {
  TestSupport::TempFolder tmp;
  // A folder that does not exist gives code 1 and leaves no file behind.
  EXPECT_EQ(EscriureWav(tmp.path(QStringLiteral("absent/s.wav")), 6, 2, "ab"), 1);
  EXPECT_FALSE(QFile::exists(tmp.path(QStringLiteral("absent/s.wav"))));
  EXPECT_EQ(MissatgeEscriureWav(1), QStringLiteral("Imposible crear el archivo indicado"));
  EXPECT_EQ(MissatgeEscriureWav(3),
            QStringLiteral("Se produce un error durante el proceso de escritura del TPCMFormato"));
  // An existing file is replaced whole.
  const QString path = tmp.path(QStringLiteral("s.wav"));
  TestSupport::writeBytes(path, QByteArray(5000, 'x'));
  ASSERT_EQ(EscriureWav(path, 6, 2, "ab"), 0);
  // 88 bytes, the size of a new two-byte file, so nothing of the old 5000 bytes remains.
  EXPECT_EQ(QFile(path).size(), 66 + 20 + 2);
}

TEST(GravacioSo, SaveNames) {
  // In these cases ".wav" is added unless the name already ends in a short extension, such as two
  // or three characters after a dot; a five-character ending gets it, and a dot in a folder name
  // does not count.
  const std::pair<const char *, const char *> cases[] = {
      {"hola", "hola.wav"},       {"hola.snd", "hola.snd"},
      {"so.mp3", "so.mp3"},       {"/tmp/carpeta.d/hola", "/tmp/carpeta.d/hola.wav"},
      {"a.b1234", "a.b1234.wav"}, {"x.wa", "x.wa"},
  };
  for (const auto &[triat, nom] : cases)
    EXPECT_EQ(NomAmbExtensio(QString::fromUtf8(triat)), QString::fromUtf8(nom)) << triat;
}

// Ten seconds at code 6: whole 8192-byte buffers, whatever pieces the device delivered in, and
// the samples as heard; libsndfile reads the file back.
TEST(GravacioSo, TenSecondsAtCode6) {
  // The recorder takes ownership of the microphone; the raw pointer is used afterwards only to
  // drive and inspect it.
  auto *mic = new MicrofonProva;
  MagatzemGravacio magatzem;
  GravadorSo gravador{magatzem, std::unique_ptr<AudioInput>(mic)};
  QSignalSpy nivells(&gravador, &GravadorSo::nivell);
  ASSERT_TRUE(gravador.Iniciar());
  EXPECT_EQ(mic->format, (AudioFormat{22050, 1}));
  // 4096 frames of 16-bit mono are one 8192-byte buffer.
  EXPECT_EQ(mic->framesPerBuffer, 4096u);
  const std::vector<int16_t> heard = to(10);
  mic->sentir(heard, 1000);
  ASSERT_TRUE(gravador.Aturar());
  EXPECT_TRUE(gravador.Aturat());
  // 10 s is 220500 samples, 441000 bytes; 441000 / 8192 = 53.8, so 53 whole buffers (434176 bytes)
  // are kept and the incomplete last one is not.
  EXPECT_EQ(gravador.BytesGravats(), 53 * 8192);  // 441000 bytes heard, 53 whole buffers
  // One level signal per whole buffer.
  EXPECT_EQ(nivells.size(), 53);
  EXPECT_NEAR(nivells.last().at(0).toInt(), 36, 1);  // 12000 / 32768

  TestSupport::TempFolder tmp;
  const QString path = tmp.path(QStringLiteral("deu.wav"));
  ASSERT_EQ(EscriureWav(path, gravador.CodiFormat(), gravador.BytesGravats(), gravador.Magatzem()),
            0);
  const QByteArray b = TestSupport::readBytes(path);
  EXPECT_EQ(u32(b, 62 + 20), 53u * 8192u);
  EXPECT_EQ(u32(b, 62 + 20) % 8192, 0u);
  const QByteArray record = b.mid(40 + 20, 18);
  EXPECT_EQ(
      std::vector<int>({u16(record, 0), u16(record, 2), int(u32(record, 4)), int(u32(record, 8)),
                        u16(record, 12), u16(record, 14), u16(record, 16)}),
      std::vector<int>({1, 1, 22050, 44100, 2, 16, 0}));
  const SoundFiles::Sound sound = SoundFiles::read(path);
  EXPECT_EQ(sound.format, (AudioFormat{22050, 1}));
  ASSERT_EQ(sound.samples.size(), 53u * 4096u);
  // The file holds exactly the first 53 × 4096 samples heard, in order.
  EXPECT_TRUE(std::equal(sound.samples.begin(), sound.samples.end(), heard.begin()));
}

TEST(GravacioSo, FullStoreStopsAfter255Buffers) {
  auto *mic = new MicrofonProva;
  MagatzemGravacio magatzem;
  GravadorSo gravador{magatzem, std::unique_ptr<AudioInput>(mic)};
  QSignalSpy ple(&gravador, &GravadorSo::magatzemPle);
  ASSERT_TRUE(gravador.Iniciar());
  // 60 s in whole 4096-sample pieces is more than the store takes.
  mic->sentir(to(60), 4096);
  EXPECT_EQ(ple.size(), 1);
  // 255 buffers × 8192 bytes = 2088960.
  EXPECT_EQ(gravador.BytesGravats(), 2088960);
  EXPECT_TRUE(gravador.Aturat());
  // Once the store is full and recording has stopped, a further buffer is ignored.
  EXPECT_EQ(gravador.BufferPle(QByteArray(8192, 'x')), GravadorSo::Buffer::Ignorat);
  // The stop the editor then runs still saves what was gathered.
  EXPECT_TRUE(gravador.Aturar());
  EXPECT_EQ(gravador.BytesGravats(), 2088960);
}

TEST(GravacioSo, StopAtOnceAndStartAgain) {
  auto *mic = new MicrofonProva;
  MagatzemGravacio magatzem;
  GravadorSo gravador{magatzem, std::unique_ptr<AudioInput>(mic)};
  ASSERT_TRUE(gravador.Iniciar());
  // 3000 samples are less than one 4096-sample buffer, so nothing is stored.
  mic->sentir(std::vector<int16_t>(3000, 5));  // less than one buffer
  ASSERT_TRUE(gravador.Aturar());
  EXPECT_EQ(gravador.BytesGravats(), 0);
  EXPECT_FALSE(gravador.Aturar());  // nothing running: nothing to save

  // A new recording starts from an empty count; nothing of the earlier one comes back.
  ASSERT_TRUE(gravador.Iniciar());
  EXPECT_FALSE(gravador.Aturat());
  mic->sentir(std::vector<int16_t>(4096, 9), 4096);
  EXPECT_EQ(gravador.BytesGravats(), 8192);
  // The store begins with the new samples, not with the 5s of the earlier recording.
  EXPECT_EQ(gravador.Magatzem()[0], 9);

  mic->obre = false;
  gravador.Aturar();
  // A microphone that cannot open makes Iniciar fail and leaves the recorder not recording.
  EXPECT_FALSE(gravador.Iniciar());
  EXPECT_FALSE(gravador.Gravant());
}
