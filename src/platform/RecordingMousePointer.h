#pragma once

#include <QList>

#include "platform/MousePointer.h"

// Test double: remembers every move and answers with a preset right-button state.
class RecordingMousePointer final : public MousePointer {
 public:
  QPoint posicio() const override { return at; }
  void moure(const QPoint &screenPixels) override {
    at = screenPixels;
    moves.append(screenPixels);
  }
  bool botoDretPremut() const override { return rightHeld; }

  QPoint at;
  QList<QPoint> moves;
  bool rightHeld = false;
};
