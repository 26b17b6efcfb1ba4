// Rows, columns and the board font on the model, and the new board's filling.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "EditingSupport.h"
#include "board/ColorIndex.h"
#include "editing/ComandesGraella.h"
#include "editing/PlafoNou.h"

using namespace EditingSupport;
using ComandesGraella::Resultat;

namespace {

// Writes a 3 by 2 board into a temporary folder and reads it back; the tests below expect each
// cell N to carry the caption cN and the font Font N.
TPlafo plafo3x2() {
  TestSupport::TempFolder dir;
  return llegir(escriurePlafo(dir.path(QStringLiteral("p.pla")), 3, 2));
}

// Writes the model and reads it back, as the commands' save and reload do.
TPlafo desarIRecarregar(const TPlafo &plafo) {
  // The folder lives only for this call, so the board is read back into memory before it is
  // removed.
  TestSupport::TempFolder dir;
  FitxerIniPla file;
  EXPECT_TRUE(BoardFile::EscriurePla(plafo, file, dir.path(QStringLiteral("p.pla"))));
  return llegir(dir.path(QStringLiteral("p.pla")));
}

}  // namespace

// Cells are numbered row by row, so a fourth column shifts every cell after row 1: with 3 columns,
// cell 4 is column 1 of row 2, and with 4 columns that position is cell 5.
TEST(ComandesGraella, AddingAColumnRenumbersTheCellsAndLeavesThemIntact) {
  TPlafo p = plafo3x2();
  ASSERT_EQ(ComandesGraella::AfegirColumna(p), Resultat::Fet);
  const TPlafo back = desarIRecarregar(p);
  ASSERT_EQ(back.Columns, 4);
  // Row 2, column 1 was cell 4 and is written as cell 5.
  EXPECT_EQ(const_cast<TPlafo &>(back).casellaNumero(5).Caption, QStringLiteral("c4"));
  for (int column = 1; column <= 3; ++column)
    for (int row = 1; row <= 2; ++row) {
      const TCasella &cell = back.casella(column, row);
      // The number the cell had on the three-column board, e.g. column 1, row 2 gives 4.
      const int old = TPlafo::NumeroDeCasella(column, row, 3);
      EXPECT_EQ(cell.Caption, QStringLiteral("c%1").arg(old));
      EXPECT_EQ(cell.Font.name, QStringLiteral("Font %1").arg(old));
    }
  // With four columns, cells 4 and 8 are column 4 of rows 1 and 2, the new column, which must be
  // blank and take the board's defaults.
  for (int n : {4, 8}) {
    const TCasella &cell = const_cast<TPlafo &>(back).casellaNumero(n);
    EXPECT_TRUE(cell.Caption.isEmpty() && cell.Read.isEmpty() && cell.Picture.isEmpty());
    EXPECT_EQ(cell.FrameCellColor, ColorIndex::ColorDeIndex(3));  // the board's frame colour
    EXPECT_EQ(cell.Font, p.GridFont);
  }
}

// Numbering runs row by row, so a new last row leaves cells 1 to 6 where they were and adds cells
// 7 to 9.
TEST(ComandesGraella, AddingARowKeepsEveryOtherCell) {
  TPlafo p = plafo3x2();
  ASSERT_EQ(ComandesGraella::AfegirFila(p), Resultat::Fet);
  TPlafo back = desarIRecarregar(p);
  ASSERT_EQ(back.Rows, 3);
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(back.casellaNumero(n).Caption, QStringLiteral("c%1").arg(n));
  for (int n = 7; n <= 9; ++n) EXPECT_TRUE(back.casellaNumero(n).Caption.isEmpty());
}

// Removing column 3 makes c4 cell 3; adding a column back must not bring back the removed
// captions, while c5 stays at column 2, row 2.
TEST(ComandesGraella, ARemovedColumnComesBackEmpty) {
  TPlafo p = plafo3x2();
  ASSERT_EQ(ComandesGraella::EliminarColumna(p), Resultat::Fet);
  TPlafo back = desarIRecarregar(p);
  ASSERT_EQ(back.Columns, 2);
  EXPECT_EQ(back.casellaNumero(3).Caption, QStringLiteral("c4"));
  ASSERT_EQ(ComandesGraella::AfegirColumna(back), Resultat::Fet);
  back = desarIRecarregar(back);
  EXPECT_TRUE(back.casella(3, 1).Caption.isEmpty());
  EXPECT_TRUE(back.casella(3, 2).Caption.isEmpty());
  EXPECT_EQ(back.casella(2, 2).Caption, QStringLiteral("c5"));
}

// 21 is the largest count and 1 the smallest; at either limit the command reports Maxim or Res and
// leaves the counts unchanged.
TEST(ComandesGraella, LimitsAtOneAndTwentyOne) {
  TPlafo p;
  p.Columns = 21;
  p.Rows = 21;
  EXPECT_EQ(ComandesGraella::AfegirFila(p), Resultat::Maxim);
  EXPECT_EQ(ComandesGraella::AfegirColumna(p), Resultat::Maxim);
  EXPECT_EQ(p.Rows, 21);
  p.Columns = 1;
  p.Rows = 1;
  EXPECT_EQ(ComandesGraella::EliminarFila(p), Resultat::Res);
  EXPECT_EQ(ComandesGraella::EliminarColumna(p), Resultat::Res);
  EXPECT_EQ(p.Rows, 1);
  EXPECT_EQ(p.Columns, 1);
}

// The first argument chooses rows over columns and the third chooses Catalan over Spanish.
TEST(ComandesGraella, MaximumMessagesInCatalanOrSpanish) {
  using ComandesGraella::MissatgeMaxim;
  EXPECT_EQ(MissatgeMaxim(true, 21, true),
            QStringLiteral("Ja hi ha el nombre màxim de files, 21, i no es pot augmentar"));
  EXPECT_EQ(MissatgeMaxim(false, 21, true),
            QStringLiteral("Ja hi ha el nombre màxim de columnes, 21, i no es pot augmentar"));
  EXPECT_EQ(
      MissatgeMaxim(true, 21, false),
      QStringLiteral("Ya tenemos el número máximo de filas, 21, y no es posible aumentarlas"));
  EXPECT_EQ(
      MissatgeMaxim(false, 21, false),
      QStringLiteral("Ya tenemos el número máximo de columnas, 21, y no es posible aumentarlas"));
}

// The font reaches the grid font, the message bar's slots in row 0 and cells outside the 3 by 2
// grid up to 21,21, while captions stay as they were.
TEST(ComandesGraella, OneFontForEveryCellAndSlot) {
  TPlafo p = plafo3x2();
  CellFont font;
  font.name = QStringLiteral("DejaVu Sans");
  font.size = 20;
  font.bold = true;
  ComandesGraella::CanviarFontDeTotes(p, font);
  EXPECT_EQ(p.GridFont, font);
  EXPECT_EQ(p.casella(1, 0).Font, font);  // the message bar's slots
  EXPECT_EQ(p.casella(21, 21).Font, font);
  EXPECT_EQ(p.casella(2, 2).Caption, QStringLiteral("c5"));
}

// Filling a board that already has content clears cells outside the new grid too, as cell 5,5
// shows.
TEST(PlafoNou, WordsFillTheCellsInReadingOrder) {
  TestSupport::TempFolder dir;
  TPlafo p = plafo3x2();
  p.casella(5, 5).Caption = QStringLiteral("vell");
  PlafoNou::Parametres params;
  params.columnes = 3;
  params.files = 2;
  params.colorMarc = 2;
  params.paraules = {QStringLiteral("sí"), QStringLiteral("no"), QStringLiteral(" aigua "),
                     QStringLiteral("menjar")};
  PlafoNou::Omplir(p, params, dir.path());
  EXPECT_EQ(p.Columns, 3);
  EXPECT_EQ(p.Rows, 2);
  EXPECT_EQ(p.FrameColor, 2);
  // Words go in unchanged, spaces included, as both caption and read text; the two cells past the
  // four words stay empty.
  const char *expected[] = {"sí", "no", " aigua ", "menjar", "", ""};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(p.casellaNumero(n).Caption, QString::fromUtf8(expected[n - 1]));
    EXPECT_EQ(p.casellaNumero(n).Read, QString::fromUtf8(expected[n - 1]));
    EXPECT_TRUE(p.casellaNumero(n).Visible.isEmpty());
    EXPECT_EQ(p.casellaNumero(n).FrameCellColor, ColorIndex::ColorDeIndex(2));
  }
  EXPECT_TRUE(p.casella(5, 5).Caption.isEmpty());
  EXPECT_EQ(p.casella(5, 5).FrameCellColor, ColorIndex::ColorDeIndex(2));

  // Lines beyond the grid are ignored.
  params.paraules << QStringLiteral("a") << QStringLiteral("b") << QStringLiteral("c");
  // Seven words on six cells: cell 6 gets the sixth word, b, and c is dropped instead of starting
  // a third row.
  PlafoNou::Omplir(p, params, dir.path());
  EXPECT_EQ(p.casellaNumero(6).Caption, QStringLiteral("b"));
  EXPECT_TRUE(p.casella(1, 3).Caption.isEmpty());
}

// A caption finds the first listed file whose name begins with it, whatever the case of ASCII
// letters: cas matches Casa.png and casa does not reach casament.png; ÀVIA, an empty caption and
// gos find nothing.
TEST(PlafoNou, PictogramLookup) {
  const QStringList files = {QStringLiteral("Casa.png"), QStringLiteral("casament.png"),
                             QStringLiteral("cavall.wav"), QStringLiteral("àvia.jpg")};
  const std::pair<const char *, int> cases[] = {
      {"casa", 0}, {"cas", 0},   {"CASAMENT", 1}, {"cavall", 2},
      {"àvia", 3}, {"ÀVIA", -1}, {"", -1},        {"gos", -1},
  };
  for (auto [caption, index] : cases)
    EXPECT_EQ(PlafoNou::BuscarPictograma(QString::fromUtf8(caption), files), index) << caption;
}

TEST(PlafoNou, PictogramsAreCopiedBesideTheBoardWithoutReplacingAnotherFile) {
  TestSupport::TempFolder pictos;
  TestSupport::TempFolder board;
  TestSupport::writeBytes(pictos.path(QStringLiteral("casament.png")), "casament");
  TestSupport::writeBytes(pictos.path(QStringLiteral("casa.png")), "casa");
  TestSupport::writeBytes(pictos.path(QStringLiteral("gat.png")), "gat");
  TestSupport::writeBytes(pictos.path(QStringLiteral("notes.txt")), "not listed");
  TestSupport::writeBytes(board.path(QStringLiteral("gat.png")), "someone else's cat");
  // Only the pictures are listed, in name order; notes.txt is left out.
  EXPECT_EQ(PlafoNou::FitxersPictogrames(pictos.path()),
            (QStringList{QStringLiteral("casa.png"), QStringLiteral("casament.png"),
                         QStringLiteral("gat.png")}));

  TPlafo p;
  PlafoNou::Parametres params;
  params.columnes = 2;
  params.files = 2;
  params.paraules = {QStringLiteral("casa"), QStringLiteral("gat"), QStringLiteral("ningú")};
  params.buscarPicto = true;
  params.carpetaPictos = pictos.path();
  // gat.png already exists beside the board with other bytes, so the copy is named gat_2.png and
  // the existing file is kept; ningú finds no picture.
  PlafoNou::Omplir(p, params, board.path());
  EXPECT_EQ(p.casellaNumero(1).Picture, QStringLiteral("casa.png"));
  EXPECT_EQ(TestSupport::readBytes(board.path(QStringLiteral("casa.png"))), QByteArray("casa"));
  EXPECT_EQ(p.casellaNumero(2).Picture, QStringLiteral("gat_2.png"));
  EXPECT_EQ(TestSupport::readBytes(board.path(QStringLiteral("gat.png"))),
            QByteArray("someone else's cat"));
  EXPECT_EQ(TestSupport::readBytes(board.path(QStringLiteral("gat_2.png"))), QByteArray("gat"));
  EXPECT_TRUE(p.casellaNumero(3).Picture.isEmpty());

  // The same words again find their copies and make no new ones.
  PlafoNou::Omplir(p, params, board.path());
  EXPECT_EQ(p.casellaNumero(2).Picture, QStringLiteral("gat_2.png"));
  EXPECT_FALSE(QFileInfo::exists(board.path(QStringLiteral("gat_3.png"))));
}
