/*
 * Rules behind drag and drop on a board: picking the one dropped file and its kind, building a
 * cell's drag record as key and value pairs, and swapping two cells. IntercanviarAlFitxer swaps
 * copies, writes both cells' sections to the board file, and only then stores them in the model,
 * so a failed write leaves the model as it was.
 */
#include "editing/ArrossegarIDeixar.h"

#include <QDir>
#include <QFileInfo>

#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/TPlafo.h"
#include "editing/ReglesEdicio.h"

namespace ArrossegarIDeixar {

QString PrimerFitxer(const QList<QUrl> &urls) {
  if (urls.isEmpty() || !urls.constFirst().isLocalFile()) return {};
  const QString path = urls.constFirst().toLocalFile();
  // Checked with isFile, so folders and missing paths give an empty result; the returned path is
  // absolute.
  if (path.isEmpty() || path.size() > kMaxCami || !QFileInfo(path).isFile()) return {};
  return QFileInfo(path).absoluteFilePath();
}

Tipus TipusDeFitxer(const QString &path) {
  // Matched exactly against uppercase names, so the result depends on the form Extensio returns.
  const QString e = ReglesEdicio::Extensio(path);
  for (const char *imatge : {"BMP", "JPG", "WMF", "ICO", "PNG"})
    if (e == QLatin1String(imatge)) return Tipus::Imatge;
  if (e == u"WAV" || e == u"MP3") return Tipus::So;
  if (e == u"PLA") return Tipus::Plafo;
  return Tipus::Altre;
}

std::vector<std::pair<QString, QString>> RegistreDeCasella(const TCasella &cell,
                                                           const QString &boardFolder) {
  const QDir folder(boardFolder);
  // A name with a folder already says where the file is.
  auto complet = [&folder](const QString &name) {
    return ReglesEdicio::EsVinculat(name) ? name : QDir::toNativeSeparators(folder.filePath(name));
  };
  // An empty picture stays empty instead of becoming the folder path; the text to read gets a path
  // only when it names a sound, otherwise it is spoken text and kept as it is.
  const QString picture = cell.Picture.isEmpty() ? QString() : complet(cell.Picture);
  const QString read = ReglesEdicio::EsSo(cell.Read) ? complet(cell.Read) : cell.Read;
  auto boolea = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
  const CellFont &f = cell.Font;
  return {
      {QStringLiteral("PICTURE"), picture},
      {QStringLiteral("CAPTION"), cell.Caption},
      {QStringLiteral("READ"), read},
      {QStringLiteral("LINK"), cell.Link},
      {QStringLiteral("SpecialFunction"), cell.SpecialFunction},
      {QStringLiteral("Frame cell color"), QString::number(cell.FrameCellColor)},
      {QStringLiteral("Font Charset"), QString::number(f.charset & 0xFF)},
      {QStringLiteral("Font Color"), QString::number(f.color)},
      {QStringLiteral("Font Height"), QString::number(f.height)},
      {QStringLiteral("Font Name"), f.name},
      {QStringLiteral("Font Size"), QString::number(f.size)},
      {QStringLiteral("Font fsBold"), boolea(f.bold)},
      {QStringLiteral("Font fsItalic"), boolea(f.italic)},
      {QStringLiteral("Font fsUnderline"), boolea(f.underline)},
      {QStringLiteral("Font sStrikeOut"), boolea(f.strikeOut)},
  };
}

void Intercanviar(TCasella &a, TCasella &b) {
  std::swap(a.Picture, b.Picture);
  std::swap(a.Caption, b.Caption);
  std::swap(a.Read, b.Read);
  std::swap(a.Link, b.Link);
  std::swap(a.SpecialFunction, b.SpecialFunction);
  std::swap(a.FrameCellColor, b.FrameCellColor);
  std::swap(a.Font, b.Font);
}

bool IntercanviarAlFitxer(TPlafo &plafo, FitxerIniPla &file, int columnA, int rowA, int columnB,
                          int rowB) {
  // Columns and rows count from 1.
  auto dins = [&plafo](int c, int r) {
    return c >= 1 && c <= plafo.Columns && r >= 1 && r <= plafo.Rows;
  };
  if (!dins(columnA, rowA) || !dins(columnB, rowB)) return false;
  if (columnA == columnB && rowA == rowB) return false;
  TCasella a = plafo.casella(columnA, rowA);
  TCasella b = plafo.casella(columnB, rowB);
  Intercanviar(a, b);
  // Each section is named by the cell's number, computed from column, row and the board's column
  // count.
  const int na = TPlafo::NumeroDeCasella(columnA, rowA, plafo.Columns);
  const int nb = TPlafo::NumeroDeCasella(columnB, rowB, plafo.Columns);
  if (!BoardFile::EscriureSeccionsCaselles(file, plafo.NomFitxerActual, {{na, a}, {nb, b}}))
    return false;
  plafo.casella(columnA, rowA) = a;
  plafo.casella(columnB, rowB) = b;
  return true;
}

void PosarImatgeDeixada(TCasella &cell, const QString &pictureBare, const QString &soBare) {
  cell.Picture = pictureBare;
  // The caption is always replaced, even when the cell already had one.
  cell.Caption = ReglesEdicio::SenseExtensio(pictureBare);
  if (!soBare.isEmpty()) cell.Read = soBare;
}

}  // namespace ArrossegarIDeixar
