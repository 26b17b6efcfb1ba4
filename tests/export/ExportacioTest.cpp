// The exports of a whole folder, as the dialogs and vostrimal-tool run them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "ExportTestSupport.h"
#include "ImatgesProva.h"
#include "QtPrinters.h"
#include "TestSupport.h"
#include "export/Exportacio.h"
#include "export/TextPla.h"

namespace {

using ExportTest::SintetitzadorProva;
using TestSupport::TempFolder;

// Gives an empty string when the file cannot be opened, so a missing page fails the contains
// checks instead of aborting.
QString llegir(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// ASSERT_TRUE inside a void helper returns from the helper only; the calling test goes on.
void imatge(const QString &path, const char *format) {
  QImage im(16, 16, QImage::Format_RGB32);
  im.fill(Qt::red);
  ASSERT_TRUE(im.save(path, format)) << path.toStdString();
}

// The folder "Casa": index.pla links to menjar.pla; captions and links are hostile.
struct Casa {
  TempFolder tmp;
  QString casa;
  QString web;

  // Builds two boards whose captions try to inject HTML and whose links try to leave the folder,
  // plus a picture with an accented name.
  Casa() {
    QDir(tmp.path()).mkdir(QStringLiteral("Casa"));
    casa = tmp.path(QStringLiteral("Casa"));
    web = casa + QStringLiteral("/Casa to WEB");
    TPlafo index = ExportTest::plafo(3, 1);
    index.casella(1, 1).Caption = QStringLiteral("Menjar");
    // The link's case differs from the file menjar.pla; the page is expected to link "menjar.htm".
    index.casella(1, 1).Link = QStringLiteral("Menjar.PLA");
    index.casella(2, 1).Caption = QStringLiteral("<script>alert(1)</script>");
    index.casella(2, 1).Read = QString::fromUtf16(u"Què?");
    index.casella(3, 1).Caption = QStringLiteral("\"><img src=x onerror=alert(1)>");
    index.casella(3, 1).Picture = QString::fromUtf16(u"Fotó.bmp");
    EXPECT_TRUE(ExportTest::desar(index, casa + QStringLiteral("/index.pla")));
    TPlafo menjar = ExportTest::plafo(8, 1);
    // A caption and text equal to a device name; its sound is expected as "kon.mp3".
    menjar.casella(1, 1).Caption = QStringLiteral("Con");
    menjar.casella(1, 1).Read = QStringLiteral("Con");
    menjar.casella(2, 1).Link = QStringLiteral("../../etc/x.pla");
    menjar.casella(3, 1).Link = QStringLiteral("javascript:alert(1)");
    menjar.casella(4, 1).Caption = QStringLiteral("Buida");
    // Text made only of a braced part and a token; no synthesis is expected for it, nor for "¿?"
    // below.
    menjar.casella(5, 1).Read = QStringLiteral("{amagat}<ESBORRAR>");
    menjar.casella(6, 1).Caption = QStringLiteral("Interrogant");
    menjar.casella(6, 1).Read = QString::fromUtf16(u"¿?");
    EXPECT_TRUE(ExportTest::desar(menjar, casa + QStringLiteral("/menjar.pla")));
    imatge(casa + QString::fromUtf16(u"/Fotó.bmp"), "BMP");
  }

  // Exports the folder as a web site unless another type is given.
  ResultatExportacio exportar(const OpcionsExportacio &o, SintetitzadorProva &s, Exportacio &e,
                              TipusExportacio t = TipusExportacio::Web) {
    return e.exportar(t, casa, o, &s);
  }
};

TEST(ExportacioWeb, OnePagePerBoardWithLinksSoundsAndPictures) {
  Casa c;
  SintetitzadorProva s;
  Exportacio e;
  QStringList progres;
  e.progres = [&](const ProgresExportacio &p) { progres << p.fitxer + u' ' + p.linia; };
  const QString abans = QDir::currentPath();
  const ResultatExportacio r = c.exportar(OpcionsExportacio{}, s, e);
  // The export leaves the working directory as it found it.
  EXPECT_EQ(QDir::currentPath(), abans);
  EXPECT_TRUE(r.fallits.isEmpty()) << r.fallits.join(u'\n').toStdString();
  EXPECT_EQ(r.escrits, (QStringList{"index.htm", "menjar.htm"}));
  EXPECT_EQ(r.carpetaDesti, c.web);

  const QString index = llegir(c.web + QStringLiteral("/index.htm"));
  EXPECT_TRUE(index.contains(QStringLiteral("<a HREF=\"menjar.htm\">")));
  // Three columns give each cell 33%.
  EXPECT_TRUE(index.contains(QStringLiteral("<TD WIDTH=\"33%\" VALIGN=\"TOP\">")));
  EXPECT_FALSE(index.contains(QStringLiteral("<script>alert")));
  EXPECT_FALSE(index.contains(QStringLiteral("<img src=x")));
  EXPECT_TRUE(index.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
  // "Què?" gives the sound id and file name "que".
  EXPECT_TRUE(index.contains(QStringLiteral("<audio id=\"que\" src=\"que.mp3\"")));
  EXPECT_TRUE(index.contains(QStringLiteral("<IMG SRC=\"Foto.jpg\"")));
  EXPECT_FALSE(index.contains(QStringLiteral("playSound")));

  const QString menjar = llegir(c.web + QStringLiteral("/menjar.htm"));
  EXPECT_TRUE(menjar.contains(QStringLiteral("WIDTH=\"12%\"")));  // 12.5 rounds to even
  EXPECT_TRUE(menjar.contains(QStringLiteral("src=\"kon.mp3\"")));
  // "../../etc/x.pla" is reduced to its bare name, x.htm.
  EXPECT_TRUE(menjar.contains(QStringLiteral("HREF=\"x.htm\"")));
  EXPECT_FALSE(menjar.contains(QStringLiteral("../")));
  EXPECT_FALSE(menjar.contains(QStringLiteral("HREF=\"javascript:")));
  // A cell with nothing to say is a plain cell; a token is not spoken.
  EXPECT_TRUE(menjar.contains(QStringLiteral("VALIGN=\"TOP\">Buida<BR><CENTER></CENTER></TD>")));
  EXPECT_TRUE(
      menjar.contains(QStringLiteral("VALIGN=\"TOP\">Interrogant<BR><CENTER></CENTER></TD>")));
  // No sound file with an empty name is made for the cells with nothing to say.
  EXPECT_FALSE(QFile::exists(c.web + QStringLiteral("/.mp3")));

  // Only two texts are spoken, in board order, index.pla first.
  EXPECT_EQ(s.textos, (QStringList{QString::fromUtf16(u"Què?"), QStringLiteral("Con")}));
  // The progress line names the spoken text and the WAV it is written to before conversion to MP3.
  const QString linia = QString::fromUtf16(u"): Què? a: ") + c.web + QStringLiteral("/que.wav");
  EXPECT_EQ(progres.filter(linia).size(), 1) << progres.join(u'\n').toStdString();
  EXPECT_TRUE(
      progres.filter(linia)[0].startsWith(QStringLiteral("index.pla Estic Sintetitzant (")));
  // Sounds, the converted picture and copies of both boards sit in the web folder; the BMP and the
  // intermediate WAV do not.
  for (const char *f : {"que.mp3", "kon.mp3", "Foto.jpg", "index.pla", "menjar.pla"})
    EXPECT_TRUE(QFile::exists(c.web + u'/' + QLatin1String(f))) << f;
  EXPECT_FALSE(QFile::exists(c.web + QStringLiteral("/Foto.bmp")));
  EXPECT_FALSE(QFile::exists(c.web + QStringLiteral("/kon.wav")));
  QImage jpeg(c.web + QStringLiteral("/Foto.jpg"), "JPEG");
  EXPECT_EQ(jpeg.size(), QSize(16, 16));
  // The rewritten board names the converted picture; nothing went outside the folder.
  EXPECT_TRUE(llegir(c.web + QStringLiteral("/index.pla")).contains(QStringLiteral("Foto.jpg")));
  // Only the "Casa" folder exists in the temporary folder: nothing was written beside or above it.
  EXPECT_EQ(QDir(c.tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Casa")});
}

// Without HTML5 the pages play WAV files through a script. Small lettering wraps captions in a
// size-1 font, and comments are escaped like captions.
TEST(ExportacioWeb, ScriptPagesAndWaveSounds) {
  Casa c;
  SintetitzadorProva s;
  Exportacio e;
  OpcionsExportacio o;
  o.html5 = false;
  o.mp3 = false;
  o.lletraPetita = true;
  o.comentaris = QStringList{QStringLiteral("(c) <Nosaltres>")};
  c.exportar(o, s, e);
  const QString index = llegir(c.web + QStringLiteral("/index.htm"));
  EXPECT_TRUE(index.contains(QStringLiteral("function playSound(soundfile)")));
  EXPECT_FALSE(index.contains(QStringLiteral("<audio")));
  EXPECT_TRUE(index.contains(QStringLiteral("<a href=\"javascript:playSound('que.wav');\">")));
  EXPECT_TRUE(index.contains(QStringLiteral("<font size=\"1\">Menjar</font>")));
  EXPECT_TRUE(index.contains(QStringLiteral("(c) &lt;Nosaltres&gt;<BR>")));
  EXPECT_TRUE(QFile::exists(c.web + QStringLiteral("/que.wav")));
  EXPECT_FALSE(QFile::exists(c.web + QStringLiteral("/que.mp3")));
}

// The cancel flag is polled by the export. It turns true during the second synthesis, the first
// text of menjar.pla.
TEST(ExportacioWeb, CancellingLeavesTheBoardInProgressUnwritten) {
  Casa c;
  SintetitzadorProva s;
  Exportacio e;
  bool cancel = false;
  e.cancellar = [&] { return cancel; };
  // The second text belongs to menjar.pla, written after index.pla.
  s.enSintetitzar = [&] { cancel = s.textos.size() == 2; };
  // An older page of the board in progress is not left standing for it.
  QDir().mkpath(c.web);
  // A page left from an earlier export must be gone after the cancelled one.
  TestSupport::writeBytes(c.web + QStringLiteral("/menjar.htm"), "old");
  const ResultatExportacio r = c.exportar(OpcionsExportacio{}, s, e);
  EXPECT_TRUE(r.cancellat);
  EXPECT_TRUE(QFile::exists(c.web + QStringLiteral("/index.htm")));
  EXPECT_FALSE(QFile::exists(c.web + QStringLiteral("/menjar.htm")));
  EXPECT_EQ(r.escrits, QStringList{QStringLiteral("index.htm")});
}

// A board that cannot be read is listed, prefixed with its file name, while both good boards are
// still written.
TEST(ExportacioWeb, BrokenBoardsAreListedAndTheOthersWritten) {
  Casa c;
  TestSupport::writeBytes(c.casa + QStringLiteral("/trencat.pla"), "no és un plafó\r\n");
  SintetitzadorProva s;
  Exportacio e;
  const ResultatExportacio r = c.exportar(OpcionsExportacio{}, s, e);
  ASSERT_EQ(r.fallits.size(), 1);
  EXPECT_TRUE(r.fallits[0].startsWith(QStringLiteral("trencat.pla:")));
  EXPECT_EQ(r.escrits.size(), 2);

  Exportacio e2;
  // A folder that does not exist gives a result marked as not readable.
  EXPECT_FALSE(e2.exportar(TipusExportacio::Web, c.casa + QStringLiteral("/no-hi-es"), {}, &s)
                   .carpetaLlegible);
}

// One set of sources goes to three editions. Android turns ICO and WMF into lowercase JPEGs, keeps
// BMP, and drops accents from names. Java converts every picture to JPEG with lowercase names. Mac
// drops accents but leaves pictures as they are.
TEST(ExportacioEdicions, AndroidJavaAndMacFolders) {
  TempFolder tmp;
  QDir(tmp.path()).mkdir(QString::fromUtf16(u"Plafó"));
  const QString src = tmp.path(QString::fromUtf16(u"Plafó"));
  TPlafo p = ExportTest::plafo(2, 1);
  p.casella(1, 1).Picture = QStringLiteral("Casa.ICO");
  p.casella(1, 1).Read = QString::fromUtf16(u"Cançó.wav");
  p.casella(2, 1).Picture = QStringLiteral("Foto Nen.BMP");
  p.casella(2, 1).Link = QString::fromUtf16(u"Música.PLA");
  ASSERT_TRUE(ExportTest::desar(p, src + QString::fromUtf16(u"/Música.pla")));
  imatge(src + QStringLiteral("/Casa.ICO"), "ICO");
  imatge(src + QStringLiteral("/Foto Nen.BMP"), "BMP");
  TestSupport::writeBytes(src + QString::fromUtf16(u"/Cançó.wav"), "RIFF");
  TestSupport::writeBytes(src + QStringLiteral("/Dibuix.WMF"), ImatgesProva::wmfRectangle());

  for (int vegada = 0; vegada < 2; ++vegada) {  // a second run overwrites the first
    Exportacio e;
    for (TipusExportacio t :
         {TipusExportacio::Android, TipusExportacio::Java, TipusExportacio::Mac}) {
      const ResultatExportacio r = e.exportar(t, src, {}, nullptr);
      EXPECT_TRUE(r.fallits.isEmpty()) << r.fallits.join(u'\n').toStdString();
    }
  }
  const QString android = src + QString::fromUtf16(u"/Plafó to Android/");
  // "Casa.ICO" becomes the JPEG "casa.jpg", still 16 wide.
  EXPECT_TRUE(QImage(android + QStringLiteral("casa.jpg"), "JPEG").width() == 16);
  EXPECT_FALSE(QFile::exists(android + QStringLiteral("Casa.ico")));
  EXPECT_TRUE(QFile::exists(android + QStringLiteral("Foto Nen.bmp")));
  EXPECT_TRUE(QFile::exists(android + QStringLiteral("Canso.wav")));
  // A metafile is drawn stretched on the 389 x 389 square the dialogs preview it in.
  const QImage dibuix(android + QStringLiteral("dibuix.jpg"), "JPEG");
  EXPECT_EQ(dibuix.size(), QSize(389, 389));
  // The centre pixel (194, 194) of the square is red, so the rectangle was drawn.
  EXPECT_GT(qRed(dibuix.pixel(194, 194)), 200);
  EXPECT_LT(qGreen(dibuix.pixel(194, 194)), 60);
  EXPECT_FALSE(QFile::exists(android + QStringLiteral("Dibuix.wmf")));
  // The board is renamed without its accent, and its picture, link and sound values are rewritten
  // to the new names.
  const QString a = llegir(android + QStringLiteral("Musica.pla"));
  EXPECT_TRUE(a.contains(QStringLiteral("Picture=casa.jpg"))) << a.toStdString();
  EXPECT_TRUE(a.contains(QStringLiteral("Link=Musica.pla")));
  EXPECT_TRUE(a.contains(QStringLiteral("Read=\"Canso.wav\"")));

  const QString java = src + QString::fromUtf16(u"/Plafó to JAVA/");
  EXPECT_TRUE(QImage(java + QStringLiteral("foto nen.jpg"), "JPEG").width() == 16);
  EXPECT_TRUE(QFile::exists(java + QStringLiteral("casa.jpg")));
  EXPECT_FALSE(QFile::exists(java + QStringLiteral("foto nen.bmp")));
  TextPla j;
  ASSERT_TRUE(j.llegir(java + QStringLiteral("musica.pla")));
  EXPECT_TRUE(j.linies.value(0).startsWith(QStringLiteral("VOSTRIMAL (C)Quimbort")));
  EXPECT_TRUE(j.linies.value(23).startsWith(QStringLiteral("PICTURE=\"casa.jpg\"")));
  EXPECT_TRUE(j.linies.value(24).contains(QStringLiteral("PICTURE=\"foto nen.jpg\"")));
  EXPECT_TRUE(j.linies.value(24).contains(QStringLiteral("LINK=\"musica.pla\"")));

  const QString mac = src + QString::fromUtf16(u"/Plafó to Mac/");
  EXPECT_TRUE(QFile::exists(mac + QStringLiteral("Canso.wav")));
  EXPECT_TRUE(QFile::exists(mac + QStringLiteral("Casa.ICO")));  // pictures not converted
  EXPECT_TRUE(
      llegir(mac + QStringLiteral("Musica.pla")).contains(QStringLiteral("Read=\"Canso.wav\"")));
}

}  // namespace

// The Android edition's settings travel with the boards: the program's own file byte for byte,
// or, without one, the defaults.
TEST(ExportacioEdicions, AndroidSettingsFile) {
  // The Android export copies a settings file next to the boards.
  TempFolder tmp;
  const QString casa = tmp.path(QStringLiteral("Casa"));
  QDir().mkpath(casa);
  ASSERT_TRUE(ExportTest::desar(ExportTest::plafo(1, 1), casa + QStringLiteral("/index.pla")));
  const QString desti = casa + QStringLiteral("/Casa to Android/AndroidVostrimal.ini");

  Exportacio e;
  OpcionsExportacio o;
  // This path does not exist, so the defaults are written: CRLF lines and no '[' section header.
  o.parametresAndroid = tmp.path(QStringLiteral("absent.ini"));
  EXPECT_TRUE(e.exportar(TipusExportacio::Android, casa, o, nullptr).fallits.isEmpty());
  const QByteArray defaults = TestSupport::readBytes(desti);
  EXPECT_TRUE(defaults.contains("\r\ntimerEscaneigInterval=1500\r\n")) << defaults.toStdString();
  EXPECT_TRUE(defaults.contains("\r\nAlturaBarraMenuSistemaAndroid=0\r\n"));
  EXPECT_FALSE(defaults.contains('['));

  o.parametresAndroid = tmp.copyFixture(QStringLiteral("config/AndroidVostrimal.ini"));
  EXPECT_TRUE(e.exportar(TipusExportacio::Android, casa, o, nullptr).fallits.isEmpty());
  // With a real settings file, the copy matches its bytes exactly.
  EXPECT_EQ(TestSupport::readBytes(desti), TestSupport::readBytes(o.parametresAndroid));
}
