#include "base/FitxerConfiguracio.h"

#include <QFileInfo>
#include <QLockFile>

#include "base/AtomicWrite.h"
#include "base/RegularFile.h"
#include "base/TextEncoding.h"

namespace {

// Another running copy holds the lock only for one read and one rename; a lock older than
// this belongs to a copy that died while holding it.
constexpr int kEsperaBloqueigMs = 2000;

}  // namespace

void FitxerConfiguracio::Obrir(const QString &path) {
  path_ = path;
  open_ = true;
  doc_.clear();
  base_.clear();
  pending_.clear();
  noLlegible_ = RegularFile::Estat::Ok;
  const RegularFile::Lectura in = RegularFile::read(path);
  if (in.ok())
    doc_ = IniDocument::parse(TextEncoding::decodeUtf8OrWindows1252(in.bytes));
  else if (in.estat != RegularFile::Estat::Missing || QFileInfo(path).isSymLink())
    noLlegible_ =
        in.estat == RegularFile::Estat::Missing ? RegularFile::Estat::Unreadable : in.estat;
  base_ = doc_;
}

void FitxerConfiguracio::Tancar() {
  open_ = false;
  doc_.clear();
  base_.clear();
  pending_.clear();
}

QString FitxerConfiguracio::Llegir(const QString &section, const QString &key,
                                   const QString &fallback) const {
  return doc_.value(section, key, fallback);
}

void FitxerConfiguracio::Rellegir() {
  if (!open_ || batchDepth_ > 0 || noLlegible_ != RegularFile::Estat::Ok) return;
  const RegularFile::Lectura in = RegularFile::read(path_);
  if (!in.ok()) return;
  IniDocument disk = IniDocument::parse(TextEncoding::decodeUtf8OrWindows1252(in.bytes));
  for (const Canvi &c : pending_) disk.set(c.section, c.key, c.value);
  doc_ = std::move(disk);
}

bool FitxerConfiguracio::Escriure(const QString &section, const QString &key,
                                  const QString &value) {
  if (!open_) return false;
  QString clean = value;
  // A line break inside a value would split it into lines of their own.
  clean.replace(u'\r', u' ').replace(u'\n', u' ');
  if (batchDepth_ > 0) {
    // A batch writes the whole state (shut-down): only the keys this copy changed are ours
    // to write, so that another copy's changes to the others survive.
    const QString *known = base_.find(section, key);
    if (!known || *known != clean) pending_.push_back({section, key, clean});
    base_.set(section, key, clean);
    doc_.set(section, key, clean);
    return true;
  }
  base_.set(section, key, clean);
  doc_.set(section, key, clean);
  pending_.push_back({section, key, clean});
  return flush();
}

bool FitxerConfiguracio::flush() {
  if (pending_.empty()) return true;
  // A configuration that is there but cannot be read is never written over.
  if (noLlegible_ != RegularFile::Estat::Ok) return false;

  // Two copies of the program on one folder: each write takes the file as it is on disk now,
  // changes only its own keys and replaces it, under a lock, so neither erases the other's.
  QLockFile lock(path_ + QStringLiteral(".lock"));
  lock.setStaleLockTime(kEsperaBloqueigMs * 5);
  const bool locked = lock.tryLock(kEsperaBloqueigMs);

  IniDocument disk;
  const RegularFile::Lectura in = RegularFile::read(path_);
  if (in.ok()) {
    disk = IniDocument::parse(TextEncoding::decodeUtf8OrWindows1252(in.bytes));
  } else if (in.estat != RegularFile::Estat::Missing) {
    // It became unreadable since it was opened: leave it alone.
    if (locked) lock.unlock();
    return false;
  }
  for (const Canvi &c : pending_) disk.set(c.section, c.key, c.value);
  // A write that fails keeps its changes for the next one that succeeds.
  const bool ok = AtomicWrite::replaceFile(path_, disk.toText().toUtf8());
  if (ok) {
    doc_ = std::move(disk);
    pending_.clear();
  }
  if (locked) lock.unlock();
  return ok;
}
