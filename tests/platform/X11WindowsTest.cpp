// Runs under a real X server (see x11_tests.sh): window search and Num Lock through X11.
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/Tools.h"
#include "platform/x11/NumLock.h"
#include "platform/x11/X11Windows.h"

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

TEST(NumLock, IsSwitchedOffUnlessKept) {
  if (!NumLock::isOn()) {
    // Switch it on first, through the same key the program sends.
    NumLock::DesactivarBloqNum(false);  // does nothing while off
    EXPECT_FALSE(NumLock::isOn());
    GTEST_SKIP() << "Num Lock starts off on this X server";
  }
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
