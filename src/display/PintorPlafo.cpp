#include "display/PintorPlafo.h"

#include "display/ColorTColor.h"

namespace PintorPlafo {

void pintarCasella(QPainter &p, const CasellaLayout &cl, const TCasella &cell,
                   ImatgesPlafo &imatges, const MesuraCaptionsQt &captions, int column, int row,
                   const OpcionsVisualitzacio &o, qreal dpr) {
  if (cl.marc.visible) {
    const QRect r = cl.marc.rect.qrect();
    if (r.width() > 0 && r.height() > 0) {
      p.fillRect(r, ColorTColor::aQColor(cl.colorMarc));
      const int g = o.GruixMarc;
      const QRect inside = r.adjusted(g, g, -g, -g);
      if (inside.width() > 0 && inside.height() > 0)
        p.fillRect(inside, ColorTColor::aQColor(cl.colorFons));
    }
  }
  if (cl.caption.visible && !cl.textCaption.isEmpty()) {
    const QRect r = cl.caption.rect.qrect();
    if (r.width() > 0 && r.height() > 0)
      captions.pintar(p, column, row, cl.textCaption, r, cl.captionCentrat, o.WordWrap,
                      ColorTColor::aQColor(cell.Font.color));
  }
  if (cl.imatge.visible && imatges.te(column, row)) {
    const ImatgesPlafo::Dibuix &d = imatges.perCaixa(column, row, cl.imatge.rect.qrect(), dpr,
                                                     o.BMPiPNGMesQualitat, o.AdaptarImatges);
    if (!d.imatge.isNull()) p.drawImage(d.desti.topLeft(), d.imatge);
  }
}

namespace {

// A panel's lowered edge, one pixel wide, under the cells.
void vora(QPainter &p, const QRect &panel) {
  const QColor shadow(0xA0, 0xA0, 0xA0);
  p.fillRect(QRect(panel.left(), panel.top(), panel.width(), 1), shadow);
  p.fillRect(QRect(panel.left(), panel.top(), 1, panel.height()), shadow);
  p.fillRect(QRect(panel.left(), panel.bottom(), panel.width(), 1), Qt::white);
  p.fillRect(QRect(panel.right(), panel.top(), 1, panel.height()), Qt::white);
}

}  // namespace

void pintarPlafo(QPainter &p, const QRect &panel, const LayoutPlafo &layout, const TPlafo &plafo,
                 ImatgesPlafo &imatges, const MesuraCaptionsQt &captions,
                 const OpcionsVisualitzacio &o, qreal dpr) {
  p.fillRect(panel, ColorTColor::aQColor(layout.colorPlafo));
  vora(p, panel);
  const QRect clip = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : panel;
  for (int c = 1; c <= plafo.Columns && c <= TPlafo::kMaxGrid; ++c) {
    for (int r = 1; r <= plafo.Rows && r <= TPlafo::kMaxGrid; ++r) {
      const CasellaLayout &cl = layout.caselles[c][r];
      if (!cl.marc.rect.qrect()
               .united(cl.caption.rect.qrect())
               .united(cl.imatge.rect.qrect())
               .intersects(clip))
        continue;
      pintarCasella(p, cl, plafo.casella(c, r), imatges, captions, c, r, o, dpr);
    }
  }
}

void pintarFitxes(QPainter &p, const QRect &panel, const LayoutPlafo &layout, const TPlafo &plafo,
                  ImatgesPlafo &imatges, const MesuraCaptionsQt &captions,
                  const OpcionsVisualitzacio &o, qreal dpr) {
  p.fillRect(panel, ColorTColor::aQColor(o.ColorFons));
  vora(p, panel);
  for (int c = 1; c <= TPlafo::kMaxGrid; ++c)
    pintarCasella(p, layout.caselles[c][0], plafo.casella(c, 0), imatges, captions, c, 0, o, dpr);
}

}  // namespace PintorPlafo
