/*
 * Builds a new board from the dialog's parameters. Omplir sizes the grid, empties and frames every
 * cell of the store, then writes one word per cell. It optionally looks up a pictogram for each
 * word among the files FitxersPictogrames lists, with BuscarPictograma. copiarPictograma copies a
 * found pictogram beside the board under a name that does not overwrite a different file.
 */
#include "editing/PlafoNou.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/Tools.h"
#include "board/ColorIndex.h"
#include "board/TPlafo.h"
#include "editing/FitxersEditor.h"

namespace PlafoNou {
namespace {

// Files that cannot both be opened count as different. Sizes are compared before any byte is read.
bool mateixContingut(const QString &a, const QString &b) {
  QFile fa(a), fb(b);
  if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
  return fa.size() == fb.size() && fa.readAll() == fb.readAll();
}

// The name under which `origen` lies in `carpeta` once copied; empty when it cannot be copied.
QString copiarPictograma(const QString &origen, const QString &carpeta) {
  // Tries the plain name first, then "stem_2.ext", "stem_3.ext", and so on. Example: if "gos.png"
  // is taken by a different picture, "gos_2.png" is tried next. The search gives up after
  // "stem_999".
  const QFileInfo info(origen);
  const QDir dir(carpeta);
  QString name = info.fileName();
  for (int n = 2;; ++n) {
    const QString desti = dir.filePath(name);
    // The source already lies in the board folder, so nothing is copied.
    if (FitxersEditor::MateixFitxer(origen, desti)) return name;
    if (!QFileInfo::exists(desti))
      return FitxersEditor::CopiarFitxer(origen, desti) ? name : QString();
    // An identical file under that name is reused rather than copied again.
    if (mateixContingut(origen, desti)) return name;
    if (n > 999) return {};
    name = info.completeBaseName() + u'_' + QString::number(n) +
           (info.suffix().isEmpty() ? QString() : u'.' + info.suffix());
  }
}

}  // namespace

QStringList FitxersPictogrames(const QString &carpeta) {
  // An empty path would make QDir list the current directory, so it yields nothing instead.
  if (carpeta.isEmpty()) return {};
  static const QStringList kFiltre = {QStringLiteral("*.bmp"), QStringLiteral("*.wmf"),
                                      QStringLiteral("*.jpg"), QStringLiteral("*.png"),
                                      QStringLiteral("*.ico"), QStringLiteral("*.wav"),
                                      QStringLiteral("*.mp3")};
  QDir dir(carpeta);
  dir.setNameFilters(kFiltre);
  dir.setFilter(QDir::Files);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  return dir.entryList();
}

int BuscarPictograma(const QString &caption, const QStringList &fitxers) {
  if (caption.isEmpty()) return -1;
  const QString c = Tools::MajusculesAscii(caption);
  // A substring match: "sol" also finds "girasol.png", and the first such name in the sorted list
  // wins.
  for (int i = 0; i < fitxers.size(); ++i)
    if (Tools::MajusculesAscii(fitxers[i]).contains(c)) return i;
  return -1;
}

void Omplir(TPlafo &plafo, const Parametres &p, const QString &carpetaPlafo) {
  // 3.
  plafo.Columns = std::clamp(p.columnes, 1, TPlafo::kMaxGrid);
  plafo.Rows = std::clamp(p.files, 1, TPlafo::kMaxGrid);
  plafo.FrameColor = p.colorMarc;
  // 4.
  const int color = ColorIndex::ColorDeIndex(plafo.FrameColor);
  // Runs over the whole store, not only the new grid, so cells left over from a larger earlier
  // grid are cleared too.
  for (int c = 1; c <= TPlafo::kMaxGrid; ++c)
    for (int r = 1; r <= TPlafo::kMaxGrid; ++r) {
      TCasella &cell = plafo.casella(c, r);
      cell.FrameCellColor = color;
      cell.clearTexts();
    }
  // 6.
  const QStringList fitxers = p.buscarPicto ? FitxersPictogrames(p.carpetaPictos) : QStringList();
  const int count = plafo.Columns * plafo.Rows;
  // Words beyond Columns × Rows are ignored, and cells beyond the word list get empty texts.
  for (int k = 0; k < count; ++k) {
    TCasella &cell = plafo.casellaNumero(k + 1);
    const QString text = k < p.paraules.size() ? p.paraules[k] : QString();
    cell.Caption = text;
    cell.Read = text;
    if (!p.buscarPicto) continue;
    const int found = BuscarPictograma(text, fitxers);
    if (found < 0) continue;
    // A failed copy yields an empty name, which leaves the cell without a picture.
    cell.Picture = copiarPictograma(QDir(p.carpetaPictos).filePath(fitxers[found]), carpetaPlafo);
  }
}

}  // namespace PlafoNou
