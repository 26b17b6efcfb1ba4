#pragma once

#include <QStringList>
#include <vector>

#include "display/CarregarImatge.h"

// Loads many pictures at once, spread over the machine's cores. The calling thread takes its
// share too and returns when every picture is loaded, so the caller sees the whole result in
// one piece (the board's state changes only on the thread that owns it).
namespace CarregadorImatges {

// One result per path, in the same order. `fils` is the number of threads to use in all
// (0: one per core).
std::vector<ImatgeCarregada> carregar(const QStringList &paths, const OpcionsCarrega &opcions,
                                      int fils = 0);

}  // namespace CarregadorImatges
