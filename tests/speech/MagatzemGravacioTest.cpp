// The recording store: reserved zero-filled, or refused without an exception when the memory
// cannot be had. This test runs with the sanitizer's allocator told to answer null, as the
// system's does, instead of aborting.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "speech/MagatzemGravacio.h"

TEST(MagatzemGravacio, ReservedZeroFilled) {
  const MagatzemGravacio magatzem;
  ASSERT_TRUE(magatzem.Reservat());
  EXPECT_EQ(magatzem.Mida(), 2097152);
  const char *dades = magatzem.Dades();
  EXPECT_TRUE(std::all_of(dades, dades + magatzem.Mida(), [](char c) { return c == 0; }));
}

TEST(MagatzemGravacio, RefusedWhenTheMemoryCannotBeHad) {
  const qint64 impossibles[] = {
      qint64(1) << 50,  // asked for, and refused by the allocator
      std::numeric_limits<qint64>::max(),
      0,
      -1,
  };
  for (const qint64 mida : impossibles) {
    const MagatzemGravacio magatzem(mida);
    EXPECT_FALSE(magatzem.Reservat()) << mida;
    EXPECT_EQ(magatzem.Mida(), 0) << mida;
    EXPECT_EQ(magatzem.Dades(), nullptr) << mida;
  }
}
