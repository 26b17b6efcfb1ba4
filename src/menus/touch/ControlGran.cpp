/*
 * Draws a large bevelled touch target and turns a left press-and-release, or Space or Enter, into
 * `activat`. The picture and caption are child labels transparent to the mouse, so every press
 * reaches the frame itself. `premut_` marks a press in progress and gives the lowered look;
 * `ressaltat_` and its colour add the scanning frame over everything else; `marcat_` only shows or
 * hides the picture.
 */
#include "menus/touch/ControlGran.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ControlGran::ControlGran(Aspecte aspecte, const QString &nom, QWidget *parent)
    : QFrame(parent), aspecte_(aspecte) {
  setObjectName(nom);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(120, 44);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(10, 4, 10, 4);
  row->setSpacing(8);
  // The picture is drawn once here and stays hidden until `setMarcat(true)`.
  imatge_ = new QLabel(this);
  imatge_->setObjectName(nom + QStringLiteral("Marca"));
  imatge_->setFixedSize(25, 25);
  imatge_->setPixmap(imatgeMarca());
  imatge_->setVisible(false);
  text_ = new QLabel(this);
  text_->setObjectName(nom + QStringLiteral("Label"));
  text_->setWordWrap(true);
  // Plain text, so "&" or "<" in a caption shows as typed.
  text_->setTextFormat(Qt::PlainText);
  text_->setAlignment(aspecte == Aspecte::Boto ? Qt::AlignCenter
                                               : (Qt::AlignLeft | Qt::AlignVCenter));
  QFont font = text_->font();
  font.setPixelSize(aspecte == Aspecte::Boto ? 15 : 13);
  if (aspecte == Aspecte::Boto) font.setBold(true);
  text_->setFont(font);
  // Presses on the label or the picture are presses on the control.
  imatge_->setAttribute(Qt::WA_TransparentForMouseEvents);
  text_->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(imatge_);
  row->addWidget(text_, 1);
}

void ControlGran::setText(const QString &text) {
  text_->setText(text);
  // The accessible name follows the caption, so assistive tools announce what is shown.
  setAccessibleName(text);
}

QString ControlGran::text() const {
  return text_->text();
}

void ControlGran::setMarcat(bool marcat) {
  marcat_ = marcat;
  imatge_->setVisible(marcat);
}

void ControlGran::setRessaltat(bool ressaltat, const QColor &color) {
  // Nothing changed: no repaint, since the scan sets this on every step.
  if (ressaltat_ == ressaltat && colorRessaltat_ == color) return;
  ressaltat_ = ressaltat;
  colorRessaltat_ = color;
  update();
}

QPixmap ControlGran::imatgeMarca() {
  QPixmap pixmap(25, 25);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  // The half-pixel offset puts the 1-pixel border on pixel centres inside the 25 x 25 image.
  p.drawRect(QRectF(0.5, 0.5, 24, 24));
  QPainterPath tick;
  tick.moveTo(5, 13);
  tick.lineTo(10, 19);
  tick.lineTo(20, 6);
  p.setPen(QPen(QColor(0, 130, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
  return pixmap;
}

void ControlGran::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The 2-pixel inset leaves room for the highlight frame, drawn 5 wide from 2.5 in, so it covers
  // the outer 5 pixels.
  const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
  const bool enabled = isEnabled();
  QColor face = aspecte_ == Aspecte::Boto ? QColor(226, 232, 242) : QColor(240, 240, 236);
  // `darker(112)` divides the face's brightness by 1.12 while pressed.
  if (premut_) face = face.darker(112);
  // Disabled wins over pressed: one flat grey.
  if (!enabled) face = QColor(232, 232, 232);
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawRoundedRect(r, 6, 6);
  // The bevel: light above and left when raised, dark when lowered.
  const QColor light = premut_ ? QColor(120, 120, 120) : QColor(255, 255, 255);
  const QColor dark = premut_ ? QColor(255, 255, 255) : QColor(120, 120, 120);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(light, 2));
  p.drawLine(r.topLeft() + QPointF(4, 0), r.topRight() - QPointF(4, 0));
  p.drawLine(r.topLeft() + QPointF(0, 4), r.bottomLeft() - QPointF(0, 4));
  p.setPen(QPen(dark, 2));
  p.drawLine(r.bottomLeft() + QPointF(4, 0), r.bottomRight() - QPointF(4, 0));
  p.drawLine(r.topRight() + QPointF(0, 4), r.bottomRight() - QPointF(0, 4));
  if (hasFocus()) {
    p.setPen(QPen(QColor(40, 90, 200), 2, Qt::DotLine));
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 4, 4);
  }
  if (ressaltat_) {
    // Drawn last so it lies over the bevel and the focus ring; an invalid colour falls back to
    // red.
    p.setPen(QPen(colorRessaltat_.isValid() ? colorRessaltat_ : QColor(255, 0, 0), 5));
    p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);
  }
}

void ControlGran::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) {
    QFrame::mousePressEvent(event);
    return;
  }
  premut_ = true;
  update();
}

void ControlGran::mouseReleaseEvent(QMouseEvent *event) {
  // A release with no press begun on this control goes to `QFrame` and activates nothing.
  if (event->button() != Qt::LeftButton || !premut_) {
    QFrame::mouseReleaseEvent(event);
    return;
  }
  premut_ = false;
  update();
  // Releasing outside the control raises it without `activat`, so dragging off cancels.
  if (rect().contains(event->position().toPoint())) emit activat();
}

void ControlGran::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Held keys activate once; these keys are taken here and not passed on.
      if (!event->isAutoRepeat()) emit activat();
      return;
    default:
      QFrame::keyPressEvent(event);
  }
}
