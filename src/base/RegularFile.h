#pragma once

#include <QByteArray>
#include <QString>

// Reading a file that came from outside: only regular files are opened (a FIFO would block
// the reader for ever, a device such as /dev/zero would never end), and no more than a bound
// is read, so a board, a configuration or a picture can never hang or exhaust the program.
namespace RegularFile {

// Boards and configurations are a few hundred kilobytes; 64 MB is far above any real one.
constexpr qint64 kMaxBytes = qint64(64) * 1024 * 1024;

enum class Estat {
  Ok,
  Missing,     // nothing of that name
  NotRegular,  // a folder, FIFO, socket or device (a link is judged by what it points to)
  TooLarge,    // above the bound
  Unreadable,  // exists, but cannot be opened or read (permissions, I/O error)
};

// Looks at the file without opening it.
Estat check(const QString &path, qint64 maxBytes = kMaxBytes);

struct Lectura {
  Estat estat = Estat::Missing;
  QByteArray bytes;
  bool ok() const { return estat == Estat::Ok; }
};

// The whole file when it is a regular file of at most `maxBytes` (a file that grows past the
// bound while it is read counts as too large).
Lectura read(const QString &path, qint64 maxBytes = kMaxBytes);

}  // namespace RegularFile
