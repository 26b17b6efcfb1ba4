// The speech service with real engines: eSpeak NG in this process, the UPCTV library loaded
// with dlopen, the Basque speech program and speech-dispatcher. Sound goes to the WAV-file
// sink (VOSTRIMAL_AUDIO_SINK, which the library and the program honour too), so every test
// checks the samples that were really made.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstring>

#include "SoundFiles.h"
#include "SpeechServers.h"
#include "TestSupport.h"
#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "platform/audio/WavFileAudioOutput.h"
#include "speech/Parla.h"
#include "speech/ReglesDeVeu.h"
#include "speech/engines/EspeakNg.h"
#include "speech/engines/EspeakVoices.h"
#include "speech/engines/EuskeraProgram.h"
#include "speech/engines/SpeechDispatcherVoices.h"
#include "speech/engines/UpcTvLibrary.h"

using namespace Qt::StringLiterals;

namespace {

using SpeechServers::PrivateSpeechServer;
using SpeechServers::StuckServer;
using TestSupport::TempFolder;

// Read from VOSTRIMAL_BIN on every call, so it always reflects the environment of the moment. The
// UPCTV candidates and the Basque program are found in this folder, and a failed Load prints it.
QString binFolder() {
  return qEnvironmentVariable("VOSTRIMAL_BIN");
}

// Speech is well above this level; silence and clicks are far below.
constexpr double kAudible = 300;

// Gives each test its own temporary folder holding a WAV sink folder and a home folder with
// vostrimal.ini. make() builds a Parla over the engines asked for. files() and last() read back
// what the sink wrote, sorted by the label of the source that made it: "speech", "wave", "media",
// "upctv" or "euskera".
class SpeechEngines : public ::testing::Test {
 protected:
  // The sink variable is set before any UPCTV library or Basque program exists, because those make
  // their own output from the environment. The in-process output is built on the same path, so
  // every source writes into one folder.
  void SetUp() override {
    sink = folder.path(u"sink"_s);
    home = folder.path(u"home"_s);
    QDir().mkpath(home);
    // The UPCTV library and the Basque program make their own output from the environment.
    setenv(AudioOutput::kSinkVariable, QFile::encodeName(sink).constData(), 1);
    output = std::make_unique<WavFileAudioOutput>(QFile::encodeName(sink).toStdString());
    config.Obrir(QDir(home).filePath(u"vostrimal.ini"_s));
  }
  // The Parla goes first, while the sink variable still names this test's folder. Unsetting the
  // variable afterwards keeps the next test from inheriting this one's sink.
  void TearDown() override {
    parla.reset();
    unsetenv(AudioOutput::kSinkVariable);
  }

  // Says which engines make() puts behind Parla. With designated initialisers a test names only
  // what differs, so {} means eSpeak NG alone, with Catalan as the interface language.
  struct Engines {
    bool msp = true;
    bool upcTv = false;
    bool euskera = false;
    bool sapi = false;
    QString language = u"ca"_s;
  };
  // Builds a new Parla on each call. espeak and speechd are cleared first, then pointed at voices
  // owned by this Parla's motors, so they stay valid only until the next make() or TearDown.
  // ConstruirLlista fills the voice list and restores any saved choice, which the persistence
  // tests rely on.
  Parla &make(const Engines &engines) {
    Parla::Motors motors;
    espeak = nullptr;
    speechd = nullptr;
    if (engines.msp) {
      auto voices = std::make_unique<EspeakVoices>(*output, engines.language,
                                                   ReglesDeVeu::LlenguaDeReserva(engines.language));
      espeak = voices.get();
      motors.msp = std::move(voices);
    }
    if (engines.sapi) {
      auto voices = std::make_unique<SpeechDispatcherVoices>(keptList());
      speechd = voices.get();
      motors.sapi = std::move(voices);
    }
    if (engines.upcTv)
      motors.upcTv = std::make_unique<UpcTvLibrary>(UpcTvLibrary::standardCandidates(binFolder()));
    if (engines.euskera)
      motors.euskera =
          std::make_unique<EuskeraProgram>(EuskeraProgram::standardProgram(binFolder()), home);
    // The old Parla is destroyed before the new one is built. Without this, both would exist at
    // once over the same config and home, and the old one would be destroyed only after the new
    // one was constructed.
    parla.reset();
    parla = std::make_unique<Parla>(config, home + u'/', *output, std::move(motors));
    parla->ConstruirLlista();
    return *parla;
  }

  // Files in the sink carrying that label. files() with no label is used where no sound from any
  // source may have been written.
  QStringList files(const QString &label = QString()) { return SoundFiles::sinkFiles(sink, label); }
  // The newest file with the label, taken as the last entry of the list. When there is none, a
  // default Sound is returned, so the caller's expectations fail instead of indexing an empty
  // list.
  SoundFiles::Sound last(const QString &label) {
    const QStringList list = files(label);
    return list.isEmpty() ? SoundFiles::Sound{} : SoundFiles::read(list.last());
  }
  QString tts(const char *key) { return config.Llegir(u"tts"_s, QLatin1String(key), u"<none>"_s); }
  // Same as tts(), but for the tool file that Parla keeps through ParlarTts, which records the
  // voice actually applied.
  QString tool(const char *key) {
    return parla->ParlarTts().Llegir(QLatin1String(key), u"<none>"_s);
  }
  QString keptList() const { return QDir(home).filePath(u"vostrimal-speechd-voices.txt"_s); }
  // Text of the highlighted entry, or an empty string when Seleccionada is -1, as happens while a
  // SAPI choice waits for its list.
  QString chosen() const {
    return parla->Seleccionada() < 0 ? QString()
                                     : parla->Llista().Entrades()[parla->Seleccionada()];
  }
  // Lets the engine's news reach the service, as the program's event loop does.
  void waitForSpeechDispatcher() {
    // The order matters: events are processed only after the engine has its list, so that whatever
    // the list produced is there to be delivered to Parla.
    speechd->waitForList();
    QCoreApplication::processEvents();
  }
  // Index of an entry found by its text, or -1 when absent. Tests look entries up by text because
  // the list's order follows the interface language.
  int entryOf(const QString &text) {
    return static_cast<int>(parla->Llista().Entrades().indexOf(text));
  }
  // speak() returns at once, so without this poll (every 10 ms) the next speak or file count would
  // overlap the utterance still playing.
  void waitWhileSpeaking(EspeakVoices &voices) {
    while (voices.speaking()) Tools::EsperarMs(10);
  }

  // Removed with the fixture, taking the sink, home and the ini files with it.
  TempFolder folder;
  QString sink;
  QString home;
  FitxerConfiguracio config;
  std::unique_ptr<WavFileAudioOutput> output;
  std::unique_ptr<Parla> parla;
  // Non-owning views into the current Parla's motors, set by make(). Each is null when its engine
  // was not asked for.
  EspeakVoices *espeak = nullptr;
  SpeechDispatcherVoices *speechd = nullptr;
};

// ---- eSpeak NG ---------------------------------------------------------------------------

TEST_F(SpeechEngines, EachInterfaceLanguageIsSpokenAloud) {
  // Each interface language name as the settings spell it, paired with a sentence in that
  // language.
  const struct {
    const char16_t *llengua;
    const char16_t *text;
  } cases[] = {
      {u"Català", u"bon dia, com estàs?"},
      {u"Castellano", u"buenos días, ¿cómo estás?"},
      {u"Euskera", u"egun on, zer moduz?"},
      // eSpeak NG 1.51 has no Galician voice: Galician speaks with the Portuguese one (the
      // voice each language gets is checked in the next test).
      {u"Galego", u"bos días, como estás?"},
      {u"Portugues", u"bom dia, como está?"},
      {u"English", u"good morning, how are you?"},
      {u"Frances", u"bonjour, comment ça va?"},
  };
  // A fresh Parla is built for each language, but the sink keeps earlier files, so the count is
  // compared with the count before speaking.
  for (const auto &c : cases) {
    const QString llengua = QString::fromUtf16(c.llengua);
    Parla &p = make({.language = ReglesDeVeu::LlenguaDeParla(llengua)});
    // A first start: entry 0 is highlighted, no voice applied, the interface language speaks.
    ASSERT_EQ(p.Seleccionada(), 0);
    const int before = static_cast<int>(files(u"speech"_s).size());
    p.LlegirSync(QString::fromUtf16(c.text));
    ASSERT_EQ(files(u"speech"_s).size(), before + 1) << llengua.toStdString();
    const SoundFiles::Sound spoken = last(u"speech"_s);
    // The speech file is mono, at eSpeak NG's own sample rate. Half a second and the RMS bound
    // tell real speech apart from an empty or silent file.
    EXPECT_EQ(spoken.format, (AudioFormat{EspeakNg::instance().sampleRate(), 1}));
    EXPECT_GT(spoken.seconds(), 0.5) << llengua.toStdString();
    EXPECT_GT(spoken.rms(), kAudible) << llengua.toStdString();
  }
}

// With no saved choice, the voice follows the language. A language with a region gets its exact
// voice. Galician takes the Portuguese fallback. A bare "de" takes the first German voice.
TEST_F(SpeechEngines, TheInterfaceLanguageChoosesTheVoiceUntilOneIsChosen) {
  const struct {
    const char *language;
    const char *voice;
  } cases[] = {{"ca", "roa/ca"},
               {"es", "roa/es"},
               {"eu", "eu"},
               {"gl", "roa/pt"},
               {"pt", "roa/pt"},
               {"en-gb", "gmw/en"},
               {"fr-fr", "roa/fr"},
               // A language without a region takes its first voice.
               {"de", "gmw/de"}};
  for (const auto &c : cases) {
    EspeakVoices voices(*output, QLatin1String(c.language),
                        ReglesDeVeu::LlenguaDeReserva(QLatin1String(c.language)));
    EXPECT_EQ(voices.currentVoice(), c.voice) << c.language;
  }
  // selectVoice takes an index into eSpeak NG's own voice table, not into the reordered list. That
  // is why the Basque index is found by searching voices() for language "eu". An index one past
  // the end is refused.
  EspeakVoices voices(*output, u"ca"_s);
  const auto &all = EspeakNg::instance().voices();
  const auto basque =
      std::find_if(all.begin(), all.end(), [](const auto &v) { return v.language == "eu"; });
  ASSERT_NE(basque, all.end());
  ASSERT_TRUE(voices.selectVoice(static_cast<int>(basque - all.begin())));
  EXPECT_EQ(voices.currentVoice(), "eu");
  EXPECT_FALSE(voices.selectVoice(static_cast<int>(all.size())));
}

// VeuDeFitxers names the eSpeak NG voice that writes sound files. It is the chosen eSpeak voice
// when there is one; otherwise it is the voice for the language passed in, here "es".
TEST_F(SpeechEngines, SoundFilesAreWrittenInTheChosenVoice) {
  Parla &p = make({.upcTv = true});
  // The list shows the interface language's voice first, unlike eSpeak NG's own order.
  p.TriarVeu(entryOf(u"eSpeak NG - Catalan"_s));
  EXPECT_EQ(p.VeuDeFitxers(u"es"_s), u"roa/ca"_s);
  p.TriarVeu(entryOf(u"eSpeak NG - Basque"_s));
  EXPECT_EQ(p.VeuDeFitxers(u"es"_s), u"eu"_s);
  // A voice that cannot write files: eSpeak NG's voice for the language given.
  p.TriarVeu(entryOf(u"UPCTV - Hombre - Español"_s));
  EXPECT_EQ(p.VeuDeFitxers(u"es"_s), u"es"_s);
}

// The first sample is compared with the silence level, so the silence eSpeak NG puts before a stop
// must be trimmed. The length bound shows the words themselves were kept.
TEST_F(SpeechEngines, AnUtteranceStartsWithItsFirstSoundNotWithSilence) {
  make({});
  // Words that start with a stop, which eSpeak NG begins with a stretch of silence.
  for (const QString &text : {u"tinc gana"_s, u"truca a la mare"_s, u"bon dia"_s}) {
    parla->LlegirSync(text);
    const SoundFiles::Sound sound = last(u"speech"_s);
    ASSERT_FALSE(sound.samples.empty()) << text.toStdString();
    EXPECT_GT(std::abs(sound.samples.front()), AudioOutput::kSilence) << text.toStdString();
    EXPECT_GT(sound.seconds(), 0.3) << text.toStdString();
  }
}

// wordsPerMinute maps the bar's -10..10 to 80..450, with 175 at 0, rising with position. At 80
// against 450 words per minute, the same text must last more than twice as long.
TEST_F(SpeechEngines, SpeedChangesHowLongTheSameTextLasts) {
  EspeakVoices voices(*output, u"ca"_s);
  EXPECT_EQ(EspeakVoices::wordsPerMinute(0), 175);
  EXPECT_EQ(EspeakVoices::wordsPerMinute(-10), 80);
  EXPECT_EQ(EspeakVoices::wordsPerMinute(10), 450);
  EXPECT_LT(EspeakVoices::wordsPerMinute(-3), EspeakVoices::wordsPerMinute(3));
  const QString text = u"una frase prou llarga per sentir la diferència"_s;
  voices.setRate(-10);
  voices.speak(text);
  waitWhileSpeaking(voices);
  voices.setRate(10);
  voices.speak(text);
  waitWhileSpeaking(voices);
  const QStringList spoken = files(u"speech"_s);
  ASSERT_EQ(spoken.size(), 2);
  EXPECT_GT(SoundFiles::read(spoken[0]).seconds(), 2 * SoundFiles::read(spoken[1]).seconds());
}

// The 150 ms timer fires only if LlegirSync runs the event loop while it speaks. It reads both the
// in-memory flag and the "ESTIC LLEGINT" key, which must be 1 during speech and 0 after.
TEST_F(SpeechEngines, SynchronousSpeechFlagsItselfAndKeepsTheInterfaceAlive) {
  Parla &p = make({});
  bool seenFlag = false;
  QString seenKey;
  // A timer that fires during the utterance proves that events are processed meanwhile.
  QTimer::singleShot(150, [&] {
    seenFlag = p.EsticLlegint();
    seenKey = tts("ESTIC LLEGINT");
  });
  p.LlegirSync(u"bon dia a tothom, avui fa sol"_s);
  EXPECT_TRUE(seenFlag);
  EXPECT_EQ(seenKey, u"1"_s);
  EXPECT_FALSE(p.EsticLlegint());
  EXPECT_EQ(tts("ESTIC LLEGINT"), u"0"_s);
  // The utterance had been played to its end when LlegirSync returned.
  EXPECT_GT(last(u"speech"_s).seconds(), 1.0);
}

// The synchronous run measures the whole length. The asynchronous run neither sets the flag nor
// writes the key, and it is stopped after 300 ms, so its file must be under half that length.
TEST_F(SpeechEngines, AsynchronousSpeechReturnsAtOnceAndStopsWhenToldTo) {
  Parla &p = make({});
  const QString text = u"aquesta és una frase prou llarga perquè encara soni quan la fem callar"_s;
  p.LlegirSync(text);
  const double whole = last(u"speech"_s).seconds();
  p.LlegirAsync(text);
  EXPECT_FALSE(p.EsticLlegint());
  EXPECT_EQ(tts("ESTIC LLEGINT"), u"0"_s);
  Tools::EsperarMs(300);
  p.CallarAsync();
  // Let the worker close the stopped stream.
  Tools::EsperarMs(200);
  const QStringList spoken = files(u"speech"_s);
  ASSERT_EQ(spoken.size(), 2);
  EXPECT_LT(SoundFiles::read(spoken[1]).seconds(), whole / 2);
}

// Three files right after the final LlegirSync show that the two queued utterances were each
// spoken, in their own file, before it returned.
TEST_F(SpeechEngines, AsynchronousUtterancesFollowOneAnother) {
  Parla &p = make({});
  p.LlegirAsync(u"primera"_s);
  p.LlegirAsync(u"segona"_s);
  p.LlegirSync(u"tercera"_s);
  const QStringList spoken = files(u"speech"_s);
  ASSERT_EQ(spoken.size(), 3);
  for (const QString &file : spoken) EXPECT_GT(SoundFiles::read(file).rms(), kAudible);
}

// CallarAsync with nothing playing only writes 0 to the key, and no sound file of any kind
// appears.
TEST_F(SpeechEngines, StoppingWhileNothingIsSpokenOnlyClearsTheFlag) {
  Parla &p = make({});
  p.CallarAsync();
  EXPECT_EQ(tts("ESTIC LLEGINT"), u"0"_s);
  EXPECT_TRUE(files().isEmpty());
}

// The first "onu" is short. After loading a list that maps ONU to a long phrase, with the line
// ending in CR LF, the same input must last over twice as long.
TEST_F(SpeechEngines, ExceptionsChangeWhatIsSpoken) {
  Parla &p = make({});
  p.LlegirSync(u"onu"_s);
  const QString list = folder.path(u"excepcions.txt"_s);
  TestSupport::writeBytes(list, "ONU organitzacio.de.les.nacions.unides\r\n");
  p.Excepcions().CarregarDiccionari(list);
  ASSERT_TRUE(p.Excepcions().HiHaDiccionariExcepcions());
  p.LlegirSync(u"onu"_s);
  const QStringList spoken = files(u"speech"_s);
  ASSERT_EQ(spoken.size(), 2);
  EXPECT_GT(SoundFiles::read(spoken[1]).seconds(), 2 * SoundFiles::read(spoken[0]).seconds());
}

// DirSync with a null string writes no sound file of any kind.
TEST_F(SpeechEngines, EmptyTextIsNeverSpoken) {
  Parla &p = make({});
  p.DirSync(QString());
  EXPECT_TRUE(files().isEmpty());
}

// ---- The choice and its persistence ------------------------------------------------------

TEST_F(SpeechEngines, VoiceAndSpeedSurviveARestart) {
  Parla &first = make({});
  const int catalan = entryOf(u"eSpeak NG - Catalan"_s);
  ASSERT_GE(catalan, 0);
  // No number is saved before a choice. TriarVeu and AplicarVelocitat write only the tool file at
  // once. TancarFinestra is what copies the number and the speed into the ini.
  EXPECT_EQ(tts("Numero sintetitzador"), u"<none>"_s);
  first.TriarVeu(catalan);
  first.AplicarVelocitat(3);
  EXPECT_EQ(tool("Tipus de sintetitzador"), u"MSP"_s);
  EXPECT_EQ(tool("Sintetitzador"), QString::number(catalan));
  EXPECT_EQ(tool("SPEED"), u"3"_s);
  first.TancarFinestra();
  EXPECT_EQ(tts("Numero sintetitzador"), QString::number(catalan));
  EXPECT_EQ(tts("velocitat"), u"3"_s);

  // The interface language changed, and with it the order of the list: the same voice is
  // chosen, wherever it now is.
  Parla &second = make({.language = u"en-gb"_s});
  // The saved choice is found again by its text: with the list ordered for English, the Catalan
  // entry sits at another index, and eSpeak NG is already on its voice.
  EXPECT_EQ(chosen(), u"eSpeak NG - Catalan"_s);
  EXPECT_NE(second.Seleccionada(), catalan);
  EXPECT_EQ(espeak->currentVoice(), "roa/ca");
  EXPECT_EQ(second.Velocitat(), 3);
  second.LlegirSync(u"bon dia"_s);
  EXPECT_GT(last(u"speech"_s).rms(), kAudible);
}

// "-1", an index past the list and a non-number all lead to entry 0 highlighted with no voice
// applied. parlartts.ini is removed on each round, so every round starts without a tool file.
TEST_F(SpeechEngines, NoSavedChoiceOrAChoiceBeyondTheListHighlightsTheFirstEntryOnly) {
  for (const QString &saved : {u"-1"_s, u"99999"_s, u"tres"_s}) {
    config.Escriure(u"tts"_s, u"Numero sintetitzador"_s, saved);
    QFile::remove(QDir(home).filePath(u"parlartts.ini"_s));
    Parla &p = make({});
    EXPECT_EQ(p.Seleccionada(), 0) << saved.toStdString();
    // No voice was applied: the tool file names no engine.
    EXPECT_EQ(tool("Tipus de sintetitzador"), u"<none>"_s) << saved.toStdString();
  }
}

// On a first start (number -1, group and voice blank), entry 0 is the interface language's own
// voice. TancarFinestra saves number 0, group MSP and the entry text. A later start in Catalan
// finds the entry by its text, even though the list is ordered differently.
TEST_F(SpeechEngines, TheFirstStartHighlightsTheInterfaceLanguagesVoiceAndKeepsIt) {
  const struct {
    const char *llengua;
    const char *entry;
    const char *voice;
  } cases[] = {
      {"Català", "eSpeak NG - Catalan", "roa/ca"},
      {"Castellano", "eSpeak NG - Spanish (Spain)", "roa/es"},
      {"English", "eSpeak NG - English (Great Britain)", "gmw/en"},
      {"Frances", "eSpeak NG - French (France)", "roa/fr"},
      {"Euskera", "eSpeak NG - Basque", "eu"},
      {"Portugues", "eSpeak NG - Portuguese (Portugal)", "roa/pt"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.llengua);
    config.Escriure(u"tts"_s, u"Numero sintetitzador"_s, u"-1"_s);
    config.Escriure(u"tts"_s, u"Grup veu triada"_s, QString());
    config.Escriure(u"tts"_s, u"Veu triada"_s, QString());
    const QString language = ReglesDeVeu::LlenguaDeParla(QString::fromUtf8(c.llengua));
    make({.language = language});
    EXPECT_EQ(parla->Seleccionada(), 0);
    EXPECT_EQ(chosen(), QString::fromUtf8(c.entry));
    EXPECT_EQ(espeak->currentVoice(), c.voice);
    // "D'acord" keeps it, whatever number it has.
    parla->TancarFinestra();
    EXPECT_EQ(tts("Numero sintetitzador"), u"0"_s);
    EXPECT_EQ(tts("Grup veu triada"), u"MSP"_s);
    EXPECT_EQ(tts("Veu triada"), QString::fromUtf8(c.entry));
    make({.language = u"ca"_s});
    EXPECT_EQ(chosen(), QString::fromUtf8(c.entry));
    EXPECT_EQ(espeak->currentVoice(), c.voice);
  }
}

// Only a number is saved here, with no group or text. The index is taken from earlierVoices of a
// Spanish-ordered set, and it must still resolve to Catalan when the list is built for English.
TEST_F(SpeechEngines, AChoiceSavedByNumberAloneIsReadInTheOrderItWasSavedIn) {
  const int catalan = static_cast<int>(
      EspeakVoices(*output, u"es"_s).earlierVoices().indexOf(u"eSpeak NG - Catalan"_s));
  ASSERT_GT(catalan, 0);
  config.Escriure(u"tts"_s, u"Numero sintetitzador"_s, QString::number(catalan));
  make({.language = u"en-gb"_s});
  EXPECT_EQ(chosen(), u"eSpeak NG - Catalan"_s);
  EXPECT_EQ(espeak->currentVoice(), "roa/ca");
}

// A saved MSP text that is no longer listed gives entry 0 highlighted, nothing left pending, and
// no voice applied.
TEST_F(SpeechEngines, AVoiceNoLongerInstalledHighlightsTheFirstEntryOnly) {
  config.Escriure(u"tts"_s, u"Numero sintetitzador"_s, u"3"_s);
  config.Escriure(u"tts"_s, u"Grup veu triada"_s, u"MSP"_s);
  config.Escriure(u"tts"_s, u"Veu triada"_s, u"eSpeak NG - Not Installed"_s);
  make({});
  EXPECT_EQ(parla->Seleccionada(), 0);
  EXPECT_TRUE(parla->VeuPendent().isEmpty());
  EXPECT_EQ(tool("Tipus de sintetitzador"), u"<none>"_s);
}

// ---- Play or speak ------------------------------------------------------------------------

// A board folder with a few sounds, as the current directory.
class PlayOrSpeak : public SpeechEngines {
 protected:
  // Builds a board with sounds in three formats, one of them in a subfolder, and makes it the
  // current directory. The previous directory is kept for TearDown.
  void SetUp() override {
    SpeechEngines::SetUp();
    board = folder.path(u"board"_s);
    QDir().mkpath(board + u"/sons"_s);
    previous = QDir::currentPath();
    QDir::setCurrent(board);
    SoundFiles::writeTone(board + u"/hola.wav"_s, 0.4, AudioFormat{11025, 1});
    SoundFiles::writeTone(board + u"/sons/adeu.wav"_s, 0.3, AudioFormat{22050, 1});
    SoundFiles::writeTone(board + u"/segon.mp3"_s, 0.5, AudioFormat{44100, 2}, kMp3);
    make({});
  }
  // The directory is restored before the base TearDown removes the temporary folder.
  void TearDown() override {
    QDir::setCurrent(previous);
    SpeechEngines::TearDown();
  }
  static constexpr int kMp3 = 0x230000 | 0x0082;  // libsndfile: MPEG, layer III
  QString board;
  QString previous;
};

// hola.wav is found in either letter case. Each call returns only after the sound has ended, as
// the false playing flags and the full lengths show. Text that is not a sound name is spoken, with
// its CR LF pair removed.
TEST_F(PlayOrSpeak, WaitsForTheSoundOrTheSpeech) {
  for (const QString &name : {u"hola.wav"_s, u"HOLA.WAV"_s}) {
    parla->ReproduirOLlegir(name);
    EXPECT_FALSE(parla->So().WaveSonant()) << name.toStdString();
    EXPECT_NEAR(last(u"wave"_s).seconds(), 0.4, 0.01) << name.toStdString();
  }
  parla->ReproduirOLlegir(u"segon.mp3"_s);
  EXPECT_FALSE(parla->So().MediaSonant());
  EXPECT_NEAR(last(u"media"_s).seconds(), 0.5, 0.1);
  parla->ReproduirOLlegir(u"Bon\r\nDIA"_s);
  EXPECT_FALSE(parla->EsticLlegint());
  EXPECT_EQ(tts("ESTIC LLEGINT"), u"0"_s);
  EXPECT_GT(last(u"speech"_s).seconds(), 0.3);
  EXPECT_GT(last(u"speech"_s).rms(), kAudible);
}

// "wav" alone is not a sound name, because the rule looks at the last four characters ".wav", so
// it is spoken instead.
TEST_F(PlayOrSpeak, TheWordWavIsSpoken) {
  parla->ReproduirOLlegir(u"wav"_s);
  EXPECT_TRUE(files(u"wave"_s).isEmpty());
  ASSERT_EQ(files(u"speech"_s).size(), 1);
  EXPECT_GT(last(u"speech"_s).rms(), kAudible);
}

// A missing .wav plays a 0.35 s default chime instead. A missing .mp3 makes ReproduirMedia return
// false and writes nothing. Neither name is spoken.
TEST_F(PlayOrSpeak, AMissingWavPlaysTheDefaultSoundAndAMissingMp3Nothing) {
  parla->ReproduirOLlegir(u"no-hi-es.wav"_s);
  const SoundFiles::Sound chime = last(u"wave"_s);
  EXPECT_NEAR(chime.seconds(), 0.35, 0.01);
  EXPECT_GT(chime.rms(), kAudible);
  parla->ReproduirOLlegir(u"no-hi-es.mp3"_s);
  EXPECT_FALSE(parla->So().ReproduirMedia(u"no-hi-es.mp3"_s, false));
  EXPECT_TRUE(files(u"media"_s).isEmpty());
  EXPECT_TRUE(files(u"speech"_s).isEmpty());
}

// Backslashes act as folder separators and letter case is ignored for folder and file alike, so
// "SONS\Adeu.WAV" plays sons/adeu.wav at 22050 Hz.
TEST_F(PlayOrSpeak, NamesWithWindowsFoldersAndAnotherLetterCase) {
  parla->ReproduirOLlegir(u"SONS\\Adeu.WAV"_s);
  const SoundFiles::Sound played = last(u"wave"_s);
  EXPECT_EQ(played.format, (AudioFormat{22050, 1}));
  EXPECT_NEAR(played.seconds(), 0.3, 0.01);
}

// ---- The UPCTV library, loaded with dlopen ------------------------------------------------

TEST_F(SpeechEngines, TheUpcTvLibraryReadsInBothLanguages) {
  // Language 7 is refused with -1. For each of the four voices from VeusUpcTv, Read starts with
  // Status 1, and polling until Status drops to 0 waits for the end. Speaker 9 is refused, and one
  // file is made per voice.
  UpcTvLibrary library({binFolder() + u"/libupctv.so"_s});
  ASSERT_TRUE(library.Load()) << binFolder().toStdString();
  EXPECT_EQ(library.SetLanguage(7), -1);
  for (const auto &veu : ReglesDeVeu::VeusUpcTv()) {
    EXPECT_EQ(library.SetLanguage(veu.llengua), 0);
    EXPECT_EQ(library.SetSpeaker(veu.locutor), 0);
    EXPECT_EQ(library.Read(u"Bon dia, bon dia "_s), 0);
    EXPECT_EQ(library.Status(), 1);
    while (library.Status() > 0) Tools::EsperarMs(20);
    EXPECT_GT(last(u"upctv"_s).rms(), kAudible) << QString::fromUtf16(veu.entrada).toStdString();
  }
  EXPECT_EQ(library.SetSpeaker(9), -1);
  EXPECT_EQ(files(u"upctv"_s).size(), 4);
}

// Per SpeechRulesTest, VelocitatUpcTv(-5) is 50 and VelocitatUpcTv(10) is 250, so the slow reading
// must last over 1.5 times the fast one.
TEST_F(SpeechEngines, TheUpcTvSpeedChangesHowLongItReads) {
  UpcTvLibrary library({binFolder() + u"/libupctv.so"_s});
  ASSERT_TRUE(library.Load());
  for (int speed : {ReglesDeVeu::VelocitatUpcTv(-5), ReglesDeVeu::VelocitatUpcTv(10)}) {
    library.SetSpeed(speed);
    library.Read(u"una frase per mesurar la velocitat "_s);
    while (library.Status() > 0) Tools::EsperarMs(20);
  }
  const QStringList read = files(u"upctv"_s);
  ASSERT_EQ(read.size(), 2);
  EXPECT_GT(SoundFiles::read(read[0]).seconds(), 1.5 * SoundFiles::read(read[1]).seconds());
}

// Stop returns 0 and Status is 0 at once. The file, cut after 200 ms, lasts under a second.
TEST_F(SpeechEngines, TheUpcTvLibraryStopsAtOnce) {
  UpcTvLibrary library({binFolder() + u"/libupctv.so"_s});
  ASSERT_TRUE(library.Load());
  library.Read(u"una frase molt llarga que no arribarà a sonar sencera de cap manera "_s);
  Tools::EsperarMs(200);
  EXPECT_EQ(library.Stop(), 0);
  EXPECT_EQ(library.Status(), 0);
  EXPECT_LT(last(u"upctv"_s).seconds(), 1.0);
}

// The list holds the MSP entries followed by four UPCTV entries, so msp + 1 is "Dona - Català".
// Load runs once while the list is built and again when a UPCTV voice is first applied. Choosing
// the same entry again does not reload, so loadCount stays 2. LlegirAsync returns with its file
// already written and Status 0.
TEST_F(SpeechEngines, UpcTvEntriesAreListedAndAVoiceIsAppliedOnlyWhenItChanges) {
  Parla &p = make({.upcTv = true});
  const QStringList entries = p.Llista().Entrades();
  const int msp = p.Llista().NumMsp();
  ASSERT_EQ(entries.size(), msp + 4);
  EXPECT_EQ(entries[msp + 1], u"UPCTV - Dona - Català"_s);
  ASSERT_NE(p.UpcTv(), nullptr);
  EXPECT_EQ(p.UpcTv()->loadCount(), 1);
  EXPECT_EQ(p.VeuUpcTvActual(), -1);

  p.TriarVeu(msp + 1);
  EXPECT_EQ(p.UpcTv()->loadCount(), 2);
  EXPECT_EQ(p.VeuUpcTvActual(), 1);
  EXPECT_EQ(tool("Tipus de sintetitzador"), u"UPCTV"_s);
  p.TriarVeu(msp + 1);
  EXPECT_EQ(p.UpcTv()->loadCount(), 2);

  p.LlegirSync(u"Bon dia"_s);
  EXPECT_GT(last(u"upctv"_s).rms(), kAudible);
  EXPECT_EQ(tts("ESTIC LLEGINT"), u"0"_s);
  p.LlegirAsync(u"Bona nit"_s);
  EXPECT_EQ(files(u"upctv"_s).size(), 2);
  EXPECT_EQ(p.UpcTv()->Status(), 0);

  // The UPCTV choice is saved by its index, and the next start highlights that entry and applies
  // voice 1 again.
  p.TancarFinestra();
  EXPECT_EQ(tts("Numero sintetitzador"), QString::number(msp + 1));
  Parla &again = make({.upcTv = true});
  EXPECT_EQ(again.Seleccionada(), msp + 1);
  EXPECT_EQ(again.VeuUpcTvActual(), 1);
}

// The Parla is built directly, so the only UPCTV candidate is a path in the temporary folder where
// no library exists. The result is no entries at all, nothing selected (-1), and no sound from
// LlegirSync.
TEST_F(SpeechEngines, WithoutTheLibraryThereAreNoUpcTvEntries) {
  Parla::Motors motors;
  motors.upcTv = std::make_unique<UpcTvLibrary>(QStringList{folder.path(u"libupctv.so"_s)});
  Parla p(config, home + u'/', *output, std::move(motors));
  p.ConstruirLlista();
  EXPECT_EQ(p.Llista().Count(), 0);
  EXPECT_EQ(p.Seleccionada(), -1);
  p.LlegirSync(u"res"_s);
  EXPECT_TRUE(files().isEmpty());
}

// ---- The Basque program --------------------------------------------------------------------

TEST_F(SpeechEngines, TheBasqueEntrySpeaksThroughItsProgram) {
  // The Basque entry is the list's last. Both LlegirSync and LlegirAsync return after the program
  // has written its file, and no vostrimaleuskera.txt is left in home.
  Parla &p = make({.euskera = true});
  const int euskera = entryOf(u"Euskera - AhoTTS"_s);
  ASSERT_EQ(euskera, p.Llista().Count() - 1);
  p.TriarVeu(euskera);
  EXPECT_TRUE(p.EuskeraTriat());
  p.LlegirSync(u"egun on, zer moduz?"_s);
  ASSERT_EQ(files(u"euskera"_s).size(), 1);
  EXPECT_GT(last(u"euskera"_s).rms(), kAudible);
  // The asynchronous form waits for the program as well.
  p.LlegirAsync(u"eskerrik asko"_s);
  EXPECT_EQ(files(u"euskera"_s).size(), 2);
  EXPECT_GT(last(u"euskera"_s).seconds(), 0.3);
  EXPECT_FALSE(QFile::exists(QDir(home).filePath(u"vostrimaleuskera.txt"_s)));
  // This path neither flags itself nor uses the in-process engine.
  EXPECT_EQ(tts("ESTIC LLEGINT"), u"<none>"_s);
  EXPECT_TRUE(files(u"speech"_s).isEmpty());

  // The Basque choice persists through its index; the tool file keeps the earlier kind.
  p.TriarVeu(0);
  p.TriarVeu(euskera);
  p.TancarFinestra();
  EXPECT_EQ(tts("Numero sintetitzador"), QString::number(euskera));
  EXPECT_EQ(tool("Tipus de sintetitzador"), u"MSP"_s);
  Parla &again = make({.euskera = true});
  EXPECT_TRUE(again.EuskeraTriat());
}

// With the Basque entry as the only one, closing saves the speed but no voice number.
TEST_F(SpeechEngines, WithOnlyTheBasqueEntryTheChoiceIsNotSaved) {
  Parla &p = make({.msp = false, .euskera = true});
  ASSERT_EQ(p.Llista().Count(), 1);
  p.TriarVeu(0);
  p.AplicarVelocitat(4);
  p.TancarFinestra();
  EXPECT_EQ(tts("Numero sintetitzador"), u"<none>"_s);
  EXPECT_EQ(tts("velocitat"), u"4"_s);
}

// ---- speech-dispatcher ---------------------------------------------------------------------

TEST_F(SpeechEngines, ASavedSpeechDispatcherVoiceSurvivesAStartWhoseServerDoesNotAnswer) {
  // The server at this socket does not answer, so the SAPI list starts out Waiting. The kept list,
  // a saved SAPI choice at index 140 and speed 2 are all written before make().
  StuckServer server(folder.path(u"speechd.sock"_s));
  const QByteArray kept = "Catalan\tca\nBasque\teu\n";
  {
    QFile file(keptList());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kept);
  }
  config.Escriure(u"tts"_s, u"Numero sintetitzador"_s, u"140"_s);
  config.Escriure(u"tts"_s, u"Grup veu triada"_s, u"SAPI"_s);
  config.Escriure(u"tts"_s, u"Veu triada"_s, u"SAPI - Basque (eu)"_s);
  config.Escriure(u"tts"_s, u"velocitat"_s, u"2"_s);

  Parla &p = make({.sapi = true});
  // Nothing waited for the server.
  EXPECT_EQ(p.EstatSapi(), VoiceEngine::ListState::Waiting);
  EXPECT_EQ(p.Llista().NumSapi(), 0);
  // The choice is kept; meanwhile eSpeak NG speaks in the interface language.
  EXPECT_EQ(p.Seleccionada(), -1);
  EXPECT_EQ(p.VeuPendent(), u"SAPI - Basque (eu)"_s);
  p.LlegirSync(u"bon dia"_s);
  EXPECT_GT(last(u"speech"_s).rms(), kAudible);
  EXPECT_EQ(espeak->currentVoice(), "roa/ca");

  // Once the wait ends, the group is Unavailable, yet the choice stays pending and eSpeak NG keeps
  // speaking in the interface language.
  waitForSpeechDispatcher();
  EXPECT_EQ(p.EstatSapi(), VoiceEngine::ListState::Unavailable);
  EXPECT_EQ(p.Llista().NumSapi(), 0);
  EXPECT_EQ(p.VeuPendent(), u"SAPI - Basque (eu)"_s);
  const int before = static_cast<int>(files(u"speech"_s).size());
  p.LlegirSync(u"encara parlo"_s);
  EXPECT_EQ(files(u"speech"_s).size(), before + 1);
  EXPECT_GT(last(u"speech"_s).rms(), kAudible);

  // Closing the speech window leaves the saved choice as it was, and the list kept from the
  // last answer is not replaced by the answer that never came.
  p.TancarFinestra();
  EXPECT_EQ(tts("Numero sintetitzador"), u"140"_s);
  EXPECT_EQ(tts("Grup veu triada"), u"SAPI"_s);
  EXPECT_EQ(tts("Veu triada"), u"SAPI - Basque (eu)"_s);
  EXPECT_EQ(tts("velocitat"), u"2"_s);
  // The kept file still holds, byte for byte, what was written before the start.
  QFile file(keptList());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), kept);
}

TEST_F(SpeechEngines, AServerThatIsNotRunningLeavesTheGroupUnavailableAndTheKeptListAlone) {
  // No server listens, and none may be started on demand.
  const QString config = folder.path(u"config"_s);
  QDir().mkpath(config + u"/speech-dispatcher"_s);
  TestSupport::writeBytes(config + u"/speech-dispatcher/speechd.conf"_s, "DisableAutoSpawn\n");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  setenv("XDG_CONFIG_HOME", QFile::encodeName(config).constData(), 1);
  setenv("SPEECHD_ADDRESS",
         ("unix_socket:" + QFile::encodeName(folder.path(u"none.sock"_s))).constData(), 1);
  TestSupport::writeBytes(keptList(), "Catalan\tca\n");
  this->config.Escriure(u"tts"_s, u"Grup veu triada"_s, u"SAPI"_s);
  this->config.Escriure(u"tts"_s, u"Veu triada"_s, u"SAPI - Catalan (ca)"_s);

  Parla &p = make({.sapi = true});
  waitForSpeechDispatcher();
  EXPECT_EQ(p.EstatSapi(), VoiceEngine::ListState::Unavailable);
  EXPECT_EQ(p.VeuPendent(), u"SAPI - Catalan (ca)"_s);
  p.LlegirSync(u"bon dia"_s);
  EXPECT_GT(last(u"speech"_s).rms(), kAudible);
  QFile file(keptList());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("Catalan\tca\n"));

  unsetenv("SPEECHD_ADDRESS");
  if (oldConfig.isNull())
    unsetenv("XDG_CONFIG_HOME");
  else
    setenv("XDG_CONFIG_HOME", oldConfig.constData(), 1);
}

// A real server: its voices arrive after start-up, and a saved voice among them is used then.
// One server for the suite: a server that has just been stopped may keep the next from
// starting for a while.
class SpeechDispatcherServer : public SpeechEngines {
 protected:
  // One server is shared by the suite, created before its first test and deleted after its last.
  // Raw pointers are used because gtest's suite hooks are static.
  static void SetUpTestSuite() {
    runtime = new TempFolder;
    server = new PrivateSpeechServer(runtime->path(u"run"_s));
  }
  static void TearDownTestSuite() {
    delete server;
    delete runtime;
  }
  static inline TempFolder *runtime = nullptr;
  static inline PrivateSpeechServer *server = nullptr;
};

// A fresh instance starts with no voices and fetches them in the background. When the list is
// Ready it is written to keptList, and a second instance returns it from earlierVoices before its
// own fetch. Speaking waits up to 30 s (300 × 100 ms), and skipAll stops at once.
TEST_F(SpeechDispatcherServer, VoicesArriveInTheBackgroundAndAreKeptForTheNextStart) {
  QStringList first;
  {
    SpeechDispatcherVoices voices(keptList());
    EXPECT_TRUE(voices.voices().isEmpty());
    voices.waitForList();
    if (voices.listState() != VoiceEngine::ListState::Ready)
      GTEST_SKIP() << "speech-dispatcher cannot be started on this machine";
    first = voices.voices();
  }
  ASSERT_FALSE(first.isEmpty());
  ASSERT_TRUE(QFile::exists(keptList()));
  // No variants: one entry per voice.
  EXPECT_EQ(first.filter(u"+"_s).size(), 0);
  EXPECT_EQ(first.removeDuplicates(), 0);
  SpeechDispatcherVoices again(keptList());
  EXPECT_EQ(again.earlierVoices(), first);
  again.waitForList();
  EXPECT_EQ(again.voices(), first);
  ASSERT_TRUE(again.selectVoice(0));
  again.speak(u"hola"_s);
  for (int i = 0; i < 300 && again.speaking(); ++i) Tools::EsperarMs(100);
  EXPECT_FALSE(again.speaking());
  again.speak(u"una frase llarga que tallem abans que acabi de sonar"_s);
  again.skipAll();
  EXPECT_FALSE(again.speaking());
}

TEST_F(SpeechDispatcherServer, ASavedVoiceIsUsedAsSoonAsTheListArrives) {
  QString wanted;
  {
    // An empty kept-list path is used here only to learn the server's voices. The last voice, with
    // the "SAPI - " prefix, becomes the saved choice.
    SpeechDispatcherVoices voices{QString()};
    voices.waitForList();
    const QStringList listed = voices.voices();
    if (listed.isEmpty()) GTEST_SKIP() << "speech-dispatcher cannot be started on this machine";
    wanted = u"SAPI - "_s + listed.last();
  }
  config.Escriure(u"tts"_s, u"Grup veu triada"_s, u"SAPI"_s);
  config.Escriure(u"tts"_s, u"Veu triada"_s, wanted);
  Parla &p = make({.sapi = true});
  EXPECT_EQ(p.VeuPendent(), wanted);
  // After the list arrives, the pending voice is applied and cleared. Speech then goes through
  // speech-dispatcher, so no new "speech" file appears.
  waitForSpeechDispatcher();
  EXPECT_EQ(p.EstatSapi(), VoiceEngine::ListState::Ready);
  EXPECT_TRUE(p.VeuPendent().isEmpty());
  EXPECT_EQ(chosen(), wanted);
  EXPECT_EQ(tool("Tipus de sintetitzador"), u"SAPI"_s);
  // It speaks through speech-dispatcher now, not eSpeak NG in this process.
  const int before = static_cast<int>(files(u"speech"_s).size());
  p.LlegirAsync(u"hola"_s);
  EXPECT_TRUE(speechd->speaking());
  p.CallarAsync();
  EXPECT_EQ(files(u"speech"_s).size(), before);
  p.TancarFinestra();
  EXPECT_EQ(tts("Veu triada"), wanted);
  EXPECT_EQ(tts("Numero sintetitzador"), QString::number(p.Seleccionada()));
}

}  // namespace
