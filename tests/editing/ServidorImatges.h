#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

// The picture sites of the download tests: a small HTTP server on 127.0.0.1 (or another
// loopback address) that serves the files of `folder` (see servidor_imatges.py), stopped with
// the object.
class ServidorImatges {
 public:
  explicit ServidorImatges(const QString &folder,
                           const QString &address = QStringLiteral("127.0.0.1"))
      : address_(address) {
    proces_.setProgram(QStringLiteral("python3"));
    proces_.setArguments({QStringLiteral(VOSTRIMAL_SERVIDOR_IMATGES), folder, address});
    proces_.start();
    // The port's line may arrive in pieces.
    if (proces_.waitForStarted(5000))
      while (!proces_.canReadLine() && proces_.waitForReadyRead(10000)) {
      }
    if (proces_.canReadLine()) port_ = proces_.readLine().trimmed().toInt();
  }
  ~ServidorImatges() {
    proces_.kill();
    proces_.waitForFinished(5000);
  }
  bool enMarxa() const { return port_ > 0; }
  QUrl url(const QString &path) const {
    return QUrl(QStringLiteral("http://%1:%2%3").arg(address_).arg(port_).arg(path));
  }
  // The paths asked for so far.
  QStringList peticions() {
    proces_.waitForReadyRead(200);
    while (proces_.canReadLine()) {
      const QString line = QString::fromUtf8(proces_.readLine().trimmed());
      if (line.startsWith(u'/')) peticions_ << line;
    }
    return peticions_;
  }

 private:
  QString address_;
  QStringList peticions_;
  QProcess proces_;
  int port_ = 0;
};
