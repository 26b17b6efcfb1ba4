#include "board/BoardRecoding.h"

#include <QFileInfo>

#include "base/AtomicWrite.h"
#include "base/RegularFile.h"
#include "base/TextEncoding.h"
#include "base/Tools.h"

namespace BoardRecoding {

Resultat RecodificarSiCal(const QString &path) {
  if (!Tools::EsFitxerPla(path)) return Resultat::NoEsPla;
  const RegularFile::Lectura in = RegularFile::read(path);
  if (!in.ok() || TextEncoding::hasUtf8Bom(in.bytes)) return Resultat::JaTeMarca;

  // No copy, no rewrite: the board is then read as it is, in memory. A link at the board's
  // name is never rewritten (its target may lie anywhere), and the copy replaces a link at
  // its own name rather than writing through it.
  if (QFileInfo(path).isSymLink()) return Resultat::NoRecodificat;
  if (!AtomicWrite::replaceFileNoFollow(path + QStringLiteral(".bak"), in.bytes))
    return Resultat::NoRecodificat;
  return Tools::RecodificarAUtf8(path) ? Resultat::Recodificat : Resultat::NoRecodificat;
}

}  // namespace BoardRecoding
