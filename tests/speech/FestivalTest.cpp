// Festival in this process: the text rules, the real synthesiser with the natural Catalan
// voice, the cache of readings made ahead, the speech service's Festival group, and a damaged
// or missing installation. Sound goes to the WAV-file sink, so the tests check the samples
// that were really made.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <chrono>
#include <cmath>
#include <thread>

#include "SoundFiles.h"
#include "TestSupport.h"
#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "export/SonsExportacio.h"
#include "platform/audio/WavFileAudioOutput.h"
#include "speech/Parla.h"
#include "speech/engines/EspeakVoices.h"
#include "speech/engines/FestivalNg.h"
#include "speech/engines/FestivalVoices.h"

using namespace Qt::StringLiterals;
using TestSupport::TempFolder;

namespace {

// The Festival voice used by every engine and service test.
constexpr const char *kOna = "upc_ca_ona_hts";
constexpr double kAudible = 300;

// Converts a UTF-8 literal to the Latin-1 bytes that FestivalNg::toLatin1 returns; it is used only
// on expected texts whose characters all exist in Latin-1.
std::string latin1(const char *utf8) {
  return QString::fromUtf8(utf8).toLatin1().toStdString();
}

// ---- Text rules ---------------------------------------------------------------------------

TEST(FestivalText, EveryCharacterBecomesLatin1OrABlank) {
  struct Case {
    const char *utf8;
    std::string expected;
  };
  // The rules shown: Latin-1 characters stay, typographic quotes, dashes and ellipses become
  // ASCII, ř loses its diacritic, any other character becomes one blank (the emoji one, αβγ
  // three), control characters become blanks while tab and newline stay, and each invalid or
  // cut-off UTF-8 byte becomes one blank.
  const Case cases[] = {
      {"bon dia", "bon dia"},
      {"què vols?", latin1("què vols?")},
      {"col·legi", latin1("col·legi")},
      {"coŀlegi", latin1("col·legi")},  // the geminated l as one character
      {"l’aigua «freda»", latin1("l'aigua «freda»")},
      {"“sí” – no…", latin1("\"sí\" - no...")},
      {"Dvořák", latin1("Dvorák")},
      {"hola 😀 adéu", latin1("hola   adéu")},
      {"αβγ", "   "},
      {"a\x01" "b\x7f" "c", "a b c"},
      {"tab\tline\n", "tab\tline\n"},
      {"bad \xff\xfe bytes", "bad    bytes"},
      {"cut \xe2\x82", "cut   "},
  };
  for (const Case &c : cases) EXPECT_EQ(FestivalNg::toLatin1(c.utf8), c.expected) << c.utf8;
}

TEST(FestivalText, LongTextsAreMadeAPhraseAtATime) {
  using V = std::vector<std::string>;
  struct Case {
    std::string text;
    std::size_t max;
    V expected;
  };
  // Rules shown: blank text gives no phrase; a phrase ends after ". ? ! ; :" or a line break (CRLF
  // counts once), but not at the point in 1.5; leading spaces are dropped; past max, words are
  // packed. For example, with max 10 "un dos tres" is 11 characters, so "un dos" stands alone; a
  // word longer than max is cut every max characters (26 letters give 10, 10 and 6).
  const Case cases[] = {
      {"", 160, {}},
      {"   \n  ", 160, {}},
      {"aigua", 160, {"aigua"}},
      {"Hola. Com estas? Be!", 160, {"Hola.", "Com estas?", "Be!"}},
      {"costa 1.5 euros", 160, {"costa 1.5 euros"}},
      {"un\ndos\r\ntres", 160, {"un", "dos", "tres"}},
      {"vull; tinc: res", 160, {"vull;", "tinc:", "res"}},
      {"un dos tres quatre cinc", 10, {"un dos", "tres", "quatre", "cinc"}},
      {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"un, dos, tres", 9, {"un, dos,", "tres"}},
  };
  for (const Case &c : cases) EXPECT_EQ(FestivalNg::phrases(c.text, c.max), c.expected) << c.text;
  // However long the text, no phrase is longer than the limit.
  std::string longText;
  // 2000 words of 8 characters give 16000 characters; the one-argument phrases uses the engine's
  // own limit, which is checked against kMaxPhrase.
  for (int i = 0; i < 2000; ++i) longText += "paraula ";
  for (const std::string &phrase : FestivalNg::phrases(longText))
    EXPECT_LE(phrase.size(), FestivalNg::kMaxPhrase);
}

TEST(FestivalText, OnlyPlainVoiceNamesAreEverPutInACommand) {
  EXPECT_TRUE(FestivalNg::validName("upc_ca_ona_hts"));
  EXPECT_TRUE(FestivalNg::validName("kal_diphone"));
  // Empty names and names with spaces, parentheses, quotes, slashes, dots, hyphens or semicolons
  // are refused.
  for (const char *name : {"", "a b", "x)(system \"rm\")", "../x", "a-b", "ona;"})
    EXPECT_FALSE(FestivalNg::validName(name)) << name;
}

TEST(FestivalText, VoicesAreFoundByTheirFolders) {
  TempFolder folder;
  // Makes voices/<language>/<name>/festvox and, when withScm is set, <name>.scm inside it; a
  // folder without that file and a name that fails validName must not be listed.
  const auto voice = [&](const QString &language, const QString &name, bool withScm) {
    const QString dir = folder.path(u"voices/"_s + language + u'/' + name + u"/festvox"_s);
    QDir().mkpath(dir);
    if (withScm) TestSupport::writeBytes(dir + u'/' + name + u".scm"_s, "; voice\n");
  };
  voice(u"catalan"_s, u"ona_hts"_s, true);
  voice(u"english"_s, u"kal_diphone"_s, true);
  voice(u"english"_s, u"half_installed"_s, false);
  voice(u"english"_s, u"bad name"_s, true);
  const auto found = FestivalNg::findVoices(folder.path().toStdString());
  ASSERT_EQ(found.size(), 2u);
  // The Catalan voice is expected before the English one.
  EXPECT_EQ(found[0].name, "ona_hts");
  EXPECT_EQ(found[0].language, "catalan");
  EXPECT_EQ(found[1].name, "kal_diphone");
  // A root that does not exist gives an empty list.
  EXPECT_TRUE(FestivalNg::findVoices("/nonexistent/festival").empty());
}

// ---- The real synthesiser -----------------------------------------------------------------

struct Made {
  // Samples from every callback are appended in order, and sampleRate keeps the last rate
  // reported.
  std::vector<int16_t> samples;
  int sampleRate = 0;
  double rms() const {
    double sum = 0;
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    // An empty result gives 0 instead of dividing by zero.
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
  }
};

// Speaks text through the shared engine, keeps every piece it delivers and requires synthesize to
// report success; the callback returns true so synthesis goes on to the end.
Made make(const std::string &text, double speed = 1.0, const char *voice = kOna) {
  Made made;
  EXPECT_TRUE(FestivalNg::instance().synthesize(
      voice, speed, text, [&](const int16_t *samples, std::size_t count, int rate) {
        made.samples.insert(made.samples.end(), samples, samples + count);
        made.sampleRate = rate;
        return true;
      }));
  return made;
}

// Waits until the background has made everything it was given.
void waitForPreparedWork() {
  // Polls phrasesMade every 50 ms and returns after 20 polls in a row without a change, about one
  // second of quiet; any new phrase resets the count.
  FestivalNg &engine = FestivalNg::instance();
  uint64_t before = engine.phrasesMade();
  for (int quiet = 0; quiet < 20;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const uint64_t now = engine.phrasesMade();
    quiet = now == before ? quiet + 1 : 0;
    before = now;
  }
}

class FestivalEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test of this fixture, and of FestivalService built on it, is skipped when Ona is not
    // installed.
    if (!FestivalNg::instance().hasVoice(kOna)) GTEST_SKIP() << "the Catalan voice is not installed";
  }
};

TEST_F(FestivalEngine, TheCatalanVoiceSaysAWord) {
  const Made made = make("Bon dia");
  EXPECT_EQ(made.sampleRate, 16000);
  // More than 4000 samples, a quarter of a second at 16000 Hz.
  EXPECT_GT(made.samples.size(), 16000u / 4);
  EXPECT_GT(made.rms(), kAudible);
}

TEST_F(FestivalEngine, SpeedChangesHowLongTheSameTextLasts) {
  const std::size_t normal = make("Vull beure aigua").samples.size();
  const std::size_t fast = make("Vull beure aigua", 2.0).samples.size();
  const std::size_t slow = make("Vull beure aigua", 0.5).samples.size();
  // Worked example: with normal = 20000 samples, fast must be under 14000 (0.7×) and slow over
  // 28000 (1.4×).
  EXPECT_LT(fast * 10, normal * 7);
  EXPECT_GT(slow * 10, normal * 14);
}

TEST_F(FestivalEngine, TextsOutsideLatin1NeverBreakAnUtterance) {
  EXPECT_GT(make("hola 😀 αβγ adéu").rms(), kAudible);
  // Text made only of characters outside Latin-1 becomes blanks and so yields no samples, yet make
  // still requires synthesize to succeed.
  EXPECT_TRUE(make("😀😀😀").samples.empty());
  EXPECT_TRUE(make("").samples.empty());
  // Quotes, backslashes and parentheses in the text must still be spoken.
  EXPECT_GT(make("\"cometes\" i \\barres\\ (parèntesis)").rms(), kAudible);
}

TEST_F(FestivalEngine, WhatWasMadeAheadIsNotMadeAgainUntilVoiceOrSpeedChange) {
  FestivalNg &engine = FestivalNg::instance();
  const std::vector<std::string> cells = {"pa", "llet", "galetes", "aigua fresca"};
  // Each cell is short enough to be a single phrase, so later reads of it can come from what was
  // made here.
  engine.prepare(kOna, 1.0, cells);
  waitForPreparedWork();
  const uint64_t made = engine.phrasesMade();
  for (const std::string &cell : cells) EXPECT_GT(make(cell).rms(), kAudible) << cell;
  // Reading the prepared cells makes nothing new.
  EXPECT_EQ(engine.phrasesMade(), made);
  // Another speed is another reading.
  make("galetes", 1.5);
  // "galetes" at 1.5 was not prepared, so exactly one phrase is made.
  EXPECT_EQ(engine.phrasesMade(), made + 1);
}

TEST_F(FestivalEngine, TheCacheStaysWithinItsLimit) {
  FestivalNg &engine = FestivalNg::instance();
  // The limit is 64 KiB; speed 1.1 is not used elsewhere in this file, so all six texts are made
  // fresh.
  engine.setCacheLimit(64 * 1024);
  for (const char *text : {"u", "dos", "tres", "quatre", "cinc", "sis"}) make(text, 1.1);
  EXPECT_LE(engine.cacheBytes(), 64u * 1024);
  const uint64_t made = engine.phrasesMade();
  // The newest entry must survive the trimming, so reading it again makes nothing.
  make("sis", 1.1);  // the most recent is still there
  EXPECT_EQ(engine.phrasesMade(), made);
  // Puts the default limit back, because the engine instance is shared by every test in the
  // process.
  engine.setCacheLimit(FestivalNg::kDefaultCacheBytes);
}

TEST_F(FestivalEngine, ALongMessageStartsPlayingWithItsFirstPhrase) {
  FestivalNg &engine = FestivalNg::instance();
  std::string text;
  // Eight sentences give eight phrases; speed 1.3 is not used elsewhere, so none is cached.
  for (int i = 0; i < 8; ++i) text += "Frase numero " + std::to_string(i) + " del missatge llarg. ";
  const uint64_t before = engine.phrasesMade();
  uint64_t madeAtFirstSound = 0;
  int calls = 0;
  engine.synthesize(kOna, 1.3, text, [&](const int16_t *, std::size_t, int) {
    if (calls++ == 0) madeAtFirstSound = engine.phrasesMade() - before;
    return true;
  });
  // One callback per phrase.
  EXPECT_EQ(calls, 8);
  // When the first sound arrives, fewer than all eight phrases have been made, so playing starts
  // before the whole message is ready.
  EXPECT_LT(madeAtFirstSound, 8u);
}

TEST_F(FestivalEngine, AStoppedMessageMakesNoMore) {
  FestivalNg &engine = FestivalNg::instance();
  std::string text;
  for (int i = 0; i < 500; ++i) text += "Aquesta es la frase " + std::to_string(i) + ". ";
  ASSERT_GT(text.size(), 10000u);
  const uint64_t before = engine.phrasesMade();
  // The callback returns false on the first piece, which stops the message.
  engine.synthesize(kOna, 0.9, text, [](const int16_t *, std::size_t, int) { return false; });
  waitForPreparedWork();
  // The first phrase, and the few that were under way; not the 500.
  EXPECT_LT(engine.phrasesMade() - before, 5u);
}

// ---- The speech service -------------------------------------------------------------------

class FestivalService : public FestivalEngine {
 protected:
  void SetUp() override {
    FestivalEngine::SetUp();
    // GTEST_SKIP in the base SetUp only leaves that function, so the skip has to be checked again
    // here.
    if (IsSkipped()) return;
    sink = folder.path(u"sink"_s);
    home = folder.path(u"home"_s);
    QDir().mkpath(home);
    output = std::make_unique<WavFileAudioOutput>(QFile::encodeName(sink).toStdString());
    config.Obrir(QDir(home).filePath(u"vostrimal.ini"_s));
  }
  // Each call builds a new Parla with eSpeak NG and Festival on the same config and sink; a second
  // call replaces the first, as a restart would.
  Parla &makeParla() {
    Parla::Motors motors;
    motors.msp = std::make_unique<EspeakVoices>(*output, u"ca"_s);
    motors.festival = std::make_unique<FestivalVoices>(*output);
    parla = std::make_unique<Parla>(config, home + u'/', *output, std::move(motors));
    parla->ConstruirLlista();
    return *parla;
  }
  int entryOf(const QString &text) {
    // The index of text in the voice list, or -1 when it is not there.
    return static_cast<int>(parla->Llista().Entrades().indexOf(text));
  }
  SoundFiles::Sound last() {
    const QStringList list = SoundFiles::sinkFiles(sink, u"speech"_s);
    // The newest speech file, or an empty Sound when none has been written.
    return list.isEmpty() ? SoundFiles::Sound{} : SoundFiles::read(list.last());
  }

  TempFolder folder;
  QString sink, home;
  std::unique_ptr<WavFileAudioOutput> output;
  FitxerConfiguracio config;
  std::unique_ptr<Parla> parla;
};

TEST_F(FestivalService, TheFestivalGroupSpeaksAndTheChoiceSurvivesARestart) {
  Parla &p = makeParla();
  const int ona = entryOf(u"Festival - upc_ca_ona_hts"_s);
  // On failure, prints the whole voice list.
  ASSERT_GE(ona, 0) << p.Llista().Entrades().join(u", "_s).toStdString();
  EXPECT_EQ(p.Llista().TipusDe(ona), LlistaDeVeus::Tipus::Festival);
  p.TriarVeu(ona);
  p.LlegirSync(u"bona nit"_s);
  const SoundFiles::Sound sound = last();
  EXPECT_EQ(sound.format.sampleRate, 16000);
  EXPECT_GT(sound.rms(), kAudible);
  // Closing the window saves the chosen voice's group under "tts" in the config.
  p.TancarFinestra();
  EXPECT_EQ(config.Llegir(u"tts"_s, u"Grup veu triada"_s, {}), u"Festival"_s);

  Parla &again = makeParla();
  // A Parla rebuilt from the same config selects Ona again.
  EXPECT_EQ(again.Seleccionada(), entryOf(u"Festival - upc_ca_ona_hts"_s));
}

TEST_F(FestivalService, ABoardsReadingsAreMadeAheadWithTheExceptions) {
  Parla &p = makeParla();
  p.TriarVeu(entryOf(u"Festival - upc_ca_ona_hts"_s));
  p.AplicarVelocitat(3);
  p.PrepararLectures({u"vull jugar"_s, u"tinc son"_s});
  waitForPreparedWork();
  FestivalNg &engine = FestivalNg::instance();
  const uint64_t made = engine.phrasesMade();
  p.LlegirSync(u"tinc son"_s);
  // The reading prepared for this speed is reused, so nothing new is made.
  EXPECT_EQ(engine.phrasesMade(), made);
  EXPECT_GT(last().rms(), kAudible);
  // A new speed makes them again, ahead.
  p.AplicarVelocitat(-3);
  waitForPreparedWork();
  // After the speed change, both prepared readings are made again in the background, adding
  // exactly two phrases.
  EXPECT_EQ(engine.phrasesMade(), made + 2);
}

TEST_F(FestivalService, TheWebExportWritesWithTheChosenFestivalVoice) {
  Parla &p = makeParla();
  p.TriarVeu(entryOf(u"Festival - upc_ca_ona_hts"_s));
  const QString veu = p.VeuDeFitxers(u"ca"_s);
  // The web export names the voice as "festival:" followed by the voice name.
  EXPECT_EQ(veu, u"festival:upc_ca_ona_hts"_s);
  const auto sintetitzador = SonsExportacio::crearSintetitzador(veu, 0);
  std::vector<int16_t> mostres;
  int rate = 0;
  ASSERT_TRUE(sintetitzador->sintetitzar(u"Bon dia. Vull aigua."_s, mostres, rate));
  EXPECT_EQ(rate, 16000);
  // More than 16000 samples, over a second at 16 kHz.
  EXPECT_GT(mostres.size(), 16000u);
  // Both phrases, one after the other, in one file.
  const QString path = folder.path(u"bon_dia.wav"_s);
  ASSERT_TRUE(SonsExportacio::escriure(path, mostres, rate, false));
  const SoundFiles::Sound sound = SoundFiles::read(path);
  EXPECT_EQ(sound.format.sampleRate, 16000);
  // The file holds every sample that was made.
  EXPECT_EQ(sound.samples.size(), mostres.size());
}

// ---- A damaged or missing installation (each in a process of its own) --------------------

// A copy of Festival's folder, by links, whose voices are Ona and a damaged voice.
QString damagedInstallation(const TempFolder &folder) {
  // The real folder is only linked, never changed; the copy lives in the temporary folder.
  const QString root = folder.path(u"festival"_s);
  QDir().mkpath(root);
  const QDir installed(u"/usr/share/festival"_s);
  for (const QString &entry : installed.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
    if (entry != u"voices"_s) QFile::link(installed.filePath(entry), root + u'/' + entry);
  QDir().mkpath(root + u"/voices/catalan"_s);
  QFile::link(u"/usr/share/festival/voices/catalan/upc_ca_ona_hts"_s,
              root + u"/voices/catalan/upc_ca_ona_hts"_s);
  QDir().mkpath(root + u"/voices/catalan/aaa_damaged/festvox"_s);
  TestSupport::writeBytes(root + u"/voices/catalan/aaa_damaged/festvox/aaa_damaged.scm"_s,
                          "(define (voice_aaa_damaged) (load \"/nonexistent/voice.scm\"))\n((((");
  return root;
}

TEST(FestivalDamaged, ADamagedVoiceLeavesTheListAndESpeakNgSaysIt) {
  if (!QFile::exists(u"/usr/share/festival/voices/catalan/upc_ca_ona_hts"_s))
    GTEST_SKIP() << "the Catalan voice is not installed";
  TempFolder folder;
  // The variable points the engine at the damaged copy and has to be set before this process first
  // uses FestivalNg::instance(), which is why each of these tests needs a process of its own.
  setenv("VOSTRIMAL_FESTIVAL_DIR", QFile::encodeName(damagedInstallation(folder)).constData(), 1);
  // The damaged voice is found, because its folder and .scm file look right.
  ASSERT_TRUE(FestivalNg::instance().hasVoice("aaa_damaged"));
  WavFileAudioOutput output(QFile::encodeName(folder.path(u"sink"_s)).toStdString());
  FitxerConfiguracio config;
  config.Obrir(folder.path(u"vostrimal.ini"_s));
  Parla::Motors motors;
  motors.msp = std::make_unique<EspeakVoices>(output, u"ca"_s);
  motors.festival = std::make_unique<FestivalVoices>(output);
  Parla parla(config, folder.path() + u'/', output, std::move(motors));
  parla.ConstruirLlista();
  const int damaged = static_cast<int>(parla.Llista().Entrades().indexOf(u"Festival - aaa_damaged"_s));
  ASSERT_GE(damaged, 0);
  parla.TriarVeu(damaged);
  // Speaking with the damaged voice still has to produce audible speech.
  parla.LlegirSync(u"hola"_s);
  const QStringList sounds = SoundFiles::sinkFiles(folder.path(u"sink"_s), u"speech"_s);
  ASSERT_FALSE(sounds.isEmpty());
  EXPECT_GT(SoundFiles::read(sounds.last()).rms(), kAudible);  // eSpeak NG said it
  // Pending events are processed before the list is checked, because the damaged voice is removed
  // by then.
  QCoreApplication::processEvents();
  EXPECT_FALSE(parla.Llista().Entrades().contains(u"Festival - aaa_damaged"_s));
  EXPECT_TRUE(parla.Llista().Entrades().contains(u"Festival - upc_ca_ona_hts"_s));
  EXPECT_FALSE(parla.ProblemaVeus().isEmpty());
  // The selection moves to the eSpeak NG group.
  EXPECT_EQ(parla.Llista().TipusDe(parla.Seleccionada()), LlistaDeVeus::Tipus::Msp);
  // The good voice still speaks.
  EXPECT_GT(make("bon dia").rms(), kAudible);
}

TEST(FestivalMissing, WithoutFestivalNothingChanges) {
  setenv("VOSTRIMAL_FESTIVAL_DIR", "/nonexistent/festival", 1);
  // With no installation, the engine is absent and lists no voices.
  EXPECT_FALSE(FestivalNg::instance().present());
  EXPECT_TRUE(FestivalNg::instance().voices().empty());
  TempFolder folder;
  WavFileAudioOutput output(QFile::encodeName(folder.path(u"sink"_s)).toStdString());
  const Parla::Motors motors =
      Parla::MotorsDelSistema(output, folder.path(), folder.path(), u"Català"_s);
  // The system engines then include no Festival engine, and synthesize fails.
  EXPECT_EQ(motors.festival, nullptr);
  EXPECT_FALSE(FestivalNg::instance().synthesize(kOna, 1.0, "hola",
                                                 [](const int16_t *, std::size_t, int) { return true; }));
}

}  // namespace
