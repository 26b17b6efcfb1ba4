/*
 * Base of the menu windows: subclasses give the scannable rows and how a control runs, and this
 * class drives `EscaneigFinestraMenu` from a timer or switch input and mirrors its highlighted
 * indices onto controls. The scan's indices are positions in the rows flattened top to bottom by
 * `ordreEscaneig`. Scanning is set up on each show (event filter on the native window, scan,
 * timer) and taken down on each hide (timer, filter, highlights).
 */
#include "menus/touch/FinestraGran.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "menus/touch/ControlGran.h"

FinestraGran::FinestraGran(QWidget *parent) : QDialog(parent) {
  // A dialog border: a title and a close box, no resizing.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, &FinestraGran::pasEscaneig);
}

void FinestraGran::setEscaneig(ModeEscaneigMenus mode, int pasMs, const QColor &color) {
  mode_ = mode;
  // Steps below 100 ms are raised to 100: 50 gives 100.
  timer_->setInterval(qMax(100, pasMs));
  // An invalid colour keeps the previous one, red at first.
  if (color.isValid()) color_ = color;
}

void FinestraGran::centrar() {
  // The parent's screen, else the primary one; with no screen the window stays where it is.
  QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QRect frame = geometry();
  frame.moveCenter(area.center());
  move(frame.topLeft());
}

void FinestraGran::reiniciarEscaneig() {
  QList<int> mides;
  for (const QList<ControlGran *> &fila : filesEscaneig()) mides.append(fila.size());
  // Built from the row sizes: rows of 3 and 2 controls give {3, 2}.
  escaneig_ = EscaneigFinestraMenu(mides);
  aplicarRessaltat();
}

void FinestraGran::actualitzarEscaneig() {
  QList<int> mides;
  for (const QList<ControlGran *> &fila : filesEscaneig()) mides.append(fila.size());
  escaneig_.canviarFiles(mides);
  aplicarRessaltat();
}

void FinestraGran::showEvent(QShowEvent *event) {
  // Centred each time it is shown (before the window is mapped).
  centrar();
  QDialog::showEvent(event);
  // Buttons taken during an earlier showing are forgotten, so a stale release is not swallowed.
  empassats_ = {};
  if (mode_ == ModeEscaneigMenus::Cap) return;
  // Input reaches the window before any of its controls: taken there while scanning.
  if (QWindow *w = windowHandle()) w->installEventFilter(this);
  reiniciarEscaneig();
  if (mode_ == ModeEscaneigMenus::Automatic) {
    // The first step comes at once, so something is highlighted without waiting a whole interval.
    pasEscaneig();
    timer_->start();
  }
}

void FinestraGran::hideEvent(QHideEvent *event) {
  timer_->stop();
  if (QWindow *w = windowHandle()) w->removeEventFilter(this);
  // Highlights are cleared so no control keeps its frame into the next showing.
  for (ControlGran *c : std::as_const(ressaltats_)) c->setRessaltat(false);
  ressaltats_.clear();
  QDialog::hideEvent(event);
}

void FinestraGran::pasEscaneig() {
  escaneig_.pas();
  aplicarRessaltat();
}

void FinestraGran::triarEscaneig() {
  const std::optional<int> triat = escaneig_.triar();
  aplicarRessaltat();
  if (!triat) return;
  const QList<ControlGran *> ordre = ordreEscaneig();
  // An index past the current controls runs nothing.
  if (*triat < ordre.size()) executar(ordre[*triat]);
}

void FinestraGran::executar(ControlGran *control) {
  // Read before `stop`, which makes `isActive` false.
  const bool automatic = timer_->isActive();
  timer_->stop();
  activar(control);
  // The next step comes a whole step after the choice.
  if (automatic && isVisible()) timer_->start();
}

QList<ControlGran *> FinestraGran::ordreEscaneig() const {
  QList<ControlGran *> ordre;
  for (const QList<ControlGran *> &fila : filesEscaneig()) ordre += fila;
  return ordre;
}

void FinestraGran::aplicarRessaltat() {
  QList<ControlGran *> nous;
  const QList<ControlGran *> ordre = ordreEscaneig();
  for (int index : escaneig_.ressaltats())
    if (index < ordre.size()) nous.append(ordre[index]);
  // Only controls that lost the highlight are cleared, and each new one is set with the current
  // colour.
  for (ControlGran *c : std::as_const(ressaltats_))
    if (!nous.contains(c)) c->setRessaltat(false);
  for (ControlGran *c : std::as_const(nous)) c->setRessaltat(true, color_);
  ressaltats_ = nous;
  // The pointer moves to the centre of the first highlighted control, only while the window is
  // visible.
  if (!nous.isEmpty() && isVisible())
    QCursor::setPos(nous.first()->mapToGlobal(nous.first()->rect().center()));
}

bool FinestraGran::eventFilter(QObject *watched, QEvent *event) {
  if (mode_ == ModeEscaneigMenus::Cap || watched != windowHandle())
    return QDialog::eventFilter(watched, event);
  const bool dirigit = mode_ == ModeEscaneigMenus::Dirigit;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
      // Other buttons reach the controls as usual; in automatic mode the right button does too.
      if (button != Qt::LeftButton && !(dirigit && button == Qt::RightButton)) return false;
      // The press is remembered so its release is taken as well, and the control under the pointer
      // sees neither half of the click.
      empassats_ |= button;
      if (button == Qt::LeftButton)
        triarEscaneig();
      else
        pasEscaneig();
      // A double click counts as one more press: another choice or step.
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
      if (!empassats_.testFlag(button)) return false;
      empassats_ &= ~Qt::MouseButtons(button);
      return true;
    }
    case QEvent::ContextMenu:
      // In directed mode the right button steps, so its context menu is taken.
      return dirigit;
    case QEvent::KeyPress: {
      const auto *key = static_cast<QKeyEvent *>(event);
      if (key->isAutoRepeat()) return false;
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          triarEscaneig();
          return true;
        case Qt::Key_Space:
          if (dirigit)
            pasEscaneig();
          else
            triarEscaneig();
          return true;
        case Qt::Key_Tab:
        case Qt::Key_Plus:
        case Qt::Key_Right:
          // In automatic mode these keys reach the window as usual, e.g. Tab moves the focus.
          if (!dirigit) return false;
          pasEscaneig();
          return true;
        default:
          return false;
      }
    }
    default:
      return false;
  }
}
