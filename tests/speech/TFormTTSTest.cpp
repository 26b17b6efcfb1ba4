// The speech window shows the speech service's state and forwards the user's choices.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "SpeechServers.h"
#include "TestSupport.h"
#include "base/FitxerConfiguracio.h"
#include "platform/audio/WavFileAudioOutput.h"
#include "speech/Parla.h"
#include "speech/TFormDiccionariExcepcions.h"
#include "speech/TFormTTS.h"
#include "speech/engines/EspeakVoices.h"
#include "speech/engines/SpeechDispatcherVoices.h"

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own temporary folder holding the settings file and a WAV-file audio output
// named "sink", so no sound device is needed and no state passes between tests.
class SpeechWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    config.Obrir(folder.path(u"vostrimal.ini"_s));
    output = std::make_unique<WavFileAudioOutput>(
        QFile::encodeName(folder.path(u"sink"_s)).toStdString());
  }
  // Rebuilds the whole speech stack from the current settings, so a second call acts as a restart;
  // each object is reset before the one it was built from, window first, then the exceptions form,
  // then Parla.
  void open(bool speechDispatcher = false) {
    tts.reset();
    excepcions.reset();
    parla.reset();
    Parla::Motors motors;
    motors.msp = std::make_unique<EspeakVoices>(*output, u"ca"_s);
    // Cleared because the old engine went away with the old Parla; it is a non-owning pointer to
    // the engine that motors.sapi owns, kept so tests can wait for its list.
    speechd = nullptr;
    if (speechDispatcher) {
      auto voices = std::make_unique<SpeechDispatcherVoices>(folder.path(u"speechd.txt"_s));
      speechd = voices.get();
      motors.sapi = std::move(voices);
    }
    parla = std::make_unique<Parla>(config, folder.path() + u'/', *output, std::move(motors));
    excepcions =
        std::make_unique<TFormDiccionariExcepcions>(parla->Excepcions(), folder.path() + u'/');
    tts = std::make_unique<TFormTTS>(*parla, *excepcions);
  }
  QString tts_(const char *key) { return config.Llegir(u"tts"_s, QLatin1String(key), u"<none>"_s); }
  // Scrolls first so the clicked point lies inside the viewport, since with over 50 voices most
  // rows start out of view.
  void click(int row) {
    QListWidget *list = tts->ListBoxMotorsDeVeu;
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  TestSupport::TempFolder folder;
  FitxerConfiguracio config;
  std::unique_ptr<WavFileAudioOutput> output;
  std::unique_ptr<Parla> parla;
  std::unique_ptr<TFormDiccionariExcepcions> excepcions;
  std::unique_ptr<TFormTTS> tts;
  SpeechDispatcherVoices *speechd = nullptr;
};

// The window must show Parla's entries one to one and in order, select row 0 on opening, and keep
// the text field and the speak, stop and wav buttons hidden.
TEST_F(SpeechWindow, ShowsTheVoiceListAndHidesTheTestControls) {
  open();
  QStringList shown;
  for (int i = 0; i < tts->ListBoxMotorsDeVeu->count(); ++i)
    shown << tts->ListBoxMotorsDeVeu->item(i)->text();
  EXPECT_EQ(shown, parla->Llista().Entrades());
  EXPECT_GT(shown.size(), 50);
  EXPECT_EQ(tts->ListBoxMotorsDeVeu->currentRow(), 0);
  EXPECT_TRUE(tts->windowTitle().startsWith(u"TTS - "_s));
  for (QWidget *hidden :
       {static_cast<QWidget *>(tts->EditText), static_cast<QWidget *>(tts->ButtonParlar),
        static_cast<QWidget *>(tts->ButtonCalla), static_cast<QWidget *>(tts->ButtonWav)})
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  EXPECT_EQ(tts->tbRate->minimum(), -10);
  EXPECT_EQ(tts->tbRate->maximum(), 10);
  EXPECT_EQ(tts->lblRate->text(), u"0"_s);
}

TEST_F(SpeechWindow, AClickChoosesAVoiceAndClosingSavesTheChoice) {
  open();
  tts->show();
  // The interface language's voice comes first; another one is chosen.
  EXPECT_EQ(tts->ListBoxMotorsDeVeu->item(0)->text(), u"eSpeak NG - Catalan"_s);
  // The row is found by its text rather than fixed, so the test does not depend on how many voices
  // eSpeak NG lists.
  const int catalan =
      static_cast<int>(parla->Llista().Entrades().indexOf(u"eSpeak NG - Spanish (Spain)"_s));
  ASSERT_GT(catalan, 0);
  click(catalan);
  EXPECT_EQ(parla->Seleccionada(), catalan);
  // A slider change must reach Parla's settings at once, before OK is pressed.
  tts->tbRate->setValue(-4);
  EXPECT_EQ(tts->lblRate->text(), u"-4"_s);
  EXPECT_EQ(parla->ParlarTts().Llegir(u"SPEED"_s, QString()), u"-4"_s);
  // OK hides the window and writes the row number, the voice name and the rate to the settings
  // file.
  QTest::mouseClick(tts->ButtonDAcord, Qt::LeftButton);
  EXPECT_FALSE(tts->isVisible());
  EXPECT_EQ(tts_("Numero sintetitzador"), QString::number(catalan));
  EXPECT_EQ(tts_("Veu triada"), u"eSpeak NG - Spanish (Spain)"_s);
  EXPECT_EQ(tts_("velocitat"), u"-4"_s);

  // The next start shows the saved choice.
  open();
  // After the rebuild the row and the rate come back from the settings file written above.
  EXPECT_EQ(tts->ListBoxMotorsDeVeu->currentRow(), catalan);
  EXPECT_EQ(tts->tbRate->value(), -4);
  EXPECT_EQ(tts->lblRate->text(), u"-4"_s);
}

TEST_F(SpeechWindow, KeyboardUsersChooseWithTheArrowKeys) {
  open();
  tts->show();
  tts->ListBoxMotorsDeVeu->setFocus();
  // From row 0, Down moves to row 1, and that counts as a choice just as a click does.
  QTest::keyClick(tts->ListBoxMotorsDeVeu, Qt::Key_Down);
  EXPECT_EQ(parla->Seleccionada(), 1);
}

TEST_F(SpeechWindow, TheCheckBoxShowsAndSwitchesTheExceptions) {
  const QString list = folder.path(u"excepcions.txt"_s);
  // The settings name the list and put it in force before open(), so the window finds it when it
  // is built.
  TestSupport::writeBytes(list, "UPC u.pe.ce\r\n");
  config.Escriure(u"FormDiccionariExcepcions"_s, u"HiHaDiccionariExcepcions"_s, u"SI"_s);
  config.Escriure(u"FormDiccionariExcepcions"_s, u"NomFitxerDiccionariExcepcions"_s, list);
  open();
  tts->show();
  EXPECT_TRUE(tts->CheckBoxDicExc->isChecked());
  // Unticking puts the list out of force for this run only.
  QTest::mouseClick(tts->CheckBoxDicExc, Qt::LeftButton, {},
                    QPoint(5, tts->CheckBoxDicExc->height() / 2));
  // The click lands 5 pixels from the left, on the box itself; Parla turns the list off while the
  // setting still reads "SI".
  EXPECT_FALSE(tts->CheckBoxDicExc->isChecked());
  EXPECT_FALSE(parla->Excepcions().HiHaDiccionariExcepcions());
  EXPECT_EQ(config.Llegir(u"FormDiccionariExcepcions"_s, u"HiHaDiccionariExcepcions"_s, QString()),
            u"SI"_s);
  // Showing the window again must take the box's state from Parla, not from the settings file.
  tts->hide();
  tts->show();
  EXPECT_FALSE(tts->CheckBoxDicExc->isChecked());
}

TEST_F(SpeechWindow, AServerThatDoesNotAnswerIsShownAndTheSavedVoiceKept) {
  // SPEECHD_ADDRESS now points at a socket that accepts and never replies, and the saved row 120
  // names a voice only that server could list.
  SpeechServers::StuckServer server(folder.path(u"speechd.sock"_s));
  config.Escriure(u"tts"_s, u"Numero sintetitzador"_s, u"120"_s);
  config.Escriure(u"tts"_s, u"Grup veu triada"_s, u"SAPI"_s);
  config.Escriure(u"tts"_s, u"Veu triada"_s, u"SAPI - Catalan (ca)"_s);
  open(true);
  tts->show();
  // The window opens at once: the group waits, the saved voice is named, nothing is selected.
  EXPECT_TRUE(tts->LabelEstatServidor->isVisible());
  EXPECT_TRUE(tts->LabelEstatServidor->text().contains(u"s'esperen"_s));
  EXPECT_TRUE(tts->LabelEstatServidor->text().contains(u"SAPI - Catalan (ca)"_s));
  // The saved row is not selected while its group waits, and the row count is kept to check the
  // list does not grow.
  EXPECT_EQ(tts->ListBoxMotorsDeVeu->currentRow(), -1);
  const int rows = tts->ListBoxMotorsDeVeu->count();

  // Blocks until the engine gives up on the server; processEvents then lets the window handle the
  // new state.
  speechd->waitForList();
  QCoreApplication::processEvents();
  EXPECT_TRUE(tts->LabelEstatServidor->text().contains(u"no respon"_s));
  EXPECT_EQ(tts->ListBoxMotorsDeVeu->count(), rows);
  EXPECT_EQ(parla->VeuPendent(), u"SAPI - Catalan (ca)"_s);
  // OK with no new choice must leave the saved row, group and name untouched.
  QTest::mouseClick(tts->ButtonDAcord, Qt::LeftButton);
  EXPECT_EQ(tts_("Numero sintetitzador"), u"120"_s);
  EXPECT_EQ(tts_("Veu triada"), u"SAPI - Catalan (ca)"_s);

  // Choosing another voice replaces it, as any choice does.
  tts->show();
  // Row 2 is an eSpeak NG voice, so the group becomes "MSP" and the pending name leaves the label.
  click(2);
  QTest::mouseClick(tts->ButtonDAcord, Qt::LeftButton);
  EXPECT_EQ(tts_("Numero sintetitzador"), u"2"_s);
  EXPECT_EQ(tts_("Grup veu triada"), u"MSP"_s);
  EXPECT_FALSE(tts->LabelEstatServidor->text().contains(u"SAPI - Catalan"_s));
}

TEST_F(SpeechWindow, TheListFillsInWhenTheServerAnswers) {
  // XDG_RUNTIME_DIR points into the test's folder, so the server started here is the test's own.
  SpeechServers::PrivateSpeechServer server(folder.path(u"run"_s));
  open(true);
  tts->show();
  const int before = tts->ListBoxMotorsDeVeu->count();
  // Keyboard focus in the list must not turn the refill into a choice.
  tts->ListBoxMotorsDeVeu->setFocus();
  speechd->waitForList();
  QCoreApplication::processEvents();
  if (parla->EstatSapi() != VoiceEngine::ListState::Ready)
    GTEST_SKIP() << "speech-dispatcher cannot be started on this machine";
  EXPECT_GT(tts->ListBoxMotorsDeVeu->count(), before);
  // Server voices follow the eSpeak NG entries, so the first starts at index NumMsp(); row 0
  // staying selected and no synthesizer type written show the refill was not taken as a choice.
  EXPECT_TRUE(
      tts->ListBoxMotorsDeVeu->item(parla->Llista().NumMsp())->text().startsWith(u"SAPI - "_s));
  EXPECT_FALSE(tts->LabelEstatServidor->isVisible());
  EXPECT_EQ(tts->ListBoxMotorsDeVeu->currentRow(), 0);
  EXPECT_EQ(parla->ParlarTts().Llegir(u"Tipus de sintetitzador"_s, u"<none>"_s), u"<none>"_s);
}

}  // namespace
