#pragma once

#include <QProcess>
#include <QString>
#include <QUrl>

// The picture sites of the download tests: a small HTTP server on 127.0.0.1 that serves the
// files of `folder` (see servidor_imatges.py), stopped with the object.
class ServidorImatges {
 public:
  explicit ServidorImatges(const QString &folder) {
    proces_.setProgram(QStringLiteral("python3"));
    proces_.setArguments({QStringLiteral(VOSTRIMAL_SERVIDOR_IMATGES), folder});
    proces_.start();
    if (proces_.waitForStarted(5000) && proces_.waitForReadyRead(10000))
      port_ = proces_.readLine().trimmed().toInt();
  }
  ~ServidorImatges() {
    proces_.kill();
    proces_.waitForFinished(5000);
  }
  bool enMarxa() const { return port_ > 0; }
  QUrl url(const QString &path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
  }

 private:
  QProcess proces_;
  int port_ = 0;
};
