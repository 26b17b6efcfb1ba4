// The board rewrites of each export, and the Java edition's legacy line format read back by
// the program's own legacy reader.
#include <gtest/gtest.h>

#include "ExportTestSupport.h"
#include "QtPrinters.h"
#include "TestSupport.h"
#include "board/ColorIndex.h"
#include "board/LegacyBoardReader.h"
#include "export/RescripturaPlafo.h"
#include "export/TextPla.h"

namespace {

// Builds a list of board lines from UTF-16 literals, keeping their order.
QStringList linies(std::initializer_list<const char16_t *> l) {
  QStringList out;
  for (const char16_t *s : l) out << QString::fromUtf16(s);
  return out;
}

// The expected lines show PerWeb giving .jpg to .bmp and .BMP pictures while .Bmp stays as
// written; the first line keeps its accents; Read values with an extension and Link values are
// folded, and a Read with no extension and the Caption are left alone.
TEST(RescripturaPlafo, Web) {
  QStringList l =
      linies({u"[Vostrimal] Picture=Títol.bmp", u"Picture=\"Foto Nen.BMP\"", u"Picture=Icona.Bmp",
              u"Read=Cançó.wav", u"Read=Cançó", u"Link=Música.PLA", u"Caption=Què?"});
  RescripturaPlafo::PerWeb(l);
  EXPECT_EQ(l, linies({u"[Vostrimal] Picture=Títol.jpg",  // the first line is not folded
                       u"Picture=\"Foto Nen.jpg\"", u"Picture=Icona.Bmp", u"Read=Canso.wav",
                       u"Read=Cançó", u"Link=Musica.PLA", u"Caption=Què?"}));
}

// PerAndroid lower-cases every extension and folds accents in links and in sounds that carry an
// extension; a Read with no extension is untouched.
TEST(RescripturaPlafo, AndroidAndMac) {
  QStringList a = linies({u"x", u"Picture=Casa.ICO", u"Picture=Foto.BMP", u"Link=Música.PLA",
                          u"Read=Cançó.WAV", u"Read=Cançó"});
  RescripturaPlafo::PerAndroid(a);
  // Icons become the lower-case JPEG the conversion writes; other names keep their case.
  EXPECT_EQ(a, linies({u"x", u"Picture=casa.jpg", u"Picture=Foto.bmp", u"Link=Musica.pla",
                       u"Read=Canso.wav", u"Read=Cançó"}));

  // PerMac folds Read names that have an extension and Picture names, but keeps the .ICO extension
  // as written.
  QStringList m = linies({u"x", u"Read=Cançó.wav", u"Read=Cançó", u"Picture=Pèl.ICO"});
  RescripturaPlafo::PerMac(m);
  EXPECT_EQ(m, linies({u"x", u"Read=Canso.wav", u"Read=Cançó", u"Picture=Pel.ICO"}));
}

// On legacy lines PerJava folds accents in keys, in values such as SÍ and in angle-bracket tokens,
// and runs PICTURE and LINK values through Java folding with .jpg pictures, while the CAPTION "Fí"
// keeps its accent.
TEST(RescripturaPlafo, JavaKeysTokensAndLegacyValues) {
  QStringList l = linies(
      {u"VOSTRIMAL (C)Quimbort - Projecte MORVEK 2013 - 682", u"Font Itàlica = SÍ",
       u"NÓMES LLETRES = NO", u"POSICIÓ LEFT = 10",
       u"PICTURE=\"Foto Nen.BMP\" CAPTION=\"Nen\" READ=\"<LLEGIR ÚLTIMA PARAULA>\" "
       u"LINK=\"Música.PLA\"",
       u"PICTURE=\"\" CAPTION=\"Fí\" READ=\"<FÍ>\" LINK=\"\"", u"[Cell 1]", u"Picture=Foto.BMP"});
  RescripturaPlafo::PerJava(l);
  EXPECT_EQ(l[1], QStringLiteral("Font Italica = SI"));
  EXPECT_EQ(l[2], QStringLiteral("NOMES LLETRES = NO"));
  EXPECT_EQ(l[3], QStringLiteral("POSICIO LEFT = 10"));
  EXPECT_EQ(l[4], QStringLiteral("PICTURE=\"foto nen.jpg\" CAPTION=\"Nen\" "
                                 "READ=\"<LLEGIR ULTIMA PARAULA>\" LINK=\"musica.pla\""));
  EXPECT_EQ(l[5], QString::fromUtf16(u"PICTURE=\"\" CAPTION=\"Fí\" READ=\"<FI>\" LINK=\"\""));
  // Current-format keys are not the legacy markers: only the extension changes.
  EXPECT_EQ(l[7], QStringLiteral("Picture=Foto.jpg"));
}

// Round trip of the Java export: a 3x2 board with frame, window and font settings is written as
// legacy lines, rewritten by PerJava, saved, and read back with LegacyBoardReader; each checked
// value must survive, with the changes the rewrite and the format impose.
TEST(RescripturaPlafo, JavaLegacyFormatReadsBackWithTheLegacyReader) {
  TPlafo p = ExportTest::plafo(3, 2);
  p.FrameColor = 4;
  p.CenterCaptions = true;
  p.WordWrap = true;
  p.Left = 10, p.Top = 20, p.Width = 800, p.Height = 600;
  p.GridFont.name = QStringLiteral("DejaVu Sans");
  p.GridFont.size = 14;
  p.GridFont.bold = true;
  TCasella &a = p.casella(1, 1);
  a.Picture = QStringLiteral("Foto Nen.BMP");
  a.Caption = QStringLiteral("Nen \"petit\"");
  a.Read = QStringLiteral("el nen");
  a.FrameCellColor = ColorIndex::ColorDeIndex(5);
  a.Font.italic = true;
  a.Font.name = QStringLiteral("Liberation Serif");
  TCasella &b = p.casella(3, 1);
  b.Caption = QString::fromUtf16(u"Última");
  b.SpecialFunction = QString::fromUtf16(u"<LLEGIR ÚLTIMA PARAULA>");
  b.Read = QStringLiteral("llegeix");
  b.Link = QString::fromUtf16(u"Música.pla");
  p.casella(2, 2).Caption = QStringLiteral("Dues\rlínies");

  TestSupport::TempFolder dir;
  TextPla text;
  text.linies = RescripturaPlafo::LiniesFormatVell(p);
  RescripturaPlafo::PerJava(text.linies);
  const QString path = dir.path(QStringLiteral("nen.pla"));
  // ASSERT ends the test when saving fails, so the reader is never run on a file that was not
  // written.
  ASSERT_TRUE(text.desar(path));

  TPlafo llegit;
  FitxerIniPla fitxer;
  LegacyBoardReader reader(llegit, fitxer);
  const auto r = reader.CarregarDadesFitxerAntic(path);
  // The read must end in the Convertit state; on failure the reader's message is printed.
  ASSERT_EQ(r.estat, LegacyBoardReader::Estat::Convertit) << r.missatge;
  EXPECT_EQ(llegit.Columns, 3);
  EXPECT_EQ(llegit.Rows, 2);
  EXPECT_EQ(llegit.GridFont.name, QStringLiteral("DejaVu Sans"));
  EXPECT_TRUE(llegit.GridFont.bold);
  EXPECT_TRUE(r.finestra.centrarCaptions);
  EXPECT_TRUE(r.finestra.wordWrap);
  // Placement comes back as left, top, width and height, matching the values set on the board.
  EXPECT_EQ(r.finestra.placement, (LegacyBoardReader::Colocacio{10, 20, 800, 600}));

  const TCasella &la = llegit.casella(1, 1);
  EXPECT_EQ(la.Picture, QStringLiteral("foto nen.jpg"));
  EXPECT_EQ(la.Caption, QStringLiteral("Nen 'petit'"));  // the format has no double quotes
  EXPECT_EQ(la.Read, QStringLiteral("el nen"));
  EXPECT_EQ(la.FrameCellColor, ColorIndex::ColorDeIndex(5));
  EXPECT_TRUE(la.Font.italic);
  EXPECT_EQ(la.Font.name, QStringLiteral("Liberation Serif"));
  const TCasella &lb = llegit.casella(3, 1);
  // The special-function token comes back folded, like the legacy tokens above.
  EXPECT_EQ(lb.SpecialFunction, QStringLiteral("<LLEGIR ULTIMA PARAULA>"));
  // Only the end of Read is checked.
  EXPECT_TRUE(lb.Read.endsWith(QStringLiteral("llegeix")));
  EXPECT_EQ(lb.Link, QStringLiteral("musica.pla"));
  EXPECT_EQ(lb.Caption, QString::fromUtf16(u"Última"));  // captions keep their accents
  // The carriage return in the caption comes back as a space.
  EXPECT_EQ(llegit.casella(2, 2).Caption, QString::fromUtf16(u"Dues línies"));
  // A cell the test never set reads back with an empty caption.
  EXPECT_TRUE(llegit.casella(2, 1).Caption.isEmpty());
}

}  // namespace
