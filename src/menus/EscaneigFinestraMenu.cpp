/*
 * Keeps the scan's place as a row index and a control index, each -1 when unset; a control's index
 * over all rows is the sum of the earlier rows' counts plus its place in its row.
 */
#include "menus/EscaneigFinestraMenu.h"

EscaneigFinestraMenu::EscaneigFinestraMenu(QList<int> files) {
  for (int n : files)
    if (n > 0) files_.append(n);
}

void EscaneigFinestraMenu::reiniciar() {
  fila_ = -1;
  element_ = -1;
}

void EscaneigFinestraMenu::canviarFiles(const QList<int> &files) {
  // Filtering through the constructor first means lists that differ only in empty rows count as
  // unchanged.
  const EscaneigFinestraMenu nou(files);
  if (nou.files_ == files_) return;
  *this = nou;
}

void EscaneigFinestraMenu::pas() {
  if (files_.isEmpty()) return;
  if (fila_ < 0 || element_ < 0) {
    element_ = -1;
    // Wraps round: with rows {3, 1}, a step from row 1 goes back to row 0.
    fila_ = (fila_ + 1) % files_.size();
    return;
  }
  ++element_;
  if (element_ >= files_[fila_]) element_ = -1;
}

std::optional<int> EscaneigFinestraMenu::triar() {
  if (fila_ < 0) return std::nullopt;
  if (element_ < 0) {
    if (files_[fila_] == 1) return primerDeFila(fila_);
    element_ = 0;
    return std::nullopt;
  }
  const int triat = primerDeFila(fila_) + element_;
  element_ = -1;
  return triat;
}

QList<int> EscaneigFinestraMenu::ressaltats() const {
  QList<int> out;
  if (fila_ < 0) return out;
  const int first = primerDeFila(fila_);
  if (element_ >= 0) {
    out.append(first + element_);
  } else {
    for (int i = 0; i < files_[fila_]; ++i) out.append(first + i);
  }
  return out;
}

int EscaneigFinestraMenu::primerDeFila(int fila) const {
  int first = 0;
  for (int i = 0; i < fila; ++i) first += files_[i];
  return first;
}
