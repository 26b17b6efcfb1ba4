/*
 * Keeps decoded pictures in a least-recently-used cache keyed by ClauImatge. index_ maps each key
 * to its node in ordre_, a list with the most recently used entry first. buscar moves a hit to the
 * front, posar inserts at the front, and retallar removes entries from the back until bytes_ fits
 * within maxBytes_. Every public member takes mutex_, and retallar expects it to be held already.
 */
#include "display/CacheImatges.h"

#include <QFileInfo>
#include <QHash>
#include <filesystem>
#include <system_error>

// A missing file gives an empty canonical path. Any error reading size or time gives no key, so
// such a file is never looked up or kept.
std::optional<ClauImatge> ClauImatge::de(const QString &path, const OpcionsCarrega &opcions) {
  const QString resolt = QFileInfo(path).canonicalFilePath();
  if (resolt.isEmpty()) return std::nullopt;
  std::error_code error;
  const std::filesystem::path fitxer(resolt.toStdString());
  const auto mida = std::filesystem::file_size(fitxer, error);
  if (error) return std::nullopt;
  const auto moment = std::filesystem::last_write_time(fitxer, error);
  if (error) return std::nullopt;
  ClauImatge clau;
  clau.fitxer = resolt;
  clau.mida = static_cast<std::int64_t>(mida);
  clau.modificacioNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
  clau.tipus = TipusDeCami(path);
  // Computed exactly as CarregarImatge decides the fast JPEG path, so the two loads share a key.
  clau.vuitena = opcions.accelerarJpeg && path.right(3).toLower() == u"jpg";
  clau.transparent = opcions.transparent;
  clau.limit = opcions.limit;
  return clau;
}

std::size_t ClauImatge::Hash::operator()(const ClauImatge &c) const {
  return qHashMulti(0, c.fitxer, c.mida, c.modificacioNs, int(c.tipus), c.vuitena, c.transparent,
                    c.limit.width(), c.limit.height());
}

CacheImatges &CacheImatges::compartida() {
  static CacheImatges cache;
  return cache;
}

// Example: a 100x100 RGB32 picture with no animation costs 40000 + 0 + 256 bytes.
std::int64_t CacheImatges::cost(const ImatgeCarregada &imatge) {
  return std::int64_t(imatge.imatge.sizeInBytes()) + imatge.animacio.size() + 256;
}

std::optional<ImatgeCarregada> CacheImatges::buscar(const ClauImatge &clau) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = index_.find(clau);
  if (it == index_.end()) return std::nullopt;
  // splice moves the node without invalidating the iterators stored in index_.
  ordre_.splice(ordre_.begin(), ordre_, it->second);
  return it->second->imatge;
}

void CacheImatges::posar(const ClauImatge &clau, const ImatgeCarregada &imatge) {
  if (!imatge.ok) return;
  const std::int64_t cost = CacheImatges::cost(imatge);
  std::lock_guard<std::mutex> lock(mutex_);
  // A replaced entry is removed first, so bytes_ never counts it twice.
  if (const auto it = index_.find(clau); it != index_.end()) {
    bytes_ -= it->second->cost;
    ordre_.erase(it->second);
    index_.erase(it);
  }
  // Too large to keep at all; any older entry for this key is already gone.
  if (cost > maxBytes_) return;
  ordre_.push_front(Entrada{clau, imatge, cost});
  index_.emplace(clau, ordre_.begin());
  bytes_ += cost;
  retallar();
}

void CacheImatges::retallar() {
  while (bytes_ > maxBytes_ && !ordre_.empty()) {
    bytes_ -= ordre_.back().cost;
    index_.erase(ordre_.back().clau);
    ordre_.pop_back();
  }
}

void CacheImatges::buidar() {
  std::lock_guard<std::mutex> lock(mutex_);
  index_.clear();
  ordre_.clear();
  bytes_ = 0;
}

void CacheImatges::setMaxBytes(std::int64_t maxBytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  maxBytes_ = maxBytes;
  retallar();
}

std::int64_t CacheImatges::bytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return bytes_;
}

std::size_t CacheImatges::entrades() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return index_.size();
}
