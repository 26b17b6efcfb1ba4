/*
 * Tests LegacyBoardReader, which reads the 2001, 2005 and 2013 layouts of legacy ".pla" boards,
 * upgrades their header lines into a working text (Resultat::textTreball), fills a TPlafo, copies
 * the legacy bytes to "BackupOldPla" and saves the board in the current format. Most tests copy a
 * fixture into a LegacyLoad folder, set window state through load.estat or board fields through
 * load.plafo, call load.run, then check the Resultat, the texts that RecordingMessageBoxes
 * collected in boxes.shown, the window hook log in load.hooks, and the bytes on disk. Refused or
 * failing files are checked to leave both the board in memory and the file as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LegacyTestSupport.h"
#include "base/Identity.h"
#include "board/ColorIndex.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

using Reader = LegacyBoardReader;
using TestSupport::readBytes;
using TestSupport::writeBytes;

// Exact first line of a 2013 board; the 2005 upgrade must produce this text, and the encoding test
// expects it written over the 2005 line.
const QString kLinia2013 = QStringLiteral("VOSTRIMAL (C)Quimbort - Projecte MORVEK 2013 - 682");
// Exact 2005 first line, double space included, since the working text and the file bytes are
// compared for equality.
const QString kLinia2005 = QStringLiteral("VOSTRIMAL (C)Quimbort -  Projecte MORVEK 2005 - 294");

// Checks the nine CellFont fields one at a time so a failure names the field that differs; the
// argument order matches the brace order used for GridFont further down (charset, color, height,
// name, size, then the four style flags).
void expectFont(const CellFont &font, int charset, int color, int height, const QString &name,
                int size, bool bold, bool italic, bool underline, bool strikeOut) {
  EXPECT_EQ(font.charset, charset);
  EXPECT_EQ(font.color, color);
  EXPECT_EQ(font.height, height);
  EXPECT_EQ(font.name, name);
  EXPECT_EQ(font.size, size);
  EXPECT_EQ(font.bold, bold);
  EXPECT_EQ(font.italic, italic);
  EXPECT_EQ(font.underline, underline);
  EXPECT_EQ(font.strikeOut, strikeOut);
}

// The 2013 layout: every header line, cell lines with all their fields, window options.
TEST(LegacyBoardReader, Layout2013IsReadShownAndConverted) {
  // Must exist before the run so any message box shown during the load is recorded; an empty shown
  // list means none appeared.
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  const QString path = load.copy(QStringLiteral("layout2013.pla"));
  const QByteArray legacy = readBytes(path);

  const Reader::Resultat r = load.run(path);

  // ASSERT, not EXPECT: the board checks below mean nothing if the file was not converted.
  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  EXPECT_TRUE(r.desat);
  EXPECT_TRUE(boxes.shown.isEmpty());
  // Four cells read, which is the 2 columns times 2 rows checked below.
  EXPECT_EQ(r.casellesLlegides, 4);

  const TPlafo &p = load.plafo;
  EXPECT_EQ(p.NomFitxerActual, path);
  EXPECT_EQ(p.Columns, 2);
  EXPECT_EQ(p.Rows, 2);
  EXPECT_EQ(p.FrameColor, 15);  // each cell's "MC" becomes the board's, the last one stays
  expectFont(p.GridFont, 1, 255, -16, QStringLiteral("Comic Sans MS"), 12, true, false, true,
             false);
  EXPECT_TRUE(p.CenterCaptions);
  EXPECT_TRUE(p.ShowButtonBar);
  EXPECT_TRUE(p.ShowMessageBar);
  EXPECT_FALSE(p.WordWrap);
  EXPECT_TRUE(p.WriteOnlyLettersOrWords);
  EXPECT_FALSE(p.SendToExternWindow);
  EXPECT_TRUE(p.AlwaysVisible);
  EXPECT_EQ(p.MenuPlaPosition, 1);
  // No screen: the placement is the file's.
  EXPECT_EQ(p.Left, 10);
  EXPECT_EQ(p.Top, 20);
  EXPECT_EQ(p.Width, 800);
  EXPECT_EQ(p.Height, 600);

  // casella takes the column first and the row second, both counted from 1: (2, 1) is the second
  // cell of the first row.
  const TCasella &casa = p.casella(1, 1);
  EXPECT_EQ(casa.Picture, QStringLiteral("casa.png"));
  EXPECT_EQ(casa.Caption, QStringLiteral("Casa"));
  // In memory Read still begins with the "<INICI>" token that SpecialFunction also holds; after
  // saving (see below) Read keeps only the text.
  EXPECT_EQ(casa.Read, QStringLiteral("<INICI>casa"));
  EXPECT_EQ(casa.SpecialFunction, QStringLiteral("<INICI>"));
  // Each cell's "MC" index becomes a colour through ColorIndex::ColorDeIndex, while the board's
  // FrameColor keeps the raw index.
  EXPECT_EQ(casa.FrameCellColor, ColorIndex::ColorDeIndex(3));
  EXPECT_TRUE(casa.Visible.isEmpty());
  expectFont(casa.Font, 0, 0, -13, QStringLiteral("Arial"), 10, true, false, false, true);
  const TCasella &menjar = p.casella(2, 1);
  EXPECT_EQ(menjar.Link, QStringLiteral("menjar.pla"));
  EXPECT_EQ(menjar.FrameCellColor, ColorIndex::ColorDeIndex(7));
  expectFont(menjar.Font, 0, 16711680, -11, QStringLiteral("Verdana"), 8, false, true, true, false);
  EXPECT_EQ(p.casella(1, 2).Caption, QStringLiteral("Pa amb tomàquet"));  // Windows-1252
  // The picture path is kept exactly as written, with backslashes and upper-case extension.
  EXPECT_EQ(p.casella(2, 2).Picture, QStringLiteral("C:\\Fotos\\Aigua.BMP"));
  EXPECT_EQ(p.casella(2, 2).FrameCellColor, ColorIndex::ColorDeIndex(15));

  // On disk: the current format, the legacy bytes in "BackupOldPla".
  EXPECT_EQ(readBytes(load.backupOf(path)), legacy);
  // readCurrent below reads through the current-format reader, so it needs the file to be in that
  // format first.
  ASSERT_TRUE(isCurrentFormat(path));
  // Reading the saved file back checks what persisted on disk, not just what the reader left in
  // memory.
  const TPlafo saved = readCurrent(path);
  EXPECT_EQ(saved.casella(1, 1).Read, QStringLiteral("casa"));  // the token is no longer read
  EXPECT_EQ(saved.casella(1, 1).SpecialFunction, QStringLiteral("<INICI>"));
  // The cell and grid fonts survive the save unchanged.
  EXPECT_EQ(saved.casella(1, 1).Font, casa.Font);
  EXPECT_EQ(saved.GridFont, p.GridFont);
  EXPECT_EQ(saved.MenuPlaPosition, 1);
  EXPECT_TRUE(saved.AlwaysVisible);
  EXPECT_TRUE(saved.casella(2, 2).visible());
}

// The 2005 layout: first line upgraded, bar and placement lines taken from the window, cell
// lines without font fields get the header's font and style marks.
TEST(LegacyBoardReader, Layout2005IsUpgradedFromTheWindowAndTheHeaderFont) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  // The 2005 layout has no bar or placement lines, so the reader writes them from these window
  // values.
  load.estat.barraDeBotons = true;
  load.estat.enviarFinestraExterna = true;
  // Colocacio order is left, top, width, height: left 1, top 2, width 300, height 400.
  load.estat.placement = {1, 2, 300, 400};
  const QString path = load.copy(QStringLiteral("layout2005.pla"));
  const QByteArray legacy = readBytes(path);

  const Reader::Resultat r = load.run(path);

  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  EXPECT_EQ(readBytes(load.backupOf(path)), legacy);
  const QStringList &t = r.textTreball;
  // The 2005 first line is replaced by the 2013 one.
  EXPECT_EQ(t.value(0), kLinia2013);
  EXPECT_EQ(t.mid(14, 9), (QStringList{
                              QStringLiteral("BARRA BOTONS = SÍ"),
                              QStringLiteral("BARRA MISSATGE = NO"),
                              QStringLiteral("WORDWRAP = NO"),
                              QStringLiteral("NÓMES LLETRES = NO"),
                              QStringLiteral("ENVIAR FINESTRA EXTERNA = SÍ"),
                              QStringLiteral("POSICIÓ LEFT = 1"),
                              QStringLiteral("POSICIÓ WIDTH = 300"),
                              QStringLiteral("POSICIÓ TOP = 2"),
                              QStringLiteral("POSICIÓ HEIGHT = 400"),
                          }));
  EXPECT_TRUE(t.value(23).endsWith(
      QStringLiteral(" FCHARSET=\"0\" FCOLOR=\"0\" FHEIGHT=\"-20\" FNAME=\"Times New Roman\" "
                     "FSIZE=\"15\" FNEGRETA=\"NO\" FITALICA=\"SÍ\" FSUBR=\"NO\" FTATXAT=\"SÍ\"")));

  const TPlafo &p = load.plafo;
  EXPECT_EQ(p.Columns, 2);
  EXPECT_EQ(p.Rows, 1);
  EXPECT_FALSE(p.CenterCaptions);
  EXPECT_TRUE(p.ShowButtonBar);
  EXPECT_TRUE(p.SendToExternWindow);
  // Unlike the 2013 fixture, the menu position stays 0 and the window is not kept on top.
  EXPECT_EQ(p.MenuPlaPosition, 0);
  EXPECT_FALSE(p.AlwaysVisible);
  EXPECT_EQ(p.Left, 1);
  EXPECT_EQ(p.Height, 400);
  expectFont(p.GridFont, 0, 0, -20, QStringLiteral("Times New Roman"), 15, false, true, false,
             true);
  // Every cell got the header's font fields, so each cell font equals the grid font.
  EXPECT_EQ(p.casella(1, 1).Font, p.GridFont);
  EXPECT_EQ(p.casella(1, 1).FrameCellColor, ColorIndex::ColorDeIndex(4));
  EXPECT_EQ(p.casella(2, 1).FrameCellColor, ColorIndex::ColorDeIndex(1));
  EXPECT_EQ(p.casella(2, 1).SpecialFunction, QStringLiteral("<LLEGIR>"));
  EXPECT_EQ(p.casella(2, 1).Link, QStringLiteral("nit.pla"));
  ASSERT_TRUE(isCurrentFormat(path));
  // Once saved, Read holds only the spoken text; the "<LLEGIR>" token lives in SpecialFunction.
  EXPECT_EQ(readCurrent(path).casella(2, 1).Read, QStringLiteral("lluna"));
}

// The 2001 layout: only the grid lines; the caption block comes from the current caption font
// and the "Centrar captions" tick, "MC" from the frame colour.
TEST(LegacyBoardReader, Layout2001GetsItsHeaderFromTheCurrentFont) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  // The 2001 layout has no caption block, so the inserted Font lines take these values, in the
  // same order as the CellFont fields.
  load.plafo.GridFont = {2, 128, -12, QStringLiteral("Verdana"), 9, true, false, false, false};
  // Gives the inserted "CAPTION CENTRAT = SÍ" line.
  load.estat.centrarCaptions = true;
  const QString path = load.copy(QStringLiteral("layout2001.pla"));
  const QByteArray legacy = readBytes(path);

  const Reader::Resultat r = load.run(path);

  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  EXPECT_EQ(readBytes(load.backupOf(path)), legacy);
  const QStringList &t = r.textTreball;
  // The 2001 line becomes the 2005 line and stays so: the first line is not tested again.
  EXPECT_EQ(t.value(0), kLinia2005);
  EXPECT_EQ(t.mid(4, 10), (QStringList{
                              QStringLiteral("CAPTION CENTRAT = SÍ"),
                              QStringLiteral("Font Charset = 2"),
                              QStringLiteral("Font Color = 128"),
                              QStringLiteral("Font Height = -12"),
                              QStringLiteral("Font Name = Verdana"),
                              QStringLiteral("Font Size = 9"),
                              QStringLiteral("Font Negreta = SÍ"),
                              QStringLiteral("Font Itàlica = NO"),
                              QStringLiteral("Font Subrratllat = NO"),
                              QStringLiteral("Font Tatxat = NO"),
                          }));
  // Ten caption lines from 4 and, as in the 2005 upgrade, nine bar and placement lines from 14,
  // put the first cell line at 23; it ends with "MC" from the frame colour 7 and the font fields.
  EXPECT_TRUE(
      t.value(23).endsWith(QStringLiteral(" MC=\"7\" FCHARSET=\"2\"") +
                           QStringLiteral(" FCOLOR=\"128\" FHEIGHT=\"-12\" FNAME=\"Verdana\""
                                          " FSIZE=\"9\" FNEGRETA=\"SÍ\" FITALICA=\"NO\""
                                          " FSUBR=\"NO\" FTATXAT=\"NO\"")));

  const TPlafo &p = load.plafo;
  EXPECT_EQ(p.Columns, 3);
  EXPECT_TRUE(p.CenterCaptions);
  EXPECT_EQ(p.FrameColor, 7);
  // The one row has three cells, each with the frame colour index 7 and the grid font.
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(p.casella(c, 1).FrameCellColor, ColorIndex::ColorDeIndex(7));
    EXPECT_EQ(p.casella(c, 1).Font, load.plafo.GridFont);
  }
  EXPECT_EQ(p.casella(2, 1).Caption, QStringLiteral("Cançó"));
  EXPECT_EQ(p.casella(2, 1).Link, QStringLiteral("musica.pla"));
  EXPECT_TRUE(p.casella(3, 1).Caption.isEmpty());
  ASSERT_TRUE(isCurrentFormat(path));
  EXPECT_EQ(readCurrent(path).casella(2, 1).Read, QStringLiteral("cançó"));
}

// Reads the same board with and without comment lines and compares the results; two LegacyLoad
// objects keep the runs in separate folders with the same starting board.
TEST(LegacyBoardReader, CommentLinesReadAsIfAbsent) {
  RecordingMessageBoxes boxes;
  LegacyLoad plain;
  LegacyLoad commented;
  ASSERT_EQ(plain.run(plain.copy(QStringLiteral("layout2013.pla"))).estat,
            Reader::Estat::Convertit);
  const Reader::Resultat r = commented.run(commented.copy(QStringLiteral("comments.pla")));
  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  // The JSON form compares every board field at once.
  EXPECT_EQ(BoardJson::toJson(commented.plafo), BoardJson::toJson(plain.plafo));
  // Comment lines are dropped from the working text, not just skipped while parsing.
  for (const QString &line : r.textTreball) EXPECT_FALSE(line.startsWith(QLatin1String("//")));
  EXPECT_TRUE(boxes.shown.isEmpty());
}

// Headers without one of the two optional blocks get it, and read the other from the file.
TEST(LegacyBoardReader, MissingHeaderBlocksAreInserted) {
  RecordingMessageBoxes boxes;
  {
    LegacyLoad load;
    load.plafo.GridFont.name = QStringLiteral("Tahoma");
    load.plafo.GridFont.size = 11;
    const Reader::Resultat r = load.run(load.copy(QStringLiteral("missing_font_lines.pla")));
    ASSERT_EQ(r.estat, Reader::Estat::Convertit);
    // centrarCaptions is not set here, so the inserted centring line reads NO.
    EXPECT_EQ(r.textTreball.value(4), QStringLiteral("CAPTION CENTRAT = NO"));
    EXPECT_EQ(r.textTreball.value(8), QStringLiteral("Font Name = Tahoma"));
    EXPECT_EQ(load.plafo.GridFont.name, QStringLiteral("Tahoma"));
    EXPECT_EQ(load.plafo.GridFont.size, 11);
    EXPECT_TRUE(load.plafo.ShowButtonBar);  // from the file's bar lines
    EXPECT_EQ(load.plafo.Width, 800);
    // Cell lines still keep their own font fields from the file.
    EXPECT_EQ(load.plafo.casella(2, 1).Font.name, QStringLiteral("Verdana"));
  }
  {
    LegacyLoad load;
    // The missing bar lines are written from these window values: word wrap SÍ and this placement.
    load.estat.wordWrap = true;
    load.estat.placement = {50, 60, 700, 500};
    const Reader::Resultat r = load.run(load.copy(QStringLiteral("missing_bar_lines.pla")));
    ASSERT_EQ(r.estat, Reader::Estat::Convertit);
    EXPECT_EQ(r.textTreball.value(16), QStringLiteral("WORDWRAP = SÍ"));
    EXPECT_EQ(load.plafo.GridFont.name, QStringLiteral("Comic Sans MS"));
    EXPECT_TRUE(load.plafo.WordWrap);
    // barraDeBotons is not set, so the inserted button bar line turns the bar off.
    EXPECT_FALSE(load.plafo.ShowButtonBar);
    EXPECT_EQ(load.plafo.Left, 50);
    EXPECT_EQ(load.plafo.Top, 60);
    EXPECT_EQ(load.plafo.Width, 700);
    EXPECT_EQ(load.plafo.Height, 500);
  }
  EXPECT_TRUE(boxes.shown.isEmpty());
}

// Colour index 99 is kept as the board's frame colour; its cells get black frames. The window
// option after cell lines that were given "MC" and the font fields is still recognised.
TEST(LegacyBoardReader, ColourIndex99GivesBlackFrames) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  // With a screen given, the board's width and height below follow the screen size rather than the
  // file.
  load.estat.pantalla = QSize(1024, 768);
  const Reader::Resultat r = load.run(load.copy(QStringLiteral("color99.pla")));
  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  EXPECT_EQ(load.plafo.FrameColor, 99);
  // Index 99 gives a frame colour of 0, not a ColorDeIndex lookup, for every cell.
  EXPECT_EQ(load.plafo.casella(1, 1).FrameCellColor, 0);
  EXPECT_EQ(load.plafo.casella(1, 2).FrameCellColor, 0);
  // The first cell line, at 23 after the upgrades, carries the raw index 99 in "MC".
  EXPECT_TRUE(r.textTreball.value(23).contains(QLatin1String(" MC=\"99\" FCHARSET=")));
  EXPECT_EQ(load.plafo.MenuPlaPosition, 1);
  EXPECT_EQ(load.plafo.Width, 1024);
  EXPECT_EQ(load.plafo.Height, 768);
}

// Every failure message, each from a small change to a good 2013 file. A refused file is not
// converted and the board in memory stays the one that was shown.
TEST(LegacyBoardReader, FailureMessages) {
  // Every case starts from these bytes and replaces one substring, so each case changes exactly
  // one thing.
  const QByteArray good = readBytes(TestSupport::fixture(QStringLiteral("legacy/layout2013.pla")));
  // The whole second cell line, replaced by each cell case. (The first cell line decides
  // whether every cell line gets the "MC" and font fields, which would close an open field.)
  const qsizetype cellAt = good.indexOf("PICTURE=", good.indexOf("PICTURE=") + 1);
  // The second cell line up to its CR, so a replacement keeps the line end.
  const QByteArray cell2 = good.mid(cellAt, good.indexOf('\r', cellAt) - cellAt);
  // The not-a-board message ends with the program's web address, taken from Identity so the text
  // need not be repeated here.
  const QString web = Identity::WebAddress();
  const QString notABoard =
      QStringLiteral(
          "No és un fitxer amb el format VOSTRIMAL o bé és un format .pla antic. En aquest cas "
          "necessita actualitzar Vostrimal: ") +
      web;
  // Replace from with to in the good file; estat defaults to Refusat, and only the two
  // unexpected-error cases set it.
  struct Case {
    const char *from;
    const char *to;
    QString message;
    Reader::Estat estat = Reader::Estat::Refusat;
  };
  const Case cases[] = {
      {"VOSTRIMAL (C)", "Vostrimal (C)", notABoard},
      {"VOSTRIMAL (C)Quimbort - Projecte MORVEK", "VOSTRIMAL Quimbort", notABoard},
      {"COLUMNES=2", "COLUMNS=2",
       QStringLiteral("La segona fila ha d'indicar el número de columnes, COLUMNES=*")},
      {"COLUMNES=2", "COLUMNES=0", QStringLiteral("El número de columnes no és adequat")},
      {"COLUMNES=2", "COLUMNES=22", QStringLiteral("El número de columnes no és adequat")},
      {"COLUMNES=2", "COLUMNES=dues",
       QStringLiteral("No trobo la línia on és defineix el número de columnes")},
      {"FILES=2", "FILAS=2",
       QStringLiteral("La segona fila ha d'indicar el número de files, FILES=*")},
      {"FILES=2", "FILES=-1", QStringLiteral("El número de files no és adequat")},
      {"FILES=2", "FILES=", QStringLiteral("No trobo la línia on és defineix el número de files")},
      {"COLOR=5", "COLOUR=5",
       QStringLiteral("La tercera fila ha d'indicar el número de color dels marcs, COLOR=*")},
      {"COLOR=5", "COLOR=blau",
       QStringLiteral("La tercera fila ha d'indicar el número de color dels marcs, COLOR=*")},
      {cell2, "PICTURE=\"casa.png", QStringLiteral("Hi ha un PICTURE=\"\" mal formatat")},
      {cell2, "PICTURE=\"casa.png\" CAPTION=\"Casa",
       QStringLiteral("Hi ha un CAPTION=\"\" mal formatat")},
      {cell2, "PICTURE=\"casa.png\" CAPTION=\"Casa\" READ=\"casa",
       QStringLiteral("Hi ha un READ=\"\" mal formatat")},
      {cell2, "PICTURE=\"casa.png\" CAPTION=\"Casa\" READ=\"casa\" LINK=\"",
       QStringLiteral("Hi ha un LINK=\"\" mal formatat")},
      {cell2, "CAPTION=\"Casa\" READ=\"casa\" LINK=\"\"",
       QStringLiteral("Hi ha un PICTURE=\"\" mal formatat")},
      // Unreadable values before the first cell line: an unexpected error, with a message.
      {"Font Size = 12", "Font Size = gran", QStringLiteral("No trobo aquest fitxer"),
       Reader::Estat::ErrorInesperat},
      {"POSICI\xD3 TOP = 20", "POSICI\xD3 TOP = dalt", QStringLiteral("No trobo aquest fitxer"),
       Reader::Estat::ErrorInesperat},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.to);
    // Fresh message recorder and folder per case, so messages, hooks and backups never carry over.
    RecordingMessageBoxes boxes;
    LegacyLoad load;
    // A board already loaded, with a name and a caption, whose JSON snapshot must survive the
    // failed load unchanged.
    load.plafo.NomFitxerActual = QStringLiteral("/boards/before.pla");
    load.plafo.casella(1, 1).Caption = QStringLiteral("before");
    const QByteArray before = BoardJson::toJson(load.plafo);
    QByteArray bytes = good;
    // If the fixture ever lost the text, replace would do nothing and the case would pass for the
    // wrong reason.
    ASSERT_TRUE(bytes.contains(c.from));
    bytes.replace(c.from, c.to);
    const QString path = load.folder.path(QStringLiteral("board.pla"));
    writeBytes(path, bytes);

    const Reader::Resultat r = load.run(path);

    EXPECT_EQ(r.estat, c.estat);
    // Exactly one message, and the same text is returned in missatge.
    EXPECT_EQ(boxes.shown, QStringList{c.message});
    EXPECT_EQ(r.missatge, c.message);
    EXPECT_FALSE(r.desat);
    EXPECT_EQ(BoardJson::toJson(load.plafo), before);
    EXPECT_EQ(load.plafo.NomFitxerActual, QStringLiteral("/boards/before.pla"));
    EXPECT_FALSE(isCurrentFormat(path));
    // Only a text that begins as a legacy board is copied; anything else is refused before
    // it could replace an older copy.
    const bool legacyText = bytes.startsWith("VOSTRIMAL");
    EXPECT_EQ(readBytes(load.backupOf(path)), legacyText ? bytes : QByteArray());
    // A refused load ends with "carregaAcabada 1" and never reaches "acabar"; an unexpected error
    // ends with "acabar".
    if (c.estat == Reader::Estat::Refusat) {
      EXPECT_EQ(load.hooks.last(), QStringLiteral("carregaAcabada 1"));
      EXPECT_FALSE(load.hooks.contains(QStringLiteral("acabar")));
    } else {
      EXPECT_EQ(load.hooks.last(), QStringLiteral("acabar"));
    }
  }
}

// The fixture has fewer cell lines than its grid needs; reading stops at the first missing one.
TEST(LegacyBoardReader, TooFewCellLinesStopAtTheFirstMissingOne) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  const QString path = load.copy(QStringLiteral("too_few_cells.pla"));
  const QByteArray legacy = readBytes(path);
  const QByteArray before = BoardJson::toJson(load.plafo);

  const Reader::Resultat r = load.run(path);

  EXPECT_EQ(r.estat, Reader::Estat::Refusat);
  // Three cells were read before the fourth was missing.
  EXPECT_EQ(r.casellesLlegides, 3);
  EXPECT_EQ(boxes.shown, QStringList{QStringLiteral("Hi ha un PICTURE=\"\" mal formatat")});
  // The file keeps its bytes and the board in memory its JSON form.
  EXPECT_EQ(readBytes(path), legacy);
  EXPECT_EQ(BoardJson::toJson(load.plafo), before);
}

// A value that cannot be read after some cells: no message, the board in memory and the
// legacy file as they were, and the load still ends (its timer makes activation possible).
TEST(LegacyBoardReader, UnexpectedErrorAfterCellsConvertsNothing) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  const QString path = load.copy(QStringLiteral("bad_value_after_cells.pla"));
  const QByteArray legacy = readBytes(path);
  const QByteArray before = BoardJson::toJson(load.plafo);

  const Reader::Resultat r = load.run(path);

  EXPECT_EQ(r.estat, Reader::Estat::ErrorInesperat);
  EXPECT_EQ(r.casellesLlegides, 2);
  EXPECT_TRUE(boxes.shown.isEmpty());
  EXPECT_TRUE(r.missatge.isEmpty());
  EXPECT_FALSE(r.desat);
  EXPECT_EQ(readBytes(path), legacy);
  // The backup is still made even though nothing is converted.
  EXPECT_EQ(readBytes(load.backupOf(path)), legacy);
  EXPECT_EQ(BoardJson::toJson(load.plafo), before);
  // The name is not set to the failed file; it keeps the empty name LegacyLoad starts with.
  EXPECT_TRUE(load.plafo.NomFitxerActual.isEmpty());
  // The last two hooks are the folder report and "acabar", so the load still finishes.
  EXPECT_EQ(
      load.hooks.mid(load.hooks.size() - 2),
      (QStringList{QStringLiteral("directori ") + load.folder.path(), QStringLiteral("acabar")}));
  EXPECT_FALSE(load.hooks.contains(QStringLiteral("carregaAcabada 1")));
  // No "mostrar" hook at all: the window is never shown for this board.
  EXPECT_FALSE(load.hooks.filter(QStringLiteral("mostrar")).size());
}

// The window takes part at the steps where it must act, in order.
TEST(LegacyBoardReader, WindowHooksInOrder) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  // A current board name produces the "anterior" hook with that name.
  load.plafo.NomFitxerActual = QStringLiteral("/boards/inici.pla");
  // With a screen given, the maximized board is shown at 0, 0 over the whole screen.
  load.estat.pantalla = QSize(1920, 1080);
  const QString path = load.copy(QStringLiteral("layout2013.pla"));

  const Reader::Resultat r = load.run(path);

  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  // Compared exactly, order included: Maximitzar and SempreVisible each appear twice, first 0 and
  // then 1, between "prohibir" and "mostrar".
  EXPECT_EQ(load.hooks, (QStringList{
                            QStringLiteral("reiniciar"),
                            QStringLiteral("carregaAcabada 0"),
                            QStringLiteral("anterior /boards/inici.pla"),
                            QStringLiteral("habilitar"),
                            QStringLiteral("CentrarCaptions 1"),
                            QStringLiteral("font Comic Sans MS"),
                            QStringLiteral("BarraDeBotons 1"),
                            QStringLiteral("BarraMissatges 1"),
                            QStringLiteral("WordWrap 0"),
                            QStringLiteral("MissatgeEscrit 1"),
                            QStringLiteral("EnviarFinestraExterna 0"),
                            QStringLiteral("prohibir"),
                            QStringLiteral("Maximitzar 0"),
                            QStringLiteral("SempreVisible 0"),
                            QStringLiteral("Maximitzar 1"),
                            QStringLiteral("SempreVisible 1"),
                            QStringLiteral("mostrar 0 0 1920 1080"),
                            QStringLiteral("acabar"),
                        }));
  EXPECT_TRUE(r.finestra.maximitzar);
  EXPECT_TRUE(r.finestra.sempreVisible);
  // The placement returned is the whole screen, the one passed to "mostrar".
  EXPECT_EQ(r.finestra.placement, (Reader::Colocacio{0, 0, 1920, 1080}));
}

// Boards opened from menu boards do not become the previous board.
TEST(LegacyBoardReader, MenuBoardsAreNotRememberedAsPrevious) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  // Names of this form are menu boards; loading from one adds no "anterior" hook.
  load.plafo.NomFitxerActual = QStringLiteral("vostrimal_menu_1.pla");
  ASSERT_EQ(load.run(load.copy(QStringLiteral("layout2013.pla"))).estat, Reader::Estat::Convertit);
  EXPECT_TRUE(load.hooks.filter(QStringLiteral("anterior")).isEmpty());
}

// With "No llegir l'estat de..." ticked after the first board, the bars, the external window
// and the placement stay as the window has them; word wrap and "only letters" still follow the
// board, and a maximized board keeps the window's size but remembers its position item.
TEST(LegacyBoardReader, NoLlegirEstatBarresKeepsTheWindowsState) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  // A set initial board name is what makes this load count as after the first board; the second
  // part below differs only in leaving it empty.
  load.plafo.NomFitxerInicial = QStringLiteral("/boards/inici.pla");
  load.estat.noLlegirEstatBarres = true;
  load.estat.placement = {100, 100, 640, 480};
  load.estat.pantalla = QSize(1920, 1080);
  const Reader::Resultat r = load.run(load.copy(QStringLiteral("layout2013.pla")));
  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  // No hooks at all for the bars or the external window: the window keeps what it has.
  EXPECT_TRUE(load.hooks.filter(QStringLiteral("BarraDeBotons")).isEmpty());
  EXPECT_TRUE(load.hooks.filter(QStringLiteral("BarraMissatges")).isEmpty());
  EXPECT_TRUE(load.hooks.filter(QStringLiteral("EnviarFinestraExterna")).isEmpty());
  EXPECT_TRUE(load.hooks.contains(QStringLiteral("MissatgeEscrit 1")));
  // The file turns the button bar on, as the 2013 test shows, yet the board takes the window's
  // state here.
  EXPECT_FALSE(load.plafo.ShowButtonBar);
  EXPECT_TRUE(load.plafo.WriteOnlyLettersOrWords);
  // The placement stays the window's own, not the file's or the screen's.
  EXPECT_EQ(r.finestra.placement, (Reader::Colocacio{100, 100, 640, 480}));
  EXPECT_EQ(load.plafo.MenuPlaPosition, 1);

  // The first board of a run applies its own state.
  LegacyLoad first;
  // Same window state, noLlegirEstatBarres included, but no initial board name, so the file's own
  // state applies.
  first.estat = load.estat;
  ASSERT_EQ(first.run(first.copy(QStringLiteral("layout2013.pla"))).estat,
            Reader::Estat::Convertit);
  EXPECT_TRUE(first.plafo.ShowButtonBar);
}

TEST(LegacyBoardReader, SempreMaximitzatFillsTheScreen) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  // sempreMaximitzat makes the placement the whole screen at 0, 0, and the board's width follows
  // it.
  load.estat.sempreMaximitzat = true;
  load.estat.pantalla = QSize(1366, 768);
  const Reader::Resultat r = load.run(load.copy(QStringLiteral("layout2005.pla")));
  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  EXPECT_EQ(r.finestra.placement, (Reader::Colocacio{0, 0, 1366, 768}));
  EXPECT_EQ(load.plafo.Width, 1366);
}

TEST(LegacyBoardReader, PlacementIsClampedToTheScreen) {
  // Calls the static clamp directly, with no load or file.
  const QSize screen(1920, 1080);
  struct Case {
    Reader::Colocacio in;
    QSize screen;
    Reader::Colocacio out;
  };
  // Worked example for the first case: 1500 + 632 = 2132 passes 1920, so left becomes 1920 - 632 =
  // 1288; 700 + 452 = 1152 passes 1080, so top becomes 1080 - 452 = 628. A size larger than the
  // screen gives 0, 0 with the size kept, an empty QSize leaves everything as given, and the
  // extreme values end at 0, 0 with the size kept rather than wrapping around.
  const Case cases[] = {
      {{1500, 700, 632, 452}, screen, {1288, 628, 632, 452}},   // past the right and bottom edges
      {{-40, -5, 632, 452}, screen, {0, 0, 632, 452}},          // negative left and top
      {{10, 10, 2500, 1200}, screen, {0, 0, 2500, 1200}},       // wider than the screen
      {{1500, 700, 632, 452}, QSize(), {1500, 700, 632, 452}},  // no screen
      {{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, screen, {0, 0, INT32_MAX, INT32_MAX}},
      {{INT32_MIN, 0, INT32_MIN, 10}, screen, {0, 0, INT32_MIN, 10}},
  };
  for (const Case &c : cases) {
    const Reader::Colocacio got = Reader::colocacioDinsPantalla(c.in, c.screen);
    EXPECT_EQ(got, c.out) << got.left << ' ' << got.top << ' ' << got.width << ' ' << got.height;
  }
}

// The in-place upgrades are written in the encoding the file was read in.
TEST(LegacyBoardReader, UpgradesKeepTheFilesEncoding) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  // "COLUMNES=x" makes the board refused; the trailing single byte checks that the rest is not
  // re-encoded.
  const QByteArray rest = "\r\nCOLUMNES=x\r\nFILES=1\r\nCOLOR=0\r\nCAPTION CENTRAT = S\xCD\r\n";
  const QString path = load.folder.path(QStringLiteral("vell.pla"));
  writeBytes(path, kLinia2005.toLatin1() + rest);

  const Reader::Resultat r = load.run(path);

  EXPECT_EQ(r.estat, Reader::Estat::Refusat);
  // Even though refused, the first line was upgraded in place, and the rest keeps its single-byte
  // encoding.
  EXPECT_EQ(readBytes(path), kLinia2013.toLatin1() + rest);
  // The backup holds the bytes as they were before the upgrade.
  EXPECT_EQ(readBytes(load.backupOf(path)), kLinia2005.toLatin1() + rest);
}

TEST(LegacyBoardReader, OnlyPlaFilesAreRead) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  const QString path = load.copy(QStringLiteral("layout2013.pla"), QStringLiteral("board.txt"));
  const Reader::Resultat r = load.run(path);
  EXPECT_EQ(r.estat, Reader::Estat::Refusat);
  // The refusal text is the Catalan one for kNoEsFormatVostrimal, shown before any backup folder
  // is made.
  EXPECT_EQ(boxes.shown, QStringList{Reader::textCatala(Reader::kNoEsFormatVostrimal)});
  EXPECT_FALSE(QDir(load.folder.path(QStringLiteral("BackupOldPla"))).exists());
  EXPECT_EQ(readBytes(path),
            readBytes(TestSupport::fixture(QStringLiteral("legacy/layout2013.pla"))));
}

// Messages follow the interface language when the window gives the slot texts.
TEST(LegacyBoardReader, MessagesComeFromTheInterfaceLanguage) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  const QString path = load.copy(QStringLiteral("too_few_cells.pla"));
  Reader::Finestra finestra = load.finestra();
  // Only slot 18 gets a text; the one message expected is the translated PICTURE text in place of
  // the Catalan one.
  finestra.stringsMissatges = [](int slot) {
    return slot == 18 ? QStringLiteral("There is a PICTURE=\"\" improperly formatted") : QString();
  };
  // Built directly instead of through load.run so the changed Finestra is the one used.
  Reader reader(load.plafo, load.fitxer, finestra, load.estat);
  reader.CarregarDadesFitxerAntic(path);
  EXPECT_EQ(boxes.shown,
            QStringList{QStringLiteral("There is a PICTURE=\"\" improperly formatted")});
}

TEST(LegacyBoardReader, EmptyWorkingTextIsNeverWritten) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  // Nothing has been read, so the working text is empty and saving must fail.
  Reader reader(load.plafo, load.fitxer, load.finestra(), load.estat);
  EXPECT_FALSE(reader.DesarFitxerFormatVell());
  EXPECT_EQ(boxes.shown, QStringList{QStringLiteral(
                             "No puc guardar el fitxer i no s'han desat les modificacions. Torna "
                             "a provar de fer-les.")});
  // The two dialog hooks, 0 then 1, are the only window calls made for the failed save.
  EXPECT_EQ(load.hooks, (QStringList{QStringLiteral("dialeg 0"), QStringLiteral("dialeg 1")}));
}

// Numbers at the ends of the 32-bit range are read as the board file reads them.
TEST(LegacyBoardReader, ExtremeNumbers) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  const QString path = load.folder.path(QStringLiteral("extrem.pla"));
  // "-0x80000000" is read as a signed hexadecimal number, the lowest 32-bit value, in both COLOR
  // and MC.
  writeBytes(
      path,
      "VOSTRIMAL (C)Quimbort - Projecte MORVEK 2013 - 682\r\nCOLUMNES=1\r\nFILES=1\r\n"
      "COLOR=-0x80000000\r\nPICTURE=\"\" CAPTION=\"\" READ=\"\" LINK=\"\" MC=\"-0x80000000\" "
      "FCHARSET=\"0\" FCOLOR=\"-2147483648\" FSIZE=\"2147483647\"\r\n");
  const Reader::Resultat r = load.run(path);
  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  EXPECT_EQ(load.plafo.FrameColor, INT32_MIN);
  // Like index 99, this index gives a frame colour of 0.
  EXPECT_EQ(load.plafo.casella(1, 1).FrameCellColor, 0);
  EXPECT_EQ(load.plafo.casella(1, 1).Font.color, INT32_MIN);
  EXPECT_EQ(load.plafo.casella(1, 1).Font.size, INT32_MAX);
  // The extreme frame colour survives saving and reading back in the current format.
  EXPECT_EQ(readCurrent(path).FrameColor, INT32_MIN);

  LegacyLoad tooBig;
  const QString big = tooBig.folder.path(QStringLiteral("gran.pla"));
  // FSIZE one above the largest 32-bit value cannot be read, which gives an unexpected error, not
  // a refusal.
  writeBytes(big,
             "VOSTRIMAL (C)Quimbort - Projecte MORVEK 2013 - 682\r\nCOLUMNES=1\r\nFILES=1\r\n"
             "COLOR=0\r\nPICTURE=\"\" CAPTION=\"\" READ=\"\" LINK=\"\" MC=\"0\" FCHARSET=\"0\" "
             "FSIZE=\"2147483648\"\r\n");
  EXPECT_EQ(tooBig.run(big).estat, Reader::Estat::ErrorInesperat);
}

// Lines end at CR LF, CR or LF alike; cell lines may hold fields in any spacing.
TEST(LegacyBoardReader, LineEndsOfEveryKind) {
  RecordingMessageBoxes boxes;
  LegacyLoad load;
  const QString path = load.folder.path(QStringLiteral("ends.pla"));
  // Line ends here are LF, CR, CR LF, LF and CR, and the last line has none; the header uses
  // spaces around "=", and the first cell line has a double space and no space before READ.
  writeBytes(path,
             "VOSTRIMAL (C)Quimbort - Projecte MORVEK 2013 - 682\nCOLUMNES = 2\rFILES = 1\r\n"
             "COLOR = 3\nPICTURE=\"a\"  CAPTION=\"A\"READ=\"a\" LINK=\"\"\r"
             "PICTURE=\"b\" CAPTION=\"B\" READ=\"b\" LINK=\"l.pla\"");
  const Reader::Resultat r = load.run(path);
  ASSERT_EQ(r.estat, Reader::Estat::Convertit);
  EXPECT_EQ(load.plafo.casella(1, 1).Caption, QStringLiteral("A"));
  EXPECT_EQ(load.plafo.casella(2, 1).Link, QStringLiteral("l.pla"));
}

}  // namespace
