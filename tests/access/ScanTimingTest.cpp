// The scan step's length from the text of TextDecimesScan.
#include <gtest/gtest.h>

#include "ScanTestBoard.h"
#include "access/ScanTiming.h"

// Text is kept only if it is a whole number from 1 to 100. Anything else, including "0", "101",
// "2.5" and the empty string, falls back to "15". The interval is the kept value times 100 ms, so
// "7" gives 700.
TEST(ScanTiming, OnlyWholeNumbersFromOneToAHundredAreKept) {
  struct Case {
    const char *text;
    const char *kept;
    int intervalMs;
  } cases[] = {
      {"15", "15", 1500},  {"1", "1", 100},    {"100", "100", 10000}, {"0", "15", 1500},
      {"101", "15", 1500}, {"-3", "15", 1500}, {"abc", "15", 1500},   {"", "15", 1500},
      {"2.5", "15", 1500}, {"7", "7", 700},
  };
  // Each failure is labelled with the input text.
  for (const Case &c : cases) {
    EXPECT_EQ(ScanTiming::TextDecimesScanChange(QString::fromUtf8(c.text)),
              QString::fromUtf8(c.kept))
        << c.text;
    EXPECT_EQ(ScanTiming::IntervalMs(QString::fromUtf8(c.text)), c.intervalMs) << c.text;
  }
}
