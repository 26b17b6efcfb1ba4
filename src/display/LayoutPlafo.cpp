#include "display/LayoutPlafo.h"

#include <algorithm>

#include "display/MesuraCaptions.h"

int ArrodonirAParell(long long num, long long den) {
  const bool negative = (num < 0) != (den < 0);
  if (num < 0) num = -num;
  if (den < 0) den = -den;
  long long q = num / den;
  const long long twiceRest = 2 * (num % den);
  if (twiceRest > den || (twiceRest == den && (q % 2) == 1)) ++q;
  return static_cast<int>(negative ? -q : q);
}

RectLayout Proporcionar(const RectLayout &box, QSize own) {
  RectLayout out = box;
  const int bw = box.width, bh = box.height;
  const int pw = own.width(), ph = own.height();
  if (pw < 1 || ph < 1 || bh < 1) {
    const int side = std::min(bw, bh);
    out.left += (bw - side) / 2;
    out.top += (bh - side) / 2;
    out.width = side;
    out.height = side;
  } else if (static_cast<long long>(bw) * ph >= static_cast<long long>(pw) * bh) {
    // bw / bh >= pw / ph: the box is wider than the picture; the height rules.
    const int width = ArrodonirAParell(static_cast<long long>(pw) * bh, ph);
    out.left += (bw - width) / 2;
    out.width = width;
  } else {
    const int height = ArrodonirAParell(static_cast<long long>(ph) * bw, pw);
    out.top += (bh - height) / 2;
    out.height = height;
  }
  return out;
}

namespace {

QSize midaImatge(const EntradaLayout &in, int column, int row) {
  return in.midesImatges ? (*in.midesImatges)[column][row] : QSize();
}

}  // namespace

LayoutPlafo CalcularGrandariaPlafons(const EntradaLayout &in, const MesuraCaptions &mesura) {
  LayoutPlafo out;
  const TPlafo &plafo = *in.plafo;
  const OpcionsVisualitzacio &o = in.opcions;
  const int sep = o.SeparacioCaselles;
  const int gruix = o.GruixMarc;
  const int marge = o.MargeCasella();
  const int columns = std::clamp(plafo.Columns, 1, TPlafo::kMaxGrid);
  const int rows = std::clamp(plafo.Rows, 1, TPlafo::kMaxGrid);
  const int maxFitxes = std::clamp(o.MaxFitxes, 1, TPlafo::kMaxGrid);
  const int numFitxes = std::clamp(in.NumFitxes, 0, maxFitxes);
  const int fons = o.ColorFons;

  // 1.
  out.AmpladaFitxaMissatge = in.client.width() / maxFitxes;
  const int afm = out.AmpladaFitxaMissatge;

  // 2. Every element starts hidden (the value-initialised layout). 3. Fonts and word wrap are
  // the measurer's: it measures each caption with its cell's font.

  // 4.
  out.AmpladaCasella = in.client.width() / columns;
  const int aw = out.AmpladaCasella;

  // 5. The message bar is exactly one row high.
  if (in.barraMissatgesVisible) {
    out.AlcadaCasella = in.client.height() / (rows + 1);
    out.alcadaBarraMissatges = out.AlcadaCasella;
  } else {
    out.AlcadaCasella = in.client.height() / rows;
  }
  const int ac = out.AlcadaCasella;

  // 6. Frames of the symbols now in the message bar, and of erased ones not yet overwritten.
  const int numMarcs = std::clamp(in.NumMarcs, numFitxes, maxFitxes);
  for (int i = 0; i < numMarcs; ++i) {
    CasellaLayout &slot = out.caselles[i + 1][0];
    slot.marc.rect = {sep + i * afm, 1, afm - 2 * sep, ac - 2 * sep};
    slot.marc.visible = true;
    slot.colorMarc = plafo.casella(i + 1, 0).FrameCellColor;
    slot.colorFons = fons;
  }

  // 7. Every cell of the grid, and the message-bar slot of each column.
  for (int i = 0; i < columns; ++i) {
    const int c = i + 1;
    for (int r = 0; r <= rows; ++r) {
      const TCasella &cell = plafo.casella(c, r);
      CasellaLayout &cl = out.caselles[c][r];

      // 7.1 Frame.
      if (r >= 1) {
        cl.marc.rect = {sep + i * aw, sep + (r - 1) * ac, aw - 2 * sep, ac - 2 * sep};
        cl.marc.visible = true;
        out.VoresCasella[c][r] =
            QPoint(cl.marc.rect.left + cl.marc.rect.width, cl.marc.rect.top + cl.marc.rect.height);
        cl.colorMarc = o.NoMostrarMarcs ? 0xFFFFFF : cell.FrameCellColor;
        cl.colorFons = o.ColorFonsCasellaMateixQueElMarc ? cl.colorMarc : fons;
      }

      // 7.2 Caption (one margin on the right, not two).
      RectLayout caption;
      if (r >= 1)
        caption = {i * aw + marge, (r - 1) * ac + marge, aw - marge, 0};
      else
        caption = {sep + i * afm, marge, afm - 2 * sep, 0};

      // 7.3
      cl.captionCentrat = o.CentrarCaptions;
      cl.textCaption = cell.Caption;
      const bool captionBuit = cell.Caption.isEmpty();
      cl.caption.visible = !captionBuit;

      // 7.4 Inside the frame line; a caption without picture is centred in the cell.
      caption.left += gruix;
      caption.width -= 2 * gruix;
      caption.height =
          captionBuit ? 0 : mesura.alcada(c, r, cell.Caption, caption.width, o.WordWrap);
      if (!cell.Picture.isEmpty() || captionBuit)
        caption.top += gruix;
      else
        caption.top += ArrodonirAParell(ac - marge - caption.height, 2);
      cl.caption.rect = caption;

      // 7.5 Picture box under the caption.
      RectLayout box;
      box.top = caption.top + caption.height;
      if (r >= 1) {
        box.left = i * aw + marge;
        box.width = aw - 2 * marge;
      } else {
        box.left = sep + i * afm;
        box.width = afm - 2 * sep;
      }
      box.height = ac - 2 * marge - caption.height;
      box.left += gruix;
      box.width -= 2 * gruix;
      box.height -= 2 * gruix;

      // 7.6
      if (o.ImatgeProporcional) box = Proporcionar(box, midaImatge(in, c, r));

      // 7.7 How the picture is drawn into its box is the painter's; the control is shown.
      cl.imatge.rect = box;
      cl.imatge.visible = true;

      // 7.8 A hidden cell keeps its frame only.
      if (r >= 1 && !cell.visible()) {
        cl.imatge.visible = false;
        cl.caption.visible = false;
      }
    }
  }

  // 8. The board panel's colour.
  if (o.ColorFonsPlafoIgualQueEl1rMarc)
    out.colorPlafo = o.NoMostrarMarcs ? 0xFFFFFF : plafo.casella(1, 1).FrameCellColor;
  else
    out.colorPlafo = fons;

  // 9. Alignment of every message-bar caption.
  for (int c = 1; c <= TPlafo::kMaxGrid; ++c) out.caselles[c][0].captionCentrat = o.CentrarCaptions;

  // 10. The message-bar slots; an empty caption keeps one line's height.
  int alcadaPrimerCaption = 0;
  for (int i = 0; i < maxFitxes; ++i) {
    const int c = i + 1;
    CasellaLayout &slot = out.caselles[c][0];
    const TCasella &cell = plafo.casella(c, 0);
    slot.textCaption = cell.Caption.isEmpty() ? QStringLiteral(" ") : cell.Caption;
    RectLayout caption{sep + i * afm, marge, afm - 2 * sep, 0};
    caption.height = mesura.alcada(c, 0, slot.textCaption, caption.width, o.WordWrap);
    if (i == 0) alcadaPrimerCaption = caption.height;
    slot.caption.rect = caption;
    slot.caption.visible = true;
    RectLayout box{caption.left, caption.height + marge, caption.width,
                   ac - 2 * marge - alcadaPrimerCaption};
    if (o.ImatgeProporcional) box = Proporcionar(box, midaImatge(in, c, 0));
    slot.imatge.rect = box;
    slot.imatge.visible = true;
  }

  // 11. Scanning row marks on the boundaries between rows, in PanelLinea's coordinates. Marks
  // 1.. start hidden at the top; mark 0 stays as it was until it is placed.
  if (in.escaneigAutomatic) {
    out.marquesCalculades = true;
    out.marques[0] = in.marcaZero;
    int next = 0;
    int top = 0;
    if (in.barraBotonsVisible) {
      out.marques[0] = {in.alcadaBarraBotons, true};
      top = in.alcadaBarraBotons;
      next = 1;
    }
    const int placed = rows - 1 + (in.barraMissatgesVisible ? 1 : 0);
    for (int k = 0; k < placed && next < LayoutPlafo::kN; ++k, ++next) {
      top += ac;
      out.marques[next] = {top, true};
    }
  }

  // 12. The text box of the message bar is placed by its owner from the bar's height.

  // 13. Captions below the pictures; captions or pictures hidden altogether. A caption that
  // was centred in a cell without picture stays centred.
  for (int c = 1; c < LayoutPlafo::kN; ++c) {
    for (int r = 0; r < LayoutPlafo::kN; ++r) {
      CasellaLayout &cl = out.caselles[c][r];
      if (o.CaptionsASota) {
        const bool centrat = r >= 1 && plafo.casella(c, r).Picture.isEmpty() &&
                             !plafo.casella(c, r).Caption.isEmpty();
        if (!centrat) {
          const int base = r >= 1 ? (r - 1) * ac + gruix : 0;
          cl.imatge.rect.top = base + marge;
          cl.caption.rect.top = base + cl.imatge.rect.height + marge;
        }
      }
      if (o.NoMostrarCaptions) cl.caption.visible = false;
      if (o.NoMostrarPictogrames) cl.imatge.visible = false;
    }
  }
  return out;
}

PuntCasella CasellaEnPunt(const LayoutPlafo &layout, int columns, int rows, QPoint p, bool barra) {
  const int lastColumn = barra ? TPlafo::kMaxGrid : std::clamp(columns, 1, TPlafo::kMaxGrid);
  const int firstRow = barra ? 0 : 1;
  const int lastRow = barra ? 0 : std::clamp(rows, 1, TPlafo::kMaxGrid);
  for (ElementCasella element :
       {ElementCasella::Imatge, ElementCasella::Caption, ElementCasella::Marc}) {
    for (int c = lastColumn; c >= 1; --c) {
      for (int r = lastRow; r >= firstRow; --r) {
        const CasellaLayout &cl = layout.caselles[c][r];
        const ElementLayout &e = element == ElementCasella::Imatge    ? cl.imatge
                                 : element == ElementCasella::Caption ? cl.caption
                                                                      : cl.marc;
        if (e.visible && e.rect.conte(p)) return {c, r, element};
      }
    }
  }
  return {};
}

QPoint CasellaPerVores(const LayoutPlafo &layout, int columns, int rows, QPoint p) {
  columns = std::clamp(columns, 1, TPlafo::kMaxGrid);
  rows = std::clamp(rows, 1, TPlafo::kMaxGrid);
  int column = 0;
  for (int c = 1; c <= columns; ++c) {
    if (layout.VoresCasella[c][1].x() > p.x()) {
      column = c;
      break;
    }
  }
  if (column == 0) return {0, 0};
  for (int r = 1; r <= rows; ++r) {
    if (layout.VoresCasella[1][r].y() > p.y()) return {column, r};
  }
  return {column, 0};
}
