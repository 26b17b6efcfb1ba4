#pragma once

#include <QImage>
#include <QSize>

class QPagedPaintDevice;
class QPrinter;

// Putting a picture of the window on paper: one document, one page. Shared by the main
// window's commands and `vostrimal-tool print`.
namespace Impressio {

// The board: `origen` (the board print source as the screen shows it) is scaled to the place
// `RectanglesImpressio::DestiPlafo` gives for a window of `client` size, and drawn there, in
// the orientation the printer has (the callers ask for landscape before the dialog). `bitmap`, when
// given, receives the scaled picture (it also goes to the clipboard). False when the printer could
// not start or finish the document.
bool ImprimirPlafo(QPrinter &printer, const QImage &origen, QSize client, QImage *bitmap = nullptr);

// The message: `origen` stretched across the page's width at its top-left corner, in the
// printer's own orientation. False when the printer could not start or finish the document.
bool ImprimirMissatge(QPrinter &printer, const QImage &origen);

// The printable area in device units (the painter's coordinates).
QSize MidaPagina(const QPrinter &printer);

}  // namespace Impressio
