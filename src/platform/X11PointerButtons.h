#pragma once

#include "platform/PointerButtons.h"

// Asks the X server; false when there is no X display (offscreen, tests).
class X11PointerButtons final : public PointerButtons {
 public:
  X11PointerButtons();
  ~X11PointerButtons() override;
  bool leftDown() const override;

 private:
  void *display_ = nullptr;  // Display*
};
