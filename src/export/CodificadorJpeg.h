#pragma once

#include <QByteArray>
#include <QImage>

// JPEG encoding with libjpeg-turbo, for the pictures the exports convert.
namespace CodificadorJpeg {

// libjpeg's own default quality, which the exports use for icons and metafiles.
constexpr int kQualitatPerDefecte = 75;

// The picture as a baseline JPEG; transparent parts are laid on white. Empty on failure.
QByteArray codificar(const QImage &imatge, int qualitat);

}  // namespace CodificadorJpeg
