// Runs under a real X server (see x11_tests.sh): the pointer is moved and read through X11.
#include <gtest/gtest.h>

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11MousePointer.h"

// Last: Xlib's macros clash with names in Qt's headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

void rightButton(bool down) {
  Display *display = X11Connection::display();
  XTestFakeButtonEvent(display, 3, down ? True : False, CurrentTime);
  XSync(display, False);
}

}  // namespace

TEST(X11MousePointer, MovesThePointerAndReadsItBack) {
  ASSERT_NE(X11Connection::display(), nullptr);
  X11MousePointer pointer;
  for (const QPoint &at : {QPoint(200, 150), QPoint(0, 0), QPoint(1279, 1023), QPoint(640, 3)}) {
    pointer.moure(at);
    EXPECT_EQ(pointer.posicio(), at);
  }
}

TEST(X11MousePointer, SeesTheRightButtonHeldDown) {
  X11MousePointer pointer;
  pointer.moure(QPoint(300, 300));
  EXPECT_FALSE(pointer.botoDretPremut());
  rightButton(true);
  EXPECT_TRUE(pointer.botoDretPremut());
  rightButton(false);
  EXPECT_FALSE(pointer.botoDretPremut());
}
