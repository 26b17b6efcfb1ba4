// Open Board packages from the "Fitxer" menu: the shown board and every board its links reach
// out to a .obz, and a .obf or .obz from another program in as boards of this one. The work
// is the obf subsystem's; the main window gives it the board, the language and the dialogs,
// and opens the imported set's first board as "&Obrir..." would.
#include <QFileDialog>
#include <QFileInfo>

#include "activation/Activacio.h"
#include "base/FitxerConfiguracio.h"
#include "i18n/IdiomaInterficie.h"
#include "i18n/TaulaCaptions.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "obf/ObfExport.h"
#include "obf/ObfImport.h"
#include "platform/MessageBoxes.h"

namespace {

// Message slots of the caption table, in the interface language.
constexpr int kExportacioAcabada = 90;
constexpr int kImportacioAcabada = 91;
constexpr int kNoImportat = 92;
constexpr int kNoExportat = 93;
constexpr int kNoTrobo = 22;

// A dialog's title: the program's and the command's caption, in the interface language.
QString titol(const MenuRegistry &menus, const char *item) {
  QString caption = menus.action(QLatin1String(item))->text();
  caption.remove(u'&');
  if (caption.endsWith(QLatin1String("..."))) caption.chop(3);
  return QStringLiteral("VOSTRIMAL - ") + caption;
}

QString ambDetalls(const QString &titol, const QString &error, const QStringList &avisos) {
  QString text = titol;
  if (!error.isEmpty()) text += QStringLiteral("\n\n") + error;
  if (!avisos.isEmpty()) text += QStringLiteral("\n\n") + avisos.join(u'\n');
  return text;
}

}  // namespace

void TFormPrincipal::crearOpenBoard() {
  menus_->onRun(QStringLiteral("MenuExportarOpenBoard"), [this] { MenuExportarOpenBoardClick(); });
  menus_->onRun(QStringLiteral("MenuImportarOpenBoard"), [this] { MenuImportarOpenBoardClick(); });
}

void TFormPrincipal::MenuExportarOpenBoardClick() {
  const QString plafo = plafo_.NomFitxerActual;
  if (plafo.isEmpty() || !QFileInfo(plafo).isFile()) {
    MessageBoxes::current().Informacio(Missatge(kNoTrobo));
    return;
  }
  const QFileInfo info(plafo);
  const QString proposat =
      info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".obz");
  setSenseDialegObert(false);
  QString triat;
  if (dialegDesarObz) {
    triat = dialegDesarObz(proposat);
  } else {
    QFileDialog dialog(this, titol(*menus_, "MenuExportarOpenBoard"), info.absolutePath(),
                       QStringLiteral("Open Board (*.obz)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("obz"));
    dialog.selectFile(proposat);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      triat = dialog.selectedFiles().constFirst();
  }
  if (!triat.isEmpty()) {
    ObfExport::Opcions opcions;
    opcions.locale = QString::fromLatin1(Llengues::dades(idioma().actual()).codi);
    opcions.colorFons = valors_.ColorFons;
    const ObfExport::Resultat r = ObfExport::exportar(plafo, triat, opcions);
    const bool escrit = r.codi == 0 || r.codi == 5;
    MessageBoxes::current().Informacio(
        ambDetalls(Missatge(escrit ? kExportacioAcabada : kNoExportat), r.error, r.avisos));
  }
  setSenseDialegObert(true);
}

void TFormPrincipal::MenuImportarOpenBoardClick() {
  setSenseDialegObert(false);
  QString fitxer;
  if (dialegObrirObf) {
    fitxer = dialegObrirObf(directoriActual_);
  } else {
    QFileDialog dialog(this, titol(*menus_, "MenuImportarOpenBoard"), directoriActual_,
                       QStringLiteral("Open Board (*.obz *.obf);;Tot tipus de fitxers (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      fitxer = dialog.selectedFiles().constFirst();
  }
  QString carpeta;
  if (!fitxer.isEmpty()) {
    const QString inici = QFileInfo(fitxer).absolutePath();
    if (dialegCarpetaImportacio) {
      carpeta = dialegCarpetaImportacio(inici);
    } else {
      QFileDialog dialog(this,
                         titol(*menus_, "MenuImportarOpenBoard") + QStringLiteral(" - ") +
                             QFileInfo(fitxer).fileName(),
                         inici);
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly);
      if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        carpeta = dialog.selectedFiles().constFirst();
    }
  }
  if (carpeta.isEmpty()) {
    setSenseDialegObert(true);
    return;
  }
  const ObfImport::Resultat r = ObfImport::importar(fitxer, carpeta);
  if (r.codi != 0 && r.codi != 5) {
    MessageBoxes::current().Informacio(ambDetalls(Missatge(kNoImportat), r.error, r.avisos));
    setSenseDialegObert(true);
    return;
  }
  // As "&Obrir...": the imported set's first board is shown and becomes the home board.
  if (CarregarDades(r.arrel)) activacio_->Undo();
  config_.Escriure(QStringLiteral("DirectoriActual"), QStringLiteral("DirectoriActual"),
                   QFileInfo(r.arrel).absolutePath());
  plafo_.NomFitxerInicial = plafo_.NomFitxerActual;
  if (!r.avisos.isEmpty())
    MessageBoxes::current().Informacio(
        ambDetalls(Missatge(kImportacioAcabada), QString(), r.avisos));
  setSenseDialegObert(true);
}
