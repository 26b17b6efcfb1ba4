/*
 * Decodes batches of pictures on several threads. Each version hands out job indices through an
 * atomic counter, so every thread takes the next undone job until none remain. The calling thread
 * decodes too unless it was given a wait callback. The Encarrec version first merges paths that
 * resolve to the same key and serves cache hits. It then decodes only the rest and maps each path
 * back to its shared result. comptador counts every decode from any thread.
 */
#include "display/CarregadorImatges.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "display/CacheImatges.h"

namespace CarregadorImatges {
namespace {

// Relaxed ordering is enough because only the running total is read.
std::atomic<int> comptador{0};

// hardware_concurrency may return 0, hence the floor of 1.
int filsPerDefecte(int fils) {
  return fils > 0 ? fils : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

ImatgeCarregada decodificar(const QString &path, const OpcionsCarrega &opcions) {
  comptador.fetch_add(1, std::memory_order_relaxed);
  return CarregarImatge(path, opcions);
}

}  // namespace

int decodificacions() {
  return comptador.load();
}

std::vector<ImatgeCarregada> carregar(const QStringList &paths, const OpcionsCarrega &opcions,
                                      int fils) {
  const int n = static_cast<int>(paths.size());
  std::vector<ImatgeCarregada> results(static_cast<size_t>(n));
  if (n == 0) return results;
  // Never more threads than paths: 3 paths on 8 cores give 3 threads, 2 new ones plus the caller.
  fils = std::min(filsPerDefecte(fils), n);

  std::atomic<int> next{0};
  auto treballar = [&] {
    // fetch_add gives each index to exactly one thread, so every write goes to a different
    // element; the joins below finish all writes before return.
    for (int i = next.fetch_add(1); i < n; i = next.fetch_add(1))
      results[static_cast<size_t>(i)] = decodificar(paths[i], opcions);
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<size_t>(fils - 1));
  for (int t = 1; t < fils; ++t) threads.emplace_back(treballar);
  treballar();
  for (std::thread &t : threads) t.join();
  return results;
}

std::vector<ImatgeCarregada> carregar(const QStringList &paths, const OpcionsCarrega &opcions,
                                      const Encarrec &encarrec) {
  // One job per distinct picture; a file that cannot be found gives no picture, as a failed
  // decode would.
  struct Feina {
    QString path;
    std::optional<ClauImatge> clau;
    ImatgeCarregada resultat;
  };
  std::vector<Feina> feines;
  // Stays -1 for a path with no key, whose result stays a default, failed picture.
  std::vector<int> feinaDe(static_cast<size_t>(paths.size()), -1);
  std::unordered_map<ClauImatge, int, ClauImatge::Hash> perClau;
  for (qsizetype i = 0; i < paths.size(); ++i) {
    std::optional<ClauImatge> clau = ClauImatge::de(paths[i], opcions);
    if (!clau) continue;
    // A duplicate key reuses the first job: paths a, b, a give two jobs and feinaDe {0, 1, 0}.
    const auto [it, nova] = perClau.emplace(*clau, int(feines.size()));
    feinaDe[size_t(i)] = it->second;
    if (nova) feines.push_back(Feina{paths[i], std::move(clau), {}});
  }

  std::vector<int> pendents;
  for (size_t f = 0; f < feines.size(); ++f) {
    if (encarrec.cache) {
      if (std::optional<ImatgeCarregada> kept = encarrec.cache->buscar(*feines[f].clau)) {
        feines[f].resultat = std::move(*kept);
        continue;
      }
    }
    pendents.push_back(int(f));
  }

  const int total = int(feines.size());
  // Starts at the number of cache hits, so the waiter's target is every distinct picture.
  std::atomic<int> fetes{total - int(pendents.size())};
  std::mutex mutex;
  std::condition_variable acabat;
  std::atomic<size_t> next{0};
  auto treballar = [&] {
    for (size_t i = next.fetch_add(1); i < pendents.size(); i = next.fetch_add(1)) {
      Feina &feina = feines[size_t(pendents[i])];
      feina.resultat = decodificar(feina.path, opcions);
      // Kept only when the file did not change while it was read.
      if (encarrec.cache && feina.resultat.ok && ClauImatge::de(feina.path, opcions) == feina.clau)
        encarrec.cache->posar(*feina.clau, feina.resultat);
      {
        // Incremented under the mutex so a waiter between its check and its sleep cannot miss the
        // notification.
        std::lock_guard<std::mutex> lock(mutex);
        ++fetes;
      }
      acabat.notify_one();
    }
  };

  if (!pendents.empty()) {
    const bool espera = bool(encarrec.mentreEspera);
    const int fils = std::min(filsPerDefecte(encarrec.fils), int(pendents.size()));
    std::vector<std::thread> threads;
    // When the caller waits, all fils threads are new; otherwise the caller is one of them.
    for (int t = espera ? 0 : 1; t < fils; ++t) threads.emplace_back(treballar);
    if (espera) {
      std::unique_lock<std::mutex> lock(mutex);
      const auto interval = std::chrono::milliseconds(encarrec.intervalMs);
      // wait_for returns false on a timeout with work still pending. The callback then runs with
      // the lock released, so workers can still report progress.
      while (!acabat.wait_for(lock, interval, [&] { return fetes.load() >= total; })) {
        const int ara = fetes.load();
        lock.unlock();
        encarrec.mentreEspera(ara, total);
        lock.lock();
      }
    } else {
      treballar();
    }
    for (std::thread &t : threads) t.join();
  }

  std::vector<ImatgeCarregada> results(static_cast<size_t>(paths.size()));
  for (size_t i = 0; i < results.size(); ++i)
    if (feinaDe[i] >= 0) results[i] = feines[size_t(feinaDe[i])].resultat;
  return results;
}

}  // namespace CarregadorImatges
