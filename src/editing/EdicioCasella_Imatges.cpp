// The cell editor's pictures from a drop or a download.
#include <QDir>

#include "editing/ArrossegarIDeixar.h"
#include "editing/EdicioCasella.h"
#include "editing/ReglesEdicio.h"

using namespace ReglesEdicio;

EdicioCasella::Deixat EdicioCasella::DeixarFitxer(const QString &path) {
  switch (ArrossegarIDeixar::TipusDeFitxer(path)) {
    case ArrossegarIDeixar::Tipus::Imatge:
      // The same fields as a picture chosen in the file dialog, its sound included.
      TriarFitxer(path);
      return Deixat::Imatge;
    case ArrossegarIDeixar::Tipus::So:
      TriarFitxer(path);
      return Deixat::So;
    default:
      camps.specialFunction = QStringLiteral("<EXECUTAR ") + path + u'>';
      return Deixat::Executar;
  }
}

void EdicioCasella::ImatgeBaixada(const QString &bareName) {
  camps.nomFitxer = bareName;
  fitxerImatgeOrigen_ = QDir(host_.DirectoriActual()).filePath(bareName);
  fitxerImatgeDesti_ = bareName;
  extensioImatge_ = Extensio(bareName);
  hiHaDibuix_ = true;
  imatgeEnganxada_ = false;
  imatgeDescarregada_ = true;
  enganxada_ = QImage();
}
