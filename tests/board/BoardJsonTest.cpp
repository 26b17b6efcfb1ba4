// The board model as JSON: keys in their fixed order, cells in number order, texts escaped.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "QtPrinters.h"
#include "board/BoardJson.h"
#include "board/TPlafo.h"

namespace {

TEST(BoardJson, KeysOrderAndEscapesAreExact) {
  TPlafo p;
  p.Columns = 2;
  p.Rows = 1;
  p.FrameColor = 3;
  p.GridFont.bold = true;
  p.MenuPlaPosition = 4;
  p.WordWrap = true;
  // With two columns, cell (1,1) is number 1 and (2,1) is number 2; with Rows = 1 these are the
  // only two entries of "cells".
  TCasella &one = p.casella(1, 1);
  one.Picture = QStringLiteral("C:\\fotos\\casa.png");
  one.Caption = QStringLiteral("Bon\rdia");
  one.Read = QStringLiteral("diu \"hola\"\t\x01");
  one.Link = QStringLiteral("més.pla");
  one.SpecialFunction = QStringLiteral("<INICI>");
  one.FrameCellColor = 255;
  // This negative colour must come out as the same signed decimal, not as an unsigned or
  // hexadecimal number.
  one.Font.color = -16777208;
  // Visible is a text, so "false" must come out as the JSON string "false", not as the boolean.
  one.Visible = QStringLiteral("false");
  p.casella(2, 1).Caption = QStringLiteral("dos");

  // This is the font object of a cell whose font was never set; the second cell's entry must match
  // it exactly.
  const QByteArray font =
      R"({"charset":0,"color":0,"height":0,"name":"Arial","size":0,"bold":false,"italic":false,"underline":false,"strikeOut":false})";
  // Position is never set in this test, so 305, 117, 632 and 452 are the values a new board starts
  // with.
  const QByteArray expected =
      R"({"columns":2,"rows":1,"frameColor":3,"position":{"left":305,"top":117,"width":632,"height":452},)"
      R"("gridFont":{"charset":0,"color":0,"height":0,"name":"Arial","size":0,"bold":true,"italic":false,"underline":false,"strikeOut":false},)"
      R"("options":{"centerCaptions":false,"wordWrap":true,"showButtonBar":false,"showMessageBar":false,)"
      R"("writeOnlyLettersOrWords":false,"menuEscriureTextALlegir":false,"alwaysVisible":false,)"
      R"("sendToExternWindow":false,"menuPlaForcingBeOnTop":false,"menuPlaPosition":4},)"
      R"("cells":[{"number":1,"column":1,"row":1,"picture":"C:\\fotos\\casa.png","caption":"Bon\rdia",)"
      R"("read":"diu \"hola\"\t\u0001","link":"més.pla","specialFunction":"<INICI>","frameCellColor":255,)"
      R"("font":{"charset":0,"color":-16777208,"height":0,"name":"Arial","size":0,"bold":false,"italic":false,"underline":false,"strikeOut":false},)"
      R"("visible":"false"},)"
      R"({"number":2,"column":2,"row":1,"picture":"","caption":"dos","read":"","link":"","specialFunction":"","frameCellColor":0,)"
      R"("font":)" +
      font + R"(,"visible":""}]})";
  // Comparing raw bytes, not parsed objects, is what pins down the key order, because a parsed
  // QJsonObject keeps its keys sorted.
  const QByteArray json = BoardJson::toJson(p);
  EXPECT_EQ(json, expected);

  // And it is JSON that a parser reads back to the same texts.
  QJsonParseError error;
  // Parsing back checks that the escapes are valid JSON and decode to the original strings,
  // including the carriage return and the 0x01 character.
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject cell = doc.object()[QStringLiteral("cells")].toArray()[0].toObject();
  EXPECT_EQ(cell[QStringLiteral("caption")].toString(), one.Caption);
  EXPECT_EQ(cell[QStringLiteral("read")].toString(), one.Read);
  EXPECT_EQ(cell[QStringLiteral("picture")].toString(), one.Picture);
  EXPECT_EQ(cell[QStringLiteral("link")].toString(), one.Link);
}

// Characters outside the basic plane are surrogate pairs inside QString. The output must hold each
// one whole as raw UTF-8, not as two escapes or broken halves.
TEST(BoardJson, CharactersBeyondTheBasicPlaneStayWhole) {
  TPlafo p;
  p.Columns = p.Rows = 1;
  p.casella(1, 1).Caption = QString::fromUtf8("😀 menjar 𝄞");
  const QByteArray json = BoardJson::toJson(p);
  EXPECT_TRUE(json.contains("\"caption\":\"\xF0\x9F\x98\x80 menjar \xF0\x9D\x84\x9E\""))
      << json.toStdString();
  const QJsonObject cell =
      QJsonDocument::fromJson(json).object()[QStringLiteral("cells")].toArray()[0].toObject();
  EXPECT_EQ(cell[QStringLiteral("caption")].toString(), p.casella(1, 1).Caption);
}

// With three columns, number n sits at column (n-1)%3+1 and row (n-1)/3+1. For example, n = 6
// gives column 3, row 2, so the array runs across a whole row before starting the next.
TEST(BoardJson, CellsRunInNumberOrderRowByRow) {
  TPlafo p;
  p.Columns = 3;
  p.Rows = 3;
  const QJsonArray cells =
      QJsonDocument::fromJson(BoardJson::toJson(p)).object()[QStringLiteral("cells")].toArray();
  // A 3 by 3 board must give exactly nine entries even though every cell is empty.
  ASSERT_EQ(cells.size(), 9);
  for (int n = 1; n <= 9; ++n) {
    const QJsonObject cell = cells[n - 1].toObject();
    EXPECT_EQ(cell[QStringLiteral("number")].toInt(), n);
    EXPECT_EQ(cell[QStringLiteral("column")].toInt(), (n - 1) % 3 + 1);
    EXPECT_EQ(cell[QStringLiteral("row")].toInt(), (n - 1) / 3 + 1);
  }
}

}  // namespace
