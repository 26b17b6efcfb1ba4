/*
 * Tests how SwitchHooks turns key and mouse-button events into scan events, whether it swallows
 * each one, and which jump index it gives in linear mode. One table checks the press and the
 * release of each key. run() feeds timed sequences of one key to check the lockout that follows
 * each accepted event. A second table checks mouse presses against half the window width. Nothing
 * is swallowed before install() or after remove(), and install() restarts the lockout at the time
 * it is given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "access/SwitchHooks.h"

namespace {

using Key = SwitchHooks::Key;
using Button = SwitchHooks::Button;

// One row of the key table: a key with its index, the scanning state it is pressed in, and what
// the hooks should answer.
struct KeyCase {
  const char *name;
  Key key;
  // A digit's value or a letter's place in the alphabet from 0, so B is 1 and Z is 25.
  int index;
  bool linear;
  bool sendingOut;
  bool swallowed;  // both the press and the release
  int event;       // from the release
  int jump;        // from the press (and from the release too)
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

// install(0) makes 0 the first permitted moment, so the press at 1000 and the release at 1100 are
// both past it; neither is refused by the lockout.
TEST_P(KeyTable, PressThenRelease) {
  const KeyCase &c = GetParam();
  SwitchHooks hooks;
  hooks.install(0);
  const SwitchHooks::Result press =
      hooks.key(c.key, c.index, true, false, c.linear, c.sendingOut, 1000);
  const SwitchHooks::Result release =
      hooks.key(c.key, c.index, false, false, c.linear, c.sendingOut, 1100);
  EXPECT_EQ(press.swallow, c.swallowed);
  EXPECT_EQ(release.swallow, c.swallowed);
  // In every row the press gives no event; only the release does, while the jump comes on both.
  EXPECT_EQ(press.event, SwitchHooks::Cap);
  EXPECT_EQ(release.event, c.event);
  EXPECT_EQ(press.jump, c.jump);
  EXPECT_EQ(release.jump, c.jump);
}

// In linear mode a digit jumps to its own value and a letter to 10 plus its index (B: 1 + 10 = 11,
// Z: 25 + 10 = 35). Outside linear mode the left arrow and digits are not swallowed. While sending
// out, even Enter passes and no jump is given.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"Enter", Key::Enter, 0, false, false, true, SwitchHooks::Triar, -1},
        KeyCase{"Tab", Key::Tab, 0, false, false, true, SwitchHooks::Seguent, -1},
        KeyCase{"Space", Key::Espai, 0, false, false, true, SwitchHooks::Seguent, -1},
        KeyCase{"KeypadPlus", Key::MesTeclatNumeric, 0, false, false, true, SwitchHooks::Seguent,
                -1},
        KeyCase{"RightArrow", Key::Dreta, 0, false, false, true, SwitchHooks::Seguent, -1},
        KeyCase{"RightArrowLinear", Key::Dreta, 0, true, false, true, SwitchHooks::Seguent, -1},
        KeyCase{"LeftArrowPassesOn", Key::Esquerra, 0, false, false, false, SwitchHooks::Cap, -1},
        KeyCase{"LeftArrowLinear", Key::Esquerra, 0, true, false, true, SwitchHooks::Esquerra, -1},
        KeyCase{"UpArrowLinear", Key::Amunt, 0, true, false, true, SwitchHooks::Amunt, -1},
        KeyCase{"DownArrowLinear", Key::Avall, 0, true, false, true, SwitchHooks::Avall, -1},
        KeyCase{"DigitPassesOn", Key::Digit, 5, false, false, false, SwitchHooks::Cap, -1},
        KeyCase{"DigitLinearJumps", Key::Digit, 5, true, false, true, SwitchHooks::Cap, 5},
        KeyCase{"LetterBLinearJumps", Key::Lletra, 1, true, false, true, SwitchHooks::Cap, 11},
        KeyCase{"LetterZLinearJumps", Key::Lletra, 25, true, false, true, SwitchHooks::Cap, 35},
        KeyCase{"OtherKey", Key::Altra, 0, true, false, false, SwitchHooks::Cap, -1},
        KeyCase{"SendingOutPassesEverything", Key::Enter, 0, false, true, false, SwitchHooks::Cap,
                -1},
        KeyCase{"SendingOutNoJump", Key::Digit, 3, true, true, false, SwitchHooks::Cap, -1}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

// Not installed, a key release far past any lockout and a right-button press are both left alone;
// the same holds again after remove().
TEST(SwitchHooks, NothingIsTakenWhileNotInstalled) {
  SwitchHooks hooks;
  EXPECT_FALSE(hooks.key(Key::Enter, 0, false, false, false, false, 5000).swallow);
  EXPECT_FALSE(hooks.mousePress(Button::Dret, 10, 100).swallow);
  hooks.install(0);
  hooks.remove();
  EXPECT_FALSE(hooks.key(Key::Tab, 0, false, false, false, false, 5000).swallow);
}

// One step of a key: time, press or release, auto-repeat; the event it should give.
struct Hit {
  qint64 at;
  bool press;
  bool repeat;
  // The event expected from this step, 0 where none.
  int event;
};

// Installs at installedAt and feeds each hit in order with index 0 and both linear and sending-out
// off; every hit must be swallowed, and SCOPED_TRACE names the position of a failing hit.
void run(Key key, const std::vector<Hit> &hits, qint64 installedAt = 0) {
  SwitchHooks hooks;
  hooks.install(installedAt);
  int i = 0;
  for (const Hit &h : hits) {
    SCOPED_TRACE(i++);
    const SwitchHooks::Result r = hooks.key(key, 0, h.press, h.repeat, false, false, h.at);
    EXPECT_TRUE(r.swallow);
    EXPECT_EQ(r.event, h.event);
  }
}

// The release at 1050 steps and locks until 1250. The press at 1150 is refused and moves the lock
// to 1350, and the release at 1200 moves it to 1400. The presses at 1390 and 1450 move it to 1590
// and then 1650, so only the release at 1700 steps.
TEST(SwitchHooks, TwoTabReleases150MsApartGiveOneStep) {
  run(Key::Tab, {{1000, true, false, 0},
                 {1050, false, false, SwitchHooks::Seguent},
                 {1150, true, false, 0},
                 {1200, false, false, 0},
                 // Each refused message postponed the next permitted moment: 1200 + 200.
                 {1390, true, false, 0},
                 {1450, true, false, 0},
                 {1700, false, false, SwitchHooks::Seguent}});
}

// The first release chooses and locks until 1200; the press at 1100 is ignored rather than
// refused, so the release at 1250 is past the lock and chooses again.
TEST(SwitchHooks, EnterIsTestedOnItsReleaseOnly) {
  run(Key::Enter, {{1000, false, false, SwitchHooks::Triar},
                   {1100, true, false, 0},  // inside the lockout, yet not tested nor postponed
                   {1250, false, false, SwitchHooks::Triar}});
}

// Auto-repeated pairs every 33 ms from 1500 give nothing. They must not push the lockout on
// either: the last one is at 2967, less than 200 ms before the release at 3010 that steps.
TEST(SwitchHooks, AHeldKeyGivesOneEventAtItsRelease) {
  std::vector<Hit> hits{{1000, true, false, 0}};
  for (qint64 t = 1500; t < 3000; t += 33) {
    hits.push_back({t, false, true, 0});
    hits.push_back({t, true, true, 0});
  }
  hits.push_back({3010, false, false, SwitchHooks::Seguent});
  run(Key::Tab, hits);
}

// A device that sends 50 key strokes in a second: the lockout holds, nothing queues up.
TEST(SwitchHooks, ABurstOfFiftyStrokesGivesFewEvents) {
  SwitchHooks hooks;
  hooks.install(0);
  int events = 0;
  for (int i = 0; i < 50; ++i) {
    // Strokes 20 ms apart from 1000 to 1980, each released 10 ms after its press. The release at
    // 1010 steps; every later press and release is refused and pushes the lock on, up to 1990 +
    // 200 = 2190.
    const qint64 t = 1000 + i * 20;
    // A bool adds 1 for each step that gives any event.
    events += hooks.key(Key::Tab, 0, true, false, false, false, t).event != 0;
    events += hooks.key(Key::Tab, 0, false, false, false, false, t + 10).event != 0;
  }
  EXPECT_EQ(events, 1);
  // A second after the burst the switch answers again.
  EXPECT_EQ(hooks.key(Key::Tab, 0, false, false, false, false, 3000).event, SwitchHooks::Seguent);
}

// The release at 1000 locked the switch until 1200, yet install(1050) moves the next permitted
// moment back to 1050, so a release at 1060 steps.
TEST(SwitchHooks, InstallingRestartsTheLockout) {
  SwitchHooks hooks;
  hooks.install(0);
  EXPECT_EQ(hooks.key(Key::Tab, 0, false, false, false, false, 1000).event, SwitchHooks::Seguent);
  hooks.remove();
  hooks.install(1050);
  EXPECT_EQ(hooks.ProximaTeclaPermesa(), 1050);
  EXPECT_EQ(hooks.key(Key::Tab, 0, false, false, false, false, 1060).event, SwitchHooks::Seguent);
}

struct MouseCase {
  const char *name;
  Button button;
  int x;
  bool swallowed;
  bool step;
  int event;
};

class HalfWindow : public ::testing::TestWithParam<MouseCase> {};

// With a width of 801 the half is 801 / 2 = 400. A left press right of it, from 401 on, is
// swallowed as a step with no event, while one at 400 or further left passes on. A right press
// anywhere is swallowed and gives Seguent, and any other button passes on.
TEST_P(HalfWindow, Press) {
  const MouseCase &c = GetParam();
  SwitchHooks hooks;
  hooks.install(0);
  const SwitchHooks::Result r = hooks.mousePress(c.button, c.x, 801);  // half: 400
  EXPECT_EQ(r.swallow, c.swallowed);
  EXPECT_EQ(r.step, c.step);
  EXPECT_EQ(r.event, c.event);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, HalfWindow,
    ::testing::Values(MouseCase{"LeftAtHalfPassesOn", Button::Esquerre, 400, false, false, 0},
                      MouseCase{"LeftOnePixelRightSteps", Button::Esquerre, 401, true, true, 0},
                      MouseCase{"LeftFarLeftPassesOn", Button::Esquerre, 0, false, false, 0},
                      MouseCase{"RightIsNext", Button::Dret, 10, true, false, SwitchHooks::Seguent},
                      MouseCase{"RightOnRightHalfIsNext", Button::Dret, 700, true, false,
                                SwitchHooks::Seguent},
                      MouseCase{"MiddlePassesOn", Button::Altre, 700, false, false, 0}),
    [](const ::testing::TestParamInfo<MouseCase> &info) { return std::string(info.param.name); });

}  // namespace
