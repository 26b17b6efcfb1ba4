#pragma once

#include <QImage>
#include <array>

// The four pictures the 2 x 2 board shows until a board is loaded: the program's own, drawn at
// start-up (from the colour-emoji font when the machine has it, else as plain shapes).
namespace ImatgesInici {
std::array<QImage, 4> crear(int size = 256);
}
