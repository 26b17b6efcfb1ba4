// Runs under a real X server (see x11_tests.sh): window search and Num Lock through X11.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <functional>

#include "base/Tools.h"
#include "platform/x11/NumLock.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Windows.h"

// X11's headers define macros (None, Bool, Status) that Qt's and GoogleTest's must not see.
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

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

// A window that counts the close requests it gets, and may refuse them.
class Closable : public QWidget {
 public:
  int requests = 0;
  bool refuse = false;

 protected:
  void closeEvent(QCloseEvent *event) override {
    ++requests;
    if (refuse)
      event->ignore();
    else
      event->accept();
  }
};

bool waitFor(const std::function<bool()> &condition) {
  for (int i = 0; i < 100 && !condition(); ++i) Tools::EsperarMs(20);
  return condition();
}

}  // namespace

TEST(X11Windows, ForegroundWindowIsTheOneWithTheFocus) {
  QWidget first, second;
  first.setWindowTitle(QStringLiteral("first window"));
  second.setWindowTitle(QStringLiteral("second window"));
  first.show();
  second.show();
  Tools::EsperarMs(300);

  first.activateWindow();
  EXPECT_TRUE(waitFor([&] { return X11Windows::FinestraActiva() == first.winId(); }));
  second.activateWindow();
  EXPECT_TRUE(waitFor([&] { return X11Windows::FinestraActiva() == second.winId(); }));
}

TEST(X11Windows, CloseRequestReachesTheWindowWhichMayRefuse) {
  Closable window;
  window.setWindowTitle(QStringLiteral("closable window"));
  window.show();
  Tools::EsperarMs(300);

  window.refuse = true;
  X11Windows::TancarFinestra(window.winId());
  EXPECT_TRUE(waitFor([&] { return window.requests == 1; }));
  EXPECT_TRUE(window.isVisible());

  window.refuse = false;
  X11Windows::TancarFinestra(window.winId());
  EXPECT_TRUE(waitFor([&] { return !window.isVisible(); }));
  EXPECT_EQ(window.requests, 2);

  // A window that has gone: nothing happens, and nothing fails.
  auto *other = new QWidget;
  other->show();
  const unsigned long gone = other->winId();
  delete other;
  Tools::EsperarMs(100);
  X11Windows::TancarFinestra(gone);
  X11Windows::TancarFinestra(0);
  Tools::EsperarMs(100);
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
