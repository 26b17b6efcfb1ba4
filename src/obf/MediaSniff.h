#pragma once

#include <QByteArray>
#include <QString>

// What a picture or sound file is, told from its first bytes rather than from its name or from
// what a package claims: a data URI or a package entry may say "image/png" and hold anything.
namespace MediaSniff {

struct Tipus {
  QString contentType;  // "image/png", "audio/wav", ...; empty when not recognised
  QString extensio;     // ".png", ".wav", ...: the name the program loads it by
  int width = 0;        // pictures: the size in the header, 0 when the format keeps none
  int height = 0;
  bool valid() const { return !contentType.isEmpty(); }
};

// The pictures the program shows: PNG, JPEG, GIF, BMP, ICO, SVG and Windows metafiles.
Tipus imatge(const QByteArray &bytes);
// The sounds the program plays: WAV and MP3.
Tipus so(const QByteArray &bytes);

// The content type a file name's extension gives, for files of a kind the sniffers do not
// know; empty when the extension says nothing.
QString tipusPerNom(const QString &name);

}  // namespace MediaSniff
