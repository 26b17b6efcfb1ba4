/*
 * Reads .obz packages entry by entry and builds new ones, both through libzip. open checks that
 * the path is a regular file, opens the zip and maps each file entry's normalised name to its
 * index in index_. read looks names up in that map, checks the central directory's sizes against
 * the bomb limits and the running total inflated_, then inflates the entry into memory. ObzWriter
 * collects entries from memory buffers or files, and libzip writes them all at close. Each failure
 * leaves its reason in error_.
 */
#include "obf/ObzArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <QFile>
#include <QStringList>

#include "base/RegularFile.h"

namespace {

QString libzipError(zip_t *z) {
  return QString::fromLocal8Bit(zip_strerror(z));
}

bool isLink(zip_t *z, zip_uint64_t index) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(z, index, 0, &opsys, &attributes) != 0) return false;
  // The high 16 bits of the external attributes hold the Unix mode only for entries marked as made
  // on Unix. Entries from other systems never count as links.
  return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

}  // namespace

ObzReader::~ObzReader() {
  if (zip_) zip_discard(zip_);
}

QString ObzReader::normalName(const QString &name) {
  QString n = name;
  n.replace(u'\\', u'/');
  // A colon as the second character marks a drive letter, so "C:/x" and "c:x" are both refused.
  if (n.size() >= 2 && n[1] == u':') return {};  // "C:/..."
  while (n.startsWith(u'/')) n.remove(0, 1);
  QStringList parts;
  for (const QString &part : n.split(u'/')) {
    if (part.isEmpty() || part == u'.') continue;
    // A ".." anywhere refuses the whole name rather than being resolved, so "a/../b" is refused
    // too.
    if (part == QLatin1String("..")) return {};
    parts << part;
  }
  return parts.join(u'/');
}

ObzReader::Obertura ObzReader::open(const QString &path) {
  // Only a regular file: a FIFO would block libzip for ever.
  const RegularFile::Estat estat = RegularFile::check(path, qint64(4) * 1024 * 1024 * 1024);
  if (estat != RegularFile::Estat::Ok) {
    error_ = estat == RegularFile::Estat::TooLarge ? QStringLiteral("larger than 4 GB")
                                                   : QStringLiteral("cannot be read");
    return Obertura::Unreadable;
  }
  int code = 0;
  zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
  if (!zip_) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    error_ = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    // NOZIP and INCONS mean the file opened but is not a valid zip. Open, read and memory failures
    // mean it could not be read. Any other code is also reported as NotZip.
    if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS) return Obertura::NotZip;
    return code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_MEMORY
               ? Obertura::Unreadable
               : Obertura::NotZip;
  }
  const zip_int64_t count = zip_get_num_entries(zip_, 0);
  // A negative count is libzip's own failure.
  if (count < 0 || count > kMaxEntries) {
    error_ = QStringLiteral("the package holds more than %1 entries").arg(kMaxEntries);
    return Obertura::NotZip;
  }
  for (zip_int64_t i = 0; i < count; ++i) {
    const char *raw = zip_get_name(zip_, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
    if (!raw) continue;
    const QString stored = QString::fromUtf8(raw);
    if (stored.endsWith(u'/') || isLink(zip_, zip_uint64_t(i))) continue;
    const QString n = normalName(stored);
    // The first entry with a given normalised name wins, so "./a/x" after "a/x" is ignored. Names
    // that normalise to empty are dropped and can never be read.
    if (!n.isEmpty() && !index_.contains(n)) index_.insert(n, i);
  }
  return Obertura::Ok;
}

QStringList ObzReader::names() const {
  QStringList out = index_.keys();
  out.sort();
  return out;
}

bool ObzReader::has(const QString &name) const {
  const QString n = normalName(name);
  return !n.isEmpty() && index_.contains(n);
}

bool ObzReader::read(const QString &name, QByteArray &out, qint64 maxBytes) {
  out.clear();
  const QString n = normalName(name);
  if (n.isEmpty()) {
    error_ = QStringLiteral("the name \"%1\" points outside the package").arg(name);
    return false;
  }
  const auto found = index_.constFind(n);
  if (!zip_ || found == index_.constEnd()) {
    error_ = QStringLiteral("\"%1\" is not in the package").arg(name);
    return false;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip_, zip_uint64_t(*found), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      !(st.valid & ZIP_STAT_COMP_SIZE)) {
    error_ = QStringLiteral("\"%1\" cannot be read: %2").arg(name, libzipError(zip_));
    return false;
  }
  // The unsigned sizes are clamped to INT64_MAX so they fit qint64.
  const qint64 size = qint64(std::min<zip_uint64_t>(st.size, zip_uint64_t(INT64_MAX)));
  const qint64 packed = qint64(std::min<zip_uint64_t>(st.comp_size, zip_uint64_t(INT64_MAX)));
  // A 2 MB entry packed into 1 KB gives a ratio of 2048 and is refused; a 500 KB entry is never
  // judged. A packed size of 0 counts as 1.
  if (size > kRatioFrom && size / std::max<qint64>(packed, 1) >= kMaxRatio) {
    error_ = QStringLiteral("\"%1\" would inflate %2 times (a zip bomb?)")
                 .arg(name)
                 .arg(size / std::max<qint64>(packed, 1));
    return false;
  }
  // The total is checked by subtraction, so adding size to inflated_ cannot overflow.
  if (size > maxBytes || size > kMaxTotal - inflated_) {
    error_ = QStringLiteral("\"%1\" is too large (%2 bytes)").arg(name).arg(size);
    return false;
  }
  zip_file_t *file = zip_fopen_index(zip_, zip_uint64_t(*found), 0);
  if (!file) {
    error_ = QStringLiteral("\"%1\" cannot be read: %2").arg(name, libzipError(zip_));
    return false;
  }
  // Never more than the directory announced: one byte over it is an error.
  out.resize(size);
  qint64 got = 0;
  bool ok = true;
  while (got < size) {
    const zip_int64_t n = zip_fread(file, out.data() + got, zip_uint64_t(size - got));
    if (n <= 0) {
      // A zero read before the buffer is full means the entry is shorter than announced; a
      // negative read is libzip's error. Both leave ok false.
      ok = n == 0 && got == size;
      break;
    }
    got += n;
  }
  char extra = 0;
  // One more byte is asked for after the full size, so any data past the announced size marks the
  // entry damaged.
  if (ok && zip_fread(file, &extra, 1) != 0) ok = false;
  if (!ok) error_ = QStringLiteral("\"%1\" is damaged: %2").arg(name, libzipError(zip_));
  zip_fclose(file);
  // Bytes are counted even on failure, so a damaged entry still uses up kMaxTotal.
  inflated_ += got;
  if (!ok) out.clear();
  return ok;
}

ObzWriter::~ObzWriter() {
  if (zip_) zip_discard(zip_);
}

bool ObzWriter::open(const QString &path) {
  int code = 0;
  // ZIP_TRUNCATE means an existing file at the path is replaced when the package is written.
  zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip_) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    error_ = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    return false;
  }
  return true;
}

bool ObzWriter::add(const QString &name, const QByteArray &bytes, bool compress) {
  if (!zip_) return false;
  // deque push_back keeps earlier elements in place, so the pointers already given to libzip stay
  // valid until close.
  keep_.push_back(bytes);
  const QByteArray &kept = keep_.back();
  zip_source_t *src = zip_source_buffer(zip_, kept.constData(), zip_uint64_t(kept.size()), 0);
  if (!src) {
    error_ = libzipError(zip_);
    return false;
  }
  return addSource(name, src, compress);
}

bool ObzWriter::addFile(const QString &name, const QString &path, bool compress) {
  if (!zip_) return false;
  zip_source_t *src = zip_source_file(zip_, QFile::encodeName(path).constData(), 0, 0);
  if (!src) {
    error_ = QStringLiteral("%1: %2").arg(path, libzipError(zip_));
    return false;
  }
  return addSource(name, src, compress);
}

bool ObzWriter::addSource(const QString &name, zip_source *src, bool compress) {
  const zip_int64_t index =
      zip_file_add(zip_, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(src);
    error_ = libzipError(zip_);
    return false;
  }
  zip_set_file_compression(zip_, zip_uint64_t(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  return true;
}

bool ObzWriter::close() {
  if (!zip_) return false;
  if (zip_close(zip_) != 0) {
    // The message is read before the discard, because it comes from zip_. zip_ is then cleared so
    // the destructor does not discard it a second time.
    error_ = libzipError(zip_);
    zip_discard(zip_);
    zip_ = nullptr;
    return false;
  }
  zip_ = nullptr;
  keep_.clear();
  return true;
}
