#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QRawFont>
#include <thread>

#include "ImatgesProva.h"
#include "TestSupport.h"
#include "display/CacheImatges.h"
#include "display/CarregadorImatges.h"
#include "display/CarregarImatge.h"
#include "display/LimitPixels.h"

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

// Small files that declare huge pictures: each decoder refuses them from their header.
TEST_F(CarregarImatgeTest, PicturesAboveThePixelBudgetAreRefusedBeforeDecoding) {
  const char *bombes[] = {"bomba.png", "bomba.jpg", "bomba.gif", "bomba.bmp"};
  for (const char *name : bombes) {
    const QString path = TestSupport::fixture(QStringLiteral("pictures/") + QLatin1String(name));
    for (const bool limit : {false, true}) {
      OpcionsCarrega opcions;
      if (limit) opcions.limit = QSize(91, 51);
      const ImatgeCarregada r = CarregarImatge(path, opcions);
      EXPECT_FALSE(r.ok) << name;
      EXPECT_TRUE(r.imatge.isNull()) << name;
    }
  }
  const struct {
    qint64 w, h;
    bool dins;
  } cases[] = {
      {8660, 5773, true},     // 49,994,180 pixels
      {7072, 7072, false},    // 50,013,184
      {50'000'000, 1, true},  // a long strip within the budget
      {50'000'001, 1, false},
      {0, 10, false},
      {1LL << 32, 1LL << 32, false},  // the product must not overflow
  };
  for (const auto &c : cases) EXPECT_EQ(LimitPixels::dins(c.w, c.h), c.dins) << c.w << "x" << c.h;
}

TEST(CacheImatges, BoundedByMemoryTheLeastRecentlyUsedGoesFirst) {
  auto picture = [](int side) {
    ImatgeCarregada im;
    im.ok = true;
    im.imatge = QImage(side, side, QImage::Format_RGB32);
    im.imatge.fill(Qt::red);
    return im;
  };
  auto key = [](const char *name) {
    ClauImatge k;
    k.fitxer = QString::fromLatin1(name);
    k.mida = 1;
    return k;
  };
  const std::int64_t one = CacheImatges::cost(picture(100));  // about 40 KB
  CacheImatges cache(3 * one);
  cache.posar(key("a"), picture(100));
  cache.posar(key("b"), picture(100));
  cache.posar(key("c"), picture(100));
  EXPECT_EQ(cache.entrades(), 3u);
  EXPECT_TRUE(cache.buscar(key("a")));  // "a" is now the most recent; "b" the oldest
  cache.posar(key("d"), picture(100));
  EXPECT_FALSE(cache.buscar(key("b")));
  EXPECT_TRUE(cache.buscar(key("a")));
  EXPECT_TRUE(cache.buscar(key("c")));
  EXPECT_TRUE(cache.buscar(key("d")));
  EXPECT_LE(cache.bytes(), 3 * one);

  cache.posar(key("gran"), picture(300));  // larger than the whole cache: not kept
  EXPECT_FALSE(cache.buscar(key("gran")));
  EXPECT_EQ(cache.entrades(), 3u);
  ImatgeCarregada failed;
  cache.posar(key("fallida"), failed);
  EXPECT_FALSE(cache.buscar(key("fallida")));

  // The same file with another size, time, decoded size or transparency is another picture.
  ClauImatge other = key("a");
  for (auto change : std::initializer_list<void (*)(ClauImatge &)>{
           [](ClauImatge &k) { k.mida = 2; }, [](ClauImatge &k) { k.modificacioNs = 5; },
           [](ClauImatge &k) { k.limit = QSize(10, 10); },
           [](ClauImatge &k) { k.transparent = true; }, [](ClauImatge &k) { k.vuitena = true; }}) {
    ClauImatge k = other;
    change(k);
    EXPECT_FALSE(cache.buscar(k));
  }
  cache.setMaxBytes(one);
  EXPECT_EQ(cache.entrades(), 1u);
}

// Through the loader: a file named by several paths is decoded once, a second load decodes
// nothing, a changed file is decoded again, and a file that cannot be decoded is not kept.
TEST_F(CarregarImatgeTest, TheLoaderDecodesEachFileOnceAndKeepsWhatItDecoded) {
  const QString a = save(QStringLiteral("a.png"), mostra(40, 30), "png");
  const QString trencat = write(QStringLiteral("trencat.png"), "no és un png");
  QDir(dir.path()).mkdir(QStringLiteral("sub"));
  const QString viaSub = dir.path(QStringLiteral("sub/../a.png"));
  CacheImatges cache;
  CarregadorImatges::Encarrec encarrec;
  encarrec.cache = &cache;
  const QStringList paths = {a, viaSub, a, trencat, dir.path(QStringLiteral("falta.png")), a};

  int before = CarregadorImatges::decodificacions();
  std::vector<ImatgeCarregada> r = CarregadorImatges::carregar(paths, {}, encarrec);
  EXPECT_EQ(CarregadorImatges::decodificacions() - before, 2);  // a.png and trencat.png
  ASSERT_EQ(r.size(), 6u);
  for (size_t i : {0u, 1u, 2u, 5u}) EXPECT_TRUE(r[i].ok) << i;
  EXPECT_FALSE(r[3].ok);
  EXPECT_FALSE(r[4].ok);
  EXPECT_EQ(cache.entrades(), 1u);  // the damaged file is not kept

  before = CarregadorImatges::decodificacions();
  r = CarregadorImatges::carregar(paths, {}, encarrec);
  EXPECT_EQ(CarregadorImatges::decodificacions() - before, 1);  // only the damaged one again
  EXPECT_EQ(r[0].imatge.pixelColor(20, 15), QColor(Qt::red));

  // Another picture of the same size under the same name: read again, not the kept one.
  QImage blue = mostra(40, 30);
  blue.fill(Qt::blue);
  save(QStringLiteral("a.png"), blue, "png");
  save(QStringLiteral("trencat.png"), mostra(40, 30), "png");  // repaired
  before = CarregadorImatges::decodificacions();
  r = CarregadorImatges::carregar(paths, {}, encarrec);
  EXPECT_EQ(CarregadorImatges::decodificacions() - before, 2);
  EXPECT_EQ(r[0].imatge.pixelColor(20, 15), QColor(Qt::blue));
  EXPECT_EQ(r[1].imatge.pixelColor(20, 15), QColor(Qt::blue));
  EXPECT_TRUE(r[3].ok);
}

// While it waits, the calling thread is called back (a window keeps painting there) and
// decodes nothing itself; the result is whole when it returns.
TEST_F(CarregarImatgeTest, AWaitingLoadCallsBackOnTheCallingThread) {
  QStringList paths;
  for (int i = 0; i < 12; ++i)
    paths << save(QStringLiteral("p%1.png").arg(i), mostra(400 + i, 300), "png");
  CarregadorImatges::Encarrec encarrec;
  encarrec.intervalMs = 1;
  const std::thread::id caller = std::this_thread::get_id();
  int calls = 0, lastDone = 0;
  bool sameThread = true, neverBack = true;
  encarrec.mentreEspera = [&](int done, int total) {
    ++calls;
    sameThread = sameThread && std::this_thread::get_id() == caller;
    neverBack = neverBack && done >= lastDone && total == 12;
    lastDone = done;
  };
  const std::vector<ImatgeCarregada> r = CarregadorImatges::carregar(paths, {}, encarrec);
  for (const ImatgeCarregada &im : r) EXPECT_TRUE(im.ok);
  EXPECT_TRUE(sameThread);
  EXPECT_TRUE(neverBack);
  (void)calls;  // how often depends on the machine's speed
}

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

// Words measured from the font's glyphs break exactly where shaped words break, at every width
// around the breaks; words the glyphs cannot measure (accents on their own, other scripts,
// ligatures, characters the font lacks) are shaped.
TEST(TextCaption, MeasuringFromGlyphsBreaksWhereShapingDoes) {
  const char *texts[] = {"AVATAR To Yo",       "casa menjar llum", "Tàpia i Wave",
                         "office fi",          "e\xCC\x81s ara",   "\xE6\xBC\xA2\xE5\xAD\x97 casa",
                         "x\xF0\x9F\x98\x80 y"};
  for (const char *family : {"DejaVu Sans", "Arial", "DejaVu Serif"}) {
    for (const bool bold : {false, true}) {
      QFont font(QString::fromLatin1(family));
      font.setPixelSize(17);
      font.setBold(bold);
      const QRawFont raw = QRawFont::fromFont(font);
      for (const char *text : texts) {
        TextCaption shaped(QString::fromUtf8(text), font);
        TextCaption measured(QString::fromUtf8(text), font, &raw);
        for (int width = 10; width <= 260; ++width)
          ASSERT_EQ(measured.alcada(width, true), shaped.alcada(width, true))
              << family << " " << bold << " \"" << text << "\" at " << width;
      }
    }
  }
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
