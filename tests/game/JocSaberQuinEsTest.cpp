/*
 * Drives the guessing game through a host with no window. HostProva logs each call the game makes
 * as one line, FontSeq scripts the random draws, and graella fills a board with known texts. Each
 * test builds a Joc, ticks the menu item as the menu would and answers with CasellaTriada. It then
 * compares the log, the counters and the target. The hooks enEspera and enllac let a test act in
 * the middle of a wait, or swap the board when a link is followed, to check choices and stops made
 * during an answer.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <deque>
#include <functional>

#include "TestSupport.h"
#include "board/TPlafo.h"
#include "game/HostJoc.h"
#include "game/JocSaberQuinEs.h"

namespace {

using J = JocSaberQuinEs;

// Records what the game asks of the window, one line per call.
class HostProva : public HostJoc {
 public:
  // The board starts reset, so plafo() is usable before a test fills it.
  HostProva() { board.reiniciar(); }

  const TPlafo &plafo() const override { return board; }
  // The set of ticked menu items stands in for the window's check marks.
  bool Marcat(const QString &menu) const override { return ticks.contains(menu); }
  void Marcar(const QString &menu, bool checked) override {
    if (checked)
      ticks.insert(menu);
    else
      ticks.remove(menu);
  }
  // Logs the wait, then runs enEspera if one is set, as if the user acted during the wait.
  void EsperarMs(int ms) override {
    log << QStringLiteral("wait %1").arg(ms);
    if (enEspera) {
      // Once: a choice made during this wait may lead to other waits.
      auto f = std::move(enEspera);
      // The hook is cleared before the call. A wait caused by f is then logged without running f
      // again, and f may install a new hook.
      enEspera = nullptr;
      f(ms);
    }
  }
  void ReproduirOLlegir(const QString &text) override { log << "ask " + text; }
  // Any file not in sons counts as missing. The tests below show the game then says the phrase
  // instead.
  bool ReproduirSoDelPrograma(const QString &fileName) override {
    if (!sons.contains(fileName)) return false;
    log << "play " + fileName;
    return true;
  }
  void LlegirSync(const QString &text) override { log << "say " + text; }
  void Parlar(const QString &text) override { log << "speak " + text; }
  // Only slots 1, 2, 3, 6 and 7 have text. Slots 1–3 build "De N preguntes, hi han hagut M
  // respostes correctes", and 6 and 7 are the right and wrong phrases. Any other slot gives an
  // empty string.
  QString Missatge(int slot) const override {
    switch (slot) {
      case 1:
        return QStringLiteral("De ");
      case 2:
        return QStringLiteral(" preguntes, hi han hagut ");
      case 3:
        return QStringLiteral(" respostes correctes");
      case 6:
        return QStringLiteral("Molt Bé, anem per una altre");
      case 7:
        return QStringLiteral("No és aquesta, anem per una altre");
    }
    return QString();
  }
  void MostrarPuntuacio(const QString &text) override { log << "box " + text; }
  void AvisarSenseCasellesAmbText() override { log << "nothing to ask"; }
  void ResaltarMarc(int c, int r) override {
    log << QStringLiteral("frame %1,%2 on").arg(c).arg(r);
  }
  void RestaurarMarc(int c, int r) override {
    log << QStringLiteral("frame %1,%2 off").arg(c).arg(r);
  }
  void MostrarPregunta(int c, int r, bool caption, bool pictograma) override {
    log << QStringLiteral("show %1,%2%3%4")
               .arg(c)
               .arg(r)
               .arg(caption ? " caption" : "")
               .arg(pictograma ? " picture" : "");
  }
  void AmagarPregunta() override { log << "hide"; }
  void SeguirEnllac(const QString &link) override {
    log << "link " + link;
    // The hook can replace the board, as following a link loads another one.
    if (enllac) enllac(link);
  }

  // Lines from the first that starts with `from` on.
  QStringList desDe(const QString &from) const {
    // Scans backwards, so the slice starts at the latest matching line. No match gives an empty
    // list.
    for (qsizetype i = log.size() - 1; i >= 0; --i)
      if (log[i].startsWith(from)) return log.mid(i);
    return {};
  }

  TPlafo board;
  QSet<QString> ticks;
  QSet<QString> sons;
  QStringList log;
  // Run once, by the next EsperarMs, with that wait's duration.
  std::function<void(int)> enEspera;
  std::function<void(const QString &)> enllac;
};

// Returns the given numbers in turn (then the lowest), so a test chooses the random draws.
class FontSeq final : public FontAleatoria {
 public:
  explicit FontSeq(std::deque<int> valors) : valors_(std::move(valors)) {}
  // Each value is checked against the requested range. An empty queue gives lo, so a game may go
  // on past the scripted draws.
  int entre(int lo, int hi) override {
    if (valors_.empty()) return lo;
    const int v = valors_.front();
    valors_.pop_front();
    EXPECT_GE(v, lo);
    EXPECT_LE(v, hi);
    return v;
  }

 private:
  std::deque<int> valors_;
};

// A board of `columns` x `rows` whose cells read "c<column>r<row>".
void graella(TPlafo &plafo, int columns, int rows) {
  plafo.reiniciar();
  plafo.Columns = columns;
  plafo.Rows = rows;
  for (int c = 1; c <= columns; ++c)
    for (int r = 1; r <= rows; ++r) {
      // Caption and Read differ ("C12" against "c1r2"), so the log shows which one was used: "ask"
      // lines carry Read.
      plafo.casella(c, r).Caption = QStringLiteral("C%1%2").arg(c).arg(r);
      plafo.casella(c, r).Read = QStringLiteral("c%1r%2").arg(c).arg(r);
    }
}

struct Joc {
  // Seed 7 by default, so tests without a FontSeq draw the same cells on every run.
  explicit Joc(std::unique_ptr<FontAleatoria> font = std::make_unique<FontAleatoriaMt>(7))
      : joc(host, std::move(font)) {}
  // The item's command as the menu runs it: the tick switches, then the command.
  void menu() {
    // The tick flips first, as the menu does before running the command, then the click handler
    // runs.
    host.Marcar(J::kMenu, !host.Marcat(J::kMenu));
    joc.MenuExerciciDeSaberQuinEsClick();
  }
  void encertar() { joc.CasellaTriada(joc.Objectiu()->x(), joc.Objectiu()->y()); }
  void fallar() {
    const QPoint t = *joc.Objectiu();
    // Picks another column of the same row, so the board must be at least two columns wide.
    joc.CasellaTriada(t.x() == 1 ? 2 : 1, t.y());
  }
  // host is declared before joc, so it is constructed first and joc receives a host that already
  // exists.
  HostProva host;
  JocSaberQuinEs joc;
};

TEST(JocSaberQuinEs, StartWaitsThenAsksACellByItsText) {
  // Draws go column then row: 2 and 3 make the target (2,3).
  Joc j(std::make_unique<FontSeq>(std::deque<int>{2, 3}));
  graella(j.host.board, 3, 3);
  j.menu();
  EXPECT_TRUE(j.joc.enJoc());
  EXPECT_EQ(j.joc.Objectiu(), QPoint(2, 3));
  // The game waits 1500 ms, reads the target's Read text, then waits 500 ms.
  EXPECT_EQ(j.host.log, (QStringList{"wait 1500", "ask c2r3", "wait 500"}));
  EXPECT_EQ(j.joc.Correctes(), 0);
  EXPECT_EQ(j.joc.Incorrectes(), 0);
}

// Right and wrong, with the program's feedback sound or, when it is missing, the phrase.
TEST(JocSaberQuinEs, AnswersAreAnsweredBySoundOrPhrase) {
  struct Cas {
    const char *nom;
    bool encert;
    bool ambSo;
    QStringList esperat;
  };
  const Cas casos[] = {
      {"right, sound",
       true,
       true,
       {"frame 1,1 on", "play moltbeanemperunaaltre.wav", "wait 1000", "frame 1,1 off"}},
      {"right, phrase",
       true,
       false,
       {"frame 1,1 on", "say Molt Bé, anem per una altre", "wait 1000", "frame 1,1 off"}},
      {"wrong, sound",
       false,
       true,
       {"frame 1,1 on", "play noesaquestaanemperunaaltre.wav", "wait 3000", "frame 1,1 off"}},
      {"wrong, phrase",
       false,
       false,
       {"frame 1,1 on", "say No és aquesta, anem per una altre", "wait 3000", "frame 1,1 off"}},
  };
  for (const Cas &cas : casos) {
    SCOPED_TRACE(cas.nom);
    // Target (1,1), then (2,1).
    Joc j(std::make_unique<FontSeq>(std::deque<int>{1, 1, 2, 1}));
    graella(j.host.board, 2, 1);
    // Listing both names makes the host report them as playable. Otherwise ReproduirSoDelPrograma
    // returns false and the phrase is said.
    if (cas.ambSo) j.host.sons = {J::kSoCorrecte, J::kSoIncorrecte};
    j.menu();
    j.host.log.clear();
    // Column 1 is the target; column 2 is a wrong choice in the same row.
    j.joc.CasellaTriada(cas.encert ? 1 : 2, 1);
    QStringList esperat = cas.esperat;
    // After the feedback, the next scripted target, (2,1), is asked.
    esperat << "ask c2r1"
            << "wait 500";
    EXPECT_EQ(j.host.log, esperat);
    EXPECT_EQ(j.joc.Correctes(), cas.encert ? 1 : 0);
    EXPECT_EQ(j.joc.Incorrectes(), cas.encert ? 0 : 1);
    EXPECT_EQ(j.joc.Objectiu(), QPoint(2, 1));
  }
}

TEST(JocSaberQuinEs, StoppingSaysAndShowsTheScore) {
  Joc j;
  graella(j.host.board, 3, 3);
  j.menu();
  for (int i = 0; i < 3; ++i) j.encertar();
  for (int i = 0; i < 2; ++i) j.fallar();
  j.host.log.clear();
  j.menu();
  const QString score = QStringLiteral("De 5 preguntes, hi han hagut 3 respostes correctes");
  // Stopping says the score and then shows it: 5 questions, 3 right.
  EXPECT_EQ(j.host.log, (QStringList{"speak " + score, "box " + score}));
  EXPECT_FALSE(j.joc.enJoc());
  EXPECT_FALSE(j.joc.Objectiu().has_value());

  // Choices after the stop are no answers; a new game counts from zero.
  j.host.log.clear();
  j.joc.CasellaTriada(1, 1);
  // With no game running, a choice makes no call on the host.
  EXPECT_TRUE(j.host.log.isEmpty());
  j.menu();
  j.fallar();
  j.menu();
  // The counts restart: 1 question, 0 right.
  EXPECT_EQ(j.host.log.last(), "box De 1 preguntes, hi han hagut 0 respostes correctes");
}

TEST(JocSaberQuinEs, AMessageBarSlotIsAWrongAnswer) {
  Joc j;
  graella(j.host.board, 1, 1);
  j.menu();
  // Row 0 lies outside the board's rows and is the message bar; choosing it counts as wrong.
  j.joc.CasellaTriada(1, 0);
  EXPECT_EQ(j.joc.Incorrectes(), 1);
  EXPECT_EQ(j.joc.Correctes(), 0);
}

// What is asked after each answer on small boards, and never the same cell twice in a row.
TEST(JocSaberQuinEs, TargetsOnSmallBoards) {
  {
    SCOPED_TRACE("one cell: asked again after each answer");
    Joc j;
    graella(j.host.board, 1, 1);
    j.menu();
    for (int i = 0; i < 3; ++i) {
      j.encertar();
      // With a single candidate the no-repeat rule cannot hold, so the same cell comes back.
      EXPECT_EQ(j.joc.Objectiu(), QPoint(1, 1));
    }
  }
  {
    SCOPED_TRACE("two cells: asked in turn");
    Joc j;
    graella(j.host.board, 2, 1);
    j.menu();
    QPoint previous = *j.joc.Objectiu();
    for (int i = 0; i < 10; ++i) {
      // Alternates wrong and right answers; either way the other cell is asked next.
      i % 2 ? j.encertar() : j.fallar();
      EXPECT_NE(*j.joc.Objectiu(), previous);
      previous = *j.joc.Objectiu();
    }
  }
  {
    SCOPED_TRACE("3 x 3: every cell in time, never one twice in a row");
    Joc j;
    graella(j.host.board, 3, 3);
    j.menu();
    QSet<QString> asked;
    QPoint previous = *j.joc.Objectiu();
    // With the fixed seed, 200 right answers are enough to reach all 9 cells.
    for (int i = 0; i < 200; ++i) {
      j.encertar();
      const QPoint now = *j.joc.Objectiu();
      ASSERT_NE(now, previous);
      asked.insert(QStringLiteral("%1,%2").arg(now.x()).arg(now.y()));
      previous = now;
    }
    EXPECT_EQ(asked.size(), 9);
  }
}

TEST(JocSaberQuinEs, OnlyCellsWithATextThatCanBeChosenAreAsked) {
  Joc j;
  graella(j.host.board, 3, 2);
  // Only (1,2) can be asked: no text, a braced text alone, a hidden cell.
  for (int c = 1; c <= 3; ++c) j.host.board.casella(c, 1).Read.clear();
  // Braces alone leave nothing to ask, (3,2) is hidden, and only (1,2) keeps text outside its
  // braces.
  j.host.board.casella(2, 2).Read = QStringLiteral("{nota}");
  j.host.board.casella(3, 2).Visible = QStringLiteral("false");
  j.host.board.casella(1, 2).Read = QStringLiteral("{nota}casa");
  j.menu();
  for (int i = 0; i < 20; ++i) {
    // The single askable cell is asked again after each answer.
    ASSERT_EQ(j.joc.Objectiu(), QPoint(1, 2));
    j.encertar();
  }
  // The braced part is never said.
  EXPECT_TRUE(j.host.log.contains("ask casa"));
}

TEST(JocSaberQuinEs, ABoardWithNothingToAskDoesNotStart) {
  Joc j;
  graella(j.host.board, 2, 2);
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 2; ++r) j.host.board.casella(c, r).Read.clear();
  // The check comes before the first wait: the log holds the notice alone, with no "wait 1500".
  j.menu();
  EXPECT_FALSE(j.joc.enJoc());
  EXPECT_EQ(j.host.log, QStringList{"nothing to ask"});
}

TEST(JocSaberQuinEs, TheSameSeedAsksTheSameCells) {
  auto sequencia = [](std::uint32_t seed) {
    Joc j(std::make_unique<FontAleatoriaMt>(seed));
    graella(j.host.board, 4, 4);
    j.menu();
    QList<QPoint> asked{*j.joc.Objectiu()};
    for (int i = 0; i < 15; ++i) {
      j.encertar();
      asked << *j.joc.Objectiu();
    }
    return asked;
  };
  // FontAleatoriaMt repeats for a given seed: equal seeds give the same 16 targets, and seeds 3
  // and 4 differ here.
  EXPECT_EQ(sequencia(3), sequencia(3));
  EXPECT_NE(sequencia(3), sequencia(4));
}

TEST(JocSaberQuinEs, TheAskingWindowShowsWhatTheOptionsSay) {
  struct Cas {
    QSet<QString> ticks;
    QStringList esperat;
  };
  const Cas casos[] = {
      {{}, {"wait 1500", "ask c1r1", "wait 500"}},
      {{J::kMostrarCaption}, {"wait 1500", "show 1,1 caption", "ask c1r1", "wait 500", "hide"}},
      {{J::kMostrarPictograma}, {"wait 1500", "show 1,1 picture", "ask c1r1", "wait 500", "hide"}},
      {{J::kMostrarCaption, J::kMostrarPictograma},
       {"wait 1500", "show 1,1 caption picture", "ask c1r1", "wait 500", "hide"}},
  };
  for (const Cas &cas : casos) {
    Joc j;
    graella(j.host.board, 1, 1);
    j.host.ticks = cas.ticks;
    j.menu();
    EXPECT_EQ(j.host.log, cas.esperat);
  }
}

TEST(JocSaberQuinEs, ARightAnswerFollowsTheTargetsLinkWhenAsked) {
  struct Cas {
    const char *nom;
    bool opcio;
    bool encert;
    QString link;
    bool segueix;
  };
  const Cas casos[] = {
      {"option, right", true, true, QStringLiteral("altre.pla"), true},
      {"option, wrong", true, false, QStringLiteral("altre.pla"), false},
      {"no option", false, true, QStringLiteral("altre.pla"), false},
      {"no link", true, true, QString(), false},
  };
  for (const Cas &cas : casos) {
    SCOPED_TRACE(cas.nom);
    // Target (1,1), then (2,1).
    Joc j(std::make_unique<FontSeq>(std::deque<int>{1, 1, 2, 1}));
    graella(j.host.board, 2, 1);
    j.host.board.casella(1, 1).Link = cas.link;
    if (cas.opcio) j.host.ticks.insert(J::kActivarLinks);
    j.menu();
    j.host.log.clear();
    j.joc.CasellaTriada(cas.encert ? 1 : 2, 1);
    EXPECT_EQ(j.host.log.contains("link altre.pla"), cas.segueix);
    if (cas.opcio && cas.encert) {
      // The log runs: frame on, phrase, the 1000 ms feedback wait, then an extra 2000 ms wait
      // before the link. Entries 2 and 3 are those two waits.
      EXPECT_EQ(j.host.log.mid(2, 2), (QStringList{"wait 1000", "wait 2000"}));
    }
  }
}

TEST(JocSaberQuinEs, AfterALinkTheNextCellIsAskedOnTheNewBoard) {
  // Draws: (1,1) on the one-cell board, then (1,1) on the new board, which is refused as just
  // asked, then (3,1).
  Joc j(std::make_unique<FontSeq>(std::deque<int>{1, 1, 1, 1, 3, 1}));
  graella(j.host.board, 1, 1);
  j.host.board.casella(1, 1).Link = QStringLiteral("gran.pla");
  j.host.ticks.insert(J::kActivarLinks);
  // Following the link swaps in a 3 x 1 board.
  j.host.enllac = [&](const QString &) { graella(j.host.board, 3, 1); };
  j.menu();
  j.encertar();
  // (1,1) was just asked: the draw of (1,1) on the new board is drawn again.
  EXPECT_EQ(j.joc.Objectiu(), QPoint(3, 1));
  EXPECT_EQ(j.host.log.last(2), (QStringList{"ask c3r1", "wait 500"}));

  // A new board with nothing to ask ends the game with its score.
  j.host.board.casella(3, 1).Link = QStringLiteral("buit.pla");
  j.host.enllac = [&](const QString &) {
    graella(j.host.board, 1, 1);
    j.host.board.casella(1, 1).Read.clear();
  };
  j.encertar();
  EXPECT_FALSE(j.joc.enJoc());
  // Both answers were right: 2 questions, 2 right.
  EXPECT_EQ(j.host.log.last(), "box De 2 preguntes, hi han hagut 2 respostes correctes");
}

TEST(JocSaberQuinEs, ChoicesDuringAnAnswerAreNotAnswers) {
  Joc j;
  graella(j.host.board, 3, 3);
  j.menu();
  // The hook fires in the 3000 ms wait after the wrong answer, and the right choice made there is
  // ignored.
  j.host.enEspera = [&](int) { j.encertar(); };
  j.fallar();
  EXPECT_EQ(j.joc.Correctes(), 0);
  EXPECT_EQ(j.joc.Incorrectes(), 1);
  // The answer was followed by exactly one question.
  EXPECT_EQ(j.host.log.filter(QStringLiteral("ask ")).size(), 2);
}

TEST(JocSaberQuinEs, StoppingDuringAnAnswerAsksNothingMore) {
  Joc j;
  graella(j.host.board, 3, 3);
  j.menu();
  // Stops the game in the middle of the wrong answer's wait.
  j.host.enEspera = [&](int) { j.menu(); };
  j.fallar();
  EXPECT_FALSE(j.joc.enJoc());
  const QStringList after = j.host.desDe(QStringLiteral("box "));
  EXPECT_EQ(after.first(), "box De 1 preguntes, hi han hagut 0 respostes correctes");
  EXPECT_TRUE(after.filter(QStringLiteral("ask ")).isEmpty());
  // The target's frame gets its own look back.
  EXPECT_TRUE(after.last().endsWith(" off"));
}

TEST(JocSaberQuinEs, StoppingDuringTheFirstWaitAsksNothing) {
  Joc j;
  graella(j.host.board, 3, 3);
  // Set before the start, so it fires in the 1500 ms wait before the first question.
  j.host.enEspera = [&](int) { j.menu(); };
  j.menu();
  EXPECT_FALSE(j.joc.enJoc());
  EXPECT_TRUE(j.host.log.filter(QStringLiteral("ask ")).isEmpty());
}

TEST(JocSaberQuinEs, TheNextBoardTokenStartsTheGameOnceItsLoadHasEnded) {
  Joc j;
  graella(j.host.board, 2, 2);
  j.joc.CarregaAcabada();
  EXPECT_FALSE(j.joc.enJoc());
  // The next-board token's request: the end of the load starts the game and clears it.
  j.joc.setIniciarJocDespresDeCarregar();
  j.joc.CarregaAcabada();
  EXPECT_TRUE(j.joc.enJoc());
  EXPECT_FALSE(j.joc.IniciarJocDespresDeCarregar());
  // The request was used: the next load leaves the game as it is.
  const qsizetype asked = j.host.log.filter(QStringLiteral("ask ")).size();
  j.joc.CarregaAcabada();
  EXPECT_TRUE(j.joc.enJoc());
  EXPECT_EQ(j.host.log.filter(QStringLiteral("ask ")).size(), asked);
}

}  // namespace
