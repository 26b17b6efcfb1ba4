#pragma once

#include "platform/MousePointer.h"

// The real pointer through the X server: moved with XWarpPointer (the X equivalent of placing
// the cursor, which other programs see as ordinary motion) and read with XQueryPointer.
// Without an X server it reads (0, 0), moves nothing and sees no button.
class X11MousePointer final : public MousePointer {
 public:
  QPoint posicio() const override;
  void moure(const QPoint &screenPixels) override;
  bool botoDretPremut() const override;
};
