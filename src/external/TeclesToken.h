#pragma once

#include <QList>
#include <QString>
#include <array>
#include <span>

#include "activation/ActivationHost.h"

// The key tokens a cell sends to the receiving window, and the keys each one presses, as data.
// Keys are X keysyms (Keysyms.h); a row's keys are pressed in order and released in reverse.
namespace TeclesToken {

// Which sending looks the token up: "<FI>" is known to the key-only sending alone.
enum class Via { EnviarTecla, EnviarTeclaOText };

struct Fila {
  std::array<const char16_t *, 2> formes;  // the second form may be null
  std::array<quint32, 3> tecles;           // unused places are 0
  bool nomesEnviarTecla = false;
  // "<ALT F4>" closes the foreground window: refused while that is the board.
  bool tancaLaFinestra = false;

  QList<quint32> Tecles() const;
};

// The table, in the order its rows are tested; the first row found in the cell acts.
std::span<const Fila> Taula();

// The first row whose token the cell's special function holds (ASCII letter case ignored), or
// nullptr.
const Fila *Buscar(const QString &specialFunction, Via via);

// The fixed combinations the message bar and activation press into the receiving window.
QList<quint32> TeclesDe(TeclaExterna tecles);

// Windows virtual-key codes, as the key-combination recorder writes them in board files, and
// the keys they stand for; 0 (or -1) when there is none.
quint32 KeysymDeCodiVirtual(int codi);
int CodiVirtualDeKeysym(quint32 keysym);

}  // namespace TeclesToken
