// Choosing cells with the real speech service behind activation: the sounds and the speech
// that reach the WAV-file sink, and who waits for them.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include "HostDeProva.h"
#include "SoundFiles.h"
#include "TestSupport.h"
#include "activation/Activacio.h"
#include "activation/NomsMenu.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "platform/audio/WavFileAudioOutput.h"
#include "speech/Parla.h"
#include "speech/engines/EspeakVoices.h"

using namespace Qt::StringLiterals;

namespace {

// RMS level that a recorded file must exceed to count as audible sound rather than silence.
constexpr double kAudible = 300;
constexpr int kMp3 = 0x230000 | 0x0082;  // libsndfile: MPEG, layer III

// The main window's host, its speech and sound going to a real speech service.
class HostAmbParla : public HostDeProva {
 public:
  // Only a reference is kept, so the Parla must outlive this host; the fixture declares parla
  // before host, and members are destroyed in reverse order, so host goes first.
  explicit HostAmbParla(Parla &parla) : parla_(parla) {}
  // Each override first runs the HostDeProva version, so whatever the test host records still
  // happens, and then forwards the same call to Parla, so real sound reaches the WAV-file sink.
  void LlegirSync(const QString &text) override {
    HostDeProva::LlegirSync(text);
    parla_.LlegirSync(text);
  }
  void LlegirAsync(const QString &text) override {
    HostDeProva::LlegirAsync(text);
    parla_.LlegirAsync(text);
  }
  void AturarSo() override {
    HostDeProva::AturarSo();
    parla_.AturarSo();
  }
  void ReproduirWav(const QString &file, bool esperar) override {
    HostDeProva::ReproduirWav(file, esperar);
    // esperar is passed through unchanged, and it decides whether the choice blocks until the wave
    // has ended, which AWavCellBlocksUntilItsSoundHasEnded relies on.
    parla_.So().ReproduirWave(file, esperar);
  }
  bool ReproduirMp3(const QString &file, bool esperar) override {
    HostDeProva::ReproduirMp3(file, esperar);
    // The base call's result is discarded; the caller gets whether Parla's media player accepted
    // the file.
    return parla_.So().ReproduirMedia(file, esperar);
  }

 private:
  Parla &parla_;
};

class ChoosingSoundCells : public ::testing::Test {
 protected:
  // Order matters: config and the engines come before Parla, Parla before the host that forwards
  // to it, and the host and its board before TBarraMissatges and Activacio, which are built from
  // them.
  void SetUp() override {
    config.Obrir(folder.path(u"vostrimal.ini"_s));
    Parla::Motors motors;
    motors.msp = std::make_unique<EspeakVoices>(output, u"ca"_s);
    // The fixture folder, with a trailing slash, is the directory argument, so nothing outside the
    // temporary folder is touched.
    parla = std::make_unique<Parla>(config, folder.path() + u'/', output, std::move(motors));
    parla->ConstruirLlista();
    host = std::make_unique<HostAmbParla>(*parla);
    host->directoriActual = board;
    // A 3 by 2 board; choose always uses row 1 and columns 1 or 2, so both cells fit.
    host->plafo().Columns = 3;
    host->plafo().Rows = 2;
    barra = std::make_unique<TBarraMissatges>(host->plafo());
    activacio = std::make_unique<Activacio>(*host, *barra, timerVesk);
    // The board folder must exist before the tones are written into it; cells name these files
    // relative to directoriActual.
    QDir().mkpath(board);
    SoundFiles::writeTone(board + u"/hola.wav"_s, 0.6, AudioFormat{11025, 1});
    // Three seconds is long enough that primer.mp3 is still playing when the second MP3 cell is
    // chosen 300 ms later.
    SoundFiles::writeTone(board + u"/primer.mp3"_s, 3.0, AudioFormat{44100, 2}, kMp3);
    SoundFiles::writeTone(board + u"/segon.mp3"_s, 0.5, AudioFormat{44100, 2}, kMp3);
  }

  // Builds a cell with a fixed caption, the given Read text and optional special function, places
  // it at (column, 1) and clicks it through Activacio, the same path a user's click takes.
  void choose(int column, const QString &read, const QString &special = QString()) {
    TCasella cell;
    cell.Caption = u"x"_s;
    cell.Read = read;
    cell.SpecialFunction = special;
    host->posarCasella(column, 1, cell);
    // Moves the host's clock on by 5000 before each click, so successive choices are far apart in
    // the host's time.
    host->ara += 5000;
    activacio->PlafonsSHaClicat(column, 1);
  }
  // Lists the files the sink wrote under one label, such as "wave", "beep", "media" or "speech".
  QStringList files(const QString &label) { return SoundFiles::sinkFiles(sink, label); }

  TestSupport::TempFolder folder;
  // sink and board are taken from folder, which is declared first so it exists when these
  // initialisers run.
  QString sink = folder.path(u"sink"_s);
  QString board = folder.path(u"board"_s);
  // The sink is declared before parla, and all speech and sounds are written to it as WAV files.
  WavFileAudioOutput output{QFile::encodeName(sink).toStdString()};
  FitxerConfiguracio config;
  std::unique_ptr<Parla> parla;
  std::unique_ptr<HostAmbParla> host;
  std::unique_ptr<TBarraMissatges> barra;
  // Declared before activacio, so the timer outlives the Activacio that holds it.
  QTimer timerVesk;
  std::unique_ptr<Activacio> activacio;
};

TEST_F(ChoosingSoundCells, AWavCellBlocksUntilItsSoundHasEnded) {
  // Without a special function, a WAV cell is played with waiting, so choose returns only after
  // the whole 0.6 s tone.
  choose(1, u"hola.wav"_s);
  // Back from the choice only once the whole sound had been played.
  EXPECT_FALSE(parla->So().WaveSonant());
  const QStringList played = files(u"wave"_s);
  ASSERT_EQ(played.size(), 1);
  EXPECT_NEAR(SoundFiles::read(played[0]).seconds(), 0.6, 0.01);
}

// The beep has a channel of its own: it is recorded by the sink and leaves a cell's sound
// playing.
TEST_F(ChoosingSoundCells, TheBeepGoesThroughTheSoundOutput) {
  // With <ORLUNE_REPOSAR> the wave is started without waiting, so it is still playing when the
  // beep is made.
  choose(1, u"hola.wav"_s, u"<ORLUNE_REPOSAR>"_s);
  parla->So().Xiulet();
  EXPECT_TRUE(parla->So().WaveSonant());
  while (parla->So().XiuletSonant()) Tools::EsperarMs(10);
  const QStringList beeps = files(u"beep"_s);
  ASSERT_EQ(beeps.size(), 1);
  EXPECT_NEAR(SoundFiles::read(beeps[0]).seconds(), 0.1, 0.01);
  // Stops the wave that is still playing, so it does not run past the end of the test.
  parla->AturarSo();
}

TEST_F(ChoosingSoundCells, TheRestTokenDoesNotWait) {
  choose(1, u"hola.wav"_s, u"<ORLUNE_REPOSAR>"_s);
  EXPECT_TRUE(parla->So().WaveSonant());
  // Stops the still-playing wave, so it does not reach the next test.
  parla->AturarSo();
}

TEST_F(ChoosingSoundCells, AnMp3CellReplacesTheMp3ThatIsPlaying) {
  choose(1, u"primer.mp3"_s);
  EXPECT_TRUE(parla->So().MediaSonant());
  // Lets primer.mp3 play a while, so the replacement happens in the middle of it.
  Tools::EsperarMs(300);
  // The name is upper case while the file on disk is segon.mp3, and the test still expects it to
  // be played.
  choose(2, u"SEGON.MP3"_s);
  EXPECT_TRUE(parla->So().MediaSonant());
  while (parla->So().MediaSonant()) Tools::EsperarMs(20);
  // The media is closed before the sink is read, so the last file is complete.
  parla->So().TancarMedia();
  const QStringList played = files(u"media"_s);
  ASSERT_EQ(played.size(), 2);
  // The first file was three seconds long, so a recording under 1.5 s shows it was cut off when
  // the second cell was chosen.
  EXPECT_LT(SoundFiles::read(played[0]).seconds(), 1.5);
  EXPECT_NEAR(SoundFiles::read(played[1]).seconds(), 0.5, 0.1);
}

TEST_F(ChoosingSoundCells, TheWordWavIsSpoken) {
  // While scanning runs a cell is spoken synchronously: the choice returns after the speech.
  host->marcats << NomsMenu::EscaneigAutomatic;
  // "wav" has no file name before it, so it is read as text; no wave file may appear, only one
  // speech file.
  choose(1, u"wav"_s);
  EXPECT_TRUE(files(u"wave"_s).isEmpty());
  ASSERT_EQ(files(u"speech"_s).size(), 1);
  EXPECT_GT(SoundFiles::read(files(u"speech"_s)[0]).rms(), kAudible);
}

}  // namespace
