#pragma once

#include <QBuffer>
#include <QImage>
#include <QMovie>
#include <QObject>
#include <QRect>
#include <array>
#include <memory>

#include "board/TPlafo.h"
#include "display/CarregarImatge.h"
#include "display/LayoutPlafo.h"

// The picture each cell shows, for rows 1..21 of the board and row 0 (the message-bar slots).
// Each picture is scaled once for the box it is shown in and kept until the box changes.
// Animated GIF pictures play here and announce every new frame. Lives on the user-interface
// thread.
class ImatgesPlafo : public QObject {
  Q_OBJECT

 public:
  explicit ImatgesPlafo(QObject *parent = nullptr);
  ~ImatgesPlafo() override;

  void buidar(int column, int row);
  // A loaded picture; an animated GIF starts playing.
  void posar(int column, int row, ImatgeCarregada &&loaded);
  // A picture made by the program (start-up pictures, copies into the message bar).
  void posarImatge(int column, int row, const QImage &image, QSize own = QSize());

  bool te(int column, int row) const { return !cella(column, row).imatge.isNull(); }
  const QImage &imatge(int column, int row) const { return cella(column, row).imatge; }
  QSize midaPropia(int column, int row) const { return cella(column, row).midaPropia; }
  MidesImatges mides() const;

  // Animated pictures redraw their frames for this transparency.
  void setTransparent(bool transparent) { transparent_ = transparent; }

  struct Dibuix {
    QImage imatge;  // its device pixel ratio set; null when nothing is drawn
    QRect desti;    // where it goes, in the box's coordinates
  };
  // The picture as it is drawn into `box`: stretched into it (`estirar`), or at its own size
  // centred and cut at the box's edges; scaled smoothly when `suau`.
  const Dibuix &perCaixa(int column, int row, const QRect &box, qreal dpr, bool suau, bool estirar);

 signals:
  // A new frame of an animated picture.
  void imatgeCanviada(int column, int row);

 private:
  struct Cella {
    QImage imatge;
    QSize midaPropia;
    TipusImatge tipus = TipusImatge::Desconegut;
    std::unique_ptr<QBuffer> dadesAnimacio;
    std::unique_ptr<QMovie> animacio;
    // The last scaled picture and what it was made for.
    Dibuix dibuix;
    QRect caixa;
    qreal dpr = 0;
    bool suau = false;
    bool estirar = false;
  };
  Cella &cella(int column, int row) { return cells_[column][row]; }
  const Cella &cella(int column, int row) const { return cells_[column][row]; }

  std::array<std::array<Cella, TPlafo::kMaxGrid + 1>, TPlafo::kMaxGrid + 1> cells_;
  bool transparent_ = false;
};
