#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "display/CarregarImatge.h"

class CacheImatges;

// Loads many pictures at once, spread over the machine's cores, and returns when every picture
// is loaded, so the caller sees the whole result in one piece (the board's state changes only
// on the thread that owns it).
namespace CarregadorImatges {

// One result per path, in the same order. `fils` is the number of threads that decode in all
// (0: one per core); the calling thread is one of them.
std::vector<ImatgeCarregada> carregar(const QStringList &paths, const OpcionsCarrega &opcions,
                                      int fils = 0);

struct Encarrec {
  // Decoded pictures are looked up here first and kept here afterwards (none: no cache).
  CacheImatges *cache = nullptr;
  // When set, the calling thread does not decode: it waits, calling this about every
  // `intervalMs` with the number of distinct pictures done and their total, so that it can
  // keep its window painted.
  std::function<void(int fetes, int total)> mentreEspera;
  int intervalMs = 25;
  int fils = 0;  // threads that decode (0: one per core)
};

// As above, but a file named by several paths (the same resolved file, loaded the same way) is
// decoded once and shared, and pictures already in the cache are not decoded at all.
std::vector<ImatgeCarregada> carregar(const QStringList &paths, const OpcionsCarrega &opcions,
                                      const Encarrec &encarrec);

// How many pictures have been decoded since the program started (tests count with it).
int decodificacions();

}  // namespace CarregadorImatges
