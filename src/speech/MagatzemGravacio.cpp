#include "speech/MagatzemGravacio.h"

#include <cstddef>
#include <limits>
#include <new>

MagatzemGravacio::MagatzemGravacio(qint64 mida) : mida_(mida) {
  // A size no allocation can meet is refused before asking, as a new-expression would throw
  // for it instead of answering null.
  if (mida <= 0 || static_cast<quint64>(mida) > std::numeric_limits<std::ptrdiff_t>::max() / 2)
    return;
  dades_.reset(new (std::nothrow) char[static_cast<std::size_t>(mida)]());
}
