#include "board/BoardRecoding.h"

#include <QFile>

#include "base/AtomicWrite.h"
#include "base/TextEncoding.h"
#include "base/Tools.h"

namespace BoardRecoding {

Resultat RecodificarSiCal(const QString &path) {
  if (!Tools::EsFitxerPla(path)) return Resultat::NoEsPla;
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return Resultat::JaTeMarca;
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError || TextEncoding::hasUtf8Bom(bytes))
    return Resultat::JaTeMarca;
  in.close();

  AtomicWrite::replaceFile(path + QStringLiteral(".bak"), bytes);
  return Tools::RecodificarAUtf8(path) ? Resultat::Recodificat : Resultat::NoRecodificat;
}

}  // namespace BoardRecoding
