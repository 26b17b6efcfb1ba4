// Runs under a real X server with a window manager (see x11_tests.sh): other programs' windows
// and typing into them, with a window of this process standing in for the other program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "base/Tools.h"
#include "platform/Keysyms.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11FinestresExternes.h"
#include "platform/x11/X11Windows.h"

// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

namespace {

// Waits up to five seconds for a condition, the user interface running (the window manager
// takes its time to frame a window while programs reread a changed keyboard layout).
template <typename F>
bool esperar(F condition) {
  for (int i = 0; i < 100 && !condition(); ++i) Tools::EsperarMs(50);
  return condition();
}

}  // namespace

TEST(X11FinestresExternes, TitlesAreCutAndBadTextIsReplaced) {
  X11FinestresExternes finestres;
  QWidget window;
  window.setWindowTitle(QString(10000, u'é'));
  window.show();
  ASSERT_TRUE(esperar([&] { return !finestres.Titol(window.winId()).isEmpty(); }));
  EXPECT_EQ(finestres.Titol(window.winId()), QString(255, u'é'));

  // A title that is not UTF-8, as a careless program may set it.
  Display *d = X11Connection::display();
  const char bytes[] =
      "ab\xff\xfe"
      "cd\xc3";
  XChangeProperty(d, window.winId(), XInternAtom(d, "_NET_WM_NAME", False),
                  XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char *>(bytes), int(sizeof bytes - 1));
  XSync(d, False);
  const QString title = finestres.Titol(window.winId());
  EXPECT_TRUE(title.startsWith(u"ab")) << title.toStdString();
  EXPECT_TRUE(title.contains(QChar(0xFFFD))) << title.toStdString();

  auto passatgera = std::make_unique<QWidget>();
  passatgera->show();
  const quint64 id = passatgera->winId();
  EXPECT_TRUE(finestres.Existeix(id));
  passatgera.reset();
  Tools::EsperarMs(200);
  EXPECT_FALSE(finestres.Existeix(id));
  EXPECT_TRUE(finestres.Titol(id).isEmpty());
  EXPECT_TRUE(finestres.RectangleExterior(id).isEmpty());
}

// Every character arrives as written, whatever the keyboard layout has: capitals, accented
// letters, symbols on other levels, the euro sign, emoji and CJK. The receiving program is the
// end-to-end tests' own, which writes its text to a file.
TEST(X11FinestresExternes, TypesEveryCharacterAsWritten) {
  const QString bin = qEnvironmentVariable("VOSTRIMAL_BIN");
  ASSERT_FALSE(bin.isEmpty());
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("rebut.txt"));
  QProcess receptor;
  receptor.setProcessChannelMode(QProcess::ForwardedChannels);
  receptor.start(bin + QStringLiteral("/vostrimal-test-receptor"),
                 {out, QStringLiteral("Receptor X11")});
  ASSERT_TRUE(receptor.waitForStarted());
  auto rebut = [&] {
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };

  X11FinestresExternes finestres;
  quint64 window = 0;
  ASSERT_TRUE(esperar(
      [&] { return (window = X11Windows::BuscarFinestra(QStringLiteral("Receptor X11"))) != 0; }));
  finestres.PortarAlDavant(window);
  ASSERT_TRUE(esperar([&] { return finestres.FinestraActiva() == window; }));

  const QString text = QStringLiteral("Hola ÀÉÏ àéïç ñ@#|€ 😀漢字 <TAB> ~^`\nnova línia");
  finestres.EscriureText(text);
  EXPECT_TRUE(esperar([&] { return rebut() == text; })) << rebut().toStdString();

  // Key combinations: select everything and erase it.
  finestres.PremerTecles({Keysym::ControlL, Keysym::Lletra('a')});
  finestres.PremerTecles({Keysym::BackSpace});
  EXPECT_TRUE(esperar([&] { return rebut().isEmpty(); })) << rebut().toStdString();

  // Separate presses and releases, as a recorded combination replays them.
  finestres.PremerTecla(Keysym::ShiftL, true);
  finestres.PremerTecla(Keysym::Lletra('x'), true);
  finestres.PremerTecla(Keysym::Lletra('x'), false);
  finestres.PremerTecla(Keysym::ShiftL, false);
  EXPECT_TRUE(esperar([&] { return rebut() == QStringLiteral("X"); })) << rebut().toStdString();
  finestres.TornarCodisLliures();
  EXPECT_EQ(receptor.state(), QProcess::Running);
  receptor.kill();
  receptor.waitForFinished();
}

TEST(X11FinestresExternes, PlacesAWindowByItsFrame) {
  X11FinestresExternes finestres;
  QWidget window;
  window.setWindowTitle(QStringLiteral("Per colocar"));
  window.resize(300, 200);
  window.show();
  // Once the window manager has framed it.
  ASSERT_TRUE(esperar([&] { return finestres.RectangleExterior(window.winId()).height() > 200; }))
      << finestres.RectangleExterior(window.winId()).height();
  const QRect lloc(100, 0, 420, 330);
  finestres.Colocar(window.winId(), lloc);
  EXPECT_TRUE(esperar([&] { return finestres.RectangleExterior(window.winId()) == lloc; }))
      << finestres.RectangleExterior(window.winId()).x() << ","
      << finestres.RectangleExterior(window.winId()).y() << " "
      << finestres.RectangleExterior(window.winId()).width() << "x"
      << finestres.RectangleExterior(window.winId()).height();
  const QSize maxim = finestres.MidaMaximitzada();
  EXPECT_GT(maxim.width(), 0);
  EXPECT_GT(maxim.height(), 0);
}

// The program window under the pointer, not the frame the window manager puts around it; over
// the bare desktop, none.
TEST(X11FinestresExternes, FindsTheProgramWindowUnderThePointer) {
  X11FinestresExternes finestres;
  QWidget esquerra, dreta;
  esquerra.setWindowTitle(QStringLiteral("Esquerra"));
  dreta.setWindowTitle(QStringLiteral("Dreta"));
  for (QWidget *w : {&esquerra, &dreta}) {
    w->resize(300, 200);
    w->show();
  }
  ASSERT_TRUE(esperar([&] {
    return finestres.RectangleExterior(esquerra.winId()).height() > 200 &&
           finestres.RectangleExterior(dreta.winId()).height() > 200;
  }));
  finestres.Colocar(esquerra.winId(), QRect(50, 50, 340, 260));
  finestres.Colocar(dreta.winId(), QRect(500, 50, 340, 260));
  ASSERT_TRUE(esperar(
      [&] { return finestres.RectangleExterior(dreta.winId()).topLeft() == QPoint(500, 50); }));
  Display *d = X11Connection::display();
  auto sotaDe = [&](int x, int y) {
    XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, x, y);
    XSync(d, False);
    return finestres.FinestraSotaElPunter();
  };
  EXPECT_EQ(sotaDe(200, 200), quint64(esquerra.winId()));
  EXPECT_EQ(sotaDe(700, 200), quint64(dreta.winId()));
  // On the title bar: the frame's, so still the window it frames.
  EXPECT_EQ(sotaDe(700, 55), quint64(dreta.winId()));
  EXPECT_EQ(sotaDe(1200, 900), 0u);
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
