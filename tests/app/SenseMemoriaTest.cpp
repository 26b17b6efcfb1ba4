// The program's start when the 2 MiB recording store cannot be had: the real start-up
// sequence, with the allocator refusing that one reservation (this test program replaces the
// non-throwing array allocation, which nothing else here asks 2 MiB of). The user sees the
// error box, and the program ends before anything is written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <map>
#include <new>
#include <string>

#include "TestSupport.h"
#include "app/Startup.h"
#include "platform/RecordingMessageBoxes.h"
#include "speech/MagatzemGravacio.h"

namespace {
std::atomic<bool> refusarMagatzem{false};
}  // namespace

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
  if (refusarMagatzem && size == std::size_t(MagatzemGravacio::kMida)) return nullptr;
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

// Every file of the folder with its text, but for the system voices' list: the speech engines
// start before the store is reserved, and their thread may note the voices it has learnt.
std::map<std::string, std::string> contingut(const QString &folder) {
  std::map<std::string, std::string> out;
  for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    if (name != QLatin1String("vostrimal-speechd-voices.txt"))
      out[name.toStdString()] = TestSupport::readBytes(folder + u'/' + name).toStdString();
  return out;
}

}  // namespace

TEST(SenseMemoria, StartupShowsTheErrorAndEndsWritingNothing) {
  struct Cas {
    const char *nom;
    QByteArray configuracio;  // empty: no configuration file, a first start
    bool plafoALaLinia;
  };
  const Cas cases[] = {
      {"first start", {}, false},
      {"configured, board named", "[vostrimal]\r\nLlengua=Català\r\nCOLOR FONS=255\r\n", true},
  };
  for (const Cas &cas : cases) {
    SCOPED_TRACE(cas.nom);
    TestSupport::TempFolder home;
    qputenv("VOSTRIMAL_HOME", home.path().toLocal8Bit());
    if (!cas.configuracio.isEmpty())
      TestSupport::writeBytes(home.path(QStringLiteral("vostrimal.ini")), cas.configuracio);
    const QString plafo = home.copyFixture(QStringLiteral("board/every-field.pla"));
    const auto abans = contingut(home.path());

    // Should start-up go on, its message loop is ended rather than left to hang the test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
      for (QWidget *w : QApplication::topLevelWidgets()) w->close();
      QCoreApplication::quit();
    });
    guard.start(20000);

    RecordingMessageBoxes boxes;
    int codi = 0;
    refusarMagatzem = true;
    {
      Startup startup(&boxes);
      codi = startup.run(cas.plafoALaLinia ? QStringList{plafo} : QStringList{});
    }
    refusarMagatzem = false;
    guard.stop();
    qunsetenv("VOSTRIMAL_HOME");

    const QList<QPair<QString, QString>> error{
        {QStringLiteral("MORVEK 32 - ERROR"), QStringLiteral("Memoria insuficiente")}};
    EXPECT_EQ(boxes.errors, error);
    // Nothing else was said: no first-run message, no question.
    EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Memoria insuficiente")});
    EXPECT_NE(codi, 0);
    // Neither the configuration nor the board was written, nor any other file.
    EXPECT_EQ(contingut(home.path()), abans);
  }
}
