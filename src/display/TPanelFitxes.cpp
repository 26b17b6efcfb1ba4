/*
 * Draws the message bar's symbol slots (row 0 of the board layout) and turns presses on them into
 * the same cell signals the board panel emits. It fills its parent and follows the parent's
 * resizes through an event filter. It repaints after every board layout, and repaints just one
 * slot when that slot's row-0 picture changes. A click is emitted only when the press and release
 * points pass EsClicDeCasella.
 */
#include "display/TPanelFitxes.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "display/AccessibleCaselles.h"
#include "display/PintorPlafo.h"
#include "display/TPanelVostrimal.h"

TPanelFitxes::TPanelFitxes(TPanelVostrimal &plafo, QWidget *panelMissatges)
    : QWidget(panelMissatges), plafo_(plafo) {
  setObjectName(QStringLiteral("PanelFitxes"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setGeometry(panelMissatges->rect());
  panelMissatges->installEventFilter(this);
  connect(&plafo_, &TPanelVostrimal::layoutCalculat, this, qOverload<>(&QWidget::update));
  // Assistive tools are told only when the symbol count changes; fitxesAccessibles_ starts at -1,
  // so the first layout always notifies them.
  connect(&plafo_, &TPanelVostrimal::layoutCalculat, this, [this] {
    if (plafo_.NumFitxes() == fitxesAccessibles_) return;
    fitxesAccessibles_ = plafo_.NumFitxes();
    AccessibleTauler::notificarPlafo(this);
  });
  connect(&plafo_.imatges(), &ImatgesPlafo::imatgeCanviada, this, [this](int c, int r) {
    // Only row-0 pictures belong to these slots; the board panel repaints rows 1 and up.
    if (r == 0) update(plafo_.layout().caselles[c][0].imatge.rect.qrect());
  });
}

void TPanelFitxes::premerFitxa(int column) {
  // Columns are 1-based; a column outside 1..NumFitxes emits nothing.
  if (column < 1 || column > plafo_.NumFitxes()) return;
  emit clicCasella(PuntCasella{column, 0, ElementCasella::Caption});
}

PuntCasella TPanelFitxes::casellaEn(QPoint p) const {
  return CasellaEnPunt(plafo_.layout(), plafo_.plafo().Columns, plafo_.plafo().Rows, p, true);
}

void TPanelFitxes::paintEvent(QPaintEvent *) {
  QPainter p(this);
  PintorPlafo::pintarFitxes(p, rect(), plafo_.layout(), plafo_.plafo(), plafo_.imatges(),
                            plafo_.captions(), plafo_.opcions(), devicePixelRatioF());
}

bool TPanelFitxes::eventFilter(QObject *watched, QEvent *event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

void TPanelFitxes::mousePressEvent(QMouseEvent *event) {
  premut_ = casellaEn(event->position().toPoint());
  emit mouseDownCasella(premut_, event->button(), event->globalPosition().toPoint());
}

void TPanelFitxes::mouseReleaseEvent(QMouseEvent *event) {
  const PuntCasella punt = casellaEn(event->position().toPoint());
  emit mouseUpCasella(punt, event->button(), event->globalPosition().toPoint());
  if (EsClicDeCasella(premut_, punt, event->button() == Qt::LeftButton)) emit clicCasella(punt);
  // Cleared after each release, so every click needs a fresh press on this widget.
  premut_ = {};
}
