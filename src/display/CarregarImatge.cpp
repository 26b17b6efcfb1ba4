#include "display/CarregarImatge.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "base/RegularFile.h"
#include "display/DecodificadorJpeg.h"
#include "display/DecodificadorPng.h"
#include "display/DecodificadorWmf.h"
#include "display/LimitPixels.h"

namespace {

// Drawings have no pixels of their own; they are never drawn at more than this many pixels on
// their longer side, which keeps them inside the pixel budget.
constexpr int kCostatMaxim = 4096;
static_assert(qint64(kCostatMaxim) * kCostatMaxim <= LimitPixels::kMaxim);

QImage sobreBlanc(const QImage &image) {
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
  QImage out(image.size(), QImage::Format_RGB32);
  if (out.isNull()) return {};
  out.fill(Qt::white);
  QPainter p(&out);
  p.drawImage(0, 0, image);
  return out;
}

// A picture larger than the limit is reduced, keeping its shape, until it is just large enough
// to fill a box of the limit's width or of its height.
QImage reduir(const QImage &image, QSize limit) {
  if (!limit.isValid() || limit.isEmpty() || image.isNull()) return image;
  const double s =
      std::max(double(limit.width()) / image.width(), double(limit.height()) / image.height());
  if (s >= 1.0) return image;
  const int w = std::max(1, int(std::lround(image.width() * s)));
  const int h = std::max(1, int(std::lround(image.height() * s)));
  return image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage llestaPerPintar(const QImage &image) {
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

// Size to draw a drawing of `own` size at: large enough for the limit, never huge.
QSize midaDibuix(QSize own, QSize limit) {
  if (own.isEmpty()) own = QSize(256, 256);
  double s = 1.0;
  if (limit.isValid() && !limit.isEmpty())
    s = std::max(double(limit.width()) / own.width(), double(limit.height()) / own.height());
  s = std::min(s, double(kCostatMaxim) / std::max(own.width(), own.height()));
  return QSize(std::max(1, int(std::lround(own.width() * s))),
               std::max(1, int(std::lround(own.height() * s))));
}

ImatgeCarregada carregarAmbQt(const QByteArray &bytes, TipusImatge tipus, const char *format) {
  ImatgeCarregada out;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);  // the name's extension decides, as on Windows
  if (tipus == TipusImatge::Ico) {
    // An icon file holds several sizes; the largest looks best once scaled.
    int best = 0;
    QSize bestSize;
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
      if (!reader.jumpToImage(i)) break;
      const QSize s = reader.size();
      if (qint64(s.width()) * s.height() > qint64(bestSize.width()) * bestSize.height()) {
        bestSize = s;
        best = i;
      }
    }
    reader.jumpToImage(best);
  }
  // The header's size, before any pixel is decoded (for a GIF, its screen, which every frame
  // of an animation lies in).
  const QSize declared = reader.size();
  if (!LimitPixels::dins(declared.width(), declared.height())) return out;
  QImage image;
  if (!reader.read(&image) || image.isNull()) return out;
  out.imatge = image;
  out.midaPropia = image.size();
  if (tipus == TipusImatge::Gif && reader.imageCount() > 1) out.animacio = bytes;
  return out;
}

ImatgeCarregada carregarSvg(const QByteArray &bytes, QSize limit) {
  ImatgeCarregada out;
  QSvgRenderer renderer(bytes);
  if (!renderer.isValid()) return out;
  QSize own = renderer.defaultSize();
  if (own.isEmpty()) own = renderer.viewBoxF().size().toSize();
  const QSize size = midaDibuix(own, limit);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return out;
  image.fill(Qt::transparent);
  QPainter p(&image);
  renderer.render(&p);
  p.end();
  out.imatge = image;
  out.midaPropia = own.isEmpty() ? size : own;
  return out;
}

}  // namespace

TipusImatge TipusDeCami(const QString &path) {
  const QString ext = path.right(3).toLower();
  if (ext == u"png") return TipusImatge::Png;
  if (ext == u"jpg" || ext == u"peg") return TipusImatge::Jpeg;
  if (ext == u"bmp") return TipusImatge::Bmp;
  if (ext == u"ico") return TipusImatge::Ico;
  if (ext == u"gif") return TipusImatge::Gif;
  if (ext == u"svg") return TipusImatge::Svg;
  if (ext == u"wmf") return TipusImatge::Wmf;
  return TipusImatge::Desconegut;
}

QImage AplicarTransparencia(const QImage &image, TipusImatge tipus, bool transparent) {
  if (image.isNull()) return image;
  switch (tipus) {
    case TipusImatge::Png:
    case TipusImatge::Bmp:
    case TipusImatge::Wmf: {
      const QImage opac = sobreBlanc(image);
      if (!transparent || opac.isNull()) return opac;
      // The colour of the bottom-left pixel is transparent. Pixels the file itself made
      // partly transparent keep that, so that edges stay smooth on any background.
      const QRgb clau = opac.pixel(0, opac.height() - 1);
      const QImage original = image.convertToFormat(QImage::Format_ARGB32);
      QImage out(opac.size(), QImage::Format_ARGB32);
      if (out.isNull()) return opac;
      for (int y = 0; y < out.height(); ++y) {
        const auto *o = reinterpret_cast<const QRgb *>(opac.constScanLine(y));
        const auto *a = reinterpret_cast<const QRgb *>(original.constScanLine(y));
        auto *d = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
          if (o[x] == clau)
            d[x] = 0;
          else
            d[x] = qAlpha(a[x]) < 255 ? a[x] : o[x];
        }
      }
      return out;
    }
    case TipusImatge::Gif:
      return transparent ? image : sobreBlanc(image);
    case TipusImatge::Jpeg:
      return image.convertToFormat(QImage::Format_RGB32);
    case TipusImatge::Ico:
    case TipusImatge::Svg:
    case TipusImatge::Desconegut:
      break;
  }
  return image;
}

ImatgeCarregada CarregarImatge(const QString &path, const OpcionsCarrega &opcions) {
  ImatgeCarregada out;
  const TipusImatge tipus = TipusDeCami(path);
  if (tipus == TipusImatge::Desconegut) return out;
  // Only a regular file, and within a bound: a FIFO would block the window for ever.
  const RegularFile::Lectura in = RegularFile::read(path);
  if (!in.ok()) return out;
  const QByteArray &bytes = in.bytes;

  switch (tipus) {
    case TipusImatge::Png:
      out.imatge = DecodificadorPng::decodificar(bytes);
      out.midaPropia = out.imatge.size();
      break;
    case TipusImatge::Jpeg: {
      // Only the name ending in "jpg" takes the fast path, as the option says.
      const bool vuitena = opcions.accelerarJpeg && path.right(3).toLower() == u"jpg";
      auto r = DecodificadorJpeg::decodificar(bytes, vuitena, opcions.limit);
      out.imatge = r.imatge;
      out.midaPropia = r.midaPropia;
      break;
    }
    case TipusImatge::Bmp:
      out = carregarAmbQt(bytes, tipus, "bmp");
      break;
    case TipusImatge::Ico:
      out = carregarAmbQt(bytes, tipus, "ico");
      break;
    case TipusImatge::Gif:
      out = carregarAmbQt(bytes, tipus, "gif");
      break;
    case TipusImatge::Svg:
      out = carregarSvg(bytes, opcions.limit);
      break;
    case TipusImatge::Wmf: {
      auto r = DecodificadorWmf::decodificar(bytes, opcions.limit);
      out.imatge = r.imatge;
      out.midaPropia = r.midaPropia;
      break;
    }
    case TipusImatge::Desconegut:
      break;
  }
  out.tipus = tipus;
  if (out.imatge.isNull()) return ImatgeCarregada{};
  out.imatge = llestaPerPintar(
      reduir(AplicarTransparencia(out.imatge, tipus, opcions.transparent), opcions.limit));
  out.ok = !out.imatge.isNull();
  if (!out.ok) return ImatgeCarregada{};
  return out;
}
