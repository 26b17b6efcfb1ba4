/*
 * Writes pictures and copies files beside a board, and every path ends in one atomic replace of
 * the target. DesarImatge chooses the path: a pasted image is encoded, a file of the same kind or
 * of a kind with no encoder is copied by CopiarFitxer, and any other file is decoded with
 * CarregarImatge and encoded again by escriureImatge.
 */
#include "editing/FitxersEditor.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include "base/AtomicWrite.h"
#include "display/CarregarImatge.h"

namespace FitxersEditor {
namespace {

// An empty result marks a kind with no encoder here. DesarImatge then copies the file, and it
// refuses a pasted image for that kind.
QByteArray formatDe(TipusImatge tipus) {
  switch (tipus) {
    case TipusImatge::Png:
      return "png";
    case TipusImatge::Jpeg:
      return "jpg";
    case TipusImatge::Bmp:
      return "bmp";
    case TipusImatge::Ico:
      return "ico";
    default:
      return {};
  }
}

// Encodes into memory first, so an image that fails to encode never touches `to`; only a complete
// encoding reaches the atomic replace.
bool escriureImatge(const QImage &image, const QByteArray &format, const QString &to) {
  if (image.isNull() || format.isEmpty()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // A JPEG written from a picture is kept close to what was shown.
  if (format == "jpg") writer.setQuality(92);
  if (!writer.write(image)) return false;
  return AtomicWrite::replaceFile(to, bytes);
}

}  // namespace

// A missing file has an empty canonical path, so two equal names of a file that does not exist are
// not taken as the same file.
bool MateixFitxer(const QString &a, const QString &b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool CopiarFitxer(const QString &from, const QString &to) {
  if (MateixFitxer(from, to)) return true;
  QFile file(from);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  return AtomicWrite::replaceFile(to, bytes);
}

bool DesarImatge(const QString &from, const QImage &pasted, const QString &to) {
  const TipusImatge desti = TipusDeCami(to);
  if (!pasted.isNull()) return escriureImatge(pasted, formatDe(desti), to);
  const TipusImatge origen = TipusDeCami(from);
  const QByteArray format = formatDe(desti);
  // Example: "gos.png" to "gos.png" copies the bytes; "gos.bmp" to "gos.png" decodes and writes
  // PNG.
  if (origen == desti || format.isEmpty()) return CopiarFitxer(from, to);
  OpcionsCarrega opcions;
  const ImatgeCarregada carregada = CarregarImatge(from, opcions);
  // A file the loader cannot decode is still stored, as its bytes are.
  if (!carregada.ok) return CopiarFitxer(from, to);
  return escriureImatge(carregada.imatge, format, to);
}

}  // namespace FitxersEditor
