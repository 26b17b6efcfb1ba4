// The exports from the "Fitxer" menu: the web site, and the Android, Java and Mac folders.
// The work is the export subsystem's; the main window gives it the board folder, the chosen
// voice and its progress window. No export changes the current folder or the loaded board.
#include <QFileInfo>

#include "base/FitxerConfiguracio.h"
#include "base/Identity.h"
#include "export/Exportacio.h"
#include "export/SonsExportacio.h"
#include "export/TFormCancelarConversioPaginaWeb.h"
#include "export/TFormConvertirAWeb.h"
#include "export/TFormConvertirEdicio.h"
#include "i18n/IdiomaInterficie.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/MessageBoxes.h"
#include "speech/Parla.h"
#include "speech/ReglesDeVeu.h"

namespace {

const QString kTitolProgres = QStringLiteral(
    "VOSTRIMAL - Convertir a pàgina WEB - Sintetitzant sons en el cas de que el sintetitzador de "
    "veu sigui SAPI 5 o Microsoft Speech Platform");
// Message slots.
constexpr int kConversioFinalitzada = 38;
constexpr int kConversioAbortada = 39;

void mostrarResultat(const ResultatExportacio &r, const QString &acabat, const QString &abortat) {
  QString text = r.cancellat ? abortat : acabat;
  if (!r.fallits.isEmpty()) text += QStringLiteral("\n\n") + r.fallits.join(u'\n');
  MessageBoxes::current().Informacio(text);
}

}  // namespace

void TFormPrincipal::crearExportacions() {
  menus_->onRun(QStringLiteral("MenuConvertirAWeb"), [this] {
    TFormConvertirAWeb dialeg(QFileInfo(DirectoriActual()).absoluteFilePath(),
                              Identity::TitolPrograma(), this);
    idioma().registrar(&dialeg, [] { return Identity::TitolPrograma(); });
    setSenseDialegObert(false);
    if (dialeg.exec() != QDialog::Accepted || dialeg.carpeta().isEmpty()) {
      setSenseDialegObert(true);
      return;
    }
    const OpcionsExportacio opcions = dialeg.opcions();
    const QString carpeta = dialeg.carpeta();
    // The pages speak with the chosen voice where it can write to a file.
    const std::unique_ptr<SonsExportacio::Sintetitzador> veu = SonsExportacio::crearSintetitzador(
        parla_->VeuDeFitxers(ReglesDeVeu::LlenguaDeParla(
            config_.Llegir(QStringLiteral("vostrimal"), QStringLiteral("Llengua"), QString()))),
        parla_->Velocitat());
    TFormCancelarConversioPaginaWeb progres(kTitolProgres, this);
    idioma().registrar(&progres);
    const ResultatExportacio r = progres.executar(
        [&](Exportacio &e) { return e.exportar(TipusExportacio::Web, carpeta, opcions, veu.get()); });
    setSenseDialegObert(true);
    if (!r.carpetaLlegible) return;
    mostrarResultat(r, Missatge(kConversioFinalitzada), Missatge(kConversioAbortada));
  });

  const std::pair<const char *, TipusExportacio> edicions[] = {
      {"MenuConvertiraANDROIDVOSTRIMAL", TipusExportacio::Android},
      {"MenuConvertirAJAVAVOSTRIMAL", TipusExportacio::Java},
      {"MenuConvertirAMACVOSTRIMAL", TipusExportacio::Mac},
  };
  for (const auto &[item, tipus] : edicions) {
    menus_->onRun(QLatin1String(item), [this, tipus] {
      TFormConvertirEdicio dialeg(tipus, QFileInfo(DirectoriActual()).absoluteFilePath(), this);
      idioma().registrar(&dialeg);
      dialeg.convertir = [this, &dialeg](TipusExportacio t, const QString &carpeta) {
        TFormCancelarConversioPaginaWeb progres(dialeg.windowTitle(), &dialeg);
        // Its button follows the language; its title stays the conversion's, not the web's.
        idioma().registrar(&progres);
        progres.setWindowTitle(dialeg.windowTitle());
        OpcionsExportacio opcions;
        opcions.parametresAndroid = directoriPrograma_ + QStringLiteral("AndroidVostrimal.ini");
        return progres.executar(
            [&](Exportacio &e) { return e.exportar(t, carpeta, opcions, nullptr); });
      };
      setSenseDialegObert(false);
      dialeg.exec();
      setSenseDialegObert(true);
    });
  }
}
