// The sound switch's rules on synthetic buffers: the peak of a buffer, and the press and
// release of the level and stereo switches over sequences of buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "access/InterruptorSo.h"

namespace {

using namespace InterruptorSo;

// A mono buffer of 1024 samples whose peak is exactly `nivell` (level units 0..127); below
// zero it is silence. Half the samples swing negative so only the upper half may count.
std::vector<int16_t> buffer(int nivell, bool soroll = false) {
  std::vector<int16_t> b(kBytesNivell, 0);
  if (nivell <= 0) return b;
  const int pic = nivell * 256;  // the lowest sample whose 8-bit value is 128 + nivell
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double fase = std::sin(static_cast<double>(i) * 0.3);
    int v = static_cast<int>(fase * pic);
    if (soroll) v = (i % 7 == 0) ? pic : -pic / 2;
    b[i] = static_cast<int16_t>(std::min(v, pic));
  }
  b[b.size() / 2] = static_cast<int16_t>(std::min(pic, 32767));
  return b;
}

TEST(InterruptorSoTest, PeakOfABufferCountsOnlyTheUpperHalf) {
  struct Case {
    const char *name;
    std::vector<int16_t> samples;
    int level;
  };
  const std::vector<Case> cases = {
      {"silence", std::vector<int16_t>(1024, 0), 0},
      {"deep negative swing only", std::vector<int16_t>(1024, -32768), 0},
      {"full scale", {0, 32767, -32768}, 127},
      {"one sample at level 31", {0, 0, 31 * 256, 0}, 31},
      {"just below level 31", {0, 31 * 256 - 1}, 30},
      {"empty buffer", {}, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(NivellDeSo(c.samples.data(), c.samples.size()), c.level) << c.name;

  const std::vector<uint8_t> bytes = {128, 127, 0, 200, 129};
  EXPECT_EQ(NivellDeSo(bytes.data(), bytes.size()), 72);
  EXPECT_EQ(NivellDeSo(bytes.data(), 2), 0);
}

TEST(InterruptorSoTest, StereoLevelsSplitTheFramesAndTakeSilenceAs127) {
  // Left, right, left, right ...
  const std::vector<uint8_t> frames = {127, 127, 177, 130, 100, 138};
  EXPECT_EQ(NivellsEstereo(frames.data(), 3), (Nivells{50, 11}));
  const std::vector<uint8_t> quiet = {0, 60, 126, 127};
  EXPECT_EQ(NivellsEstereo(quiet.data(), 2), (Nivells{0, 0}));
  // 16-bit silence is 128 as a byte: one level unit over this input's midpoint.
  const std::vector<int16_t> silence(512, 0);
  EXPECT_EQ(NivellsEstereo(silence.data(), 256), (Nivells{1, 1}));
  const std::vector<int16_t> leftOnly = {32767, 0, 0, -32768};
  EXPECT_EQ(NivellsEstereo(leftOnly.data(), 2), (Nivells{128, 1}));
}

TEST(InterruptorSoTest, StereoBufferSizesFollowTheRate) {
  EXPECT_EQ(FramesEstereo(11025), 256u);
  EXPECT_EQ(FramesEstereo(22050), 512u);
  EXPECT_EQ(FramesEstereo(44100), 1024u);
  EXPECT_EQ(BytesEstereo(256, 8), 512u);
  EXPECT_EQ(BytesEstereo(256, 16), 1024u);
}

TEST(InterruptorSoTest, LevelSwitchPressesOncePerSound) {
  struct Case {
    const char *name;
    std::vector<int> levels;  // one buffer each
    std::vector<int> clicks;  // indexes of the buffers that press
  };
  const std::vector<Case> cases = {
      {"silence", {0, 0, 0, 0, 0}, {}},
      {"one clap over three buffers", {0, 0, 100, 110, 90, 0, 0}, {2}},
      {"two claps with a buffer of silence between", {90, 90, 0, 90, 0}, {0, 3}},
      {"two claps with no quiet buffer between", {90, 40, 90, 0}, {0}},
      {"a long hum", std::vector<int>(60, 60), {0}},
      {"exactly the threshold", {30, 30, 30}, {}},
      {"one over the threshold", {31, 31}, {0}},
      {"30 releases, 31 presses again", {31, 30, 31, 30, 31}, {0, 2, 4}},
      {"constant loud noise", std::vector<int>(200, 127), {0}},
  };
  for (const Case &c : cases) {
    Nivell sw;
    std::vector<int> got;
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
      const std::vector<int16_t> b = buffer(c.levels[i], c.levels[i] > 100);
      ASSERT_EQ(NivellDeSo(b.data(), b.size()), c.levels[i]) << c.name << " buffer " << i;
      if (sw.Mesura(NivellDeSo(b.data(), b.size()))) got.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(got, c.clicks) << c.name;
  }
}

TEST(InterruptorSoTest, StereoSwitchChoosesOnTheLeftAndStepsOnTheRight) {
  struct Case {
    const char *name;
    std::vector<Nivells> levels;
    std::vector<int> events;  // one per buffer, 0 for none
  };
  const std::vector<Case> cases = {
      {"both together: the left wins", {{50, 50}, {50, 50}, {1, 1}}, {1, 0, 0}},
      {"right alone", {{0, 11}, {0, 0}}, {2, 0}},
      {"threshold itself is quiet", {{10, 10}, {10, 0}}, {0, 0}},
      {"held until both are quiet",
       {{0, 11}, {40, 0}, {0, 40}, {10, 10}, {40, 0}},
       {2, 0, 0, 0, 1}},
      {"one channel still sounding holds the switch",
       {{11, 0}, {0, 11}, {0, 0}, {0, 11}},
       {1, 0, 0, 2}},
  };
  for (const Case &c : cases) {
    Estereo sw;
    std::vector<int> got;
    for (const Nivells &n : c.levels) got.push_back(sw.Mesura(n));
    EXPECT_EQ(got, c.events) << c.name;
  }
}

}  // namespace
