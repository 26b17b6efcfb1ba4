/*
 * Paints the scanning row marks as an overlay that lets mouse presses through to PanelLinea. It
 * fills PanelLinea, follows its resizes, and repaints after each board layout.
 */
#include "display/TPanelLineaMarques.h"

#include <QEvent>
#include <QPainter>

#include "display/TPanelVostrimal.h"

TPanelLineaMarques::TPanelLineaMarques(const TPanelVostrimal &plafo, QWidget *panelLinea)
    : QWidget(panelLinea), plafo_(plafo) {
  setObjectName(QStringLiteral("PanelLineaMarques"));
  setAttribute(Qt::WA_TransparentForMouseEvents);  // presses belong to PanelLinea
  setGeometry(panelLinea->rect());
  panelLinea->installEventFilter(this);
  connect(&plafo, &TPanelVostrimal::layoutCalculat, this, qOverload<>(&QWidget::update));
}

void TPanelLineaMarques::paintEvent(QPaintEvent *) {
  const LayoutPlafo &layout = plafo_.layout();
  // Until the layout has placed the marks, nothing is drawn.
  if (!layout.marquesCalculades) return;
  QPainter p(this);
  // This leaves a 2-pixel margin on each side; for a width of 100, each line starts at x=2 and is
  // 96 pixels wide.
  const int w = width() - 4;
  for (const MarcaLinea &m : layout.marques) {
    if (!m.visible) continue;
    // A line at the top of the mark: a shadow over a highlight.
    p.fillRect(QRect(2, m.top, w, 1), QColor(0x80, 0x80, 0x80));
    p.fillRect(QRect(2, m.top + 1, w, 1), Qt::white);
  }
}

bool TPanelLineaMarques::eventFilter(QObject *watched, QEvent *event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}
