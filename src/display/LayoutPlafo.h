#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

#include "board/TPlafo.h"
#include "display/OpcionsVisualitzacio.h"

class MesuraCaptions;

// A control's place: left, top, width and height as the layout sets them. Width and height may
// come out zero or negative on a panel too small for its grid; such an element draws nothing.
struct RectLayout {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const RectLayout &) const = default;
  QRect qrect() const { return QRect(left, top, width, height); }
  bool conte(QPoint p) const {
    return width > 0 && height > 0 && p.x() >= left && p.x() < left + width && p.y() >= top &&
           p.y() < top + height;
  }
};

struct ElementLayout {
  RectLayout rect;
  bool visible = false;
};

// One cell: its frame, caption and picture. Rows 1..21 are in the board panel's coordinates,
// row 0 (the message bar's symbol slots) in the message bar's.
struct CasellaLayout {
  ElementLayout marc;
  ElementLayout caption;
  ElementLayout imatge;
  bool captionCentrat = false;
  QString textCaption;  // what the caption shows (a message-bar slot keeps a blank when empty)
  int colorMarc = 0;    // frame line, 0x00BBGGRR
  int colorFons = 0;    // frame brush, 0x00BBGGRR
};

// One scanning row mark of `PanelLinea`.
struct MarcaLinea {
  int top = 0;
  bool visible = false;
};

// Picture sizes per cell [column][row]; an empty size means the cell shows no picture.
using MidesImatges = std::array<std::array<QSize, TPlafo::kMaxGrid + 1>, TPlafo::kMaxGrid + 1>;

// What the layout reads.
struct EntradaLayout {
  const TPlafo *plafo = nullptr;
  const MidesImatges *midesImatges = nullptr;  // null: no cell shows a picture
  OpcionsVisualitzacio opcions;
  // The board panel's client size with the message bar at height 0 (when the bar is shown the
  // layout takes one row of this height for it).
  QSize client;
  bool barraMissatgesVisible = false;
  int NumFitxes = 0;  // symbols now in the message bar
  int NumMarcs = 0;   // slots whose frame is shown (at least NumFitxes; erased ones keep it)
  bool barraBotonsVisible = false;
  int alcadaBarraBotons = 0;
  bool escaneigAutomatic = false;  // the row marks are placed only while scanning runs
  // Mark 0 as the last layout left it: it keeps its place until a mark is placed there.
  MarcaLinea marcaZero;
};

// What the layout computes: every rectangle of the board and the message bar.
struct LayoutPlafo {
  static constexpr int kN = TPlafo::kMaxGrid + 1;

  int AmpladaCasella = 0;
  int AlcadaCasella = 0;
  int AmpladaFitxaMissatge = 0;
  // The message bar's height when the layout set it, else -1 (left as it was).
  int alcadaBarraMissatges = -1;
  // [column][row], columns 1..21, rows 0..21; column 0 unused.
  std::array<std::array<CasellaLayout, kN>, kN> caselles{};
  // The right and bottom edge of each cell's frame, for the mouse locator.
  std::array<std::array<QPoint, kN>, kN> VoresCasella{};
  int colorPlafo = 0;  // board panel background, 0x00BBGGRR
  // Scanning row marks; only meaningful when `marquesCalculades`.
  std::array<MarcaLinea, kN> marques{};
  bool marquesCalculades = false;

  const CasellaLayout &casella(int column, int row) const { return caselles[column][row]; }
};

// The integer nearest to num / den, a half going to the even integer (den > 0).
int ArrodonirAParell(long long num, long long den);

// Keeps a picture of `own` size in proportion inside `box`: the box shrinks to the picture's
// shape and is centred in the space it had. A missing picture (or a box without height) makes
// the box a square of its shorter side.
RectLayout Proporcionar(const RectLayout &box, QSize own);

// Lays the board out: divides the panel into equal cells, gives the message bar the height of
// one row, places frames, captions and pictures with fixed margins, keeps pictures in
// proportion when asked, centres captions of cells without picture, records the cell edges,
// and places the scanning row marks. Needs no widget.
LayoutPlafo CalcularGrandariaPlafons(const EntradaLayout &in, const MesuraCaptions &mesura);

// Which element of which cell a point of the board panel (rows >= 1) or of the message bar
// (row 0, `barra` true) falls on; the picture lies over the caption, the caption over the frame.
enum class ElementCasella { Cap, Marc, Caption, Imatge };
struct PuntCasella {
  int columna = 0;
  int fila = 0;
  ElementCasella element = ElementCasella::Cap;
  bool operator==(const PuntCasella &) const = default;
};
PuntCasella CasellaEnPunt(const LayoutPlafo &layout, int columns, int rows, QPoint p, bool barra);

// A plain click chooses a cell when the left button went down and up on the same caption or
// picture; a press on the frame alone belongs to the mouse modes.
inline bool EsClicDeCasella(const PuntCasella &premut, const PuntCasella &deixat,
                            bool botoEsquerre) {
  const bool clicable =
      deixat.element == ElementCasella::Caption || deixat.element == ElementCasella::Imatge;
  return botoEsquerre && clicable && deixat == premut;
}

// The edge search of the mouse locator: the first column whose right edge (`VoresCasella`)
// exceeds x, the first row whose bottom edge exceeds y, with y already relative to the board.
// Column 0 when x is past every column (and then row 0); row 0 when y is below every row.
QPoint CasellaPerVores(const LayoutPlafo &layout, int columns, int rows, QPoint p);
