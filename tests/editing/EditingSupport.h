#pragma once

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "TestSupport.h"
#include "base/TextEncoding.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"

namespace EditingSupport {

// Runs `action` on the modal window `T` once it is shown; `opened` tells whether it was.
template <typename T>
void quanEsMostri(std::function<void(T &)> action, bool *opened = nullptr) {
  auto *timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action, opened] {
    auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
    if (!w || !w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    if (opened) *opened = true;
    action(*w);
  });
  timer->start();
}

// Runs `obrir`, which shows the modal window `T`; `action` runs on it, and the window is closed
// if the action left it open. True when the window was shown.
template <typename T>
bool aLaFinestra(const std::function<void()> &obrir, std::function<void(T &)> action) {
  bool opened = false;
  quanEsMostri<T>(
      [action](T &w) {
        action(w);
        if (w.isVisible()) w.reject();
      },
      &opened);
  obrir();
  return opened;
}

// A board of `columns` x `rows` whose cell n has the caption "c<n>" and a few other fields, so
// that a cell that moves or changes shows.
inline QString escriurePlafo(const QString &path, int columns, int rows) {
  TPlafo plafo;
  plafo.reiniciar();
  plafo.Columns = columns;
  plafo.Rows = rows;
  plafo.FrameColor = 3;
  for (int n = 1; n <= columns * rows; ++n) {
    TCasella &cell = plafo.casellaNumero(n);
    cell.Caption = QStringLiteral("c%1").arg(n);
    cell.Read = QStringLiteral("llegir %1").arg(n);
    cell.FrameCellColor = 255;
    cell.Font.name = QStringLiteral("Font %1").arg(n);
    cell.Visible = QStringLiteral("true");
  }
  FitxerIniPla file;
  BoardFile::EscriurePla(plafo, file, path);
  return path;
}

// The board file's sections as they are written, by name, byte for byte.
inline QMap<QString, QByteArray> seccions(const QString &path) {
  QMap<QString, QByteArray> out;
  const QByteArray bytes = TestSupport::readBytes(path);
  for (const QByteArray &block : bytes.split('[')) {
    const qsizetype end = block.indexOf(']');
    if (end < 0) continue;
    out.insert(QString::fromUtf8(block.left(end)), block);
  }
  return out;
}

// Every file under `folder` with a checksum of its bytes.
inline QMap<QString, QByteArray> llistat(const QString &folder) {
  QMap<QString, QByteArray> out;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    out.insert(QDir(folder).relativeFilePath(path),
               QCryptographicHash::hash(TestSupport::readBytes(path), QCryptographicHash::Sha256));
  }
  return out;
}

inline TPlafo llegir(const QString &path) {
  TPlafo plafo;
  FitxerIniPla file;
  BoardFile::LlegirPla(plafo, file, path);
  plafo.Carregant = false;
  return plafo;
}

// Cell n of the board file on disk.
inline TCasella readCell(const QString &path, int n) {
  TPlafo plafo = llegir(path);
  return plafo.casellaNumero(n);
}

}  // namespace EditingSupport
