#include "base/AtomicWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace AtomicWrite {

bool replaceFile(const QString &path, const QByteArray &bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // A full disk can take part of the bytes without an error, and QSaveFile::commit() renames
  // even when its own final flush failed: both are checked here, or the old file would be
  // replaced by its first part.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();  // the temporary file is discarded
    return false;
  }
  return file.commit();
}

bool replaceFileNoFollow(const QString &path, const QByteArray &bytes) {
  // QSaveFile writes to the target of a link; removing the link first makes the copy a file
  // of its own at this name.
  if (QFileInfo(path).isSymLink() && !QFile::remove(path)) return false;
  return replaceFile(path, bytes);
}

}  // namespace AtomicWrite
