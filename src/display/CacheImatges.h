#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "display/CarregarImatge.h"

// What a decoded picture depends on: the file it came from (its resolved path, size and
// modification time, so that a file changed on disk is decoded again), how its name's
// extension says to read it, and the size and transparency it was decoded for.
struct ClauImatge {
  QString fitxer;  // resolved: symbolic links followed
  std::int64_t mida = -1;
  std::int64_t modificacioNs = 0;
  TipusImatge tipus = TipusImatge::Desconegut;
  bool vuitena = false;  // the fast JPEG mode applied
  bool transparent = false;
  QSize limit;

  bool operator==(const ClauImatge &) const = default;

  // The key of the picture file at `path` loaded with `opcions`; none when the file cannot be
  // found.
  static std::optional<ClauImatge> de(const QString &path, const OpcionsCarrega &opcions);

  struct Hash {
    std::size_t operator()(const ClauImatge &clau) const;
  };
};

// Decoded pictures kept between loads, shared by every board: following a link back to a board
// shows its pictures without decoding them again. Bounded by the memory the pictures take; the
// picture used least recently goes first. Pictures that could not be decoded are never kept, so
// a repaired file is read again. Safe to use from several threads.
class CacheImatges {
 public:
  static constexpr std::int64_t kMidaPerDefecte = 256ll * 1024 * 1024;

  explicit CacheImatges(std::int64_t maxBytes = kMidaPerDefecte) : maxBytes_(maxBytes) {}

  // The one cache of the program.
  static CacheImatges &compartida();

  std::optional<ImatgeCarregada> buscar(const ClauImatge &clau);
  // Keeps a good picture (a failed one is ignored) and drops the oldest ones past the bound.
  void posar(const ClauImatge &clau, const ImatgeCarregada &imatge);

  void buidar();
  void setMaxBytes(std::int64_t maxBytes);
  std::int64_t bytes() const;
  std::size_t entrades() const;

  // The memory a picture takes in the cache.
  static std::int64_t cost(const ImatgeCarregada &imatge);

 private:
  struct Entrada {
    ClauImatge clau;
    ImatgeCarregada imatge;
    std::int64_t cost;
  };
  void retallar();

  mutable std::mutex mutex_;
  std::int64_t maxBytes_;
  std::int64_t bytes_ = 0;
  std::list<Entrada> ordre_;  // most recently used first
  std::unordered_map<ClauImatge, std::list<Entrada>::iterator, ClauImatge::Hash> index_;
};
