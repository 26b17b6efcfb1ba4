#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// JPEG through libjpeg-turbo. Safe to call from several threads at once.
namespace DecodificadorJpeg {

struct Resultat {
  QImage imatge;     // RGB; null when the data is not a JPEG or cannot be decoded
  QSize midaPropia;  // the picture's size as the program sees it (1/8 in fast mode)
};

// `vuitena`: decode at one eighth of the width and height, which is then the picture's own
// size. `minim`: when not empty, the decoder may use libjpeg's reduced-size decoding as long as
// the result stays at least this large in one of the two directions at the picture's shape
// (the caller only ever shows it that small); the own size is not affected.
Resultat decodificar(const QByteArray &bytes, bool vuitena, QSize minim = QSize());

}  // namespace DecodificadorJpeg
