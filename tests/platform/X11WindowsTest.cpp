// Runs under a real X server (see x11_tests.sh): window search and Num Lock through X11.
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/Tools.h"
#include "platform/x11/NumLock.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Windows.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

TEST(X11Windows, FindsAWindowByPartOfItsTitleWithCaseCounting) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("Gaze pointer - Non-commercial use"));
  window.show();
  Tools::EsperarMs(300);

  const unsigned long found = X11Windows::BuscarFinestra(QStringLiteral("Non-commercial"));
  EXPECT_NE(found, 0u);
  EXPECT_EQ(X11Windows::BuscarFinestra(QStringLiteral("non-commercial")), 0u);
  EXPECT_EQ(X11Windows::BuscarFinestra(QStringLiteral("no window has this title")), 0u);

  window.hide();
  Tools::EsperarMs(100);
  // Hidden windows are still found, as long as they exist.
  EXPECT_NE(X11Windows::BuscarFinestra(QStringLiteral("Non-commercial")), 0u);
}

namespace {

void pressNumLock() {
  Display *display = X11Connection::display();
  const KeyCode code = XKeysymToKeycode(display, XK_Num_Lock);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XSync(display, False);
}

}  // namespace

TEST(NumLock, IsSwitchedOffUnlessKept) {
  ASSERT_NE(X11Connection::display(), nullptr);
  if (NumLock::isOn()) pressNumLock();
  ASSERT_FALSE(NumLock::isOn());
  NumLock::DesactivarBloqNum(false);  // off stays off: no key is sent
  EXPECT_FALSE(NumLock::isOn());

  pressNumLock();
  ASSERT_TRUE(NumLock::isOn());
  NumLock::DesactivarBloqNum(true);
  Tools::EsperarMs(100);
  EXPECT_TRUE(NumLock::isOn());
  NumLock::DesactivarBloqNum(false);
  Tools::EsperarMs(100);
  EXPECT_FALSE(NumLock::isOn());
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
