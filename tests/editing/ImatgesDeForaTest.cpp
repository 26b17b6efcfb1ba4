// Pictures and sounds from outside the file dialog: dropped files, cells swapped by dragging,
// the drag record, and the picture search's addresses, names and downloads.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTimer>

#include "EditingSupport.h"
#include "ServidorImatges.h"
#include "editing/ArrossegarIDeixar.h"
#include "editing/CercaImatges.h"
#include "editing/DescarregaImatge.h"
#include "editing/EdicioCasella.h"
#include "editing/ReglesEdicio.h"
#include "platform/RecordingMessageBoxes.h"

using namespace EditingSupport;
using namespace ArrossegarIDeixar;

namespace {

// A HostEdicio over a board file on disk: it keeps its own TPlafo and FitxerIniPla, rereads the
// file on Recarregar, and makes undo and the drag hooks do nothing, so the editor's changes reach
// only the file.
struct Host : HostEdicio {
  // NomFitxerActual is set before Recarregar because Recarregar reads from that name; folder is
  // the board's absolute directory, which the editor gets as its current folder.
  explicit Host(const QString &board) : folder(QFileInfo(board).absolutePath()) {
    plafo_.NomFitxerActual = board;
    Recarregar();
  }
  TPlafo &plafo() override { return plafo_; }
  QString DirectoriActual() const override { return folder; }
  FitxerIniPla &fitxerPla() override { return file; }
  void PrendreUndo() override {}
  // Same steps as llegir in EditingSupport: read the file, then clear Carregant so the board
  // counts as loaded.
  void Recarregar() override {
    BoardFile::LlegirPla(plafo_, file, plafo_.NomFitxerActual);
    plafo_.Carregant = false;
  }
  // No drag is ever in progress here, and ValorArrossegat hands back the fallback it is given.
  bool Arrossegant() const override { return false; }
  QString ValorArrossegat(const QString &, const QString &fallback) const override {
    return fallback;
  }
  void AcabarArrossegar() override {}
  TPlafo plafo_;
  FitxerIniPla file;
  QString folder;
};

// Writes a solid blue picture of `size` (8 x 8 unless given) and returns its path, so a call can
// sit inside an expression; the result of save is not checked.
QString png(const QString &path, QSize size = {8, 8}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::blue);
  image.save(path, "PNG");
  return path;
}

}  // namespace

// Only the first URL is looked at: a file followed by a folder gives the file, a folder followed
// by a file gives nothing, and a remote URL, a missing file, a 600-letter name or an empty list
// all give an empty string.
TEST(ImatgesDeFora, OnlyTheFirstDroppedLocalFileCounts) {
  TestSupport::TempFolder dir;
  const QString file = png(dir.path(QStringLiteral("casa.png")));
  const QString folder = dir.path(QStringLiteral("carpeta"));
  QDir().mkpath(folder);
  const QUrl fileUrl = QUrl::fromLocalFile(file);
  const std::pair<QList<QUrl>, QString> cases[] = {
      {{fileUrl}, file},
      {{fileUrl, QUrl::fromLocalFile(folder)}, file},
      {{QUrl::fromLocalFile(folder), fileUrl}, QString()},  // a folder first: nothing
      {{QUrl(QStringLiteral("https://example.org/casa.png"))}, QString()},
      {{QUrl::fromLocalFile(dir.path(QStringLiteral("no-hi-es.png")))}, QString()},
      {{QUrl::fromLocalFile(u'/' + QString(600, u'a') + QStringLiteral(".png"))}, QString()},
      {{}, QString()},
  };
  // The message names the first URL of the failing case; an empty list prints nothing rather than
  // reading urls[0].
  for (const auto &[urls, expected] : cases)
    EXPECT_EQ(PrimerFitxer(urls), expected)
        << (urls.isEmpty() ? "" : urls[0].toString().toStdString());
}

// Case does not matter, and only the last three letters do: "a.jpeg" ends in "peg" and so is
// Altre, while GIF is Altre as well.
TEST(ImatgesDeFora, KindsOfDroppedFilesByTheirLastThreeLetters) {
  const std::pair<const char *, Tipus> cases[] = {
      {"casa.png", Tipus::Imatge}, {"CASA.JPG", Tipus::Imatge}, {"a.bmp", Tipus::Imatge},
      {"a.wmf", Tipus::Imatge},    {"a.ico", Tipus::Imatge},    {"a.gif", Tipus::Altre},
      {"a.jpeg", Tipus::Altre},    {"a.wav", Tipus::So},        {"a.MP3", Tipus::So},
      {"inici.pla", Tipus::Plafo}, {"INICI.PLA", Tipus::Plafo}, {"notes.txt", Tipus::Altre},
  };
  for (auto [name, tipus] : cases) EXPECT_EQ(TipusDeFitxer(QString::fromUtf8(name)), tipus) << name;
}

// Dropping a file on the cell editor: what each kind of file fills in, what Acceptar copies into
// the board's folder, and that no message box appears.
TEST(ImatgesDeFora, DroppingOnTheEditorFillsItsFields) {
  TestSupport::TempFolder dir, other;
  Host host(escriurePlafo(dir.path(QStringLiteral("plafo.pla")), 3, 2));
  RecordingMessageBoxes boxes;

  // A picture with its sound beside it.
  const QString casa = png(other.path(QStringLiteral("casa.png")));
  // A sound with the picture's base name beside it, so that dropping the picture also fills the
  // cell's read field.
  TestSupport::writeBytes(other.path(QStringLiteral("casa.wav")), "RIFF casa");
  EdicioCasella editor(host);
  ASSERT_TRUE(editor.Obrir(1, 1));
  editor.Mostrar();
  // The caption is emptied so the drop can name it after the file; in the GIF rounds below it is
  // left as "c2" and stays so.
  editor.camps.caption.clear();
  // From "casa.png" the caption becomes the base name "casa", the picture field the bare file
  // name, and the read field the sibling "casa.wav".
  EXPECT_EQ(editor.DeixarFitxer(casa), EdicioCasella::Deixat::Imatge);
  EXPECT_EQ(editor.camps.caption, QStringLiteral("casa"));
  EXPECT_EQ(editor.camps.nomFitxer, QStringLiteral("casa.png"));
  EXPECT_EQ(editor.camps.read, QStringLiteral("casa.wav"));
  // Accepting copies both files, byte for byte, into the board's folder, and writes the bare
  // picture name into cell 1 on disk.
  ASSERT_EQ(editor.Acceptar(), EdicioCasella::Resultat::Acceptat);
  EXPECT_EQ(TestSupport::readBytes(dir.path(QStringLiteral("casa.png"))),
            TestSupport::readBytes(casa));
  EXPECT_EQ(TestSupport::readBytes(dir.path(QStringLiteral("casa.wav"))), QByteArray("RIFF casa"));
  EXPECT_EQ(readCell(host.plafo_.NomFitxerActual, 1).Picture, QStringLiteral("casa.png"));

  // A GIF and a board are things to run.
  for (const char *name : {"ball.gif", "altre.pla"}) {
    // Cell 2 is reopened each round, so each drop starts from the board's "c2" cell.
    const QString path = other.path(QString::fromLatin1(name));
    TestSupport::writeBytes(path, "x");
    ASSERT_TRUE(editor.Obrir(2, 1));
    editor.Mostrar();
    // A GIF or a board is not taken as a picture: the special function becomes "<EXECUTAR " plus
    // the full dropped path plus ">", and the caption is untouched.
    EXPECT_EQ(editor.DeixarFitxer(path), EdicioCasella::Deixat::Executar);
    EXPECT_EQ(editor.camps.specialFunction, QStringLiteral("<EXECUTAR ") + path + u'>');
    EXPECT_EQ(editor.camps.caption, QStringLiteral("c2"));
  }

  // A sound names an empty caption.
  const QString gos = other.path(QStringLiteral("gos.mp3"));
  TestSupport::writeBytes(gos, "ID3");
  ASSERT_TRUE(editor.Obrir(3, 1));
  editor.Mostrar();
  editor.camps.caption.clear();
  // An MP3 sets the read field to the bare name and, since the caption was emptied, names the
  // caption after the file without its extension.
  EXPECT_EQ(editor.DeixarFitxer(gos), EdicioCasella::Deixat::So);
  EXPECT_EQ(editor.camps.read, QStringLiteral("gos.mp3"));
  EXPECT_EQ(editor.camps.caption, QStringLiteral("gos"));
  EXPECT_TRUE(boxes.shown.isEmpty());
}

// Swapping two cells on disk: only their two sections change, the contents trade places, and each
// position keeps its own visibility.
TEST(ImatgesDeFora, SwappingTwoCellsRewritesBothSectionsAndVisibilityStays) {
  TestSupport::TempFolder dir;
  const QString board = dir.path(QStringLiteral("plafo.pla"));
  {
    // Cell 7 (column 3, row 2 of 4 columns) is hidden.
    escriurePlafo(board, 4, 2);
    // The board is rewritten with cell 7 hidden and cell 1 given a picture and bold type, so the
    // swap has fields beyond those escriurePlafo sets.
    TPlafo plafo = llegir(board);
    plafo.casellaNumero(7).Visible = QStringLiteral("false");
    plafo.casellaNumero(1).Picture = QStringLiteral("u.png");
    plafo.casellaNumero(1).Font.bold = true;
    FitxerIniPla file;
    BoardFile::EscriurePla(plafo, file, board);
  }
  // Captured after that rewrite and before the swap, so the comparison below sees only what the
  // swap writes.
  const auto before = seccions(board);
  TPlafo plafo = llegir(board);
  // IntercanviarAlFitxer is given no path, and llegir leaves NomFitxerActual unset, so the board's
  // file name is set here.
  plafo.NomFitxerActual = board;
  FitxerIniPla file;
  // Arguments are column and row pairs: (1, 1) is cell 1 and, with 4 columns, (3, 2) is cell (2 -
  // 1) * 4 + 3 = 7.
  ASSERT_TRUE(IntercanviarAlFitxer(plafo, file, 1, 1, 3, 2));

  const auto after = seccions(board);
  // Every other section must come out byte for byte as before; names come from seccions, which
  // splits the file at each '['.
  for (const QString &name : before.keys()) {
    if (name != u"Cell 1" && name != u"Cell 7") {
      EXPECT_EQ(after[name], before[name]) << name.toStdString();
    }
  }
  // Cell 1 now has cell 7's caption and font yet stays visible; cell 7 has cell 1's caption,
  // picture, bold type and read text yet stays hidden.
  const TCasella one = readCell(board, 1);
  const TCasella seven = readCell(board, 7);
  EXPECT_EQ(one.Caption, QStringLiteral("c7"));
  EXPECT_EQ(one.Font.name, QStringLiteral("Font 7"));
  EXPECT_EQ(one.Visible, QStringLiteral("true"));
  EXPECT_EQ(seven.Caption, QStringLiteral("c1"));
  EXPECT_EQ(seven.Picture, QStringLiteral("u.png"));
  EXPECT_TRUE(seven.Font.bold);
  EXPECT_EQ(seven.Read, QStringLiteral("llegir 1"));
  EXPECT_EQ(seven.Visible, QStringLiteral("false"));
  // The board in memory is updated as well as the file.
  EXPECT_EQ(plafo.casella(3, 2).Caption, QStringLiteral("c1"));

  // The same cell, or one outside the grid: nothing is written.
  const QByteArray bytes = TestSupport::readBytes(board);
  // Swapping a cell with itself, naming column 5 of a 4-column board, or naming row 0 each returns
  // false, and the file's bytes stay unchanged.
  EXPECT_FALSE(IntercanviarAlFitxer(plafo, file, 2, 2, 2, 2));
  EXPECT_FALSE(IntercanviarAlFitxer(plafo, file, 1, 1, 5, 1));
  EXPECT_FALSE(IntercanviarAlFitxer(plafo, file, 1, 0, 1, 1));
  EXPECT_EQ(TestSupport::readBytes(board), bytes);
}

// RegistreDeCasella turns a cell into name and value pairs, giving bare picture and sound names
// the board's folder.
TEST(ImatgesDeFora, TheDragRecordGivesPicturesAndSoundsTheirFullPath) {
  TCasella cell;
  cell.Picture = QStringLiteral("gos.png");
  // A carriage return inside the caption passes into the record unchanged.
  cell.Caption = QStringLiteral("el\rgos");
  cell.Read = QStringLiteral("gos.WAV");
  cell.Link = QStringLiteral("animals.pla");
  cell.SpecialFunction = QStringLiteral("<CASA>");
  cell.FrameCellColor = 0x00FF00;
  cell.Font.name = QStringLiteral("Arial");
  cell.Font.size = 14;
  cell.Font.italic = true;
  cell.Font.charset = 1;
  // Gathers the pairs for the folder "/plafons/animals" into a map by name, so a name given twice
  // would keep its last value.
  auto registre = [](const TCasella &c) {
    QMap<QString, QString> out;
    for (const auto &[k, v] : RegistreDeCasella(c, QStringLiteral("/plafons/animals")))
      out.insert(k, v);
    return out;
  };
  QMap<QString, QString> r = registre(cell);
  // Picture and sound names are joined to the folder, whatever their letter case; the link and the
  // special function are left as they are.
  EXPECT_EQ(r.value(QStringLiteral("PICTURE")), QStringLiteral("/plafons/animals/gos.png"));
  EXPECT_EQ(r.value(QStringLiteral("CAPTION")), QStringLiteral("el\rgos"));
  EXPECT_EQ(r.value(QStringLiteral("READ")), QStringLiteral("/plafons/animals/gos.WAV"));
  EXPECT_EQ(r.value(QStringLiteral("LINK")), QStringLiteral("animals.pla"));
  EXPECT_EQ(r.value(QStringLiteral("SpecialFunction")), QStringLiteral("<CASA>"));
  // Numbers go in as decimal text: 0x00FF00 is 65280, and a font size of 14 is "14".
  EXPECT_EQ(r.value(QStringLiteral("Frame cell color")), QStringLiteral("65280"));
  EXPECT_EQ(r.value(QStringLiteral("Font Size")), QStringLiteral("14"));
  EXPECT_EQ(r.value(QStringLiteral("Font fsItalic")), QStringLiteral("true"));
  EXPECT_EQ(r.value(QStringLiteral("Font fsBold")), QStringLiteral("false"));
  // Fifteen entries in all, more than are checked one by one here.
  EXPECT_EQ(r.size(), 15);

  // Names that carry their folder, an empty picture and a text to speak stay as they are.
  cell.Picture = QStringLiteral("C:\\Pictos\\gos.png");
  cell.Read = QStringLiteral("hola");
  r = registre(cell);
  EXPECT_EQ(r.value(QStringLiteral("PICTURE")), QStringLiteral("C:\\Pictos\\gos.png"));
  EXPECT_EQ(r.value(QStringLiteral("READ")), QStringLiteral("hola"));
  cell.Picture.clear();
  // An empty picture stays empty instead of becoming the bare folder.
  EXPECT_EQ(registre(cell).value(QStringLiteral("PICTURE")), QString());
}

// AdrecaArasaac500 accepts only a pictogram address and swaps its 300-pixel size for the 500-pixel
// one.
TEST(CercaImatges, TheArasaacWatchTakesThe500PixelPicture) {
  // Whitespace around the text is trimmed and an upper-case PNG extension comes back lower-case; a
  // 2500 size is kept as given; plain words, a JPG, the file, javascript and data schemes, a bare
  // IP host, or text after the address all give an empty URL.
  const std::pair<const char *, const char *> cases[] = {
      {"https://static.arasaac.org/pictograms/2349/2349_300.png",
       "https://static.arasaac.org/pictograms/2349/2349_500.png"},
      {"  https://static.arasaac.org/pictograms/7/7_300.PNG\n",
       "https://static.arasaac.org/pictograms/7/7_500.png"},
      {"https://static.arasaac.org/pictograms/7/7_2500.png",
       "https://static.arasaac.org/pictograms/7/7_2500.png"},
      {"gos", ""},
      {"https://static.arasaac.org/pictograms/7/7_300.jpg", ""},
      {"file:///home/ana/7_300.png", ""},
      {"javascript:alert(1)//_300.png", ""},
      {"data:image/png;base64,AAAA_300.png", ""},
      {"http://192.168.1.10/7_300.png", ""},
      {"https://static.arasaac.org/pictograms/7/7_300.png i mes text", ""},
  };
  // A refused case returns an empty QUrl, whose string is empty, so it is compared with "".
  for (auto [text, expected] : cases)
    EXPECT_EQ(CercaImatges::AdrecaArasaac500(QString::fromUtf8(text)).toString(),
              QString::fromUtf8(expected))
        << text;
}

// Only https addresses ending in png, jpg, jpeg or bmp, in any letter case, are taken; http, GIF,
// plain words, ftp, file, localhost and a private address are all refused.
TEST(CercaImatges, TheWebWatchTakesPictureAddressesOnly) {
  const std::pair<const char *, bool> cases[] = {
      {"https://upload.example.org/gos.png", true},
      {"https://x.example.org/a/gos.JPG", true},
      {"https://x.example.org/gos.jpeg", true},
      {"https://x.example.org/gos.bmp", true},
      {"http://x.example.org/gos.png", false},
      {"https://x.example.org/gos.gif", false},
      {"un gos petit", false},
      {"ftp://x.example.org/gos.png", false},
      {"file:///tmp/gos.png", false},
      {"https://localhost/gos.png", false},
      {"https://10.1.2.3/gos.png", false},
  };
  // Taken means a non-empty URL came back.
  for (auto [text, taken] : cases)
    EXPECT_EQ(!CercaImatges::AdrecaImatgeWeb(QString::fromUtf8(text)).isEmpty(), taken) << text;
}

TEST(CercaImatges, AddressesOfTheLocalNetworkAreRefused) {
  const std::pair<const char *, bool> cases[] = {
      {"https://static.arasaac.org/x.png", true},
      {"https://172.32.0.1/x.png", true},
      {"https://8.8.8.8/x.png", true},
      {"https://localhost/x.png", false},
      {"https://foo.localhost/x.png", false},
      {"https://127.0.0.1/x.png", false},
      {"https://127.9.9.9/x.png", false},
      {"https://10.0.0.5/x.png", false},
      {"https://172.16.3.4/x.png", false},
      {"https://192.168.0.1/x.png", false},
      {"https://169.254.1.1/x.png", false},
      {"https://0.0.0.0/x.png", false},
      {"https://[::1]/x.png", false},
      {"https://[fe80::1]/x.png", false},
      {"https://[fd00::1]/x.png", false},
      {"https://[::ffff:127.0.0.1]/x.png", false},
      {"https://impressora.local/x.png", false},
      {"https://intranet/x.png", false},
      {"https://2130706433/x.png", false},
      {"https://0x7f.0.0.1/x.png", false},
      {"https://user:pw@example.org/x.png", false},
      {"/x.png", false},
  };
  // Each case uses the default, with the second argument left off; the calls below set it to true
  // for the tests' own server.
  for (auto [text, allowed] : cases)
    EXPECT_EQ(CercaImatges::AdrecaPermesa(QUrl(QString::fromUtf8(text))), allowed) << text;
  // The tests' own server, and no other local address with it.
  EXPECT_TRUE(
      CercaImatges::AdrecaPermesa(QUrl(QStringLiteral("http://127.0.0.1:8000/x.png")), true));
  for (const char *other : {"http://127.0.0.2:8000/x.png", "http://10.0.0.5/x.png",
                            "http://localhost:8000/x.png", "ftp://127.0.0.1/x.png"})
    EXPECT_FALSE(CercaImatges::AdrecaPermesa(QUrl(QString::fromUtf8(other)), true)) << other;
}

// The search pages built from a caption: Arasaac's search path and a web search query.
TEST(CercaImatges, TheSearchPagesCarryTheCaption) {
  // The space in the caption is percent-encoded in the full address.
  EXPECT_EQ(CercaImatges::PaginaArasaac(QStringLiteral("gos petit")).toString(QUrl::FullyEncoded),
            QStringLiteral("https://arasaac.org/pictograms/search/gos%20petit"));
  // The slash and the question mark stay inside the path rather than starting new parts or a
  // query.
  EXPECT_EQ(CercaImatges::PaginaArasaac(QStringLiteral("a/b?c")).path(),
            QStringLiteral("/pictograms/search/a/b?c"));
  const QUrl web = CercaImatges::PaginaWeb(QStringLiteral("pa & mel"));
  EXPECT_EQ(web.host(), QStringLiteral("www.google.com"));
  EXPECT_TRUE(web.query(QUrl::FullyEncoded).startsWith(QStringLiteral("q=pa%20%26%20mel")))
      << web.toString().toStdString();
}

// NomFitxerDescarregat names a downloaded picture after the caption, with the given kind as
// extension, and falls back to the URL's file name.
TEST(CercaImatges, DownloadedPicturesAreNamedSafelyAfterTheCaption) {
  // The URL's last path name, "gos%20gran.jpeg", decodes to "gos gran"; it is used, with the
  // kind's extension instead of jpeg, when the caption gives nothing.
  const QUrl url(QStringLiteral("https://x.example.org/fotos/gos%20gran.jpeg?mida=2"));
  const QString emoji = QString::fromUtf8("\xF0\x9F\x90\xB6");  // a dog face, four bytes
  struct Case {
    QString caption;
    QString tipus;
    QString expected;
  };
  // Slashes turn into underscores so "../../x" becomes "_._x"; device names such as con, aux and
  // lpt1, in any case, get "_" added while "consola" is left alone; "|" becomes a space; an emoji
  // is kept; an empty caption or ".." takes the URL's name.
  const Case cases[] = {
      {QStringLiteral("gos"), QStringLiteral("png"), QStringLiteral("gos.png")},
      {QStringLiteral("../../x"), QStringLiteral("png"), QStringLiteral("_._x.png")},
      {QStringLiteral("a/b"), QStringLiteral("jpg"), QStringLiteral("a_b.jpg")},
      {QStringLiteral("con"), QStringLiteral("png"), QStringLiteral("con_.png")},
      {QStringLiteral("Aux"), QStringLiteral("png"), QStringLiteral("Aux_.png")},
      {QStringLiteral("lpt1"), QStringLiteral("png"), QStringLiteral("lpt1_.png")},
      {QStringLiteral("consola"), QStringLiteral("png"), QStringLiteral("consola.png")},
      {QStringLiteral("un|gos"), QStringLiteral("png"), QStringLiteral("un gos.png")},
      {emoji + QStringLiteral(" gos"), QStringLiteral("png"), emoji + QStringLiteral(" gos.png")},
      {QString(), QStringLiteral("jpg"), QStringLiteral("gos gran.jpg")},
      {QStringLiteral(".."), QStringLiteral("jpg"), QStringLiteral("gos gran.jpg")},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CercaImatges::NomFitxerDescarregat(c.caption, url, c.tipus), c.expected)
        << c.caption.toStdString();
  // With no caption and no file name in the URL, the name is "imatge" plus the extension.
  EXPECT_EQ(CercaImatges::NomFitxerDescarregat(QString(), QUrl(QStringLiteral("https://e.org/")),
                                               QStringLiteral("png")),
            QStringLiteral("imatge.png"));

  // Long captions stop at 200 bytes, extension included, without splitting a character.
  for (const QString &longCaption : {QString(300, u'a'), QString(120, u'é'), emoji.repeated(60)}) {
    // Each caption is over the limit: 300 one-byte letters, 120 two-byte "é" (240 bytes) and 60
    // four-byte emoji (240 bytes).
    const QString name =
        CercaImatges::NomFitxerDescarregat(longCaption, url, QStringLiteral("png"));
    // The cut keeps the ".png" inside the byte limit instead of cutting it off.
    EXPECT_LE(name.toUtf8().size(), ReglesEdicio::kMaxBytes);
    EXPECT_TRUE(name.endsWith(QStringLiteral(".png")));
    // The name surviving a UTF-8 round trip with no replacement character shows no character was
    // split at the cut.
    EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name);
    EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
  }
}

namespace {

// `noms`: host names the resolver answers for (each with one address), in place of the
// system's; every name asked for is added to `preguntats`.
DescarregaImatge::Resultat descarregar(const QUrl &url, DescarregaImatge::Limits limits,
                                       const QMap<QString, QString> *noms = nullptr,
                                       QStringList *preguntats = nullptr) {
  // Without `noms`, the resolver is left as DescarregaImatge sets it, which goes through the
  // system's lookup.
  DescarregaImatge d(limits);
  if (noms)
    d.resoldre = [noms, preguntats](const QString &host, DescarregaImatge::Resposta resposta) {
      if (preguntats) *preguntats << host;
      QList<QHostAddress> addresses;
      if (noms->contains(host)) addresses << QHostAddress(noms->value(host));
      // The answer is posted to the event loop instead of given inside the call, as a real
      // lookup's would be; a name missing from `noms` gets an empty list.
      QTimer::singleShot(0, [resposta, addresses] { resposta(addresses); });
    };
  DescarregaImatge::Resultat out;
  // `done` covers an acabada sent before the loop runs: exec is then skipped, since a quit sent
  // before exec would not end it.
  bool done = false;
  QEventLoop loop;
  QObject::connect(&d, &DescarregaImatge::acabada, [&](const DescarregaImatge::Resultat &r) {
    out = r;
    done = true;
    loop.quit();
  });
  // A 20-second cap, so a download that never finishes still ends the loop and fails the check on
  // `done`.
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  d.Descarregar(url);
  if (!done) loop.exec();
  EXPECT_TRUE(done) << url.toString().toStdString();
  return out;
}

}  // namespace

// Each case expects one error, the kind of picture on success, and data only on success.
TEST(DescarregaImatge, PicturesComeWithinTheLimitsOrNotAtAll) {
  TestSupport::TempFolder site;
  // A 40 x 30 PNG, a 16 x 16 JPEG, HTML text named as a PNG, and a file with the PNG signature
  // followed by junk.
  png(site.path(QStringLiteral("gos.png")), {40, 30});
  QImage(16, 16, QImage::Format_RGB32).save(site.path(QStringLiteral("gat.jpg")), "JPEG");
  TestSupport::writeBytes(site.path(QStringLiteral("text.png")), "<html>no</html>");
  TestSupport::writeBytes(site.path(QStringLiteral("trencat.png")),
                          QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x'));
  ServidorImatges server(site.path());
  ASSERT_TRUE(server.enMarxa());

  using E = DescarregaImatge::Error;
  DescarregaImatge::Limits local;
  local.xarxaLocal = true;
  DescarregaImatge::Limits petit = local;
  petit.maxBytes = 100000;
  DescarregaImatge::Limits rapid = local;
  rapid.timeoutMs = 500;
  struct Case {
    const char *path;
    DescarregaImatge::Limits limits;
    E error;
    const char *tipus;
  };
  // Five redirects still fetch the picture while six are refused as an address error; text and a
  // broken PNG are not pictures; a missing file is a network error.
  const Case cases[] = {
      {"/f/gos.png", local, E::Cap, "png"},
      {"/f/gat.jpg", local, E::Cap, "jpg"},
      {"/redirect/5/gos.png", local, E::Cap, "png"},
      {"/redirect/6/gos.png", local, E::Adreca, ""},
      {"/f/text.png", local, E::NoEsImatge, ""},
      {"/f/trencat.png", local, E::NoEsImatge, ""},
      {"/f/no-hi-es.png", local, E::Xarxa, ""},
      {"/big/300000", petit, E::MassaGran, ""},
      {"/biglen/30000000", local, E::MassaGran, ""},
      {"/slow/gos.png", rapid, E::TempsEsgotat, ""},
      {"/f/gos.png", DescarregaImatge::Limits{}, E::Adreca, ""},  // 127.0.0.1 is local
  };
  for (const Case &c : cases) {
    const DescarregaImatge::Resultat r =
        descarregar(server.url(QString::fromLatin1(c.path)), c.limits);
    EXPECT_EQ(r.error, c.error) << c.path;
    EXPECT_EQ(r.tipus, QString::fromLatin1(c.tipus)) << c.path;
    // On success the data equals the site's file of the same name; on any error it is empty.
    if (c.error == E::Cap) {
      EXPECT_EQ(r.dades, TestSupport::readBytes(
                             site.path(QFileInfo(QString::fromLatin1(c.path)).fileName())))
          << c.path;
    } else {
      EXPECT_TRUE(r.dades.isEmpty()) << c.path;
    }
  }
}

// Each redirect is checked before anything is asked of the address it names: a site that sends
// the download into the local network gets a refusal, and the local host is never reached.
TEST(DescarregaImatge, ARedirectIsCheckedBeforeAnyRequestGoesThere) {
  TestSupport::TempFolder site;
  png(site.path(QStringLiteral("gos.png")), {40, 30});
  ServidorImatges server(site.path());
  ServidorImatges local(site.path(), QStringLiteral("127.0.0.2"));
  ASSERT_TRUE(server.enMarxa());
  ASSERT_TRUE(local.enMarxa());
  DescarregaImatge::Limits limits;
  limits.xarxaLocal = true;  // 127.0.0.1 only
  // A URL on the first server's /to/ path carrying `target` percent-encoded; that path sends the
  // download on to `target`.
  auto via = [&](const QString &target) {
    return server.url(QStringLiteral("/to/") +
                      QString::fromLatin1(QUrl::toPercentEncoding(target)));
  };
  using E = DescarregaImatge::Error;
  struct Case {
    QString target;
    E error;
  };
  const Case cases[] = {
      {local.url(QStringLiteral("/f/gos.png")).toString(), E::Adreca},
      {QStringLiteral("http://10.1.2.3/gos.png"), E::Adreca},
      {QStringLiteral("file:///etc/passwd"), E::Adreca},
      {QStringLiteral("/f/gos.png"), E::Cap},  // a place on the same site
  };
  for (const Case &c : cases) {
    const DescarregaImatge::Resultat r = descarregar(via(c.target), limits);
    EXPECT_EQ(r.error, c.error) << c.target.toStdString();
    EXPECT_EQ(r.dades.isEmpty(), c.error != E::Cap) << c.target.toStdString();
  }
  // The second server's list of requests stays empty, so no refused redirect reached it.
  const QStringList asked = local.peticions();
  EXPECT_TRUE(asked.isEmpty()) << "[" << asked.join(u'|').toStdString() << "]";
}

// A host name is looked up before anything is asked of it: a name that gives an address of the
// local network is refused, whether it is the first address or a redirect's.
TEST(DescarregaImatge, ANameThatLeadsIntoTheLocalNetworkIsRefused) {
  TestSupport::TempFolder site;
  png(site.path(QStringLiteral("gos.png")), {40, 30});
  ServidorImatges server(site.path());
  ASSERT_TRUE(server.enMarxa());
  DescarregaImatge::Limits limits;
  limits.xarxaLocal = true;
  limits.timeoutMs = 5000;
  // Two names lead to private addresses and one to an address the checks treat as public.
  const QMap<QString, QString> noms{{QStringLiteral("impressora.exemple.cat"), "192.168.1.20"},
                                    {QStringLiteral("encaminador.exemple.cat"), "10.0.0.1"},
                                    {QStringLiteral("fotos.exemple.invalid"), "203.0.113.5"}};
  using E = DescarregaImatge::Error;
  QStringList preguntats;
  EXPECT_EQ(descarregar(QUrl(QStringLiteral("http://impressora.exemple.cat/gos.png")), limits,
                        &noms, &preguntats)
                .error,
            E::Adreca);
  // This time the private name is reached only through the server's redirect.
  const QString cap = QString::fromLatin1(
      QUrl::toPercentEncoding(QStringLiteral("http://encaminador.exemple.cat/gos.png")));
  EXPECT_EQ(descarregar(server.url(QStringLiteral("/to/") + cap), limits, &noms, &preguntats).error,
            E::Adreca);
  // Exactly these two names were asked of the resolver, in this order.
  EXPECT_EQ(preguntats, (QStringList{QStringLiteral("impressora.exemple.cat"),
                                     QStringLiteral("encaminador.exemple.cat")}));
  // A name of the wider network goes on to the request, which fails here for want of a server;
  // so does one no resolver knows, through the system's own.
  const E publica =
      descarregar(QUrl(QStringLiteral("http://fotos.exemple.invalid/gos.png")), limits, &noms)
          .error;
  // Neither refused nor fetched: the public name passed the checks and the request then failed.
  EXPECT_NE(publica, E::Adreca);
  EXPECT_NE(publica, E::Cap);
  // No `noms` here, so the system resolver is asked and gives nothing for this name.
  const E desconeguda =
      descarregar(QUrl(QStringLiteral("http://enlloc.exemple.invalid/gos.png")), limits).error;
  EXPECT_NE(desconeguda, E::Adreca);
  EXPECT_NE(desconeguda, E::Cap);
}
