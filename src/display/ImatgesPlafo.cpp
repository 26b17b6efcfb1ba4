/*
 * Keeps for each cell its picture, its own size, an optional QMovie playing from an in-memory
 * buffer, and the last scaled result together with the box, pixel ratio and flags it was made for.
 * posar and posarImatge both empty the cell through buidar before filling it. perCaixa reuses the
 * cached Dibuix until any of its inputs differs, and a new GIF frame clears the cached box so that
 * the next perCaixa rescales.
 */
#include "display/ImatgesPlafo.h"

#include <algorithm>
#include <cmath>

ImatgesPlafo::ImatgesPlafo(QObject *parent) : QObject(parent) {}
ImatgesPlafo::~ImatgesPlafo() = default;

void ImatgesPlafo::buidar(int column, int row) {
  Cella &c = cella(column, row);
  // The movie goes before the buffer it reads from. Assigning a fresh Cella would replace
  // dadesAnimacio first, since it is declared first, which would free the buffer while the movie
  // still used it.
  c.animacio.reset();
  c.dadesAnimacio.reset();
  c = Cella{};
}

void ImatgesPlafo::posar(int column, int row, ImatgeCarregada &&loaded) {
  buidar(column, row);
  if (!loaded.ok) return;
  Cella &c = cella(column, row);
  c.imatge = std::move(loaded.imatge);
  c.midaPropia = loaded.midaPropia;
  c.tipus = loaded.tipus;
  if (!loaded.animacio.isEmpty()) {
    c.dadesAnimacio = std::make_unique<QBuffer>();
    c.dadesAnimacio->setData(loaded.animacio);
    c.dadesAnimacio->open(QIODevice::ReadOnly);
    c.animacio = std::make_unique<QMovie>(c.dadesAnimacio.get(), QByteArray("gif"));
    // The slot captures the column and row, not the Cella, and looks the cell up on each frame. It
    // stops at once if the animation has already been removed.
    connect(c.animacio.get(), &QMovie::frameChanged, this, [this, column, row] {
      Cella &cell = cella(column, row);
      if (!cell.animacio) return;
      cell.imatge =
          AplicarTransparencia(cell.animacio->currentImage(), TipusImatge::Gif, transparent_);
      cell.caixa = QRect();  // scale the new frame
      emit imatgeCanviada(column, row);
    });
    c.animacio->start();
  }
}

void ImatgesPlafo::posarImatge(int column, int row, const QImage &image, QSize own) {
  buidar(column, row);
  Cella &c = cella(column, row);
  c.imatge = image;
  c.midaPropia = own.isValid() ? own : image.size();
}

MidesImatges ImatgesPlafo::mides() const {
  MidesImatges out{};
  // Row and column 0 (the message-bar slots) are included; cells without a picture keep an invalid
  // size in the result.
  for (int c = 0; c <= TPlafo::kMaxGrid; ++c)
    for (int r = 0; r <= TPlafo::kMaxGrid; ++r)
      if (!cells_[c][r].imatge.isNull()) out[c][r] = cells_[c][r].midaPropia;
  return out;
}

const ImatgesPlafo::Dibuix &ImatgesPlafo::perCaixa(int column, int row, const QRect &box, qreal dpr,
                                                   bool suau, bool estirar) {
  Cella &c = cella(column, row);
  // Cache hit: the same box, pixel ratio, smoothing and stretch return the picture scaled before,
  // with no new work.
  if (c.caixa == box && c.dpr == dpr && c.suau == suau && c.estirar == estirar) return c.dibuix;
  c.caixa = box;
  c.dpr = dpr;
  c.suau = suau;
  c.estirar = estirar;
  c.dibuix = Dibuix{};
  if (c.imatge.isNull() || box.width() <= 0 || box.height() <= 0) return c.dibuix;

  const Qt::TransformationMode mode = suau ? Qt::SmoothTransformation : Qt::FastTransformation;
  QRect desti = box;
  QRect font = c.imatge.rect();
  if (!estirar) {
    // Own size, centred; what falls outside the box is cut off.
    const QSize own = c.midaPropia.isValid() ? c.midaPropia : c.imatge.size();
    // Example: box 100x80 at (0,0), own 200x100, picture kept at 100x50. Then tot = (-50, -10,
    // 200, 100) and desti = (0, 0, 100, 80). With sx = sy = 0.5, the source is (25, 5, 50, 40); at
    // dpr 2 it is scaled to 200x160.
    const QRect tot(box.left() + (box.width() - own.width()) / 2,
                    box.top() + (box.height() - own.height()) / 2, own.width(), own.height());
    desti = tot.intersected(box);
    if (desti.isEmpty()) return c.dibuix;
    const double sx = double(c.imatge.width()) / own.width();
    const double sy = double(c.imatge.height()) / own.height();
    font = QRect(int(std::floor((desti.left() - tot.left()) * sx)),
                 int(std::floor((desti.top() - tot.top()) * sy)),
                 std::max(1, int(std::lround(desti.width() * sx))),
                 std::max(1, int(std::lround(desti.height() * sy))))
               .intersected(c.imatge.rect());
  }
  const QSize device(std::max(1, int(std::lround(desti.width() * dpr))),
                     std::max(1, int(std::lround(desti.height() * dpr))));
  // The whole picture is used without a copy, and scaling is skipped when the part already has the
  // device size.
  QImage part = font == c.imatge.rect() ? c.imatge : c.imatge.copy(font);
  QImage scaled = part.size() == device ? part : part.scaled(device, Qt::IgnoreAspectRatio, mode);
  scaled.setDevicePixelRatio(dpr);
  c.dibuix = Dibuix{scaled, desti};
  return c.dibuix;
}
