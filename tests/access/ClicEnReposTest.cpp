// Dwell at rest, tick by tick: one click per stay, and only over the program's own window in
// front.
#include <gtest/gtest.h>

#include "access/ClicEnRepos.h"
#include "access/ModesRatoli.h"

namespace {

struct Tic {
  QPoint punter;
  bool alDavant;
  bool dins;
  bool clic;
};

struct ReposCase {
  const char *name;
  std::vector<Tic> tics;
};

class AtRest : public ::testing::TestWithParam<ReposCase> {};

}  // namespace

TEST_P(AtRest, Ticks) {
  ClicEnRepos repos;
  repos.Iniciar(QPoint(5, 5));
  int n = 0;
  for (const Tic &t : GetParam().tics)
    EXPECT_EQ(repos.Tic(t.punter, t.alDavant, t.dins), t.clic) << "tick " << ++n;
}

INSTANTIATE_TEST_SUITE_P(
    ClicEnRepos, AtRest,
    ::testing::Values(
        // Still from the start: the first tick clicks, and no other until the pointer moves.
        ReposCase{"OneClickPerStay",
                  {{{5, 5}, true, true, true},
                   {{5, 5}, true, true, false},
                   {{5, 5}, true, true, false},
                   {{9, 5}, true, true, false},
                   {{9, 5}, true, true, true}}},
        // A pointer that stops between two ticks clicks at the second tick after it stopped.
        ReposCase{
            "MovingReArms",
            {{{6, 5}, true, true, false}, {{7, 5}, true, true, false}, {{7, 5}, true, true, true}}},
        // Another program in front, or the pointer outside the client area: no click, and the
        // stay still counts from where the pointer was.
        ReposCase{"OnlyOverTheWindowInFront",
                  {{{5, 5}, false, true, false},
                   {{5, 5}, true, false, false},
                   {{5, 5}, true, true, true}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Magnet, PullsThePointerToEachCellItEntersOnceAndTakesTheCellFromTheFrame) {
  ModesRatoli modes;
  ModesRatoli::Opcions o;
  o.iman = true;
  o.marc = true;
  modes.setOpcions(o);
  using T = ModesRatoli::Tipus;
  auto accions = modes.Moure(QPoint(1, 1), {2, 1}, {true, false}, false, true);
  ASSERT_EQ(accions.size(), 1u);  // the magnet, and no frame for the cell it took
  EXPECT_EQ(accions[0].tipus, T::CentrarPunter);
  EXPECT_EQ(accions[0].casella, (ModesRatoli::Casella{2, 1}));
  // Moves within the cell leave the pointer where the user takes it.
  EXPECT_TRUE(modes.Moure(QPoint(3, 1), {2, 1}, {true, false}, false, true).empty());
  accions = modes.Moure(QPoint(9, 1), {3, 1}, {true, false}, false, true);
  ASSERT_EQ(accions.size(), 1u);
  EXPECT_EQ(accions[0].casella, (ModesRatoli::Casella{3, 1}));
  // While scanning runs the scan places the pointer.
  o.escaneig = true;
  modes.setOpcions(o);
  for (const auto &a : modes.Moure(QPoint(20, 1), {1, 2}, {true, false}, false, true))
    EXPECT_NE(a.tipus, T::CentrarPunter);
}

TEST(RememberedPointer, AStillPointerAfterScanningStartsIsNoMove) {
  ModesRatoli modes;
  ModesRatoli::Opcions o;
  o.marc = true;
  modes.setOpcions(o);
  modes.RecordarPunter(QPoint(40, 40));
  EXPECT_FALSE(modes.CasellaDelRatoli().esCasella());
  EXPECT_TRUE(modes.Moure(QPoint(40, 40), {1, 1}, {true, false}, false, true).empty());
  EXPECT_FALSE(modes.Moure(QPoint(41, 40), {1, 1}, {true, false}, false, true).empty());
}
