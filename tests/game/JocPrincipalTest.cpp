// The guessing game in the real main window (offscreen, sounds written to a sink folder): the
// menu item, choices by click and by automatic scanning, the feedback sounds, the score, and the
// token that starts a game on the next board.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtEndian>

#include "TestSupport.h"
#include "access/ScanController.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "display/TPanelVostrimal.h"
#include "game/JocSaberQuinEs.h"
#include "game/TFormJocDeSaberQuinEs.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

// Sample rate of the generated WAVs. kRate / 20, which is 1102 frames or about 50 ms, is the
// tolerance sonsDeResposta uses to tell the sounds apart.
constexpr int kRate = 22050;

// A mono 16-bit WAV of `frames` samples of a square wave.
QByteArray wav(int frames) {
  QByteArray data;
  for (int i = 0; i < frames; ++i) {
    // The wave flips sign every 25 samples: samples 0–24 are -8000, 25–49 are 8000, and so on.
    const qint16 v = (i / 25) % 2 ? 8000 : -8000;
    data.append(reinterpret_cast<const char *>(&v), 2);
  }
  auto le32 = [](quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
  };
  auto le16 = [](quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
  };
  // Builds a 44-byte header. The RIFF size is 36 plus the data. The 16-byte fmt chunk holds PCM
  // format 1, one channel, kRate samples per second, a byte rate of kRate * 2 and a block align of
  // 2 for 16-bit mono. The data chunk follows.
  return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(kRate) +
         le32(kRate * 2) + le16(2) + le16(16) + "data" + le32(data.size()) + data;
}
// Told apart by their lengths.
constexpr int kFramesRight = kRate / 4;
// kFramesRight is 5512 frames (a quarter second) and kFramesWrong is 11025 (half a second), far
// more than the tolerance apart.
constexpr int kFramesWrong = kRate / 2;

class JocPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(dir.path("sink"));
    // The variable is set only around the form's construction and removed right after it.
    qputenv("VOSTRIMAL_AUDIO_SINK", dir.path("sink").toUtf8());
    // Both feedback sounds go in the folder the form receives below as its own, at the two lengths
    // sonsDeResposta tells apart.
    TestSupport::writeBytes(dir.path("moltbeanemperunaaltre.wav"), wav(kFramesRight));
    TestSupport::writeBytes(dir.path("noesaquestaanemperunaaltre.wav"), wav(kFramesWrong));
    config.Obrir(dir.path("vostrimal.ini"));
    // A 3 x 2 board has a second column beside any target for a wrong click, and rows of three
    // cells for the row scan.
    escriure(dir.path("prova.pla"), 3, 2);
    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
    qunsetenv("VOSTRIMAL_AUDIO_SINK");
    form->resize(700, 600);
    form->show();
    ASSERT_TRUE(carregar(dir.path("prova.pla")));
  }

  // A board of captions read aloud; `ajustar` changes it before it is written.
  void escriure(const QString &path, int columns, int rows,
                const std::function<void(TPlafo &)> &ajustar = {}) {
    TPlafo board;
    board.Columns = columns;
    board.Rows = rows;
    // Cells are numbered 1 to columns * rows through casellaNumero. Each gets a caption and a text
    // to read and is made visible, so any of them can be asked.
    for (int n = 1; n <= columns * rows; ++n) {
      TCasella &cell = board.casellaNumero(n);
      cell.Caption = QStringLiteral("casella %1").arg(n);
      cell.Read = QStringLiteral("número %1").arg(n);
      cell.Visible = QStringLiteral("true");
    }
    board.ShowMessageBar = true;
    // The hook runs after the defaults, so it can override any of them.
    if (ajustar) ajustar(board);
    FitxerIniPla file;
    ASSERT_TRUE(BoardFile::EscriurePla(board, file, path));
  }
  bool carregar(const QString &path) {
    if (!form->CarregarDades(path)) return false;
    // Loading finishes later: once CarregarDades accepts the file, events are pumped for up to 5
    // seconds until the form reports the load as done.
    return esperarQue([&] { return form->CarregaAcabada(); }, 5000);
  }
  static bool esperarQue(const std::function<bool()> &condicio, int ms) {
    QElapsedTimer clock;
    clock.start();
    // Events are pumped in slices of at most 20 ms, so timers and queued work run while waiting.
    while (!condicio() && clock.elapsed() < ms)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is checked once more after the loop, so one met right at the deadline still
    // counts.
    return condicio();
  }
  JocSaberQuinEs &joc() { return form->joc(); }
  // Starts the game as F2 does and waits for the first question.
  void iniciar() {
    form->menus().run(JocSaberQuinEs::kMenu);
    // The game waits before its first question, so events are pumped for up to 10 seconds until a
    // target exists.
    ASSERT_TRUE(esperarQue([&] { return joc().Objectiu().has_value(); }, 10000));
  }
  void clicCasella(int column, int row) {
    TPanelVostrimal &panel = *form->PanelVostrimal;
    // Aims at the centre of the cell's caption rectangle, in the panel's own coordinates.
    const QPoint at = panel.layout().casella(column, row).caption.rect.qrect().center();
    // A press then a release make one click: the press carries the left button, and the release
    // has no button held.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, QPointF(at), QPointF(panel.mapToGlobal(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(&panel, &e);
    }
  }
  // The feedback sounds played so far, by length: "right" or "wrong".
  QStringList sonsDeResposta() {
    QStringList found;
    QDir sink(dir.path("sink"));
    for (const QString &name :
         sink.entryList({QStringLiteral("*-wave.wav")}, QDir::Files, QDir::Name)) {
      // Assumes the 44-byte header that wav() writes and 2 bytes per frame. For example, a
      // 22094-byte file gives (22094 - 44) / 2 = 11025 frames, which is "wrong".
      const qint64 frames = (QFileInfo(sink.filePath(name)).size() - 44) / 2;
      if (std::abs(frames - kFramesRight) < kRate / 20)
        found << QStringLiteral("right");
      else if (std::abs(frames - kFramesWrong) < kRate / 20)
        found << QStringLiteral("wrong");
      else
        found << QStringLiteral("other %1").arg(frames);
    }
    return found;
  }

  RecordingMessageBoxes boxes;
  TestSupport::TempFolder dir;
  FitxerConfiguracio config;
  // Members are destroyed in reverse order, so the form goes before the config and the temporary
  // folder it was given.
  std::unique_ptr<TFormPrincipal> form;
};

TEST_F(JocPrincipal, ClicksAnswerAndTheScoreIsShownAtTheEnd) {
  iniciar();
  EXPECT_TRUE(form->menus().isChecked(JocSaberQuinEs::kMenu));
  const QPoint target = *joc().Objectiu();
  // A click on the target is a right answer.
  clicCasella(target.x(), target.y());
  EXPECT_EQ(joc().Correctes(), 1);
  const QPoint next = *joc().Objectiu();
  EXPECT_NE(next, target);
  // This picks the same row but another column: column 2 when the target is in column 1, else
  // column 1. On this 3-column board that is always a wrong answer.
  clicCasella(next.x() == 1 ? 2 : 1, next.y());
  EXPECT_EQ(joc().Incorrectes(), 1);
  // The sink files are compared in name order: the right sound first, then the wrong one.
  EXPECT_EQ(sonsDeResposta(), (QStringList{"right", "wrong"}));
  // Nothing went the normal way: no symbol written.
  EXPECT_EQ(form->barraMissatges()->NumFitxes(), 0);

  // Running the item again stops the game, unticks it and shows the score: 2 questions, 1 right.
  form->menus().run(JocSaberQuinEs::kMenu);
  EXPECT_FALSE(form->menus().isChecked(JocSaberQuinEs::kMenu));
  ASSERT_FALSE(boxes.shown.isEmpty());
  EXPECT_EQ(boxes.shown.last(),
            QStringLiteral("De 2 preguntes, hi han hagut 1 respostes correctes"));
  // Choices now activate cells again.
  clicCasella(1, 1);
  // Outside a game, the click activates the cell and puts one symbol in the message bar.
  EXPECT_EQ(form->barraMissatges()->NumFitxes(), 1);
}

TEST_F(JocPrincipal, AutomaticScanningChoosesTheAnswers) {
  iniciar();
  ScanController &scan = form->escaneig();
  form->menus().run(QStringLiteral("MenuEscaneigAutomatic"));
  ASSERT_TRUE(form->menus().isChecked(QStringLiteral("MenuEscaneigAutomatic")));
  // Calls the timer's handler directly, so each step is one scan move without waiting for real
  // time.
  auto pas = [&] {
    scan.TimerEscaneigTimer();
    QApplication::processEvents();
  };
  // The switch: a press on the scan-line strip.
  auto premerLinia = [&] {
    const QPoint at(10, 100);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, QPointF(at), QPointF(form->PanelLinea->mapToGlobal(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(form->PanelLinea, &e);
    }
    QApplication::processEvents();
  };
  // Steps until the highlight shows what is wanted, as a switch user watches the frames.
  auto fins = [&](const std::function<bool(const QList<QPoint> &)> &vist) {
    // The highlight is checked before each step, for at most 30 steps, so a frame that is already
    // lit needs no step.
    for (int i = 0; i < 30; ++i) {
      if (vist(scan.aspecte().marcsRessaltats())) return true;
      pas();
    }
    return false;
  };
  // Two questions answered in a row: the target's row, then the target.
  for (int pregunta = 1; pregunta <= 2; ++pregunta) {
    SCOPED_TRACE(pregunta);
    const QPoint target = *joc().Objectiu();
    ASSERT_TRUE(fins([&](const QList<QPoint> &m) {
      // A row is lit as its three cells. When the first and last are in the target's row, the scan
      // is on that row.
      return m.size() == 3 && m.first().y() == target.y() && m.last().y() == target.y();
    }));
    premerLinia();
    // Once the row is picked, the scan moves within it until only the target is lit.
    ASSERT_TRUE(fins([&](const QList<QPoint> &m) { return m == QList<QPoint>{target}; }));
    premerLinia();
    // The second press chooses the target, so each question adds one right answer.
    EXPECT_EQ(joc().Correctes(), pregunta);
  }
  EXPECT_EQ(joc().Incorrectes(), 0);
  // Choices made by scanning during the game write no symbol either.
  EXPECT_EQ(form->barraMissatges()->NumFitxes(), 0);
}

TEST_F(JocPrincipal, TheNextBoardTokenStartsTheGameOnTheLinkedBoard) {
  escriure(dir.path("seguent.pla"), 2, 1);
  escriure(dir.path("porta.pla"), 1, 1, [](TPlafo &b) {
    // With this token on the cell, a click follows its link to seguent.pla and starts a game once
    // that board has loaded.
    b.casella(1, 1).SpecialFunction = QStringLiteral("<SEGUENT PLA JOC DE SABER QUIN ES>");
    b.casella(1, 1).Link = QStringLiteral("seguent.pla");
  });
  ASSERT_TRUE(carregar(dir.path("porta.pla")));
  EXPECT_FALSE(joc().enJoc());
  clicCasella(1, 1);
  // The first question comes from the linked 2 x 1 board: column 1 or 2, row 1.
  ASSERT_TRUE(esperarQue([&] { return joc().Objectiu().has_value(); }, 10000));
  EXPECT_TRUE(form->plafo().NomFitxerActual.endsWith(QStringLiteral("seguent.pla")));
  EXPECT_LE(joc().Objectiu()->x(), 2);
  EXPECT_EQ(joc().Objectiu()->y(), 1);
}

TEST_F(JocPrincipal, ABoardWithNothingToReadSaysSoAndDoesNotStart) {
  escriure(dir.path("mut.pla"), 2, 1, [](TPlafo &b) {
    // Both cells lose their text, so nothing can be asked.
    for (int c = 1; c <= 2; ++c) b.casella(c, 1).Read.clear();
  });
  ASSERT_TRUE(carregar(dir.path("mut.pla")));
  form->menus().run(JocSaberQuinEs::kMenu);
  EXPECT_FALSE(form->menus().isChecked(JocSaberQuinEs::kMenu));
  ASSERT_EQ(boxes.shown.size(), 1);
  // The only box shown is the asking window's no-text message.
  EXPECT_EQ(boxes.shown[0], form->FormJocDeSaberQuinEs->TextSenseCasellesAmbText());
}

TEST_F(JocPrincipal, TheAskingWindowShowsTheCaptionWhileAsking) {
  // Only the caption option is on, so the asking window should show the caption and not the
  // pictogram.
  form->menus().setChecked(JocSaberQuinEs::kMostrarCaption, true);
  bool vist = false;
  QString caption;
  QTimer poll;
  // The window is visible only while a question is asked. Polling every 20 ms records whether it
  // appeared and what caption it showed.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (form->FormJocDeSaberQuinEs->isVisible()) {
      vist = true;
      caption = form->FormJocDeSaberQuinEs->LabelCaption->text();
    }
  });
  poll.start(20);
  iniciar();
  // Waits up to 3 seconds for the asking window to hide after the question.
  ASSERT_TRUE(esperarQue([&] { return !form->FormJocDeSaberQuinEs->isVisible(); }, 3000));
  EXPECT_TRUE(vist);
  const QPoint t = *joc().Objectiu();
  EXPECT_EQ(caption, form->plafo().casella(t.x(), t.y()).Caption);
  EXPECT_FALSE(
      form->FormJocDeSaberQuinEs->PanelPictograma->isVisibleTo(form->FormJocDeSaberQuinEs));
}

}  // namespace
