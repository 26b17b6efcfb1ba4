/*
 * A frameless, always-on-top window that covers the screen under the mouse pointer and acts as the
 * switch during spoken rounds. A large label shows the word set by `setParaula`. `Mostrar` clears
 * that word, places the window and shows it. A mouse release on the panel records the press, hides
 * the window and emits `polsat`.
 */
#include "prediction/TFormPulsador.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

// The window flags, together with the attribute and policy below, keep it from taking keyboard
// focus.
TFormPulsador::TFormPulsador(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint) {
  setObjectName(QStringLiteral("TFormPulsador"));
  setWindowTitle(QStringLiteral("VOSTRIMAL - Pulsador"));
  // Shown without activation: the keyboard focus stays in the message text box.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAutoFillBackground(true);
  QPalette palette = Panel1->palette();
  palette.setColor(QPalette::Window, QColor(0x10, 0x30, 0x60));
  palette.setColor(QPalette::WindowText, Qt::white);
  Panel1->setPalette(palette);
  Panel1->setFocusPolicy(Qt::NoFocus);
  // The panel fills the whole window, so the filter on it sees every click.
  Panel1->installEventFilter(this);

  paraula_ = new QLabel(Panel1);
  paraula_->setAlignment(Qt::AlignCenter);
  // The label lets mouse events through, so a click on the word still reaches the panel's filter.
  paraula_->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont font = paraula_->font();
  font.setPointSize(48);
  font.setBold(true);
  paraula_->setFont(font);

  auto *inner = new QVBoxLayout(Panel1);
  inner->addWidget(paraula_);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(Panel1);
}

void TFormPulsador::Mostrar() {
  paraula_->clear();
  // The screen under the pointer is used, falling back to the primary screen. With neither, the
  // window keeps its old geometry.
  QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) setGeometry(screen->geometry());
  show();
  raise();
}

void TFormPulsador::setParaula(const QString &word) {
  paraula_->setText(word);
}

bool TFormPulsador::eventFilter(QObject *watched, QEvent *event) {
  // A click anywhere: a press and its release (a touch arrives as the same mouse events).
  if (watched == Panel1 && event->type() == QEvent::MouseButtonRelease) {
    textPolsat_ = QStringLiteral("SI");
    hide();
    emit polsat();
    // Returning true consumes the release, so the panel does not handle it further.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
