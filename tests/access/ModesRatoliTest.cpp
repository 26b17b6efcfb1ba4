/*
 * Exercises ModesRatoli's pointer modes (choosing by dwelling in a cell, choosing by holding the
 * left button, choosing at press or at release, and reading and framing the cell under the
 * pointer) by comparing the Accions each call returns. The timed modes run through Rellotge, which
 * turns timer start and stop actions into its own tick schedule and records every other action
 * with its simulated time. Each test sets options first, then starts a mode by pressing, moving or
 * calling IniciarEnCasella, then advances the clock and queries what happened and when.
 */
#include <gtest/gtest.h>

#include <vector>

#include "access/ModesRatoli.h"

namespace {

using Casella = ModesRatoli::Casella;
using T = ModesRatoli::Tipus;

// The window's two timers on a simulated clock: a started timer fires every interval from its
// start, as QTimer does; every choice, beep, reading and frame is recorded with its time.
struct Rellotge {
  // Every returned action list goes through aplicar, so the timer requests it contains change the
  // schedule below.
  ModesRatoli modes;
  // Period of the dwell timer in ms. With 1000, a wait started at 0 first ticks at 1000, the
  // choice time several tests expect.
  int intervalEnCasella = 1000;
  // Simulated time in ms. Only avancar moves it, and actions applied between advances are stamped
  // with it.
  long ara = 0;
  long properEnCasella = -1;  // next tick, -1 stopped
  // The hold timer always runs with a fixed 100 ms period. A hold of N tenths therefore ends N
  // ticks after the press or after the tick that saw a new cell.
  long properPressio = -1;
  // Each tick reads this, so a test can change it without calling moure to model the board
  // changing under a still pointer.
  Casella punter;  // the cell under the pointer
  // Passed to every dwell tick. Setting it false models the pointer leaving the panels.
  bool sobrePanells = true;
  struct Fet {
    long ms;
    ModesRatoli::Accio accio;
  };
  std::vector<Fet> fets;

  // Starting a timer schedules its next tick one period from ara, and stopping it sets -1. Actions
  // are handled in list order, so a stop followed by a start leaves the timer running.
  void aplicar(const ModesRatoli::Accions &accions) {
    for (const auto &a : accions) {
      switch (a.tipus) {
        case T::IniciarTimerEnCasella:
          properEnCasella = ara + intervalEnCasella;
          break;
        case T::AturarTimerEnCasella:
          properEnCasella = -1;
          break;
        case T::IniciarTimerPressio:
          properPressio = ara + 100;
          break;
        case T::AturarTimerPressio:
          properPressio = -1;
          break;
        default:
          // Choices, clicks, beeps, readings, frames and permissions are stored here with the
          // current time. Timer actions never are.
          fets.push_back({ara, a});
      }
    }
  }
  // Runs every tick due in (ara, ara+ms] in time order. Each pass takes the earliest pending tick.
  // When both timers are due at the same ms, the hold tick runs first. Example: a dwell wait
  // started at 0, then avancar(999) fires nothing, and avancar(5000) fires ticks at 1000, 2000 and
  // so on through 5000.
  void avancar(long ms) {
    const long fi = ara + ms;
    for (;;) {
      // fi + 1 means nothing is due, so the loop ends when neither timer has a tick by fi.
      long seguent = fi + 1;
      if (properEnCasella >= 0) seguent = std::min(seguent, properEnCasella);
      if (properPressio >= 0) seguent = std::min(seguent, properPressio);
      if (seguent > fi) break;
      ara = seguent;
      if (properPressio == ara) {
        // The next tick is booked before the tick's actions are applied, so a stop or restart
        // returned by TicPressio overrides it.
        properPressio += 100;
        aplicar(modes.TicPressio(punter));
      }
      if (properEnCasella == ara) {
        // Booked before aplicar for the same reason. A restart returned at 2500 moves the next
        // tick to 3500, not 3500 plus a period.
        properEnCasella += intervalEnCasella;
        aplicar(modes.TicEnCasella(sobrePanells, punter));
      }
    }
    // Time ends exactly at the requested end even when the last tick came earlier, so the next
    // advance counts from there.
    ara = fi;
  }
  // The default info {true, false} is what the frame tests give a cell that does get framed. The
  // fourth and fifth Moure arguments are fixed at false and true.
  void moure(Casella c, ModesRatoli::InfoCasella info = {true, false}) {
    punter = c;
    // The counter is static, shared by all Rellotge objects, and grows on each call, so no two
    // moves report the same position. The reading test shows Moure returns nothing for a repeated
    // position.
    static int x = 0;
    aplicar(modes.Moure(QPoint(++x, 0), c, info, false, true));
  }
  // Times of the recorded actions of one type, in recording order. For example, beeps at a press
  // and at its choice give {0, 1000}.
  std::vector<long> quan(T tipus) const {
    std::vector<long> ms;
    for (const Fet &f : fets)
      if (f.accio.tipus == tipus) ms.push_back(f.ms);
    return ms;
  }
  // The cells carried by the recorded actions of one type, in recording order.
  std::vector<Casella> quines(T tipus) const {
    std::vector<Casella> c;
    for (const Fet &f : fets)
      if (f.accio.tipus == tipus) c.push_back(f.accio.casella);
    return c;
  }
};

// Only dwell choice is switched on. marc also turns on the frame under the pointer, which makes
// moves return Emmarcar and RestaurarMarc.
ModesRatoli::Opcions ambEnCasella(bool marc) {
  ModesRatoli::Opcions o;
  o.clicEnCasella = true;
  o.marc = marc;
  return o;
}

// The wait is started directly on 2,3 with no move. The tick at 1000 chooses the cell, and the
// ticks at 2000 through 6000 choose nothing more.
TEST(DwellInACell, ChoosesOnceAfterTheIntervalAndNotAgainWhileItStays) {
  Rellotge r;
  r.modes.setOpcions(ambEnCasella(false));
  r.punter = {2, 3};
  r.aplicar(r.modes.IniciarEnCasella(r.punter));
  r.avancar(999);
  EXPECT_TRUE(r.quan(T::Activar).empty());
  r.avancar(5000);
  EXPECT_EQ(r.quan(T::Activar), std::vector<long>{1000});
  EXPECT_EQ(r.quines(T::Activar), (std::vector<Casella>{Casella{2, 3}}));
}

// The move inside 1,1 at 600 does not reset the count, so the choice comes at 1000 rather than
// 1600. Entering 2,1 at 1000 gives a choice at 2000.
TEST(DwellInACell, MovingWithinTheCellStillChoosesItMovingOutRestartsTheWait) {
  Rellotge r;
  r.modes.setOpcions(ambEnCasella(true));
  r.moure({1, 1});  // entering starts the wait
  r.avancar(600);
  r.moure({1, 1});  // a move inside the same cell
  r.avancar(399);
  EXPECT_TRUE(r.quan(T::Activar).empty());
  r.avancar(1);
  EXPECT_EQ(r.quan(T::Activar), std::vector<long>{1000});
  r.moure({2, 1});  // the next cell waits its own full interval
  r.avancar(999);
  EXPECT_EQ(r.quan(T::Activar).size(), 1u);
  r.avancar(1);
  EXPECT_EQ(r.quines(T::Activar), (std::vector<Casella>{{1, 1}, {2, 1}}));
  // Leaving the first cell gave it its own frame back.
  EXPECT_EQ(r.quines(T::Emmarcar), (std::vector<Casella>{{1, 1}, {2, 1}}));
  // Only 1,1 is restored, because the pointer never leaves 2,1.
  EXPECT_EQ(r.quines(T::RestaurarMarc), (std::vector<Casella>{Casella{1, 1}}));
}

TEST(DwellInACell, WithoutTheFrameOptionEnteringAnotherCellRestartsTheWait) {
  Rellotge r;
  r.modes.setOpcions(ambEnCasella(false));
  r.punter = {1, 1};
  r.aplicar(r.modes.IniciarEnCasella(r.punter));
  r.avancar(500);
  r.moure({3, 1});  // the new cell waits a whole interval from here
  r.avancar(999);
  EXPECT_TRUE(r.quan(T::Activar).empty());
  r.avancar(1);
  EXPECT_EQ(r.quan(T::Activar), std::vector<long>{1500});
  // A tick that finds another cell without a move (the board changed under a still pointer)
  // restarts the wait from that tick.
  r.punter = {2, 2};
  // The ticks run at 1500 and 2500. The one at 2500 sees 2,2, so the next choice comes at 3500.
  r.avancar(1000);
  EXPECT_EQ(r.quan(T::Activar).size(), 1u);
  r.avancar(1000);
  EXPECT_EQ(r.quan(T::Activar), (std::vector<long>{1500, 3500}));
}

// Each change of cell gets a new generacio, even a return to a cell waited on before. So generacio
// tells waits apart, not cells. After the choice, espera is empty while the pointer stays.
TEST(DwellInACell, TheWaitIsKnownUntilItsClickAndStartsAgainOnEachCell) {
  Rellotge r;
  r.modes.setOpcions(ambEnCasella(false));
  EXPECT_FALSE(r.modes.espera());
  r.moure({1, 1});
  const auto primera = r.modes.espera();
  ASSERT_TRUE(primera);
  EXPECT_FALSE(primera->pressio);
  EXPECT_EQ(primera->casella, (Casella{1, 1}));
  r.avancar(400);
  r.moure({1, 1});  // within the cell: the same wait
  EXPECT_EQ(r.modes.espera(), primera);
  r.moure({2, 1});
  ASSERT_TRUE(r.modes.espera());
  EXPECT_NE(r.modes.espera()->generacio, primera->generacio);
  r.moure({1, 1});  // back to the first cell: a new wait, not the old one
  ASSERT_TRUE(r.modes.espera());
  EXPECT_NE(r.modes.espera()->generacio, primera->generacio);
  r.avancar(1000);
  EXPECT_EQ(r.quan(T::Activar).size(), 1u);
  EXPECT_FALSE(r.modes.espera());  // clicked: nothing more to wait for while it stays
  r.moure({});                     // off the cells
  EXPECT_FALSE(r.modes.espera());
}

// The tick at 1000 finds the pointer off the panels and stops the dwell timer, so no tick runs
// until 6000. The move back at 6000 restarts it, and 4,2 is chosen at 7000.
TEST(DwellInACell, LeavingTheBoardStopsItAndComingBackStartsItAgain) {
  Rellotge r;
  r.modes.setOpcions(ambEnCasella(false));
  r.punter = {1, 1};
  r.aplicar(r.modes.IniciarEnCasella(r.punter));
  r.sobrePanells = false;
  r.punter = {};
  r.avancar(1000);
  EXPECT_FALSE(r.modes.timerEnCasella());
  r.avancar(5000);
  EXPECT_TRUE(r.quan(T::Activar).empty());
  r.sobrePanells = true;
  r.moure({4, 2});
  EXPECT_TRUE(r.modes.timerEnCasella());
  r.avancar(1000);
  EXPECT_EQ(r.quines(T::Activar), (std::vector<Casella>{Casella{4, 2}}));
}

TEST(DwellInACell, NoCellUnderThePointerNeverChooses) {
  Rellotge r;
  r.modes.setOpcions(ambEnCasella(false));
  r.punter = {};  // between cells, or a position outside the grid
  r.aplicar(r.modes.IniciarEnCasella(r.punter));
  r.avancar(10000);
  EXPECT_TRUE(r.quan(T::Activar).empty());
}

// Only hold choice is switched on. beeps adds a Beep at the press and at the choice.
ModesRatoli::Opcions ambPressio(bool beeps) {
  ModesRatoli::Opcions o;
  o.pressioLlarga = true;
  o.beeps = beeps;
  return o;
}

// The tick at 400 is the first to see 2,2, so it starts a new wait with a new generacio. Releasing
// the left button leaves no wait.
TEST(HoldInACell, TheWaitRunsFromThePressAndFromEachNewCell) {
  Rellotge r;
  r.modes.setOpcions(ambPressio(false));
  r.punter = {1, 2};
  r.aplicar(r.modes.PremerEsquerre(r.punter));
  const auto espera = r.modes.espera();
  ASSERT_TRUE(espera);
  EXPECT_TRUE(espera->pressio);
  EXPECT_EQ(espera->casella, (Casella{1, 2}));
  r.avancar(300);
  r.punter = {2, 2};
  r.avancar(100);
  ASSERT_TRUE(r.modes.espera());
  EXPECT_NE(r.modes.espera()->generacio, espera->generacio);
  EXPECT_EQ(r.modes.espera()->casella, (Casella{2, 2}));
  r.aplicar(r.modes.Deixar(r.punter, true));
  EXPECT_FALSE(r.modes.espera());
}

// With the default tenths the hold takes ten 100 ms ticks, so a press at 0 chooses at 1000.
TEST(HoldInACell, APressHeldOneSecondChoosesTheCellWithBeepsAtPressAndChoice) {
  Rellotge r;
  r.modes.setOpcions(ambPressio(true));
  r.punter = {2, 2};
  r.aplicar(r.modes.PremerEsquerre(r.punter));
  r.avancar(999);
  EXPECT_TRUE(r.quan(T::Clic).empty());
  EXPECT_FALSE(r.modes.ConsumirPressioCompletada());
  r.avancar(1);
  EXPECT_EQ(r.quan(T::Clic), std::vector<long>{1000});
  EXPECT_EQ(r.quan(T::Beep), (std::vector<long>{0, 1000}));
  // Activation takes the completed hold once.
  EXPECT_TRUE(r.modes.ConsumirPressioCompletada());
  EXPECT_FALSE(r.modes.ConsumirPressioCompletada());
  // The hold is over: holding on chooses nothing more.
  r.avancar(5000);
  EXPECT_EQ(r.quan(T::Clic).size(), 1u);
}

// An early release at 900, before the tenth tick, gives no click and no completed hold. With beeps
// off there is no Beep either.
TEST(HoldInACell, SlidingToAnotherCellRestartsTheCountAndAnEarlyReleaseChoosesNothing) {
  Rellotge r;
  r.modes.setOpcions(ambPressio(false));
  r.punter = {1, 1};
  r.aplicar(r.modes.PremerEsquerre(r.punter));
  r.avancar(700);
  r.punter = {2, 1};
  r.avancar(1000);  // the slide is seen at 800: the new cell's count ends at 1800
  EXPECT_TRUE(r.quan(T::Clic).empty());
  r.avancar(100);
  EXPECT_EQ(r.quines(T::Clic), (std::vector<Casella>{Casella{2, 1}}));

  Rellotge d;
  d.modes.setOpcions(ambPressio(false));
  d.punter = {1, 1};
  d.aplicar(d.modes.PremerEsquerre(d.punter));
  d.avancar(900);
  d.aplicar(d.modes.Deixar(d.punter, true));
  d.avancar(5000);
  EXPECT_TRUE(d.quan(T::Clic).empty());
  EXPECT_FALSE(d.modes.ConsumirPressioCompletada());
  EXPECT_TRUE(d.quan(T::Beep).empty());
}

// With no cell under the press, ticks through 2000 count nothing. The count starts only at the
// first tick that sees a cell.
TEST(HoldInACell, TheConfiguredTenthsAndAPositionOffTheBoard) {
  Rellotge r;
  auto o = ambPressio(false);
  o.decimesPressio = 3;
  r.modes.setOpcions(o);
  r.punter = {};
  r.aplicar(r.modes.PremerEsquerre(r.punter));
  r.avancar(2000);
  EXPECT_TRUE(r.quan(T::Clic).empty());
  r.punter = {5, 5};
  r.avancar(400);  // seen at 2100, then 3 ticks
  EXPECT_EQ(r.quan(T::Clic), std::vector<long>{2400});
}

// The hold completes at 1000. AturarPressio then drops it, so it can't be consumed afterwards.
TEST(HoldInACell, SwitchingTheModeOffForgetsACompletedHold) {
  Rellotge r;
  r.modes.setOpcions(ambPressio(false));
  r.punter = {1, 1};
  r.aplicar(r.modes.PremerEsquerre(r.punter));
  r.avancar(1000);
  r.aplicar(r.modes.AturarPressio());
  EXPECT_FALSE(r.modes.ConsumirPressioCompletada());
}

// One row of the press-and-release table. It holds the mode flags, the cells at press and at
// release, the exact actions expected from each, and whether clicPermes holds afterwards. Going by
// the case names, {0, 0} is no cell and a second field of 0 is the message bar.
struct PressCase {
  const char *name;
  bool down, up, directed;
  Casella pressed, released;
  std::vector<ModesRatoli::Accio> atPress, atRelease;
  bool clickChooses;
};

class PressAndRelease : public ::testing::TestWithParam<PressCase> {};

// Each case presses and releases the left button once on a fresh ModesRatoli. ClicEnCurs is true
// between the two calls only when choosing at press, not directed, on a column above 0. It is
// false after every release.
TEST_P(PressAndRelease, WhatEachModeDoes) {
  const PressCase &c = GetParam();
  ModesRatoli m;
  ModesRatoli::Opcions o;
  o.clicMouseDown = c.down;
  o.clicMouseUp = c.up;
  o.escaneigDirigit = c.directed;
  m.setOpcions(o);
  EXPECT_EQ(m.PremerEsquerre(c.pressed), c.atPress);
  EXPECT_EQ(m.ClicEnCurs(), c.down && !c.directed && c.pressed.columna > 0);
  EXPECT_EQ(m.Deixar(c.released, true), c.atRelease);
  EXPECT_FALSE(m.ClicEnCurs());
  // Going by the table, only the "none" case, with neither press nor release choosing, leaves
  // clicPermes true.
  EXPECT_EQ(m.clicPermes(), c.clickChooses);
}

using A = ModesRatoli::Accio;
// Choosing at press activates the pressed cell, or returns TriarEscaneig when directed. Choosing
// at release activates only when press and release are on the same cell, or both on the message
// bar, where the released slot {4, 0} is the one chosen. The last lambda names each case after its
// name field.
INSTANTIATE_TEST_SUITE_P(
    Modes, PressAndRelease,
    ::testing::Values(
        PressCase{"none", false, false, false, {1, 1}, {1, 1}, {}, {}, true},
        PressCase{
            "atPress", true, false, false, {2, 1}, {3, 1}, {A{T::Activar, {2, 1}}}, {}, false},
        PressCase{"atPressMessageBarSlot",
                  true,
                  false,
                  false,
                  {2, 0},
                  {2, 0},
                  {A{T::Activar, {2, 0}}},
                  {},
                  false},
        PressCase{"atPressDirected",
                  true,
                  false,
                  true,
                  {2, 1},
                  {2, 1},
                  {A{T::TriarEscaneig, {}}},
                  {},
                  false},
        // clang-format off
        PressCase{"atReleaseOnTheCellPressed", false, true, false, {3, 2}, {3, 2}, {}, {A{T::Activar, {3, 2}}}, false},
        PressCase{"atReleaseOnAnotherCellChoosesNothing", false, true, false, {1, 1}, {3, 2}, {}, {}, false},
        PressCase{"atReleaseFromTheGapsOntoACell", false, true, false, {0, 0}, {3, 2}, {}, {}, false},
        PressCase{"atReleaseOverTheMessageBarReadsIt", false, true, false, {2, 0}, {4, 0}, {}, {A{T::Activar, {4, 0}}}, false},
        PressCase{"atReleaseFromACellOntoTheMessageBar", false, true, false, {1, 1}, {4, 0}, {}, {}, false},
        // clang-format on
        PressCase{"atReleaseOutsideEverything", false, true, false, {1, 1}, {0, 0}, {}, {}, false},
        PressCase{"atReleaseDirected",
                  false,
                  true,
                  true,
                  {1, 1},
                  {3, 2},
                  {},
                  {A{T::TriarEscaneig, {}}},
                  false}),
    [](const auto &info) { return std::string(info.param.name); });

// A release with no recorded left press chooses nothing. A right-button release does not use up
// the press, so the next left release still chooses 1,1.
TEST(ChooseAtRelease, AReleaseWithoutItsPressChoosesNothing) {
  ModesRatoli m;
  ModesRatoli::Opcions o;
  o.clicMouseUp = true;
  m.setOpcions(o);
  EXPECT_TRUE(m.Deixar({1, 1}, true).empty());  // pressed before the mode was ticked
  m.PremerEsquerre({1, 1});
  EXPECT_TRUE(m.Deixar({1, 1}, false).empty());  // the right button
  EXPECT_EQ(m.Deixar({1, 1}, true), (ModesRatoli::Accions{{T::Activar, {1, 1}}}));
  EXPECT_TRUE(m.Deixar({1, 1}, true).empty());  // one release, one choice
}

// With default speech, a move given false as its last argument is not read but still returns
// PermetreLectura. With parlar off, the same false argument still reads the new cell.
TEST(PointerReading, AfterAChoiceTheNextCellIsSkippedWhenSpeechIsOn) {
  ModesRatoli m;
  ModesRatoli::Opcions o;
  o.llegir = true;
  m.setOpcions(o);
  const ModesRatoli::InfoCasella info{true, false};
  EXPECT_EQ(m.Moure({1, 1}, {1, 1}, info, false, true),
            (ModesRatoli::Accions{{T::Llegir, {1, 1}}, {T::PermetreLectura, {}}}));
  // Activation cleared the permission: the next cell is not read.
  EXPECT_EQ(m.Moure({2, 1}, {2, 1}, info, false, false),
            (ModesRatoli::Accions{{T::PermetreLectura, {}}}));
  // Speech off: every new cell is read.
  o.parlar = false;
  m.setOpcions(o);
  EXPECT_EQ(m.Moure({3, 1}, {3, 1}, info, false, false),
            (ModesRatoli::Accions{{T::Llegir, {3, 1}}}));
  // The same cell again, or the same position, reads nothing.
  EXPECT_TRUE(m.Moure({4, 1}, {3, 1}, info, false, true).empty());
  // The position {4,1} repeats with a different cell and still returns nothing, so a repeated
  // position outweighs a new cell.
  EXPECT_TRUE(m.Moure({4, 1}, {1, 1}, info, false, true).empty());
  // While scanning runs the reading belongs to scanning.
  o.escaneig = true;
  m.setOpcions(o);
  // With scanning on, even a new position on a new cell returns nothing.
  EXPECT_TRUE(m.Moure({5, 1}, {1, 2}, info, false, true).empty());
}

// A cell whose info first field is false gets no frame, but moving onto it still restores the
// previous frame. Moving to no cell restores the last frame and empties CasellaDelRatoli.
TEST(PointerFrame, EmptyOrHiddenCellsAreNotFramedAndLeavingTheBoardRestoresTheLast) {
  ModesRatoli m;
  ModesRatoli::Opcions o;
  o.marc = true;
  m.setOpcions(o);
  EXPECT_EQ(m.Moure({1, 1}, {1, 1}, {true, false}, false, true),
            (ModesRatoli::Accions{{T::Emmarcar, {1, 1}}}));
  EXPECT_EQ(m.Moure({2, 1}, {2, 1}, {false, false}, false, true),
            (ModesRatoli::Accions{{T::RestaurarMarc, {1, 1}}}));
  EXPECT_EQ(m.Moure({3, 1}, {3, 1}, {true, false}, false, true),
            (ModesRatoli::Accions{{T::RestaurarMarc, {2, 1}}, {T::Emmarcar, {3, 1}}}));
  EXPECT_EQ(m.Moure({9, 9}, {}, {}, false, true),
            (ModesRatoli::Accions{{T::RestaurarMarc, {3, 1}}}));
  EXPECT_EQ(m.CasellaDelRatoli(), Casella{});
  // The button bar also gives the last cell its frame back.
  m.Moure({3, 2}, {3, 2}, {true, false}, false, true);
  EXPECT_EQ(m.MoureSobreBarraBotons(), (ModesRatoli::Accions{{T::RestaurarMarc, {3, 2}}}));
}

// With the fourth argument true, a plain cell is not framed. Only a cell whose info second field
// is true is framed, and the previous cell 1,1 still gets RestaurarMarc.
TEST(PointerFrame, InRestModeOnlyTheCellThatEndsItIsFramed) {
  ModesRatoli m;
  ModesRatoli::Opcions o;
  o.marc = true;
  m.setOpcions(o);
  EXPECT_TRUE(m.Moure({1, 1}, {1, 1}, {true, false}, true, true).empty());
  EXPECT_EQ(m.Moure({2, 1}, {2, 1}, {true, true}, true, true),
            (ModesRatoli::Accions{{T::RestaurarMarc, {1, 1}}, {T::Emmarcar, {2, 1}}}));
}

}  // namespace
