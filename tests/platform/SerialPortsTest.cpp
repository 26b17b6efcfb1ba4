#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <QCoreApplication>

#include "TestSupport.h"
#include "platform/serial/SerialPorts.h"

namespace {

// A pseudo-terminal stands in for a serial device: what is written to its device end arrives at
// its master end.
struct Pty {
  Pty() {
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) == 0)
      device = QString::fromLocal8Bit(name);
    if (master >= 0) fcntl(master, F_SETFL, O_NONBLOCK);
  }
  ~Pty() {
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
  }
  QByteArray read() {
    QByteArray out;
    char buffer[256];
    for (int tries = 0; tries < 50; ++tries) {
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n > 0)
        out.append(buffer, n);
      else if (!out.isEmpty())
        break;
      else
        usleep(10000);
    }
    return out;
  }
  int master = -1;
  int slave = -1;
  QString device;
};

TEST(SerialPorts, TheFirstDeviceThatOpensGetsTheBytes) {
  Pty pty;
  ASSERT_FALSE(pty.device.isEmpty());
  TestSupport::TempFolder folder;
  const QString missing = folder.path("ttyMissing0");
  const QString written =
      SerialPorts::EscriureAlPrimer(QByteArray("Caf\xe9\r\n"), {missing, pty.device});
  EXPECT_EQ(written, pty.device);
  // The terminal may turn CR LF into its own line ending; the bytes themselves arrive.
  const QByteArray got = pty.read();
  EXPECT_TRUE(got.startsWith("Caf\xe9")) << got.toHex().toStdString();
}

TEST(SerialPorts, NoDeviceNothingWritten) {
  TestSupport::TempFolder folder;
  EXPECT_TRUE(SerialPorts::EscriureAlPrimer("x", {folder.path("none")}).isEmpty());
  EXPECT_TRUE(SerialPorts::EscriureAlPrimer("x", {}).isEmpty());
}

}  // namespace
