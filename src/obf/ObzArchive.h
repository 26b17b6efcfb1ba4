#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <deque>

struct zip;
struct zip_source;

// A package's zip, read and written through libzip. Reading is bounded: an entry is read only
// when asked for by name, never unpacked onto disk by its own name, and a package may not
// inflate past kMaxTotal bytes in all, nor any large entry past kMaxRatio times its packed
// size (zip bombs); the counts come from the central directory and are enforced again while
// inflating, so a directory that lies gains nothing.
class ObzReader {
 public:
  static constexpr qint64 kMaxTotal = qint64(512) * 1024 * 1024;
  static constexpr qint64 kMaxRatio = 1000;
  // The ratio is judged only above this size: tiny entries compress without limit.
  static constexpr qint64 kRatioFrom = qint64(1) * 1024 * 1024;
  static constexpr qint64 kMaxEntries = 100000;

  enum class Obertura { Ok, Unreadable, NotZip };

  ObzReader() = default;
  ~ObzReader();
  ObzReader(const ObzReader &) = delete;
  ObzReader &operator=(const ObzReader &) = delete;

  Obertura open(const QString &path);
  // Why the last open or read failed, in words.
  const QString &error() const { return error_; }

  // Entry names as stored ("boards/a.obf"); directories and links are left out.
  QStringList names() const;
  bool has(const QString &name) const;
  // The entry's bytes; false with `error()` for a missing entry, a link, a name that climbs out
  // ("..", absolute), an entry over `maxBytes` or over the package's bounds, or a damaged one.
  bool read(const QString &name, QByteArray &out, qint64 maxBytes = kMaxTotal);

  // A name from a package, as the reader looks it up: "./" and a leading "/" dropped, "\"
  // taken as "/"; empty when it climbs out of the package ("..") or names a drive.
  static QString normalName(const QString &name);

 private:
  zip *zip_ = nullptr;
  QHash<QString, qint64> index_;
  qint64 inflated_ = 0;
  QString error_;
};

// A new package, written whole: libzip builds it beside the target and renames it into place
// at `close`, so a failed export never leaves a half-written file.
class ObzWriter {
 public:
  ObzWriter() = default;
  ~ObzWriter();
  ObzWriter(const ObzWriter &) = delete;
  ObzWriter &operator=(const ObzWriter &) = delete;

  bool open(const QString &path);
  bool add(const QString &name, const QByteArray &bytes, bool compress = true);
  // A file on disk, read when the package is written at `close`.
  bool addFile(const QString &name, const QString &path, bool compress = true);
  bool close();
  const QString &error() const { return error_; }

 private:
  // Adds the source under `name`; the source is freed when it cannot be added.
  bool addSource(const QString &name, zip_source *src, bool compress);

  zip *zip_ = nullptr;
  std::deque<QByteArray> keep_;  // libzip reads the buffers at close
  QString error_;
};
