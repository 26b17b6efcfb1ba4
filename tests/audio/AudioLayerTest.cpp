// The audio layer: the WAV-file sink and source that every other sound test relies on, the
// sound channel fed through libsndfile, and the PortAudio device when the machine has one.

#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h>

#include <QFile>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "SoundFiles.h"
#include "TestSupport.h"
#include "platform/audio/AudioInput.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/PortAudioOutput.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundFile.h"
#include "platform/audio/WavFileAudioInput.h"
#include "platform/audio/WavFileAudioOutput.h"

namespace {

using Clock = std::chrono::steady_clock;
using TestSupport::TempFolder;

// The audio classes take std::string paths, so the folder is encoded with Qt's file-name encoding.
std::string local(const QString &path) {
  return QFile::encodeName(path).toStdString();
}

// The samples are fixed in advance, rising by 37 per sample and wrapping every 20000 steps. Sample
// 0 is -10000 and sample 1 is -9963, so any lost or reordered frame shows up in the comparison.
std::vector<int16_t> ramp(std::size_t count) {
  std::vector<int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i)
    samples[i] = static_cast<int16_t>((i * 37) % 20000 - 10000);
  return samples;
}

// 8000*3/10 gives 2400 frames, which is 0.3 s of mono at 8000 Hz.
TEST(WavFileSink, KeepsEveryFrameAndTakesAsLongAsTheSound) {
  TempFolder sink;
  WavFileAudioOutput output(local(sink.path()));
  ASSERT_TRUE(output.available());
  const std::vector<int16_t> samples = ramp(8000 * 3 / 10);
  const auto start = Clock::now();
  {
    auto stream = output.open(AudioFormat{8000, 1}, "tone");
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->write(samples.data(), samples.size()));
    stream->waitUntilPlayed();
    EXPECT_FALSE(stream->active());
  }
  // A device plays 0.3 s of sound in 0.3 s; the sink must not let a waiting caller go sooner.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(290));
  const QStringList files = SoundFiles::sinkFiles(sink.path(), QStringLiteral("tone"));
  ASSERT_EQ(files.size(), 1);
  const SoundFiles::Sound written = SoundFiles::read(files[0]);
  EXPECT_EQ(written.format, (AudioFormat{8000, 1}));
  EXPECT_EQ(written.samples, samples);
}

// Two seconds of sound (16000 frames) are written on another thread while the test aborts after
// 300 ms. The file must then hold some frames but fewer than 8000, half the sound.
TEST(WavFileSink, AStoppedSoundKeepsOnlyWhatWasPlayed) {
  TempFolder sink;
  WavFileAudioOutput output(local(sink.path()));
  const std::vector<int16_t> samples = ramp(8000 * 2);
  auto stream = output.open(AudioFormat{8000, 1}, "long");
  ASSERT_TRUE(stream);
  // write blocks for as long as the sound takes, so it runs on its own thread. After abort it must
  // return false.
  std::thread producer([&] { EXPECT_FALSE(stream->write(samples.data(), samples.size())); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  stream->abort();
  producer.join();
  EXPECT_FALSE(stream->active());
  // The stream is released before its file is read back.
  stream.reset();
  const SoundFiles::Sound written = SoundFiles::read(SoundFiles::sinkFiles(sink.path())[0]);
  EXPECT_GT(written.frames(), 0u);
  EXPECT_LT(written.frames(), samples.size() / 2);
}

// Setting kSinkVariable to a folder makes create return a WavFileAudioOutput on that folder. The
// variable is unset straight away so later tests get the default output.
TEST(WavFileSink, IsChosenByTheEnvironment) {
  TempFolder sink;
  setenv(AudioOutput::kSinkVariable, local(sink.path()).c_str(), 1);
  const std::unique_ptr<AudioOutput> output = AudioOutput::create();
  unsetenv(AudioOutput::kSinkVariable);
  auto *files = dynamic_cast<WavFileAudioOutput *>(output.get());
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->folder(), local(sink.path()));
}

// The recording is 0.25 s of unsigned 8-bit mono at 11025 Hz. Both the sink file and the recording
// are read through the same 16-bit reader, so equal samples mean the channel played every frame
// unchanged. An rms above 1000 rules out silence, since the tone's peak is 12000.
TEST(SoundChannel, PlaysAnEightBitRecordingSampleForSample) {
  TempFolder folder;
  const QString recording = folder.path(QStringLiteral("gravacio.wav"));
  SoundFiles::writeTone(recording, 0.25, AudioFormat{11025, 1}, SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
  WavFileAudioOutput output(local(folder.path(QStringLiteral("sink"))));
  SoundChannel channel(output, "wave");
  ASSERT_TRUE(channel.playFile(local(recording)));
  channel.waitUntilDone();
  EXPECT_FALSE(channel.playing());
  const QStringList files =
      SoundFiles::sinkFiles(folder.path(QStringLiteral("sink")), QStringLiteral("wave"));
  ASSERT_EQ(files.size(), 1);
  const SoundFiles::Sound played = SoundFiles::read(files[0]);
  const SoundFiles::Sound source = SoundFiles::read(recording);
  EXPECT_EQ(played.format, (AudioFormat{11025, 1}));
  EXPECT_EQ(played.samples, source.samples);
  EXPECT_GT(played.rms(), 1000);
}

// A 3 s mono tone is cut after 200 ms by a 0.2 s stereo tone. Two sink files result, taken in name
// order. The first must be well short of its 3 s, and the second whole and in stereo.
TEST(SoundChannel, ANewSoundStopsTheOneThatIsPlaying) {
  TempFolder folder;
  const QString longTone = folder.path(QStringLiteral("llarg.wav"));
  const QString shortTone = folder.path(QStringLiteral("curt.wav"));
  SoundFiles::writeTone(longTone, 3.0, AudioFormat{22050, 1});
  SoundFiles::writeTone(shortTone, 0.2, AudioFormat{22050, 2});
  const QString sink = folder.path(QStringLiteral("sink"));
  WavFileAudioOutput output(local(sink));
  SoundChannel channel(output, "media");
  ASSERT_TRUE(channel.playFile(local(longTone)));
  EXPECT_TRUE(channel.playing());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(channel.playFile(local(shortTone)));
  channel.waitUntilDone();
  const QStringList files = SoundFiles::sinkFiles(sink, QStringLiteral("media"));
  ASSERT_EQ(files.size(), 2);
  EXPECT_LT(SoundFiles::read(files[0]).seconds(), 1.5);
  const SoundFiles::Sound second = SoundFiles::read(files[1]);
  EXPECT_EQ(second.format.channels, 2);
  EXPECT_NEAR(second.seconds(), 0.2, 0.01);
}

// libsndfile writes an MPEG layer III file, and SoundFile must report its rate and channel count.
// The played length may differ from 1 s by 0.15 s.
TEST(SoundChannel, DecodesMp3) {
  TempFolder folder;
  const QString mp3 = folder.path(QStringLiteral("musica.mp3"));
  SoundFiles::writeTone(mp3, 1.0, AudioFormat{44100, 2}, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
  SoundFile file;
  ASSERT_TRUE(file.open(local(mp3)));
  EXPECT_EQ(file.format(), (AudioFormat{44100, 2}));
  file.close();
  WavFileAudioOutput output(local(folder.path(QStringLiteral("sink"))));
  SoundChannel channel(output, "media");
  ASSERT_TRUE(channel.playFile(local(mp3)));
  channel.waitUntilDone();
  const SoundFiles::Sound played =
      SoundFiles::read(SoundFiles::sinkFiles(folder.path(QStringLiteral("sink")))[0]);
  EXPECT_EQ(played.format, (AudioFormat{44100, 2}));
  EXPECT_NEAR(played.seconds(), 1.0, 0.15);
  EXPECT_GT(played.rms(), 3000);
}

// Neither a missing file nor bytes that only begin like a WAV can start playback, and no sink file
// is created for them.
TEST(SoundChannel, MissingOrUndecodableFilesPlayNothing) {
  TempFolder folder;
  const QString text = folder.path(QStringLiteral("no-es-so.wav"));
  TestSupport::writeBytes(text, "RIFF, but not really");
  WavFileAudioOutput output(local(folder.path(QStringLiteral("sink"))));
  SoundChannel channel(output, "wave");
  EXPECT_FALSE(channel.playFile(local(folder.path(QStringLiteral("no-hi-es.wav")))));
  EXPECT_FALSE(channel.playFile(local(text)));
  EXPECT_FALSE(channel.playing());
  EXPECT_TRUE(SoundFiles::sinkFiles(folder.path(QStringLiteral("sink"))).isEmpty());
}

// A mono source is asked for in stereo, in blocks of 256 frames. The callback's n counts frames,
// so n*2 samples are kept, and each source sample must appear in both channels.
TEST(WavFileSource, HearsTheFileInTheFormatAskedForThenSilence) {
  TempFolder folder;
  const QString source = folder.path(QStringLiteral("micro.wav"));
  SoundFiles::writeTone(source, 0.1, AudioFormat{11025, 1});
  const SoundFiles::Sound expected = SoundFiles::read(source);
  WavFileAudioInput input(local(source));
  std::mutex mutex;
  std::vector<int16_t> heard;
  ASSERT_TRUE(input.start(AudioFormat{11025, 2}, 256, [&](const int16_t *frames, std::size_t n) {
    std::lock_guard lock(mutex);
    heard.insert(heard.end(), frames, frames + n * 2);
  }));
  // The test waits at most 100 times 20 ms for the file plus 512 frames of silence. 2*(frames+512)
  // samples is that many stereo frames, which is two blocks past the end.
  for (int i = 0; i < 100; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard lock(mutex);
    if (heard.size() >= 2 * (expected.frames() + 512)) break;
  }
  input.stop();
  std::lock_guard lock(mutex);
  ASSERT_GE(heard.size(), 2 * (expected.frames() + 512));
  // A block is 256 frames times 2 channels, or 512 samples, so only whole blocks may arrive.
  EXPECT_EQ(heard.size() % 512, 0u);
  for (std::size_t f = 0; f < expected.frames(); ++f) {
    ASSERT_EQ(heard[2 * f], expected.samples[f]) << f;
    ASSERT_EQ(heard[2 * f + 1], expected.samples[f]) << f;
  }
  // Every sample after the file's last frame must be silence.
  for (std::size_t i = 2 * expected.frames(); i < heard.size(); ++i) ASSERT_EQ(heard[i], 0) << i;
}

// The real device: on CI a PulseAudio server with a null sink (scripts/sound-server.sh).
TEST(PortAudioDevice, PlaysAndReportsTheFirstFrame) {
  // 22050/5 gives 4410 frames, 0.2 s of sine. The observer must report the first frame for the
  // "tone" label exactly once.
  PortAudioOutput output;
  if (!output.available()) GTEST_SKIP() << "no sound output device on this machine";
  // The count is atomic so it can be raised from whatever thread calls the observer.
  std::atomic<int> firsts{0};
  output.setFirstFrameObserver([&](const std::string &label) {
    if (label == "tone") ++firsts;
  });
  auto stream = output.open(AudioFormat{22050, 1}, "tone");
  ASSERT_TRUE(stream);
  std::vector<int16_t> samples(22050 / 5);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.12));
  EXPECT_TRUE(stream->write(samples.data(), samples.size()));
  stream->waitUntilPlayed();
  EXPECT_FALSE(stream->active());
  EXPECT_EQ(firsts.load(), 1);
}

}  // namespace
