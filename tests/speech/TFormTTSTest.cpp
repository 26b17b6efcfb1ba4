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

#include "TestSupport.h"
#include "base/FitxerConfiguracio.h"
#include "platform/audio/WavFileAudioOutput.h"
#include "speech/Parla.h"
#include "speech/TFormDiccionariExcepcions.h"
#include "speech/TFormTTS.h"
#include "speech/engines/EspeakVoices.h"

using namespace Qt::StringLiterals;

namespace {

class SpeechWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    config.Obrir(folder.path(u"vostrimal.ini"_s));
    output = std::make_unique<WavFileAudioOutput>(
        QFile::encodeName(folder.path(u"sink"_s)).toStdString());
  }
  void open() {
    tts.reset();
    excepcions.reset();
    parla.reset();
    Parla::Motors motors;
    motors.msp = std::make_unique<EspeakVoices>(*output, u"ca"_s);
    parla = std::make_unique<Parla>(config, folder.path() + u'/', *output, std::move(motors));
    excepcions =
        std::make_unique<TFormDiccionariExcepcions>(parla->Excepcions(), folder.path() + u'/');
    tts = std::make_unique<TFormTTS>(*parla, *excepcions);
  }
  QString tts_(const char *key) { return config.Llegir(u"tts"_s, QLatin1String(key), u"<none>"_s); }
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
};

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
  const int catalan =
      static_cast<int>(parla->Llista().Entrades().indexOf(u"eSpeak NG - Catalan"_s));
  ASSERT_GT(catalan, 0);
  click(catalan);
  EXPECT_EQ(parla->Seleccionada(), catalan);
  tts->tbRate->setValue(-4);
  EXPECT_EQ(tts->lblRate->text(), u"-4"_s);
  EXPECT_EQ(parla->ParlarTts().Llegir(u"SPEED"_s, QString()), u"-4"_s);
  QTest::mouseClick(tts->ButtonDAcord, Qt::LeftButton);
  EXPECT_FALSE(tts->isVisible());
  EXPECT_EQ(tts_("Numero sintetitzador"), QString::number(catalan));
  EXPECT_EQ(tts_("velocitat"), u"-4"_s);

  // The next start shows the saved choice.
  open();
  EXPECT_EQ(tts->ListBoxMotorsDeVeu->currentRow(), catalan);
  EXPECT_EQ(tts->tbRate->value(), -4);
  EXPECT_EQ(tts->lblRate->text(), u"-4"_s);
}

TEST_F(SpeechWindow, KeyboardUsersChooseWithTheArrowKeys) {
  open();
  tts->show();
  tts->ListBoxMotorsDeVeu->setFocus();
  QTest::keyClick(tts->ListBoxMotorsDeVeu, Qt::Key_Down);
  EXPECT_EQ(parla->Seleccionada(), 1);
}

TEST_F(SpeechWindow, TheCheckBoxShowsAndSwitchesTheExceptions) {
  const QString list = folder.path(u"excepcions.txt"_s);
  TestSupport::writeBytes(list, "UPC u.pe.ce\r\n");
  config.Escriure(u"FormDiccionariExcepcions"_s, u"HiHaDiccionariExcepcions"_s, u"SI"_s);
  config.Escriure(u"FormDiccionariExcepcions"_s, u"NomFitxerDiccionariExcepcions"_s, list);
  open();
  tts->show();
  EXPECT_TRUE(tts->CheckBoxDicExc->isChecked());
  // Unticking puts the list out of force for this run only.
  QTest::mouseClick(tts->CheckBoxDicExc, Qt::LeftButton, {},
                    QPoint(5, tts->CheckBoxDicExc->height() / 2));
  EXPECT_FALSE(tts->CheckBoxDicExc->isChecked());
  EXPECT_FALSE(parla->Excepcions().HiHaDiccionariExcepcions());
  EXPECT_EQ(config.Llegir(u"FormDiccionariExcepcions"_s, u"HiHaDiccionariExcepcions"_s, QString()),
            u"SI"_s);
  tts->hide();
  tts->show();
  EXPECT_FALSE(tts->CheckBoxDicExc->isChecked());
}

}  // namespace
