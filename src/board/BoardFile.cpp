/*
 * Reads and writes board (.pla) INI files through FitxerIniPla. LlegirPla checks the file's
 * identity and grid size before it touches the TPlafo, then fills it with Carregant set. A whole
 * save builds the complete text with TextWriter and swaps it in through AtomicWrite. Partial saves
 * push the same keys one by one through KeyWriter inside a FitxerIniPla::Batch. The emit templates
 * hold each key list once, so both writers produce the same keys and value forms. Each path that
 * gets past an open closes the file before returning.
 */
#include "board/BoardFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <charconv>

#include "base/AtomicWrite.h"
#include "base/Identity.h"
#include "base/Tools.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "platform/MessageBoxes.h"

using namespace Qt::StringLiterals;

namespace BoardFile {
namespace {

const QString kProduct = QStringLiteral("Vostrimal");
const QString kPosition = QStringLiteral("Position");
const QString kGrid = QStringLiteral("Grid");
const QString kGridFont = QStringLiteral("Grid Font");
const QString kOptions = QStringLiteral("Menu Options 2");

// Number 7 gives "Cell 7", the same text TextWriter::cell writes.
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
  // In the file, '|' stands for a caption line break; emitCell turns '\r' back into '|', so a
  // literal '|' comes back as a break.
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
  // "Font sStrikeOut" is spelled the same here and in emitCellFont; a change to one must go to the
  // other, or the value no longer survives a save and reload.
  font.strikeOut = f.LlegirBoolea(s, QStringLiteral("Font sStrikeOut"), false);
  // Visible stays as text; the fallback is "true".
  cell.Visible = f.LlegirText(s, QStringLiteral("Visible"), QStringLiteral("true"));
}

}  // namespace

ReadResult LlegirPla(TPlafo &plafo, FitxerIniPla &f, const QString &path) {
  if (!f.ObrirFitxerPla(path)) return ReadResult::Unreadable;
  // An open that succeeds can still report a read error; the file is closed here, as on every
  // later exit.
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
  // The fallback of 1 lets a file without Grid keys read as one column and one row, subject to
  // gridInRange.
  const int columns = f.LlegirEnter(kGrid, QStringLiteral("Columns"), 1);
  const int rows = f.LlegirEnter(kGrid, QStringLiteral("Rows"), 1);
  if (!TPlafo::gridInRange(columns, rows)) {
    f.TancarFitxerPla();
    return ReadResult::GridOutOfRange;
  }

  // Every rejecting check comes before this line, so Unreadable, NotABoard and GridOutOfRange
  // return with plafo untouched. Carregant, set here, is what EscriurePla refuses on.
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
  // A 3 × 2 grid reads sections Cell 1 through Cell 6.
  for (int n = 1; n <= columns * rows; ++n) readCell(f, n, plafo.casellaNumero(n));

  f.TancarFitxerPla();
  return ReadResult::Read;
}

namespace {

// The file's text built in one pass: the sections and keys are fixed and distinct, so no key
// is ever looked up; values go through the same one-line rule as every key write.
class TextWriter {
 public:
  explicit TextWriter(qsizetype reserve) { out_.reserve(reserve); }

  void section(QStringView name) {
    // A blank line goes before every section but the first, and bytes() adds one after the last,
    // so each section ends with one empty line.
    if (!out_.isEmpty()) out_ += u"\r\n";
    out_ += u'[';
    out_ += name;
    out_ += u"]\r\n";
  }
  void cell(int number) {
    if (!out_.isEmpty()) out_ += u"\r\n";
    out_ += u"[Cell ";
    appendInteger(number);
    out_ += u"]\r\n";
  }
  void text(QLatin1StringView key, const QString &value) {
    out_ += key;
    out_ += u'=';
    appendValue(value);
    out_ += u"\r\n";
  }
  void quoted(QLatin1StringView key, const QString &value) {
    out_ += key;
    out_ += u"=\"";
    appendValue(value);
    out_ += u"\"\r\n";
  }
  void integer(QLatin1StringView key, int value) {
    out_ += key;
    out_ += u'=';
    appendInteger(value);
    out_ += u"\r\n";
  }
  void boolean(QLatin1StringView key, bool value) {
    out_ += key;
    out_ += value ? u"=1\r\n" : u"=0\r\n";
  }
  QByteArray bytes() {
    if (!out_.isEmpty()) out_ += u"\r\n";
    // The same UTF-8 mark RecodificarAUtf8 writes.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += out_.toUtf8();
    return bytes;
  }

 private:
  void appendInteger(int value) {
    char digits[16];
    // to_chars writes plain digits with no locale; int's longest text, "-2147483648", is 11
    // characters, within the 16.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_ += QLatin1StringView(digits, end);
  }
  void appendValue(const QString &value) {
    bool lineBreak = false;
    // Only a value holding CR or LF goes through valorEnUnaLinia, since a raw break would end the
    // key's line; any other value is appended unchanged.
    for (QChar c : value) lineBreak = lineBreak || c == u'\r' || c == u'\n';
    out_ += lineBreak ? FitxerIniPla::valorEnUnaLinia(value) : value;
  }

  QString out_;
};

// The same keys written one by one into the open board file, for the editors that change a
// few sections and leave every other byte of the file as it is.
class KeyWriter {
 public:
  explicit KeyWriter(FitxerIniPla &f) : f_(f) {}
  // Keys land in whichever section the last section or cell call named, so each emit must follow
  // one of these calls.
  void section(const QString &name) { section_ = name; }
  void cell(int number) { section_ = cellSection(number); }
  void text(QLatin1StringView key, const QString &value) { f_.EscriureText(section_, key, value); }
  void quoted(QLatin1StringView key, const QString &value) {
    // The same quotes TextWriter::quoted adds, so both paths store the same value text.
    f_.EscriureText(section_, key, u'"' + value + u'"');
  }
  void integer(QLatin1StringView key, int value) { f_.EscriureEnter(section_, key, value); }
  void boolean(QLatin1StringView key, bool value) { f_.EscriureBoolea(section_, key, value); }

 private:
  FitxerIniPla &f_;
  QString section_;
};

// Each key list exists once, for both writers.
template <class Writer>
void emitGridFont(Writer &w, const CellFont &g) {
  // Grid Font keys carry no "Font " prefix; emitCellFont writes the same fields with it.
  w.integer("Charset"_L1, g.charset);
  w.integer("Color"_L1, g.color);
  w.integer("Height"_L1, g.height);
  w.text("Name"_L1, g.name);
  w.integer("Size"_L1, g.size);
  w.boolean("fsBold"_L1, g.bold);
  w.boolean("fsItalic"_L1, g.italic);
  w.boolean("fsUnderline"_L1, g.underline);
  w.boolean("fsStrikeOut"_L1, g.strikeOut);
}

template <class Writer>
void emitCellFont(Writer &w, const CellFont &font) {
  w.integer("Font Charset"_L1, font.charset);
  w.integer("Font Color"_L1, font.color);
  w.integer("Font Height"_L1, font.height);
  w.text("Font Name"_L1, font.name);
  w.integer("Font Size"_L1, font.size);
  w.boolean("Font fsBold"_L1, font.bold);
  w.boolean("Font fsItalic"_L1, font.italic);
  w.boolean("Font fsUnderline"_L1, font.underline);
  w.boolean("Font sStrikeOut"_L1, font.strikeOut);
}

template <class Writer>
void emitCell(Writer &w, const TCasella &cell) {
  QString caption = cell.Caption;
  caption.replace(u'\r', u'|');
  w.text("Picture"_L1, cell.Picture);
  w.quoted("Caption"_L1, caption);
  // Only the text after the last '>' is stored: "<X>hola" saves "hola".
  w.quoted("Read"_L1, Tools::TreureFinsA(cell.Read));
  w.text("Link"_L1, cell.Link);
  w.text("Special Function"_L1, cell.SpecialFunction);
  w.integer("Frame cell color"_L1, cell.FrameCellColor);
  emitCellFont(w, cell.Font);
  w.text("Visible"_L1, cell.Visible);
}

// Opens an existing, readable board file for a change of some of its keys.
bool obrirPerCanviar(FitxerIniPla &f, const QString &path) {
  // A path that does not exist fails before any open, so the partial writes only change files that
  // are already there.
  if (!QFileInfo::exists(path) || !f.ObrirFitxerPla(path)) return false;
  if (f.errorDeLectura()) {
    f.TancarFitxerPla();
    return false;
  }
  return true;
}

}  // namespace

QByteArray TextPla(const TPlafo &plafo) {
  const int count = plafo.Columns * plafo.Rows;
  // A capacity estimate only; the text grows past it when needed. 12 cells reserve 2048 + 12 × 400
  // = 6848 characters.
  TextWriter w(2048 + qsizetype(count) * 400);
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale locale = QLocale::system();
  w.section(kProduct);
  w.text("Name"_L1, kProduct);
  w.text("Autor"_L1, QStringLiteral("Quimbort"));
  w.text("Web"_L1, Identity::WebAddress());
  w.text("Version"_L1, Identity::VersionNumber());
  w.text("Date"_L1, Identity::ReleaseDate());
  w.text("Compiler"_L1, Identity::CompilerText());
  // Date and time of the save, in the system locale's formats; LlegirPla reads neither key.
  w.text("Date .pla"_L1, locale.toString(now.date(), QLocale::ShortFormat));
  w.text("Time .pla"_L1, locale.toString(now.time(), QLocale::LongFormat));

  w.section(kPosition);
  w.integer("Left"_L1, plafo.Left);
  w.integer("Top"_L1, plafo.Top);
  w.integer("Width"_L1, plafo.Width);
  w.integer("Height"_L1, plafo.Height);

  w.section(kGrid);
  w.integer("Columns"_L1, plafo.Columns);
  w.integer("Rows"_L1, plafo.Rows);
  w.integer("Frame Color"_L1, plafo.FrameColor);

  w.section(kGridFont);
  emitGridFont(w, plafo.GridFont);

  w.section(kOptions);
  w.boolean("Center Captions"_L1, plafo.CenterCaptions);
  w.boolean("WordWrap"_L1, plafo.WordWrap);
  w.boolean("Show Button Bar"_L1, plafo.ShowButtonBar);
  w.boolean("Show Message Bar"_L1, plafo.ShowMessageBar);
  w.boolean("Write only letters or words"_L1, plafo.WriteOnlyLettersOrWords);
  w.boolean("MenuEscriureTextALlegir"_L1, plafo.MenuEscriureTextALlegir);
  w.boolean("Always visible"_L1, plafo.AlwaysVisible);
  w.boolean("Send to extern window"_L1, plafo.SendToExternWindow);
  w.boolean("MenuPlaForcingBeOnTop"_L1, plafo.MenuPlaForcingBeOnTop);
  w.integer("MenuPlaPosition"_L1, plafo.MenuPlaPosition);

  for (int n = 1; n <= count; ++n) {
    w.cell(n);
    // Cell n is taken by the column and row TPlafo derives from n and Columns, while LlegirPla
    // fills it through casellaNumero(n).
    emitCell(w, plafo.casella(TPlafo::ColumnaDeNumero(n, plafo.Columns),
                              TPlafo::FilaDeNumero(n, plafo.Columns)));
  }
  return w.bytes();
}

bool EscriurePla(const TPlafo &plafo, FitxerIniPla &f, const QString &path) {
  // LlegirPla sets Carregant before it fills a board; while it is set, a save only shows this
  // message and writes nothing.
  if (plafo.Carregant) {
    MessageBoxes::current().Informacio(
        QStringLiteral("Vull desar quan encara no he obert el fitxer anterior"));
    return false;
  }
  // One board file open at a time, as for every other write; the old file stays in place
  // until the new one is complete, and the rename replaces it.
  if (!f.ObrirFitxerPlaBuit(path)) return false;
  // The bytes come from TextPla(plafo), not from f. The file is closed whether or not the replace
  // succeeds, and that result is returned.
  const bool written = AtomicWrite::replaceFile(path, TextPla(plafo));
  f.TancarFitxerPla();
  return written;
}

bool EscriureSeccioCasella(FitxerIniPla &f, const QString &path, int number, const TCasella &cell) {
  if (!obrirPerCanviar(f, path)) return false;
  bool written = false;
  {
    // The braces destroy w and batch before TancarFitxerPla runs, so the batch never outlives the
    // open file; the result is whatever commit reports.
    FitxerIniPla::Batch batch(f);
    KeyWriter w(f);
    w.cell(number);
    emitCell(w, cell);
    written = batch.commit();
  }
  f.TancarFitxerPla();
  return written;
}

bool EscriureSeccionsCaselles(FitxerIniPla &f, const QString &path,
                              const QList<QPair<int, TCasella>> &cells) {
  if (!obrirPerCanviar(f, path)) return false;
  bool written = false;
  {
    FitxerIniPla::Batch batch(f);
    KeyWriter w(f);
    // Each pair names its own cell section; an empty list still opens, commits and closes the
    // file.
    for (const auto &[number, cell] : cells) {
      w.cell(number);
      emitCell(w, cell);
    }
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
    KeyWriter w(f);
    w.section(kGridFont);
    emitGridFont(w, plafo.GridFont);
    const int count = plafo.Columns * plafo.Rows;
    // Only Grid Font and each cell's font keys are emitted; no other cell key is written.
    for (int n = 1; n <= count; ++n) {
      w.cell(n);
      emitCellFont(w, plafo
                          .casella(TPlafo::ColumnaDeNumero(n, plafo.Columns),
                                   TPlafo::FilaDeNumero(n, plafo.Columns))
                          .Font);
    }
    written = batch.commit();
  }
  f.TancarFitxerPla();
  return written;
}

}  // namespace BoardFile
