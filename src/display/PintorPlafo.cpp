/*
 * Paints the board panel and the message bar from a LayoutPlafo. Each cell is drawn as a filled
 * frame, then its caption, then its picture, and optionally the frame line again on top.
 * pintarPlafo fills the panel with the layout's colour and draws the lowered edge. It skips cells
 * outside the clip, and for cells that MarcsEscaneig marks it paints a modified copy of the layout
 * entry. pintarFitxes paints row 0 of every column over the background colour.
 */
#include "display/PintorPlafo.h"

#include "display/ColorTColor.h"

namespace PintorPlafo {

namespace {

// With ambFons, the whole rectangle is filled with the line colour and the part inset by gruix
// with the brush colour, which leaves a line gruix wide. Without it, only four bands are drawn, so
// whatever was painted inside stays visible.
void pintarMarc(QPainter &p, const CasellaLayout &cl, int gruix, bool ambFons) {
  const QRect r = cl.marc.rect.qrect();
  // A hidden frame, or a frame with an empty rectangle, draws nothing.
  if (!cl.marc.visible || r.width() <= 0 || r.height() <= 0) return;
  const QColor line = ColorTColor::aQColor(cl.colorMarc);
  const QRect inside = r.adjusted(gruix, gruix, -gruix, -gruix);
  if (ambFons) {
    p.fillRect(r, line);
    // When gruix is at least half the width or the height, the inside is empty and the whole frame
    // stays in the line colour. Example: 10 x 10 with gruix 5 gives a 0 x 0 inside.
    if (inside.width() > 0 && inside.height() > 0)
      p.fillRect(inside, ColorTColor::aQColor(cl.colorFons));
    return;
  }
  // The line alone, as four bands.
  p.fillRect(QRect(r.left(), r.top(), r.width(), gruix), line);
  p.fillRect(QRect(r.left(), r.bottom() - gruix + 1, r.width(), gruix), line);
  p.fillRect(QRect(r.left(), r.top(), gruix, r.height()), line);
  p.fillRect(QRect(r.right() - gruix + 1, r.top(), gruix, r.height()), line);
}

// A panel's lowered edge, one pixel wide, under the cells.
void vora(QPainter &p, const QRect &panel) {
  const QColor shadow(0xA0, 0xA0, 0xA0);
  p.fillRect(QRect(panel.left(), panel.top(), panel.width(), 1), shadow);
  p.fillRect(QRect(panel.left(), panel.top(), 1, panel.height()), shadow);
  p.fillRect(QRect(panel.left(), panel.bottom(), panel.width(), 1), Qt::white);
  p.fillRect(QRect(panel.right(), panel.top(), 1, panel.height()), Qt::white);
}

// One cell with the given frame line width; with `liniaDamunt` the line is drawn again over the
// caption and the picture.
void pintar(QPainter &p, const CasellaLayout &cl, const TCasella &cell, ImatgesPlafo &imatges,
            const MesuraCaptionsQt &captions, int column, int row, int gruix, bool liniaDamunt,
            const OpcionsVisualitzacio &o, qreal dpr) {
  pintarMarc(p, cl, gruix, true);
  if (cl.caption.visible && !cl.textCaption.isEmpty()) {
    const QRect r = cl.caption.rect.qrect();
    if (r.width() > 0 && r.height() > 0)
      captions.pintar(p, column, row, cl.textCaption, r, cl.captionCentrat, o.WordWrap,
                      ColorTColor::aQColor(cell.Font.color));
  }
  // A picture is drawn only when ImatgesPlafo holds one for the cell. perCaixa returns the
  // prepared image and its destination, and the image is drawn unscaled at the destination's
  // top-left.
  if (cl.imatge.visible && imatges.te(column, row)) {
    const ImatgesPlafo::Dibuix &d = imatges.perCaixa(column, row, cl.imatge.rect.qrect(), dpr,
                                                     o.BMPiPNGMesQualitat, o.AdaptarImatges);
    if (!d.imatge.isNull()) p.drawImage(d.desti.topLeft(), d.imatge);
  }
  // This second pass draws only the line, over the caption and the picture.
  if (liniaDamunt) pintarMarc(p, cl, gruix, false);
}

}  // namespace

void pintarCasella(QPainter &p, const CasellaLayout &cl, const TCasella &cell,
                   ImatgesPlafo &imatges, const MesuraCaptionsQt &captions, int column, int row,
                   const OpcionsVisualitzacio &o, qreal dpr) {
  // A message-bar slot's caption and picture reach its frame's edge: the line is drawn over
  // them, so that it stays whole. In the board's cells they stay inside the line.
  pintar(p, cl, cell, imatges, captions, column, row, o.GruixMarc, row == 0, o, dpr);
}

void pintarPlafo(QPainter &p, const QRect &panel, const LayoutPlafo &layout, const TPlafo &plafo,
                 ImatgesPlafo &imatges, const MesuraCaptionsQt &captions,
                 const OpcionsVisualitzacio &o, qreal dpr, const MarcsEscaneig *marcs) {
  p.fillRect(panel, ColorTColor::aQColor(layout.colorPlafo));
  vora(p, panel);
  // With no clip region, the whole panel counts as the area to repaint.
  const QRect clip = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : panel;
  // The loops stop at the board's own size and never pass kMaxGrid.
  for (int c = 1; c <= plafo.Columns && c <= TPlafo::kMaxGrid; ++c) {
    for (int r = 1; r <= plafo.Rows && r <= TPlafo::kMaxGrid; ++r) {
      const CasellaLayout &cl = layout.caselles[c][r];
      // A cell is skipped when the union of its frame, caption and picture rectangles misses the
      // area to repaint.
      if (!cl.marc.rect.qrect()
               .united(cl.caption.rect.qrect())
               .united(cl.imatge.rect.qrect())
               .intersects(clip))
        continue;
      const TCasella &cell = plafo.casella(c, r);
      const bool ressaltat = marcs && marcs->marcRessaltat(c, r);
      const bool amagada = marcs && marcs->casellaAmagada(c, r);
      if (!ressaltat && !amagada) {
        pintar(p, cl, cell, imatges, captions, c, r, o.GruixMarc, false, o, dpr);
        continue;
      }
      // A copy is changed so that the layout passed in stays untouched.
      CasellaLayout look = cl;
      if (ressaltat) look.colorMarc = o.ColorMarcEscaneig;
      if (amagada) {
        look.caption.visible = false;
        look.imatge.visible = false;
      }
      // The scanning line is wider than the gap around the picture: drawn last, it stays whole.
      pintar(p, look, cell, imatges, captions, c, r, ressaltat ? o.GruixMarcEscaneig : o.GruixMarc,
             ressaltat, o, dpr);
    }
  }
}

void pintarFitxes(QPainter &p, const QRect &panel, const LayoutPlafo &layout, const TPlafo &plafo,
                  ImatgesPlafo &imatges, const MesuraCaptionsQt &captions,
                  const OpcionsVisualitzacio &o, qreal dpr) {
  p.fillRect(panel, ColorTColor::aQColor(o.ColorFons));
  vora(p, panel);
  // All kMaxGrid columns are visited. Slots past MaxFitxes have every element hidden by
  // CalcularGrandariaPlafons, so they draw nothing.
  for (int c = 1; c <= TPlafo::kMaxGrid; ++c)
    pintarCasella(p, layout.caselles[c][0], plafo.casella(c, 0), imatges, captions, c, 0, o, dpr);
}

}  // namespace PintorPlafo
