// The row marks of the scan-line strip.
#include <gtest/gtest.h>

#include "access/PanelLineaMarks.h"

TEST(PanelLineaMarks, MarksSitOnTheBoundariesBetweenLines) {
  PanelLineaMarks marks;
  // Button bar 65 high, 3 rows of 90, message bar: bar|row1|row2|row3|message.
  marks.colocar(true, 65, true, 3, 90);
  const int withBar[] = {65, 155, 245, 335};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(marks.visible(i)) << i;
    EXPECT_EQ(marks.dalt(i), withBar[i]) << i;
  }
  EXPECT_FALSE(marks.visible(4));

  // Without the bars: boundaries between the rows only.
  marks.colocar(false, 65, false, 3, 90);
  EXPECT_EQ(marks.dalt(0), 90);
  EXPECT_EQ(marks.dalt(1), 180);
  EXPECT_TRUE(marks.visible(1));
  EXPECT_FALSE(marks.visible(2));
  EXPECT_EQ(marks.dalt(2), 0);
}

TEST(PanelLineaMarks, MarkZeroKeepsItsPlaceWhenNothingIsPlaced) {
  PanelLineaMarks marks;
  marks.colocar(true, 65, false, 1, 90);
  EXPECT_TRUE(marks.visible(0));
  EXPECT_EQ(marks.dalt(0), 65);
  // One row, no bars: no boundary at all, and mark 0 stays where the last layout put it.
  marks.colocar(false, 65, false, 1, 400);
  EXPECT_TRUE(marks.visible(0));
  EXPECT_EQ(marks.dalt(0), 65);
}

TEST(PanelLineaMarks, TheLargestBoardUsesAllMarks) {
  PanelLineaMarks marks;
  marks.colocar(true, 65, true, 21, 20);
  for (int i = 0; i < PanelLineaMarks::kMarques; ++i) EXPECT_TRUE(marks.visible(i)) << i;
  EXPECT_EQ(marks.dalt(21), 65 + 21 * 20);
}
