#include "display/CarregadorImatges.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace CarregadorImatges {

std::vector<ImatgeCarregada> carregar(const QStringList &paths, const OpcionsCarrega &opcions,
                                      int fils) {
  const int n = static_cast<int>(paths.size());
  std::vector<ImatgeCarregada> results(static_cast<size_t>(n));
  if (n == 0) return results;
  if (fils <= 0) fils = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  fils = std::min(fils, n);

  std::atomic<int> next{0};
  auto treballar = [&] {
    for (int i = next.fetch_add(1); i < n; i = next.fetch_add(1))
      results[static_cast<size_t>(i)] = CarregarImatge(paths[i], opcions);
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<size_t>(fils - 1));
  for (int t = 1; t < fils; ++t) threads.emplace_back(treballar);
  treballar();
  for (std::thread &t : threads) t.join();
  return results;
}

}  // namespace CarregadorImatges
