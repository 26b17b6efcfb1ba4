#include "app/MarcaPrimerPintat.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>

void MarcaPrimerPintat::Vigilar(QWidget *board) {
  const QString file = qEnvironmentVariable(kVariable);
  if (file.isEmpty() || board == nullptr) return;
  new MarcaPrimerPintat(board, file);
}

MarcaPrimerPintat::MarcaPrimerPintat(QWidget *board, const QString &file)
    : QObject(board), file_(file) {
  board->installEventFilter(this);
  // A board already on screen paints again only when asked to.
  board->update();
}

bool MarcaPrimerPintat::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Paint && !pending_) {
    pending_ = true;
    // After this paint, and the flush to the X server that follows it in the same pass.
    QTimer::singleShot(0, this, [this] { Escriure(); });
  }
  return QObject::eventFilter(watched, event);
}

void MarcaPrimerPintat::Escriure() {
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count();
  QFile file(file_);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(QByteArray::number(static_cast<qlonglong>(now)) + '\n');
  parent()->removeEventFilter(this);
  deleteLater();
}
