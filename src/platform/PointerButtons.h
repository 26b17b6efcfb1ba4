#pragma once

// The state of the pointer's buttons anywhere on the screen, including while the window
// manager drags a window's caption or border (the program then receives no mouse events).
class PointerButtons {
 public:
  virtual ~PointerButtons() = default;
  virtual bool leftDown() const = 0;
};
