/*
 * Turns file names written in boards made on Windows into paths on this system. `resolve`
 * normalises separators, reduces a drive-qualified name to its bare file name, tries the name as
 * written, then walks it component by component ignoring letter case.
 */
#include "board/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace FileNames {
namespace {

bool hasDrive(const QString &name) {
  // A letter then a colon, e.g. "C:x.png" or "C:/x.png".
  return name.size() >= 2 && name[1] == u':' && name[0].isLetter();
}

// Walks `relative` from `base`, matching each component ignoring case when the exact one is
// missing. Empty when some component has no match.
QString walkIgnoringCase(const QString &base, const QString &relative) {
  QString current = base;
  const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
  for (const QString &part : parts) {
    if (part == u".") continue;
    if (part == u"..") {
      // ".." goes to the parent by the path text alone, without checking the disk.
      current = QFileInfo(current).path();
      continue;
    }
    const QString exact = QDir(current).filePath(part);
    if (QFileInfo::exists(exact)) {
      current = exact;
      continue;
    }
    // Hidden and system entries are listed too; when several differ from `part` only in case, the
    // first in listing order is taken.
    const QStringList entries =
        QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString found;
    for (const QString &entry : entries) {
      if (entry.compare(part, Qt::CaseInsensitive) == 0) {
        found = entry;
        break;
      }
    }
    if (found.isEmpty()) return {};
    current = QDir(current).filePath(found);
  }
  return current;
}

}  // namespace

QString normalSeparators(const QString &name) {
  QString out = name;
  return out.replace(u'\\', u'/');
}

bool hasFolder(const QString &name) {
  return name.contains(u'/') || name.contains(u'\\') || hasDrive(name);
}

QString resolve(const QString &name, const QString &folder) {
  if (name.isEmpty()) return {};
  QString path = normalSeparators(name);
  if (hasDrive(path)) {
    // A Windows absolute path cannot exist here; the file is expected beside the board.
    path = path.mid(2);
    // E.g. "C:\Pics\x.png" becomes "C:/Pics/x.png", then "/Pics/x.png", then "x.png"; with no "/"
    // left, lastIndexOf gives -1 and the whole rest is kept.
    path = path.mid(path.lastIndexOf(u'/') + 1);
  }
  const bool absolute = path.startsWith(u'/');
  const QString written = absolute ? path : QDir(folder).filePath(path);
  if (QFileInfo::exists(written)) return written;
  const QString found = absolute ? walkIgnoringCase(QStringLiteral("/"), path.mid(1))
                                 : walkIgnoringCase(folder.isEmpty() ? QStringLiteral(".") : folder, path);
  return found.isEmpty() ? written : found;
}

}  // namespace FileNames
