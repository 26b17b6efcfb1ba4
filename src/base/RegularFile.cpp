#include "base/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace RegularFile {

Estat check(const QString &path, qint64 maxBytes) {
  // QFileInfo stats the file and never opens it, so a FIFO cannot block here.
  const QFileInfo info(path);
  if (!info.exists()) return Estat::Missing;
  if (!info.isFile()) return Estat::NotRegular;
  if (info.size() > maxBytes) return Estat::TooLarge;
  if (!info.isReadable()) return Estat::Unreadable;
  return Estat::Ok;
}

Lectura read(const QString &path, qint64 maxBytes) {
  Lectura out;
  out.estat = check(path, maxBytes);
  if (!out.ok()) return out;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    out.estat = Estat::Unreadable;
    return out;
  }
  // In pieces, so that a file that grows while it is read still stops at the bound.
  out.bytes.reserve(file.size() + 1);
  char piece[64 * 1024];
  for (;;) {
    const qint64 n = file.read(piece, sizeof piece);
    if (n <= 0) break;
    out.bytes.append(piece, n);
    if (out.bytes.size() > maxBytes) break;
  }
  if (file.error() != QFileDevice::NoError) {
    out.estat = Estat::Unreadable;
    out.bytes.clear();
  } else if (out.bytes.size() > maxBytes) {
    out.estat = Estat::TooLarge;
    out.bytes.clear();
  }
  return out;
}

}  // namespace RegularFile
