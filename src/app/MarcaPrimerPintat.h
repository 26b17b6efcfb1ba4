#pragma once

#include <QObject>
#include <QString>

class QWidget;

// For the start-up benchmark: once `board` has been painted (and the frame handed to the X
// server), writes the monotonic clock's time in nanoseconds to the file named by
// VOSTRIMAL_FIRST_PAINT_MARK, then stops watching. Does nothing when the variable is unset.
class MarcaPrimerPintat : public QObject {
 public:
  static constexpr const char *kVariable = "VOSTRIMAL_FIRST_PAINT_MARK";

  // Watches `board` when the variable is set; the object belongs to `board`.
  static void Vigilar(QWidget *board);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  MarcaPrimerPintat(QWidget *board, const QString &file);
  void Escriure();

  QString file_;
  bool pending_ = false;
};
