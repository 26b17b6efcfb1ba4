#include "printing/Impressio.h"

#include <QPainter>
#include <QPrinter>

#include "printing/RectanglesImpressio.h"

namespace Impressio {

namespace {

// One document with one picture; the painter's end is where a printer that failed mid-job
// says so.
// The picture is handed to the printer at its own resolution and scaled by the device, so a
// page of thousands of dots does not need a bitmap of that size.
bool Dibuixar(QPrinter &printer, const QImage &imatge, const QRect &desti) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A PDF would otherwise hold the picture as a JPEG, whose colour blocks smear thin frames.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  if (!desti.isEmpty() && !imatge.isNull()) painter.drawImage(desti, imatge);
  return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace

QSize MidaPagina(const QPrinter &printer) {
  return printer.pageRect(QPrinter::DevicePixel).size().toSize();
}

bool ImprimirPlafo(QPrinter &printer, const QImage &origen, QSize client, QImage *bitmap) {
  const QRect desti = RectanglesImpressio::DestiPlafo(MidaPagina(printer), client);
  if (bitmap) {
    *bitmap = desti.isEmpty() || origen.isNull()
                  ? QImage()
                  : origen.scaled(desti.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return Dibuixar(printer, origen, desti);
}

bool ImprimirMissatge(QPrinter &printer, const QImage &origen) {
  const QRect desti =
      RectanglesImpressio::DestiMissatge(MidaPagina(printer).width(), origen.size());
  return Dibuixar(printer, origen, desti);
}

}  // namespace Impressio
