#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Windows metafiles through libwmf, drawn into a bitmap. libwmf keeps state that is not safe
// to share between threads, so calls are taken one at a time.
namespace DecodificadorWmf {

struct Resultat {
  QImage imatge;     // ARGB; null when the data is not a metafile libwmf can play
  QSize midaPropia;  // the metafile's size at 96 dots per inch
};

// `minim`: when not empty, the drawing is made large enough to be shown at that size (a
// metafile is drawn sharp at any size); otherwise at its own size.
Resultat decodificar(const QByteArray &bytes, QSize minim = QSize());

}  // namespace DecodificadorWmf
