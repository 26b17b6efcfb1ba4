/*
 * Shows the sound switch's input level live in its own window. Showing the window opens a reading
 * of the input type that `tipus_` chooses and, if that works, starts a 50 ms timer. Each tick of
 * `refrescar` copies the latest levels and updates a per-channel peak hold. `paintEvent` draws one
 * or two bars with the peak, the threshold and the number. Hiding the window, or destroying it
 * while the timer runs, stops the timer and closes the reading, so an active timer is the sign
 * that a reading is open.
 */
#include "access/TFormNivellEntradaAudio.h"

#include <QPainter>
#include <algorithm>

namespace {

// Refresh period. With kTicsPic a peak is held for 20 × 50 ms = 1000 ms.
constexpr int kPeriodeMs = 50;
constexpr int kTicsPic = 20;  // one second
// Levels are clamped to 0..kMaxim before they are scaled to the bar's width.
constexpr int kMaxim = 127;

}  // namespace

TFormNivellEntradaAudio::TFormNivellEntradaAudio(EntradaDeSo &entrada,
                                                 std::function<EntradaDeSo::Tipus()> tipus,
                                                 QWidget *parent)
    : QWidget(parent, Qt::Window), entrada_(&entrada), tipus_(std::move(tipus)) {
  setObjectName(QStringLiteral("TFormNivellEntradaAudio"));
  setWindowTitle(QString::fromUtf8(kTitol));
  resize(420, 150);
  timer_.setInterval(kPeriodeMs);
  connect(&timer_, &QTimer::timeout, this, &TFormNivellEntradaAudio::refrescar);
  // A lost input only switches the painting to the message; the timer is not stopped here, so
  // hideEvent still closes the reading.
  connect(entrada_, &EntradaDeSo::entradaPerduda, this, [this] {
    if (!isVisible()) return;
    senseEntrada_ = true;
    update();
  });
}

TFormNivellEntradaAudio::~TFormNivellEntradaAudio() {
  // A running timer means a reading was opened. The QPointer check skips the close if the input
  // object is already gone.
  if (timer_.isActive() && entrada_) entrada_->TancarLectura();
}

void TFormNivellEntradaAudio::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // With no callback the level input is used.
  const EntradaDeSo::Tipus tipus = tipus_ ? tipus_() : EntradaDeSo::Tipus::Nivell;
  senseEntrada_ = !entrada_ || !entrada_->ObrirLectura(tipus);
  // Taken from the input itself after opening, not from the requested type.
  estereo_ = entrada_ && entrada_->tipus() == EntradaDeSo::Tipus::Estereo;
  // Peaks start from zero each time the window opens, so an old clap does not linger.
  pics_[0] = pics_[1] = 0;
  if (!senseEntrada_) timer_.start();
  update();
}

void TFormNivellEntradaAudio::hideEvent(QHideEvent *event) {
  // A failed open never started the timer, so only a successful reading is closed.
  if (timer_.isActive()) {
    timer_.stop();
    if (entrada_) entrada_->TancarLectura();
  }
  QWidget::hideEvent(event);
}

void TFormNivellEntradaAudio::refrescar() {
  if (!entrada_) return;
  // Both channels are tracked even in mono, where only the left bar is painted.
  estereo_ = entrada_->tipus() == EntradaDeSo::Tipus::Estereo;
  nivells_ = entrada_->darrersNivells();
  const int ara[2] = {nivells_.esquerre, nivells_.dret};
  for (int c = 0; c < 2; ++c) {
    // Peak hold: a level at or above the peak replaces it and restarts the countdown of 20 ticks.
    // Lower levels only count down, and on the 20th lower tick the peak drops to the current
    // level. For example, a 90 followed by steady 30s shows 90 for one second, then 30.
    if (ara[c] >= pics_[c]) {
      pics_[c] = ara[c];
      ticsPic_[c] = kTicsPic;
    } else if (--ticsPic_[c] <= 0) {
      pics_[c] = ara[c];
    }
  }
  update();
}

void TFormNivellEntradaAudio::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const int marge = 12;
  if (senseEntrada_) {
    p.drawText(rect().adjusted(marge, marge, -marge, -marge), Qt::AlignCenter | Qt::TextWordWrap,
               EntradaDeSo::MissatgeNoObert(estereo_ ? EntradaDeSo::Tipus::Estereo
                                                     : EntradaDeSo::Tipus::Nivell));
    return;
  }
  const int canals = estereo_ ? 2 : 1;
  const int llindar = estereo_ ? InterruptorSo::kLlindarEstereo : InterruptorSo::kLlindarNivell;
  // Room to the right of the bar for up to three digits plus a margin.
  const int ampleNumero = fontMetrics().horizontalAdvance(QStringLiteral("000")) + marge;
  const int ample = width() - 2 * marge - ampleNumero;
  // The height is shared evenly among the channels, with one margin above, between and below the
  // bars.
  const int alt = (height() - marge * (canals + 1)) / canals;
  const int nivells[2] = {nivells_.esquerre, nivells_.dret};
  for (int c = 0; c < canals; ++c) {
    const QRect barra(marge, marge + c * (alt + marge), ample, alt);
    p.fillRect(barra, QColor(40, 40, 40));
    // Level to pixels by integer division, e.g. ample 300 and level 64 give 300*64/127 = 151.
    const auto amplada = [&](int nivell) { return ample * std::clamp(nivell, 0, kMaxim) / kMaxim; };
    // Green while the sound stays at or under the threshold, red once it would press.
    const int n = nivells[c];
    const QColor color = n > llindar ? QColor(220, 40, 40) : QColor(40, 180, 60);
    p.fillRect(QRect(barra.left(), barra.top(), amplada(n), barra.height()), color);
    // Yellow peak mark, then the white threshold mark, which sticks out 4 px above and below the
    // bar.
    p.setPen(QPen(QColor(250, 200, 0), 2));
    const int pic = barra.left() + amplada(pics_[c]);
    p.drawLine(pic, barra.top(), pic, barra.bottom());
    p.setPen(QPen(Qt::white, 3));
    const int x = barra.left() + amplada(llindar);
    p.drawLine(x, barra.top() - 4, x, barra.bottom() + 4);
    p.setPen(palette().windowText().color());
    p.drawText(QRect(barra.right() + marge / 2, barra.top(), ampleNumero, barra.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QString::number(n));
  }
}
