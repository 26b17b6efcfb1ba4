// vostrimal-tool print: a board on a PDF page, drawn and placed by the program's own printing
// code, without a window.
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <cstdio>

#include "board/TPlafo.h"
#include "printing/Impressio.h"
#include "printing/PintorImpressio.h"
#include "tools/ToolCommands.h"

namespace {

void errorLine(const QString &text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// A PDF page's dots: a common office printer's, so the 100-dot margin is as on paper.
constexpr int kResolucioPdf = 600;
// The upper bound for each side of the window size the board is drawn for, whether it comes from
// --size or from the board.
constexpr int kMidaMaxima = 8192;

}  // namespace

int toolPrint(const QStringList &args) {
  const QString usage = QStringLiteral("usage: vostrimal-tool print BOARD OUT.pdf [--size WxH]");
  if (args.size() != 2 && args.size() != 4) {
    errorLine(usage);
    return 64;
  }
  QSize mida;
  if (args.size() == 4) {
    // Each side has at most 5 digits, so `toInt` cannot overflow (largest 99999); the range check
    // below then cuts it to 1..8192. "0x9" matches here and is refused only after the board is
    // read.
    static const QRegularExpression kMida(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch m = kMida.match(args[3]);
    if (args[2] != QLatin1String("--size") || !m.hasMatch()) {
      errorLine(usage);
      return 64;
    }
    mida = QSize(m.captured(1).toInt(), m.captured(2).toInt());
  }

  TPlafo plafo;
  const int code = readBoardForTool(args[0], plafo);
  if (code != 0) return code;
  // A parsed --size has non-negative sides and so is always valid here. Only the default QSize,
  // with sides of -1, falls back to the board's stored Width and Height.
  if (!mida.isValid()) mida = QSize(plafo.Width, plafo.Height);
  if (mida.width() < 1 || mida.height() < 1 || mida.width() > kMidaMaxima ||
      mida.height() > kMidaMaxima) {
    errorLine(QStringLiteral("vostrimal-tool: a window of %1x%2 cannot be drawn")
                  .arg(mida.width())
                  .arg(mida.height()));
    return 1;
  }

  OpcionsVisualitzacio opcions;
  opcions.CentrarCaptions = plafo.CenterCaptions;
  opcions.WordWrap = plafo.WordWrap;
  // The board's folder is passed so that pictures named relative to it are found.
  const QImage imatge =
      PintorImpressio::PintarPlafo(plafo, QFileInfo(args[0]).absolutePath(), mida, opcions);

  // The resolution is set explicitly after choosing high-resolution mode, so the page uses the
  // fixed 600-dot grid and not whatever the mode picks.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(kResolucioPdf);
  printer.setOutputFileName(args[1]);
  printer.setDocName(QFileInfo(args[0]).fileName());
  printer.setPageOrientation(QPageLayout::Landscape);
  // Any failure of the printing code is reported as the output file not being written.
  if (!Impressio::ImprimirPlafo(printer, imatge, mida)) {
    errorLine(QStringLiteral("vostrimal-tool: cannot write %1").arg(args[1]));
    return 1;
  }
  return 0;
}
