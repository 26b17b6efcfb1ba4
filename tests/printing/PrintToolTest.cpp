/*
 * Runs the command-line print tool on boards written to a temp folder and checks the PDFs it makes
 * by rendering them with pdftoppm. The placement test works out on its own where the board should
 * land. It uses the printable area of a 600 dpi landscape PDF printer, DestiPlafo for an 800 x 600
 * window, and the board layout. It then maps each cell frame onto the rendered page and samples
 * colours there. Failing runs must exit with the expected code, leave no PDF and leave the board
 * file readable.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>

#include "QtPrinters.h"
#include "TestSupport.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "display/LayoutPlafo.h"
#include "display/MesuraCaptionsQt.h"
#include "printing/RectanglesImpressio.h"

namespace {

// Adds the "print" subcommand, allows 60 s, and passes the tool's error output back when asked.
int runTool(const QStringList &args, QString *err = nullptr) {
  const TestSupport::ToolRun run =
      TestSupport::runTool(QStringList{QStringLiteral("print")} + args, 60000);
  if (err) *err = run.err;
  return run.exitCode;
}

// The PDF's only page as a picture at `dpi`.
QImage renderPdf(const QString &pdf, int dpi) {
  // With -singlefile, pdftoppm writes prefix.png with no page number; a failed render gives a null
  // QImage, which callers check.
  const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
  QProcess process;
  process.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), pdf, prefix});
  process.waitForFinished(60000);
  return QImage(prefix + QStringLiteral(".png"));
}

// Four cells, each with its own frame colour (0x00BBGGRR), captions and readings only.
const int kColors[2][2] = {{0x0000FF, 0x00FF00}, {0xFF0000, 0xFF00FF}};

// Frame colours come from kColors, indexed by column then row; hidden makes every cell invisible
// for the empty-grid test.
QString writeBoard(const QString &path, bool hidden = false) {
  TPlafo plafo;
  plafo.reiniciar();
  plafo.Columns = 2;
  plafo.Rows = 2;
  plafo.Width = 800;
  plafo.Height = 600;
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 2; ++r) {
      TCasella &cell = plafo.casella(c, r);
      cell.Read = QStringLiteral("c%1r%2").arg(c).arg(r);
      cell.FrameCellColor = kColors[c - 1][r - 1];
      if (hidden) cell.Visible = QStringLiteral("false");
    }
  FitxerIniPla file;
  EXPECT_TRUE(BoardFile::EscriurePla(plafo, file, path));
  return path;
}

// Red sits in the low byte, so 0x0000FF becomes pure red and 0xFF0000 pure blue.
QColor fromTColor(int c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Colours count as equal when each channel differs by at most 40.
bool close(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 40 && std::abs(a.green() - b.green()) <= 40 &&
         std::abs(a.blue() - b.blue()) <= 40;
}

// Whether a pixel within one pixel of `p` has colour `c`.
bool near(const QImage &image, QPointF p, QColor c) {
  // Checks the 3x3 block of pixels centred on p, truncated to whole pixels.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (close(image.pixelColor(int(p.x()) + dx, int(p.y()) + dy), c)) return true;
  return false;
}

TEST(PrintTool, APdfPageShowsTheBoardWhereThePrintPlacesIt) {
  TestSupport::TempFolder dir;
  const QString board = writeBoard(dir.path(QStringLiteral("colors.pla")));
  const QString pdf = dir.path(QStringLiteral("colors.pdf"));
  QString err;
  ASSERT_EQ(runTool({board, pdf}, &err), 0) << err;
  constexpr int kDpi = 200;
  const QImage page = renderPdf(pdf, kDpi);
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(page.width(), page.height());  // landscape

  // Where the tool's page puts the board: the printable area of the same printer, the board's
  // place in it, and the layout of its 800 x 600 window.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(600);
  printer.setPageOrientation(QPageLayout::Landscape);
  // Printable area in 600 dpi device pixels; its left and top are the margins added in onPage.
  const QRect area = printer.pageRect(QPrinter::DevicePixel).toRect();
  const QSize client(800, 600);
  const QRect desti = RectanglesImpressio::DestiPlafo(area.size(), client);
  ASSERT_FALSE(desti.isEmpty());
  // Converts 600 dpi device pixels to the 200 dpi render, a factor of 1/3.
  const double dots = double(kDpi) / 600.0;
  // Window pixels to device pixels; DestiPlafo keeps the window's ratio, so one factor serves both
  // axes.
  const double scale = double(desti.width()) / client.width();
  // For example, window point (0, 0) lands at ((area.left + desti.left) / 3, (area.top +
  // desti.top) / 3) on the rendered page.
  auto onPage = [&](double x, double y) {
    return QPointF((area.left() + desti.left() + x * scale) * dots,
                   (area.top() + desti.top() + y * scale) * dots);
  };

  TPlafo plafo;
  FitxerIniPla file;
  ASSERT_EQ(BoardFile::LlegirPla(plafo, file, board), BoardFile::ReadResult::Read);
  MesuraCaptionsQt captions(plafo);
  EntradaLayout in;
  in.plafo = &plafo;
  in.client = client;
  // Lays out the board read back from the file for the 800 x 600 client, giving each cell's frame
  // in window pixels.
  const LayoutPlafo layout = CalcularGrandariaPlafons(in, captions);
  for (int c = 1; c <= 2; ++c) {
    for (int r = 1; r <= 2; ++r) {
      SCOPED_TRACE(QStringLiteral("cell %1,%2").arg(c).arg(r).toStdString());
      const QRect marc = layout.casella(c, r).marc.rect.qrect();
      const QColor color = fromTColor(kColors[c - 1][r - 1]);
      // The middle of the frame's left and top lines (2 pixels wide), and the cell's inside.
      EXPECT_TRUE(near(page, onPage(marc.left() + 1, marc.center().y()), color));
      EXPECT_TRUE(near(page, onPage(marc.center().x(), marc.top() + 1), color));
      EXPECT_TRUE(close(page.pixelColor(onPage(marc.center().x(), marc.center().y()).toPoint()),
                        Qt::white));
    }
  }
  // The margins stay white.
  EXPECT_TRUE(close(page.pixelColor(onPage(-10, 300).toPoint()), Qt::white));
  // 810 lies 10 window pixels to the right of the 800-wide board.
  EXPECT_TRUE(close(page.pixelColor(onPage(810, 300).toPoint()), Qt::white));
}

// With every cell hidden, the tool still succeeds and writes a page that renders.
TEST(PrintTool, ABoardWithNoCellShownPrintsItsEmptyGrid) {
  TestSupport::TempFolder dir;
  const QString board = writeBoard(dir.path(QStringLiteral("hidden.pla")), true);
  const QString pdf = dir.path(QStringLiteral("hidden.pdf"));
  QString err;
  ASSERT_EQ(runTool({board, pdf}, &err), 0) << err;
  EXPECT_FALSE(renderPdf(pdf, 50).isNull());
}

// A missing board or an unwritable output exits with 1; a bad --size value or a missing output
// argument exits with 64.
TEST(PrintTool, Failures) {
  TestSupport::TempFolder dir;
  const QString board = writeBoard(dir.path(QStringLiteral("b.pla")));
  struct Cas {
    const char *nom;
    QStringList args;
    int code;
  };
  const Cas casos[] = {
      {"no board", {dir.path(QStringLiteral("none.pla")), dir.path(QStringLiteral("o.pdf"))}, 1},
      {"output folder missing", {board, dir.path(QStringLiteral("missing/o.pdf"))}, 1},
      {"bad size",
       {board, dir.path(QStringLiteral("o.pdf")), QStringLiteral("--size"), QStringLiteral("big")},
       64},
      {"no output", {board}, 64},
  };
  for (const Cas &c : casos) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(runTool(c.args), c.code);
  }
  // No case may leave o.pdf behind, including the bad-size case that names it.
  EXPECT_FALSE(QFileInfo::exists(dir.path(QStringLiteral("o.pdf"))));
  // The board was read, never written.
  TPlafo plafo;
  FitxerIniPla file;
  EXPECT_EQ(BoardFile::LlegirPla(plafo, file, board), BoardFile::ReadResult::Read);
}

}  // namespace
