#include <gtest/gtest.h>

#include <QPainter>

#include "ImatgesProva.h"
#include "TestSupport.h"
#include "display/CarregadorImatges.h"
#include "display/CarregarImatge.h"

namespace {

using TestSupport::TempFolder;

// A picture with a white background, a red square and, in PNG, one half-transparent pixel.
QImage mostra(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.fillRect(QRect(w / 4, h / 4, w / 2, h / 2), Qt::red);
  p.end();
  return image;
}

class CarregarImatgeTest : public ::testing::Test {
 protected:
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = dir.path(name);
    TestSupport::writeBytes(path, bytes);
    return path;
  }
  QString save(const QString &name, const QImage &image, const char *format) {
    const QString path = dir.path(name);
    EXPECT_TRUE(ImatgesProva::desar(image, path, format)) << name.toStdString();
    return path;
  }
  TempFolder dir;
};

TEST_F(CarregarImatgeTest, TypeComesFromTheLastThreeCharacters) {
  struct Case {
    const char *path;
    TipusImatge tipus;
  };
  const Case cases[] = {
      {"a.png", TipusImatge::Png},
      {"a.PNG", TipusImatge::Png},
      {"a.jpg", TipusImatge::Jpeg},
      {"a.JPEG", TipusImatge::Jpeg},
      {"a.bmp", TipusImatge::Bmp},
      {"a.ico", TipusImatge::Ico},
      {"a.gif", TipusImatge::Gif},
      {"a.svg", TipusImatge::Svg},
      {"a.WMF", TipusImatge::Wmf},
      {"a.emf", TipusImatge::Desconegut},
      {"a.txt", TipusImatge::Desconegut},
      {"png", TipusImatge::Png},  // no dot needed: only the last three characters count
  };
  for (const Case &c : cases)
    EXPECT_EQ(TipusDeCami(QString::fromLatin1(c.path)), c.tipus) << c.path;
}

TEST_F(CarregarImatgeTest, EachFormatLoads) {
  const QImage image = mostra(40, 20);
  struct Case {
    QString path;
    QSize own;
    QColor centre;
  };
  const Case cases[] = {
      {save("p.png", image, "png"), {40, 20}, Qt::red},
      {save("p.jpg", image, "jpg"), {40, 20}, Qt::red},
      {save("p.jpeg", image, "jpg"), {40, 20}, Qt::red},
      {save("p.bmp", image, "bmp"), {40, 20}, Qt::red},
      {save("p.ico", image.scaled(32, 32), "ico"), {32, 32}, Qt::red},
      {write("p.gif", ImatgesProva::gifFix()), {2, 2}, Qt::red},
      {write("p.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
             "<rect x='10' y='5' width='20' height='10' fill='#ff0000'/></svg>"),
       {40, 20},
       Qt::red},
      {write("p.wmf", ImatgesProva::wmfRectangle()), {96, 48}, Qt::red},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const ImatgeCarregada r = CarregarImatge(c.path, OpcionsCarrega{});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.midaPropia, c.own);
    const QColor centre = r.imatge.pixelColor(r.imatge.width() / 2, r.imatge.height() / 2);
    EXPECT_NEAR(centre.red(), c.centre.red(), 40);
    EXPECT_NEAR(centre.green(), c.centre.green(), 40);
    EXPECT_NEAR(centre.blue(), c.centre.blue(), 40);
    EXPECT_TRUE(r.animacio.isEmpty());
  }
}

TEST_F(CarregarImatgeTest, AnimatedGifKeepsItsFileToPlay) {
  const ImatgeCarregada r = CarregarImatge(write("a.gif", ImatgesProva::gifAnimat()), {});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.tipus, TipusImatge::Gif);
  EXPECT_EQ(r.animacio, ImatgesProva::gifAnimat());
}

TEST_F(CarregarImatgeTest, FastJpegDecodesAnEighth) {
  const QString jpg = save("gran.jpg", mostra(1600, 1200), "jpg");
  OpcionsCarrega fast;
  fast.accelerarJpeg = true;
  ImatgeCarregada r = CarregarImatge(jpg, fast);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.midaPropia, QSize(200, 150));
  EXPECT_EQ(r.imatge.size(), QSize(200, 150));

  r = CarregarImatge(jpg, {});
  EXPECT_EQ(r.midaPropia, QSize(1600, 1200));
  EXPECT_EQ(r.imatge.size(), QSize(1600, 1200));

  // Only names ending in "jpg" take the fast path.
  QFile::copy(jpg, dir.path("gran.jpeg"));
  r = CarregarImatge(dir.path("gran.jpeg"), fast);
  EXPECT_EQ(r.midaPropia, QSize(1600, 1200));
}

TEST_F(CarregarImatgeTest, ALimitKeepsBigPicturesSmallButNotTheirOwnSize) {
  OpcionsCarrega limited;
  limited.limit = QSize(100, 100);
  for (const char *name : {"big.png", "big.jpg", "big.bmp"}) {
    SCOPED_TRACE(name);
    const QString path = save(QString::fromLatin1(name), mostra(1000, 500),
                              QString::fromLatin1(name).right(3).toLatin1().constData());
    const ImatgeCarregada r = CarregarImatge(path, limited);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.midaPropia, QSize(1000, 500));
    // Large enough to fill a 100 x 100 box at the picture's shape: 200 x 100.
    EXPECT_EQ(r.imatge.size(), QSize(200, 100));
    const QColor centre = r.imatge.pixelColor(100, 50);  // reduced, not cropped
    EXPECT_GT(centre.red(), 240);
    EXPECT_LT(centre.green(), 15);
  }
  // A drawing is drawn large enough for the box.
  const ImatgeCarregada wmf = CarregarImatge(write("w.wmf", ImatgesProva::wmfRectangle()), limited);
  ASSERT_TRUE(wmf.ok);
  EXPECT_EQ(wmf.midaPropia, QSize(96, 48));
  EXPECT_EQ(wmf.imatge.size(), QSize(200, 100));
}

TEST_F(CarregarImatgeTest, MissingUnknownAndDamagedFilesGiveNoPicture) {
  const QByteArray png = [&] {
    save("ok.png", mostra(64, 64), "png");
    return TestSupport::readBytes(dir.path("ok.png"));
  }();
  const QByteArray jpg = [&] {
    save("ok.jpg", mostra(64, 64), "jpg");
    return TestSupport::readBytes(dir.path("ok.jpg"));
  }();
  QByteArray corruptPng = png;
  corruptPng[corruptPng.size() / 2] = char(corruptPng[corruptPng.size() / 2] ^ 0x55);
  const QString cases[] = {
      dir.path("missing.png"),
      write("text.png", "this is not a picture"),
      write("half.png", png.left(png.size() / 2)),
      write("crc.png", corruptPng),  // a damaged chunk fails its check
      write("text.jpg", "this is not a picture either"),
      write("head.jpg", jpg.left(20)),
      write("empty.jpg", QByteArray()),
      write("png.bmp", png),  // the extension decides, as on Windows
      write("png.xyz", png),
      write("text.gif", "GIF89a garbage"),
      write("text.ico", "not an icon"),
      write("text.svg", "<svg"),
      write("text.wmf", "not a metafile at all, just words"),
      dir.path(""),  // a folder
  };
  for (const QString &path : cases) {
    const ImatgeCarregada r = CarregarImatge(path, {});
    EXPECT_FALSE(r.ok) << path.toStdString();
    EXPECT_TRUE(r.imatge.isNull()) << path.toStdString();
  }
}

TEST_F(CarregarImatgeTest, TransparencyRule) {
  // White background, red square, one half-transparent blue pixel.
  QImage image = mostra(8, 8);
  image.setPixel(7, 0, qRgba(0, 0, 255, 128));
  const QRgb white = qRgb(255, 255, 255);

  // Bitmaps: the bottom-left colour becomes transparent; partly transparent pixels keep that.
  for (TipusImatge tipus : {TipusImatge::Bmp, TipusImatge::Png}) {
    const QImage t =
        AplicarTransparencia(image, tipus, true).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(t.pixel(0, 7)), 0);
    EXPECT_EQ(qAlpha(t.pixel(0, 0)), 0);  // every pixel of that colour
    EXPECT_EQ(t.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(t.pixel(7, 0)), 128);
    // Opaque: drawn on white.
    const QImage o = AplicarTransparencia(image, tipus, false);
    EXPECT_FALSE(o.hasAlphaChannel());
    EXPECT_EQ(o.pixel(0, 7), white);
    EXPECT_NEAR(qBlue(o.pixel(7, 0)), 255, 1);
    EXPECT_NEAR(qRed(o.pixel(7, 0)), 127, 1);
  }
  // The key is whatever colour the bottom-left pixel has.
  QImage green = mostra(8, 8);
  green.setPixel(0, 7, qRgb(0, 255, 0));
  const QImage g = AplicarTransparencia(green, TipusImatge::Bmp, true);
  EXPECT_EQ(qAlpha(g.pixel(0, 7)), 0);
  EXPECT_EQ(qAlpha(g.pixel(0, 0)), 255);

  // JPEG is always opaque.
  EXPECT_FALSE(AplicarTransparencia(image, TipusImatge::Jpeg, true).hasAlphaChannel());
  // GIF keeps its own transparent colour, or is drawn on white.
  QImage gif(2, 2, QImage::Format_ARGB32);
  gif.fill(qRgba(0, 0, 0, 0));
  gif.setPixel(0, 0, qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(AplicarTransparencia(gif, TipusImatge::Gif, true).pixel(1, 1)), 0);
  EXPECT_EQ(AplicarTransparencia(gif, TipusImatge::Gif, false).pixel(1, 1), white);
  // Icons and drawings keep their own transparency either way.
  EXPECT_EQ(qAlpha(AplicarTransparencia(gif, TipusImatge::Ico, false).pixel(1, 1)), 0);
}

TEST_F(CarregarImatgeTest, LoadedFilesFollowTheTransparencyOption) {
  const QString bmp = save("t.bmp", mostra(8, 8), "bmp");
  OpcionsCarrega transparent;
  transparent.transparent = true;
  EXPECT_EQ(qAlpha(CarregarImatge(bmp, transparent).imatge.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(CarregarImatge(bmp, {}).imatge.pixel(0, 0)), 255);
  const QString jpg = save("t.jpg", mostra(8, 8), "jpg");
  EXPECT_FALSE(CarregarImatge(jpg, transparent).imatge.hasAlphaChannel());
  const QString gif = write("t.gif", ImatgesProva::gifFix());
  EXPECT_EQ(qAlpha(CarregarImatge(gif, transparent).imatge.pixel(0, 1)), 0);
  EXPECT_EQ(qAlpha(CarregarImatge(gif, {}).imatge.pixel(0, 1)), 255);
}

TEST_F(CarregarImatgeTest, ParallelLoadGivesTheSameResultsInOrder) {
  QStringList paths;
  for (int i = 0; i < 24; ++i) {
    const QString name = QStringLiteral("p%1.%2").arg(i).arg(i % 3 == 0 ? "png" : "jpg");
    if (i % 5 == 4)
      paths << write(name, "damaged");
    else
      paths << save(name, mostra(30 + i, 20 + i), name.right(3).toLatin1().constData());
  }
  for (int threads : {1, 2, 4}) {
    const std::vector<ImatgeCarregada> all = CarregadorImatges::carregar(paths, {}, threads);
    ASSERT_EQ(all.size(), size_t(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
      const ImatgeCarregada single = CarregarImatge(paths[i], {});
      EXPECT_EQ(all[size_t(i)].ok, single.ok) << i;
      EXPECT_EQ(all[size_t(i)].midaPropia, single.midaPropia) << i;
      EXPECT_EQ(all[size_t(i)].imatge, single.imatge) << i;
    }
  }
  EXPECT_TRUE(CarregadorImatges::carregar({}, {}).empty());
}

}  // namespace

#include "display/TextCaption.h"

namespace {

TEST(TextCaption, LinesBreakAtCarriageReturnsAndWithWordWrapBetweenWords) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(20);
  const int line = int(std::ceil(QFontMetricsF(font).height()));
  TextCaption two(QStringLiteral("Bon dia"), font);
  EXPECT_EQ(two.alcada(1000, true), line);
  EXPECT_EQ(two.alcada(30, false), line);  // without word wrap the width changes nothing
  EXPECT_GT(two.alcada(30, true), line);   // "Bon" and "dia" on lines of their own
  TextCaption lines(QStringLiteral("Bon\rdia"), font);
  EXPECT_EQ(lines.alcada(1000, false), two.alcada(30, true));
  TextCaption longWord(QStringLiteral("Supercalifragilistic"), font);
  EXPECT_EQ(longWord.alcada(10, true), line);  // a word is cut, never split
  EXPECT_EQ(TextCaption(QString(), font).alcada(100, true), 0);
}

}  // namespace

#include "display/ImatgesPlafo.h"

namespace {

TEST(ImatgesPlafo, PicturesAreScaledOnceForTheirBoxAtTheScreensPixelRatio) {
  ImatgesPlafo imatges;
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  image.setPixel(0, 0, qRgb(0, 0, 255));
  imatges.posarImatge(3, 4, image);
  EXPECT_EQ(imatges.mides()[3][4], QSize(40, 20));

  // Stretched into the box, at twice the pixels on a high-density screen.
  const ImatgesPlafo::Dibuix &a = imatges.perCaixa(3, 4, QRect(10, 10, 50, 30), 2.0, true, true);
  EXPECT_EQ(a.desti, QRect(10, 10, 50, 30));
  EXPECT_EQ(a.imatge.size(), QSize(100, 60));
  EXPECT_EQ(a.imatge.devicePixelRatio(), 2.0);
  const qint64 key = a.imatge.cacheKey();
  EXPECT_EQ(imatges.perCaixa(3, 4, QRect(10, 10, 50, 30), 2.0, true, true).imatge.cacheKey(), key)
      << "the same box reuses the scaled picture";

  // Not stretched: its own size, centred, cut at the box's edges.
  const ImatgesPlafo::Dibuix &b = imatges.perCaixa(3, 4, QRect(0, 0, 20, 30), 1.0, true, false);
  EXPECT_EQ(b.desti, QRect(0, 5, 20, 20));
  EXPECT_EQ(b.imatge.size(), QSize(20, 20));
  EXPECT_EQ(b.imatge.pixel(0, 0), qRgb(255, 0, 0)) << "the middle of the picture, not its corner";

  imatges.buidar(3, 4);
  EXPECT_FALSE(imatges.te(3, 4));
  EXPECT_TRUE(imatges.perCaixa(3, 4, QRect(0, 0, 20, 20), 1.0, true, true).imatge.isNull());
}

}  // namespace

#include <QEventLoop>
#include <QTimer>

namespace {

TEST(ImatgesPlafo, AnimatedGifPlaysItsFrames) {
  TempFolder dir;
  const QString path = dir.path("anim.gif");
  TestSupport::writeBytes(path, ImatgesProva::gifAnimat());
  ImatgesPlafo imatges;
  ImatgeCarregada loaded = CarregarImatge(path, {});
  ASSERT_TRUE(loaded.ok);
  int frames = 0;
  bool sawGreen = false;
  QObject::connect(&imatges, &ImatgesPlafo::imatgeCanviada, [&](int c, int r) {
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 5);
    ++frames;
    if (imatges.imatge(2, 5).pixelColor(1, 0) == QColor(Qt::green)) sawGreen = true;
  });
  imatges.posar(2, 5, std::move(loaded));
  QEventLoop loop;
  QTimer::singleShot(600, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_GE(frames, 2);
  EXPECT_TRUE(sawGreen);
  imatges.buidar(2, 5);  // stops it
}

}  // namespace
