#pragma once

#include <QByteArray>
#include <QImage>

// PNG through libpng: the whole file in memory in, an ARGB picture out (null when the data is
// not a PNG or is damaged). Safe to call from several threads at once.
namespace DecodificadorPng {
QImage decodificar(const QByteArray &bytes);
}
