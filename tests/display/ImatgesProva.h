#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Picture files written by the tests themselves, in formats Qt cannot write.
namespace ImatgesProva {

// A two-frame animated GIF of 2 x 2 pixels: palette 0 white, 1 red, 2 green, 3 blue; index 0
// is transparent. Frame one is red with a transparent bottom-left pixel; frame two is green.
QByteArray gifAnimat();
// A one-frame GIF of the same kind.
QByteArray gifFix();
// A placeable Windows metafile, 1 x 0.5 inch (96 x 48 at 96 dpi), a red rectangle with a black
// outline over all of it.
QByteArray wmfRectangle();
// Saves `image` in `format` through Qt's writers.
bool desar(const QImage &image, const QString &path, const char *format, int quality = 90);

}  // namespace ImatgesProva
