#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The kinds of picture file a cell can name, by the last three characters of the name.
enum class TipusImatge { Desconegut, Png, Jpeg, Bmp, Ico, Gif, Svg, Wmf };

struct OpcionsCarrega {
  bool accelerarJpeg = false;  // ".jpg" decoded at one eighth of its size
  bool transparent = false;    // the picture control is transparent (not "NO sigui transparent")
  // The largest box the picture can be shown in (device pixels). When set, a larger picture is
  // kept only as large as that needs, so that a board of many big pictures stays small in
  // memory; the own size (for proportions) is not affected.
  QSize limit;
};

struct ImatgeCarregada {
  bool ok = false;   // the load succeeded: the cell's TeImatge
  QImage imatge;     // ready to draw, transparency applied
  QSize midaPropia;  // the picture's own width and height
  TipusImatge tipus = TipusImatge::Desconegut;
  QByteArray animacio;  // the file of an animated GIF, to be played
};

TipusImatge TipusDeCami(const QString &path);

// Loads a cell's picture. A file that is missing, of a kind the loader does not know, or
// damaged gives `ok` false and no picture; nothing is reported. Safe to call from several
// threads at once.
ImatgeCarregada CarregarImatge(const QString &path, const OpcionsCarrega &opcions);

// The transparency rule. Bitmap pictures (".bmp", and PNG, which become bitmaps once drawn on
// an opaque white background) treat the colour of their bottom-left pixel as transparent; so
// do metafiles, which libwmf draws on white. GIF pictures use their own transparent colour;
// JPEG pictures are opaque; icons and SVG drawings keep their own transparency. Opaque
// pictures are drawn on white.
QImage AplicarTransparencia(const QImage &image, TipusImatge tipus, bool transparent);
