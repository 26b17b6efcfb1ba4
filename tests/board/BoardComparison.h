#pragma once

#include <QString>

#include "board/TPlafo.h"

// Describes the first field in which two boards differ, or gives an empty text when they are
// equal in every field, every cell of rows 0..21 included.
QString firstDifference(const TPlafo &a, const TPlafo &b);
