#pragma once

#include "platform/PointerButtons.h"

// Asks the X server; false when there is no X display (offscreen, tests).
class X11PointerButtons final : public PointerButtons {
 public:
  bool leftDown() const override;
};
