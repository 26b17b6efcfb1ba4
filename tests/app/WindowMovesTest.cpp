#include <gtest/gtest.h>

#include <vector>

#include "app/WindowMoves.h"

namespace {

using Move = WindowMoves::Move;

// One event: the program asks (`ask`), the window is shown (`show`), or the window is seen at
// `rect` and should be judged `expected`.
struct Step {
  enum Kind { Ask, Show, Seen } kind;
  QRect rect;
  qint64 at;
  Move expected = Move::Own;
};

struct Case {
  const char *name;
  std::vector<Step> steps;
};

const QRect kAsked(1288, 100, 632, 452);
const QRect kOld(579, 231, 761, 618);
const QRect kPulledBack(528, 11, 1392, 1069);
const QRect kDragged(300, 200, 632, 452);

class WindowMovesTable : public ::testing::TestWithParam<Case> {};

TEST_P(WindowMovesTable, JudgesEachMove) {
  WindowMoves moves(1500, 2);
  int i = 0;
  for (const Step &s : GetParam().steps) {
    SCOPED_TRACE(i++);
    if (s.kind == Step::Ask) {
      moves.asked(s.rect, s.at);
    } else if (s.kind == Step::Show) {
      moves.shown(s.at);
    } else {
      EXPECT_EQ(moves.moved(s.rect, s.at), s.expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowMovesTable,
    ::testing::Values(
        Case{"NothingAskedIsTheUsers", {{Step::Seen, kDragged, 0, Move::User}}},
        // The manager answers the size at the old place, then the place: both are the program's,
        // and a drag after that is the user's, however late it arrives.
        Case{"AnswerInSteps",
             {{Step::Ask, kAsked, 0},
              {Step::Seen, QRect(kOld.topLeft(), kAsked.size()), 40, Move::Own},
              {Step::Seen, kAsked, 80, Move::Own},
              {Step::Seen, kDragged, 60000, Move::User}}},
        // A request the manager did not follow (it pulled the window back from the edge) is
        // asked again when the settling time is over; once reached, the next move is the user's.
        Case{"LostRequestAskedAgain",
             {{Step::Ask, kAsked, 0},
              {Step::Seen, kPulledBack, 100, Move::Own},
              {Step::Seen, kPulledBack, 1500, Move::AskAgain},
              {Step::Ask, kAsked, 1500},
              {Step::Seen, kAsked, 1550, Move::Own},
              {Step::Seen, kDragged, 5000, Move::User}}},
        // A manager that never allows the place: asked twice more, then its place stands and is
        // not stored as the user's.
        Case{"RefusedRequestGivenUp",
             {{Step::Ask, kAsked, 0},
              {Step::Seen, kPulledBack, 1600, Move::AskAgain},
              {Step::Ask, kAsked, 1600},
              {Step::Seen, kPulledBack, 3200, Move::AskAgain},
              {Step::Ask, kAsked, 3200},
              {Step::Seen, kPulledBack, 4800, Move::Own},
              {Step::Seen, kDragged, 9000, Move::User}}},
        // A new rectangle asked while one is open starts its own count.
        Case{"NewRequestCountsAfresh",
             {{Step::Ask, kAsked, 0},
              {Step::Seen, kPulledBack, 1600, Move::AskAgain},
              {Step::Ask, kDragged, 1700},
              {Step::Seen, kPulledBack, 3300, Move::AskAgain},
              {Step::Ask, kDragged, 3300},
              {Step::Seen, kPulledBack, 4900, Move::AskAgain}}},
        // The manager's own placement of a window just shown is not the user's.
        Case{"PlacementAfterShowing",
             {{Step::Show, {}, 0},
              {Step::Seen, kOld, 300, Move::Manager},
              {Step::Seen, kDragged, 1600, Move::User}}}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(WindowMoves, SettlesAtIsTheOpenRequestsEnd) {
  WindowMoves moves(1500, 2);
  EXPECT_EQ(moves.settlesAt(), -1);
  moves.asked(kAsked, 100);
  EXPECT_EQ(moves.settlesAt(), 1600);
  moves.moved(kAsked, 200);
  EXPECT_FALSE(moves.waiting());
  EXPECT_EQ(moves.settlesAt(), -1);
}

}  // namespace
