// Recording a cell's sound in the cell editor, opened through the main window as the user
// opens it; the microphone is a WAV file (VOSTRIMAL_AUDIO_SOURCE).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "EditingSupport.h"
#include "SoundFiles.h"
#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "editing/TFormEdicioPlafo.h"
#include "mainwindow/HostEdicioPrincipal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"
#include "speech/GravacioSo.h"
#include "speech/MagatzemGravacio.h"

using namespace EditingSupport;

namespace {

bool enEditor(const std::function<void()> &obrir, std::function<void(TFormEdicioPlafo &)> action) {
  return aLaFinestra<TFormEdicioPlafo>(obrir, std::move(action));
}

struct Finestra {
  explicit Finestra(const QString &font) {
    qputenv(AudioInput::kSourceVariable, font.toLocal8Bit());
    config.Obrir(programa.path(QStringLiteral("vostrimal.ini")));
    form = std::make_unique<TFormPrincipal>(config, programa.path() + u'/');
    board = escriurePlafo(dir.path(QStringLiteral("plafo.pla")), 3, 2);
    form->CarregarDades(board);
    for (int i = 0; i < 200 && !form->CarregaAcabada(); ++i) Tools::EsperarMs(10);
    form->menus().setChecked(QStringLiteral("MenuEdicioAmbElClicEsquerra"), true);
  }
  ~Finestra() { qunsetenv(AudioInput::kSourceVariable); }

  // Opens the editor for cell 2 and runs `action` in it.
  bool editar(std::function<void(TFormEdicioPlafo &)> action) {
    return enEditor([this] { form->PlafonsSHaClicat(2, 1); }, std::move(action));
  }

  RecordingMessageBoxes boxes;
  TestSupport::TempFolder programa;
  TestSupport::TempFolder dir;
  TestSupport::TempFolder other;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
  QString board;
};

}  // namespace

// The user records, saves under a bare name in another folder, and accepts: the cell plays a
// file beside the board whose samples are those the microphone heard.
TEST(GravacioEditor, RecordSaveAndAccept) {
  TestSupport::TempFolder sources;
  const QString veu = sources.path(QStringLiteral("veu_font.wav"));
  SoundFiles::writeTone(veu, 2.0, AudioFormat{22050, 1});
  Finestra f(veu);
  const QString desat = f.other.path(QStringLiteral("gravacio"));

  ASSERT_TRUE(f.editar([&](TFormEdicioPlafo &ed) {
    EXPECT_TRUE(ed.SpeedButtonGravar->isVisible());
    EXPECT_FALSE(ed.SpeedButtonParar->isVisible());
    EXPECT_FALSE(ed.ProgressBarNivellGravacio->isVisible());
    QTest::mouseClick(ed.SpeedButtonGravar, Qt::LeftButton);
    ASSERT_TRUE(ed.gravador().Gravant());
    EXPECT_FALSE(ed.SpeedButtonGravar->isVisible());
    EXPECT_TRUE(ed.SpeedButtonParar->isVisible());
    EXPECT_TRUE(ed.ProgressBarNivellGravacio->isVisible());
    for (QWidget *w : std::initializer_list<QWidget *>{ed.EditRead, ed.EditCaption, ed.BitBtnOK,
                                                       ed.BitBtnCancelar, ed.BitBtnCarregar})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Escape and the window's close do not end a recording.
    QTest::keyClick(&ed, Qt::Key_Escape);
    EXPECT_TRUE(ed.isVisible());

    EXPECT_TRUE(QTest::qWaitFor([&] { return ed.gravador().BytesGravats() >= 3 * 8192; }, 5000));
    // The tone is at about a third of full scale.
    EXPECT_GT(ed.ProgressBarNivellGravacio->value(), 20);

    ed.dialegDesarSo = [desat] { return desat; };
    QTest::mouseClick(ed.SpeedButtonParar, Qt::LeftButton);
    EXPECT_FALSE(ed.gravador().Gravant());
    EXPECT_TRUE(ed.SpeedButtonGravar->isVisible());
    EXPECT_FALSE(ed.ProgressBarNivellGravacio->isVisible());
    EXPECT_TRUE(ed.EditRead->isEnabled());
    EXPECT_EQ(ed.EditRead->text(), QStringLiteral("gravacio.wav"));
    QTest::mouseClick(ed.BitBtnOK, Qt::LeftButton);
  }));
  ASSERT_EQ(f.boxes.shown,
            QStringList{QStringLiteral("Nombre del fichero: ") + desat + QStringLiteral(".wav")});
  EXPECT_EQ(readCell(f.board, 2).Read, QStringLiteral("gravacio.wav"));

  const SoundFiles::Sound source = SoundFiles::read(veu);
  const SoundFiles::Sound recorded = SoundFiles::read(f.dir.path(QStringLiteral("gravacio.wav")));
  EXPECT_EQ(recorded.format, (AudioFormat{22050, 1}));
  ASSERT_GE(recorded.samples.size(), 3u * 4096u);
  EXPECT_EQ(recorded.samples.size() % 4096, 0u);
  const std::size_t n = std::min(recorded.samples.size(), source.samples.size());
  EXPECT_TRUE(
      std::equal(recorded.samples.begin(), recorded.samples.begin() + n, source.samples.begin()));
}

TEST(GravacioEditor, CancelledSaveAndMissingMicrophone) {
  TestSupport::TempFolder sources;
  const QString veu = sources.path(QStringLiteral("veu.wav"));
  SoundFiles::writeTone(veu, 1.0, AudioFormat{22050, 1});
  {
    Finestra f(veu);
    ASSERT_TRUE(f.editar([&](TFormEdicioPlafo &ed) {
      QTest::mouseClick(ed.SpeedButtonGravar, Qt::LeftButton);
      ed.dialegDesarSo = [] { return QString(); };
      QTest::mouseClick(ed.SpeedButtonParar, Qt::LeftButton);
      EXPECT_EQ(ed.EditRead->text(), QStringLiteral("llegir 2"));
      EXPECT_TRUE(ed.BitBtnOK->isEnabled());
    }));
    EXPECT_TRUE(f.boxes.shown.isEmpty());
  }
  {
    Finestra f(sources.path(QStringLiteral("absent.wav")));
    ASSERT_TRUE(f.editar([&](TFormEdicioPlafo &ed) {
      QTest::mouseClick(ed.SpeedButtonGravar, Qt::LeftButton);
      EXPECT_FALSE(ed.gravador().Gravant());
      EXPECT_TRUE(ed.SpeedButtonGravar->isVisible());
      EXPECT_TRUE(ed.EditRead->isEnabled());
    }));
    EXPECT_EQ(f.boxes.shown,
              QStringList{QStringLiteral("No és possible obrir el dispositiu d'entrada")});
  }
}

// The program has one recording store, reserved by the main window, and every cell editor
// records into it: a short recording in a second editor, after a longer one in the first,
// writes its own samples and nothing left over from the first.
TEST(GravacioEditor, TwoEditorsShareTheOneStore) {
  TestSupport::TempFolder sources;
  const QString llarga = sources.path(QStringLiteral("llarga.wav"));
  const QString curta = sources.path(QStringLiteral("curta.wav"));
  SoundFiles::writeTone(llarga, 2.0, AudioFormat{22050, 1}, 0, 440.0);
  SoundFiles::writeTone(curta, 2.0, AudioFormat{22050, 1}, 0, 1000.0);
  Finestra f(llarga);
  const char *magatzem = f.form->magatzemGravacio().Dades();

  // Records in `ed` until `buffers` buffers are in, saves as `nom` beside the board; returns
  // the bytes recorded.
  const auto gravar = [&](TFormEdicioPlafo &ed, int buffers, const QString &nom) {
    EXPECT_EQ(ed.gravador().Magatzem(), magatzem);
    QTest::mouseClick(ed.SpeedButtonGravar, Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ed.gravador().BytesGravats() >= buffers * 8192; }, 5000));
    ed.dialegDesarSo = [&] { return f.dir.path(nom); };
    QTest::mouseClick(ed.SpeedButtonParar, Qt::LeftButton);
    const qint64 bytes = ed.gravador().BytesGravats();
    QTest::mouseClick(ed.BitBtnOK, Qt::LeftButton);
    return bytes;
  };

  qint64 primers = 0;
  ASSERT_TRUE(f.editar(
      [&](TFormEdicioPlafo &ed) { primers = gravar(ed, 8, QStringLiteral("primer.wav")); }));

  qputenv(AudioInput::kSourceVariable, curta.toLocal8Bit());
  HostEdicioPrincipal host(*f.form);
  TFormEdicioPlafo segon(host, f.programa.path() + u'/', f.form->magatzemGravacio());
  qint64 segons = 0;
  ASSERT_TRUE(
      enEditor([&] { segon.Editar(3, 1); },
               [&](TFormEdicioPlafo &ed) { segons = gravar(ed, 2, QStringLiteral("segon.wav")); }));
  ASSERT_LT(segons, primers);
  EXPECT_EQ(readCell(f.board, 3).Read, QStringLiteral("segon.wav"));

  // Each file holds its own microphone's samples, as many as were recorded.
  const std::pair<QString, qint64> fitxers[] = {{llarga, primers}, {curta, segons}};
  const QString desats[] = {f.dir.path(QStringLiteral("primer.wav")),
                            f.dir.path(QStringLiteral("segon.wav"))};
  for (int i = 0; i < 2; ++i) {
    const auto &[font, bytes] = fitxers[i];
    const SoundFiles::Sound source = SoundFiles::read(font);
    const SoundFiles::Sound recorded = SoundFiles::read(desats[i]);
    ASSERT_EQ(qint64(recorded.samples.size()), bytes / 2) << desats[i].toStdString();
    ASSERT_LE(recorded.samples.size(), source.samples.size());
    EXPECT_TRUE(
        std::equal(recorded.samples.begin(), recorded.samples.end(), source.samples.begin()))
        << desats[i].toStdString();
  }
}
