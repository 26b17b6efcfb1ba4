// The sound switch's capture: the formats it asks of the device, the press crossing to the
// owner's thread as one event, closing, a device that stops delivering, and the real WAV
// source of the audio layer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "access/EntradaDeSo.h"
#include "access/TFormNivellEntradaAudio.h"
#include "platform/audio/AudioInput.h"
#include "platform/audio/WavFileAudioInput.h"

namespace {

// The device boundary: the test plays the audio thread, pushing buffers from a thread of its own.
class ScriptedInput final : public AudioInput {
 public:
  bool start(const AudioFormat &format, std::size_t framesPerBuffer, Callback callback) override {
    std::lock_guard lock(mutex);
    starts.push_back({format, framesPerBuffer});
    if (refuse) return false;
    callback_ = std::move(callback);
    return true;
  }
  void stop() override {
    std::lock_guard lock(mutex);
    callback_ = nullptr;
  }
  // One buffer whose every sample is `sample` (both channels for stereo), from another thread.
  void push(int16_t left, int16_t right = 0) {
    std::thread([&] {
      std::lock_guard lock(mutex);
      if (!callback_) return;
      const auto &[format, frames] = starts.back();
      std::vector<int16_t> b(frames * static_cast<std::size_t>(format.channels));
      for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = (format.channels == 2 && i % 2 == 1) ? right : left;
      callback_(b.data(), frames);
    }).join();
  }
  bool running() {
    std::lock_guard lock(mutex);
    return static_cast<bool>(callback_);
  }

  std::mutex mutex;
  std::vector<std::pair<AudioFormat, std::size_t>> starts;
  bool refuse = false;

 private:
  Callback callback_;
};

constexpr int16_t kClap = 20000;  // level 78
constexpr int16_t kQuiet = 7680;  // level 30, the threshold itself

struct Fixture {
  Fixture() : entrada([this] { return std::unique_ptr<AudioInput>(owned.release()); }) {}
  std::unique_ptr<ScriptedInput> owned = std::make_unique<ScriptedInput>();
  ScriptedInput *input = owned.get();
  EntradaDeSo entrada;
};

void deliverQueued() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

TEST(EntradaDeSoTest, EachInputAsksForItsFormat) {
  Fixture f;
  using T = EntradaDeSo::Tipus;
  ASSERT_TRUE(f.entrada.Obrir(T::Nivell));
  EXPECT_TRUE(f.entrada.Obrir(T::Nivell));  // already open: nothing
  f.entrada.Tancar(T::Nivell);
  // Many starts and stops of the stereo input always ask for 256 frames (512 bytes at 8 bits).
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(f.entrada.Obrir(T::Estereo));
    f.entrada.Tancar(T::Estereo);
  }
  ASSERT_EQ(f.input->starts.size(), 21u);
  EXPECT_EQ(f.input->starts[0].first, (AudioFormat{11025, 1}));
  EXPECT_EQ(f.input->starts[0].second, 1024u);
  for (std::size_t i = 1; i < f.input->starts.size(); ++i) {
    EXPECT_EQ(f.input->starts[i].first, (AudioFormat{11025, 2}));
    EXPECT_EQ(f.input->starts[i].second, 256u);
  }
  EXPECT_FALSE(f.input->running());
}

TEST(EntradaDeSoTest, AClapCrossesAsOneClick) {
  Fixture f;
  QSignalSpy clics(&f.entrada, &EntradaDeSo::clic);
  ASSERT_TRUE(f.entrada.Obrir(EntradaDeSo::Tipus::Nivell));
  for (int16_t s : {int16_t{0}, kClap, kClap, kClap, kQuiet, kClap}) f.input->push(s);
  // Nothing reaches the owner until its event loop runs.
  EXPECT_EQ(clics.count(), 0);
  deliverQueued();
  EXPECT_EQ(clics.count(), 2);
  EXPECT_EQ(f.entrada.darrersNivells().esquerre, 78);
}

TEST(EntradaDeSoTest, StereoChannelsAreTheTwoEvents) {
  Fixture f;
  QSignalSpy events(&f.entrada, &EntradaDeSo::esdeveniment);
  ASSERT_TRUE(f.entrada.Obrir(EntradaDeSo::Tipus::Estereo));
  f.input->push(kClap, kClap);  // both: the left chooses
  f.input->push(0, 0);
  f.input->push(0, kClap);
  deliverQueued();
  ASSERT_EQ(events.count(), 2);
  EXPECT_EQ(events[0][0].toInt(), 1);
  EXPECT_EQ(events[1][0].toInt(), 2);
}

TEST(EntradaDeSoTest, APressOfAClosedSwitchIsDropped) {
  Fixture f;
  QSignalSpy clics(&f.entrada, &EntradaDeSo::clic);
  ASSERT_TRUE(f.entrada.Obrir(EntradaDeSo::Tipus::Nivell));
  f.input->push(kClap);
  // Closed before the event arrived: no click after scanning stopped.
  f.entrada.Tancar(EntradaDeSo::Tipus::Nivell);
  deliverQueued();
  EXPECT_EQ(clics.count(), 0);
  // A sound still in progress when it stopped must fall quiet after the next start first.
  ASSERT_TRUE(f.entrada.Obrir(EntradaDeSo::Tipus::Nivell));
  f.input->push(kClap);
  deliverQueued();
  EXPECT_EQ(clics.count(), 0);
  f.input->push(0);
  f.input->push(kClap);
  deliverQueued();
  EXPECT_EQ(clics.count(), 1);
}

TEST(EntradaDeSoTest, TheLevelWindowReadsWithoutPressing) {
  Fixture f;
  QSignalSpy clics(&f.entrada, &EntradaDeSo::clic);
  ASSERT_TRUE(f.entrada.ObrirLectura(EntradaDeSo::Tipus::Nivell));
  f.input->push(kClap);
  deliverQueued();
  EXPECT_EQ(clics.count(), 0);
  EXPECT_EQ(f.entrada.darrersNivells().esquerre, 78);
  // The switch opened meanwhile takes the same capture; closing the switch leaves the reading.
  ASSERT_TRUE(f.entrada.Obrir(EntradaDeSo::Tipus::Nivell));
  EXPECT_EQ(f.input->starts.size(), 1u);
  f.input->push(0);
  f.input->push(kClap);
  deliverQueued();
  EXPECT_EQ(clics.count(), 1);
  f.entrada.Tancar(EntradaDeSo::Tipus::Nivell);
  EXPECT_TRUE(f.input->running());
  f.entrada.TancarLectura();
  EXPECT_FALSE(f.input->running());
  EXPECT_EQ(f.entrada.darrersNivells(), (InterruptorSo::Nivells{}));
}

TEST(EntradaDeSoTest, NoDeviceLeavesTheSwitchClosed) {
  Fixture f;
  f.input->refuse = true;
  EXPECT_FALSE(f.entrada.Obrir(EntradaDeSo::Tipus::Nivell));
  EXPECT_FALSE(f.entrada.oberta(EntradaDeSo::Tipus::Nivell));
  EXPECT_FALSE(f.entrada.ObrirLectura(EntradaDeSo::Tipus::Estereo));
  EXPECT_FALSE(f.entrada.capturant());

  EntradaDeSo senseDispositiu([] { return std::unique_ptr<AudioInput>(); });
  EXPECT_FALSE(senseDispositiu.Obrir(EntradaDeSo::Tipus::Estereo));
}

TEST(EntradaDeSoTest, ADeviceThatStopsDeliveringIsClosedOnce) {
  Fixture f;
  f.entrada.setSilenciMaximMs(500);
  QSignalSpy perdudes(&f.entrada, &EntradaDeSo::entradaPerduda);
  ASSERT_TRUE(f.entrada.Obrir(EntradaDeSo::Tipus::Nivell));
  // Buffers keep it alive ...
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 800) {
    f.input->push(0);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(50);
  }
  EXPECT_EQ(perdudes.count(), 0);
  // ... and then the device goes silent for good.
  EXPECT_TRUE(perdudes.wait(3000));
  QCoreApplication::processEvents(QEventLoop::AllEvents, 1200);
  EXPECT_EQ(perdudes.count(), 1);
  EXPECT_FALSE(f.entrada.oberta(EntradaDeSo::Tipus::Nivell));
  EXPECT_FALSE(f.input->running());
}

// A 16-bit mono RIFF WAVE file.
TEST(EntradaDeSoTest, TheInputLevelWindowShowsWhatIsHeard) {
  Fixture f;
  EntradaDeSo::Tipus tipus = EntradaDeSo::Tipus::Estereo;
  TFormNivellEntradaAudio window(f.entrada, [&] { return tipus; });
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Nivell d'entrada d'audio"));
  window.show();
  ASSERT_EQ(f.input->starts.size(), 1u);
  EXPECT_EQ(f.input->starts[0].first.channels, 2);
  f.input->push(0, kClap);
  // Stereo levels are taken from 127: silence reads 1, the clap 79.
  for (int i = 0; i < 40 && !(window.nivells() == InterruptorSo::Nivells{1, 79}); ++i)
    QTest::qWait(50);
  EXPECT_EQ(window.nivells(), (InterruptorSo::Nivells{1, 79}));
  f.input->push(0, 0);
  // The peak stays in sight a while after the clap.
  QTest::qWait(120);
  EXPECT_EQ(window.nivells(), (InterruptorSo::Nivells{1, 1}));
  EXPECT_EQ(window.pics(1), 79);
  if (const char *dir = std::getenv("VOSTRIMAL_SHOTS")) {
    f.input->push(kQuiet, kClap);
    QTest::qWait(120);
    window.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/nivell_entrada.png"));
  }
  window.hide();
  EXPECT_FALSE(f.input->running());

  // No device: the window says so instead of a level.
  f.input->refuse = true;
  tipus = EntradaDeSo::Tipus::Nivell;
  window.show();
  EXPECT_TRUE(window.senseEntrada());
  window.hide();
}

void writeWav(const QString &path, const std::vector<int16_t> &samples, int rate) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QDataStream out(&file);
  out.setByteOrder(QDataStream::LittleEndian);
  const quint32 data = static_cast<quint32>(samples.size() * 2);
  out.writeRawData("RIFF", 4);
  out << quint32(36 + data);
  out.writeRawData("WAVEfmt ", 8);
  out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
      << quint16(16);
  out.writeRawData("data", 4);
  out << data;
  for (int16_t s : samples) out << qint16(s);
}

TEST(EntradaDeSoTest, TheWavSourceHeardInRealTimeClicksOnceForTheClap) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("clap.wav"));
  // 0.3 s of silence, a 60 ms clap, silence: recorded at 44100 as a microphone would.
  std::vector<int16_t> samples(44100, 0);
  for (int i = 13230; i < 13230 + 2646; ++i)
    samples[i] = static_cast<int16_t>(24000 * std::sin(i * 2 * M_PI * 1000 / 44100));
  writeWav(path, samples, 44100);

  EntradaDeSo entrada([path] { return std::make_unique<WavFileAudioInput>(path.toStdString()); });
  QSignalSpy clics(&entrada, &EntradaDeSo::clic);
  ASSERT_TRUE(entrada.Obrir(EntradaDeSo::Tipus::Nivell));
  EXPECT_TRUE(clics.wait(3000));
  QCoreApplication::processEvents(QEventLoop::AllEvents, 600);
  EXPECT_EQ(clics.count(), 1);
  entrada.Tancar(EntradaDeSo::Tipus::Nivell);
}

}  // namespace
