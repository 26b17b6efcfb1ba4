#pragma once

#include <QString>

// The cell editor's rules for names. An extension here is the last three characters of a text
// (four for links), upper-cased in the ASCII range; no path parsing is involved.
namespace ReglesEdicio {

QString Extensio(const QString &text);
// The text after the last "/" or "\".
QString NomNu(const QString &path);
// ".wav" or ".mp3", any case.
bool EsSo(const QString &text);
// "BMP", "WMF", "JPG", "ICO", "PNG" or "GIF".
bool EsExtensioImatge(const QString &extensio);
// A link without ".pla" (any case) at its end gets it; an empty link stays empty.
QString AmbExtensioPla(const QString &link);
// A name the editor keeps as a link to where the file is ("Vincular"): it carries a folder.
bool EsVinculat(const QString &name);

// A name that cannot leave the board's folder: no folder separators or drive colon, no
// control characters, no "..", no leading dot or blank, no device name of Windows ("con",
// "aux", "lpt1", ...: an underscore follows it), at most kMaxBytes bytes of UTF-8.
// Empty when nothing usable is left.
constexpr int kMaxBytes = 200;
QString NomFitxerSegur(const QString &name);

// The caption a picture or sound file gives an empty caption: its name without the last
// four characters.
QString SenseExtensio(const QString &name);

// The sound that lies beside a chosen picture: the picture's path without its last four
// characters plus ".wav", else ".mp3" (letter case ignored, as on Windows). Empty when there
// is none.
QString SoAparellat(const QString &picturePath);

}  // namespace ReglesEdicio
