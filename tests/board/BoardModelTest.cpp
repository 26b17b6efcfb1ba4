// The board model: cell numbering, the frame colour table, visibility and clearing.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "board/ColorIndex.h"
#include "board/TPlafo.h"

namespace {

// The loops below cover every addressable cell, rows 0 to kMaxGrid and all kMaxGrid columns, not
// just the 2 by 2 in use. So a new board must hold no leftover text or font anywhere in its store.
TEST(BoardModel, NewBoardIsTwoByTwoWithEmptyVisibleCellsAndDefaultFonts) {
  const TPlafo plafo;
  EXPECT_EQ(plafo.Columns, 2);
  EXPECT_EQ(plafo.Rows, 2);
  EXPECT_FALSE(plafo.Carregant);
  EXPECT_TRUE(plafo.NomFitxerActual.isEmpty());
  EXPECT_TRUE(plafo.NomFitxerInicial.isEmpty());
  EXPECT_EQ(plafo.Left, 305);
  EXPECT_EQ(plafo.Top, 117);
  EXPECT_EQ(plafo.Width, 632);
  EXPECT_EQ(plafo.Height, 452);
  EXPECT_EQ(plafo.GridFont, CellFont{});
  EXPECT_EQ(plafo.GridFont.name, QStringLiteral("Arial"));
  // Rows start at 0 while columns start at 1: row 0 is a real row of cells, and the clearing tests
  // below treat it apart.
  for (int row = 0; row <= TPlafo::kMaxGrid; ++row) {
    for (int column = 1; column <= TPlafo::kMaxGrid; ++column) {
      const TCasella &cell = plafo.casella(column, row);
      EXPECT_TRUE(cell.Caption.isEmpty() && cell.Picture.isEmpty() && cell.Read.isEmpty() &&
                  cell.Link.isEmpty() && cell.SpecialFunction.isEmpty())
          << column << "," << row;
      EXPECT_TRUE(cell.visible()) << column << "," << row;
      EXPECT_EQ(cell.Font, CellFont{}) << column << "," << row;
    }
  }
}

// This is one row of the numbering table: a cell's column and row, the board width, and the number
// they give.
struct Numbering {
  int column, row, columns, number;
};

class CellNumbering : public testing::TestWithParam<Numbering> {};

// Every row of the table fits number = (row - 1) x columns + column. For example, column 2, row 2
// on a 3-wide board gives 3 + 2 = 5.
TEST_P(CellNumbering, NumberFromColumnAndRow) {
  const Numbering &c = GetParam();
  EXPECT_EQ(TPlafo::NumeroDeCasella(c.column, c.row, c.columns), c.number);
}

// In the reverse direction, number 6 on three columns has remainder 0. Its column must still come
// out as 3, not 0, and its row as 2, not 3.
TEST_P(CellNumbering, ColumnAndRowFromNumber) {
  const Numbering &c = GetParam();
  EXPECT_EQ(TPlafo::ColumnaDeNumero(c.number, c.columns), c.column);
  EXPECT_EQ(TPlafo::FilaDeNumero(c.number, c.columns), c.row);
}

// The cases cover the first and last cell of a row, the start of a row, a single column and the
// full 21 by 21 grid, whose last cell is number 441.
INSTANTIATE_TEST_SUITE_P(Table, CellNumbering,
                         testing::Values(Numbering{1, 1, 3, 1},     //
                                         Numbering{3, 1, 3, 3},     // last of a row
                                         Numbering{3, 2, 3, 6},     // remainder 0
                                         Numbering{1, 3, 3, 7},     // first of row 3
                                         Numbering{2, 2, 3, 5},     //
                                         Numbering{1, 1, 1, 1},     // one column
                                         Numbering{1, 21, 1, 21},   //
                                         Numbering{21, 1, 21, 21},  //
                                         Numbering{1, 2, 21, 22},   //
                                         Numbering{21, 21, 21, 441}));

// This tries every number on every width from 1 to kMaxGrid with kMaxGrid rows. The row gets only
// a lower bound here, because getting n back from the pair already proves it is right.
TEST(CellNumberingBothWays, EveryCellOfEveryGridWidthComesBack) {
  for (int columns = 1; columns <= TPlafo::kMaxGrid; ++columns) {
    for (int n = 1; n <= columns * TPlafo::kMaxGrid; ++n) {
      const int column = TPlafo::ColumnaDeNumero(n, columns);
      const int row = TPlafo::FilaDeNumero(n, columns);
      ASSERT_GE(column, 1);
      ASSERT_LE(column, columns);
      ASSERT_GE(row, 1);
      ASSERT_EQ(TPlafo::NumeroDeCasella(column, row, columns), n) << "columns " << columns;
    }
  }
}

// casellaNumero must convert using the board's current Columns: with 3 columns, cell (1,3) is
// number 7 and cell (3,2) is number 6.
TEST(CellNumberingBothWays, CasellaNumeroFollowsTheCurrentColumns) {
  TPlafo plafo;
  plafo.Columns = 3;
  plafo.Rows = 3;
  plafo.casella(1, 3).Caption = QStringLiteral("seven");
  plafo.casella(3, 2).Caption = QStringLiteral("six");
  EXPECT_EQ(plafo.casellaNumero(7).Caption, QStringLiteral("seven"));
  EXPECT_EQ(plafo.casellaNumero(6).Caption, QStringLiteral("six"));
}

// This is one entry of the frame colour table: its index, its colour value and its name.
struct ColourRow {
  int index;
  int color;
  const char16_t *name;
};

class FrameColourTable : public testing::TestWithParam<ColourRow> {};

// The round trip in both directions means no two of the sixteen entries share a colour value.
// Names are compared as UTF-16, so accented names must match exactly.
TEST_P(FrameColourTable, IndexAndColourBothWays) {
  const ColourRow &r = GetParam();
  EXPECT_EQ(ColorIndex::ColorDeIndex(r.index), r.color);
  EXPECT_EQ(ColorIndex::IndexDeColor(r.color), r.index);
  EXPECT_EQ(ColorIndex::NomDeIndex(r.index), QString::fromUtf16(r.name));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameColourTable,
    testing::Values(ColourRow{0, 0, u"Negre"}, ColourRow{1, 16711935, u"Lila"},
                    ColourRow{2, 65535, u"Groc"}, ColourRow{3, 65280, u"Verd"},
                    ColourRow{4, 4227327, u"Taronja"}, ColourRow{5, 16711680, u"Blau"},
                    ColourRow{6, 16777215, u"Blanc"}, ColourRow{7, 255, u"Vermell"},
                    ColourRow{8, 8388736, u"Morat"}, ColourRow{9, 1262987, u"Marró"},
                    ColourRow{10, 10526880, u"Gris"}, ColourRow{11, 9879250, u"Beig"},
                    ColourRow{12, 3080345, u"Granate"}, ColourRow{13, 15391130, u"Blau cel"},
                    ColourRow{14, 12384725, u"Verd aigua"}, ColourRow{15, 5091619, u"Verd fosc"}));

// Any index outside 0 to 15 gives colour 0, and any colour not in the table gives index 0, so an
// unknown colour reads back the same as the table's first entry. In the worked value below, 255 +
// 32768 + 4194304 = 4227327, which is entry 4.
TEST(FrameColourTableEdges, ValuesOutsideTheTableGiveBlackOrIndexZero) {
  // The colour of an index is red + 256 x green + 65536 x blue.
  EXPECT_EQ(ColorIndex::ColorDeIndex(4), 255 + 256 * 128 + 65536 * 64);
  // INT_MIN and INT_MAX check that extreme indexes give 0 and never wrap round into the table.
  for (int index : {16, 17, -1, 1000, INT_MIN, INT_MAX}) {
    EXPECT_EQ(ColorIndex::ColorDeIndex(index), 0) << index;
  }
  // Values that sit close to table entries, such as 0x00FFFFFE next to 16777215, must not match,
  // so the lookup is exact.
  for (int color : {1193046, 1, -16777208, 16777216, 0x00FFFFFE}) {
    EXPECT_EQ(ColorIndex::IndexDeColor(color), 0) << color;
  }
  EXPECT_TRUE(ColorIndex::NomDeIndex(16).isEmpty());
  EXPECT_TRUE(ColorIndex::NomDeIndex(-1).isEmpty());
}

// A cell is hidden only when Visible is exactly "false". Other capitals, blanks around it, other
// spellings and the empty text all leave the cell shown.
TEST(CellVisibility, OnlyTheExactLowerCaseFalseHides) {
  const struct {
    const char *visible;
    bool shown;
  } cases[] = {{"false", false}, {"true", true}, {"", true},       {"False", true},
               {"FALSE", true},  {"0", true},    {" false", true}, {"false ", true},
               {"no", true},     {"fals", true}};
  for (const auto &c : cases) {
    TCasella cell;
    cell.Visible = QString::fromLatin1(c.visible);
    EXPECT_EQ(cell.visible(), c.shown) << '"' << c.visible << '"';
  }
}

// Fills every cell of rows 0..21 with texts, a frame colour and a font of its own.
void fillEveryCell(TPlafo &plafo) {
  for (int row = 0; row <= TPlafo::kMaxGrid; ++row) {
    for (int column = 1; column <= TPlafo::kMaxGrid; ++column) {
      TCasella &cell = plafo.casella(column, row);
      const QString tag = QStringLiteral("%1,%2").arg(column).arg(row);
      cell.Picture = tag + QStringLiteral(".png");
      cell.Caption = tag;
      cell.Read = tag;
      cell.Link = tag + QStringLiteral(".pla");
      cell.SpecialFunction = QStringLiteral("<INICI>");
      cell.Visible = QStringLiteral("false");
      // Column x 100 + row gives every cell its own frame colour, for example 305 for column 3,
      // row 5, so a value that survives clearing can be traced to its cell.
      cell.FrameCellColor = column * 100 + row;
      cell.Font.name = tag;
      cell.Font.size = row + 1;
      cell.Font.bold = true;
    }
  }
}

// netejarTextos empties the six texts of rows 1 to kMaxGrid only. Row 0 keeps its texts, and every
// row keeps its frame colour and font.
TEST(CellClearing, EmptiesTheTextsOfRowsOneToTwentyOneAndKeepsColoursFontsAndRowZero) {
  TPlafo plafo;
  fillEveryCell(plafo);
  plafo.netejarTextos();
  for (int row = 0; row <= TPlafo::kMaxGrid; ++row) {
    for (int column = 1; column <= TPlafo::kMaxGrid; ++column) {
      const TCasella &cell = plafo.casella(column, row);
      const QString tag = QStringLiteral("%1,%2").arg(column).arg(row);
      if (row == 0) {
        EXPECT_EQ(cell.Caption, tag) << "row 0 holds the message bar's symbols";
        EXPECT_EQ(cell.Picture, tag + QStringLiteral(".png"));
      } else {
        // Visible is emptied as well, so a cleared cell that was hidden reads as shown again.
        EXPECT_TRUE(cell.Picture.isEmpty() && cell.Caption.isEmpty() && cell.Read.isEmpty() &&
                    cell.Link.isEmpty() && cell.SpecialFunction.isEmpty() && cell.Visible.isEmpty())
            << tag;
      }
      EXPECT_EQ(cell.FrameCellColor, column * 100 + row) << tag;
      EXPECT_EQ(cell.Font.name, tag);
      EXPECT_TRUE(cell.Font.bold);
    }
  }
}

// Unlike netejarTextos, reiniciar also empties row 0 and sets the size back to 2 by 2, here from 5
// by 4.
TEST(CellClearing, ResetEmptiesRowZeroTooAndGoesBackToTwoByTwo) {
  TPlafo plafo;
  fillEveryCell(plafo);
  plafo.Columns = 5;
  plafo.Rows = 4;
  plafo.reiniciar();
  EXPECT_EQ(plafo.Columns, 2);
  EXPECT_EQ(plafo.Rows, 2);
  for (int row = 0; row <= TPlafo::kMaxGrid; ++row) {
    for (int column = 1; column <= TPlafo::kMaxGrid; ++column) {
      const TCasella &cell = plafo.casella(column, row);
      // Only three of the texts are checked here; frame colours and fonts after reiniciar are not
      // asserted.
      EXPECT_TRUE(cell.Caption.isEmpty() && cell.Picture.isEmpty() && cell.Visible.isEmpty())
          << column << "," << row;
    }
  }
}

}  // namespace
