#pragma once

#include <QtGlobal>
#include <memory>

// The one store a recording is gathered in (`MagatzemGravacio`): 2 MiB, zero-filled, reserved
// once when the main window is made and shared by every recorder, so that recording never
// has to find that much memory while the user is speaking.
class MagatzemGravacio {
 public:
  static constexpr qint64 kMida = 2097152;

  // Reserves `mida` bytes without throwing; `Reservat` says whether it could be had.
  explicit MagatzemGravacio(qint64 mida = kMida);

  MagatzemGravacio(const MagatzemGravacio &) = delete;
  MagatzemGravacio &operator=(const MagatzemGravacio &) = delete;

  bool Reservat() const { return dades_ != nullptr; }
  // 0 when the store could not be reserved.
  qint64 Mida() const { return Reservat() ? mida_ : 0; }
  char *Dades() { return dades_.get(); }
  const char *Dades() const { return dades_.get(); }

 private:
  qint64 mida_ = 0;
  std::unique_ptr<char[]> dades_;
};
