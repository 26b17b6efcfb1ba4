#pragma once

// speech-dispatcher servers for the tests: one stuck, one real and private.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <cstring>

#include "base/Tools.h"

namespace SpeechServers {

using namespace Qt::StringLiterals;

// A speech-dispatcher socket that takes connections and never answers, as a server stuck
// after a crash does.
class StuckServer {
 public:
  explicit StuckServer(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, name.constData(), static_cast<std::size_t>(name.size()) + 1);
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr *>(&where), sizeof where), 0);
    EXPECT_EQ(listen(fd_, 16), 0);
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + name).constData(), 1);
  }
  ~StuckServer() {
    unsetenv("SPEECHD_ADDRESS");
    close(fd_);
  }

 private:
  int fd_ = -1;
};

// A real speech-dispatcher, started on demand in a runtime folder of the test's own and
// stopped at the end.
class PrivateSpeechServer {
 public:
  explicit PrivateSpeechServer(const QString &folder) : runtime_(folder) {
    QDir().mkpath(runtime_);
    QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    // The server plays through the sound server the tests use, which lives in the old folder.
    const QString pulse = QString::fromLocal8Bit(oldRuntime_) + u"/pulse/native"_s;
    if (!oldRuntime_.isEmpty() && QFile::exists(pulse))
      setenv("PULSE_SERVER", ("unix:" + QFile::encodeName(pulse)).constData(), 1);
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_).constData(), 1);
    unsetenv("SPEECHD_ADDRESS");
  }
  ~PrivateSpeechServer() {
    QFile pidFile(runtime_ + u"/speech-dispatcher/pid/speech-dispatcher.pid"_s);
    if (pidFile.open(QIODevice::ReadOnly)) {
      const int pid = pidFile.readAll().trimmed().toInt();
      if (pid > 0) {
        kill(pid, SIGTERM);
        // A server stuck on its sound output does not end on a request.
        for (int i = 0; i < 20 && kill(pid, 0) == 0; ++i) Tools::EsperarMs(50);
        kill(pid, SIGKILL);
      }
    }
    unsetenv("PULSE_SERVER");
    if (oldRuntime_.isNull())
      unsetenv("XDG_RUNTIME_DIR");
    else
      setenv("XDG_RUNTIME_DIR", oldRuntime_.constData(), 1);
  }

 private:
  QString runtime_;
  QByteArray oldRuntime_;
};

}  // namespace SpeechServers
