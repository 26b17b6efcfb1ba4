#include "board/BoardFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include "base/Identity.h"
#include "base/Tools.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "platform/MessageBoxes.h"

namespace BoardFile {
namespace {

const QString kProduct = QStringLiteral("Vostrimal");
const QString kPosition = QStringLiteral("Position");
const QString kGrid = QStringLiteral("Grid");
const QString kGridFont = QStringLiteral("Grid Font");
const QString kOptions = QStringLiteral("Menu Options 2");

QString cellSection(int number) {
  return QStringLiteral("Cell ") + QString::number(number);
}

void readGridFont(const FitxerIniPla &f, CellFont &font) {
  font.charset = f.LlegirEnter(kGridFont, QStringLiteral("Charset"), 0);
  font.color = f.LlegirEnter(kGridFont, QStringLiteral("Color"), 0);
  font.height = f.LlegirEnter(kGridFont, QStringLiteral("Height"), 0);
  font.name = f.LlegirText(kGridFont, QStringLiteral("Name"), QStringLiteral("Arial"));
  font.size = f.LlegirEnter(kGridFont, QStringLiteral("Size"), 0);
  font.bold = f.LlegirBoolea(kGridFont, QStringLiteral("fsBold"), false);
  font.italic = f.LlegirBoolea(kGridFont, QStringLiteral("fsItalic"), false);
  font.underline = f.LlegirBoolea(kGridFont, QStringLiteral("fsUnderline"), false);
  font.strikeOut = f.LlegirBoolea(kGridFont, QStringLiteral("fsStrikeOut"), false);
}

void readCell(const FitxerIniPla &f, int number, TCasella &cell) {
  const QString s = cellSection(number);
  cell.Picture = f.LlegirText(s, QStringLiteral("Picture"), QString());
  cell.Caption = f.LlegirText(s, QStringLiteral("Caption"), QString());
  cell.Caption.replace(u'|', u'\r');
  cell.Read = f.LlegirText(s, QStringLiteral("Read"), QString());
  cell.SpecialFunction = f.LlegirText(s, QStringLiteral("Special Function"), QString());
  cell.Link = f.LlegirText(s, QStringLiteral("Link"), QString());
  cell.FrameCellColor = f.LlegirEnter(s, QStringLiteral("Frame cell color"), 0);
  CellFont &font = cell.Font;
  font.charset = f.LlegirEnter(s, QStringLiteral("Font Charset"), 0);
  font.color = f.LlegirEnter(s, QStringLiteral("Font Color"), 0);
  font.height = f.LlegirEnter(s, QStringLiteral("Font Height"), 0);
  font.name = f.LlegirText(s, QStringLiteral("Font Name"), QStringLiteral("Arial"));
  font.size = f.LlegirEnter(s, QStringLiteral("Font Size"), 0);
  font.bold = f.LlegirBoolea(s, QStringLiteral("Font fsBold"), false);
  font.italic = f.LlegirBoolea(s, QStringLiteral("Font fsItalic"), false);
  font.underline = f.LlegirBoolea(s, QStringLiteral("Font fsUnderline"), false);
  font.strikeOut = f.LlegirBoolea(s, QStringLiteral("Font sStrikeOut"), false);
  cell.Visible = f.LlegirText(s, QStringLiteral("Visible"), QStringLiteral("true"));
}

void writeCellFont(FitxerIniPla &f, const QString &s, const CellFont &font) {
  f.EscriureEnter(s, QStringLiteral("Font Charset"), font.charset);
  f.EscriureEnter(s, QStringLiteral("Font Color"), font.color);
  f.EscriureEnter(s, QStringLiteral("Font Height"), font.height);
  f.EscriureText(s, QStringLiteral("Font Name"), font.name);
  f.EscriureEnter(s, QStringLiteral("Font Size"), font.size);
  f.EscriureBoolea(s, QStringLiteral("Font fsBold"), font.bold);
  f.EscriureBoolea(s, QStringLiteral("Font fsItalic"), font.italic);
  f.EscriureBoolea(s, QStringLiteral("Font fsUnderline"), font.underline);
  f.EscriureBoolea(s, QStringLiteral("Font sStrikeOut"), font.strikeOut);
}

void writeGridFont(FitxerIniPla &f, const CellFont &g) {
  f.EscriureEnter(kGridFont, QStringLiteral("Charset"), g.charset);
  f.EscriureEnter(kGridFont, QStringLiteral("Color"), g.color);
  f.EscriureEnter(kGridFont, QStringLiteral("Height"), g.height);
  f.EscriureText(kGridFont, QStringLiteral("Name"), g.name);
  f.EscriureEnter(kGridFont, QStringLiteral("Size"), g.size);
  f.EscriureBoolea(kGridFont, QStringLiteral("fsBold"), g.bold);
  f.EscriureBoolea(kGridFont, QStringLiteral("fsItalic"), g.italic);
  f.EscriureBoolea(kGridFont, QStringLiteral("fsUnderline"), g.underline);
  f.EscriureBoolea(kGridFont, QStringLiteral("fsStrikeOut"), g.strikeOut);
}

void writeCell(FitxerIniPla &f, int number, const TCasella &cell) {
  const QString s = cellSection(number);
  QString caption = cell.Caption;
  caption.replace(u'\r', u'|');
  f.EscriureText(s, QStringLiteral("Picture"), cell.Picture);
  f.EscriureText(s, QStringLiteral("Caption"), u'"' + caption + u'"');
  f.EscriureText(s, QStringLiteral("Read"), u'"' + Tools::TreureFinsA(cell.Read) + u'"');
  f.EscriureText(s, QStringLiteral("Link"), cell.Link);
  f.EscriureText(s, QStringLiteral("Special Function"), cell.SpecialFunction);
  f.EscriureEnter(s, QStringLiteral("Frame cell color"), cell.FrameCellColor);
  writeCellFont(f, s, cell.Font);
  f.EscriureText(s, QStringLiteral("Visible"), cell.Visible);
}

// Opens an existing, readable board file for a change of some of its keys.
bool obrirPerCanviar(FitxerIniPla &f, const QString &path) {
  if (!QFileInfo::exists(path) || !f.ObrirFitxerPla(path)) return false;
  if (f.errorDeLectura()) {
    f.TancarFitxerPla();
    return false;
  }
  return true;
}

}  // namespace

ReadResult LlegirPla(TPlafo &plafo, FitxerIniPla &f, const QString &path) {
  if (!f.ObrirFitxerPla(path)) return ReadResult::Unreadable;
  if (f.errorDeLectura()) {
    f.TancarFitxerPla();
    return ReadResult::Unreadable;
  }
  // Identification: both comparisons are exact, letter case included.
  if (f.LlegirText(kProduct, QStringLiteral("Name"), QString()) != kProduct ||
      f.LlegirText(kProduct, QStringLiteral("autor"), QString()) != QLatin1String("Quimbort")) {
    f.TancarFitxerPla();
    return ReadResult::NotABoard;
  }
  const int columns = f.LlegirEnter(kGrid, QStringLiteral("Columns"), 1);
  const int rows = f.LlegirEnter(kGrid, QStringLiteral("Rows"), 1);
  if (!TPlafo::gridInRange(columns, rows)) {
    f.TancarFitxerPla();
    return ReadResult::GridOutOfRange;
  }

  plafo.Carregant = true;

  plafo.Left = f.LlegirEnter(kPosition, QStringLiteral("Left"), 305);
  plafo.Top = f.LlegirEnter(kPosition, QStringLiteral("Top"), 117);
  plafo.Width = f.LlegirEnter(kPosition, QStringLiteral("Width"), 632);
  plafo.Height = f.LlegirEnter(kPosition, QStringLiteral("Height"), 452);
  plafo.Columns = columns;
  plafo.Rows = rows;
  plafo.FrameColor = f.LlegirEnter(kGrid, QStringLiteral("Frame Color"), 0);
  readGridFont(f, plafo.GridFont);
  plafo.CenterCaptions = f.LlegirBoolea(kOptions, QStringLiteral("Center Captions"), false);
  plafo.WordWrap = f.LlegirBoolea(kOptions, QStringLiteral("WordWrap"), false);
  plafo.ShowButtonBar = f.LlegirBoolea(kOptions, QStringLiteral("Show Button Bar"), false);
  plafo.ShowMessageBar = f.LlegirBoolea(kOptions, QStringLiteral("Show Message Bar"), false);
  plafo.WriteOnlyLettersOrWords =
      f.LlegirBoolea(kOptions, QStringLiteral("Write only letters or words"), false);
  plafo.MenuEscriureTextALlegir =
      f.LlegirBoolea(kOptions, QStringLiteral("MenuEscriureTextALlegir"), false);
  plafo.AlwaysVisible = f.LlegirBoolea(kOptions, QStringLiteral("Always visible"), false);
  plafo.SendToExternWindow =
      f.LlegirBoolea(kOptions, QStringLiteral("Send to extern window"), false);
  plafo.MenuPlaForcingBeOnTop =
      f.LlegirBoolea(kOptions, QStringLiteral("MenuPlaForcingBeOnTop"), false);
  plafo.MenuPlaPosition = f.LlegirEnter(kOptions, QStringLiteral("MenuPlaPosition"), 0);

  plafo.netejarTextos();
  for (int n = 1; n <= columns * rows; ++n) readCell(f, n, plafo.casellaNumero(n));

  f.TancarFitxerPla();
  return ReadResult::Read;
}

bool EscriurePla(const TPlafo &plafo, FitxerIniPla &f, const QString &path) {
  if (plafo.Carregant) {
    MessageBoxes::current().Informacio(
        QStringLiteral("Vull desar quan encara no he obert el fitxer anterior"));
    return false;
  }
  // The old file stays in place until the new one is complete; the rename replaces it.
  if (!f.ObrirFitxerPlaBuit(path)) return false;
  FitxerIniPla::Batch batch(f);

  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale = QLocale::system();
  f.EscriureText(kProduct, QStringLiteral("Name"), kProduct);
  f.EscriureText(kProduct, QStringLiteral("Autor"), QStringLiteral("Quimbort"));
  f.EscriureText(kProduct, QStringLiteral("Web"), Identity::WebAddress());
  f.EscriureText(kProduct, QStringLiteral("Version"), Identity::VersionNumber());
  f.EscriureText(kProduct, QStringLiteral("Date"), Identity::ReleaseDate());
  f.EscriureText(kProduct, QStringLiteral("Compiler"), Identity::CompilerText());
  f.EscriureText(kProduct, QStringLiteral("Date .pla"),
                 locale.toString(now.date(), QLocale::ShortFormat));
  f.EscriureText(kProduct, QStringLiteral("Time .pla"),
                 locale.toString(now.time(), QLocale::LongFormat));

  f.EscriureEnter(kPosition, QStringLiteral("Left"), plafo.Left);
  f.EscriureEnter(kPosition, QStringLiteral("Top"), plafo.Top);
  f.EscriureEnter(kPosition, QStringLiteral("Width"), plafo.Width);
  f.EscriureEnter(kPosition, QStringLiteral("Height"), plafo.Height);

  f.EscriureEnter(kGrid, QStringLiteral("Columns"), plafo.Columns);
  f.EscriureEnter(kGrid, QStringLiteral("Rows"), plafo.Rows);
  f.EscriureEnter(kGrid, QStringLiteral("Frame Color"), plafo.FrameColor);

  writeGridFont(f, plafo.GridFont);

  f.EscriureBoolea(kOptions, QStringLiteral("Center Captions"), plafo.CenterCaptions);
  f.EscriureBoolea(kOptions, QStringLiteral("WordWrap"), plafo.WordWrap);
  f.EscriureBoolea(kOptions, QStringLiteral("Show Button Bar"), plafo.ShowButtonBar);
  f.EscriureBoolea(kOptions, QStringLiteral("Show Message Bar"), plafo.ShowMessageBar);
  f.EscriureBoolea(kOptions, QStringLiteral("Write only letters or words"),
                   plafo.WriteOnlyLettersOrWords);
  f.EscriureBoolea(kOptions, QStringLiteral("MenuEscriureTextALlegir"),
                   plafo.MenuEscriureTextALlegir);
  f.EscriureBoolea(kOptions, QStringLiteral("Always visible"), plafo.AlwaysVisible);
  f.EscriureBoolea(kOptions, QStringLiteral("Send to extern window"), plafo.SendToExternWindow);
  f.EscriureBoolea(kOptions, QStringLiteral("MenuPlaForcingBeOnTop"), plafo.MenuPlaForcingBeOnTop);
  f.EscriureEnter(kOptions, QStringLiteral("MenuPlaPosition"), plafo.MenuPlaPosition);

  const int count = plafo.Columns * plafo.Rows;
  for (int n = 1; n <= count; ++n)
    writeCell(f, n,
              plafo.casella(TPlafo::ColumnaDeNumero(n, plafo.Columns),
                            TPlafo::FilaDeNumero(n, plafo.Columns)));

  const bool written = batch.commit();
  f.TancarFitxerPla();
  return written;
}

bool EscriureSeccioCasella(FitxerIniPla &f, const QString &path, int number, const TCasella &cell) {
  if (!obrirPerCanviar(f, path)) return false;
  bool written = false;
  {
    FitxerIniPla::Batch batch(f);
    writeCell(f, number, cell);
    written = batch.commit();
  }
  f.TancarFitxerPla();
  return written;
}

bool EscriureFontDeTotes(FitxerIniPla &f, const QString &path, const TPlafo &plafo) {
  if (!obrirPerCanviar(f, path)) return false;
  bool written = false;
  {
    FitxerIniPla::Batch batch(f);
    writeGridFont(f, plafo.GridFont);
    const int count = plafo.Columns * plafo.Rows;
    for (int n = 1; n <= count; ++n)
      writeCellFont(f, cellSection(n),
                    plafo
                        .casella(TPlafo::ColumnaDeNumero(n, plafo.Columns),
                                 TPlafo::FilaDeNumero(n, plafo.Columns))
                        .Font);
    written = batch.commit();
  }
  f.TancarFitxerPla();
  return written;
}

}  // namespace BoardFile
