#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "ImatgesProva.h"
#include "TestSupport.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "display/CacheImatges.h"
#include "display/CarregadorImatges.h"
#include "display/ColorTColor.h"
#include "display/TPanelFitxes.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

using TestSupport::TempFolder;

constexpr int kVermell = 0x0000FF;  // frame colours as boards store them
constexpr int kVerd = 0x00FF00;

// A picture: a white field with a blue square in the middle.
QImage quadrat() {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.fillRect(QRect(16, 16, 32, 32), Qt::blue);
  return image;
}

// A 3 x 2 board: a good PNG, a missing file, a damaged JPEG, a GIF, a caption alone, and a
// hidden cell with a good picture.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config.Obrir(dir.path("vostrimal.ini"));
    ASSERT_TRUE(ImatgesProva::desar(quadrat(), dir.path("bo.png"), "png"));
    TestSupport::writeBytes(dir.path("trencat.jpg"), "no és un jpeg");
    TestSupport::writeBytes(dir.path("anim.gif"), ImatgesProva::gifAnimat());
    TPlafo board;
    board.Columns = 3;
    board.Rows = 2;
    const char *pictures[] = {"bo.png", "falta.png", "trencat.jpg", "ANIM.GIF", "", "bo.png"};
    const char *captions[] = {"Bo", "Falta", "Trencat", "", "Només text", "Amagada"};
    for (int n = 1; n <= 6; ++n) {
      TCasella &cell = board.casellaNumero(n);
      cell.Picture = QString::fromUtf8(pictures[n - 1]);
      cell.Caption = QString::fromUtf8(captions[n - 1]);
      cell.FrameCellColor = n % 2 ? kVermell : kVerd;
      cell.Visible = QStringLiteral("true");
    }
    board.casellaNumero(6).Visible = QStringLiteral("false");
    board.ShowMessageBar = true;
    FitxerIniPla file;
    ASSERT_TRUE(BoardFile::EscriurePla(board, file, dir.path("prova.pla")));

    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
    form->resize(700, 600);
    form->show();
    QApplication::processEvents();
  }

  bool carregar() {
    const bool ok = form->CarregarDades(dir.path("prova.pla"));
    QApplication::processEvents();
    return ok;
  }
  TPanelVostrimal &panel() { return *form->PanelVostrimal; }
  QImage grab() { return panel().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QColor at(const QImage &image, QPoint p) { return image.pixelColor(p); }

  RecordingMessageBoxes boxes;
  TempFolder dir;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

TEST_F(PanelTest, StartUpPicturesFillTheEmptyTwoByTwoBoard) {
  const QImage image = grab();
  const LayoutPlafo &l = panel().layout();
  for (int c = 1; c <= 2; ++c) {
    for (int r = 1; r <= 2; ++r) {
      EXPECT_TRUE(panel().imatges().te(c, r));
      const QRect box = l.caselles[c][r].imatge.rect.qrect();
      ASSERT_FALSE(box.isEmpty());
      EXPECT_NE(at(image, box.center()), QColor(Qt::white)) << c << "," << r;
    }
  }
}

TEST_F(PanelTest, BrokenPicturesLeaveTheirCellsWithoutPictureAndTheBoardLoads) {
  ASSERT_TRUE(carregar());
  EXPECT_TRUE(boxes.shown.isEmpty());
  TPlafo &p = form->plafo();
  EXPECT_TRUE(p.casellaNumero(1).TeImatge);
  EXPECT_FALSE(p.casellaNumero(2).TeImatge);  // missing
  EXPECT_FALSE(p.casellaNumero(3).TeImatge);  // damaged
  EXPECT_TRUE(p.casellaNumero(4).TeImatge);   // GIF without caption, name in other case
  EXPECT_FALSE(p.casellaNumero(5).TeImatge);  // no picture named
  EXPECT_TRUE(p.casellaNumero(6).TeImatge);   // hidden, but loaded
  // The start-up pictures are gone with the first board.
  EXPECT_FALSE(panel().imatges().te(2, 1));
}

// Boards written for the picture tests below, in the panel test's folder.
QString escriurePlafo(TempFolder &dir, const char *name, int columns, int rows,
                      const QStringList &pictures) {
  TPlafo board;
  board.Columns = columns;
  board.Rows = rows;
  for (int n = 1; n <= columns * rows; ++n) {
    TCasella &cell = board.casellaNumero(n);
    cell.Picture = pictures[(n - 1) % pictures.size()];
    cell.Caption = QStringLiteral("C%1").arg(n);
    cell.Link = QStringLiteral("altre.pla");
    cell.Visible = QStringLiteral("true");
  }
  FitxerIniPla file;
  const QString path = dir.path(QString::fromLatin1(name));
  EXPECT_TRUE(BoardFile::EscriurePla(board, file, path));
  return path;
}

// Small files declaring pictures of hundreds of megapixels: through the real load each cell is
// left without its picture, as for a damaged file, and the rest of the board loads.
TEST_F(PanelTest, PictureBombsLeaveTheirCellsWithoutPictureAndTheBoardLoads) {
  const QStringList pictures = {QStringLiteral("bomba.png"), QStringLiteral("bomba.jpg"),
                                QStringLiteral("bomba.gif"), QStringLiteral("bomba.bmp"),
                                QStringLiteral("bo.png")};
  for (int i = 0; i < 4; ++i) dir.copyFixture(QStringLiteral("pictures/") + pictures[i]);
  const QString board = escriurePlafo(dir, "bombes.pla", 5, 1, pictures);
  CacheImatges::compartida().buidar();
  ASSERT_TRUE(form->CarregarDades(board));
  QApplication::processEvents();
  TPlafo &p = form->plafo();
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(p.casellaNumero(n).TeImatge) << n;
  EXPECT_TRUE(p.casellaNumero(5).TeImatge);
  EXPECT_TRUE(boxes.shown.isEmpty());
  EXPECT_EQ(CacheImatges::compartida().entrades(), 1u);  // refused pictures are not kept
}

// A 21 x 21 board whose cells all name one file decodes it once; coming back to it through a
// link decodes nothing; a picture changed on disk between two loads is shown as it is now.
TEST_F(PanelTest, PicturesAreDecodedOncePerFileAndKeptForTheWayBack) {
  CacheImatges::compartida().buidar();
  const QString gran = escriurePlafo(dir, "gran.pla", 21, 21, {QStringLiteral("bo.png")});
  const QString altre = escriurePlafo(dir, "altre.pla", 2, 1, {QStringLiteral("anim.gif")});
  int before = CarregadorImatges::decodificacions();
  ASSERT_TRUE(form->CarregarDades(gran));
  EXPECT_EQ(CarregadorImatges::decodificacions() - before, 1);
  for (int n = 1; n <= 441; ++n) ASSERT_TRUE(form->plafo().casellaNumero(n).TeImatge) << n;

  ASSERT_TRUE(form->CarregarDades(altre));
  before = CarregadorImatges::decodificacions();
  ASSERT_TRUE(form->CarregarDades(gran));
  QApplication::processEvents();
  EXPECT_EQ(CarregadorImatges::decodificacions() - before, 0);
  // What the last cell shows, at the middle of its picture.
  auto centre = [this] {
    const QImage &shown = panel().imatges().imatge(21, 21);
    return shown.pixelColor(shown.width() / 2, shown.height() / 2);
  };
  EXPECT_EQ(centre(), QColor(Qt::blue));

  // The same name, now a green square: the next load shows green, not the kept blue.
  QImage green = quadrat();
  QPainter(&green).fillRect(QRect(16, 16, 32, 32), Qt::green);
  ASSERT_TRUE(ImatgesProva::desar(green, dir.path("bo.png"), "png"));
  ASSERT_TRUE(form->CarregarDades(gran));
  QApplication::processEvents();
  EXPECT_EQ(centre(), QColor(Qt::green));
}

// While a long load decodes its pictures the window goes on painting: the frames and captions
// first, with a bar that shows how far the load has got; the pictures come when it ends.
TEST_F(PanelTest, ALongLoadPaintsFramesCaptionsAndItsProgressWhileItWaits) {
  CacheImatges::compartida().buidar();
  QImage big(1600, 1200, QImage::Format_RGB32);
  big.fill(Qt::blue);
  ASSERT_TRUE(ImatgesProva::desar(big, dir.path("gran.png"), "png"));
  QStringList pictures;
  for (int n = 1; n <= 12; ++n) {
    pictures << QStringLiteral("gran%1.png").arg(n);
    ASSERT_TRUE(QFile::copy(dir.path("gran.png"), dir.path(pictures.back())));
  }
  const QString board = escriurePlafo(dir, "llarg.pla", 4, 3, pictures);
  panel().setMsAbansDelProgres(0);  // any load shows its progress

  std::optional<std::pair<int, int>> seen;
  QImage during;
  bool picturesDuring = true;
  QTimer probe;
  probe.setInterval(1);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (seen || !panel().progres()) return;
    seen = panel().progres();
    during = grab();
    picturesDuring = panel().imatges().te(1, 1);
  });
  probe.start();
  ASSERT_TRUE(form->CarregarDades(board));
  probe.stop();
  QApplication::processEvents();

  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->second, 12);
  EXPECT_FALSE(picturesDuring);
  const LayoutPlafo &l = panel().layout();
  const RectLayout f = l.caselles[1][1].marc.rect;
  EXPECT_NE(at(during, QPoint(f.left, f.top + f.height / 2)), QColor(Qt::white));  // a frame
  EXPECT_NE(at(during, l.caselles[1][1].imatge.rect.qrect().center()), QColor(Qt::blue));
  // The bar along the bottom edge: its start is filled in the highlight colour.
  const QColor highlight = panel().palette().color(QPalette::Highlight);
  if (seen->first > 0) {
    EXPECT_EQ(at(during, QPoint(0, during.height() - 2)), highlight);
  }
  EXPECT_FALSE(panel().progres().has_value());
  EXPECT_TRUE(form->plafo().casellaNumero(12).TeImatge);
  EXPECT_EQ(at(grab(), l.caselles[1][1].imatge.rect.qrect().center()), QColor(Qt::blue));
}

TEST_F(PanelTest, CellsArePaintedWhereTheLayoutPutsThem) {
  ASSERT_TRUE(carregar());
  const QImage image = grab();
  const LayoutPlafo &l = panel().layout();
  for (int c = 1; c <= 3; ++c) {
    for (int r = 1; r <= 2; ++r) {
      const RectLayout f = l.caselles[c][r].marc.rect;
      const QColor frame = ColorTColor::aQColor(form->plafo().casella(c, r).FrameCellColor);
      // Both pixels of the 2-pixel line, at the middle of each side.
      for (QPoint p :
           {QPoint(f.left, f.top + f.height / 2), QPoint(f.left + 1, f.top + f.height / 2),
            QPoint(f.left + f.width - 1, f.top + f.height / 2), QPoint(f.left + f.width / 2, f.top),
            QPoint(f.left + f.width / 2, f.top + f.height - 1)})
        EXPECT_EQ(at(image, p), frame) << c << "," << r << " at " << p.x() << "," << p.y();
      // Just inside the line: the cell's background.
      EXPECT_EQ(at(image, QPoint(f.left + 2, f.top + f.height / 2)), QColor(Qt::white));
    }
  }
  // The good picture's blue square sits in the middle of its box.
  EXPECT_EQ(at(image, l.caselles[1][1].imatge.rect.qrect().center()), QColor(Qt::blue));
  // The hidden cell shows its frame and nothing inside it.
  const QRect hidden = l.caselles[3][2].marc.rect.qrect().adjusted(2, 2, -2, -2);
  for (int y = hidden.top(); y <= hidden.bottom(); y += 3)
    for (int x = hidden.left(); x <= hidden.right(); x += 3)
      ASSERT_EQ(at(image, QPoint(x, y)), QColor(Qt::white)) << x << "," << y;
}

TEST_F(PanelTest, ResizeLaysOutAgainAndTheMessageBarIsOneRowHigh) {
  ASSERT_TRUE(carregar());
  for (QSize size : {QSize(700, 600), QSize(900, 500), QSize(420, 700)}) {
    form->resize(size);
    // The window's own layout moves the panels in a few rounds of posted events.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const LayoutPlafo &l = panel().layout();
    EXPECT_EQ(l.AmpladaCasella, panel().width() / 3);
    EXPECT_EQ(form->PanelMissatges->height(), l.AlcadaCasella);
    EXPECT_EQ(l.AlcadaCasella, (panel().height() + form->PanelMissatges->height()) / 3);
    EXPECT_EQ(l.VoresCasella[3][2], QPoint(2 + 2 * l.AmpladaCasella + l.AmpladaCasella - 4,
                                           2 + l.AlcadaCasella + l.AlcadaCasella - 4));
  }
}

TEST_F(PanelTest, TransparencyAndQualityOptions) {
  ASSERT_TRUE(carregar());
  // As the configuration sets them when it has no say: opaque and smoothly scaled pictures.
  form->menus().setChecked(QStringLiteral("MenuBMPiPNGMesQualitat"), true);
  EXPECT_TRUE(form->menus().isChecked(QStringLiteral("MenuColorFonsDibuixosNoTransparent")));
  EXPECT_TRUE(form->menus().isChecked(QStringLiteral("MenuBMPiPNGMesQualitat")));
  form->valors().ColorFons = 0x00FFFF;  // yellow background shows through transparent pictures
  panel().CalcularGrandariaPlafons();
  // Just inside the picture's top-left corner, where the picture is white; each reload places
  // the window again, so the corner is taken from the layout of the moment.
  auto corner = [&] {
    return panel().layout().caselles[1][1].imatge.rect.qrect().topLeft() + QPoint(1, 1);
  };
  EXPECT_EQ(at(grab(), corner()), QColor(Qt::white));

  // Transparent pictures cannot keep the quality mode: it goes off and the board reloads.
  form->menus().run(QStringLiteral("MenuColorFonsDibuixosNoTransparent"));
  EXPECT_FALSE(form->menus().isChecked(QStringLiteral("MenuBMPiPNGMesQualitat")));
  EXPECT_TRUE(form->plafo().casellaNumero(1).TeImatge);
  EXPECT_EQ(at(grab(), corner()), QColor(Qt::yellow));

  // Quality on again makes pictures opaque again.
  form->menus().run(QStringLiteral("MenuBMPiPNGMesQualitat"));
  EXPECT_TRUE(form->menus().isChecked(QStringLiteral("MenuColorFonsDibuixosNoTransparent")));
  EXPECT_EQ(at(grab(), corner()), QColor(Qt::white));

  // The cell background like the frame switches the quality mode off.
  form->menus().run(QStringLiteral("MenuColorFonsCasellaMateixQueElMarc"));
  EXPECT_TRUE(form->menus().isChecked(QStringLiteral("MenuColorFonsCasellaMateixQueElMarc")));
  EXPECT_FALSE(form->menus().isChecked(QStringLiteral("MenuBMPiPNGMesQualitat")));
  const RectLayout f = panel().layout().caselles[2][1].marc.rect;
  EXPECT_EQ(at(grab(), QPoint(f.left + 5, f.top + 5)), QColor(Qt::green));
  form->menus().run(QStringLiteral("MenuBMPiPNGMesQualitat"));
  EXPECT_FALSE(form->menus().isChecked(QStringLiteral("MenuColorFonsCasellaMateixQueElMarc")));
}

TEST_F(PanelTest, FramesCaptionsAndPicturesCanBeHidden) {
  ASSERT_TRUE(carregar());
  form->menus().run(QStringLiteral("MenuNoMostrarMarcs"));
  EXPECT_EQ(config.Llegir(QStringLiteral("vostrimal"), QStringLiteral("NO MOSTRAR MARCS"), {}),
            QStringLiteral("SÍ"));
  const RectLayout f = panel().layout().caselles[1][1].marc.rect;
  EXPECT_EQ(at(grab(), QPoint(f.left, f.top + 10)), QColor(Qt::white));

  form->menus().run(QStringLiteral("MenuNoMostrarPictogrames"));
  EXPECT_FALSE(panel().layout().caselles[1][1].imatge.visible);
  form->menus().run(QStringLiteral("MenuNoMostrarCaptions"));
  EXPECT_FALSE(panel().layout().caselles[1][1].caption.visible);
  form->menus().run(QStringLiteral("MenuNoMostrarMarcs"));
  EXPECT_EQ(config.Llegir(QStringLiteral("vostrimal"), QStringLiteral("NO MOSTRAR MARCS"), {}),
            QStringLiteral("NO"));
}

TEST_F(PanelTest, NoPointerOverTheBoardWhenAsked) {
  EXPECT_FALSE(panel().testAttribute(Qt::WA_SetCursor));
  form->menus().run(QStringLiteral("MenuTreureElCursorEnElsPlafons"));
  EXPECT_EQ(panel().cursor().shape(), Qt::BlankCursor);
  form->menus().run(QStringLiteral("MenuTreureElCursorEnElsPlafons"));
  EXPECT_FALSE(panel().testAttribute(Qt::WA_SetCursor));
}

TEST_F(PanelTest, CentredCaptionsAreWrittenIntoTheBoard) {
  ASSERT_TRUE(carregar());
  EXPECT_FALSE(form->menus().isChecked(QStringLiteral("MenuCentrarcaptions")));
  form->menus().run(QStringLiteral("MenuCentrarcaptions"));
  EXPECT_TRUE(panel().layout().caselles[1][1].captionCentrat);
  FitxerIniPla file;
  ASSERT_TRUE(file.ObrirFitxerPla(dir.path("prova.pla")));
  EXPECT_TRUE(file.LlegirBoolea(QStringLiteral("Menu Options 2"), QStringLiteral("Center Captions"),
                                false));
  file.TancarFitxerPla();
  // "Actualitzar" reloads the board, which keeps the option.
  form->menus().run(QStringLiteral("MenuActualitzar"));
  EXPECT_TRUE(form->menus().isChecked(QStringLiteral("MenuCentrarcaptions")));
}

TEST_F(PanelTest, PressesAndClicksNameTheCellAndElement) {
  ASSERT_TRUE(carregar());
  std::vector<PuntCasella> clicks, downs;
  QObject::connect(&panel(), &TPanelVostrimal::clicCasella,
                   [&](PuntCasella p) { clicks.push_back(p); });
  QObject::connect(&panel(), &TPanelVostrimal::mouseDownCasella,
                   [&](PuntCasella p, Qt::MouseButton, QPoint) { downs.push_back(p); });
  auto click = [&](QPoint p) {
    QMouseEvent press(QEvent::MouseButtonPress, p, panel().mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, panel().mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&panel(), &release);
  };
  const LayoutPlafo &l = panel().layout();
  click(l.caselles[1][1].imatge.rect.qrect().center());
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], (PuntCasella{1, 1, ElementCasella::Imatge}));
  click(l.caselles[2][1].caption.rect.qrect().center());
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[1], (PuntCasella{2, 1, ElementCasella::Caption}));
  // A frame gets its press but no click.
  click(QPoint(l.caselles[3][1].marc.rect.left, l.caselles[3][1].marc.rect.top + 20));
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_EQ(downs.back(), (PuntCasella{3, 1, ElementCasella::Marc}));
}

TEST_F(PanelTest, AChosenCellGoesIntoTheMessageBarWithItsPicture) {
  ASSERT_TRUE(carregar());
  // Choices within 100 ms of a load are refused.
  QElapsedTimer wait;
  wait.start();
  while (!form->CarregaAcabada() && wait.elapsed() < 5000) QApplication::processEvents();
  ASSERT_FALSE(form->PanelMissatges->isHidden());
  const QPoint p = panel().layout().caselles[1][1].imatge.rect.qrect().center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, p, panel().mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&panel(), &event);
  }
  ASSERT_EQ(form->barraMissatges()->NumFitxes(), 1);
  EXPECT_EQ(panel().NumFitxes(), 1);
  const CasellaLayout &slot = panel().layout().caselles[1][0];
  EXPECT_TRUE(slot.marc.visible);
  EXPECT_EQ(slot.textCaption, QStringLiteral("Bo"));
  ASSERT_TRUE(panel().imatges().te(1, 0));
  // The slot is drawn: its frame in the cell's colour, the copied picture's blue square inside.
  QImage bar = form->PanelFitxes->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(bar.pixelColor(slot.marc.rect.left, slot.marc.rect.top + 10), QColor(Qt::red));
  EXPECT_EQ(bar.pixelColor(slot.imatge.rect.qrect().center()), QColor(Qt::blue));

  // Erasing the message empties the slots.
  form->barraMissatges()->EsborrarBarraMissatges();
  EXPECT_EQ(panel().NumFitxes(), 0);
  EXPECT_FALSE(panel().imatges().te(1, 0));
  EXPECT_FALSE(panel().layout().caselles[1][0].marc.visible);
}

}  // namespace
