// Checks a screenshot of the running program against the board layout: every cell's frame
// where the layout puts it, in the cell's colour; nothing but background inside a frame except
// in the caption's and the picture's rectangles; each loaded picture inside its box.
// Usage: display_layout_check SCREENSHOT BOARD WINDOW_X WINDOW_Y WINDOW_WIDTH WINDOW_HEIGHT
//        [SLOTS [SLOTS_BOARD]]
// SLOTS: the cells the message bar must show as its symbols, each with its frame and its
// picture: a count n (the first n cells) or a list of cell numbers ("7,9"); "0" or none: the
// bar is empty. The cells are SLOTS_BOARD's when given (a message chosen on another board).
// Prints where the board panel is, where each cell's picture is on the screen and the size of
// each cell's frame.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>

#include "board/BoardFile.h"
#include "board/FileNames.h"
#include "board/FitxerIniPla.h"
#include "display/CarregarImatge.h"
#include "display/ColorTColor.h"
#include "display/LayoutPlafo.h"
#include "display/MesuraCaptionsQt.h"
#include "display/ReglesOpcions.h"
#include "menus/MenuItemTable.h"

namespace {

int failures = 0;
int checks = 0;

void expect(bool ok, const char *what, int c, int r, int x, int y) {
  ++checks;
  if (ok) return;
  if (++failures <= 25) std::printf("FAIL cell %d,%d: %s at %d,%d\n", c, r, what, x, y);
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 7 || argc > 9) {
    std::fprintf(stderr, "usage: display_layout_check SHOT BOARD X Y W H [SLOTS [SLOTS_BOARD]]\n");
    return 64;
  }
  const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const QString boardPath = QString::fromLocal8Bit(argv[2]);
  const QRect window(atoi(argv[3]), atoi(argv[4]), atoi(argv[5]), atoi(argv[6]));
  QList<int> symbolCells;
  if (argc >= 8) {
    const QString chosen = QString::fromLocal8Bit(argv[7]);
    if (chosen.contains(u',')) {
      for (const QString &n : chosen.split(u',', Qt::SkipEmptyParts)) symbolCells << n.toInt();
    } else {
      for (int n = 1; n <= chosen.toInt(); ++n) symbolCells << n;
    }
  }
  const int symbols = int(symbolCells.size());
  const QString slotsBoardPath = argc == 9 ? QString::fromLocal8Bit(argv[8]) : boardPath;
  TPlafo plafo;
  TPlafo slotsPlafo;
  FitxerIniPla file;
  if (shot.isNull() ||
      BoardFile::LlegirPla(plafo, file, boardPath) != BoardFile::ReadResult::Read ||
      BoardFile::LlegirPla(slotsPlafo, file, slotsBoardPath) != BoardFile::ReadResult::Read) {
    std::fprintf(stderr, "cannot read the screenshot or the boards\n");
    return 2;
  }

  // The program's menu as it starts without a configuration, with the board's own options.
  OpcionsVisualitzacio o;
  for (const ItemOpcio &item : ReglesOpcions::items())
    o.*item.camp = MenuItemTable::find(item.nom)->checked;
  o.CentrarCaptions = plafo.CenterCaptions;
  o.WordWrap = plafo.WordWrap;
  const QColor fons = ColorTColor::aQColor(o.ColorFons);

  // Cell (1, 1)'s frame starts `SeparacioCaselles` from the board panel's corner: find the
  // first row with a long run of its colour.
  const QRgb first = ColorTColor::aQColor(plafo.casella(1, 1).FrameCellColor).rgb();
  QPoint panel(-1, -1);
  for (int y = window.top(); y <= window.bottom() && panel.x() < 0; ++y) {
    int run = 0;
    for (int x = window.left(); x <= window.right(); ++x) {
      run = shot.pixel(x, y) == first ? run + 1 : 0;
      if (run == 20) {
        panel = QPoint(x - 19 - o.SeparacioCaselles, y - o.SeparacioCaselles);
        break;
      }
    }
  }
  if (panel.x() < 0) {
    std::printf("FAIL: the first cell's frame is nowhere on the screen\n");
    return 1;
  }

  // Each picture's own size, as the program measures it.
  auto midaImatge = [](TCasella &cell, const QString &folder) {
    if (cell.Picture.isEmpty()) return QSize();
    const ImatgeCarregada loaded = CarregarImatge(FileNames::resolve(cell.Picture, folder), {});
    cell.TeImatge = loaded.ok;
    return loaded.ok ? loaded.midaPropia : QSize();
  };
  MidesImatges mides{};
  const QString folder = QFileInfo(boardPath).absolutePath();
  for (int c = 1; c <= plafo.Columns; ++c)
    for (int r = 1; r <= plafo.Rows; ++r) mides[c][r] = midaImatge(plafo.casella(c, r), folder);
  // The symbols the message bar should hold: copies of the chosen cells.
  const QString slotsFolder = QFileInfo(slotsBoardPath).absolutePath();
  for (int n = 1; n <= symbols; ++n) {
    TCasella cell = slotsPlafo.casellaNumero(symbolCells[n - 1]);
    TCasella &slot = plafo.casella(n, 0);
    slot.Caption = cell.Caption;
    slot.FrameCellColor = cell.FrameCellColor;
    slot.Font = cell.Font;
    mides[n][0] = midaImatge(cell, slotsFolder);
  }
  EntradaLayout in;
  in.plafo = &plafo;
  in.midesImatges = &mides;
  in.opcions = o;
  in.barraMissatgesVisible = plafo.ShowMessageBar;
  in.NumFitxes = symbols;
  in.client = QSize(window.right() + 1 - panel.x(), window.bottom() + 1 - panel.y());
  MesuraCaptionsQt mesura(plafo);
  const LayoutPlafo l = CalcularGrandariaPlafons(in, mesura);
  std::printf("board panel at %d,%d, %d x %d; cells %d x %d\n", panel.x(), panel.y(),
              in.client.width(), in.client.height(), l.AmpladaCasella, l.AlcadaCasella);

  auto px = [&](int x, int y) { return shot.pixelColor(panel.x() + x, panel.y() + y); };
  for (int c = 1; c <= plafo.Columns; ++c) {
    for (int r = 1; r <= plafo.Rows; ++r) {
      const CasellaLayout &cl = l.caselles[c][r];
      const TCasella &cell = plafo.casella(c, r);
      const RectLayout f = cl.marc.rect;
      const QColor frame = ColorTColor::aQColor(cl.colorMarc);
      const int g = o.GruixMarc;
      // The frame line: every pixel of its width, at the middle of each side.
      for (int k = 0; k < g; ++k) {
        expect(px(f.left + k, f.top + f.height / 2) == frame, "left frame line", c, r, f.left + k,
               f.top + f.height / 2);
        expect(px(f.left + f.width - 1 - k, f.top + f.height / 2) == frame, "right frame line", c,
               r, f.left + f.width - 1 - k, f.top + f.height / 2);
        expect(px(f.left + f.width / 2, f.top + k) == frame, "top frame line", c, r,
               f.left + f.width / 2, f.top + k);
        expect(px(f.left + f.width / 2, f.top + f.height - 1 - k) == frame, "bottom frame line", c,
               r, f.left + f.width / 2, f.top + f.height - 1 - k);
      }
      // Outside the frame: the gap to the next cell is background.
      expect(px(f.left - 1, f.top + f.height / 2) != frame || c > 1, "gap left of frame", c, r,
             f.left - 1, f.top + f.height / 2);
      // Inside: only the caption and the picture draw.
      const QRect caption = cl.caption.visible ? cl.caption.rect.qrect() : QRect();
      const QRect box = cl.imatge.visible ? cl.imatge.rect.qrect() : QRect();
      int drawn = 0;
      for (int y = f.top + g; y < f.top + f.height - g; ++y) {
        for (int x = f.left + g; x < f.left + f.width - g; ++x) {
          const bool inCaption = caption.contains(x, y);
          const bool inBox = box.contains(x, y);
          const QColor p = px(x, y);
          if (inBox && p != fons) ++drawn;
          // A dwell's or a hold's progress line runs just inside the widest frame, in the
          // scanning colour (red unless configured).
          const int anell = std::max(g, 4) + 3;
          const bool inRing = x < f.left + anell || y < f.top + anell ||
                              x >= f.left + f.width - anell || y >= f.top + f.height - anell;
          if (inRing && p == QColor(255, 0, 0)) continue;
          if (!inCaption && !inBox)
            expect(p == fons, "stray pixel outside caption and picture", c, r, x, y);
        }
      }
      if (cell.TeImatge && cell.visible())
        expect(drawn * 20 > box.width() * box.height(), "picture missing from its box", c, r,
               box.x(), box.y());
    }
  }
  // The message bar: one row high, at the bottom of the window (the board panel above it keeps
  // what the division into rows leaves over); empty, or holding the first cells.
  if (plafo.ShowMessageBar) {
    const int top = in.client.height() - l.alcadaBarraMissatges;
    auto bar = [&](int x, int y) { return px(x, top + y); };
    if (symbols == 0) {
      for (int x = 2; x < in.client.width() - 2; x += 7)
        expect(bar(x, l.AlcadaCasella / 2) == fons, "message bar not empty", 0, 0, x,
               top + l.AlcadaCasella / 2);
    }
    for (int n = 1; n <= symbols; ++n) {
      const CasellaLayout &s = l.caselles[n][0];
      const RectLayout f = s.marc.rect;
      const QColor frame = ColorTColor::aQColor(s.colorMarc);
      for (int k = 0; k < o.GruixMarc; ++k) {
        expect(bar(f.left + k, f.top + f.height / 2) == frame, "slot's left frame line", n, 0,
               f.left + k, top + f.top + f.height / 2);
        expect(bar(f.left + f.width / 2, f.top + f.height - 1 - k) == frame,
               "slot's bottom frame line", n, 0, f.left + f.width / 2,
               top + f.top + f.height - 1 - k);
      }
      const QRect box = s.imatge.rect.qrect();
      int drawn = 0;
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) drawn += bar(x, y) != fons;
      expect(drawn * 20 > box.width() * box.height(), "slot's picture missing", n, 0, box.x(),
             top + box.y());
    }
  }
  for (int r = 1; r <= plafo.Rows; ++r)
    for (int c = 1; c <= plafo.Columns; ++c) {
      const QPoint centre = l.caselles[c][r].imatge.rect.qrect().center() + panel;
      std::printf("cell %d,%d picture at %d %d\n", c, r, centre.x(), centre.y());
      const QRect frame = l.caselles[c][r].marc.rect.qrect();
      std::printf("cell %d,%d frame %d x %d\n", c, r, frame.width(), frame.height());
      const QPoint middle = frame.topLeft() + panel + QPoint(frame.width() / 2, frame.height() / 2);
      std::printf("cell %d,%d frame centre at %d %d\n", c, r, middle.x(), middle.y());
    }
  std::printf("%d checks, %d failed\n", checks, failures);
  return failures == 0 ? 0 : 1;
}
